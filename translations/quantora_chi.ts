<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_GB">
    <context>
        <name>AcousticRoomType</name>
        <message>
            <source>Office</source>
            <translation>办公室</translation>
        </message>
        <message>
            <source>Classroom</source>
            <translation>教室</translation>
        </message>
        <message>
            <source>Conference room</source>
            <translation>会议室</translation>
        </message>
        <message>
            <source>Open-plan office</source>
            <translation>开放式办公室</translation>
        </message>
        <message>
            <source>Restaurant</source>
            <translation>餐厅</translation>
        </message>
        <message>
            <source>Sports hall</source>
            <translation>体育馆</translation>
        </message>
        <message>
            <source>Concert hall</source>
            <translation>音乐厅</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlg</name>
        <message>
            <source>About Ceiling Quantora</source>
            <translation>关于 Ceiling Quantora</translation>
        </message>
        <message>
            <source>Ceiling Quantora Version %1
Copyright © 2005-XXXX Quantora</source>
            <translation>Ceiling Quantora 版本 %1
Copyright © 2005-XXXX Quantora</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlgModel</name>
        <message>
            <source>Version %1</source>
            <translation>版本 %1</translation>
        </message>
        <message>
            <source>All rights reserved.</source>
            <translation>保留所有权利。</translation>
        </message>
        <message>
            <source>Suspended ceiling planning and take-off</source>
            <translation>吊顶设计与材料统计</translation>
        </message>
        <message>
            <source>Programmed by </source>
            <translation>程序编写：</translation>
        </message>
        <message>
            <source>The Quantora developers</source>
            <translation>Quantora 开发人员</translation>
        </message>
        <message>
            <source>Built with the Qt toolkit</source>
            <translation>使用 Qt 工具包构建</translation>
        </message>
        <message>
            <source>and other contributors</source>
            <translation>以及其他贡献者</translation>
        </message>
        <message>
            <source>SQLite is in the public domain</source>
            <translation>SQLite 属于公有领域</translation>
        </message>
        <message>
            <source>Thanks to </source>
            <translation>感谢：</translation>
        </message>
        <message>
            <source>The ceiling systems division</source>
            <translation>吊顶系统事业部</translation>
        </message>
        <message>
            <source>everyone who tested and reported</source>
            <translation>所有参与测试和报告问题的人</translation>
        </message>
        <message>
            <source>our planners</source>
            <translation>我们的设计人员</translation>
        </message>
        <message>
            <source>our installers</source>
            <translation>我们的安装人员</translation>
        </message>
        <message>
            <source>our customers</source>
            <translation>我们的客户</translation>
        </message>
        <message>
            <source>Build ID: %1</source>
            <translation>内部版本号：%1</translation>
        </message>
    </context>
    <context>
        <name>CAcousticGraph</name>
        <message>
            <source>Graphical Results</source>
            <translation>图形结果</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>复制到剪贴板(&amp;C)</translation>
        </message>
        <message>
            <source>Copy the chart to the clipboard as a picture</source>
            <translation>将图表作为图片复制到剪贴板</translation>
        </message>
        <message>
            <source>&amp;Print ...</source>
            <translation>打印(&amp;P) ...</translation>
        </message>
        <message>
            <source>Print the chart on one page with a header</source>
            <translation>将图表连同页眉打印在一页上</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>保存(&amp;S)</translation>
        </message>
        <message>
            <source>Save the chart as a BMP, JPEG, GIF or PNG picture</source>
            <translation>将图表保存为 BMP、JPEG、GIF 或 PNG 图片</translation>
        </message>
        <message>
            <source>The chart could not be printed.</source>
            <translation>无法打印图表。</translation>
        </message>
        <message>
            <source>Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif|PNG Image (*.png)|*.png||</source>
            <translation>位图图像 (*.bmp)|*.bmp|JPEG 图像 (*.jpg)|*.jpg|GIF 图像 (*.gif)|*.gif|PNG 图像 (*.png)|*.png||</translation>
        </message>
        <message>
            <source>Save Chart</source>
            <translation>保存图表</translation>
        </message>
    </context>
    <context>
        <name>CAcousticSheetModel</name>
        <message>
            <source>%1 s</source>
            <translation>%1 秒</translation>
        </message>
        <message>
            <source>? s</source>
            <translation>? 秒</translation>
        </message>
    </context>
    <context>
        <name>CAcusticDlg</name>
        <message>
            <source>Data Window</source>
            <translation>数据窗口</translation>
        </message>
        <message>
            <source>&amp;Structure</source>
            <translation>结构(&amp;S)</translation>
        </message>
        <message>
            <source>Rooms and their surfaces</source>
            <translation>房间及其表面</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>房间</translation>
        </message>
        <message>
            <source>Height of the room</source>
            <translation>房间高度</translation>
        </message>
        <message>
            <source>&amp;Height %1:</source>
            <translation>高度 %1(&amp;H):</translation>
        </message>
        <message>
            <source>Volume %1:</source>
            <translation>体积 %1:</translation>
        </message>
        <message>
            <source>&amp;Clear all selections</source>
            <translation>清除所有选择(&amp;C)</translation>
        </message>
        <message>
            <source>Remove every material, door and window of the room</source>
            <translation>删除房间的所有材料、门和窗</translation>
        </message>
        <message>
            <source>Use of the room</source>
            <translation>房间用途</translation>
        </message>
        <message>
            <source>Ty&amp;pe:</source>
            <translation>类型(&amp;P):</translation>
        </message>
        <message>
            <source>Recommended for 500Hz:</source>
            <translation>500Hz 推荐值:</translation>
        </message>
        <message>
            <source>Basic Surface</source>
            <translation>基本表面</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Choose the basic material</source>
            <translation>选择基本材料</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Change the selected material, window or door</source>
            <translation>更改所选材料、窗或门</translation>
        </message>
        <message>
            <source>Add a window</source>
            <translation>添加窗</translation>
        </message>
        <message>
            <source>Add a door</source>
            <translation>添加门</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Remove the selected window or door</source>
            <translation>删除所选窗或门</translation>
        </message>
        <message>
            <source>Full area:</source>
            <translation>总面积:</translation>
        </message>
        <message>
            <source>Add a treatment or object</source>
            <translation>添加吸声处理或物体</translation>
        </message>
        <message>
            <source>Change the selected treatment or object</source>
            <translation>更改所选吸声处理或物体</translation>
        </message>
        <message>
            <source>Remove the selected treatment or object</source>
            <translation>删除所选吸声处理或物体</translation>
        </message>
    </context>
    <context>
        <name>CAcusticDlgModel</name>
        <message>
            <source>Treatment &amp;&amp; Windows:</source>
            <translation>吸声处理 &amp;&amp; 窗:</translation>
        </message>
        <message>
            <source>%1 - %2 s</source>
            <translation>%1 - %2 秒</translation>
        </message>
    </context>
    <context>
        <name>CAcusticResults</name>
        <message>
            <source>Detailed Results</source>
            <translation>详细结果</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>打印(&amp;P)...</translation>
        </message>
        <message>
            <source>Print the report with a page header</source>
            <translation>打印报告并附页眉</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>复制到剪贴板(&amp;C)</translation>
        </message>
        <message>
            <source>Copy the selected text, or the whole report, to the clipboard</source>
            <translation>将所选文本或整个报告复制到剪贴板</translation>
        </message>
        <message>
            <source>Change &amp;font...</source>
            <translation>更改字体(&amp;F)...</translation>
        </message>
        <message>
            <source>Choose the font of the report</source>
            <translation>选择报告字体</translation>
        </message>
        <message>
            <source>Sa&amp;ve As...</source>
            <translation>另存为(&amp;V)...</translation>
        </message>
        <message>
            <source>Save the report as rich text or plain text</source>
            <translation>将报告保存为 RTF 或纯文本</translation>
        </message>
        <message>
            <source>S&amp;hort</source>
            <translation>简要(&amp;H)</translation>
        </message>
        <message>
            <source>Show the report without the materials used</source>
            <translation>显示不含所用材料的报告</translation>
        </message>
        <message>
            <source>The report could not be printed.</source>
            <translation>无法打印报告。</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt||</source>
            <translation>RTF 格式 (*.rtf)|*.rtf|文本文件 (*.txt)|*.txt||</translation>
        </message>
        <message>
            <source>Save Acoustic Report</source>
            <translation>保存声学报告</translation>
        </message>
        <message>
            <source>The report could not be saved as %1.
%2</source>
            <translation>无法将报告保存为 %1。
%2</translation>
        </message>
    </context>
    <context>
        <name>CAdressPP</name>
        <message>
            <source>The country of the address</source>
            <translation>地址所在国家</translation>
        </message>
        <message>
            <source>S&amp;how this information in the results forms</source>
            <translation>在结果表中显示此信息(&amp;H)</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>更改字体(&amp;F) ...</translation>
        </message>
        <message>
            <source>Choose the font in which the address is printed</source>
            <translation>选择打印地址所用的字体</translation>
        </message>
        <message>
            <source>Address Font</source>
            <translation>地址字体</translation>
        </message>
        <message>
            <source>Company &amp;Name:</source>
            <translation>公司名称(&amp;N):</translation>
        </message>
        <message>
            <source>C&amp;ontact Name:</source>
            <translation>联系人(&amp;O):</translation>
        </message>
        <message>
            <source>&amp;Street Address:</source>
            <translation>街道地址(&amp;S):</translation>
        </message>
        <message>
            <source>&amp;Town &amp;&amp; Post Code:</source>
            <translation>城市 &amp;&amp; 邮编(&amp;T):</translation>
        </message>
        <message>
            <source>Co&amp;untry:</source>
            <translation>国家(&amp;U):</translation>
        </message>
        <message>
            <source>Tel/Fa&amp;x:</source>
            <translation>电话/传真(&amp;X):</translation>
        </message>
        <message>
            <source>&amp;e-mail:</source>
            <translation>电子邮件(&amp;E):</translation>
        </message>
    </context>
    <context>
        <name>CAnnotationMenu</name>
        <message>
            <source>Line weight %1</source>
            <translation>线宽 %1</translation>
        </message>
    </context>
    <context>
        <name>CAnnotationTools</name>
        <message>
            <source>&amp;Move</source>
            <translation>移动(&amp;M)</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>移动点(&amp;P)</translation>
        </message>
        <message>
            <source>Co&amp;lor</source>
            <translation>颜色(&amp;L)</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>更改文字(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>复制(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>删除(&amp;D)</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>添加到图库(&amp;G)</translation>
        </message>
    </context>
    <context>
        <name>CArchiveException</name>
        <message>
            <source>damaged acoustic data: state %1</source>
            <translation>声学数据已损坏：状态 %1</translation>
        </message>
        <message>
            <source>column outline exceeds the acoustic data left</source>
            <translation>柱子轮廓超出剩余的声学数据</translation>
        </message>
        <message>
            <source>a count of rooms in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>声学数据中房间的数量 (%1) 为负数或超出剩余数据</translation>
        </message>
        <message>
            <source>a room or column point in the acoustic data that is not a number</source>
            <translation>声学数据中不是数字的房间或柱子点</translation>
        </message>
        <message>
            <source>a material's surface, share or absorption value in the acoustic data that is not a number</source>
            <translation>声学数据中不是数字的材料面积、比例或吸声值</translation>
        </message>
        <message>
            <source>a count of materials in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>声学数据中材料的数量 (%1) 为负数或超出剩余数据</translation>
        </message>
        <message>
            <source>a room height or floor area in the acoustic data that is not a number</source>
            <translation>声学数据中不是数字的房间高度或地面面积</translation>
        </message>
        <message>
            <source>a count of outline points in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>声学数据中轮廓点的数量 (%1) 为负数或超出剩余数据</translation>
        </message>
        <message>
            <source>a count of wall openings in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>声学数据中墙面开口的数量 (%1) 为负数或超出剩余数据</translation>
        </message>
        <message>
            <source>damaged wall openings in the acoustic data</source>
            <translation>声学数据中的墙面开口已损坏</translation>
        </message>
        <message>
            <source>a count of columns in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>声学数据中柱子的数量 (%1) 为负数或超出剩余数据</translation>
        </message>
        <message>
            <source>damaged annotations: the space count differs from the project's</source>
            <translation>注释已损坏：空间数量与项目不同</translation>
        </message>
        <message>
            <source>damaged annotations: more shapes than the bytes left</source>
            <translation>注释已损坏：图形数量多于剩余字节</translation>
        </message>
        <message>
            <source>damaged annotations: bytes after the last shape</source>
            <translation>注释已损坏：最后一个图形之后还有字节</translation>
        </message>
        <message>
            <source>damaged shape: unknown kind</source>
            <translation>图形已损坏：未知类型</translation>
        </message>
        <message>
            <source>damaged shape: pen width other than 1, 4 or 7</source>
            <translation>图形已损坏：笔宽不是 1、4 或 7</translation>
        </message>
        <message>
            <source>damaged shape: more points than the bytes left</source>
            <translation>图形已损坏：点数多于剩余字节</translation>
        </message>
        <message>
            <source>damaged shape: a point count the kind cannot have</source>
            <translation>图形已损坏：该类型不可能有的点数</translation>
        </message>
        <message>
            <source>damaged shape: a coordinate that is not a number</source>
            <translation>图形已损坏：不是数字的坐标</translation>
        </message>
        <message>
            <source>a surface per carton that is not a number</source>
            <translation>不是数字的每箱面积</translation>
        </message>
        <message>
            <source>a carton weight that is not a number</source>
            <translation>不是数字的每箱重量</translation>
        </message>
        <message>
            <source>a grid line's end point that is not a number</source>
            <translation>不是数字的龙骨线端点</translation>
        </message>
        <message>
            <source>a cell corner that is not a number</source>
            <translation>不是数字的单元角点</translation>
        </message>
        <message>
            <source>an item price, discount or installation time that is not a number</source>
            <translation>不是数字的物品价格、折扣或安装时间</translation>
        </message>
        <message>
            <source>a grid component's exposed width that is not a number</source>
            <translation>不是数字的龙骨可见宽度</translation>
        </message>
        <message>
            <source>a grid component's stock length that is not a number</source>
            <translation>不是数字的龙骨供货长度</translation>
        </message>
        <message>
            <source>a grid component's height that is not a number</source>
            <translation>不是数字的龙骨高度</translation>
        </message>
        <message>
            <source>a grid component's thickness that is not a number</source>
            <translation>不是数字的龙骨厚度</translation>
        </message>
        <message>
            <source>a custom module width that is not a number</source>
            <translation>不是数字的自定义模数宽度</translation>
        </message>
        <message>
            <source>a custom module length that is not a number</source>
            <translation>不是数字的自定义模数长度</translation>
        </message>
        <message>
            <source>a minimum border size that is not a number</source>
            <translation>不是数字的最小边部尺寸</translation>
        </message>
        <message>
            <source>a channel shift that is not a number</source>
            <translation>不是数字的承载龙骨偏移</translation>
        </message>
        <message>
            <source>a channel distance that is not a number</source>
            <translation>不是数字的承载龙骨间距</translation>
        </message>
        <message>
            <source>a largest channel border that is not a number</source>
            <translation>不是数字的承载龙骨最大边距</translation>
        </message>
        <message>
            <source>a plenum depth that is not a number</source>
            <translation>不是数字的吊顶空间高度</translation>
        </message>
        <message>
            <source>a ceiling area that is not a number</source>
            <translation>不是数字的吊顶面积</translation>
        </message>
        <message>
            <source>a main-runner stock length of 0, below 0 or not a number</source>
            <translation>主龙骨供货长度为 0、小于 0 或不是数字</translation>
        </message>
        <message>
            <source>a trim stock length that is not a number</source>
            <translation>不是数字的边龙骨供货长度</translation>
        </message>
        <message>
            <source>a chosen panel with a side below 1 mm</source>
            <translation>所选面板的边长小于 1 毫米</translation>
        </message>
        <message>
            <source>a hanger distance below 0 or not a number</source>
            <translation>吊件间距小于 0 或不是数字</translation>
        </message>
        <message>
            <source>a hanger distance that is not a number</source>
            <translation>不是数字的吊件间距</translation>
        </message>
        <message>
            <source>a largest distance of a hanger to the wall that is not a number</source>
            <translation>不是数字的吊件到墙最大距离</translation>
        </message>
        <message>
            <source>a hanger gauge that is not a number</source>
            <translation>不是数字的吊件规格</translation>
        </message>
        <message>
            <source>a hanger mark that is not a number</source>
            <translation>不是数字的吊件标记</translation>
        </message>
        <message>
            <source>a panel size that is not a number or below 0</source>
            <translation>不是数字或小于 0 的面板尺寸</translation>
        </message>
        <message>
            <source>a panel thickness that is not a number</source>
            <translation>不是数字的面板厚度</translation>
        </message>
        <message>
            <source>a panel's sound absorption that is not a number</source>
            <translation>不是数字的面板吸声</translation>
        </message>
        <message>
            <source>a panel's sound attenuation that is not a number</source>
            <translation>不是数字的面板隔声</translation>
        </message>
        <message>
            <source>a panel's light reflectance that is not a number</source>
            <translation>不是数字的面板光反射</translation>
        </message>
        <message>
            <source>a trim gauge that is not a number</source>
            <translation>不是数字的边龙骨规格</translation>
        </message>
        <message>
            <source>a service with type code 0</source>
            <translation>类型代码为 0 的面板和灯具组合</translation>
        </message>
        <message>
            <source>a service element that is null or repeated</source>
            <translation>面板和灯具组合中为空或重复的元素</translation>
        </message>
        <message>
            <source>two services with the same type code</source>
            <translation>两个类型代码相同的面板和灯具组合</translation>
        </message>
        <message>
            <source>a dimension line point that is not a number</source>
            <translation>不是数字的尺寸线点</translation>
        </message>
        <message>
            <source>legend corner is not a finite number</source>
            <translation>图例角点不是有限数字</translation>
        </message>
        <message>
            <source>an outline corner that is not a number</source>
            <translation>不是数字的轮廓角点</translation>
        </message>
        <message>
            <source>a drawing offset that is not a number</source>
            <translation>不是数字的图纸偏移</translation>
        </message>
        <message>
            <source>unexpected end of file</source>
            <translation>文件意外结束</translation>
        </message>
        <message>
            <source>count %1 exceeds the data left</source>
            <translation>数量 %1 超出剩余数据</translation>
        </message>
        <message>
            <source>string length %1 exceeds the data left</source>
            <translation>字符串长度 %1 超出剩余数据</translation>
        </message>
        <message>
            <source>a class name of %1 characters</source>
            <translation>长度为 %1 个字符的类名</translation>
        </message>
        <message>
            <source>unknown class "%1"</source>
            <translation>未知类“%1”</translation>
        </message>
        <message>
            <source>class "%1" stored with schema %2</source>
            <translation>类“%1”以模式 %2 存储</translation>
        </message>
        <message>
            <source>a class index %1 never stored</source>
            <translation>从未存储的类索引 %1</translation>
        </message>
        <message>
            <source>an object index %1 never stored or no longer held</source>
            <translation>从未存储或已不再保留的对象索引 %1</translation>
        </message>
        <message>
            <source>unexpected class "%1"</source>
            <translation>意外的类“%1”</translation>
        </message>
        <message>
            <source>objects nested too deeply</source>
            <translation>对象嵌套过深</translation>
        </message>
        <message>
            <source>a null object where one is required</source>
            <translation>在需要对象的位置为空对象</translation>
        </message>
        <message>
            <source>a repeated object where a new one is required</source>
            <translation>在需要新对象的位置为重复对象</translation>
        </message>
        <message>
            <source>bytes after the last record that are not an extension block</source>
            <translation>最后一条记录之后不属于扩展块的字节</translation>
        </message>
        <message>
            <source>bytes after the extension block</source>
            <translation>扩展块之后的字节</translation>
        </message>
        <message>
            <source>damaged project settings: a cost value that is not a number</source>
            <translation>项目设置已损坏：不是数字的费用值</translation>
        </message>
        <message>
            <source>damaged project settings: a value that is not a number</source>
            <translation>项目设置已损坏：不是数字的值</translation>
        </message>
    </context>
    <context>
        <name>CBaseMatDlg</name>
        <message>
            <source>Basic Surface Material</source>
            <translation>表面基本材料</translation>
        </message>
        <message>
            <source>Material of the surface</source>
            <translation>表面材料</translation>
        </message>
    </context>
    <context>
        <name>CCarton</name>
        <message>
            <source>No product record to read the packaging from.</source>
            <translation>没有可读取包装信息的产品记录。</translation>
        </message>
        <message>
            <source>The product record has no field %1; the packaging is left as it was.</source>
            <translation>产品记录中没有字段 %1；包装保持不变。</translation>
        </message>
    </context>
    <context>
        <name>CCeilingCostProp</name>
        <message>
            <source>Ceiling Cost Settings Default Values</source>
            <translation>吊顶成本设置默认值</translation>
        </message>
        <message>
            <source>Labour cost of a carpenter per hour</source>
            <translation>安装工每小时人工费</translation>
        </message>
        <message>
            <source>Labour cost of a foreman per hour</source>
            <translation>工长每小时人工费</translation>
        </message>
        <message>
            <source>Labour cost of a non-skilled worker per hour</source>
            <translation>普工每小时人工费</translation>
        </message>
        <message>
            <source>Waste added to the material, in percent</source>
            <translation>材料损耗，百分比</translation>
        </message>
        <message>
            <source>Attic stock, in percent</source>
            <translation>备用材料，百分比</translation>
        </message>
        <message>
            <source>Overhead on labour, in percent</source>
            <translation>人工管理费，百分比</translation>
        </message>
        <message>
            <source>Overhead on material, in percent</source>
            <translation>材料管理费，百分比</translation>
        </message>
        <message>
            <source>Profit, in percent</source>
            <translation>利润，百分比</translation>
        </message>
        <message>
            <source>Labour Cost (Rate Per Hour)</source>
            <translation>人工费（每小时单价）</translation>
        </message>
        <message>
            <source>&amp;Carpenter</source>
            <translation>安装工(&amp;C)</translation>
        </message>
        <message>
            <source>F&amp;oreman</source>
            <translation>工长(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Non-Skilled</source>
            <translation>普工(&amp;N)</translation>
        </message>
        <message>
            <source>Other Settings (in %)</source>
            <translation>其他设置 (%)</translation>
        </message>
        <message>
            <source>&amp;Waste (%)</source>
            <translation>损耗 (%)(&amp;W)</translation>
        </message>
        <message>
            <source>&amp;Attic Stock (%)</source>
            <translation>备用材料 (%)(&amp;A)</translation>
        </message>
        <message>
            <source>Overhead and Profit Settings</source>
            <translation>管理费和利润设置</translation>
        </message>
        <message>
            <source>Overhead on &amp;Labour (%)</source>
            <translation>人工管理费 (%)(&amp;L)</translation>
        </message>
        <message>
            <source>Overhead on &amp;Material (%)</source>
            <translation>材料管理费 (%)(&amp;M)</translation>
        </message>
        <message>
            <source>&amp;Profit (%)</source>
            <translation>利润 (%)(&amp;P)</translation>
        </message>
        <message>
            <source>The values set in this dialog affect only new projects. To change these values in the current project, edit them directly in the results forms.</source>
            <translation>此对话框中设置的值仅影响新项目。要更改当前项目中的这些值，请直接在结果表中编辑。</translation>
        </message>
    </context>
    <context>
        <name>CColorData</name>
        <message>
            <source>There are no colour variants in table %1.</source>
            <translation>表 %1 中没有颜色选项。</translation>
        </message>
    </context>
    <context>
        <name>CColumns</name>
        <message>
            <source>The walls of column %1 of %2 cross each other.</source>
            <translation>第 %1 根柱子（共 %2 根）的墙相互交叉。</translation>
        </message>
        <message>
            <source>Column %1 of %2 stands outside the room or crosses its walls.</source>
            <translation>第 %1 根柱子（共 %2 根）位于房间之外或穿过房间的墙。</translation>
        </message>
        <message>
            <source>Column %1 of %2 overlaps column %3.</source>
            <translation>第 %1 根柱子（共 %2 根）与第 %3 根柱子重叠。</translation>
        </message>
    </context>
    <context>
        <name>CCommandLine</name>
        <message>
            <source>Quantora: no display to show the window on (DISPLAY is not set). Printing needs none: see Quantora --help.
</source>
            <translation>Quantora：没有可显示窗口的显示器（未设置 DISPLAY）。打印不需要显示器：参见 Quantora --help。
</translation>
        </message>
        <message>
            <source>--print-to needs the name of the PDF file to print into.</source>
            <translation>--print-to 需要指定要打印到的 PDF 文件名。</translation>
        </message>
        <message>
            <source>Unknown option "%1".</source>
            <translation>未知选项“%1”。</translation>
        </message>
        <message>
            <source>Usage: Quantora [FILE]
       Quantora --print FILE
       Quantora --print-to OUT.pdf FILE

Plans suspended ceilings. Without a FILE a new project is started.

  FILE                  the project (.quantora) to open
  --print FILE          prints the drawing page of FILE on the default printer
  --print-to OUT FILE   prints the drawing page of FILE into the PDF file OUT
  -h, --help            shows this text

Printing needs no window and no display; the program ends when the page is
printed, with status 0, or 1 when it could not be printed.
</source>
            <translation>用法: Quantora [文件]
      Quantora --print 文件
      Quantora --print-to 输出.pdf 文件

规划吊顶。不指定文件时新建一个项目。

  文件                  要打开的项目 (.quantora)
  --print 文件          在默认打印机上打印文件的图纸页
  --print-to 输出 文件  将文件的图纸页打印到 PDF 文件“输出”
  -h, --help            显示此说明

打印无需窗口和显示器；页面打印完成后程序结束，状态为 0；
无法打印时状态为 1。
</translation>
        </message>
    </context>
    <context>
        <name>CCostRange</name>
        <message>
            <source>Please enter a number above %1 and up to %2.</source>
            <translation>请输入大于 %1 且不超过 %2 的数字。</translation>
        </message>
        <message>
            <source>Please enter a number from %1 to %2.</source>
            <translation>请输入 %1 至 %2 之间的数字。</translation>
        </message>
        <message>
            <source>Some values of "%1" lay outside their ranges and were brought to the nearest value allowed:
%2</source>
            <translation>“%1”中的某些数值超出了其范围，已改为最接近的允许值：
%2</translation>
        </message>
        <message>
            <source>Some values of the program's settings lay outside their ranges and were brought to the nearest value allowed:
%1</source>
            <translation>程序设置中的某些数值超出了其范围，已改为最接近的允许值：
%1</translation>
        </message>
        <message>
            <source>Some values of the program's settings were no numbers, and their defaults are used:
%1</source>
            <translation>程序设置中的某些数值不是数字，已改用其默认值：
%1</translation>
        </message>
    </context>
    <context>
        <name>CCurrencyProp</name>
        <message>
            <source>Tax Settings</source>
            <translation>税费设置</translation>
        </message>
        <message>
            <source>Tax on labour, in percent</source>
            <translation>人工税率，百分比</translation>
        </message>
        <message>
            <source>Tax on components other than panels, in percent</source>
            <translation>面板以外部件的税率，百分比</translation>
        </message>
        <message>
            <source>Tax on panels, in percent</source>
            <translation>面板税率，百分比</translation>
        </message>
        <message>
            <source>Tax Default Values (%)</source>
            <translation>默认税率 (%)</translation>
        </message>
        <message>
            <source>&amp;Labour:</source>
            <translation>人工(&amp;L):</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>其他部件(&amp;O):</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>面板(&amp;P):</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReport</name>
        <message>
            <source>Guide Specification</source>
            <translation>技术规范</translation>
        </message>
        <message>
            <source>The guide specification; you may edit it before printing or exporting</source>
            <translation>技术规范说明；打印或导出前可编辑</translation>
        </message>
        <message>
            <source>The template the text is made from</source>
            <translation>生成文本所用的模板</translation>
        </message>
        <message>
            <source>&amp;Template name</source>
            <translation>模板名称(&amp;T)</translation>
        </message>
        <message>
            <source>The product range offered when selecting items</source>
            <translation>选择项目时提供的产品系列</translation>
        </message>
        <message>
            <source>T&amp;ype</source>
            <translation>类型(&amp;Y)</translation>
        </message>
        <message>
            <source>&amp;Select Items From Database</source>
            <translation>从数据库选择项目(&amp;S)</translation>
        </message>
        <message>
            <source>Choose other products for this guide specification</source>
            <translation>为此技术规范选择其他产品</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>打印(&amp;P)...</translation>
        </message>
        <message>
            <source>Print the text with a page header</source>
            <translation>打印文本并附页眉</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>复制到剪贴板(&amp;C)</translation>
        </message>
        <message>
            <source>Copy the selection, or the whole text when nothing is selected</source>
            <translation>复制所选内容，未选择时复制全部文本</translation>
        </message>
        <message>
            <source>&amp;Export ...</source>
            <translation>导出(&amp;E) ...</translation>
        </message>
        <message>
            <source>Save the text as an RTF or a plain-text file</source>
            <translation>将文本保存为 RTF 或纯文本文件</translation>
        </message>
        <message>
            <source>Change &amp;font ...</source>
            <translation>更改字体(&amp;F) ...</translation>
        </message>
        <message>
            <source>Set the face and size of the whole text</source>
            <translation>设置全部文本的字体和字号</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf);;Text Files (*.txt)</source>
            <translation>RTF 格式 (*.rtf);;文本文件 (*.txt)</translation>
        </message>
        <message>
            <source>Export Guide Specification</source>
            <translation>导出技术规范</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>无法写入文件 %1：%2</translation>
        </message>
        <message>
            <source>Guide Specification Font</source>
            <translation>技术规范字体</translation>
        </message>
        <message>
            <source>The page is too small to print on.</source>
            <translation>页面太小，无法打印。</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReportWarning</name>
        <message>
            <source>Guide Specification Not Available</source>
            <translation>技术规范不可用</translation>
        </message>
    </context>
    <context>
        <name>CDlgDimLineProp</name>
        <message>
            <source>Dimension Line Properties</source>
            <translation>尺寸线属性</translation>
        </message>
        <message>
            <source>Text &amp;above dimension line</source>
            <translation>文字在尺寸线上方(&amp;A)</translation>
        </message>
        <message>
            <source>Text &amp;below dimension line</source>
            <translation>文字在尺寸线下方(&amp;B)</translation>
        </message>
        <message>
            <source>The length stands above the line</source>
            <translation>尺寸数字位于线的上方</translation>
        </message>
        <message>
            <source>The length stands below the line</source>
            <translation>尺寸数字位于线的下方</translation>
        </message>
        <message>
            <source>How the lines to the measured points are drawn</source>
            <translation>到测量点的引线的绘制方式</translation>
        </message>
        <message>
            <source>&amp;Side Lines:</source>
            <translation>引线(&amp;S):</translation>
        </message>
    </context>
    <context>
        <name>CDlgEditCeilings</name>
        <message>
            <source>Insert Corner</source>
            <translation>插入角点</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>移动角点</translation>
        </message>
        <message>
            <source>Displacement across, %1</source>
            <translation>水平位移，%1</translation>
        </message>
        <message>
            <source>Displacement up, %1</source>
            <translation>垂直位移，%1</translation>
        </message>
        <message>
            <source>&amp;X:</source>
            <translation>&amp;X:</translation>
        </message>
        <message>
            <source>&amp;Y:</source>
            <translation>&amp;Y:</translation>
        </message>
        <message>
            <source>Use &amp;Mouse</source>
            <translation>使用鼠标(&amp;M)</translation>
        </message>
        <message>
            <source>Place the corner with the mouse in the drawing; a click ends</source>
            <translation>用鼠标在图中放置角点；单击结束</translation>
        </message>
    </context>
    <context>
        <name>CDlgEmailConfig</name>
        <message>
            <source>E-mail Configuration</source>
            <translation>电子邮件配置</translation>
        </message>
        <message>
            <source>Sender</source>
            <translation>发件人</translation>
        </message>
        <message>
            <source>How the server checks who you are</source>
            <translation>服务器验证身份的方式</translation>
        </message>
        <message>
            <source>&amp;Authentication Method</source>
            <translation>身份验证方法(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Username</source>
            <translation>用户名(&amp;U)</translation>
        </message>
        <message>
            <source>Kept in the desktop's password store, never written to the settings file; without such a store only until the program ends</source>
            <translation>保存在桌面的密码库中，从不写入设置文件；如无此类密码库，则仅保留到程序结束</translation>
        </message>
        <message>
            <source>&amp;Password</source>
            <translation>密码(&amp;P)</translation>
        </message>
        <message>
            <source>Server</source>
            <translation>服务器</translation>
        </message>
        <message>
            <source>Name or address of the SMTP server</source>
            <translation>SMTP 服务器的名称或地址</translation>
        </message>
        <message>
            <source>&amp;Host Name/Address</source>
            <translation>主机名/地址(&amp;H)</translation>
        </message>
        <message>
            <source>25, 587 (STARTTLS) or 465 (TLS)</source>
            <translation>25、587 (STARTTLS) 或 465 (TLS)</translation>
        </message>
        <message>
            <source>P&amp;ort Number</source>
            <translation>端口号(&amp;O)</translation>
        </message>
        <message>
            <source>Misc</source>
            <translation>其他</translation>
        </message>
        <message>
            <source>Local address to send from</source>
            <translation>发送所用的本地地址</translation>
        </message>
        <message>
            <source>&amp;Bind To</source>
            <translation>绑定到(&amp;B)</translation>
        </message>
        <message>
            <source>&amp;Encoding</source>
            <translation>编码(&amp;E)</translation>
        </message>
        <message>
            <source>Message P&amp;riority</source>
            <translation>邮件优先级(&amp;R)</translation>
        </message>
        <message>
            <source>Send all messages &amp;MIME encoded</source>
            <translation>所有邮件均采用 MIME 编码发送(&amp;M)</translation>
        </message>
        <message>
            <source>Auto-&amp;connect to the Internet</source>
            <translation>自动连接到互联网(&amp;C)</translation>
        </message>
    </context>
    <context>
        <name>CDlgGrid</name>
        <message>
            <source>Min. size of border panel</source>
            <translation>边缘面板最小尺寸</translation>
        </message>
        <message>
            <source>Grid &amp; Panels</source>
            <translation>龙骨与面板</translation>
        </message>
        <message>
            <source>Panel Type</source>
            <translation>面板类型</translation>
        </message>
        <message>
            <source>&amp;TILE</source>
            <translation>方板(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;PLANKS</source>
            <translation>条板(&amp;P)</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>单位</translation>
        </message>
        <message>
            <source>&amp;Metric</source>
            <translation>公制(&amp;M)</translation>
        </message>
        <message>
            <source>&amp;Imperial</source>
            <translation>英制(&amp;I)</translation>
        </message>
        <message>
            <source>Edge Detail</source>
            <translation>边部形式</translation>
        </message>
        <message>
            <source>Module size</source>
            <translation>模数尺寸</translation>
        </message>
        <message>
            <source>&amp;Custom</source>
            <translation>自定义(&amp;C)</translation>
        </message>
        <message>
            <source>Hangers next to MR co&amp;nnection</source>
            <translation>吊件靠近主龙骨接头(&amp;N)</translation>
        </message>
        <message>
            <source>Hangers spaced &amp;evenly</source>
            <translation>吊件均匀布置(&amp;E)</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>间距(&amp;D):</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>离墙最大距离(&amp;W):</translation>
        </message>
        <message>
            <source>Max. &amp;border:</source>
            <translation>最大边距(&amp;B):</translation>
        </message>
        <message>
            <source>Dist&amp;ance:</source>
            <translation>间距(&amp;A):</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in x</source>
            <translation>x 方向边缘面板的最小宽度</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in y</source>
            <translation>y 方向边缘面板的最小宽度</translation>
        </message>
        <message>
            <source>&amp;x:</source>
            <translation>&amp;x:</translation>
        </message>
        <message>
            <source>&amp;y:</source>
            <translation>&amp;y:</translation>
        </message>
        <message>
            <source>Grid angle in degrees, 0 to 180</source>
            <translation>龙骨角度（度），0 至 180</translation>
        </message>
        <message>
            <source>&amp;Grid angle:</source>
            <translation>龙骨角度(&amp;G):</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>预览</translation>
        </message>
        <message>
            <source>G&amp;uide spec ...</source>
            <translation>技术规范(&amp;U) ...</translation>
        </message>
        <message>
            <source>Apply the choice and write the guide specification</source>
            <translation>应用所选项并编写技术规范</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>请输入 0 至 180 之间的整数。</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>请输入数字。</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEdit</name>
        <message>
            <source>Grid Edit</source>
            <translation>龙骨编辑</translation>
        </message>
        <message>
            <source>Moving (%1)</source>
            <translation>移动 (%1)</translation>
        </message>
        <message>
            <source>&amp;Main runners:</source>
            <translation>主龙骨(&amp;M):</translation>
        </message>
        <message>
            <source>&amp;Cross Sections:</source>
            <translation>副龙骨(&amp;C):</translation>
        </message>
        <message>
            <source>&amp;Secondary Grid:</source>
            <translation>辅助龙骨(&amp;S):</translation>
        </message>
        <message>
            <source>Grid &amp;angle:</source>
            <translation>龙骨角度(&amp;A):</translation>
        </message>
        <message>
            <source>&amp;Lights:</source>
            <translation>灯具(&amp;L):</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>吊件 (%1)</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>距离(&amp;D):</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>离墙最大距离(&amp;W):</translation>
        </message>
        <message>
            <source>Show &amp;border</source>
            <translation>显示边距(&amp;B)</translation>
        </message>
        <message>
            <source>Border panels (%1)</source>
            <translation>边部面板 (%1)</translation>
        </message>
        <message>
            <source>Bottom:</source>
            <translation>下:</translation>
        </message>
        <message>
            <source>Left:</source>
            <translation>左:</translation>
        </message>
        <message>
            <source>Top:</source>
            <translation>上:</translation>
        </message>
        <message>
            <source>Right:</source>
            <translation>右:</translation>
        </message>
        <message>
            <source>Lay the grid out with these values</source>
            <translation>按这些值排布龙骨</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEditModel</name>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>请输入 0 至 180 之间的整数。</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and %1.</source>
            <translation>请输入 0 至 %1 之间的整数。</translation>
        </message>
        <message>
            <source>The hanger distance must lie between %1 and %2 %3.</source>
            <translation>吊件间距必须在 %1 至 %2 %3 之间。</translation>
        </message>
        <message>
            <source>The hanger distance to the wall must lie between %1 and %2 %3.</source>
            <translation>吊件到墙距离必须在 %1 至 %2 %3 之间。</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridModel</name>
        <message>
            <source>Choose an edge detail first.</source>
            <translation>请先选择边部形式。</translation>
        </message>
        <message>
            <source>Area (%1)</source>
            <translation>面积 (%1)</translation>
        </message>
        <message>
            <source>Plenum Depth (%1)</source>
            <translation>吊顶空间高度 (%1)</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>吊件 (%1)</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfo</name>
        <message>
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>For advice on ceiling systems and on this program, please contact the sales office of your country.

United Kingdom and Ireland: +44 20 0000 0000
Benelux: +31 20 000 0000
North America: +1 800 000 0000</source>
            <translation>如需关于吊顶系统和本程序的咨询，请联系您所在国家的销售办事处。

英国和爱尔兰：+44 20 0000 0000
比荷卢：+31 20 000 0000
北美：+1 800 000 0000</translation>
        </message>
        <message>
            <source>&amp;Open PDF Help file</source>
            <translation>打开 PDF 帮助文件(&amp;O)</translation>
        </message>
        <message>
            <source>Open the user manual in the program language</source>
            <translation>以程序语言打开用户手册</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfoModel</name>
        <message>
            <source>The user manual was not found:
 %1</source>
            <translation>未找到用户手册：
 %1</translation>
        </message>
        <message>
            <source>The user manual could not be opened. Is a PDF viewer installed?
 %1</source>
            <translation>无法打开用户手册。是否已安装 PDF 阅读器？
 %1</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewShape</name>
        <message>
            <source>New Polygonal Shape (%1)</source>
            <translation>新建多边形 (%1)</translation>
        </message>
        <message>
            <source>The next corner, measured from the last corner:</source>
            <translation>下一角点，从上一角点量起：</translation>
        </message>
        <message>
            <source>Offset of the next corner across, from the last corner</source>
            <translation>下一角点相对上一角点的水平偏移</translation>
        </message>
        <message>
            <source>Offset of the next corner up, from the last corner</source>
            <translation>下一角点相对上一角点的垂直偏移</translation>
        </message>
        <message>
            <source>Length of the next wall, from the last corner</source>
            <translation>从上一角点起下一面墙的长度</translation>
        </message>
        <message>
            <source>Direction of the next wall from the last corner, degrees clockwise from the right</source>
            <translation>从上一角点起下一面墙的方向，从右方起顺时针度数</translation>
        </message>
        <message>
            <source>&amp;X:</source>
            <translation>&amp;X:</translation>
        </message>
        <message>
            <source>&amp;Y:</source>
            <translation>&amp;Y:</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>距离(&amp;D):</translation>
        </message>
        <message>
            <source>An&amp;gle:</source>
            <translation>角度(&amp;G):</translation>
        </message>
        <message>
            <source>Disable &amp;mouse</source>
            <translation>禁用鼠标(&amp;M)</translation>
        </message>
        <message>
            <source>&amp;Add point</source>
            <translation>添加点(&amp;A)</translation>
        </message>
        <message>
            <source>A&amp;pply</source>
            <translation>应用(&amp;P)</translation>
        </message>
        <message>
            <source>&amp;Remove last</source>
            <translation>删除最后一点(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>完成(&amp;F)</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatCeiling</name>
        <message>
            <source>Surface%1:</source>
            <translation>面积%1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>总面积%1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>可用面积%1:</translation>
        </message>
        <message>
            <source>Ceiling Treatment Selection</source>
            <translation>吊顶吸声处理选择</translation>
        </message>
        <message>
            <source>Area of the ceiling the product covers</source>
            <translation>产品覆盖的吊顶面积</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>百分比:</translation>
        </message>
        <message>
            <source>Show best first</source>
            <translation>最佳优先显示</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatment</name>
        <message>
            <source>Surface %1:</source>
            <translation>面积%1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>总面积%1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>可用面积%1:</translation>
        </message>
        <message>
            <source>Absorption Characteristics</source>
            <translation>吸声特性</translation>
        </message>
        <message>
            <source>Freq. (Hz) :</source>
            <translation>频率 (Hz):</translation>
        </message>
        <message>
            <source>Coefficients:</source>
            <translation>系数:</translation>
        </message>
        <message>
            <source>NRC</source>
            <translation>NRC</translation>
        </message>
        <message>
            <source>Material from the acoustic database</source>
            <translation>声学数据库中的材料</translation>
        </message>
        <message>
            <source>Number of objects</source>
            <translation>物体数量</translation>
        </message>
        <message>
            <source>Area the material covers</source>
            <translation>材料覆盖面积</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>百分比:</translation>
        </message>
    </context>
    <context>
        <name>CDlgRectShape</name>
        <message>
            <source>The room is too large: width and depth can be at most %1 %2.</source>
            <translation>房间太大：宽度和进深最多为 %1 %2。</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>矩形</translation>
        </message>
        <message>
            <source>Shape dimensions (%1)</source>
            <translation>形状尺寸 (%1)</translation>
        </message>
        <message>
            <source>Width of the room</source>
            <translation>房间宽度</translation>
        </message>
        <message>
            <source>Depth of the room</source>
            <translation>房间进深</translation>
        </message>
        <message>
            <source>&amp;Width:</source>
            <translation>宽度(&amp;W):</translation>
        </message>
        <message>
            <source>&amp;Depth:</source>
            <translation>进深(&amp;D):</translation>
        </message>
        <message>
            <source>Width and depth must be numbers greater than 0.</source>
            <translation>宽度和进深必须是大于 0 的数字。</translation>
        </message>
    </context>
    <context>
        <name>CDlgRotate</name>
        <message>
            <source>Rotate Column</source>
            <translation>旋转柱子</translation>
        </message>
        <message>
            <source>Angle of the turn in whole degrees; the column follows as you change it</source>
            <translation>旋转角度（整数度）；更改时柱子随之转动</translation>
        </message>
        <message>
            <source>&amp;Angle:</source>
            <translation>角度(&amp;A):</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGS</name>
        <message>
            <source>Select Ceiling System</source>
            <translation>选择吊顶系统</translation>
        </message>
        <message>
            <source>&amp;Available Systems</source>
            <translation>可用系统(&amp;A)</translation>
        </message>
        <message>
            <source>Change the items of this system</source>
            <translation>更改此系统的项目</translation>
        </message>
        <message>
            <source>Save these items as a new predefined system</source>
            <translation>将这些项目保存为新的预定义系统</translation>
        </message>
        <message>
            <source>Delete the chosen predefined system</source>
            <translation>删除所选预定义系统</translation>
        </message>
        <message>
            <source>Current settings</source>
            <translation>当前设置</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>面积</translation>
        </message>
        <message>
            <source>Items included in the selected system</source>
            <translation>所选系统包含的项目</translation>
        </message>
        <message>
            <source>New Predefined System</source>
            <translation>新建预定义系统</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>名称(&amp;N):</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>请输入数字。</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGSModel</name>
        <message>
            <source>The ceiling system file "%1" cannot be deleted.
%2</source>
            <translation>无法删除吊顶系统文件“%1”。
%2</translation>
        </message>
    </context>
    <context>
        <name>CDlgSendEmail</name>
        <message>
            <source>Send by E-mail</source>
            <translation>通过电子邮件发送</translation>
        </message>
        <message>
            <source>&amp;From:</source>
            <translation>发件人(&amp;F):</translation>
        </message>
        <message>
            <source>Several addresses are separated by commas or semicolons</source>
            <translation>多个地址用逗号或分号分隔</translation>
        </message>
        <message>
            <source>&amp;To:</source>
            <translation>收件人(&amp;T):</translation>
        </message>
        <message>
            <source>&amp;Cc:</source>
            <translation>抄送(&amp;C):</translation>
        </message>
        <message>
            <source>Receives the message without being named in it</source>
            <translation>收到邮件但不在邮件中列名</translation>
        </message>
        <message>
            <source>&amp;Bcc:</source>
            <translation>密送(&amp;B):</translation>
        </message>
        <message>
            <source>File(s):</source>
            <translation>文件:</translation>
        </message>
        <message>
            <source>&amp;Subject:</source>
            <translation>主题(&amp;S):</translation>
        </message>
        <message>
            <source>B&amp;ody:</source>
            <translation>正文(&amp;O):</translation>
        </message>
        <message>
            <source>S&amp;end</source>
            <translation>发送(&amp;E)</translation>
        </message>
        <message>
            <source>Co&amp;nfigure ...</source>
            <translation>配置(&amp;N) ...</translation>
        </message>
        <message>
            <source>Server, account and message settings</source>
            <translation>服务器、账户和邮件设置</translation>
        </message>
        <message>
            <source>The settings could not be saved.</source>
            <translation>无法保存设置。</translation>
        </message>
        <message>
            <source>The desktop has no password store that can keep the password. It is kept until the program ends and must be entered again after the next start.</source>
            <translation>桌面没有可保存密码的密码库。密码仅保留到程序结束，下次启动后须重新输入。</translation>
        </message>
    </context>
    <context>
        <name>CDlgStartUpMenu</name>
        <message>
            <source>&amp;Open Existing Project ...</source>
            <translation>打开现有项目(&amp;O) ...</translation>
        </message>
        <message>
            <source>E&amp;xit Application</source>
            <translation>退出程序(&amp;X)</translation>
        </message>
        <message>
            <source>&amp;Check for new product data now</source>
            <translation>立即检查新产品数据(&amp;C)</translation>
        </message>
        <message>
            <source>Use the "&amp;Select Ceiling System" dialog to choose from predefined systems</source>
            <translation>使用“选择吊顶系统(&amp;S)”对话框从预定义系统中选择</translation>
        </message>
        <message>
            <source>&amp;Do not show this start-up menu next time</source>
            <translation>下次不显示此启动菜单(&amp;D)</translation>
        </message>
        <message>
            <source>Disable &amp;Wizard assistant</source>
            <translation>禁用向导助手(&amp;W)</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateInterval</name>
        <message>
            <source>Internet Data File Update</source>
            <translation>互联网数据文件更新</translation>
        </message>
        <message>
            <source>&amp;Check for new data files now</source>
            <translation>立即检查新数据文件(&amp;C)</translation>
        </message>
        <message>
            <source>Remind me &amp;tomorrow</source>
            <translation>明天提醒我(&amp;T)</translation>
        </message>
        <message>
            <source>Remind me in one &amp;week</source>
            <translation>一周后提醒我(&amp;W)</translation>
        </message>
        <message>
            <source>Remind me in one &amp;month</source>
            <translation>一个月后提醒我(&amp;M)</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateIntervalModel</name>
        <message>
            <source>Your product data is more than %1 days old. Would you like to check the Internet for a new version?</source>
            <translation>您的产品数据已超过 %1 天。是否在互联网上检查新版本？</translation>
        </message>
    </context>
    <context>
        <name>CDxfImportDlg</name>
        <message>
            <source>DXF Import: Layer and Scale</source>
            <translation>DXF 导入：图层和比例</translation>
        </message>
        <message>
            <source>Select a layer to import:</source>
            <translation>选择要导入的图层:</translation>
        </message>
        <message>
            <source>Please specify the layer from which you would like to import a room space. Only closed polygonal spaces are imported.</source>
            <translation>请指定要从中导入房间空间的图层。仅导入封闭的多边形空间。</translation>
        </message>
        <message>
            <source>The layer whose closed outlines become rooms</source>
            <translation>其封闭轮廓将成为房间的图层</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and inches. This value is used during the import.</source>
            <translation>由于 DXF 文件不包含单位信息，您必须在此指定 DXF 单位与英寸之间的比例。导入时将使用此值。</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and millimetres. This value is used during the import.</source>
            <translation>由于 DXF 文件不包含单位信息，您必须在此指定 DXF 单位与毫米之间的比例。导入时将使用此值。</translation>
        </message>
        <message>
            <source>1 &amp;unit  =</source>
            <translation>1 单位(&amp;U)  =</translation>
        </message>
        <message>
            <source>How long one drawing unit is</source>
            <translation>一个图形单位的长度</translation>
        </message>
        <message>
            <source>inches</source>
            <translation>英寸</translation>
        </message>
        <message>
            <source>mm</source>
            <translation>mm</translation>
        </message>
    </context>
    <context>
        <name>CDxfRoomImport</name>
        <message numerus="yes">
            <source>%n line(s) of the layer close no outline and were left out: their ends meet no other line's within 0.01 mm.</source>
            <translation>
                <numerusform>该图层有 %n 条线未构成闭合轮廓，已被忽略：其端点在 0.01 mm 范围内未与任何其他线相接。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer have no length and were left out: their ends lie within 0.01 mm of each other, or so far from the origin that the drawing's numbers cannot tell them apart.</source>
            <translation>
                <numerusform>该图层有 %n 条线没有长度，已被忽略：其两端相距不到 0.01 mm，或离原点太远，图纸中的数值无法区分两端。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie far from the rest of the layer, more than %1 km from the plan's origin across or up once the layer is placed, farther than a ceiling plan can hold.</source>
            <translation>
                <numerusform>该图层有 %n 个轮廓已被忽略：它们远离该图层的其余部分，放置图层后在横向或纵向上距平面图原点超过 %1 km，超出吊顶平面图所能容纳的范围。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they have corners so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>该图层有 %n 个轮廓已被忽略：它们的角点距图纸原点过远，其数值已无法表示整毫米，因此无法放置。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer were left out: they reach so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>该图层有 %n 条线已被忽略：它们距图纸原点过远，其数值已无法表示整毫米，因此无法放置。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they are larger than a ceiling plan can hold, more than %1 km across or up.</source>
            <translation>
                <numerusform>该图层有 %n 个轮廓已被忽略：它们大于吊顶平面图所能容纳的范围，横向或纵向超过 %1 km。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer cross themselves or enclose no area and were left out.</source>
            <translation>
                <numerusform>该图层有 %n 个轮廓自身相交或不围成任何面积，已被忽略。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie inside a column, where no ceiling is laid.</source>
            <translation>
                <numerusform>该图层有 %n 个轮廓已被忽略：它们位于柱子内，那里不铺设吊顶。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they repeat another outline of the layer, corner for corner.</source>
            <translation>
                <numerusform>该图层有 %n 个轮廓已被忽略：它们逐角重复该图层的另一个轮廓。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they touch, cross or hold a column already in the plan, which an import never changes.</source>
            <translation>
                <numerusform>该图层有 %n 个轮廓已被忽略：它们接触、穿过或包含平面图中已有的柱子，而导入从不更改已有的柱子。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they meet a column of their room at least as large only at a point, or enclose an area with it, and cannot be joined with it into one column.</source>
            <translation>
                <numerusform>该图层有 %n 个轮廓已被忽略：它们与所在房间中至少同样大的柱子仅在一点相接，或与其围出一块区域，无法与其合并为一个柱子。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer touch, overlap or cross another column of their room and were joined with it into one column.</source>
            <translation>
                <numerusform>该图层有 %n 个轮廓接触、重叠或穿过其房间的另一个柱子，已与其合并为一个柱子。</numerusform>
            </translation>
        </message>
        <message>
            <source>The layer reaches more than %1 km from the drawing's origin, farther than a ceiling plan can hold: it was moved by %2 across and %3 up.</source>
            <translation>该图层距图纸原点超过 %1 km，超出吊顶平面图所能容纳的范围：已将其横向移动 %2、纵向移动 %3。</translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying within %1 of it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>此图纸中距其 %1 以内的 %n 个其他图层按相同方式移动，因此先后导入的图层保持各自的位置。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying inside it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>此图纸中位于其内部的 %n 个其他图层按相同方式移动，因此先后导入的图层保持各自的位置。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The layer was moved by %2 across and %3 up with %n other layer(s) of this drawing, lying within %4 of it, which reach more than %1 km from the drawing's origin, farther than a ceiling plan can hold: so layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>该图层已与此图纸中距其 %4 以内的 %n 个其他图层一起横向移动 %2、纵向移动 %3，因为这些图层距图纸原点超过 %1 km，超出吊顶平面图所能容纳的范围：这样先后导入的图层保持各自的位置。</numerusform>
            </translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its rooms lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>此图纸的图层彼此相距超出一张吊顶平面图所能容纳的范围：该图层无法在所有图层旁保持其位置，已横向移动 %1、纵向移动 %2，避开平面图中已有的房间和图纸的其他图层。其房间横向从 %3 到 %4，纵向从 %5 到 %6。</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its columns lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>此图纸的图层彼此相距超出一张吊顶平面图所能容纳的范围：该图层无法在所有图层旁保持其位置，已横向移动 %1、纵向移动 %2，避开平面图中已有的房间和图纸的其他图层。其柱子横向从 %3 到 %4，纵向从 %5 到 %6。</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its rooms, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>此图纸的图层彼此相距超出一张吊顶平面图所能容纳的范围，且平面图中没有避开已有房间和图纸其他图层的位置：该图层已横向移动 %1、纵向移动 %2，其房间横向从 %3 到 %4、纵向从 %5 到 %6，可能与其他房间重叠。</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its columns, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>此图纸的图层彼此相距超出一张吊顶平面图所能容纳的范围，且平面图中没有避开已有房间和图纸其他图层的位置：该图层已横向移动 %1、纵向移动 %2，其柱子横向从 %3 到 %4、纵向从 %5 到 %6，可能与其他房间或柱子重叠。</translation>
        </message>
    </context>
    <context>
        <name>CElementPriceModel</name>
        <message>
            <source>pcs</source>
            <translation>件</translation>
        </message>
        <message>
            <source>Price (%1/%2):</source>
            <translation>价格 (%1/%2):</translation>
        </message>
        <message>
            <source>&amp;Price (%1/%2):</source>
            <translation>价格 (%1/%2)(&amp;P):</translation>
        </message>
        <message>
            <source>Inst. Time (hour/%1):</source>
            <translation>安装工时 (小时/%1):</translation>
        </message>
        <message>
            <source>Inst. &amp;Time (hour/%1):</source>
            <translation>安装工时(小时/%1)(&amp;T):</translation>
        </message>
        <message>
            <source>Cost (%1/%2):</source>
            <translation>成本 (%1/%2):</translation>
        </message>
        <message>
            <source>m</source>
            <translation>米</translation>
        </message>
        <message>
            <source>m2</source>
            <translation>平方米</translation>
        </message>
        <message>
            <source>ft.</source>
            <translation>英尺</translation>
        </message>
        <message>
            <source>sf.</source>
            <translation>平方英尺</translation>
        </message>
    </context>
    <context>
        <name>CElementPropPage</name>
        <message>
            <source>Stock length of one piece</source>
            <translation>单件供货长度</translation>
        </message>
        <message>
            <source>The product of this element</source>
            <translation>此构件的产品</translation>
        </message>
        <message>
            <source>Prod&amp;uct:</source>
            <translation>产品(&amp;U):</translation>
        </message>
        <message>
            <source>The colour of the chosen product</source>
            <translation>所选产品的颜色</translation>
        </message>
        <message>
            <source>C&amp;olour:</source>
            <translation>颜色(&amp;O):</translation>
        </message>
        <message>
            <source>ID Number:</source>
            <translation>编号:</translation>
        </message>
        <message>
            <source>Width of the visible face</source>
            <translation>可见面宽度</translation>
        </message>
        <message>
            <source>Face:</source>
            <translation>可见面:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>长度:</translation>
        </message>
        <message>
            <source>Data sheet:</source>
            <translation>数据表:</translation>
        </message>
        <message>
            <source>Price and installation</source>
            <translation>价格和安装</translation>
        </message>
        <message>
            <source>Price per unit before the discount</source>
            <translation>折扣前单价</translation>
        </message>
        <message>
            <source>Discount in percent</source>
            <translation>折扣百分比</translation>
        </message>
        <message>
            <source>Installation time in hours per unit</source>
            <translation>每单位安装时间（小时）</translation>
        </message>
        <message>
            <source>&amp;Discount (%):</source>
            <translation>折扣 (%)(&amp;D):</translation>
        </message>
        <message>
            <source>Carpenter rate:</source>
            <translation>安装工费率:</translation>
        </message>
        <message>
            <source>&amp;Restore Default Values</source>
            <translation>恢复默认值(&amp;R)</translation>
        </message>
        <message>
            <source>Catalogue price and installation time, no discount</source>
            <translation>目录价和安装时间，无折扣</translation>
        </message>
    </context>
    <context>
        <name>CEmailMessage</name>
        <message>
            <source>The address "%1" is valid, but this mail server cannot take addresses with characters beyond ASCII before the @ (it does not offer SMTPUTF8). Use another address or another server.</source>
            <translation>地址“%1”有效，但此邮件服务器不接受 @ 之前含有非 ASCII 字符的地址（它不支持 SMTPUTF8）。请使用其他地址或其他服务器。</translation>
        </message>
    </context>
    <context>
        <name>CGeneralProp</name>
        <message>
            <source>General</source>
            <translation>常规</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>单位</translation>
        </message>
        <message>
            <source>&amp;mm</source>
            <translation>毫米(&amp;M)</translation>
        </message>
        <message>
            <source>m</source>
            <translation>米</translation>
        </message>
        <message>
            <source>&amp;inches</source>
            <translation>英寸(&amp;I)</translation>
        </message>
        <message>
            <source>feet</source>
            <translation>英尺</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>步长</translation>
        </message>
        <message>
            <source>Drawing step across, in the display unit</source>
            <translation>水平绘图步长，以显示单位计</translation>
        </message>
        <message>
            <source>Drawing step up, in the display unit</source>
            <translation>垂直绘图步长，以显示单位计</translation>
        </message>
        <message>
            <source>&amp;x:</source>
            <translation>&amp;x:</translation>
        </message>
        <message>
            <source>&amp;y:</source>
            <translation>&amp;y:</translation>
        </message>
        <message>
            <source>&amp;Hide Start-up Menu</source>
            <translation>隐藏启动菜单(&amp;H)</translation>
        </message>
        <message>
            <source>Start without the start-up menu</source>
            <translation>启动时不显示启动菜单</translation>
        </message>
        <message>
            <source>Enable/Disable Wizard Assistant</source>
            <translation>启用/禁用向导助手</translation>
        </message>
        <message>
            <source>Create Dimension Lines</source>
            <translation>创建尺寸线</translation>
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation>自动(&amp;A)</translation>
        </message>
        <message>
            <source>Create the dimension lines of new rooms automatically</source>
            <translation>自动创建新房间的尺寸线</translation>
        </message>
        <message>
            <source>Result's grid font</source>
            <translation>结果表格字体</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>更改(&amp;C)...</translation>
        </message>
        <message>
            <source>Choose the font of the results grid</source>
            <translation>选择结果表格的字体</translation>
        </message>
        <message>
            <source>Current Font:</source>
            <translation>当前字体:</translation>
        </message>
        <message>
            <source>Results Grid Font</source>
            <translation>结果表格字体</translation>
        </message>
    </context>
    <context>
        <name>CGeneralPropModel</name>
        <message>
            <source>The step must be greater than 0.</source>
            <translation>步长必须大于 0。</translation>
        </message>
    </context>
    <context>
        <name>CGridCutting</name>
        <message>
            <source>The stock length of the %1 (%2) is too short to cut the grid lines into pieces. The lines are left uncut; please check the %1 of the ceiling system.</source>
            <translation>%1 的供货长度（%2）太短，无法将龙骨线切割成段。龙骨线保持未切割；请检查吊顶系统的 %1。</translation>
        </message>
        <message>
            <source>main runner</source>
            <translation>主龙骨</translation>
        </message>
        <message>
            <source>channel</source>
            <translation>承载龙骨</translation>
        </message>
    </context>
    <context>
        <name>CGridLayout</name>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column lies more than %1 %2 from the origin of the drawing, across or up. So far out the layout cannot place its lines and cells to the millimetre; the ceiling system is kept as it is.</source>
            <translation>无法排布龙骨：房间或柱子的某个角点在水平或垂直方向上距图纸原点超过 %1 %2。在如此远的位置，排布无法将线条和单元精确到毫米；吊顶系统保持不变。</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column is not a number. Check the outline of the ceiling system; it is kept as it is.</source>
            <translation>无法排布龙骨：房间或柱子的某个角点不是数字。请检查吊顶系统的轮廓；吊顶系统保持不变。</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the room is too large for the size of its module, or lies too far from the origin of the drawing. Check the module and the outline of the ceiling system.</source>
            <translation>无法排布龙骨：房间相对于模数尺寸过大，或距图纸原点过远。请检查吊顶系统的模数和轮廓。</translation>
        </message>
        <message>
            <source>Main and cross lines still meet at their ends after the grid was shifted %1 times by one millimetre. The last layout is kept; change the grid shift to move the lines apart.</source>
            <translation>龙骨以一毫米为步长平移 %1 次后，主、副龙骨线端部仍相交。保留最后一次排布；请更改龙骨偏移以使线条分开。</translation>
        </message>
        <message>
            <source>Not every panel cell of the room could be traced. The panel count of this ceiling system is incomplete.</source>
            <translation>未能追踪房间的所有面板单元。此吊顶系统的面板数量不完整。</translation>
        </message>
    </context>
    <context>
        <name>CGridSystem</name>
        <message>
            <source>Ceiling area, mm²</source>
            <translation>吊顶面积，平方毫米</translation>
        </message>
        <message>
            <source>Distance between hangers, mm</source>
            <translation>吊件间距，毫米</translation>
        </message>
        <message>
            <source>Largest distance of a hanger to the wall, mm</source>
            <translation>吊件到墙的最大距离，毫米</translation>
        </message>
    </context>
    <context>
        <name>CGridSystemFile</name>
        <message>
            <source>The ceiling system file "%1" cannot be read.</source>
            <translation>无法读取吊顶系统文件“%1”。</translation>
        </message>
        <message>
            <source>The ceiling system file "%1" was not written: it would hold a value that cannot be read back (%2).</source>
            <translation>未写入吊顶系统文件“%1”：其中将包含无法读回的值 (%2)。</translation>
        </message>
        <message>
            <source>bytes after the record</source>
            <translation>记录之后的字节</translation>
        </message>
        <message>
            <source>values outside their ranges</source>
            <translation>超出范围的值</translation>
        </message>
        <message>
            <source>values no ceiling system holds</source>
            <translation>任何吊顶系统都不会有的值</translation>
        </message>
        <message>
            <source>The file is damaged or incomplete (%1).</source>
            <translation>文件已损坏或不完整 (%1)。</translation>
        </message>
    </context>
    <context>
        <name>CHangersProp</name>
        <message>
            <source>Tick the accessories that go with this hanger</source>
            <translation>勾选与此吊件配套的配件</translation>
        </message>
        <message>
            <source>Select a ticked accessory to edit its price, discount and installation time</source>
            <translation>选择已勾选的配件以编辑其价格、折扣和安装时间</translation>
        </message>
        <message>
            <source>&amp;Accessories for this hanger:</source>
            <translation>此吊件的配件(&amp;A):</translation>
        </message>
        <message>
            <source>Length Min:</source>
            <translation>最小长度:</translation>
        </message>
        <message>
            <source>Length Max:</source>
            <translation>最大长度:</translation>
        </message>
    </context>
    <context>
        <name>CHttpClient</name>
        <message>
            <source>The server could not be found.</source>
            <translation>找不到服务器。</translation>
        </message>
        <message>
            <source>The server could not be reached.</source>
            <translation>无法连接到服务器。</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>服务器未及时响应。</translation>
        </message>
        <message>
            <source>The connection to the server broke off before the transfer was complete.</source>
            <translation>传输完成前与服务器的连接已中断。</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>无法与服务器建立安全连接。</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>无法识别服务器的应答。</translation>
        </message>
        <message>
            <source>The transfer failed.</source>
            <translation>传输失败。</translation>
        </message>
    </context>
    <context>
        <name>CLanguageProp</name>
        <message>
            <source>Regional Settings</source>
            <translation>区域设置</translation>
        </message>
        <message>
            <source>The language of the program; it changes when the options are confirmed</source>
            <translation>程序语言；确认选项后立即生效</translation>
        </message>
        <message>
            <source>The country whose product database is used</source>
            <translation>使用其产品数据库的国家</translation>
        </message>
        <message>
            <source>Program &amp;Language:</source>
            <translation>程序语言(&amp;L):</translation>
        </message>
        <message>
            <source>&amp;Country Data File:</source>
            <translation>国家数据文件(&amp;C):</translation>
        </message>
        <message>
            <source>Local Currency</source>
            <translation>本地货币</translation>
        </message>
        <message>
            <source>1 EUR  =</source>
            <translation>1 EUR  =</translation>
        </message>
        <message>
            <source>Units of the local currency for one unit of the data file's currency</source>
            <translation>数据文件货币一个单位折合的本地货币单位数</translation>
        </message>
        <message>
            <source>Code of the local currency</source>
            <translation>本地货币代码</translation>
        </message>
        <message>
            <source>Applied to the Country Data File</source>
            <translation>应用于国家数据文件</translation>
        </message>
        <message>
            <source>Global Discount</source>
            <translation>总折扣</translation>
        </message>
        <message>
            <source>Discount on panels, in percent</source>
            <translation>面板折扣，百分比</translation>
        </message>
        <message>
            <source>Discount on components other than panels, in percent</source>
            <translation>面板以外部件的折扣，百分比</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>面板(&amp;P):</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>其他部件(&amp;O):</translation>
        </message>
        <message>
            <source>Used when reading prices from the original database file</source>
            <translation>从原始数据库文件读取价格时使用</translation>
        </message>
    </context>
    <context>
        <name>CLanguagePropModel</name>
        <message>
            <source>The settings database names the data files "%1" and "%2" for this country. Only file names without a folder are accepted; the data files in use are kept.</source>
            <translation>设置数据库为该国家指定的数据文件为“%1”和“%2”。只接受不带文件夹的文件名；继续使用当前的数据文件。</translation>
        </message>
        <message>
            <source>1 %1 =</source>
            <translation>1 %1 =</translation>
        </message>
    </context>
    <context>
        <name>CLegendProp</name>
        <message>
            <source>Legend</source>
            <translation>图例</translation>
        </message>
        <message>
            <source>Current font:</source>
            <translation>当前字体:</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>更改字体(&amp;F) ...</translation>
        </message>
        <message>
            <source>Choose the font of the legend text</source>
            <translation>选择图例文字的字体</translation>
        </message>
        <message>
            <source>Legend Font</source>
            <translation>图例字体</translation>
        </message>
    </context>
    <context>
        <name>CLineGeneration</name>
        <message>
            <source>The grid cannot be laid out: the room is too large for the spacing of its lines.</source>
            <translation>无法排布龙骨：房间相对于龙骨间距过大。</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module width and the band of the main runner must give the main lines a spacing above 0.</source>
            <translation>无法排布龙骨：模数宽度和主龙骨翼缘必须使主龙骨线间距大于 0。</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module length must give the cross lines a spacing above 0.</source>
            <translation>无法排布龙骨：模数长度必须使副龙骨线间距大于 0。</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the channel distance must be above 0.</source>
            <translation>无法排布龙骨：承载龙骨间距必须大于 0。</translation>
        </message>
    </context>
    <context>
        <name>CMainFrame</name>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
    </context>
    <context>
        <name>CModulePreview</name>
        <message>
            <source>One module of the grid, turned by the grid angle</source>
            <translation>龙骨的一个模数，按龙骨角度旋转</translation>
        </message>
    </context>
    <context>
        <name>COptionField</name>
        <message>
            <source>Please enter a number.</source>
            <translation>请输入数字。</translation>
        </message>
        <message>
            <source>Please enter a positive integer.</source>
            <translation>请输入正整数。</translation>
        </message>
    </context>
    <context>
        <name>CPaintGalleryDlg</name>
        <message>
            <source>Quantora Gallery</source>
            <translation>Quantora 图库</translation>
        </message>
        <message>
            <source>&amp;Insert</source>
            <translation>插入(&amp;I)</translation>
        </message>
        <message>
            <source>Insert the shape at the origin of the plan</source>
            <translation>在平面图原点插入形状</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>删除(&amp;D)</translation>
        </message>
        <message>
            <source>Remove the shape from the gallery</source>
            <translation>从图库中删除形状</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>退出(&amp;X)</translation>
        </message>
    </context>
    <context>
        <name>CPanelsProp</name>
        <message>
            <source>List only the panels of this product range</source>
            <translation>仅列出此产品系列的面板</translation>
        </message>
        <message>
            <source>T&amp;ype:</source>
            <translation>类型(&amp;Y):</translation>
        </message>
        <message>
            <source>Sound Absorption:</source>
            <translation>吸声:</translation>
        </message>
        <message>
            <source>Sound absorption coefficient of the panel</source>
            <translation>面板的吸声系数</translation>
        </message>
        <message>
            <source>Sound Attenuation:</source>
            <translation>隔声:</translation>
        </message>
        <message>
            <source>Sound attenuation of the panel in dB</source>
            <translation>面板的隔声量 (dB)</translation>
        </message>
        <message>
            <source>Light Reflectance:</source>
            <translation>光反射:</translation>
        </message>
        <message>
            <source>Light reflectance of the panel's surface</source>
            <translation>面板表面的光反射率</translation>
        </message>
    </context>
    <context>
        <name>CProfile</name>
        <message>
            <source>The setting %1 in "%2" is "%3", not a whole number from %4 to %5.</source>
            <translation>“%2”中的设置 %1 为“%3”，不是 %4 到 %5 之间的整数。</translation>
        </message>
        <message>
            <source>The setting %1 of %2 in "%3" is "%4", not a whole number from %5 to %6.</source>
            <translation>“%3”中 %2 节的设置 %1 为“%4”，不是 %5 到 %6 之间的整数。</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPP</name>
        <message>
            <source>Basic Info</source>
            <translation>基本信息</translation>
        </message>
        <message>
            <source>The name of the project, as the reports show it</source>
            <translation>报告中显示的项目名称</translation>
        </message>
        <message>
            <source>Project &amp;Name:</source>
            <translation>项目名称(&amp;N):</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>日期(&amp;D):</translation>
        </message>
        <message>
            <source>&amp;Set a date</source>
            <translation>设置日期(&amp;S)</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPPModel</name>
        <message>
            <source>The project's date "%1" cannot be read as a date. It is kept as it is unless you change the date.</source>
            <translation>无法将项目日期“%1”识别为日期。只要您不更改日期，它将保持原样。</translation>
        </message>
        <message>
            <source>The project's date "%1" can be read as more than one day:
%2
It is kept as it is unless you set a date.</source>
            <translation>项目日期“%1”可以识别为不止一天：
%2
只要您不设置日期，它将保持原样。</translation>
        </message>
    </context>
    <context>
        <name>CPropertySheet</name>
        <message>
            <source>&amp;Apply</source>
            <translation>应用(&amp;A)</translation>
        </message>
        <message>
            <source>Store the changes and keep the window open</source>
            <translation>保存更改并保持窗口打开</translation>
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <translation>&lt; 上一步(&amp;B)</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>下一步(&amp;N) &gt;</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>完成(&amp;F)</translation>
        </message>
    </context>
    <context>
        <name>CQtSoundPlayer</name>
        <message>
            <source>The sounds cannot be played: %1</source>
            <translation>无法播放声音：%1</translation>
        </message>
        <message>
            <source>No sound output device is available.</source>
            <translation>没有可用的声音输出设备。</translation>
        </message>
        <message>
            <source>The sound file %1 cannot be played: it is not a WAV file that the sound system can decode.</source>
            <translation>无法播放声音文件 %1：它不是声音系统可以解码的 WAV 文件。</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraApp</name>
        <message>
            <source>%1 The default %2 is used.</source>
            <translation>%1将使用默认值 %2。</translation>
        </message>
        <message>
            <source>The settings database names the data file "%1" for %2. Only a file name without a folder is accepted; the data files in use are kept.</source>
            <translation>设置数据库为 %2 指定的数据文件为“%1”。只接受不带文件夹的文件名；继续使用当前的数据文件。</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraDoc</name>
        <message>
            <source>The previous state of the project could not be restored: %1</source>
            <translation>无法恢复项目的上一状态：%1</translation>
        </message>
        <message>
            <source>The project "%1" cannot be opened: %2</source>
            <translation>无法打开项目“%1”：%2</translation>
        </message>
        <message>
            <source>The project "%1" cannot be read: the file is damaged or incomplete (%2).</source>
            <translation>无法读取项目“%1”：文件已损坏或不完整 (%2)。</translation>
        </message>
        <message>
            <source>The saved hours and extraordinary costs of the project "%1" could not be read; they are set to 0.</source>
            <translation>无法读取项目“%1”保存的工时和额外费用；已将其设为 0。</translation>
        </message>
        <message>
            <source>project space %1 of %2 by %3 %4 across and %5 %4 up</source>
            <translation>项目空间 %1（共 %2 个）水平移动 %3 %4、垂直移动 %5 %4</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. Each of these project spaces has been moved as a whole (rooms, columns, dimension lines and annotations) by whole metres, so that it lies within that distance: %4. The file changes only when the project is saved.</source>
            <translation>项目“%1”绘制在水平或垂直方向上距图纸原点超过 %2 %3 的位置，在那里无法排布龙骨。以下每个项目空间都已按整米数整体（房间、柱子、尺寸线和注释）移动，使其位于该距离之内：%4。只有保存项目时文件才会改变。</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. It has been moved as a whole (rooms, columns, dimension lines and annotations) by %4 %3 across and %5 %3 up, so that it lies within that distance. The file changes only when the project is saved.</source>
            <translation>项目“%1”绘制在水平或垂直方向上距图纸原点超过 %2 %3 的位置，在那里无法排布龙骨。它已整体（房间、柱子、尺寸线和注释）水平移动 %4 %3、垂直移动 %5 %3，使其位于该距离之内。只有保存项目时文件才会改变。</translation>
        </message>
        <message>
            <source>The project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the project is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>项目“%1”对图纸来说太宽：其房间和柱子在水平方向上跨越 %4 %3、在垂直方向上跨越 %5 %3，而龙骨只能在距图纸原点各方向 %2 %3 以内排布。任何移动都无法使它们全部位于该距离之内，因此项目保留在文件中的位置，角点超出该距离的吊顶系统不进行排布。</translation>
        </message>
        <message>
            <source>Project space %6 of %7 of the project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the space is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>项目“%1”的项目空间 %6（共 %7 个）对图纸来说太宽：其房间和柱子在水平方向上跨越 %4 %3、在垂直方向上跨越 %5 %3，而龙骨只能在距图纸原点各方向 %2 %3 以内排布。任何移动都无法使它们全部位于该距离之内，因此该空间保留在文件中的位置，角点超出该距离的吊顶系统不进行排布。</translation>
        </message>
        <message>
            <source>The project was not saved to "%1": it holds a value that could not be read back (%2). The file is left as it was.</source>
            <translation>项目未保存到“%1”：其中包含无法读回的值 (%2)。文件保持不变。</translation>
        </message>
        <message>
            <source>The project could not be saved to "%1": %2</source>
            <translation>无法将项目保存到“%1”：%2</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>无标题</translation>
        </message>
        <message>
            <source>The area must be a number from 0 to %1.</source>
            <translation>面积必须是 0 至 %1 之间的数字。</translation>
        </message>
        <message>
            <source>Quantora Files (*.quantora)</source>
            <translation>Quantora 文件 (*.quantora)</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>另存为</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>是否保存对 %1 的更改？</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraView</name>
        <message>
            <source>Print Setup</source>
            <translation>打印设置</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Export ceiling system as XML</source>
            <translation>将吊顶系统导出为 XML</translation>
        </message>
        <message>
            <source>XML files (*.xml)</source>
            <translation>XML 文件 (*.xml)</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>新建(&amp;N)</translation>
        </message>
    </context>
    <context>
        <name>CReportProp</name>
        <message>
            <source>Paths</source>
            <translation>路径</translation>
        </message>
        <message>
            <source>Report Template Source Path</source>
            <translation>报告模板源路径</translation>
        </message>
        <message>
            <source>Folder of the guide-specification templates</source>
            <translation>技术规范模板文件夹</translation>
        </message>
        <message>
            <source>&amp;Path:</source>
            <translation>路径(&amp;P):</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>浏览(&amp;B)...</translation>
        </message>
        <message>
            <source>Choose the folder of the guide-specification templates</source>
            <translation>选择技术规范模板文件夹</translation>
        </message>
        <message>
            <source>Current Report Template:</source>
            <translation>当前报告模板:</translation>
        </message>
    </context>
    <context>
        <name>CResultsGrid</name>
        <message>
            <source>Ceiling Quantora Results</source>
            <translation>Ceiling Quantora 结果</translation>
        </message>
    </context>
    <context>
        <name>CResultsView</name>
        <message>
            <source>Please enter a number.</source>
            <translation>请输入数字。</translation>
        </message>
        <message>
            <source>Text File (*.txt);;HTML Format (*.html)</source>
            <translation>文本文件 (*.txt);;HTML 格式 (*.html)</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>导出结果</translation>
        </message>
    </context>
    <context>
        <name>CReverberationPanel</name>
        <message>
            <source> Reverberation Time </source>
            <translation> 混响时间 </translation>
        </message>
        <message>
            <source>&amp;Freq.:</source>
            <translation>频率(&amp;F):</translation>
        </message>
        <message>
            <source>Octave band (Hz) of the times shown</source>
            <translation>所示时间的倍频程 (Hz)</translation>
        </message>
        <message>
            <source>With&amp;out Treatm.</source>
            <translation>无处理(&amp;O)</translation>
        </message>
        <message>
            <source> Apply &amp;Treatm.</source>
            <translation> 应用处理(&amp;T)</translation>
        </message>
        <message>
            <source>Compute the reverberation time without treatment</source>
            <translation>计算无吸声处理时的混响时间</translation>
        </message>
        <message>
            <source>Compute the reverberation time with treatment</source>
            <translation>计算有吸声处理时的混响时间</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time without treatment sounds</source>
            <translation>试听无吸声处理时 500 Hz 混响时间的房间声音</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time with treatment sounds</source>
            <translation>试听有吸声处理时 500 Hz 混响时间的房间声音</translation>
        </message>
        <message>
            <source>Play the demonstration without treatment</source>
            <translation>播放无吸声处理的演示</translation>
        </message>
        <message>
            <source>Play the demonstration with treatment</source>
            <translation>播放有吸声处理的演示</translation>
        </message>
    </context>
    <context>
        <name>CSelectPropertySheetModel</name>
        <message>
            <source>Wedges</source>
            <translation>楔块</translation>
        </message>
        <message>
            <source>Hanger Bracket</source>
            <translation>吊件支架</translation>
        </message>
        <message>
            <source>Z-Section Clip</source>
            <translation>Z 型龙骨卡扣</translation>
        </message>
        <message>
            <source>Main Runner Connectors</source>
            <translation>主龙骨连接件</translation>
        </message>
        <message>
            <source>Wall Connector</source>
            <translation>墙面连接件</translation>
        </message>
        <message>
            <source>MR &lt;-&gt; Spring Bar Connector</source>
            <translation>主龙骨 &lt;-&gt; 弹簧条连接件</translation>
        </message>
        <message>
            <source>Spring Bar Connector</source>
            <translation>弹簧条连接件</translation>
        </message>
        <message>
            <source>Plug-in Clip</source>
            <translation>插接卡扣</translation>
        </message>
        <message>
            <source>Security Clip</source>
            <translation>安全卡扣</translation>
        </message>
        <message>
            <source>C&amp;W Wedges</source>
            <translation>C&amp;W 楔块</translation>
        </message>
        <message>
            <source>L Wedges</source>
            <translation>L 楔块</translation>
        </message>
        <message>
            <source>Accessories</source>
            <translation>配件</translation>
        </message>
        <message>
            <source>This project keeps the currency it was made in, %1, and its ceiling items are priced in %1. The product data are now used in %2, so the items of this project cannot be chosen from them. A new project takes %2.</source>
            <translation>此项目保留创建时所用的货币 %1，其吊顶构件以 %1 计价。产品数据现在使用 %2，因此无法从中为此项目选择构件。新项目将使用 %2。</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>面板</translation>
        </message>
        <message>
            <source>Hangers</source>
            <translation>吊件</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>边龙骨</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>灯具</translation>
        </message>
    </context>
    <context>
        <name>CServices</name>
        <message>
            <source>No more than 255 different panel and light combinations can be placed in one space. Use one of the combinations already placed.</source>
            <translation>一个空间内最多可放置 255 种不同的面板和灯具组合。请使用已放置的组合之一。</translation>
        </message>
    </context>
    <context>
        <name>CSmtpSender</name>
        <message>
            <source>The server did not accept the user name or the password.</source>
            <translation>服务器不接受该用户名或密码。</translation>
        </message>
        <message>
            <source>The server offers no encrypted connection, which the message needs.</source>
            <translation>服务器不提供加密连接，而发送此邮件需要加密连接。</translation>
        </message>
        <message>
            <source>The server refused to go on.</source>
            <translation>服务器拒绝继续。</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>无法识别服务器的应答。</translation>
        </message>
        <message>
            <source>The SMTP server could not be found.</source>
            <translation>找不到 SMTP 服务器。</translation>
        </message>
        <message>
            <source>The SMTP server could not be reached.</source>
            <translation>无法连接到 SMTP 服务器。</translation>
        </message>
        <message>
            <source>The local address to send from (Bind To) cannot be used.</source>
            <translation>无法使用用于发送的本地地址（Bind To）。</translation>
        </message>
        <message>
            <source>The SMTP server stopped answering.</source>
            <translation>SMTP 服务器已停止响应。</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>无法与服务器建立安全连接。</translation>
        </message>
        <message>
            <source>The server refused the message.</source>
            <translation>服务器拒绝了该邮件。</translation>
        </message>
        <message>
            <source>The connection to the server broke off.</source>
            <translation>与服务器的连接已中断。</translation>
        </message>
        <message>
            <source>The message could not be sent.</source>
            <translation>邮件无法发送。</translation>
        </message>
        <message>
            <source>%1 (server: %2)</source>
            <translation>%1（服务器：%2）</translation>
        </message>
    </context>
    <context>
        <name>CSplashWnd</name>
        <message>
            <source>Suspended ceiling planning</source>
            <translation>吊顶规划</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>版本</translation>
        </message>
    </context>
    <context>
        <name>CTakeoff</name>
        <message>
            <source>%1 not laid out</source>
            <translation>%1 未排布</translation>
        </message>
        <message>
            <source>Ceiling system</source>
            <translation>吊顶系统</translation>
        </message>
    </context>
    <context>
        <name>CTextDlgModel</name>
        <message>
            <source>New Gallery Item</source>
            <translation>新建图库项</translation>
        </message>
        <message>
            <source>Text Annotation</source>
            <translation>文字注释</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名称:</translation>
        </message>
        <message>
            <source>Type the name of the new gallery item:</source>
            <translation>输入新图库项的名称:</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>文字:</translation>
        </message>
        <message>
            <source>Enter a text and press OK, or press Cancel.</source>
            <translation>请输入文字后按“确定”，或按“取消”。</translation>
        </message>
        <message>
            <source>A ceiling system name cannot contain "/", "\", ".." or control characters, cannot begin with a dot and has at most %1 characters.</source>
            <translation>吊顶系统名称不能包含“/”、“\”、“..”或控制字符，不能以点开头，且最多 %1 个字符。</translation>
        </message>
        <message>
            <source>A file with this name already exists. Enter another name.</source>
            <translation>已存在同名文件。请输入其他名称。</translation>
        </message>
    </context>
    <context>
        <name>CWebDownload</name>
        <message>
            <source>Update Product Data via Internet</source>
            <translation>通过互联网更新产品数据</translation>
        </message>
        <message>
            <source>Checking for product data updates ...</source>
            <translation>正在检查产品数据更新 ...</translation>
        </message>
        <message>
            <source>Steps of the check</source>
            <translation>检查步骤</translation>
        </message>
        <message>
            <source>Data of the current file received</source>
            <translation>已接收的当前文件数据</translation>
        </message>
        <message>
            <source>Stop the check; files downloaded so far are discarded</source>
            <translation>停止检查；已下载的文件将被丢弃</translation>
        </message>
        <message>
            <source>Cancelling ...</source>
            <translation>正在取消 ...</translation>
        </message>
    </context>
    <context>
        <name>CZoomBox</name>
        <message>
            <source>Graphic Zoom</source>
            <translation>图形缩放</translation>
        </message>
        <message>
            <source>Text Zoom</source>
            <translation>文字缩放</translation>
        </message>
        <message>
            <source>Zoom of the drawing in percent</source>
            <translation>图形缩放百分比</translation>
        </message>
        <message>
            <source>Size of the results text in percent</source>
            <translation>结果文字大小百分比</translation>
        </message>
    </context>
    <context>
        <name>Command</name>
        <message>
            <source>The command could not be completed.</source>
            <translation>无法完成该命令。</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>直线(&amp;L)</translation>
        </message>
        <message>
            <source>Draw a line</source>
            <translation>绘制直线</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>直线</translation>
        </message>
        <message>
            <source>&amp;Rectangle</source>
            <translation>矩形(&amp;R)</translation>
        </message>
        <message>
            <source>Draw a rectangle</source>
            <translation>绘制矩形</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>矩形</translation>
        </message>
        <message>
            <source>R&amp;ound Rectangle</source>
            <translation>圆角矩形(&amp;O)</translation>
        </message>
        <message>
            <source>Draw a rectangle with round corners</source>
            <translation>绘制圆角矩形</translation>
        </message>
        <message>
            <source>Round Rectangle</source>
            <translation>圆角矩形</translation>
        </message>
        <message>
            <source>&amp;Circle</source>
            <translation>圆(&amp;C)</translation>
        </message>
        <message>
            <source>Draw a circle from its centre</source>
            <translation>从圆心绘制圆</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>圆</translation>
        </message>
        <message>
            <source>&amp;Arrow</source>
            <translation>箭头(&amp;A)</translation>
        </message>
        <message>
            <source>Draw an arrow</source>
            <translation>绘制箭头</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>箭头</translation>
        </message>
        <message>
            <source>&amp;Double Arrow</source>
            <translation>双箭头(&amp;D)</translation>
        </message>
        <message>
            <source>Draw an arrow with two heads</source>
            <translation>绘制双头箭头</translation>
        </message>
        <message>
            <source>Double Arrow</source>
            <translation>双箭头</translation>
        </message>
        <message>
            <source>&amp;Text</source>
            <translation>文字(&amp;T)</translation>
        </message>
        <message>
            <source>Write a text on the plan</source>
            <translation>在图纸上书写文字</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>文字</translation>
        </message>
        <message>
            <source>&amp;Polygon</source>
            <translation>多段线(&amp;P)</translation>
        </message>
        <message>
            <source>Draw a line through several points; the right button ends it</source>
            <translation>通过多个点绘制线条；单击右键结束</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>多段线</translation>
        </message>
        <message>
            <source>&amp;Gallery ...</source>
            <translation>图库(&amp;G)...</translation>
        </message>
        <message>
            <source>Insert a shape kept in the gallery</source>
            <translation>插入图库中保存的图形</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>图库</translation>
        </message>
        <message>
            <source>&amp;1</source>
            <translation>&amp;1</translation>
        </message>
        <message>
            <source>Thin line</source>
            <translation>细线</translation>
        </message>
        <message>
            <source>Line weight 1</source>
            <translation>线宽 1</translation>
        </message>
        <message>
            <source>&amp;2</source>
            <translation>&amp;2</translation>
        </message>
        <message>
            <source>Medium line</source>
            <translation>中线</translation>
        </message>
        <message>
            <source>Line weight 2</source>
            <translation>线宽 2</translation>
        </message>
        <message>
            <source>&amp;3</source>
            <translation>&amp;3</translation>
        </message>
        <message>
            <source>Thick line</source>
            <translation>粗线</translation>
        </message>
        <message>
            <source>Line weight 3</source>
            <translation>线宽 3</translation>
        </message>
        <message>
            <source>&amp;Move</source>
            <translation>移动(&amp;M)</translation>
        </message>
        <message>
            <source>Move the shape with the mouse</source>
            <translation>用鼠标移动图形</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>移动点(&amp;P)</translation>
        </message>
        <message>
            <source>Move the polygon's point with the mouse</source>
            <translation>用鼠标移动多边形的点</translation>
        </message>
        <message>
            <source>Co&amp;lour</source>
            <translation>颜色(&amp;L)</translation>
        </message>
        <message>
            <source>Choose the shape's colour</source>
            <translation>选择图形的颜色</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>更改文字(&amp;T)</translation>
        </message>
        <message>
            <source>Change the text</source>
            <translation>修改文字</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>复制(&amp;C)</translation>
        </message>
        <message>
            <source>Copy the shape</source>
            <translation>复制图形</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>删除(&amp;D)</translation>
        </message>
        <message>
            <source>Delete the shape</source>
            <translation>删除图形</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>添加到图库(&amp;G)</translation>
        </message>
        <message>
            <source>Keep the shape in the gallery</source>
            <translation>将图形保存到图库</translation>
        </message>
        <message>
            <source>&amp;Export Results...</source>
            <translation>导出结果(&amp;E)...</translation>
        </message>
        <message>
            <source>Save the results page as text or HTML</source>
            <translation>将结果页另存为文本或 HTML</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>导出结果</translation>
        </message>
        <message>
            <source>Print Active Results Page</source>
            <translation>打印当前结果页</translation>
        </message>
        <message>
            <source>Print the results page shown</source>
            <translation>打印显示的结果页</translation>
        </message>
        <message>
            <source>Send By E&amp;mail...</source>
            <translation>通过电子邮件发送(&amp;M)...</translation>
        </message>
        <message>
            <source>Send the results page by e-mail</source>
            <translation>通过电子邮件发送结果页</translation>
        </message>
        <message>
            <source>Send By Email</source>
            <translation>通过电子邮件发送</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>新建(&amp;N)</translation>
        </message>
        <message>
            <source>Create a new project</source>
            <translation>创建新项目</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新建</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>打开(&amp;O)...</translation>
        </message>
        <message>
            <source>Open an existing project</source>
            <translation>打开现有项目</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>打开此项目</translation>
        </message>
        <message>
            <source>&amp;4</source>
            <translation>&amp;4</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>退出(&amp;X)</translation>
        </message>
        <message>
            <source>Quit the application; prompts to save projects</source>
            <translation>退出程序；提示保存项目</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>&amp;About Ceiling Quantora from Korvandel...</source>
            <translation>关于 Korvandel 的 Ceiling Quantora(&amp;A)...</translation>
        </message>
        <message>
            <source>Display program information, version number and copyright</source>
            <translation>显示程序信息、版本号和版权</translation>
        </message>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>Help &amp;Topics</source>
            <translation>帮助主题(&amp;T)</translation>
        </message>
        <message>
            <source>List Help topics</source>
            <translation>列出帮助主题</translation>
        </message>
        <message>
            <source>Help Topics</source>
            <translation>帮助主题</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>帮助(&amp;H)</translation>
        </message>
        <message>
            <source>Display help for the current task or command</source>
            <translation>显示当前任务或命令的帮助</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>工具栏(&amp;T)</translation>
        </message>
        <message>
            <source>Show or hide the toolbar</source>
            <translation>显示或隐藏工具栏</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>工具栏</translation>
        </message>
        <message>
            <source>&amp;OnDraw</source>
            <translation>显示(&amp;O)</translation>
        </message>
        <message>
            <source>Show or hide the OnDraw toolbar</source>
            <translation>显示或隐藏“显示”工具栏</translation>
        </message>
        <message>
            <source>Too&amp;ls</source>
            <translation>工具(&amp;L)</translation>
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation>显示或隐藏“工具”工具栏</translation>
        </message>
        <message>
            <source>&amp;Edit Point</source>
            <translation>编辑点(&amp;E)</translation>
        </message>
        <message>
            <source>Show or hide the Edit Point toolbar</source>
            <translation>显示或隐藏“编辑点”工具栏</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>编辑龙骨行(&amp;G)</translation>
        </message>
        <message>
            <source>Show or hide the Edit Grid Row toolbar</source>
            <translation>显示或隐藏“编辑龙骨行”工具栏</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>缩放(&amp;Z)</translation>
        </message>
        <message>
            <source>Show or hide the Zoom toolbar</source>
            <translation>显示或隐藏“缩放”工具栏</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>结果(&amp;R)</translation>
        </message>
        <message>
            <source>Show or hide the Results toolbar</source>
            <translation>显示或隐藏“结果”工具栏</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>柱子(&amp;C)</translation>
        </message>
        <message>
            <source>Show or hide the Columns toolbar</source>
            <translation>显示或隐藏“柱子”工具栏</translation>
        </message>
        <message>
            <source>&amp;Dimlines</source>
            <translation>尺寸线(&amp;D)</translation>
        </message>
        <message>
            <source>Show or hide the Dimlines toolbar</source>
            <translation>显示或隐藏“尺寸线”工具栏</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>绘图(&amp;P)</translation>
        </message>
        <message>
            <source>Show or hide the Paint toolbar</source>
            <translation>显示或隐藏“绘图”工具栏</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>状态栏(&amp;S)</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>显示或隐藏状态栏</translation>
        </message>
        <message>
            <source>Status Bar</source>
            <translation>状态栏</translation>
        </message>
        <message>
            <source>Ne&amp;xt Pane</source>
            <translation>下一窗格(&amp;X)</translation>
        </message>
        <message>
            <source>Switch to the next window pane</source>
            <translation>切换到下一个窗口窗格</translation>
        </message>
        <message>
            <source>Next Pane</source>
            <translation>下一窗格</translation>
        </message>
        <message>
            <source>Pre&amp;vious Pane</source>
            <translation>上一窗格(&amp;V)</translation>
        </message>
        <message>
            <source>Switch back to the previous window pane</source>
            <translation>切换回上一个窗口窗格</translation>
        </message>
        <message>
            <source>Previous Pane</source>
            <translation>上一窗格</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>关闭(&amp;C)</translation>
        </message>
        <message>
            <source>Close the active project</source>
            <translation>关闭当前项目</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>保存(&amp;S)</translation>
        </message>
        <message>
            <source>Save the active project</source>
            <translation>保存当前项目</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>另存为(&amp;A)...</translation>
        </message>
        <message>
            <source>Save the active project with a new name</source>
            <translation>以新名称保存当前项目</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>另存为</translation>
        </message>
        <message>
            <source>Page Set&amp;up...</source>
            <translation>页面设置(&amp;U)...</translation>
        </message>
        <message>
            <source>Change the printing margins and the printer</source>
            <translation>更改打印页边距和打印机</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>页面设置</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>打印设置(&amp;R)...</translation>
        </message>
        <message>
            <source>Change the printer and printing options</source>
            <translation>更改打印机和打印选项</translation>
        </message>
        <message>
            <source>Print Setup</source>
            <translation>打印设置</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>打印(&amp;P)...</translation>
        </message>
        <message>
            <source>Print the drawing</source>
            <translation>打印图纸</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>打印</translation>
        </message>
        <message>
            <source>Print &amp;Direct</source>
            <translation>直接打印(&amp;D)</translation>
        </message>
        <message>
            <source>Print the drawing without asking</source>
            <translation>不经询问直接打印图纸</translation>
        </message>
        <message>
            <source>Print Direct</source>
            <translation>直接打印</translation>
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation>打印预览(&amp;V)</translation>
        </message>
        <message>
            <source>Show the printed pages</source>
            <translation>显示打印页面</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <translation>打印预览</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>撤消(&amp;U)</translation>
        </message>
        <message>
            <source>Undo the last change</source>
            <translation>撤消上一次更改</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>撤消</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>重做(&amp;R)</translation>
        </message>
        <message>
            <source>Redo the change undone last</source>
            <translation>重做上一次撤消的更改</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>重做</translation>
        </message>
        <message>
            <source>Drawing &amp;Step On/Off</source>
            <translation>绘图步长开/关(&amp;S)</translation>
        </message>
        <message>
            <source>Show the drawing step and snap to it</source>
            <translation>显示绘图步长并捕捉</translation>
        </message>
        <message>
            <source>Drawing Step</source>
            <translation>绘图步长</translation>
        </message>
        <message>
            <source>Draw Shap&amp;e</source>
            <translation>绘制形状(&amp;E)</translation>
        </message>
        <message>
            <source>Show room outlines and columns</source>
            <translation>显示房间轮廓和柱子</translation>
        </message>
        <message>
            <source>Draw Shape</source>
            <translation>绘制形状</translation>
        </message>
        <message>
            <source>Draw Secondary Grid/Spacer &amp;Bar</source>
            <translation>绘制辅助龙骨/撑杆(&amp;B)</translation>
        </message>
        <message>
            <source>Show the secondary grid</source>
            <translation>显示辅助龙骨</translation>
        </message>
        <message>
            <source>Draw Secondary Grid</source>
            <translation>绘制辅助龙骨</translation>
        </message>
        <message>
            <source>Draw &amp;Main Runners</source>
            <translation>绘制主龙骨(&amp;M)</translation>
        </message>
        <message>
            <source>Show the main runners</source>
            <translation>显示主龙骨</translation>
        </message>
        <message>
            <source>Draw Main Runners</source>
            <translation>绘制主龙骨</translation>
        </message>
        <message>
            <source>Draw &amp;Long Cross Tees</source>
            <translation>绘制长副龙骨(&amp;L)</translation>
        </message>
        <message>
            <source>Show the long cross tees</source>
            <translation>显示长副龙骨</translation>
        </message>
        <message>
            <source>Draw Long Cross Tees</source>
            <translation>绘制长副龙骨</translation>
        </message>
        <message>
            <source>Draw S&amp;hort Cross Tees</source>
            <translation>绘制短副龙骨(&amp;H)</translation>
        </message>
        <message>
            <source>Show the short cross tees</source>
            <translation>显示短副龙骨</translation>
        </message>
        <message>
            <source>Draw Short Cross Tees</source>
            <translation>绘制短副龙骨</translation>
        </message>
        <message>
            <source>Draw &amp;Dimensions</source>
            <translation>绘制尺寸(&amp;D)</translation>
        </message>
        <message>
            <source>Show the dimension lines</source>
            <translation>显示尺寸线</translation>
        </message>
        <message>
            <source>Draw Dimensions</source>
            <translation>绘制尺寸</translation>
        </message>
        <message>
            <source>Draw H&amp;angers</source>
            <translation>绘制吊件(&amp;A)</translation>
        </message>
        <message>
            <source>Show the hangers</source>
            <translation>显示吊件</translation>
        </message>
        <message>
            <source>Draw Hangers</source>
            <translation>绘制吊件</translation>
        </message>
        <message>
            <source>Draw &amp;Cells</source>
            <translation>绘制单元(&amp;C)</translation>
        </message>
        <message>
            <source>Show the panel cells</source>
            <translation>显示面板单元</translation>
        </message>
        <message>
            <source>Draw Cells</source>
            <translation>绘制单元</translation>
        </message>
        <message>
            <source>&amp;Graphics/Text Results</source>
            <translation>图形/文字结果(&amp;G)</translation>
        </message>
        <message>
            <source>Switch between the drawing and the results</source>
            <translation>在图纸和结果之间切换</translation>
        </message>
        <message>
            <source>Graphics/Text</source>
            <translation>图形/文字</translation>
        </message>
        <message>
            <source>&amp;Centre drawings</source>
            <translation>图形居中(&amp;C)</translation>
        </message>
        <message>
            <source>Centre the drawing in the window</source>
            <translation>将图纸在窗口中居中</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>居中</translation>
        </message>
        <message>
            <source>Zoom &amp;in</source>
            <translation>放大(&amp;I)</translation>
        </message>
        <message>
            <source>Enlarge the drawing</source>
            <translation>放大图纸</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>放大</translation>
        </message>
        <message>
            <source>Zoom &amp;out</source>
            <translation>缩小(&amp;O)</translation>
        </message>
        <message>
            <source>Reduce the drawing</source>
            <translation>缩小图纸</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>缩小</translation>
        </message>
        <message>
            <source>C&amp;ustom zoom</source>
            <translation>自定义缩放(&amp;U)</translation>
        </message>
        <message>
            <source>Drag a rectangle to fill the window with</source>
            <translation>拖出一个矩形以充满窗口</translation>
        </message>
        <message>
            <source>Custom zoom</source>
            <translation>自定义缩放</translation>
        </message>
        <message>
            <source>&amp;Best Fit</source>
            <translation>适应窗口(&amp;B)</translation>
        </message>
        <message>
            <source>Fit the whole drawing into the window</source>
            <translation>使整个图纸适合窗口</translation>
        </message>
        <message>
            <source>Best Fit</source>
            <translation>适应窗口</translation>
        </message>
        <message>
            <source>1:1&amp;00</source>
            <translation>1:1&amp;00</translation>
        </message>
        <message>
            <source>Draw at the scale 1:100</source>
            <translation>按 1:100 比例绘制</translation>
        </message>
        <message>
            <source>1:100</source>
            <translation>1:100</translation>
        </message>
        <message>
            <source>1:&amp;50</source>
            <translation>1:&amp;50</translation>
        </message>
        <message>
            <source>Draw at the scale 1:50</source>
            <translation>按 1:50 比例绘制</translation>
        </message>
        <message>
            <source>1:50</source>
            <translation>1:50</translation>
        </message>
        <message>
            <source>1:&amp;25</source>
            <translation>1:&amp;25</translation>
        </message>
        <message>
            <source>Draw at the scale 1:25</source>
            <translation>按 1:25 比例绘制</translation>
        </message>
        <message>
            <source>1:25</source>
            <translation>1:25</translation>
        </message>
        <message>
            <source>&amp;Detailed</source>
            <translation>详细(&amp;D)</translation>
        </message>
        <message>
            <source>Results page Detailed</source>
            <translation>结果页“详细”</translation>
        </message>
        <message>
            <source>Detailed</source>
            <translation>详细</translation>
        </message>
        <message>
            <source>&amp;Overhead and Profit</source>
            <translation>管理费和利润(&amp;O)</translation>
        </message>
        <message>
            <source>Results page Overhead and Profit</source>
            <translation>结果页“管理费和利润”</translation>
        </message>
        <message>
            <source>Overhead and Profit</source>
            <translation>管理费和利润</translation>
        </message>
        <message>
            <source>&amp;Waste</source>
            <translation>损耗(&amp;W)</translation>
        </message>
        <message>
            <source>Results page Waste</source>
            <translation>结果页“损耗”</translation>
        </message>
        <message>
            <source>Waste</source>
            <translation>损耗</translation>
        </message>
        <message>
            <source>Order &amp;Form</source>
            <translation>订货单(&amp;F)</translation>
        </message>
        <message>
            <source>Results page Order Form</source>
            <translation>结果页“订货单”</translation>
        </message>
        <message>
            <source>Order Form</source>
            <translation>订货单</translation>
        </message>
        <message>
            <source>&amp;Global Results</source>
            <translation>汇总结果(&amp;G)</translation>
        </message>
        <message>
            <source>Results of every open project</source>
            <translation>所有已打开项目的结果</translation>
        </message>
        <message>
            <source>Global Results</source>
            <translation>汇总结果</translation>
        </message>
        <message>
            <source>Export ceiling system as X&amp;ML</source>
            <translation>将吊顶系统导出为 XML(&amp;M)</translation>
        </message>
        <message>
            <source>Write the active ceiling system as an XML file</source>
            <translation>将当前吊顶系统写入 XML 文件</translation>
        </message>
        <message>
            <source>Export XML</source>
            <translation>导出 XML</translation>
        </message>
        <message>
            <source>&amp;Change From/To Main Runner</source>
            <translation>主龙骨互换(&amp;C)</translation>
        </message>
        <message>
            <source>Swap the selected row between main runner and cross tee</source>
            <translation>将所选行在主龙骨和副龙骨之间切换</translation>
        </message>
        <message>
            <source>Main Runner</source>
            <translation>主龙骨</translation>
        </message>
        <message>
            <source>Change &amp;type</source>
            <translation>更改类型(&amp;T)</translation>
        </message>
        <message>
            <source>Change panels or lights of the selected cells</source>
            <translation>更改所选单元的面板或灯具</translation>
        </message>
        <message>
            <source>Change type</source>
            <translation>更改类型</translation>
        </message>
        <message>
            <source>&amp;Area ...</source>
            <translation>面积(&amp;A) ...</translation>
        </message>
        <message>
            <source>A room given by its area alone</source>
            <translation>仅由面积定义的房间</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>面积</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>新建(&amp;N)...</translation>
        </message>
        <message>
            <source>Grid and panels of the room</source>
            <translation>房间的龙骨和面板</translation>
        </message>
        <message>
            <source>New Grid</source>
            <translation>新建龙骨</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>编辑(&amp;E)</translation>
        </message>
        <message>
            <source>Edit the laid-out grid</source>
            <translation>编辑已排布的龙骨</translation>
        </message>
        <message>
            <source>Edit Grid</source>
            <translation>编辑龙骨</translation>
        </message>
        <message>
            <source>Ceiling &amp;Items...</source>
            <translation>吊顶部件(&amp;I)...</translation>
        </message>
        <message>
            <source>The items of the active ceiling system</source>
            <translation>当前吊顶系统的项目</translation>
        </message>
        <message>
            <source>Ceiling Items</source>
            <translation>吊顶部件</translation>
        </message>
        <message>
            <source>Guide sp&amp;ec ...</source>
            <translation>技术规范(&amp;E) ...</translation>
        </message>
        <message>
            <source>The guide specification of the ceiling system</source>
            <translation>吊顶系统的技术规范</translation>
        </message>
        <message>
            <source>Guide spec</source>
            <translation>技术规范</translation>
        </message>
        <message>
            <source>&amp;Acoustic...</source>
            <translation>声学(&amp;A)...</translation>
        </message>
        <message>
            <source>The reverberation time of the room</source>
            <translation>房间的混响时间</translation>
        </message>
        <message>
            <source>Acoustic</source>
            <translation>声学</translation>
        </message>
        <message>
            <source>Create Panels</source>
            <translation>创建面板</translation>
        </message>
        <message>
            <source>Create panels in the cells</source>
            <translation>在单元中创建面板</translation>
        </message>
        <message>
            <source>Context &amp;Help</source>
            <translation>上下文帮助(&amp;H)</translation>
        </message>
        <message>
            <source>Help on what is clicked next</source>
            <translation>获取接下来单击对象的帮助</translation>
        </message>
        <message>
            <source>Context Help</source>
            <translation>上下文帮助</translation>
        </message>
        <message>
            <source>&amp;Predefined Systems ...</source>
            <translation>预定义系统(&amp;P) ...</translation>
        </message>
        <message>
            <source>Apply or store a predefined ceiling system</source>
            <translation>应用或保存预定义吊顶系统</translation>
        </message>
        <message>
            <source>Predefined Systems</source>
            <translation>预定义系统</translation>
        </message>
        <message>
            <source>Pro&amp;ject Details ...</source>
            <translation>项目详情(&amp;J) ...</translation>
        </message>
        <message>
            <source>Project name, date and customer</source>
            <translation>项目名称、日期和客户</translation>
        </message>
        <message>
            <source>Project Details</source>
            <translation>项目详情</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <translation>选项(&amp;O)...</translation>
        </message>
        <message>
            <source>Program options</source>
            <translation>程序选项</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>选项</translation>
        </message>
        <message>
            <source>Internet &amp;Update ...</source>
            <translation>互联网更新(&amp;U) ...</translation>
        </message>
        <message>
            <source>Update the product data via Internet</source>
            <translation>通过互联网更新产品数据</translation>
        </message>
        <message>
            <source>Internet Update</source>
            <translation>互联网更新</translation>
        </message>
        <message>
            <source>Korvandel &amp;Web Site</source>
            <translation>Korvandel 网站(&amp;W)</translation>
        </message>
        <message>
            <source>Open the manufacturer's web site</source>
            <translation>打开制造商网站</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>网站</translation>
        </message>
        <message>
            <source>Show the results dialog</source>
            <translation>显示结果对话框</translation>
        </message>
        <message>
            <source>Cancel tool</source>
            <translation>取消工具</translation>
        </message>
        <message>
            <source>Give up the tool in progress</source>
            <translation>放弃正在使用的工具</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Point edit ended</source>
            <translation>点编辑已结束</translation>
        </message>
        <message>
            <source>Zoom box</source>
            <translation>缩放框</translation>
        </message>
        <message>
            <source>Outline finished</source>
            <translation>轮廓已完成</translation>
        </message>
        <message>
            <source>Auto-scroll ended</source>
            <translation>自动滚动已结束</translation>
        </message>
        <message>
            <source>Repaint</source>
            <translation>重绘</translation>
        </message>
        <message>
            <source>Last corner removed</source>
            <translation>已删除最后一个角点</translation>
        </message>
        <message>
            <source>Start-up menu</source>
            <translation>启动菜单</translation>
        </message>
        <message>
            <source>&amp;Polygonal...</source>
            <translation>多边形(&amp;P)...</translation>
        </message>
        <message>
            <source>A new room drawn corner by corner</source>
            <translation>逐个角点绘制的新房间</translation>
        </message>
        <message>
            <source>Polygonal Shape</source>
            <translation>多边形</translation>
        </message>
        <message>
            <source>&amp;Rectangular...</source>
            <translation>矩形(&amp;R)...</translation>
        </message>
        <message>
            <source>A new rectangular room</source>
            <translation>新建矩形房间</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>矩形</translation>
        </message>
        <message>
            <source>Delete the active room</source>
            <translation>删除当前房间</translation>
        </message>
        <message>
            <source>Delete Room</source>
            <translation>删除房间</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>上移(&amp;U)</translation>
        </message>
        <message>
            <source>The active room one place later</source>
            <translation>当前房间后移一位</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>上移</translation>
        </message>
        <message>
            <source>Move Do&amp;wn</source>
            <translation>下移(&amp;W)</translation>
        </message>
        <message>
            <source>The active room one place earlier</source>
            <translation>当前房间前移一位</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>下移</translation>
        </message>
        <message>
            <source>&amp;Move ...</source>
            <translation>移动(&amp;M) ...</translation>
        </message>
        <message>
            <source>Move the selected corner</source>
            <translation>移动所选角点</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>移动角点</translation>
        </message>
        <message>
            <source>&amp;Insert ...</source>
            <translation>插入(&amp;I) ...</translation>
        </message>
        <message>
            <source>Insert a corner after the selected one</source>
            <translation>在所选角点之后插入角点</translation>
        </message>
        <message>
            <source>Insert Corner</source>
            <translation>插入角点</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>删除(&amp;R)</translation>
        </message>
        <message>
            <source>Remove the selected corner</source>
            <translation>删除所选角点</translation>
        </message>
        <message>
            <source>Remove Corner</source>
            <translation>删除角点</translation>
        </message>
        <message>
            <source>&amp;Adjust grid</source>
            <translation>调整网格(&amp;A)</translation>
        </message>
        <message>
            <source>The drawing step starts at the selected corner</source>
            <translation>绘图步长从所选角点开始</translation>
        </message>
        <message>
            <source>Adjust grid</source>
            <translation>调整网格</translation>
        </message>
        <message>
            <source>&amp;Enable/Disable Perimeter</source>
            <translation>启用/禁用边龙骨(&amp;E)</translation>
        </message>
        <message>
            <source>Perimeter trim on or off for the selected wall</source>
            <translation>为所选墙面开启或关闭边龙骨</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>边龙骨</translation>
        </message>
        <message>
            <source>&amp;Dim Shape Parallel</source>
            <translation>沿形状平行标注(&amp;D)</translation>
        </message>
        <message>
            <source>Dimension lines along the outline</source>
            <translation>沿轮廓的尺寸线</translation>
        </message>
        <message>
            <source>Dim Shape Parallel</source>
            <translation>沿形状平行标注</translation>
        </message>
        <message>
            <source>Dim Grid Parallel</source>
            <translation>沿龙骨平行标注</translation>
        </message>
        <message>
            <source>&amp;Undimension Corner</source>
            <translation>取消角点标注(&amp;U)</translation>
        </message>
        <message>
            <source>Remove the dimensioning of the corner</source>
            <translation>删除角点的尺寸标注</translation>
        </message>
        <message>
            <source>Undimension Corner</source>
            <translation>取消角点标注</translation>
        </message>
        <message>
            <source>&amp;Rectangular</source>
            <translation>矩形(&amp;R)</translation>
        </message>
        <message>
            <source>A new rectangular column</source>
            <translation>新建矩形柱</translation>
        </message>
        <message>
            <source>Rectangular Column</source>
            <translation>矩形柱</translation>
        </message>
        <message>
            <source>R&amp;ounded</source>
            <translation>圆柱(&amp;O)</translation>
        </message>
        <message>
            <source>A new rounded column</source>
            <translation>新建圆柱</translation>
        </message>
        <message>
            <source>Rounded Column</source>
            <translation>圆柱</translation>
        </message>
        <message>
            <source>&amp;Polygonal</source>
            <translation>多边形(&amp;P)</translation>
        </message>
        <message>
            <source>A new polygonal column</source>
            <translation>新建多边形柱</translation>
        </message>
        <message>
            <source>Polygonal Column</source>
            <translation>多边形柱</translation>
        </message>
        <message>
            <source>Con&amp;vert to polygon</source>
            <translation>转换为多边形(&amp;V)</translation>
        </message>
        <message>
            <source>The selected column becomes polygonal</source>
            <translation>所选柱子变为多边形</translation>
        </message>
        <message>
            <source>Convert to polygon</source>
            <translation>转换为多边形</translation>
        </message>
        <message>
            <source>Move the selected column</source>
            <translation>移动所选柱子</translation>
        </message>
        <message>
            <source>Move Column</source>
            <translation>移动柱子</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>旋转(&amp;O)</translation>
        </message>
        <message>
            <source>Rotate the selected column</source>
            <translation>旋转所选柱子</translation>
        </message>
        <message>
            <source>Rotate Column</source>
            <translation>旋转柱子</translation>
        </message>
        <message>
            <source>Delete the selected column</source>
            <translation>删除所选柱子</translation>
        </message>
        <message>
            <source>Delete Column</source>
            <translation>删除柱子</translation>
        </message>
        <message>
            <source>Copy the selected column or shape</source>
            <translation>复制所选柱子或形状</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>剪切(&amp;T)</translation>
        </message>
        <message>
            <source>Cut the selected column</source>
            <translation>剪切所选柱子</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>剪切</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>粘贴(&amp;P)</translation>
        </message>
        <message>
            <source>Paste the copied column or shape</source>
            <translation>粘贴复制的柱子或形状</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>D&amp;XF Import ...</source>
            <translation>DXF 导入(&amp;X) ...</translation>
        </message>
        <message>
            <source>Rooms from a DXF drawing</source>
            <translation>从 DXF 图纸导入房间</translation>
        </message>
        <message>
            <source>DXF Import</source>
            <translation>DXF 导入</translation>
        </message>
        <message>
            <source>&amp;Horizontal</source>
            <translation>水平(&amp;H)</translation>
        </message>
        <message>
            <source>A new horizontal dimension line</source>
            <translation>新建水平尺寸线</translation>
        </message>
        <message>
            <source>Horizontal Dimension</source>
            <translation>水平尺寸</translation>
        </message>
        <message>
            <source>&amp;Vertical</source>
            <translation>垂直(&amp;V)</translation>
        </message>
        <message>
            <source>A new vertical dimension line</source>
            <translation>新建垂直尺寸线</translation>
        </message>
        <message>
            <source>Vertical Dimension</source>
            <translation>垂直尺寸</translation>
        </message>
        <message>
            <source>&amp;Slant</source>
            <translation>倾斜(&amp;S)</translation>
        </message>
        <message>
            <source>A new slanted dimension line</source>
            <translation>新建倾斜尺寸线</translation>
        </message>
        <message>
            <source>Slant Dimension</source>
            <translation>倾斜尺寸</translation>
        </message>
        <message>
            <source>Move the selected dimension line</source>
            <translation>移动所选尺寸线</translation>
        </message>
        <message>
            <source>Move Dimension</source>
            <translation>移动尺寸</translation>
        </message>
        <message>
            <source>&amp;Auto Create</source>
            <translation>自动创建(&amp;A)</translation>
        </message>
        <message>
            <source>Dimension lines along the walls</source>
            <translation>沿墙的尺寸线</translation>
        </message>
        <message>
            <source>Wall Dimensions</source>
            <translation>墙体尺寸</translation>
        </message>
        <message>
            <source>Delete the selected dimension line</source>
            <translation>删除所选尺寸线</translation>
        </message>
        <message>
            <source>Delete Dimension</source>
            <translation>删除尺寸</translation>
        </message>
        <message>
            <source>&amp;Properties</source>
            <translation>属性(&amp;P)</translation>
        </message>
        <message>
            <source>Properties of the selected dimension line</source>
            <translation>所选尺寸线的属性</translation>
        </message>
        <message>
            <source>Dimension Properties</source>
            <translation>尺寸属性</translation>
        </message>
        <message>
            <source>Delete A&amp;ll</source>
            <translation>全部删除(&amp;L)</translation>
        </message>
        <message>
            <source>Delete every dimension line</source>
            <translation>删除所有尺寸线</translation>
        </message>
        <message>
            <source>Delete All Dimensions</source>
            <translation>删除所有尺寸</translation>
        </message>
        <message>
            <source>&amp;New Legend</source>
            <translation>新建图例(&amp;N)</translation>
        </message>
        <message>
            <source>Place a new legend</source>
            <translation>放置新图例</translation>
        </message>
        <message>
            <source>New Legend</source>
            <translation>新建图例</translation>
        </message>
        <message>
            <source>Move the legend</source>
            <translation>移动图例</translation>
        </message>
        <message>
            <source>Move Legend</source>
            <translation>移动图例</translation>
        </message>
        <message>
            <source>Resi&amp;ze</source>
            <translation>调整大小(&amp;Z)</translation>
        </message>
        <message>
            <source>Resize the legend</source>
            <translation>调整图例大小</translation>
        </message>
        <message>
            <source>Resize Legend</source>
            <translation>调整图例大小</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation>属性(&amp;P)...</translation>
        </message>
        <message>
            <source>Properties of the legend</source>
            <translation>图例属性</translation>
        </message>
        <message>
            <source>Legend Properties</source>
            <translation>图例属性</translation>
        </message>
        <message>
            <source>Remove the legend</source>
            <translation>删除图例</translation>
        </message>
        <message>
            <source>Remove Legend</source>
            <translation>删除图例</translation>
        </message>
    </context>
    <context>
        <name>DatabaseCheck</name>
        <message>
            <source>It is not a database the program can read.</source>
            <translation>这不是本程序能读取的数据库。</translation>
        </message>
    </context>
    <context>
        <name>DrawingLimit</name>
        <message>
            <source>The corner lies outside the drawing: a corner can lie at most %1 %2 from the origin, across and up.</source>
            <translation>角点超出图纸范围：角点在水平和垂直方向上距原点最多 %1 %2。</translation>
        </message>
        <message>
            <source>X and Y must be numbers.</source>
            <translation>X 和 Y 必须是数字。</translation>
        </message>
    </context>
    <context>
        <name>IUserInterface</name>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 已存在。
要替换它吗？</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>&amp;File</source>
            <translation>文件(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>编辑(&amp;E)</translation>
        </message>
        <message>
            <source>Edit R&amp;oom Corner</source>
            <translation>编辑房间角点(&amp;O)</translation>
        </message>
        <message>
            <source>Edit Peri&amp;meter</source>
            <translation>编辑边龙骨(&amp;M)</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>编辑龙骨行(&amp;G)</translation>
        </message>
        <message>
            <source>Edit Pa&amp;nel</source>
            <translation>编辑面板(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>视图(&amp;V)</translation>
        </message>
        <message>
            <source>&amp;Toolbars</source>
            <translation>工具栏(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>缩放(&amp;Z)</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>工具(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Shape</source>
            <translation>形状(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>新建(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>柱子(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Dimensions</source>
            <translation>尺寸(&amp;D)</translation>
        </message>
        <message>
            <source>Ceiling &amp;Grid</source>
            <translation>吊顶龙骨(&amp;G)</translation>
        </message>
        <message>
            <source>Create &amp;Legend</source>
            <translation>创建图例(&amp;L)</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>结果(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>绘图(&amp;P)</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>帮助(&amp;H)</translation>
        </message>
    </context>
    <context>
        <name>OnlineCommands</name>
        <message>
            <source>No web server is set up for this installation, so the web site cannot be shown.</source>
            <translation>此安装未设置 Web 服务器，因此无法显示网站。</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>DXF Import</source>
            <translation>DXF 导入</translation>
        </message>
        <message>
            <source>DXF drawings (*.dxf);;All files (*)</source>
            <translation>DXF 图纸 (*.dxf);;所有文件 (*)</translation>
        </message>
        <message>
            <source>A modular light takes the place of the panel; the light is removed.</source>
            <translation>模块灯具占据面板位置；该灯具已被删除。</translation>
        </message>
    </context>
    <context>
        <name>CStringTable</name>
        <message>
            <source>135</source>
            <extracomment>Incompatible data file version.</extracomment>
            <translation>数据文件版本不兼容。</translation>
        </message>
        <message>
            <source>137</source>
            <extracomment>Short Cross Sections</extracomment>
            <translation>短副龙骨</translation>
        </message>
        <message>
            <source>138</source>
            <extracomment>All data in this project will be lost.</extracomment>
            <translation>此项目中的所有数据都将丢失。</translation>
        </message>
        <message>
            <source>140</source>
            <extracomment>User Address</extracomment>
            <translation>用户地址</translation>
        </message>
        <message>
            <source>141</source>
            <extracomment>Long Cross Sections</extracomment>
            <translation>长副龙骨</translation>
        </message>
        <message>
            <source>142</source>
            <extracomment>The grid items have different colours. Do you really want items of different colours?</extracomment>
            <translation>龙骨各部件颜色不同。确实要使用不同颜色的部件吗？</translation>
        </message>
        <message>
            <source>145</source>
            <extracomment>An anti-corrosive grid should be used: select a grid with a resistance of 100% RH.</extracomment>
            <translation>应使用防腐龙骨：请选择耐 100% RH 的龙骨。</translation>
        </message>
        <message>
            <source>148</source>
            <extracomment>Ceiling Items</extracomment>
            <translation>吊顶部件</translation>
        </message>
        <message>
            <source>149</source>
            <extracomment>Main Runners</extracomment>
            <translation>主龙骨</translation>
        </message>
        <message>
            <source>150</source>
            <extracomment>Program Options</extracomment>
            <translation>程序选项</translation>
        </message>
        <message>
            <source>152</source>
            <extracomment>The data file does not exist. Please select the correct source data file in the Options dialog box.</extracomment>
            <translation>数据文件不存在。请在“选项”对话框中选择正确的源数据文件。</translation>
        </message>
        <message>
            <source>153</source>
            <extracomment>There is no active ceiling system. Double-click in the room shape you want to activate.</extracomment>
            <translation>没有活动的吊顶系统。请双击要激活的房间形状。</translation>
        </message>
        <message>
            <source>155</source>
            <extracomment>Main Channels</extracomment>
            <translation>主承载龙骨</translation>
        </message>
        <message>
            <source>156</source>
            <extracomment>Panels</extracomment>
            <translation>面板</translation>
        </message>
        <message>
            <source>157</source>
            <extracomment>Hangers</extracomment>
            <translation>吊件</translation>
        </message>
        <message>
            <source>158</source>
            <extracomment>Accessories</extracomment>
            <translation>配件</translation>
        </message>
        <message>
            <source>159</source>
            <extracomment>Wedges</extracomment>
            <translation>楔块</translation>
        </message>
        <message>
            <source>160</source>
            <extracomment>Hanger Bracket</extracomment>
            <translation>吊件支架</translation>
        </message>
        <message>
            <source>162</source>
            <extracomment>Z Section</extracomment>
            <translation>Z 型龙骨</translation>
        </message>
        <message>
            <source>163</source>
            <extracomment>Noggin Tee</extracomment>
            <translation>横撑龙骨</translation>
        </message>
        <message>
            <source>164</source>
            <extracomment>Spacer Bar</extracomment>
            <translation>撑杆</translation>
        </message>
        <message>
            <source>165</source>
            <extracomment>Z section Clip</extracomment>
            <translation>Z 型龙骨卡扣</translation>
        </message>
        <message>
            <source>166</source>
            <extracomment>Main Runner Connectors</extracomment>
            <translation>主龙骨连接件</translation>
        </message>
        <message>
            <source>167</source>
            <extracomment>- new system -</extracomment>
            <translation>- 新系统 -</translation>
        </message>
        <message>
            <source>168</source>
            <extracomment>Hook-on 5mm bevel</extracomment>
            <translation>挂装式 5mm 倒角</translation>
        </message>
        <message>
            <source>169</source>
            <extracomment>Hook-on 3mm bevel</extracomment>
            <translation>挂装式 3mm 倒角</translation>
        </message>
        <message>
            <source>170</source>
            <extracomment>Spring Bar</extracomment>
            <translation>弹簧条</translation>
        </message>
        <message>
            <source>171</source>
            <extracomment>MR &lt;-&gt; Spring Bar Connector</extracomment>
            <translation>主龙骨 &lt;-&gt; 弹簧条连接件</translation>
        </message>
        <message>
            <source>172</source>
            <extracomment>Spring Bar Connector</extracomment>
            <translation>弹簧条连接件</translation>
        </message>
        <message>
            <source>173</source>
            <extracomment>Plug-in Clip</extracomment>
            <translation>插接卡扣</translation>
        </message>
        <message>
            <source>174</source>
            <extracomment>Security Clip</extracomment>
            <translation>安全卡扣</translation>
        </message>
        <message>
            <source>175</source>
            <extracomment>Ceiling System</extracomment>
            <translation>吊顶系统</translation>
        </message>
        <message>
            <source>177</source>
            <extracomment>Do you really want to delete this grid system?</extracomment>
            <translation>确实要删除此龙骨系统吗？</translation>
        </message>
        <message>
            <source>178</source>
            <extracomment>C&amp;W Wedges</extracomment>
            <translation>C&amp;W 楔块</translation>
        </message>
        <message>
            <source>179</source>
            <extracomment>L Wedges</extracomment>
            <translation>L 楔块</translation>
        </message>
        <message>
            <source>195</source>
            <extracomment>Fast Start-up Menu</extracomment>
            <translation>快速启动菜单</translation>
        </message>
        <message>
            <source>548</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s</extracomment>
            <translation>发送邮件时出错。错误：%d
说明：%s</translation>
        </message>
        <message>
            <source>549</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s, Response: %s</extracomment>
            <translation>发送邮件时出错。错误：%d
说明：%s，响应：%s</translation>
        </message>
        <message>
            <source>2002</source>
            <extracomment>OnDraw</extracomment>
            <translation>显示</translation>
        </message>
        <message>
            <source>2003</source>
            <extracomment>Tools</extracomment>
            <translation>工具</translation>
        </message>
        <message>
            <source>2004</source>
            <extracomment>Edit Point</extracomment>
            <translation>编辑点</translation>
        </message>
        <message>
            <source>2005</source>
            <extracomment>Edit Grid Row</extracomment>
            <translation>编辑龙骨行</translation>
        </message>
        <message>
            <source>2006</source>
            <extracomment>Zoom</extracomment>
            <translation>缩放</translation>
        </message>
        <message>
            <source>2007</source>
            <extracomment>Results</extracomment>
            <translation>结果</translation>
        </message>
        <message>
            <source>2008</source>
            <extracomment>Toolbar</extracomment>
            <translation>工具栏</translation>
        </message>
        <message>
            <source>2009</source>
            <extracomment>Columns</extracomment>
            <translation>柱子</translation>
        </message>
        <message>
            <source>2010</source>
            <extracomment>Dimlines</extracomment>
            <translation>尺寸线</translation>
        </message>
        <message>
            <source>2011</source>
            <extracomment>Paint</extracomment>
            <translation>绘图</translation>
        </message>
        <message>
            <source>17669</source>
            <extracomment>Nr.</extracomment>
            <translation>序号</translation>
        </message>
        <message>
            <source>17670</source>
            <extracomment>Description</extracomment>
            <translation>说明</translation>
        </message>
        <message>
            <source>17671</source>
            <extracomment>Item no.</extracomment>
            <translation>项号</translation>
        </message>
        <message>
            <source>17672</source>
            <extracomment>pcs</extracomment>
            <translation>件</translation>
        </message>
        <message>
            <source>17673</source>
            <extracomment>Cart.</extracomment>
            <translation>箱</translation>
        </message>
        <message>
            <source>17674</source>
            <extracomment>kg</extracomment>
            <translation>kg</translation>
        </message>
        <message>
            <source>17675</source>
            <extracomment>Nett pr.</extracomment>
            <translation>净价</translation>
        </message>
        <message>
            <source>17677</source>
            <extracomment>Gross pr.</extracomment>
            <translation>总价</translation>
        </message>
        <message>
            <source>17678</source>
            <extracomment>Total</extracomment>
            <translation>合计</translation>
        </message>
        <message>
            <source>17679</source>
            <extracomment>m2/m</extracomment>
            <translation>m2/m</translation>
        </message>
        <message>
            <source>17680</source>
            <extracomment>Waste (%)</extracomment>
            <translation>损耗 (%)</translation>
        </message>
        <message>
            <source>17682</source>
            <extracomment>Total Surface :</extracomment>
            <translation>总面积 :</translation>
        </message>
        <message>
            <source>17683</source>
            <extracomment>Layout of Korvandel ceiling: </extracomment>
            <translation>Korvandel 吊顶排布图：</translation>
        </message>
        <message>
            <source>17684</source>
            <extracomment>Out of shape!</extracomment>
            <translation>超出形状！</translation>
        </message>
        <message>
            <source>17685</source>
            <extracomment>There are more cells with this ID. Do you want to change only the active cell?</extracomment>
            <translation>有多个单元使用此 ID。是否只更改当前单元？</translation>
        </message>
        <message>
            <source>17686</source>
            <extracomment>Do you want to update your data with the current selection?</extracomment>
            <translation>是否用当前选择更新数据？</translation>
        </message>
        <message>
            <source>17687</source>
            <extracomment>Labour</extracomment>
            <translation>人工</translation>
        </message>
        <message>
            <source>17690</source>
            <extracomment>mm</extracomment>
            <translation>mm</translation>
        </message>
        <message>
            <source>17691</source>
            <extracomment>Material</extracomment>
            <translation>材料</translation>
        </message>
        <message>
            <source>17692</source>
            <extracomment>Rate/h</extracomment>
            <translation>费率/小时</translation>
        </message>
        <message>
            <source>17693</source>
            <extracomment>Quantity</extracomment>
            <translation>数量</translation>
        </message>
        <message>
            <source>17694</source>
            <extracomment>Extra Labour</extracomment>
            <translation>额外人工</translation>
        </message>
        <message>
            <source>17695</source>
            <extracomment>Direct Cost</extracomment>
            <translation>直接成本</translation>
        </message>
        <message>
            <source>17696</source>
            <extracomment>Non-Skilled</extracomment>
            <translation>普工</translation>
        </message>
        <message>
            <source>17697</source>
            <extracomment>Foreman</extracomment>
            <translation>工长</translation>
        </message>
        <message>
            <source>17698</source>
            <extracomment>Overhead Labour %</extracomment>
            <translation>人工管理费 %</translation>
        </message>
        <message>
            <source>17699</source>
            <extracomment>Overhead Material %</extracomment>
            <translation>材料管理费 %</translation>
        </message>
        <message>
            <source>17700</source>
            <extracomment>Break Even Cost</extracomment>
            <translation>保本成本</translation>
        </message>
        <message>
            <source>17701</source>
            <extracomment>Profit %</extracomment>
            <translation>利润 %</translation>
        </message>
        <message>
            <source>17702</source>
            <extracomment>Total Installation Cost</extracomment>
            <translation>安装总成本</translation>
        </message>
        <message>
            <source>17703</source>
            <extracomment>Extraordinary Cost</extracomment>
            <translation>额外费用</translation>
        </message>
        <message>
            <source>17704</source>
            <extracomment>Material and Carpenter Labour</extracomment>
            <translation>材料和安装工人工</translation>
        </message>
        <message>
            <source>17705</source>
            <extracomment>This file will be converted to the new version.</extracomment>
            <translation>此文件将被转换为新版本。</translation>
        </message>
        <message>
            <source>17707</source>
            <extracomment>The database currency is not compatible. Please select another data market or define an exchange rate for this currency in Options.</extracomment>
            <translation>数据库货币不兼容。请选择其他数据市场，或在“选项”中为此货币定义汇率。</translation>
        </message>
        <message>
            <source>17708</source>
            <extracomment>Customer Info</extracomment>
            <translation>客户信息</translation>
        </message>
        <message>
            <source>17709</source>
            <extracomment>Attic Stock (%)</extracomment>
            <translation>备用材料 (%)</translation>
        </message>
        <message>
            <source>17710</source>
            <extracomment>Carpenter Labour</extracomment>
            <translation>安装工人工</translation>
        </message>
        <message>
            <source>17711</source>
            <extracomment>Tax</extracomment>
            <translation>税</translation>
        </message>
        <message>
            <source>17712</source>
            <extracomment>On Panels</extracomment>
            <translation>面板税</translation>
        </message>
        <message>
            <source>17713</source>
            <extracomment>Other</extracomment>
            <translation>其他</translation>
        </message>
        <message>
            <source>17714</source>
            <extracomment>On Labour</extracomment>
            <translation>人工税</translation>
        </message>
        <message>
            <source>17715</source>
            <extracomment>Street Address</extracomment>
            <translation>街道地址</translation>
        </message>
        <message>
            <source>17716</source>
            <extracomment>City &amp; Zip Code</extracomment>
            <translation>城市 &amp; 邮编</translation>
        </message>
        <message>
            <source>17717</source>
            <extracomment>Phone</extracomment>
            <translation>电话</translation>
        </message>
        <message>
            <source>17718</source>
            <extracomment>Email</extracomment>
            <translation>电子邮件</translation>
        </message>
        <message>
            <source>17719</source>
            <extracomment>Supplier</extracomment>
            <translation>供应商</translation>
        </message>
        <message>
            <source>17720</source>
            <extracomment>Client</extracomment>
            <translation>客户</translation>
        </message>
        <message>
            <source>17723</source>
            <extracomment>Only Surface</extracomment>
            <translation>仅面积</translation>
        </message>
        <message>
            <source>17724</source>
            <extracomment>Rectangular Shape</extracomment>
            <translation>矩形</translation>
        </message>
        <message>
            <source>17725</source>
            <extracomment>Polygonal Shape</extracomment>
            <translation>多边形</translation>
        </message>
        <message>
            <source>17726</source>
            <extracomment>Guide spec</extracomment>
            <translation>技术规范</translation>
        </message>
        <message>
            <source>17727</source>
            <extracomment>Acoustic</extracomment>
            <translation>声学</translation>
        </message>
        <message>
            <source>17728</source>
            <extracomment>Professional Mode</extracomment>
            <translation>专业模式</translation>
        </message>
        <message>
            <source>17729</source>
            <extracomment>All</extracomment>
            <translation>全部</translation>
        </message>
        <message>
            <source>17730</source>
            <extracomment>Wall Connector</extracomment>
            <translation>墙面连接件</translation>
        </message>
        <message>
            <source>18455</source>
            <extracomment>The lines intersect.</extracomment>
            <translation>线条相交。</translation>
        </message>
        <message>
            <source>18458</source>
            <extracomment>You have to add one more point.</extracomment>
            <translation>您还需要添加一个点。</translation>
        </message>
        <message>
            <source>18459</source>
            <extracomment>At least the minimum number of points has to be set.</extracomment>
            <translation>至少必须设置最少数量的点。</translation>
        </message>
        <message>
            <source>18462</source>
            <extracomment>The value is too large. The old value is restored.</extracomment>
            <translation>数值过大。已恢复原值。</translation>
        </message>
        <message>
            <source>18463</source>
            <extracomment>Too many lights.</extracomment>
            <translation>灯具过多。</translation>
        </message>
        <message>
            <source>18464</source>
            <extracomment>The column you have created lies inside another column. This is not allowed.</extracomment>
            <translation>您创建的柱子位于另一根柱子内部。这是不允许的。</translation>
        </message>
        <message>
            <source>18466</source>
            <extracomment>You can add a new shape or replace the current shape. Do you want to add a new shape?</extracomment>
            <translation>您可以添加新形状或替换当前形状。是否添加新形状？</translation>
        </message>
        <message>
            <source>18467</source>
            <extracomment>Project Details</extracomment>
            <translation>项目详情</translation>
        </message>
        <message>
            <source>18468</source>
            <extracomment>Move the column to its new position</extracomment>
            <translation>将柱子移到新位置</translation>
        </message>
        <message>
            <source>18469</source>
            <extracomment>Ready</extracomment>
            <translation>就绪</translation>
        </message>
        <message>
            <source>18470</source>
            <extracomment>Move the mouse to choose the distance of the dimension line</extracomment>
            <translation>移动鼠标以选择尺寸线距离</translation>
        </message>
        <message>
            <source>18471</source>
            <extracomment>Set the second point</extracomment>
            <translation>设置第二点</translation>
        </message>
        <message>
            <source>18472</source>
            <extracomment>Click the reference point</extracomment>
            <translation>单击参考点</translation>
        </message>
        <message>
            <source>18473</source>
            <extracomment>Set the first point</extracomment>
            <translation>设置第一点</translation>
        </message>
        <message>
            <source>18474</source>
            <extracomment>To add a new grid system type with preselected data, you have to create one first. In the main program window, click "New Grid" and select all the required information.</extracomment>
            <translation>要添加带有预选数据的新龙骨系统类型，必须先创建一个。在程序主窗口中单击“新建龙骨”并选择所有必需信息。</translation>
        </message>
        <message>
            <source>18475</source>
            <extracomment>DATE</extracomment>
            <translation>日期</translation>
        </message>
        <message>
            <source>18476</source>
            <extracomment>REQUESTED DATE OF DELIVERY</extracomment>
            <translation>要求交货日期</translation>
        </message>
        <message>
            <source>18477</source>
            <extracomment>ORDER NUMBER</extracomment>
            <translation>订单号</translation>
        </message>
        <message>
            <source>18478</source>
            <extracomment>DELIVERY ADDRESS</extracomment>
            <translation>交货地址</translation>
        </message>
        <message>
            <source>18479</source>
            <extracomment>METHOD OF PAYMENT</extracomment>
            <translation>付款方式</translation>
        </message>
        <message>
            <source>18480</source>
            <extracomment>METHOD OF TRANSPORT</extracomment>
            <translation>运输方式</translation>
        </message>
        <message>
            <source>18481</source>
            <extracomment>ORDERED BY</extracomment>
            <translation>订货人</translation>
        </message>
        <message>
            <source>18482</source>
            <extracomment>PREPAYMENT</extracomment>
            <translation>预付款</translation>
        </message>
        <message>
            <source>18483</source>
            <extracomment>ON CREDIT</extracomment>
            <translation>赊账</translation>
        </message>
        <message>
            <source>18484</source>
            <extracomment>PICK-UP</extracomment>
            <translation>自提</translation>
        </message>
        <message>
            <source>18486</source>
            <extracomment>You placed lights in the grid layout graphically. The number of lights does not match the value entered before in the Grid Edit dialog box. It will be synchronized with the graphic layout.</extracomment>
            <translation>您已在龙骨排布图中以图形方式放置了灯具。灯具数量与之前在“龙骨编辑”对话框中输入的值不一致。将按图形排布进行同步。</translation>
        </message>
        <message>
            <source>18495</source>
            <extracomment>The product data were updated successfully.</extracomment>
            <translation>产品数据已成功更新。</translation>
        </message>
        <message>
            <source>18497</source>
            <extracomment>Error: only URLs beginning with https:// can be used.</extracomment>
            <translation>错误：只能使用以 https:// 开头的 URL。</translation>
        </message>
        <message>
            <source>18500</source>
            <extracomment>Calculating results ...</extracomment>
            <translation>正在计算结果 ...</translation>
        </message>
        <message>
            <source>18501</source>
            <extracomment>Creating panels ...</extracomment>
            <translation>正在创建面板 ...</translation>
        </message>
        <message>
            <source>18502</source>
            <extracomment>Processing ...</extracomment>
            <translation>正在处理 ...</translation>
        </message>
        <message>
            <source>18505</source>
            <extracomment>Client:</extracomment>
            <translation>客户:</translation>
        </message>
        <message>
            <source>18506</source>
            <extracomment>Contact:</extracomment>
            <translation>联系人:</translation>
        </message>
        <message>
            <source>18511</source>
            <extracomment>Contact your Korvandel technical office for the text of this guide specification.</extracomment>
            <translation>请联系 Korvandel 技术办事处获取此技术规范文本。</translation>
        </message>
        <message>
            <source>18512</source>
            <extracomment>Korvandel</extracomment>
            <translation>Korvandel</translation>
        </message>
        <message>
            <source>18513</source>
            <extracomment>Project Details</extracomment>
            <translation>项目详情</translation>
        </message>
        <message>
            <source>18516</source>
            <extracomment>You are running Quantora for the first time. Please select the program language and the country of the database file.</extracomment>
            <translation>这是您第一次运行 Quantora。请选择程序语言和数据库文件所属国家。</translation>
        </message>
        <message>
            <source>18517</source>
            <extracomment>You can insert a column only in the active shape. Double-click the room to activate it.</extracomment>
            <translation>只能在活动形状中插入柱子。请双击房间将其激活。</translation>
        </message>
        <message>
            <source>18518</source>
            <extracomment>A column cannot lie inside another column.</extracomment>
            <translation>柱子不能位于另一根柱子内部。</translation>
        </message>
        <message>
            <source>18519</source>
            <extracomment>Detailed</extracomment>
            <translation>详细</translation>
        </message>
        <message>
            <source>18520</source>
            <extracomment>New Ceiling System Name</extracomment>
            <translation>新吊顶系统名称</translation>
        </message>
        <message>
            <source>18521</source>
            <extracomment>Detailed results</extracomment>
            <translation>详细结果</translation>
        </message>
        <message>
            <source>18522</source>
            <extracomment>Overhead and Profit</extracomment>
            <translation>管理费和利润</translation>
        </message>
        <message>
            <source>18523</source>
            <extracomment>Waste Results</extracomment>
            <translation>损耗结果</translation>
        </message>
        <message>
            <source>18524</source>
            <extracomment>Order Form</extracomment>
            <translation>订货单</translation>
        </message>
        <message>
            <source>18526</source>
            <extracomment>English UK</extracomment>
            <translation>英语（英国）</translation>
        </message>
        <message>
            <source>18527</source>
            <extracomment>English US</extracomment>
            <translation>英语（美国）</translation>
        </message>
        <message>
            <source>18528</source>
            <extracomment>Spanish</extracomment>
            <translation>西班牙语</translation>
        </message>
        <message>
            <source>18529</source>
            <extracomment>German</extracomment>
            <translation>德语</translation>
        </message>
        <message>
            <source>18530</source>
            <extracomment>French</extracomment>
            <translation>法语</translation>
        </message>
        <message>
            <source>18531</source>
            <extracomment>Russian</extracomment>
            <translation>俄语</translation>
        </message>
        <message>
            <source>18532</source>
            <extracomment>Polish</extracomment>
            <translation>波兰语</translation>
        </message>
        <message>
            <source>18533</source>
            <extracomment>Chinese</extracomment>
            <translation>中文</translation>
        </message>
        <message>
            <source>18534</source>
            <extracomment>Quantora: Results for Labour Cost Calculations - </extracomment>
            <translation>Quantora：人工成本计算结果 - </translation>
        </message>
        <message>
            <source>18535</source>
            <extracomment>m2</extracomment>
            <translation>m2</translation>
        </message>
        <message>
            <source>18536</source>
            <extracomment>ft.</extracomment>
            <translation>英尺</translation>
        </message>
        <message>
            <source>18537</source>
            <extracomment>sf.</extracomment>
            <translation>平方英尺</translation>
        </message>
        <message>
            <source>18538</source>
            <extracomment>in.</extracomment>
            <translation>英寸</translation>
        </message>
        <message>
            <source>18539</source>
            <extracomment>m</extracomment>
            <translation>m</translation>
        </message>
        <message>
            <source>18543</source>
            <extracomment>Type</extracomment>
            <translation>类型</translation>
        </message>
        <message>
            <source>18544</source>
            <extracomment>Value</extracomment>
            <translation>值</translation>
        </message>
        <message>
            <source>18545</source>
            <extracomment>( Main )</extracomment>
            <translation>( 主 )</translation>
        </message>
        <message>
            <source>18546</source>
            <extracomment>( Secondary )</extracomment>
            <translation>( 次 )</translation>
        </message>
        <message>
            <source>18547</source>
            <extracomment>( Channel )</extracomment>
            <translation>( 承载龙骨 )</translation>
        </message>
        <message>
            <source>18548</source>
            <extracomment>Properties</extracomment>
            <translation>属性</translation>
        </message>
        <message>
            <source>18549</source>
            <extracomment>Arabic (Windows)</extracomment>
            <translation>阿拉伯语 (Windows)</translation>
        </message>
        <message>
            <source>18550</source>
            <extracomment>Baltic (Windows)</extracomment>
            <translation>波罗的海语 (Windows)</translation>
        </message>
        <message>
            <source>18551</source>
            <extracomment>Central European (ISO)</extracomment>
            <translation>中欧 (ISO)</translation>
        </message>
        <message>
            <source>18552</source>
            <extracomment>Central European (Windows)</extracomment>
            <translation>中欧 (Windows)</translation>
        </message>
        <message>
            <source>18553</source>
            <extracomment>Chinese Simplified (GB2312)</extracomment>
            <translation>简体中文 (GB2312)</translation>
        </message>
        <message>
            <source>18554</source>
            <extracomment>Chinese Simplified (HZ)</extracomment>
            <translation>简体中文 (HZ)</translation>
        </message>
        <message>
            <source>18555</source>
            <extracomment>Chinese Traditional (Big5)</extracomment>
            <translation>繁体中文 (Big5)</translation>
        </message>
        <message>
            <source>18556</source>
            <extracomment>Cyrillic (KOI8-R)</extracomment>
            <translation>西里尔文 (KOI8-R)</translation>
        </message>
        <message>
            <source>18557</source>
            <extracomment>Cyrillic (Windows)</extracomment>
            <translation>西里尔文 (Windows)</translation>
        </message>
        <message>
            <source>18558</source>
            <extracomment>Greek (Windows)</extracomment>
            <translation>希腊语 (Windows)</translation>
        </message>
        <message>
            <source>18559</source>
            <extracomment>Hebrew (Windows)</extracomment>
            <translation>希伯来语 (Windows)</translation>
        </message>
        <message>
            <source>18560</source>
            <extracomment>Japanese (JIS)</extracomment>
            <translation>日语 (JIS)</translation>
        </message>
        <message>
            <source>18561</source>
            <extracomment>Korean</extracomment>
            <translation>韩语</translation>
        </message>
        <message>
            <source>18562</source>
            <extracomment>Korean (EUC)</extracomment>
            <translation>韩语 (EUC)</translation>
        </message>
        <message>
            <source>18563</source>
            <extracomment>Latin 9 (ISO)</extracomment>
            <translation>拉丁语 9 (ISO)</translation>
        </message>
        <message>
            <source>18564</source>
            <extracomment>Thai (Windows)</extracomment>
            <translation>泰语 (Windows)</translation>
        </message>
        <message>
            <source>18565</source>
            <extracomment>Turkish (Windows)</extracomment>
            <translation>土耳其语 (Windows)</translation>
        </message>
        <message>
            <source>18566</source>
            <extracomment>Unicode (UTF-7)</extracomment>
            <translation>Unicode (UTF-7)</translation>
        </message>
        <message>
            <source>18567</source>
            <extracomment>Unicode (UTF-8)</extracomment>
            <translation>Unicode (UTF-8)</translation>
        </message>
        <message>
            <source>18568</source>
            <extracomment>Vietnamese (Windows)</extracomment>
            <translation>越南语 (Windows)</translation>
        </message>
        <message>
            <source>18569</source>
            <extracomment>Western European (ISO)</extracomment>
            <translation>西欧 (ISO)</translation>
        </message>
        <message>
            <source>18570</source>
            <extracomment>Western European (Windows)</extracomment>
            <translation>西欧 (Windows)</translation>
        </message>
        <message>
            <source>18571</source>
            <extracomment>None</extracomment>
            <translation>无</translation>
        </message>
        <message>
            <source>18572</source>
            <extracomment>CRAM MD5</extracomment>
            <translation>CRAM MD5</translation>
        </message>
        <message>
            <source>18573</source>
            <extracomment>AUTH LOGIN</extracomment>
            <translation>AUTH LOGIN</translation>
        </message>
        <message>
            <source>18574</source>
            <extracomment>AUTH PLAIN</extracomment>
            <translation>AUTH PLAIN</translation>
        </message>
        <message>
            <source>18575</source>
            <extracomment>None Defined</extracomment>
            <translation>未定义</translation>
        </message>
        <message>
            <source>18576</source>
            <extracomment>Low</extracomment>
            <translation>低</translation>
        </message>
        <message>
            <source>18577</source>
            <extracomment>Normal</extracomment>
            <translation>普通</translation>
        </message>
        <message>
            <source>18578</source>
            <extracomment>High</extracomment>
            <translation>高</translation>
        </message>
        <message>
            <source>18579</source>
            <extracomment>ANY_IP_ADDRESS</extracomment>
            <translation>ANY_IP_ADDRESS</translation>
        </message>
        <message>
            <source>18580</source>
            <extracomment>Please specify a valid SMTP host.</extracomment>
            <translation>请指定有效的 SMTP 主机。</translation>
        </message>
        <message>
            <source>18581</source>
            <extracomment>Please specify a valid user name.</extracomment>
            <translation>请指定有效的用户名。</translation>
        </message>
        <message>
            <source>18582</source>
            <extracomment>You need to configure your settings first.</extracomment>
            <translation>您需要先进行配置。</translation>
        </message>
        <message>
            <source>18585</source>
            <extracomment>Dorado</extracomment>
            <translation>Dorado</translation>
        </message>
        <message>
            <source>18586</source>
            <extracomment>The operation was not completed successfully. Please check your Internet connection and firewall settings and try again.</extracomment>
            <translation>操作未成功完成。请检查互联网连接和防火墙设置，然后重试。</translation>
        </message>
        <message>
            <source>18588</source>
            <extracomment>Hold down clip</extracomment>
            <translation>压紧卡扣</translation>
        </message>
        <message>
            <source>18589</source>
            <extracomment>Dutch</extracomment>
            <translation>荷兰语</translation>
        </message>
        <message>
            <source>18590</source>
            <extracomment>The data file does not exist. Would you like to download it from the Internet?</extracomment>
            <translation>数据文件不存在。是否从互联网下载？</translation>
        </message>
        <message>
            <source>18591</source>
            <extracomment>There are currently no ceiling systems available for the selected country. Please go to the Tools/Options menu and select another country on the Regional Settings tab.</extracomment>
            <translation>所选国家目前没有可用的吊顶系统。请转到“工具/选项”菜单，在“区域设置”选项卡上选择其他国家。</translation>
        </message>
        <message>
            <source>18592</source>
            <extracomment>Page %d of %d</extracomment>
            <translation>第 %d 页，共 %d 页</translation>
        </message>
        <message>
            <source>18593</source>
            <extracomment>Italian</extracomment>
            <translation>意大利语</translation>
        </message>
        <message>
            <source>18594</source>
            <extracomment>None</extracomment>
            <translation>无</translation>
        </message>
        <message>
            <source>18595</source>
            <extracomment>Solid</extracomment>
            <translation>实线</translation>
        </message>
        <message>
            <source>18596</source>
            <extracomment>Dashed</extracomment>
            <translation>虚线</translation>
        </message>
        <message>
            <source>18597</source>
            <extracomment>A non-corrosive hanger has been selected. This hanger is only available in the standard length.</extracomment>
            <translation>已选择防腐吊件。此吊件仅提供标准长度。</translation>
        </message>
        <message>
            <source>18598</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. Select a different hanger, decrease the plenum depth or select a connection that extends the hanger, if one is available. Click Yes to change the selection or No to continue.</extracomment>
            <translation>吊顶内空间高度大于所选吊件的最大长度。请选择其他吊件、减小吊顶内空间高度，或选择可加长吊件的接长件（如有）。单击“是”更改选择，或单击“否”继续。</translation>
        </message>
        <message>
            <source>18599</source>
            <extracomment>Important Notices:</extracomment>
            <translation>重要提示:</translation>
        </message>
        <message>
            <source>18601</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. You should change your selection.</extracomment>
            <translation>吊顶内空间高度大于所选吊件的最大长度。应更改选择。</translation>
        </message>
        <message>
            <source>18602</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Korvandel 的 Ceiling Quantora</translation>
        </message>
        <message>
            <source>18611</source>
            <extracomment>This file is not a Quantora project.</extracomment>
            <translation>此文件不是 Quantora 项目。</translation>
        </message>
        <message>
            <source>32839</source>
            <extracomment>The points of a dimension line cannot be equal. Set the second point again.</extracomment>
            <translation>尺寸线的点不能相同。请重新设置第二点。</translation>
        </message>
        <message>
            <source>32860</source>
            <extracomment>Order to</extracomment>
            <translation>订货至</translation>
        </message>
        <message>
            <source>32866</source>
            <extracomment>Flatpan</extracomment>
            <translation>Flatpan</translation>
        </message>
        <message>
            <source>32867</source>
            <extracomment>Recessa</extracomment>
            <translation>Recessa</translation>
        </message>
        <message>
            <source>32868</source>
            <extracomment>SlimLine</extracomment>
            <translation>SlimLine</translation>
        </message>
        <message>
            <source>32869</source>
            <extracomment>H4J4</extracomment>
            <translation>H4J4</translation>
        </message>
        <message>
            <source>32871</source>
            <extracomment>Elvo</extracomment>
            <translation>Elvo</translation>
        </message>
        <message>
            <source>32873</source>
            <extracomment>Recessa W2</extracomment>
            <translation>Recessa W2</translation>
        </message>
        <message>
            <source>32879</source>
            <extracomment>Click here if you want to calculate a room's reverberation time.</extracomment>
            <translation>单击此处计算房间的混响时间。</translation>
        </message>
        <message>
            <source>32880</source>
            <extracomment>Click here if you want to create a guide specification for a suspended ceiling system.</extracomment>
            <translation>单击此处为吊顶系统创建技术规范。</translation>
        </message>
        <message>
            <source>32881</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling without drawing the room's shape.</extracomment>
            <translation>单击此处计算吊顶所需全部项目的数量，无需绘制房间形状。</translation>
        </message>
        <message>
            <source>32882</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a rectangular room.</extracomment>
            <translation>单击此处计算矩形房间吊顶所需全部部件的数量。</translation>
        </message>
        <message>
            <source>32883</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a polygonal room.</extracomment>
            <translation>单击此处计算多边形房间吊顶所需全部部件的数量。</translation>
        </message>
        <message>
            <source>32884</source>
            <extracomment>Click here if you want to use all the program's features without any automatic assistance - Professional Mode.</extracomment>
            <translation>单击此处使用程序全部功能，不带任何自动辅助 - 专业模式。</translation>
        </message>
        <message>
            <source>32885</source>
            <extracomment>Company Name</extracomment>
            <translation>公司名称</translation>
        </message>
        <message>
            <source>32886</source>
            <extracomment>Tel./Fax.</extracomment>
            <translation>电话/传真</translation>
        </message>
        <message>
            <source>32887</source>
            <extracomment>Product name</extracomment>
            <translation>产品名称</translation>
        </message>
        <message>
            <source>32888</source>
            <extracomment>Product code</extracomment>
            <translation>产品代码</translation>
        </message>
        <message>
            <source>32889</source>
            <extracomment>sf./feet</extracomment>
            <translation>平方英尺/英尺</translation>
        </message>
        <message>
            <source>32891</source>
            <extracomment>Comments:</extracomment>
            <translation>备注:</translation>
        </message>
        <message>
            <source>32894</source>
            <extracomment>Cross Sections</extracomment>
            <translation>副龙骨</translation>
        </message>
        <message>
            <source>32895</source>
            <extracomment>Perimeter Trims</extracomment>
            <translation>边龙骨</translation>
        </message>
        <message>
            <source>32896</source>
            <extracomment>Lights</extracomment>
            <translation>灯具</translation>
        </message>
        <message>
            <source>32897</source>
            <extracomment>An error occurred during the import.</extracomment>
            <translation>导入时出错。</translation>
        </message>
        <message>
            <source>32898</source>
            <extracomment>The imported shape is too small. Do you still want to import this shape?</extracomment>
            <translation>导入的形状太小。是否仍要导入此形状？</translation>
        </message>
        <message>
            <source>32899</source>
            <extracomment>Nothing to import in layer %s.</extracomment>
            <translation>图层 %s 中没有可导入的内容。</translation>
        </message>
        <message>
            <source>32900</source>
            <extracomment>You did not set the area. The area is 0. Do you still want to close this dialog?</extracomment>
            <translation>您未设置面积，面积为 0。是否仍要关闭此对话框？</translation>
        </message>
        <message>
            <source>32901</source>
            <extracomment>You have to create a shape before using the acoustic module.</extracomment>
            <translation>使用声学模块前必须先创建形状。</translation>
        </message>
        <message>
            <source>32902</source>
            <extracomment>The data are not compatible. Do you want to synchronize the data?</extracomment>
            <translation>数据不兼容。是否同步数据？</translation>
        </message>
        <message>
            <source>32903</source>
            <extracomment>Spot Light</extracomment>
            <translation>筒灯</translation>
        </message>
        <message>
            <source>32904</source>
            <extracomment>Modular Light</extracomment>
            <translation>模块灯具</translation>
        </message>
        <message>
            <source>32905</source>
            <extracomment>(none)</extracomment>
            <translation>（无）</translation>
        </message>
        <message>
            <source>32906</source>
            <extracomment>The lines do not intersect.</extracomment>
            <translation>线条不相交。</translation>
        </message>
        <message>
            <source>32907</source>
            <extracomment>Legend</extracomment>
            <translation>图例</translation>
        </message>
        <message>
            <source>32908</source>
            <extracomment>Semi-concealed H2J2</extracomment>
            <translation>半隐式 H2J2</translation>
        </message>
        <message>
            <source>32909</source>
            <extracomment>Semi-concealed QV2</extracomment>
            <translation>半隐式 QV2</translation>
        </message>
        <message>
            <source>32910</source>
            <extracomment>Secondary Grid</extracomment>
            <translation>辅助龙骨</translation>
        </message>
        <message>
            <source>32911</source>
            <extracomment>Primary Grid</extracomment>
            <translation>主龙骨系统</translation>
        </message>
        <message>
            <source>32912</source>
            <extracomment>The distance between hangers is too large; the maximum distance is:</extracomment>
            <translation>吊件间距过大；最大间距为:</translation>
        </message>
        <message>
            <source>32915</source>
            <extracomment>The selected hanger is not compatible with this plenum depth. You have to select a new hanger.</extracomment>
            <translation>所选吊件与此吊顶内空间高度不匹配。必须选择新的吊件。</translation>
        </message>
        <message>
            <source>32916</source>
            <extracomment>A new product data file is available. Choose OK to update, or Cancel to skip the update.</extracomment>
            <translation>有新的产品数据文件可用。选择“确定”进行更新，或选择“取消”跳过更新。</translation>
        </message>
        <message>
            <source>32917</source>
            <extracomment>No new product data file is available. Your product data file is up to date.</extracomment>
            <translation>没有新的产品数据文件。您的产品数据文件已是最新。</translation>
        </message>
        <message>
            <source>32918</source>
            <extracomment>A new version of Ceiling Quantora is available. Do you want to go to the download page?</extracomment>
            <translation>Ceiling Quantora 有新版本可用。是否转到下载页面？</translation>
        </message>
        <message>
            <source>32919</source>
            <extracomment>The custom panel size is out of range. Possible values are between %.2f and %.2f.</extracomment>
            <translation>自定义面板尺寸超出范围。可能的值介于 %.2f 和 %.2f 之间。</translation>
        </message>
        <message>
            <source>32920</source>
            <extracomment>Pounds</extracomment>
            <translation>磅</translation>
        </message>
        <message>
            <source>32921</source>
            <extracomment>No data available for the current selection.</extracomment>
            <translation>当前选择没有可用数据。</translation>
        </message>
        <message>
            <source>32922</source>
            <extracomment>The hanger distance is too small. A larger hanger distance has to be set.</extracomment>
            <translation>吊件间距过小。必须设置更大的吊件间距。</translation>
        </message>
        <message>
            <source>32923</source>
            <extracomment>Length is less than or equal to 2 x width</extracomment>
            <translation>长度小于或等于 2 x 宽度</translation>
        </message>
        <message>
            <source>32924</source>
            <extracomment>Length is greater than 2 x width</extracomment>
            <translation>长度大于 2 x 宽度</translation>
        </message>
        <message>
            <source>32940</source>
            <extracomment>sq.in./inches</extracomment>
            <translation>平方英寸/英寸</translation>
        </message>
        <message>
            <source>57344</source>
            <extracomment>Ceiling Quantora</extracomment>
            <translation>Ceiling Quantora</translation>
        </message>
        <message>
            <source>57345</source>
            <extracomment>For Help, press F1</extracomment>
            <translation>按 F1 获取帮助</translation>
        </message>
        <message>
            <source>59137</source>
            <extracomment>CAP</extracomment>
            <translation>大写</translation>
        </message>
        <message>
            <source>59138</source>
            <extracomment>NUM</extracomment>
            <translation>数字</translation>
        </message>
        <message>
            <source>59139</source>
            <extracomment>SCRL</extracomment>
            <translation>滚动</translation>
        </message>
    </context>
    <context>
        <name>CAcousticStrings</name>
        <message>
            <source>1</source>
            <extracomment>No item selected.</extracomment>
            <translation>未选择任何项目。</translation>
        </message>
        <message>
            <source>3</source>
            <extracomment>The file is corrupt.</extracomment>
            <translation>文件已损坏。</translation>
        </message>
        <message>
            <source>4</source>
            <extracomment>You cannot modify the base material.</extracomment>
            <translation>不能修改基本材料。</translation>
        </message>
        <message>
            <source>5</source>
            <extracomment>Invalid count.</extracomment>
            <translation>数量无效。</translation>
        </message>
        <message>
            <source>6</source>
            <extracomment>Invalid length.</extracomment>
            <translation>长度无效。</translation>
        </message>
        <message>
            <source>7</source>
            <extracomment>This selection already exists.</extracomment>
            <translation>此选择已存在。</translation>
        </message>
        <message>
            <source>8</source>
            <extracomment>This material is already selected with a different surface value.
Do you want to update it with the surface you selected?</extracomment>
            <translation>已选择此材料，但表面值不同。
是否用您选择的表面更新？</translation>
        </message>
        <message>
            <source>9</source>
            <extracomment>The total is over 100%.</extracomment>
            <translation>总计超过 100%。</translation>
        </message>
        <message>
            <source>10</source>
            <extracomment>Out of memory: the data cannot be initialized.</extracomment>
            <translation>内存不足：无法初始化数据。</translation>
        </message>
        <message>
            <source>11</source>
            <extracomment>No material selected for wall no. %d.</extracomment>
            <translation>未为 %d 号墙选择材料。</translation>
        </message>
        <message>
            <source>12</source>
            <extracomment>No material selected for the floor.</extracomment>
            <translation>未为地面选择材料。</translation>
        </message>
        <message>
            <source>13</source>
            <extracomment>No material selected for the ceiling.</extracomment>
            <translation>未为吊顶选择材料。</translation>
        </message>
        <message>
            <source>15</source>
            <extracomment>The height is not valid.</extracomment>
            <translation>高度无效。</translation>
        </message>
        <message>
            <source>17</source>
            <extracomment>Acoustic Report</extracomment>
            <translation>声学报告</translation>
        </message>
        <message>
            <source>18</source>
            <extracomment>Ceiling</extracomment>
            <translation>吊顶</translation>
        </message>
        <message>
            <source>19</source>
            <extracomment>Floor</extracomment>
            <translation>地面</translation>
        </message>
        <message>
            <source>20</source>
            <extracomment>Walls</extracomment>
            <translation>墙面</translation>
        </message>
        <message>
            <source>21</source>
            <extracomment>Wall no.</extracomment>
            <translation>墙号</translation>
        </message>
        <message>
            <source>22</source>
            <extracomment>Material</extracomment>
            <translation>材料</translation>
        </message>
        <message>
            <source>23</source>
            <extracomment>Surface </extracomment>
            <translation>表面 </translation>
        </message>
        <message>
            <source>24</source>
            <extracomment>Objects</extracomment>
            <translation>物体</translation>
        </message>
        <message>
            <source>25</source>
            <extracomment>Reverberation Time (in seconds)</extracomment>
            <translation>混响时间（秒）</translation>
        </message>
        <message>
            <source>26</source>
            <extracomment>Frequency (Hz)     :</extracomment>
            <translation>频率 (Hz)         :</translation>
        </message>
        <message>
            <source>27</source>
            <extracomment>Recommended RT     :</extracomment>
            <translation>推荐混响时间      :</translation>
        </message>
        <message>
            <source>28</source>
            <extracomment>RT  Without Treatm.:</extracomment>
            <translation>无处理混响时间    :</translation>
        </message>
        <message>
            <source>29</source>
            <extracomment>RT With Treatment  :</extracomment>
            <translation>有处理混响时间    :</translation>
        </message>
        <message>
            <source>30</source>
            <extracomment>Sound Reduction(dB):</extracomment>
            <translation>降噪量 (dB)       :</translation>
        </message>
        <message>
            <source>31</source>
            <extracomment>Height of the room :</extracomment>
            <translation>房间高度          :</translation>
        </message>
        <message>
            <source>32</source>
            <extracomment>Volume of the room :</extracomment>
            <translation>房间体积          :</translation>
        </message>
        <message>
            <source>33</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, m²)</extracomment>
            <translation>房间平均等效吸声面积 (250-2000Hz, m²)</translation>
        </message>
        <message>
            <source>36</source>
            <extracomment>Materials used</extracomment>
            <translation>所用材料</translation>
        </message>
        <message>
            <source>37</source>
            <extracomment>Area(m2)</extracomment>
            <translation>面积(m2)</translation>
        </message>
        <message>
            <source>38</source>
            <extracomment>Name</extracomment>
            <translation>名称</translation>
        </message>
        <message>
            <source>39</source>
            <extracomment> Basic Surf.: </extracomment>
            <translation> 基本表面: </translation>
        </message>
        <message>
            <source>40</source>
            <extracomment> Treatment:</extracomment>
            <translation> 吸声处理:</translation>
        </message>
        <message>
            <source>44</source>
            <extracomment>Number</extracomment>
            <translation>数量</translation>
        </message>
        <message>
            <source>46</source>
            <extracomment>Number:</extracomment>
            <translation>数量:</translation>
        </message>
        <message>
            <source>47</source>
            <extracomment>No treatment selected.</extracomment>
            <translation>未选择吸声处理。</translation>
        </message>
        <message>
            <source>48</source>
            <extracomment>List of objects in the room:</extracomment>
            <translation>房间内物体列表:</translation>
        </message>
        <message>
            <source>49</source>
            <extracomment>New Object</extracomment>
            <translation>新建物体</translation>
        </message>
        <message>
            <source>50</source>
            <extracomment>Edit Treatment</extracomment>
            <translation>编辑吸声处理</translation>
        </message>
        <message>
            <source>51</source>
            <extracomment>Edit Object</extracomment>
            <translation>编辑物体</translation>
        </message>
        <message>
            <source>52</source>
            <extracomment>New Treatment</extracomment>
            <translation>新建吸声处理</translation>
        </message>
        <message>
            <source>53</source>
            <extracomment>This program, which uses the Sabine formula to calculate reverberation times, should be considered as giving indicative results only.  It is intended to be used for acoustically non-critical spaces such as offices, classrooms, restaurants, meeting rooms etc with volumes less than about 500m3. For other larger or more critical situations the specialist advice of an acoustician is recommended.</extracomment>
            <translation>本程序采用赛宾公式计算混响时间，所得结果仅供参考。适用于声学要求不高的空间，如办公室、教室、餐厅、会议室等，体积小于约 500 m³。对于其他更大或要求更高的场合，建议咨询声学专家。</translation>
        </message>
        <message>
            <source>54</source>
            <extracomment>Average Alpha S    :</extracomment>
            <translation>平均 Alpha S      :</translation>
        </message>
        <message>
            <source>55</source>
            <extracomment>Building</extracomment>
            <translation>建筑</translation>
        </message>
        <message>
            <source>56</source>
            <extracomment>Room no.</extracomment>
            <translation>房间号</translation>
        </message>
        <message>
            <source>59</source>
            <extracomment>Columns</extracomment>
            <translation>柱子</translation>
        </message>
        <message>
            <source>60</source>
            <extracomment>Column no.</extracomment>
            <translation>柱号</translation>
        </message>
        <message>
            <source>62</source>
            <extracomment>The selected material is already used as a treatment material.</extracomment>
            <translation>所选材料已用作吸声处理材料。</translation>
        </message>
        <message>
            <source>63</source>
            <extracomment>No material selected for column %d.</extracomment>
            <translation>未为 %d 号柱选择材料。</translation>
        </message>
        <message>
            <source>64</source>
            <extracomment> Windows:</extracomment>
            <translation> 窗:</translation>
        </message>
        <message>
            <source>65</source>
            <extracomment> Doors:</extracomment>
            <translation> 门:</translation>
        </message>
        <message>
            <source>66</source>
            <extracomment> Other material:</extracomment>
            <translation> 其他材料:</translation>
        </message>
        <message>
            <source>67</source>
            <extracomment>RT - Reverberation time</extracomment>
            <translation>混响时间（秒）</translation>
        </message>
        <message>
            <source>68</source>
            <extracomment>Important Notice</extracomment>
            <translation>重要提示</translation>
        </message>
        <message>
            <source>69</source>
            <extracomment>Acoustic</extracomment>
            <translation>声学</translation>
        </message>
        <message>
            <source>71</source>
            <extracomment>(m3)</extracomment>
            <translation>(m3)</translation>
        </message>
        <message>
            <source>73</source>
            <extracomment>(sf)</extracomment>
            <translation>(平方英尺)</translation>
        </message>
        <message>
            <source>74</source>
            <extracomment>(m2)</extracomment>
            <translation>(m2)</translation>
        </message>
        <message>
            <source>75</source>
            <extracomment>(cu.ft.)</extracomment>
            <translation>(立方英尺)</translation>
        </message>
        <message>
            <source>76</source>
            <extracomment>(ft)</extracomment>
            <translation>(英尺)</translation>
        </message>
        <message>
            <source>77</source>
            <extracomment>(m)</extracomment>
            <translation>(m)</translation>
        </message>
        <message>
            <source>78</source>
            <extracomment>Area(sf)</extracomment>
            <translation>面积(平方英尺)</translation>
        </message>
        <message>
            <source>79</source>
            <extracomment>Saving the chart failed.
Please check the destination and try again.</extracomment>
            <translation>保存图表失败。
请检查目标位置后重试。</translation>
        </message>
        <message>
            <source>80</source>
            <extracomment>RT (difference)</extracomment>
            <translation>混响时间（差值）</translation>
        </message>
        <message>
            <source>81</source>
            <extracomment>Reverberation Time without and with treatment</extracomment>
            <translation>无吸声处理和有吸声处理时的混响时间</translation>
        </message>
        <message>
            <source>82</source>
            <extracomment>Frequency in Hz</extracomment>
            <translation>频率 (Hz)</translation>
        </message>
        <message>
            <source>83</source>
            <extracomment>Reverberation time in seconds</extracomment>
            <translation>混响时间（秒）</translation>
        </message>
        <message>
            <source>84</source>
            <extracomment>Min-Max</extracomment>
            <translation>最小-最大</translation>
        </message>
        <message>
            <source>85</source>
            <extracomment>w/o Treat.</extracomment>
            <translation>无处理</translation>
        </message>
        <message>
            <source>86</source>
            <extracomment>w. Treat.</extracomment>
            <translation>有处理</translation>
        </message>
        <message>
            <source>87</source>
            <extracomment>Hz: %s, RT: %0.2f</extracomment>
            <translation>频率 (Hz): %s，混响时间: %0.2f</translation>
        </message>
        <message>
            <source>88</source>
            <extracomment>Resulting Reverberation Time (RT) with applied treatment; the value shown in brackets is the difference between this and the recommended (average) value.</extracomment>
            <translation>应用吸声处理后的混响时间；括号中的值为该值与推荐（平均）值之差。</translation>
        </message>
        <message>
            <source>89</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, sf)</extracomment>
            <translation>房间平均等效吸声面积 (250-2000Hz, 平方英尺)</translation>
        </message>
        <message>
            <source>90</source>
            <extracomment>The room absorbs no sound at %s: the reverberation time cannot be computed.</extracomment>
            <translation>房间在 %s 下不吸声：无法计算混响时间。</translation>
        </message>
        <message>
            <source>91</source>
            <extracomment>The volume of the room is not above 0: the reverberation time cannot be computed.</extracomment>
            <translation>房间体积不大于 0：无法计算混响时间。</translation>
        </message>
        <message>
            <source>92</source>
            <extracomment>The material "%s" is not in the acoustic database.</extracomment>
            <translation>材料“%s”不在声学数据库中。</translation>
        </message>
        <message>
            <source>17731</source>
            <extracomment>- without treatment and without objects:</extracomment>
            <translation>- 无吸声处理且无物体:</translation>
        </message>
        <message>
            <source>17732</source>
            <extracomment>- with treatment and without objects:</extracomment>
            <translation>- 有吸声处理且无物体:</translation>
        </message>
        <message>
            <source>17733</source>
            <extracomment>- without treatment and with objects:</extracomment>
            <translation>- 无吸声处理且有物体:</translation>
        </message>
        <message>
            <source>17734</source>
            <extracomment>- with treatment and with objects:</extracomment>
            <translation>- 有吸声处理且有物体:</translation>
        </message>
        <message>
            <source>17735</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Korvandel 的 Ceiling Quantora</translation>
        </message>
    </context>
</TS>
