<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_GB">
    <context>
        <name>CAboutBox</name>
        <message>
            <source>About Ceiling Quantora</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ceiling Quantora Version 3.1
Copyright © 2005-XXXX Quantora</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CAcousticChartPage</name>
        <message>
            <source>Graphical Results</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy the chart to the clipboard as a picture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Print ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print the chart on one page with a header</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save the chart as a BMP, JPEG or PNG picture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The chart could not be printed.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CAcousticDataPage</name>
        <message>
            <source>Data Window</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Structure</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rooms and their surfaces</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Room</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Height of the room</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Height %1:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Volume %1:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Clear all selections</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove every material, door and window of the room</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Use of the room</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ty&amp;pe:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Recommended for 500Hz:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Basic Surface</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose the basic material</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change the selected material, window or door</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add a window</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add a door</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove the selected window or door</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Full area:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add a treatment or object</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change the selected treatment or object</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove the selected treatment or object</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CAcousticReportPage</name>
        <message>
            <source>Detailed Results</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print the report with a page header</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy the selected text, or the whole report, to the clipboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change &amp;font...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose the font of the report</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sa&amp;ve As...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save the report as rich text or plain text</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S&amp;hort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the report without the materials used</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The report could not be printed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt||</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The report could not be saved as %1.
%2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CAdressPPage</name>
        <message>
            <source>The country of the address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Show this info in results forms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose the font in which the address is printed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Address font</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Company &amp;Name:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C&amp;ontact Name:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Street Address:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Town &amp;&amp; Post Code:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Co&amp;untry:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tel/Fa&amp;x:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;e-mail:</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CAnnotationMenu</name>
        <message>
            <source>Line weight %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CAnnotationTools</name>
        <message>
            <source>Move</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move point</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change text</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add to gallery</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CBaseMatDlg</name>
        <message>
            <source>Material of the surface</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CCarton</name>
        <message>
            <source>No product record to read the packaging from.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The product record has no field %1; the packaging is left as it was.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CCeilingCostPropPage</name>
        <message>
            <source>Ceiling Cost Settings Default Values</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Labour cost of a carpenter per hour</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Labour cost of a foreman per hour</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Labour cost of a non-skilled worker per hour</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Waste added to the material, in percent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Attic stock, in percent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Overhead on labour, in percent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Overhead on material, in percent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Profit, in percent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Labour Cost (Rate Per Hour)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Carpenter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Foreman</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Non Skilled</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Other Settings (in %)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Waste (%)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Attic Stock (%)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Overhead and Profit Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Overhead on &amp;Labour (%)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Overhead on &amp;Material (%)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Profit (%)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The Values set in this dialog will affect only the new projects. To change these values in current project you must edit them directly in result's forms.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CColorData</name>
        <message>
            <source>There are no colour variants in table %1.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CCurrencyPropPage</name>
        <message>
            <source>Tax Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tax on labour, in percent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tax on components other than panels, in percent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tax on panels, in percent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tax Default Values (%)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Labour:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDlgCeilingReport</name>
        <message>
            <source>Guide spec</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The guide specification; you may edit it before printing or exporting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The template the text is made from</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Template name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The product range offered when selecting items</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>T&amp;ype</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Select Items From Database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose other products for this guide specification</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print the text with a page header</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy the selection, or the whole text when nothing is selected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Export ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save the text as an RTF or a plain-text file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change &amp;font ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Set the face and size of the whole text</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rich Text Format (*.rtf);;Text Files (*.txt)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Font</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The page is too small to print on.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDlgCeilingReportWarning</name>
        <message>
            <source>Guide spec</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDlgDimLineProp</name>
        <message>
            <source>Text &amp;above DimLine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Text &amp;bellow DimLine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The length stands above the line</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The length stands below the line</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>How the lines to the measured points are drawn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Side Lines:</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDlgEditCeilings</name>
        <message>
            <source>Edit </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(insert corner)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(move corner)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Displacement across, </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Displacement up, </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;X:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Y:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Use &amp;Mouse</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Place the corner with the mouse in the drawing; a click ends</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDlgEmailConfig</name>
        <message>
            <source>Configuration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sender</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>How the server checks who you are</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Authentication Method</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Username</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Kept in the desktop's password store, not in the settings file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Password</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Server</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name or address of the SMTP server</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Host Name/ Address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>25, 587 (STARTTLS) or 465 (TLS)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>P&amp;ort Number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Misc</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Local address to send from</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Bind To</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Encoding</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Message P&amp;riority</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send all messages &amp;MIME encoded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto &amp;connect to the internet</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDlgGrid</name>
        <message>
            <source>Grid &amp;&amp; Panels</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Panel Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;TILE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;PLANKS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Units</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Metrics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Imperial</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edge Detail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Module size</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Custom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hangers next to MR co&amp;nnection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hangers spaced &amp;evenly</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Max. &amp;border:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dist&amp;ance:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Grid angle in degrees, 0 to 180</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Grid angle:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preview</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>G&amp;uide spec ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Apply the choice and write the guide specification</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDlgGridEdit</name>
        <message>
            <source>Grid edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Moving </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Main runners:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Cross Sections:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Secondary Grid:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Grid &amp;angle:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Lights:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hangers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Dist:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show &amp;border</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Border panels</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bottom:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Left:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Top:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Right:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lay the grid out with these values</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDlgNewShape</name>
        <message>
            <source>New Polygonal Shape</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Offset of the next corner across</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Offset of the next corner up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Length of the next wall</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Direction of the next wall, degrees clockwise from the right</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;X:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Y:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An&amp;gle:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disable &amp;mouse</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Add point</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A&amp;pply</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Remove last</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDlgNewTreatCeiling</name>
        <message>
            <source>Ceiling Treatment Selection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Area of the ceiling the product covers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Percent:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show best first</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDlgNewTreatment</name>
        <message>
            <source>Material from the acoustic database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Number of objects</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Area the material covers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Percent:</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDlgRectShape</name>
        <message>
            <source>Rectangular shape</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shape dimension</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Width of the room</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Depth of the room</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Width:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Depth:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Width and depth must be numbers greater than 0.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDlgRotate</name>
        <message>
            <source>Rotate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Angle of the turn in whole degrees; the column follows as you change it</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Angle:</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDlgSelectGS</name>
        <message>
            <source>Select Ceiling System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Available Systems</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change the items of this system</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save these items as a new predefined system</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete the chosen predefined system</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Area</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Items included in the selected system</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ceiling System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDlgSendEmail</name>
        <message>
            <source>Send By Email</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;From:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Several addresses are separated by commas or semicolons</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;To:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Cc:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Receives the message without being named in it</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Bcc:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File(s):</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Subject:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>B&amp;ody:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Send</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Co&amp;nfigure ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Server, account and message settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The settings could not be saved.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDlgUpdateInterval</name>
        <message>
            <source>Internet Data File Update</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Check for new data files now</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remind me &amp;tomorrow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remind me in one &amp;week</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remind me in one &amp;month</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CDxfImportDlg</name>
        <message>
            <source>DXF import</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select a layer to import:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please, specify the layer name from where you would like to import a room space. Only closed polygonal spaces will be imported.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The layer whose closed outlines become rooms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Because DXF files does not include the information about units you have to specify here the ratio between DXF units and milimeters. This value will be used during import process. </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 &amp;unit  =</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>How long one drawing unit is</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>inches</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>mm</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CElementPropPage</name>
        <message>
            <source>The product of this element</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Product:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The colour of the chosen product</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C&amp;olour:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ID Number:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data sheet:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Price and installation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Price per unit before the discount</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discount in percent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Installation time in hours per unit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Discount (%):</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Inst. &amp;%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Carpenter rate:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Restore Default Values</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Catalogue price and installation time, no discount</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CGeneralPropPage</name>
        <message>
            <source>General</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Units</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Drawing step across, in the display unit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Drawing step up, in the display unit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;x:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;y:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Hide Start Up Menu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start without the start-up menu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enable/Disable Wizard Assistent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Create Dimension Lines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Create the dimension lines of new rooms automatically</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Result's grid font</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose the font of the results grid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current Font:</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CGridCutting</name>
        <message>
            <source>The stock length of the %1 (%2 mm) is too short to cut the grid lines into pieces. The lines are left uncut; please check the %1 of the ceiling system.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>main runner</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>channel</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CGridLayout</name>
        <message>
            <source>The grid cannot be laid out: the room is too large for the size of its module, or lies too far from the origin of the drawing. Check the module and the outline of the ceiling system.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Main and cross lines still meet at their ends after the grid was shifted %1 times by one millimetre. The last layout is kept; change the grid shift to move the lines apart.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not every panel cell of the room could be traced. The panel count of this ceiling system is incomplete.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CHangersPropPage</name>
        <message>
            <source>Tick the accessories that go with this hanger</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select a ticked accessory to edit its price, discount and installation time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Accessories for this Hanger:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Length Min:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Length Max:</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CHelpInfoDialog</name>
        <message>
            <source>Help</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>For advice on ceiling systems and on this program, please contact the sales office of your country.

United Kingdom and Ireland: +44 20 0000 0000
Benelux: +31 20 000 0000
North America: +1 800 000 0000</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Open PDF Help file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open the user manual in the program language</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CLanguagePropPage</name>
        <message>
            <source>Regional Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The language of the program; it changes at the next start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The country whose product database is used</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Program &amp;Language:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Country Data File:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Local Currency</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 EUR  =</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Units of the local currency for one unit of the data file's currency</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Code of the local currency</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Applied to the Country Data File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Global Discount</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discount on panels, in percent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discount on components other than panels, in percent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Other Componetnts:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Used when reading prices from your original Database file</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CLegendProp</name>
        <message>
            <source>Legend</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current font:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose the font of the legend text</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Font</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CLineGeneration</name>
        <message>
            <source>The grid cannot be laid out: the spacing of its lines is too small for the size of the room.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The grid cannot be laid out: the module width and the band of the main runner must give the main lines a spacing above 0.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The grid cannot be laid out: the module length must give the cross lines a spacing above 0.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The grid cannot be laid out: the channel distance must be above 0.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CMainFrame</name>
        <message>
            <source>Open</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CModulePreview</name>
        <message>
            <source>One module of the grid, turned by the grid angle</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CPaintGalleryDlg</name>
        <message>
            <source>Quantora Gallery</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Insert</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Insert the shape at the origin of the plan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove the shape from the gallery</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CPanelsPropPage</name>
        <message>
            <source>List only the panels of this product range</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>T&amp;ype:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sound Absorp.:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sound absorption coefficient of the panel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sound Atten.:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sound attenuation of the panel in dB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Light Refl.:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Light reflectance of the panel's surface</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CProjectDetailsPage</name>
        <message>
            <source>Basic Info</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The name of the project, as the reports show it</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project &amp;Name:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CPropertySheet</name>
        <message>
            <source>&amp;Apply</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Store the changes and keep the window open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CQtSoundPlayer</name>
        <message>
            <source>No sound output device is available.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The sound file %1 cannot be played: it is no WAV file the sound system can decode.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CQuantoraView</name>
        <message>
            <source>&amp;New</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export ceiling system as XML</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>XML files (*.xml)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CReportPropPage</name>
        <message>
            <source>Paths</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Report Template Source Path</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Folder of the guide-specification templates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Path:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose the folder of the guide-specification templates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current Report Template:</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CResultsView</name>
        <message>
            <source>Please enter a number.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Results</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Text File (*.txt);;HTML Format (*.html)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CReverberationPanel</name>
        <message>
            <source> Reverberation Time </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Freq.:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Octave band (Hz) of the times shown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>With&amp;out Treatm.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> Apply &amp;Treatm.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compute the reverberation time without treatment</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compute the reverberation time with treatment</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time without treatment sounds</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time with treatment sounds</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Play the demonstration without treatment</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Play the demonstration with treatment</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CServices</name>
        <message>
            <source>No more than 255 different panel and light combinations can be placed in one space. Use one of the combinations already placed.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CSpawnMDIChildWnd</name>
        <message>
            <source>Untitled</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CSplashWnd</name>
        <message>
            <source>Suspended ceiling planning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Version</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CStartUpMenuDialog</name>
        <message>
            <source>&amp;Open Existing Project ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>E&amp;xit Application</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Check for new product data now</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Use "&amp;Select Ceiling System" dialog to choose from pre-defined systems</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Do not show this start-up dialog menu next time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disable &amp;Wizard assistent</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CWebDownload</name>
        <message>
            <source>Update product data via Internet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Checking for product data updates ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Steps of the check</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data of the current file received</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stop the check; files downloaded so far are discarded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancelling ...</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CZoomBox</name>
        <message>
            <source>Graphic Zoom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Text Zoom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Zoom of the drawing in percent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Size of the results text in percent</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Command</name>
        <message>
            <source>The command could not be completed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Export Results...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save the results page as text or HTML</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Results</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Active Results Page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print the results page shown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send By &amp;Email...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send the results page by e-mail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send By Email</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;New</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Create a new project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open an existing project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close the active project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save the active project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save the active project with a new name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save As</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open this project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quit the application; prompts to save projects</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Exit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show or hide the toolbar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Toolbar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Status Bar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;OnDraw</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show or hide the OnDraw toolbar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>T&amp;ools</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Edit Point</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show or hide the Edit Point toolbar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show or hide the Edit Grid Row toolbar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show or hide the Zoom toolbar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Results</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show or hide the Results toolbar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show or hide the Columns toolbar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Dimlines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show or hide the Dimlines toolbar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show or hide the Paint toolbar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;About Ceiling Quantora from Korvandel ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Display program information, version number and copyright</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>About</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Help Topics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>List Help topics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Help Topics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Help</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Display help for current task or command</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Help</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ne&amp;xt Pane</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch to the next window pane</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next Pane</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pre&amp;vious Pane</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch back to the previous window pane</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Previous Pane</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Page Set&amp;up...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change the printing margins and the printer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Page Setup</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print the drawing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print &amp;Direct</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print the drawing without asking</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Direct</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the printed pages</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Print Preview</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Undo the last change</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Undo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Redo the change undone last</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Redo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cut the selected column</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy the selected column or shape</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Paste the copied column or shape</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Paste</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Move ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move the selected corner</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Corner</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Insert ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Insert a corner after the selected one</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Insert Corner</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove the selected corner</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove Corner</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Dim Shape Parallel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dimension lines along the outline</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dim Shape Parallel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dim Grid Parallel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Un Dim Corner</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove the dimensioning of the corner</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Un Dim Corner</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Adjust grid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The drawing step starts at the selected corner</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Adjust grid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Enable/Disable Perimeter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Perimeter trim on or off for the selected wall</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Perimeter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Change From/To Main Runner</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Swap the selected row between main runner and cross tee</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Main Runner</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change &amp;type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change panels or lights of the selected cells</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Drawing &amp;Step On/Off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the drawing step and snap to it</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Drawing Step</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Graphics/Text Results</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch between the drawing and the results</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Graphics/Text</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw &amp;Shape</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show room outlines and columns</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw Shape</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw Secondy Grid/Spacer &amp;bar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the secondary grid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw Secondary Grid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw &amp;Main Runners</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the main runners</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw Main Runners</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw &amp;Long CrossTees</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the long cross tees</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw Long CrossTees</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw S&amp;hort CrossTees</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the short cross tees</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw Short CrossTees</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw &amp;Dimensions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the dimension lines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw Dimensions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw H&amp;angers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the hangers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw Hangers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw &amp;Cells</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the panel cells</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw Cells</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Center drawings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Centre the drawing in the window</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Center</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Zoom &amp;in</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enlarge the drawing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Zoom in</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Zoom &amp;out</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reduce the drawing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Zoom out</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C&amp;ustom zoom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Drag a rectangle to fill the window with</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Custom zoom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Best Fit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fit the whole drawing into the window</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Best Fit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1:1&amp;00</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw at the scale 1:100</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1:100</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1:&amp;50</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw at the scale 1:50</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1:50</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1:&amp;25</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draw at the scale 1:25</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1:25</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Area ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A room given by its area alone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Area</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Rectangular...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A new rectangular room</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Polygonal...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A new room drawn corner by corner</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Polygonal Shape</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete the active room</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete Room</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The active room one place later</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Do&amp;wn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The active room one place earlier</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Rectangular</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A new rectangular column</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rectangular Column</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>R&amp;ounded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A new rounded column</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rounded Column</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Polygonal</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A new polygonal column</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Polygonal Column</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Move</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move the selected column</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Column</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rotate the selected column</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rotate Column</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete the selected column</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete Column</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Convert to polygon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The selected column becomes polygonal</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Convert to polygon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Horizontal</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A new horizontal dimension line</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal Dimension</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Vertical</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A new vertical dimension line</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical Dimension</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Slant</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A new slanted dimension line</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Slant Dimension</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Auto Create</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dimension lines along the walls</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wall Dimensions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move the selected dimension line</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Dimension</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete the selected dimension line</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete Dimension</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete A&amp;ll</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete every dimension line</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete All Dimensions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Properties</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Properties of the selected dimension line</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dimension Properties</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;New...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Grid and panels of the room</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New Grid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit the laid-out grid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit Grid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;New Legend</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Place a new legend</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New Legend</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move the legend</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Legend</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove the legend</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove Legend</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Properties of the legend</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Legend Properties</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resi&amp;ze</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resize the legend</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resize Legend</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ceiling &amp;Items...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The items of the active ceiling system</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ceiling Items</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pre&amp;defined Systems ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Apply or store a predefined ceiling system</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Predefined Systems</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project &amp;Details ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project name, date and customer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project Details</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Guide spec ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The guide specification of the ceiling system</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Guide spec</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A&amp;coustic...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The reverberation time of the room</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Acoustic</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D&amp;XF Import ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rooms from a DXF drawing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DXF Import</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Options...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Program options</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Options</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Internet &amp;Update ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Update the product data via Internet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Internet Update</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>E&amp;xport ceiling system as XML</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Write the active ceiling system as an XML file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export XML</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Detailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Results page Detailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Detailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Overhead and Profit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Results page Overhead and Profit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Overhead and Profit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Waste</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Results page Waste</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Waste</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Order &amp;Form</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Results page Order Form</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Order Form</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Global Results</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Results of every open project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Global Results</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Korvandel &amp;Web Site</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open the manufacturer's web site</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Web Site</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Context &amp;Help</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Help on what is clicked next</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Context Help</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Create Panels</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Create panels in the cells</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show result dialog</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel tool</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Give up the tool in progress</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Point edit ended</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Zoom box</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Outline finished</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto-scroll ended</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Repaint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Last corner removed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start-up menu</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>&amp;File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit Room &amp;Corner</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit &amp;Perimeter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit Pa&amp;nel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;View</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Toolbars</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Shape</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;New</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Dimensions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ceiling &amp;Grid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Create &amp;Legend</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Results</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Help</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>DXF Import</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DXF drawings (*.dxf);;All files (*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A modular light takes the place of the panel; the light is removed.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CStringTable</name>
        <message>
            <source>135</source>
            <extracomment>Incompatabile Data File Version.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>137</source>
            <extracomment>Short Cross Sections</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>138</source>
            <extracomment>All data in this project will be lost !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>140</source>
            <extracomment>User Address</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>141</source>
            <extracomment>Long Cross Sections</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>142</source>
            <extracomment>Grid Items Colour Mix. Do you really want items colour difference ?</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>145</source>
            <extracomment>Anti-Corrosive Grid should be used - select grid with resistance 100%RH"</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>148</source>
            <extracomment>Ceiling Items</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>149</source>
            <extracomment>Main Runners</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>150</source>
            <extracomment>Program Options</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>152</source>
            <extracomment>Data file does not exists. Plese select correct source data file in Options dialog box.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>153</source>
            <extracomment>There is no active Ceiling System. Double click in room shape you want to activate.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>155</source>
            <extracomment>Main Channels</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>156</source>
            <extracomment>Panels</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>157</source>
            <extracomment>Hangers</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>158</source>
            <extracomment>Accessories</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>159</source>
            <extracomment>Wedges</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>160</source>
            <extracomment>Hanger Bracket</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>162</source>
            <extracomment>Z Section</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>163</source>
            <extracomment>Noggin Tee</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>164</source>
            <extracomment>Spacer Bar</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>165</source>
            <extracomment>Z section Clip</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>166</source>
            <extracomment>Main Runner Connectors</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>167</source>
            <extracomment>- new system -</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>168</source>
            <extracomment>Hook-on 5mm bevel</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>169</source>
            <extracomment>Hook-on 3mm bevel</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>170</source>
            <extracomment>Spring Bar</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>171</source>
            <extracomment>MR &lt;-&gt; Spring Bar Connector</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>172</source>
            <extracomment>Spring Bar Connector</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>173</source>
            <extracomment>Plug-in Clip</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>174</source>
            <extracomment>Security Clip</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>175</source>
            <extracomment>Ceiling System</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>177</source>
            <extracomment>Do you realy want delete this Grid System ?</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>178</source>
            <extracomment>C&amp;W Wedges</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>179</source>
            <extracomment>Dimension Line Properties</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>195</source>
            <extracomment>Fast Start Up Menu</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>548</source>
            <extracomment>An error occured sending the message, Error:%d
Description:%s</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>549</source>
            <extracomment>An error occured sending the message, Error:%d
Description:%s, Response:%s</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2002</source>
            <extracomment>OnDraw</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2003</source>
            <extracomment>Tools</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2004</source>
            <extracomment>Edit Point</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2005</source>
            <extracomment>Edit Grid Row</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2006</source>
            <extracomment>Zoom</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2007</source>
            <extracomment>Results</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2008</source>
            <extracomment>Toolbar</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2009</source>
            <extracomment>Columns</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2010</source>
            <extracomment>Dimlines</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2011</source>
            <extracomment>Paint</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17669</source>
            <extracomment>Nr.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17670</source>
            <extracomment>Description</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17671</source>
            <extracomment>Item nr.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17672</source>
            <extracomment>pcs</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17673</source>
            <extracomment>Cart.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17674</source>
            <extracomment>kg</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17675</source>
            <extracomment>Nett pr.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17677</source>
            <extracomment>Gross pr.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17678</source>
            <extracomment>Total</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17679</source>
            <extracomment>m2/m</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17680</source>
            <extracomment>Waste (%)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17682</source>
            <extracomment>Total Surface :</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17683</source>
            <extracomment>LAY OUT of Korvandel ceiling : </extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17685</source>
            <extracomment>There are more cells with this ID. Do you want change only current active cell ? </extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17686</source>
            <extracomment>Do you want update your data with current selection ?</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17687</source>
            <extracomment>Labour</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17690</source>
            <extracomment>mm</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17691</source>
            <extracomment>Material</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17692</source>
            <extracomment>Rate/h</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17693</source>
            <extracomment>Quantity</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17694</source>
            <extracomment>Extra Labour</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17695</source>
            <extracomment>Direct Cost</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17696</source>
            <extracomment>Non Skilled</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17697</source>
            <extracomment>Foreman</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17698</source>
            <extracomment>Overhead Labour %</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17699</source>
            <extracomment>Overhead Material %</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17700</source>
            <extracomment>Break Even Cost</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17701</source>
            <extracomment>Profit %</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17702</source>
            <extracomment>Total Installation Cost</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17703</source>
            <extracomment>Extraordinary Cost</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17704</source>
            <extracomment>Material and Carpenter Labour</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17705</source>
            <extracomment>I will convert this file to the new version !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17707</source>
            <extracomment>Database currency is not compatible, please select other data market or define exchange rate for this currency in Options !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17708</source>
            <extracomment>Customer Info</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17709</source>
            <extracomment>Attic Stock (%)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17710</source>
            <extracomment>Carpenter Labour</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17711</source>
            <extracomment>Tax</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17712</source>
            <extracomment>On Panels</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17713</source>
            <extracomment>Other</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17714</source>
            <extracomment>On Labour</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17715</source>
            <extracomment>Street Address</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17716</source>
            <extracomment>City &amp; Zip Code</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17717</source>
            <extracomment>Phone</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17718</source>
            <extracomment>Email</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17719</source>
            <extracomment>Supplier</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17720</source>
            <extracomment>Client</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17723</source>
            <extracomment>Only Surface</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17724</source>
            <extracomment>Rectangular Shape</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17725</source>
            <extracomment>Polygonal Shape</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17726</source>
            <extracomment>Guide spec</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17727</source>
            <extracomment>Acoustic</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17728</source>
            <extracomment>Professional Mode</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17729</source>
            <extracomment>All</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17730</source>
            <extracomment>Wall Connector</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18455</source>
            <extracomment> Lines are intersected !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18458</source>
            <extracomment>You have to add one more point !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18459</source>
            <extracomment>Minimum number of points have to be set !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18462</source>
            <extracomment>Value too big. Restored old value!</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18463</source>
            <extracomment>Too many lights !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18464</source>
            <extracomment>Columns you have created is inside another column. This is unacceptable !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18465</source>
            <extracomment>Now, you have to restart Ceiling Quantora to activate language changes.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18466</source>
            <extracomment>You can add new shape or replace current shape. Do you want add new shape ?</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18467</source>
            <extracomment>Project Details</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18469</source>
            <extracomment>Ready</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18470</source>
            <extracomment>Move mouse to select dimension line distance</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18471</source>
            <extracomment>Set second point</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18473</source>
            <extracomment>Set first point</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18474</source>
            <extracomment>To add new grid system type with preselect data,  you have to create one first ! In main program window click "New Grid" and select all required informations.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18475</source>
            <extracomment>DATE</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18476</source>
            <extracomment>REQUESTED DATE OF DELIVERY</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18477</source>
            <extracomment>ORDER NUMBER</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18478</source>
            <extracomment>DELIVERY ADDRESS</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18479</source>
            <extracomment>METHOD OF PAYEMENT</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18480</source>
            <extracomment>METHOD OF TRANSPORT</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18481</source>
            <extracomment>ORDERED BY</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18482</source>
            <extracomment>PREPAYEMENT</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18483</source>
            <extracomment>ON KREDIT WAY</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18484</source>
            <extracomment>PICK-UP</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18486</source>
            <extracomment>You set light graphicaly into grid layout. The number of lights does not match with previously inserted value in Grid Edit dialog box. It will be synchronized with graphic layout.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18495</source>
            <extracomment>Product data were successfully updated!</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18497</source>
            <extracomment>Error: can only use URLs beginning with https://</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18500</source>
            <extracomment>Calculating results ...</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18501</source>
            <extracomment>Creating panels ...</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18502</source>
            <extracomment>Processing ...</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18505</source>
            <extracomment>Client:</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18506</source>
            <extracomment>Contact:</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18511</source>
            <extracomment>Contact your Korvandel technical office for this Guide spec text.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18512</source>
            <extracomment>Korvandel</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18513</source>
            <extracomment>Project Details</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18516</source>
            <extracomment>You are running Quantora for the first time. Please select Program Language and Country for database file.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18519</source>
            <extracomment>Detailed</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18520</source>
            <extracomment>New system name</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18521</source>
            <extracomment>Detailed results</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18522</source>
            <extracomment>Overhead and Profit</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18523</source>
            <extracomment>Waste Results</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18524</source>
            <extracomment>Order Form</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18526</source>
            <extracomment>English UK</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18527</source>
            <extracomment>English US</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18528</source>
            <extracomment>Spain</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18529</source>
            <extracomment>Germany</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18530</source>
            <extracomment>France</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18531</source>
            <extracomment>Russian</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18532</source>
            <extracomment>Polish</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18533</source>
            <extracomment>Chinese</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18534</source>
            <extracomment>Quantora: Results for Labor Cost Calculations - </extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18535</source>
            <extracomment>m2</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18536</source>
            <extracomment>ft.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18537</source>
            <extracomment>sf.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18538</source>
            <extracomment>in.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18539</source>
            <extracomment>m</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18543</source>
            <extracomment>Type</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18544</source>
            <extracomment>Value</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18545</source>
            <extracomment>( Main )</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18546</source>
            <extracomment>( Secondary )</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18547</source>
            <extracomment>( Channel )</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18548</source>
            <extracomment>Properties</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18549</source>
            <extracomment>Arabic (Windows)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18550</source>
            <extracomment>Baltic (Windows)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18551</source>
            <extracomment>Central European (ISO)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18552</source>
            <extracomment>Central European (Windows)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18553</source>
            <extracomment>Chinese Simplified (GB2312)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18554</source>
            <extracomment>Chinese Simplified (HZ)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18555</source>
            <extracomment>Chinese Traditional (Big5)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18556</source>
            <extracomment>Cyrilic (KOI8-R)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18557</source>
            <extracomment>Cyrillic (Windows)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18558</source>
            <extracomment>Greek (Windows)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18559</source>
            <extracomment>Hebrew (Windows)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18560</source>
            <extracomment>Japanese (JIS)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18561</source>
            <extracomment>Korean</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18562</source>
            <extracomment>Korean (EUC)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18563</source>
            <extracomment>Latin 9 (ISO)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18564</source>
            <extracomment>Thai (Windows)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18565</source>
            <extracomment>Turkish (Windows)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18566</source>
            <extracomment>Unicode (UTF-7)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18567</source>
            <extracomment>Unicode (UTF-8)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18568</source>
            <extracomment>Vietnamese (Windows)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18569</source>
            <extracomment>Western European (ISO)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18570</source>
            <extracomment>Western European (Windows)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18571</source>
            <extracomment>None</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18572</source>
            <extracomment>CRAM MD5</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18573</source>
            <extracomment>AUTH LOGIN</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18574</source>
            <extracomment>AUTH PLAIN</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18575</source>
            <extracomment>None Defined</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18576</source>
            <extracomment>Low</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18577</source>
            <extracomment>Normal</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18578</source>
            <extracomment>High</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18579</source>
            <extracomment>ANY_IP_ADDRESS</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18580</source>
            <extracomment>Please specify a valid SMTP host</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18581</source>
            <extracomment>Please specify a valid username</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18582</source>
            <extracomment>You need to configure your settings first</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18585</source>
            <extracomment>Dorado</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18586</source>
            <extracomment>The program operation was not completed successfully. Please check your INTERNET connection or FIREWALL setting and try again.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18588</source>
            <extracomment>Hold down clip</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18589</source>
            <extracomment>Dutch</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18590</source>
            <extracomment>Data file does not exist ! Would you like to try to download it from the Internet ?</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18591</source>
            <extracomment>There are currently no ceiling systems available for selected country. Please go to Tools/Options menu and select other country in the  regional settings TAB !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18592</source>
            <extracomment>Page %d of %d</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18593</source>
            <extracomment>Italy</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18594</source>
            <extracomment>None</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18595</source>
            <extracomment>Solid</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18596</source>
            <extracomment>Dashed</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18597</source>
            <extracomment>Non Corrosive Hanger has been selected. This Hanger is only available in standard length.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18598</source>
            <extracomment>Plenum Depth is bigger than the max length of selected hanger. You should select a different hanger, decrease plenum depth or select a connection to extend the hanger length if available! Click Yes to modify selection or No to Continue.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18599</source>
            <extracomment>Important Notices:</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18601</source>
            <extracomment>Plenum Depth is bigger than max length of selected hanger. You should modify your selection.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18602</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32839</source>
            <extracomment>Point for dimension line cannot be equal. Set second point again.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32860</source>
            <extracomment>Order to</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32866</source>
            <extracomment>Flatpan</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32867</source>
            <extracomment>Recessa</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32868</source>
            <extracomment>SlimLine</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32869</source>
            <extracomment>H4J4</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32871</source>
            <extracomment>Elvo</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32873</source>
            <extracomment>Recessa W2</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32875</source>
            <extracomment> ,MR Close</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32879</source>
            <extracomment>Click here if you want to calculate a room's reverberation time.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32880</source>
            <extracomment>Click here if you want to create a Guide spec for a suspended ceiling system.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32881</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling without drawing the room's shape.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32882</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a rectangular shaped room.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32883</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a polygonal shaped room.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32884</source>
            <extracomment>Click here if you want to use all the program's features without any automatic assistance - Professional Mode.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32885</source>
            <extracomment>Company Name</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32886</source>
            <extracomment>Tel./Fax.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32887</source>
            <extracomment>Product name</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32888</source>
            <extracomment>Product code</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32889</source>
            <extracomment>sf./feet</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32891</source>
            <extracomment>Comments:</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32894</source>
            <extracomment>Cross Sections</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32895</source>
            <extracomment>Perimeter Trims</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32896</source>
            <extracomment>Lights</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32897</source>
            <extracomment>An error occured during the import process !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32898</source>
            <extracomment>Imported shape is too small, do you want to still import this shape ?</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32899</source>
            <extracomment>Nothing to import in layer %s.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32900</source>
            <extracomment>You did not set area value. The area is 0. Do you want to still close this dialog ?</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32901</source>
            <extracomment>You have to create a shape before using acoustic module !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32902</source>
            <extracomment>Data incompatible. Do you want synchronize data ?</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32903</source>
            <extracomment>Spot Light</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32904</source>
            <extracomment>Modular Light</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32905</source>
            <extracomment>(none)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32906</source>
            <extracomment>Lines could not be intersected !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32907</source>
            <extracomment>Legend</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32908</source>
            <extracomment>Semi-concealed H2J2</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32909</source>
            <extracomment>Semi-concealed QV2</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32910</source>
            <extracomment>Secondary Grid</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32911</source>
            <extracomment>Primary Grid</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32912</source>
            <extracomment>Distance between hangers is too big, max distance is:</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32915</source>
            <extracomment>The selected hanger is not compatible with this planum depth. You have to select new hanger !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32916</source>
            <extracomment>There is a new product data file available now. Choose OK to update, or CANCEL to quit update.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32917</source>
            <extracomment>No new product data file available! Your product data file is up to date.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32918</source>
            <extracomment>There is new CQ Version available. Do you want to go to download page ?</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32919</source>
            <extracomment>Current custom size of panels is out of range ! Possible values have to be between %.2f and %.2f.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32920</source>
            <extracomment>Pounds</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32921</source>
            <extracomment>No Data available for current selection.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32922</source>
            <extracomment>Hangers distance is too small. Bigger Hangers distance has to be set !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32923</source>
            <extracomment>Length is less than or equal to 2 x width</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32924</source>
            <extracomment>Length is greater than 2 x width </extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32940</source>
            <extracomment>sq.in./inches</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>57344</source>
            <extracomment>Ceiling Quantora 3.2</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>57345</source>
            <extracomment>For Help, press F1</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>59137</source>
            <extracomment>CAP</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>59138</source>
            <extracomment>NUM</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>59139</source>
            <extracomment>SCRL</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CAcousticStrings</name>
        <message>
            <source>1</source>
            <extracomment>No item selected !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>3</source>
            <extracomment>File is corrupt !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>4</source>
            <extracomment>You cannot modify base material.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>5</source>
            <extracomment>Illegal count !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>6</source>
            <extracomment>Illegal lenght !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>7</source>
            <extracomment>This selection already exists.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>8</source>
            <extracomment>This material is already selected with different surface value.
 Do you want to update it with surface you selected ?</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>9</source>
            <extracomment>You are over 100% !!!</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>10</source>
            <extracomment>OUT OF MEMORY : Cannot initialize data</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>11</source>
            <extracomment>No material selected for wall nr.%d</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>12</source>
            <extracomment>No material selected for floor !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>13</source>
            <extracomment>No material selected for ceiling!</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>15</source>
            <extracomment>Bad input for  height !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17</source>
            <extracomment>Acoustic Report</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>18</source>
            <extracomment>Ceiling</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>19</source>
            <extracomment>Floor</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>20</source>
            <extracomment>Walls</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>21</source>
            <extracomment>Wall nr.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>22</source>
            <extracomment>Material</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>23</source>
            <extracomment>Surface </extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>24</source>
            <extracomment>Objects</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>25</source>
            <extracomment>Reverberation Time (in seconds)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>26</source>
            <extracomment>Frequency (Hz)     :</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>27</source>
            <extracomment>Recommended RT     :</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>28</source>
            <extracomment>RT  Without Treatm.:</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>29</source>
            <extracomment>RT With Treatment  :</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>30</source>
            <extracomment>Sound Reduction(dB):</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>31</source>
            <extracomment>Height of the room :</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>32</source>
            <extracomment>Volume of the room :</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>33</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, m²)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>36</source>
            <extracomment>Used Material information</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>37</source>
            <extracomment>Area(m2)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>38</source>
            <extracomment>Name</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>39</source>
            <extracomment> Basic Surf.: </extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>40</source>
            <extracomment> Treatment:</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>44</source>
            <extracomment>Number</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>46</source>
            <extracomment>Number :</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>47</source>
            <extracomment>No Treatment selected !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>48</source>
            <extracomment>List of objects in the room :</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>49</source>
            <extracomment>New Object</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>50</source>
            <extracomment>Edit Treatment</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>51</source>
            <extracomment>Edit Object</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>52</source>
            <extracomment>New Treatment</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>53</source>
            <extracomment>This program, which uses the Sabin formula to calculate reverberation times, should be considered as giving indicative results only.  It is intended to be used for acoustically non-critical spaces such as offices, classrooms, restaurants, meeting rooms etc with volumes less than about 500m3. For other larger or more critical situations the specialist advice of an acoustician is recommended.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>54</source>
            <extracomment>Average Alpha S    :</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>55</source>
            <extracomment>Building</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>56</source>
            <extracomment>Room nr.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>59</source>
            <extracomment>Columns</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>60</source>
            <extracomment>Column nr.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>62</source>
            <extracomment>Selected material you is already used as treatment material !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>63</source>
            <extracomment>No material selected for column %d</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>64</source>
            <extracomment> Windows:</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>65</source>
            <extracomment> Doors:</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>66</source>
            <extracomment> Unspoken material:</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>67</source>
            <extracomment>RT - Reverberation time</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>68</source>
            <extracomment>Important Notice !</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>69</source>
            <extracomment>Acoustic</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>71</source>
            <extracomment>(m3)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>73</source>
            <extracomment>(sf)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>74</source>
            <extracomment>(m2)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>75</source>
            <extracomment>(cu.ft.)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>76</source>
            <extracomment>(ft)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>77</source>
            <extracomment>(m)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>78</source>
            <extracomment>Area(sf)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>79</source>
            <extracomment>Saving the chart failed.
Please check the destination and try again.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>80</source>
            <extracomment>RT (difference)</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>81</source>
            <extracomment>Reverberation Time without and with treatment</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>82</source>
            <extracomment>Frequencie in Hz</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>83</source>
            <extracomment>Reverberation time in seconds</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>84</source>
            <extracomment>Min-Max</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>85</source>
            <extracomment>w/o Treat.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>86</source>
            <extracomment>w. Treat.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>87</source>
            <extracomment>Hz: %s, RT: %0.2f</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>88</source>
            <extracomment>Resulting Reverberation Time (RT) with applied treatment; the value shown in brackets is the difference between this and the recommended (average) value.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>90</source>
            <extracomment>The room absorbs no sound at %s: the reverberation time cannot be computed.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>91</source>
            <extracomment>The volume of the room is not above 0: the reverberation time cannot be computed.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>92</source>
            <extracomment>The material "%s" is not in the acoustic database.</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17731</source>
            <extracomment>- without treatment and without objects:</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17732</source>
            <extracomment>- with treatment and without objects:</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17733</source>
            <extracomment>- without treatment and with objects:</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17734</source>
            <extracomment>- with treatment and with objects:</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <source>17735</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
