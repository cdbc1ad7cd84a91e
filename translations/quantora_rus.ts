<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_GB">
    <context>
        <name>AcousticRoomType</name>
        <message>
            <source>Office</source>
            <translation>Офис</translation>
        </message>
        <message>
            <source>Classroom</source>
            <translation>Учебный класс</translation>
        </message>
        <message>
            <source>Conference room</source>
            <translation>Переговорная</translation>
        </message>
        <message>
            <source>Open-plan office</source>
            <translation>Офис открытой планировки</translation>
        </message>
        <message>
            <source>Restaurant</source>
            <translation>Ресторан</translation>
        </message>
        <message>
            <source>Sports hall</source>
            <translation>Спортивный зал</translation>
        </message>
        <message>
            <source>Concert hall</source>
            <translation>Концертный зал</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlg</name>
        <message>
            <source>About Ceiling Quantora</source>
            <translation>О программе Ceiling Quantora</translation>
        </message>
        <message>
            <source>Ceiling Quantora Version %1
Copyright © 2005-XXXX Quantora</source>
            <translation>Ceiling Quantora, версия %1
Copyright © 2005-XXXX Quantora</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlgModel</name>
        <message>
            <source>Version %1</source>
            <translation>Версия %1</translation>
        </message>
        <message>
            <source>All rights reserved.</source>
            <translation>Все права защищены.</translation>
        </message>
        <message>
            <source>Suspended ceiling planning and take-off</source>
            <translation>Проектирование и расчёт материалов подвесных потолков</translation>
        </message>
        <message>
            <source>Programmed by </source>
            <translation>Разработка: </translation>
        </message>
        <message>
            <source>The Quantora developers</source>
            <translation>Команда разработчиков Quantora</translation>
        </message>
        <message>
            <source>Built with the Qt toolkit</source>
            <translation>Создано с помощью инструментария Qt</translation>
        </message>
        <message>
            <source>and other contributors</source>
            <translation>и другие участники</translation>
        </message>
        <message>
            <source>SQLite is in the public domain</source>
            <translation>SQLite является общественным достоянием</translation>
        </message>
        <message>
            <source>Thanks to </source>
            <translation>Спасибо </translation>
        </message>
        <message>
            <source>The ceiling systems division</source>
            <translation>Отделу потолочных систем</translation>
        </message>
        <message>
            <source>everyone who tested and reported</source>
            <translation>всем, кто тестировал и сообщал об ошибках</translation>
        </message>
        <message>
            <source>our planners</source>
            <translation>нашим проектировщикам</translation>
        </message>
        <message>
            <source>our installers</source>
            <translation>нашим монтажникам</translation>
        </message>
        <message>
            <source>our customers</source>
            <translation>нашим заказчикам</translation>
        </message>
        <message>
            <source>Build ID: %1</source>
            <translation>Номер сборки: %1</translation>
        </message>
    </context>
    <context>
        <name>CAcousticGraph</name>
        <message>
            <source>Graphical Results</source>
            <translation>Графические результаты</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Копировать в буфер</translation>
        </message>
        <message>
            <source>Copy the chart to the clipboard as a picture</source>
            <translation>Копировать диаграмму в буфер обмена как рисунок</translation>
        </message>
        <message>
            <source>&amp;Print ...</source>
            <translation>Пе&amp;чать ...</translation>
        </message>
        <message>
            <source>Print the chart on one page with a header</source>
            <translation>Печать диаграммы на одной странице с заголовком</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Сохранить</translation>
        </message>
        <message>
            <source>Save the chart as a BMP, JPEG, GIF or PNG picture</source>
            <translation>Сохранить диаграмму как рисунок BMP, JPEG, GIF или PNG</translation>
        </message>
        <message>
            <source>The chart could not be printed.</source>
            <translation>Не удалось распечатать диаграмму.</translation>
        </message>
        <message>
            <source>Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif|PNG Image (*.png)|*.png||</source>
            <translation>Точечный рисунок (*.bmp)|*.bmp|Изображение JPEG (*.jpg)|*.jpg|Изображение GIF (*.gif)|*.gif|Изображение PNG (*.png)|*.png||</translation>
        </message>
        <message>
            <source>Save Chart</source>
            <translation>Сохранить диаграмму</translation>
        </message>
    </context>
    <context>
        <name>CAcousticSheetModel</name>
        <message>
            <source>%1 s</source>
            <translation>%1 с</translation>
        </message>
        <message>
            <source>? s</source>
            <translation>? с</translation>
        </message>
    </context>
    <context>
        <name>CAcusticDlg</name>
        <message>
            <source>Data Window</source>
            <translation>Окно данных</translation>
        </message>
        <message>
            <source>&amp;Structure</source>
            <translation>&amp;Структура</translation>
        </message>
        <message>
            <source>Rooms and their surfaces</source>
            <translation>Помещения и их поверхности</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Помещение</translation>
        </message>
        <message>
            <source>Height of the room</source>
            <translation>Высота помещения</translation>
        </message>
        <message>
            <source>&amp;Height %1:</source>
            <translation>&amp;Высота %1:</translation>
        </message>
        <message>
            <source>Volume %1:</source>
            <translation>Объём %1:</translation>
        </message>
        <message>
            <source>&amp;Clear all selections</source>
            <translation>Сн&amp;ять все выбранное</translation>
        </message>
        <message>
            <source>Remove every material, door and window of the room</source>
            <translation>Удалить все материалы, двери и окна помещения</translation>
        </message>
        <message>
            <source>Use of the room</source>
            <translation>Назначение помещения</translation>
        </message>
        <message>
            <source>Ty&amp;pe:</source>
            <translation>&amp;Тип:</translation>
        </message>
        <message>
            <source>Recommended for 500Hz:</source>
            <translation>Рекомендовано для 500 Гц:</translation>
        </message>
        <message>
            <source>Basic Surface</source>
            <translation>Основная поверхность</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Choose the basic material</source>
            <translation>Выбрать основной материал</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Change the selected material, window or door</source>
            <translation>Изменить выбранный материал, окно или дверь</translation>
        </message>
        <message>
            <source>Add a window</source>
            <translation>Добавить окно</translation>
        </message>
        <message>
            <source>Add a door</source>
            <translation>Добавить дверь</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Remove the selected window or door</source>
            <translation>Удалить выбранное окно или дверь</translation>
        </message>
        <message>
            <source>Full area:</source>
            <translation>Общая площадь:</translation>
        </message>
        <message>
            <source>Add a treatment or object</source>
            <translation>Добавить облицовку или объект</translation>
        </message>
        <message>
            <source>Change the selected treatment or object</source>
            <translation>Изменить выбранную облицовку или объект</translation>
        </message>
        <message>
            <source>Remove the selected treatment or object</source>
            <translation>Удалить выбранную облицовку или объект</translation>
        </message>
    </context>
    <context>
        <name>CAcusticDlgModel</name>
        <message>
            <source>Treatment &amp;&amp; Windows:</source>
            <translation>Облицовка &amp;&amp; окна:</translation>
        </message>
        <message>
            <source>%1 - %2 s</source>
            <translation>%1 - %2 с</translation>
        </message>
    </context>
    <context>
        <name>CAcusticResults</name>
        <message>
            <source>Detailed Results</source>
            <translation>Подробные результаты</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>Пе&amp;чать...</translation>
        </message>
        <message>
            <source>Print the report with a page header</source>
            <translation>Печать отчёта с заголовком страницы</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Копировать в буфер</translation>
        </message>
        <message>
            <source>Copy the selected text, or the whole report, to the clipboard</source>
            <translation>Копировать выделенный текст или весь отчёт в буфер обмена</translation>
        </message>
        <message>
            <source>Change &amp;font...</source>
            <translation>&amp;Шрифт...</translation>
        </message>
        <message>
            <source>Choose the font of the report</source>
            <translation>Выбрать шрифт отчёта</translation>
        </message>
        <message>
            <source>Sa&amp;ve As...</source>
            <translation>Сохранить к&amp;ак...</translation>
        </message>
        <message>
            <source>Save the report as rich text or plain text</source>
            <translation>Сохранить отчёт в формате RTF или как обычный текст</translation>
        </message>
        <message>
            <source>S&amp;hort</source>
            <translation>К&amp;ратко</translation>
        </message>
        <message>
            <source>Show the report without the materials used</source>
            <translation>Показать отчёт без использованных материалов</translation>
        </message>
        <message>
            <source>The report could not be printed.</source>
            <translation>Не удалось распечатать отчёт.</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt||</source>
            <translation>Формат RTF (*.rtf)|*.rtf|Текстовые файлы (*.txt)|*.txt||</translation>
        </message>
        <message>
            <source>Save Acoustic Report</source>
            <translation>Сохранить акустический отчёт</translation>
        </message>
        <message>
            <source>The report could not be saved as %1.
%2</source>
            <translation>Не удалось сохранить отчёт как %1.
%2</translation>
        </message>
    </context>
    <context>
        <name>CAdressPP</name>
        <message>
            <source>The country of the address</source>
            <translation>Страна адреса</translation>
        </message>
        <message>
            <source>S&amp;how this information in the results forms</source>
            <translation>&amp;Показывать в формах результатов</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>&amp;Шрифт ...</translation>
        </message>
        <message>
            <source>Choose the font in which the address is printed</source>
            <translation>Выбрать шрифт для печати адреса</translation>
        </message>
        <message>
            <source>Address Font</source>
            <translation>Шрифт адреса</translation>
        </message>
        <message>
            <source>Company &amp;Name:</source>
            <translation>&amp;Название компании:</translation>
        </message>
        <message>
            <source>C&amp;ontact Name:</source>
            <translation>&amp;Контактное лицо:</translation>
        </message>
        <message>
            <source>&amp;Street Address:</source>
            <translation>&amp;Улица, дом:</translation>
        </message>
        <message>
            <source>&amp;Town &amp;&amp; Post Code:</source>
            <translation>&amp;Город &amp;&amp; индекс:</translation>
        </message>
        <message>
            <source>Co&amp;untry:</source>
            <translation>Ст&amp;рана:</translation>
        </message>
        <message>
            <source>Tel/Fa&amp;x:</source>
            <translation>Тел./&amp;факс:</translation>
        </message>
        <message>
            <source>&amp;e-mail:</source>
            <translation>&amp;E-mail:</translation>
        </message>
    </context>
    <context>
        <name>CAnnotationMenu</name>
        <message>
            <source>Line weight %1</source>
            <translation>Толщина линии %1</translation>
        </message>
    </context>
    <context>
        <name>CAnnotationTools</name>
        <message>
            <source>&amp;Move</source>
            <translation>П&amp;ереместить</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>Переместить &amp;точку</translation>
        </message>
        <message>
            <source>Co&amp;lor</source>
            <translation>&amp;Цвет</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>&amp;Изменить текст</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Копировать</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Удалить</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Добавить в &amp;галерею</translation>
        </message>
    </context>
    <context>
        <name>CArchiveException</name>
        <message>
            <source>damaged acoustic data: state %1</source>
            <translation>повреждённые акустические данные: состояние %1</translation>
        </message>
        <message>
            <source>column outline exceeds the acoustic data left</source>
            <translation>контур колонны превышает оставшиеся акустические данные</translation>
        </message>
        <message>
            <source>a count of rooms in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>количество помещений в акустических данных (%1), отрицательное или превышающее оставшиеся данные</translation>
        </message>
        <message>
            <source>a room or column point in the acoustic data that is not a number</source>
            <translation>точка помещения или колонны в акустических данных, не являющаяся числом</translation>
        </message>
        <message>
            <source>a material's surface, share or absorption value in the acoustic data that is not a number</source>
            <translation>площадь, доля или значение поглощения материала в акустических данных, не являющиеся числом</translation>
        </message>
        <message>
            <source>a count of materials in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>количество материалов в акустических данных (%1), отрицательное или превышающее оставшиеся данные</translation>
        </message>
        <message>
            <source>a room height or floor area in the acoustic data that is not a number</source>
            <translation>высота или площадь пола помещения в акустических данных, не являющиеся числом</translation>
        </message>
        <message>
            <source>a count of outline points in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>количество точек контура в акустических данных (%1), отрицательное или превышающее оставшиеся данные</translation>
        </message>
        <message>
            <source>a count of wall openings in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>количество проёмов в стенах в акустических данных (%1), отрицательное или превышающее оставшиеся данные</translation>
        </message>
        <message>
            <source>damaged wall openings in the acoustic data</source>
            <translation>повреждённые проёмы в стенах в акустических данных</translation>
        </message>
        <message>
            <source>a count of columns in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>количество колонн в акустических данных (%1), отрицательное или превышающее оставшиеся данные</translation>
        </message>
        <message>
            <source>damaged annotations: the space count differs from the project's</source>
            <translation>повреждённые надписи: количество помещений отличается от количества в проекте</translation>
        </message>
        <message>
            <source>damaged annotations: more shapes than the bytes left</source>
            <translation>повреждённые надписи: фигур больше, чем оставшихся байтов</translation>
        </message>
        <message>
            <source>damaged annotations: bytes after the last shape</source>
            <translation>повреждённые надписи: байты после последней фигуры</translation>
        </message>
        <message>
            <source>damaged shape: unknown kind</source>
            <translation>повреждённая фигура: неизвестный вид</translation>
        </message>
        <message>
            <source>damaged shape: pen width other than 1, 4 or 7</source>
            <translation>повреждённая фигура: толщина пера не 1, 4 или 7</translation>
        </message>
        <message>
            <source>damaged shape: more points than the bytes left</source>
            <translation>повреждённая фигура: точек больше, чем оставшихся байтов</translation>
        </message>
        <message>
            <source>damaged shape: a point count the kind cannot have</source>
            <translation>повреждённая фигура: количество точек, невозможное для этого вида</translation>
        </message>
        <message>
            <source>damaged shape: a coordinate that is not a number</source>
            <translation>повреждённая фигура: координата, не являющаяся числом</translation>
        </message>
        <message>
            <source>a surface per carton that is not a number</source>
            <translation>площадь на коробку, не являющаяся числом</translation>
        </message>
        <message>
            <source>a carton weight that is not a number</source>
            <translation>вес коробки, не являющийся числом</translation>
        </message>
        <message>
            <source>a grid line's end point that is not a number</source>
            <translation>конечная точка линии каркаса, не являющаяся числом</translation>
        </message>
        <message>
            <source>a cell corner that is not a number</source>
            <translation>угол ячейки, не являющийся числом</translation>
        </message>
        <message>
            <source>an item price, discount or installation time that is not a number</source>
            <translation>цена, скидка или время монтажа позиции, не являющиеся числом</translation>
        </message>
        <message>
            <source>a grid component's exposed width that is not a number</source>
            <translation>видимая ширина профиля каркаса, не являющаяся числом</translation>
        </message>
        <message>
            <source>a grid component's stock length that is not a number</source>
            <translation>длина поставки профиля каркаса, не являющаяся числом</translation>
        </message>
        <message>
            <source>a grid component's height that is not a number</source>
            <translation>высота профиля каркаса, не являющаяся числом</translation>
        </message>
        <message>
            <source>a grid component's thickness that is not a number</source>
            <translation>толщина профиля каркаса, не являющаяся числом</translation>
        </message>
        <message>
            <source>a custom module width that is not a number</source>
            <translation>ширина пользовательского модуля, не являющаяся числом</translation>
        </message>
        <message>
            <source>a custom module length that is not a number</source>
            <translation>длина пользовательского модуля, не являющаяся числом</translation>
        </message>
        <message>
            <source>a minimum border size that is not a number</source>
            <translation>минимальный размер края, не являющийся числом</translation>
        </message>
        <message>
            <source>a channel shift that is not a number</source>
            <translation>смещение U-профилей, не являющееся числом</translation>
        </message>
        <message>
            <source>a channel distance that is not a number</source>
            <translation>расстояние между U-профилями, не являющееся числом</translation>
        </message>
        <message>
            <source>a largest channel border that is not a number</source>
            <translation>наибольший край U-профилей, не являющийся числом</translation>
        </message>
        <message>
            <source>a plenum depth that is not a number</source>
            <translation>высота запотолочного пространства, не являющаяся числом</translation>
        </message>
        <message>
            <source>a ceiling area that is not a number</source>
            <translation>площадь потолка, не являющаяся числом</translation>
        </message>
        <message>
            <source>a main-runner stock length of 0, below 0 or not a number</source>
            <translation>длина поставки несущего профиля, равная 0, меньше 0 или не являющаяся числом</translation>
        </message>
        <message>
            <source>a trim stock length that is not a number</source>
            <translation>длина поставки пристенного угла, не являющаяся числом</translation>
        </message>
        <message>
            <source>a chosen panel with a side below 1 mm</source>
            <translation>выбранная панель со стороной меньше 1 мм</translation>
        </message>
        <message>
            <source>a hanger distance below 0 or not a number</source>
            <translation>расстояние между подвесами меньше 0 или не являющееся числом</translation>
        </message>
        <message>
            <source>a hanger distance that is not a number</source>
            <translation>расстояние между подвесами, не являющееся числом</translation>
        </message>
        <message>
            <source>a largest distance of a hanger to the wall that is not a number</source>
            <translation>наибольшее расстояние от подвеса до стены, не являющееся числом</translation>
        </message>
        <message>
            <source>a hanger gauge that is not a number</source>
            <translation>калибр подвеса, не являющийся числом</translation>
        </message>
        <message>
            <source>a hanger mark that is not a number</source>
            <translation>отметка подвеса, не являющаяся числом</translation>
        </message>
        <message>
            <source>a panel size that is not a number or below 0</source>
            <translation>размер панели, не являющийся числом или меньше 0</translation>
        </message>
        <message>
            <source>a panel thickness that is not a number</source>
            <translation>толщина панели, не являющаяся числом</translation>
        </message>
        <message>
            <source>a panel's sound absorption that is not a number</source>
            <translation>звукопоглощение панели, не являющееся числом</translation>
        </message>
        <message>
            <source>a panel's sound attenuation that is not a number</source>
            <translation>звукоизоляция панели, не являющаяся числом</translation>
        </message>
        <message>
            <source>a panel's light reflectance that is not a number</source>
            <translation>отражение света панели, не являющееся числом</translation>
        </message>
        <message>
            <source>a trim gauge that is not a number</source>
            <translation>толщина пристенного угла, не являющаяся числом</translation>
        </message>
        <message>
            <source>a service with type code 0</source>
            <translation>сочетание панели и светильника с кодом типа 0</translation>
        </message>
        <message>
            <source>a service element that is null or repeated</source>
            <translation>элемент сочетания панели и светильника, пустой или повторный</translation>
        </message>
        <message>
            <source>two services with the same type code</source>
            <translation>два сочетания панели и светильника с одинаковым кодом типа</translation>
        </message>
        <message>
            <source>a dimension line point that is not a number</source>
            <translation>точка размерной линии, не являющаяся числом</translation>
        </message>
        <message>
            <source>legend corner is not a finite number</source>
            <translation>угол легенды не является конечным числом</translation>
        </message>
        <message>
            <source>an outline corner that is not a number</source>
            <translation>угол контура, не являющийся числом</translation>
        </message>
        <message>
            <source>a drawing offset that is not a number</source>
            <translation>смещение чертежа, не являющееся числом</translation>
        </message>
        <message>
            <source>unexpected end of file</source>
            <translation>неожиданный конец файла</translation>
        </message>
        <message>
            <source>count %1 exceeds the data left</source>
            <translation>количество %1 превышает оставшиеся данные</translation>
        </message>
        <message>
            <source>string length %1 exceeds the data left</source>
            <translation>длина строки %1 превышает оставшиеся данные</translation>
        </message>
        <message>
            <source>a class name of %1 characters</source>
            <translation>имя класса длиной %1 символов</translation>
        </message>
        <message>
            <source>unknown class "%1"</source>
            <translation>неизвестный класс «%1»</translation>
        </message>
        <message>
            <source>class "%1" stored with schema %2</source>
            <translation>класс «%1» сохранён со схемой %2</translation>
        </message>
        <message>
            <source>a class index %1 never stored</source>
            <translation>индекс класса %1, который не был сохранён</translation>
        </message>
        <message>
            <source>an object index %1 never stored or no longer held</source>
            <translation>индекс объекта %1, который не был сохранён или больше не доступен</translation>
        </message>
        <message>
            <source>unexpected class "%1"</source>
            <translation>неожиданный класс «%1»</translation>
        </message>
        <message>
            <source>objects nested too deeply</source>
            <translation>слишком глубоко вложенные объекты</translation>
        </message>
        <message>
            <source>a null object where one is required</source>
            <translation>пустой объект там, где требуется объект</translation>
        </message>
        <message>
            <source>a repeated object where a new one is required</source>
            <translation>повторный объект там, где требуется новый</translation>
        </message>
        <message>
            <source>bytes after the last record that are not an extension block</source>
            <translation>байты после последней записи, не являющиеся блоком расширения</translation>
        </message>
        <message>
            <source>bytes after the extension block</source>
            <translation>байты после блока расширения</translation>
        </message>
        <message>
            <source>damaged project settings: a cost value that is not a number</source>
            <translation>повреждённые настройки проекта: стоимостное значение, не являющееся числом</translation>
        </message>
        <message>
            <source>damaged project settings: a value that is not a number</source>
            <translation>повреждённые настройки проекта: значение, не являющееся числом</translation>
        </message>
    </context>
    <context>
        <name>CBaseMatDlg</name>
        <message>
            <source>Basic Surface Material</source>
            <translation>Основной материал поверхности</translation>
        </message>
        <message>
            <source>Material of the surface</source>
            <translation>Материал поверхности</translation>
        </message>
    </context>
    <context>
        <name>CCarton</name>
        <message>
            <source>No product record to read the packaging from.</source>
            <translation>Нет записи о продукте для чтения упаковки.</translation>
        </message>
        <message>
            <source>The product record has no field %1; the packaging is left as it was.</source>
            <translation>В записи о продукте нет поля %1; упаковка оставлена без изменений.</translation>
        </message>
    </context>
    <context>
        <name>CCeilingCostProp</name>
        <message>
            <source>Ceiling Cost Settings Default Values</source>
            <translation>Стоимость потолка: значения по умолчанию</translation>
        </message>
        <message>
            <source>Labour cost of a carpenter per hour</source>
            <translation>Стоимость работы монтажника в час</translation>
        </message>
        <message>
            <source>Labour cost of a foreman per hour</source>
            <translation>Стоимость работы бригадира в час</translation>
        </message>
        <message>
            <source>Labour cost of a non-skilled worker per hour</source>
            <translation>Стоимость работы подсобного рабочего в час</translation>
        </message>
        <message>
            <source>Waste added to the material, in percent</source>
            <translation>Отходы, добавляемые к материалу, в процентах</translation>
        </message>
        <message>
            <source>Attic stock, in percent</source>
            <translation>Запас материала, в процентах</translation>
        </message>
        <message>
            <source>Overhead on labour, in percent</source>
            <translation>Накладные расходы на работы, в процентах</translation>
        </message>
        <message>
            <source>Overhead on material, in percent</source>
            <translation>Накладные расходы на материал, в процентах</translation>
        </message>
        <message>
            <source>Profit, in percent</source>
            <translation>Прибыль, в процентах</translation>
        </message>
        <message>
            <source>Labour Cost (Rate Per Hour)</source>
            <translation>Стоимость работ (ставка в час)</translation>
        </message>
        <message>
            <source>&amp;Carpenter</source>
            <translation>&amp;Монтажник</translation>
        </message>
        <message>
            <source>F&amp;oreman</source>
            <translation>&amp;Бригадир</translation>
        </message>
        <message>
            <source>&amp;Non-Skilled</source>
            <translation>&amp;Подсобный</translation>
        </message>
        <message>
            <source>Other Settings (in %)</source>
            <translation>Прочие параметры (в %)</translation>
        </message>
        <message>
            <source>&amp;Waste (%)</source>
            <translation>&amp;Отходы (%)</translation>
        </message>
        <message>
            <source>&amp;Attic Stock (%)</source>
            <translation>&amp;Запас (%)</translation>
        </message>
        <message>
            <source>Overhead and Profit Settings</source>
            <translation>Накладные расходы и прибыль</translation>
        </message>
        <message>
            <source>Overhead on &amp;Labour (%)</source>
            <translation>Накладные на &amp;работы (%)</translation>
        </message>
        <message>
            <source>Overhead on &amp;Material (%)</source>
            <translation>Накладные на ма&amp;териал (%)</translation>
        </message>
        <message>
            <source>&amp;Profit (%)</source>
            <translation>Приб&amp;ыль (%)</translation>
        </message>
        <message>
            <source>The values set in this dialog affect only new projects. To change these values in the current project, edit them directly in the results forms.</source>
            <translation>Значения, заданные в этом окне, действуют только для новых проектов. Чтобы изменить их в текущем проекте, правьте их непосредственно в формах результатов.</translation>
        </message>
    </context>
    <context>
        <name>CColorData</name>
        <message>
            <source>There are no colour variants in table %1.</source>
            <translation>В таблице %1 нет цветовых вариантов.</translation>
        </message>
    </context>
    <context>
        <name>CColumns</name>
        <message>
            <source>The walls of column %1 of %2 cross each other.</source>
            <translation>Стены колонны %1 из %2 пересекаются.</translation>
        </message>
        <message>
            <source>Column %1 of %2 stands outside the room or crosses its walls.</source>
            <translation>Колонна %1 из %2 стоит вне помещения или пересекает его стены.</translation>
        </message>
        <message>
            <source>Column %1 of %2 overlaps column %3.</source>
            <translation>Колонна %1 из %2 перекрывает колонну %3.</translation>
        </message>
    </context>
    <context>
        <name>CCommandLine</name>
        <message>
            <source>Quantora: no display to show the window on (DISPLAY is not set). Printing needs none: see Quantora --help.
</source>
            <translation>Quantora: нет дисплея для вывода окна (переменная DISPLAY не задана). Для печати дисплей не нужен: см. Quantora --help.
</translation>
        </message>
        <message>
            <source>--print-to needs the name of the PDF file to print into.</source>
            <translation>Для --print-to нужно имя PDF-файла, в который выполняется печать.</translation>
        </message>
        <message>
            <source>Unknown option "%1".</source>
            <translation>Неизвестный параметр «%1».</translation>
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
            <translation>Использование: Quantora [ФАЙЛ]
               Quantora --print ФАЙЛ
               Quantora --print-to ВЫХОД.pdf ФАЙЛ

Проектирование подвесных потолков. Без ФАЙЛА создаётся новый проект.

  ФАЙЛ                   проект (.quantora), который нужно открыть
  --print ФАЙЛ           печатает лист чертежа из ФАЙЛА на принтере по умолчанию
  --print-to ВЫХОД ФАЙЛ  печатает лист чертежа из ФАЙЛА в PDF-файл ВЫХОД
  -h, --help             показывает этот текст

Для печати не нужны ни окно, ни дисплей; программа завершается, когда лист
напечатан, с кодом 0, или с кодом 1, если напечатать не удалось.
</translation>
        </message>
    </context>
    <context>
        <name>CCostRange</name>
        <message>
            <source>Please enter a number above %1 and up to %2.</source>
            <translation>Введите число больше %1 и не больше %2.</translation>
        </message>
        <message>
            <source>Please enter a number from %1 to %2.</source>
            <translation>Введите число от %1 до %2.</translation>
        </message>
        <message>
            <source>Some values of "%1" lay outside their ranges and were brought to the nearest value allowed:
%2</source>
            <translation>Некоторые значения в «%1» выходили за пределы допустимого диапазона и были заменены ближайшим допустимым значением:
%2</translation>
        </message>
        <message>
            <source>Some values of the program's settings lay outside their ranges and were brought to the nearest value allowed:
%1</source>
            <translation>Некоторые значения настроек программы выходили за пределы допустимого диапазона и были заменены ближайшим допустимым значением:
%1</translation>
        </message>
        <message>
            <source>Some values of the program's settings were no numbers, and their defaults are used:
%1</source>
            <translation>Некоторые значения настроек программы не были числами; используются их значения по умолчанию:
%1</translation>
        </message>
    </context>
    <context>
        <name>CCurrencyProp</name>
        <message>
            <source>Tax Settings</source>
            <translation>Налоги</translation>
        </message>
        <message>
            <source>Tax on labour, in percent</source>
            <translation>Налог на работы, в процентах</translation>
        </message>
        <message>
            <source>Tax on components other than panels, in percent</source>
            <translation>Налог на комплектующие, кроме панелей, в процентах</translation>
        </message>
        <message>
            <source>Tax on panels, in percent</source>
            <translation>НДС на панели, в процентах</translation>
        </message>
        <message>
            <source>Tax Default Values (%)</source>
            <translation>Налоги по умолчанию (%)</translation>
        </message>
        <message>
            <source>&amp;Labour:</source>
            <translation>&amp;Работы:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Прочие комплектующие:</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>Па&amp;нели:</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReport</name>
        <message>
            <source>Guide Specification</source>
            <translation>Техническое описание</translation>
        </message>
        <message>
            <source>The guide specification; you may edit it before printing or exporting</source>
            <translation>Техническое описание; его можно изменить перед печатью или экспортом</translation>
        </message>
        <message>
            <source>The template the text is made from</source>
            <translation>Шаблон, по которому составлен текст</translation>
        </message>
        <message>
            <source>&amp;Template name</source>
            <translation>&amp;Имя шаблона</translation>
        </message>
        <message>
            <source>The product range offered when selecting items</source>
            <translation>Ассортимент продуктов, предлагаемый при выборе позиций</translation>
        </message>
        <message>
            <source>T&amp;ype</source>
            <translation>&amp;Тип</translation>
        </message>
        <message>
            <source>&amp;Select Items From Database</source>
            <translation>&amp;Выбрать позиции из базы</translation>
        </message>
        <message>
            <source>Choose other products for this guide specification</source>
            <translation>Выбрать другие продукты для этого технического описания</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Печать...</translation>
        </message>
        <message>
            <source>Print the text with a page header</source>
            <translation>Печать текста с заголовком страницы</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Копировать в буфер</translation>
        </message>
        <message>
            <source>Copy the selection, or the whole text when nothing is selected</source>
            <translation>Копировать выделенное или весь текст, если ничего не выделено</translation>
        </message>
        <message>
            <source>&amp;Export ...</source>
            <translation>&amp;Экспорт ...</translation>
        </message>
        <message>
            <source>Save the text as an RTF or a plain-text file</source>
            <translation>Сохранить текст в файл RTF или в текстовый файл</translation>
        </message>
        <message>
            <source>Change &amp;font ...</source>
            <translation>&amp;Шрифт ...</translation>
        </message>
        <message>
            <source>Set the face and size of the whole text</source>
            <translation>Задать гарнитуру и размер всего текста</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf);;Text Files (*.txt)</source>
            <translation>Формат RTF (*.rtf);;Текстовые файлы (*.txt)</translation>
        </message>
        <message>
            <source>Export Guide Specification</source>
            <translation>Экспорт технического описания</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Не удалось записать файл %1: %2</translation>
        </message>
        <message>
            <source>Guide Specification Font</source>
            <translation>Шрифт технического описания</translation>
        </message>
        <message>
            <source>The page is too small to print on.</source>
            <translation>Страница слишком мала для печати.</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReportWarning</name>
        <message>
            <source>Guide Specification Not Available</source>
            <translation>Техническое описание недоступно</translation>
        </message>
    </context>
    <context>
        <name>CDlgDimLineProp</name>
        <message>
            <source>Dimension Line Properties</source>
            <translation>Свойства размерной линии</translation>
        </message>
        <message>
            <source>Text &amp;above dimension line</source>
            <translation>Текст &amp;над размерной линией</translation>
        </message>
        <message>
            <source>Text &amp;below dimension line</source>
            <translation>Текст &amp;под размерной линией</translation>
        </message>
        <message>
            <source>The length stands above the line</source>
            <translation>Размер стоит над линией</translation>
        </message>
        <message>
            <source>The length stands below the line</source>
            <translation>Размер стоит под линией</translation>
        </message>
        <message>
            <source>How the lines to the measured points are drawn</source>
            <translation>Как рисуются выносные линии к измеряемым точкам</translation>
        </message>
        <message>
            <source>&amp;Side Lines:</source>
            <translation>&amp;Выносные линии:</translation>
        </message>
    </context>
    <context>
        <name>CDlgEditCeilings</name>
        <message>
            <source>Insert Corner</source>
            <translation>Вставить угол</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Переместить угол</translation>
        </message>
        <message>
            <source>Displacement across, %1</source>
            <translation>Смещение по горизонтали, %1</translation>
        </message>
        <message>
            <source>Displacement up, %1</source>
            <translation>Смещение по вертикали, %1</translation>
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
            <translation>&amp;Мышью</translation>
        </message>
        <message>
            <source>Place the corner with the mouse in the drawing; a click ends</source>
            <translation>Укажите угол мышью на чертеже; щелчок завершает</translation>
        </message>
    </context>
    <context>
        <name>CDlgEmailConfig</name>
        <message>
            <source>E-mail Configuration</source>
            <translation>Настройка e-mail</translation>
        </message>
        <message>
            <source>Sender</source>
            <translation>Отправитель</translation>
        </message>
        <message>
            <source>How the server checks who you are</source>
            <translation>Как сервер проверяет вашу подлинность</translation>
        </message>
        <message>
            <source>&amp;Authentication Method</source>
            <translation>&amp;Метод аутентификации</translation>
        </message>
        <message>
            <source>&amp;Username</source>
            <translation>&amp;Имя пользователя</translation>
        </message>
        <message>
            <source>Kept in the desktop's password store, never written to the settings file; without such a store only until the program ends</source>
            <translation>Хранится в хранилище паролей рабочего стола и никогда не записывается в файл настроек; без такого хранилища — только до завершения программы</translation>
        </message>
        <message>
            <source>&amp;Password</source>
            <translation>&amp;Пароль</translation>
        </message>
        <message>
            <source>Server</source>
            <translation>Сервер</translation>
        </message>
        <message>
            <source>Name or address of the SMTP server</source>
            <translation>Имя или адрес SMTP-сервера</translation>
        </message>
        <message>
            <source>&amp;Host Name/Address</source>
            <translation>Имя/адрес &amp;сервера</translation>
        </message>
        <message>
            <source>25, 587 (STARTTLS) or 465 (TLS)</source>
            <translation>25, 587 (STARTTLS) или 465 (TLS)</translation>
        </message>
        <message>
            <source>P&amp;ort Number</source>
            <translation>Номер п&amp;орта</translation>
        </message>
        <message>
            <source>Misc</source>
            <translation>Разное</translation>
        </message>
        <message>
            <source>Local address to send from</source>
            <translation>Локальный адрес для отправки</translation>
        </message>
        <message>
            <source>&amp;Bind To</source>
            <translation>При&amp;вязать к</translation>
        </message>
        <message>
            <source>&amp;Encoding</source>
            <translation>&amp;Кодировка</translation>
        </message>
        <message>
            <source>Message P&amp;riority</source>
            <translation>П&amp;риоритет сообщения</translation>
        </message>
        <message>
            <source>Send all messages &amp;MIME encoded</source>
            <translation>Отправлять все сообщения в кодировке &amp;MIME</translation>
        </message>
        <message>
            <source>Auto-&amp;connect to the Internet</source>
            <translation>&amp;Автоматически подключаться к Интернету</translation>
        </message>
    </context>
    <context>
        <name>CDlgGrid</name>
        <message>
            <source>Min. size of border panel</source>
            <translation>Мин. размер краевой панели</translation>
        </message>
        <message>
            <source>Grid &amp; Panels</source>
            <translation>Каркас &amp; панели</translation>
        </message>
        <message>
            <source>Panel Type</source>
            <translation>Тип панелей</translation>
        </message>
        <message>
            <source>&amp;TILE</source>
            <translation>&amp;ПЛИТЫ</translation>
        </message>
        <message>
            <source>&amp;PLANKS</source>
            <translation>РЕ&amp;ЙКИ</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Единицы</translation>
        </message>
        <message>
            <source>&amp;Metric</source>
            <translation>&amp;Метрические</translation>
        </message>
        <message>
            <source>&amp;Imperial</source>
            <translation>Д&amp;юймовые</translation>
        </message>
        <message>
            <source>Edge Detail</source>
            <translation>Тип кромки</translation>
        </message>
        <message>
            <source>Module size</source>
            <translation>Размер модуля</translation>
        </message>
        <message>
            <source>&amp;Custom</source>
            <translation>&amp;Другой</translation>
        </message>
        <message>
            <source>Hangers next to MR co&amp;nnection</source>
            <translation>Подвесы у с&amp;оединения НП</translation>
        </message>
        <message>
            <source>Hangers spaced &amp;evenly</source>
            <translation>Подвесы равном&amp;ерно</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Расстояние:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Макс. до &amp;стены:</translation>
        </message>
        <message>
            <source>Max. &amp;border:</source>
            <translation>Макс. &amp;край:</translation>
        </message>
        <message>
            <source>Dist&amp;ance:</source>
            <translation>Р&amp;асстояние:</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in x</source>
            <translation>Наименьшая ширина краевой панели по x</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in y</source>
            <translation>Наименьшая ширина краевой панели по y</translation>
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
            <translation>Угол каркаса в градусах, от 0 до 180</translation>
        </message>
        <message>
            <source>&amp;Grid angle:</source>
            <translation>&amp;Угол каркаса:</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Просмотр</translation>
        </message>
        <message>
            <source>G&amp;uide spec ...</source>
            <translation>Тех&amp;ническое описание ...</translation>
        </message>
        <message>
            <source>Apply the choice and write the guide specification</source>
            <translation>Применить выбор и составить техническое описание</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Введите целое число от 0 до 180.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Введите число.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEdit</name>
        <message>
            <source>Grid Edit</source>
            <translation>Правка каркаса</translation>
        </message>
        <message>
            <source>Moving (%1)</source>
            <translation>Перемещение (%1)</translation>
        </message>
        <message>
            <source>&amp;Main runners:</source>
            <translation>&amp;Несущие профили:</translation>
        </message>
        <message>
            <source>&amp;Cross Sections:</source>
            <translation>&amp;Поперечные профили:</translation>
        </message>
        <message>
            <source>&amp;Secondary Grid:</source>
            <translation>&amp;Вторичный каркас:</translation>
        </message>
        <message>
            <source>Grid &amp;angle:</source>
            <translation>&amp;Угол каркаса:</translation>
        </message>
        <message>
            <source>&amp;Lights:</source>
            <translation>Све&amp;тильники:</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Подвесы (%1)</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Расстояние:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Макс. до &amp;стены:</translation>
        </message>
        <message>
            <source>Show &amp;border</source>
            <translation>Показать &amp;край</translation>
        </message>
        <message>
            <source>Border panels (%1)</source>
            <translation>Краевые панели (%1)</translation>
        </message>
        <message>
            <source>Bottom:</source>
            <translation>Снизу:</translation>
        </message>
        <message>
            <source>Left:</source>
            <translation>Слева:</translation>
        </message>
        <message>
            <source>Top:</source>
            <translation>Сверху:</translation>
        </message>
        <message>
            <source>Right:</source>
            <translation>Справа:</translation>
        </message>
        <message>
            <source>Lay the grid out with these values</source>
            <translation>Разложить каркас с этими значениями</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEditModel</name>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Введите целое число от 0 до 180.</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and %1.</source>
            <translation>Введите целое число от 0 до %1.</translation>
        </message>
        <message>
            <source>The hanger distance must lie between %1 and %2 %3.</source>
            <translation>Расстояние между подвесами должно быть от %1 до %2 %3.</translation>
        </message>
        <message>
            <source>The hanger distance to the wall must lie between %1 and %2 %3.</source>
            <translation>Расстояние от подвесов до стены должно быть от %1 до %2 %3.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridModel</name>
        <message>
            <source>Choose an edge detail first.</source>
            <translation>Сначала выберите тип кромки.</translation>
        </message>
        <message>
            <source>Area (%1)</source>
            <translation>Площадь (%1)</translation>
        </message>
        <message>
            <source>Plenum Depth (%1)</source>
            <translation>Высота запотолочного пространства (%1)</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Подвесы (%1)</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfo</name>
        <message>
            <source>Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>For advice on ceiling systems and on this program, please contact the sales office of your country.

United Kingdom and Ireland: +44 20 0000 0000
Benelux: +31 20 000 0000
North America: +1 800 000 0000</source>
            <translation>За консультацией по потолочным системам и по этой программе обращайтесь в отдел продаж вашей страны.

Великобритания и Ирландия: +44 20 0000 0000
Бенилюкс: +31 20 000 0000
Северная Америка: +1 800 000 0000</translation>
        </message>
        <message>
            <source>&amp;Open PDF Help file</source>
            <translation>&amp;Открыть справку PDF</translation>
        </message>
        <message>
            <source>Open the user manual in the program language</source>
            <translation>Открыть руководство пользователя на языке программы</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfoModel</name>
        <message>
            <source>The user manual was not found:
 %1</source>
            <translation>Руководство пользователя не найдено:
 %1</translation>
        </message>
        <message>
            <source>The user manual could not be opened. Is a PDF viewer installed?
 %1</source>
            <translation>Не удалось открыть руководство пользователя. Установлена ли программа просмотра PDF?
 %1</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewShape</name>
        <message>
            <source>New Polygonal Shape (%1)</source>
            <translation>Новый многоугольник (%1)</translation>
        </message>
        <message>
            <source>The next corner, measured from the last corner:</source>
            <translation>Следующий угол, отсчитанный от последнего угла:</translation>
        </message>
        <message>
            <source>Offset of the next corner across, from the last corner</source>
            <translation>Смещение следующего угла по горизонтали от последнего угла</translation>
        </message>
        <message>
            <source>Offset of the next corner up, from the last corner</source>
            <translation>Смещение следующего угла по вертикали от последнего угла</translation>
        </message>
        <message>
            <source>Length of the next wall, from the last corner</source>
            <translation>Длина следующей стены от последнего угла</translation>
        </message>
        <message>
            <source>Direction of the next wall from the last corner, degrees clockwise from the right</source>
            <translation>Направление следующей стены от последнего угла, градусы по часовой стрелке от направления вправо</translation>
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
            <translation>&amp;Расстояние:</translation>
        </message>
        <message>
            <source>An&amp;gle:</source>
            <translation>&amp;Угол:</translation>
        </message>
        <message>
            <source>Disable &amp;mouse</source>
            <translation>Отключить &amp;мышь</translation>
        </message>
        <message>
            <source>&amp;Add point</source>
            <translation>&amp;Добавить точку</translation>
        </message>
        <message>
            <source>A&amp;pply</source>
            <translation>&amp;Применить</translation>
        </message>
        <message>
            <source>&amp;Remove last</source>
            <translation>Уда&amp;лить последнюю</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Готово</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatCeiling</name>
        <message>
            <source>Surface%1:</source>
            <translation>Площадь %1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Общая площадь %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Доступная площадь %1:</translation>
        </message>
        <message>
            <source>Ceiling Treatment Selection</source>
            <translation>Выбор облицовки потолка</translation>
        </message>
        <message>
            <source>Area of the ceiling the product covers</source>
            <translation>Площадь потолка, покрытая продуктом</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Процент:</translation>
        </message>
        <message>
            <source>Show best first</source>
            <translation>Сначала лучшие</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatment</name>
        <message>
            <source>Surface %1:</source>
            <translation>Площадь %1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Общая площадь %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Доступная площадь %1:</translation>
        </message>
        <message>
            <source>Absorption Characteristics</source>
            <translation>Характеристики звукопоглощения</translation>
        </message>
        <message>
            <source>Freq. (Hz) :</source>
            <translation>Частота (Гц):</translation>
        </message>
        <message>
            <source>Coefficients:</source>
            <translation>Коэффициенты:</translation>
        </message>
        <message>
            <source>NRC</source>
            <translation>NRC</translation>
        </message>
        <message>
            <source>Material from the acoustic database</source>
            <translation>Материал из акустической базы</translation>
        </message>
        <message>
            <source>Number of objects</source>
            <translation>Количество объектов</translation>
        </message>
        <message>
            <source>Area the material covers</source>
            <translation>Площадь, покрытая материалом</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Процент:</translation>
        </message>
    </context>
    <context>
        <name>CDlgRectShape</name>
        <message>
            <source>The room is too large: width and depth can be at most %1 %2.</source>
            <translation>Помещение слишком большое: ширина и глубина не могут превышать %1 %2.</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Прямоугольная форма</translation>
        </message>
        <message>
            <source>Shape dimensions (%1)</source>
            <translation>Размеры формы (%1)</translation>
        </message>
        <message>
            <source>Width of the room</source>
            <translation>Ширина помещения</translation>
        </message>
        <message>
            <source>Depth of the room</source>
            <translation>Глубина помещения</translation>
        </message>
        <message>
            <source>&amp;Width:</source>
            <translation>&amp;Ширина:</translation>
        </message>
        <message>
            <source>&amp;Depth:</source>
            <translation>&amp;Глубина:</translation>
        </message>
        <message>
            <source>Width and depth must be numbers greater than 0.</source>
            <translation>Ширина и глубина должны быть числами больше 0.</translation>
        </message>
    </context>
    <context>
        <name>CDlgRotate</name>
        <message>
            <source>Rotate Column</source>
            <translation>Повернуть колонну</translation>
        </message>
        <message>
            <source>Angle of the turn in whole degrees; the column follows as you change it</source>
            <translation>Угол поворота в целых градусах; колонна поворачивается при изменении</translation>
        </message>
        <message>
            <source>&amp;Angle:</source>
            <translation>&amp;Угол:</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGS</name>
        <message>
            <source>Select Ceiling System</source>
            <translation>Выбор потолочной системы</translation>
        </message>
        <message>
            <source>&amp;Available Systems</source>
            <translation>&amp;Доступные системы</translation>
        </message>
        <message>
            <source>Change the items of this system</source>
            <translation>Изменить позиции этой системы</translation>
        </message>
        <message>
            <source>Save these items as a new predefined system</source>
            <translation>Сохранить эти позиции как новую типовую систему</translation>
        </message>
        <message>
            <source>Delete the chosen predefined system</source>
            <translation>Удалить выбранную типовую систему</translation>
        </message>
        <message>
            <source>Current settings</source>
            <translation>Текущие параметры</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Площадь</translation>
        </message>
        <message>
            <source>Items included in the selected system</source>
            <translation>Позиции, входящие в выбранную систему</translation>
        </message>
        <message>
            <source>New Predefined System</source>
            <translation>Новая типовая система</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Имя:</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Введите число.</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGSModel</name>
        <message>
            <source>The ceiling system file "%1" cannot be deleted.
%2</source>
            <translation>Не удаётся удалить файл потолочной системы «%1».
%2</translation>
        </message>
    </context>
    <context>
        <name>CDlgSendEmail</name>
        <message>
            <source>Send by E-mail</source>
            <translation>Отправить по e-mail</translation>
        </message>
        <message>
            <source>&amp;From:</source>
            <translation>&amp;От:</translation>
        </message>
        <message>
            <source>Several addresses are separated by commas or semicolons</source>
            <translation>Несколько адресов разделяются запятыми или точками с запятой</translation>
        </message>
        <message>
            <source>&amp;To:</source>
            <translation>&amp;Кому:</translation>
        </message>
        <message>
            <source>&amp;Cc:</source>
            <translation>Ко&amp;пия:</translation>
        </message>
        <message>
            <source>Receives the message without being named in it</source>
            <translation>Получает сообщение, не будучи в нём указан</translation>
        </message>
        <message>
            <source>&amp;Bcc:</source>
            <translation>&amp;Скрытая копия:</translation>
        </message>
        <message>
            <source>File(s):</source>
            <translation>Файл(ы):</translation>
        </message>
        <message>
            <source>&amp;Subject:</source>
            <translation>&amp;Тема:</translation>
        </message>
        <message>
            <source>B&amp;ody:</source>
            <translation>Т&amp;екст:</translation>
        </message>
        <message>
            <source>S&amp;end</source>
            <translation>Отп&amp;равить</translation>
        </message>
        <message>
            <source>Co&amp;nfigure ...</source>
            <translation>&amp;Настроить ...</translation>
        </message>
        <message>
            <source>Server, account and message settings</source>
            <translation>Параметры сервера, учётной записи и сообщений</translation>
        </message>
        <message>
            <source>The settings could not be saved.</source>
            <translation>Не удалось сохранить настройки.</translation>
        </message>
        <message>
            <source>The desktop has no password store that can keep the password. It is kept until the program ends and must be entered again after the next start.</source>
            <translation>На рабочем столе нет хранилища паролей, в котором можно сохранить пароль. Пароль хранится до завершения программы, и после следующего запуска его нужно ввести снова.</translation>
        </message>
    </context>
    <context>
        <name>CDlgStartUpMenu</name>
        <message>
            <source>&amp;Open Existing Project ...</source>
            <translation>&amp;Открыть существующий проект ...</translation>
        </message>
        <message>
            <source>E&amp;xit Application</source>
            <translation>В&amp;ыйти из программы</translation>
        </message>
        <message>
            <source>&amp;Check for new product data now</source>
            <translation>&amp;Проверить новые данные о продуктах сейчас</translation>
        </message>
        <message>
            <source>Use the "&amp;Select Ceiling System" dialog to choose from predefined systems</source>
            <translation>Окно «&amp;Выбор потолочной системы» для выбора из типовых систем</translation>
        </message>
        <message>
            <source>&amp;Do not show this start-up menu next time</source>
            <translation>&amp;Не показывать это стартовое меню в следующий раз</translation>
        </message>
        <message>
            <source>Disable &amp;Wizard assistant</source>
            <translation>Отключить &amp;мастер-помощник</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateInterval</name>
        <message>
            <source>Internet Data File Update</source>
            <translation>Обновление файла данных через Интернет</translation>
        </message>
        <message>
            <source>&amp;Check for new data files now</source>
            <translation>&amp;Проверить новые файлы данных сейчас</translation>
        </message>
        <message>
            <source>Remind me &amp;tomorrow</source>
            <translation>Напомнить &amp;завтра</translation>
        </message>
        <message>
            <source>Remind me in one &amp;week</source>
            <translation>Напомнить через &amp;неделю</translation>
        </message>
        <message>
            <source>Remind me in one &amp;month</source>
            <translation>Напомнить через &amp;месяц</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateIntervalModel</name>
        <message>
            <source>Your product data is more than %1 days old. Would you like to check the Internet for a new version?</source>
            <translation>Данным о продукции больше %1 дн. Проверить наличие новой версии в Интернете?</translation>
        </message>
    </context>
    <context>
        <name>CDxfImportDlg</name>
        <message>
            <source>DXF Import: Layer and Scale</source>
            <translation>Импорт DXF: слой и масштаб</translation>
        </message>
        <message>
            <source>Select a layer to import:</source>
            <translation>Выберите слой для импорта:</translation>
        </message>
        <message>
            <source>Please specify the layer from which you would like to import a room space. Only closed polygonal spaces are imported.</source>
            <translation>Укажите слой, из которого нужно импортировать помещение. Импортируются только замкнутые многоугольные контуры.</translation>
        </message>
        <message>
            <source>The layer whose closed outlines become rooms</source>
            <translation>Слой, замкнутые контуры которого становятся помещениями</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and inches. This value is used during the import.</source>
            <translation>Поскольку файлы DXF не содержат сведений о единицах, здесь нужно указать соотношение между единицами DXF и дюймами. Это значение используется при импорте.</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and millimetres. This value is used during the import.</source>
            <translation>Поскольку файлы DXF не содержат сведений о единицах, здесь нужно указать соотношение между единицами DXF и миллиметрами. Это значение используется при импорте.</translation>
        </message>
        <message>
            <source>1 &amp;unit  =</source>
            <translation>1 &amp;единица  =</translation>
        </message>
        <message>
            <source>How long one drawing unit is</source>
            <translation>Длина одной единицы чертежа</translation>
        </message>
        <message>
            <source>inches</source>
            <translation>дюймов</translation>
        </message>
        <message>
            <source>mm</source>
            <translation>мм</translation>
        </message>
    </context>
    <context>
        <name>CDxfRoomImport</name>
        <message numerus="yes">
            <source>%n line(s) of the layer close no outline and were left out: their ends meet no other line's within 0.01 mm.</source>
            <translation>
                <numerusform>%n линия слоя не замыкает контур и пропущена: её концы не сходятся с концами других линий в пределах 0,01 мм.</numerusform>
                <numerusform>%n линии слоя не замыкают контур и пропущены: их концы не сходятся с концами других линий в пределах 0,01 мм.</numerusform>
                <numerusform>%n линий слоя не замыкают контур и пропущены: их концы не сходятся с концами других линий в пределах 0,01 мм.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer have no length and were left out: their ends lie within 0.01 mm of each other, or so far from the origin that the drawing's numbers cannot tell them apart.</source>
            <translation>
                <numerusform>%n линия слоя не имеет длины и пропущена: её концы лежат в пределах 0,01 мм друг от друга или так далеко от начала координат, что числа чертежа не позволяют их различить.</numerusform>
                <numerusform>%n линии слоя не имеют длины и пропущены: их концы лежат в пределах 0,01 мм друг от друга или так далеко от начала координат, что числа чертежа не позволяют их различить.</numerusform>
                <numerusform>%n линий слоя не имеют длины и пропущены: их концы лежат в пределах 0,01 мм друг от друга или так далеко от начала координат, что числа чертежа не позволяют их различить.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie far from the rest of the layer, more than %1 km from the plan's origin across or up once the layer is placed, farther than a ceiling plan can hold.</source>
            <translation>
                <numerusform>%n контур слоя пропущен: он лежит далеко от остальной части слоя, более чем в %1 км от начала координат плана по горизонтали или вертикали после размещения слоя, дальше, чем вмещает план потолка.</numerusform>
                <numerusform>%n контура слоя пропущены: они лежат далеко от остальной части слоя, более чем в %1 км от начала координат плана по горизонтали или вертикали после размещения слоя, дальше, чем вмещает план потолка.</numerusform>
                <numerusform>%n контуров слоя пропущены: они лежат далеко от остальной части слоя, более чем в %1 км от начала координат плана по горизонтали или вертикали после размещения слоя, дальше, чем вмещает план потолка.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they have corners so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>%n контур слоя пропущен: его вершины лежат так далеко от начала координат чертежа, что их числа уже не содержат целых миллиметров, и его нельзя разместить.</numerusform>
                <numerusform>%n контура слоя пропущены: их вершины лежат так далеко от начала координат чертежа, что их числа уже не содержат целых миллиметров, и их нельзя разместить.</numerusform>
                <numerusform>%n контуров слоя пропущены: их вершины лежат так далеко от начала координат чертежа, что их числа уже не содержат целых миллиметров, и их нельзя разместить.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer were left out: they reach so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>%n линия слоя пропущена: она простирается так далеко от начала координат чертежа, что её числа уже не содержат целых миллиметров, и её нельзя разместить.</numerusform>
                <numerusform>%n линии слоя пропущены: они простираются так далеко от начала координат чертежа, что их числа уже не содержат целых миллиметров, и их нельзя разместить.</numerusform>
                <numerusform>%n линий слоя пропущены: они простираются так далеко от начала координат чертежа, что их числа уже не содержат целых миллиметров, и их нельзя разместить.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they are larger than a ceiling plan can hold, more than %1 km across or up.</source>
            <translation>
                <numerusform>%n контур слоя пропущен: он больше, чем вмещает план потолка, более %1 км по горизонтали или вертикали.</numerusform>
                <numerusform>%n контура слоя пропущены: они больше, чем вмещает план потолка, более %1 км по горизонтали или вертикали.</numerusform>
                <numerusform>%n контуров слоя пропущены: они больше, чем вмещает план потолка, более %1 км по горизонтали или вертикали.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer cross themselves or enclose no area and were left out.</source>
            <translation>
                <numerusform>%n контур слоя пропущен: он пересекает сам себя или не ограничивает никакой площади.</numerusform>
                <numerusform>%n контура слоя пропущены: они пересекают сами себя или не ограничивают никакой площади.</numerusform>
                <numerusform>%n контуров слоя пропущены: они пересекают сами себя или не ограничивают никакой площади.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie inside a column, where no ceiling is laid.</source>
            <translation>
                <numerusform>%n контур слоя пропущен: он лежит внутри колонны, где потолок не монтируется.</numerusform>
                <numerusform>%n контура слоя пропущены: они лежат внутри колонн, где потолок не монтируется.</numerusform>
                <numerusform>%n контуров слоя пропущены: они лежат внутри колонн, где потолок не монтируется.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they repeat another outline of the layer, corner for corner.</source>
            <translation>
                <numerusform>%n контур слоя пропущен: он повторяет другой контур слоя вершина в вершину.</numerusform>
                <numerusform>%n контура слоя пропущены: они повторяют другие контуры слоя вершина в вершину.</numerusform>
                <numerusform>%n контуров слоя пропущены: они повторяют другие контуры слоя вершина в вершину.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they touch, cross or hold a column already in the plan, which an import never changes.</source>
            <translation>
                <numerusform>%n контур слоя пропущен: он касается, пересекает или охватывает колонну, уже имеющуюся в плане, а импорт её никогда не меняет.</numerusform>
                <numerusform>%n контура слоя пропущены: они касаются, пересекают или охватывают колонны, уже имеющиеся в плане, а импорт их никогда не меняет.</numerusform>
                <numerusform>%n контуров слоя пропущены: они касаются, пересекают или охватывают колонны, уже имеющиеся в плане, а импорт их никогда не меняет.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they meet a column of their room at least as large only at a point, or enclose an area with it, and cannot be joined with it into one column.</source>
            <translation>
                <numerusform>%n контур слоя пропущен: он встречается с не меньшей колонной своего помещения лишь в одной точке или охватывает вместе с ней площадь, и его нельзя объединить с ней в одну колонну.</numerusform>
                <numerusform>%n контура слоя пропущены: они встречаются с не меньшей колонной своего помещения лишь в одной точке или охватывают вместе с ней площадь, и их нельзя объединить с ней в одну колонну.</numerusform>
                <numerusform>%n контуров слоя пропущены: они встречаются с не меньшей колонной своего помещения лишь в одной точке или охватывают вместе с ней площадь, и их нельзя объединить с ней в одну колонну.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer touch, overlap or cross another column of their room and were joined with it into one column.</source>
            <translation>
                <numerusform>%n контур слоя касается, перекрывает или пересекает другую колонну своего помещения и объединён с ней в одну колонну.</numerusform>
                <numerusform>%n контура слоя касаются, перекрывают или пересекают другую колонну своего помещения и объединены с ней в одну колонну.</numerusform>
                <numerusform>%n контуров слоя касаются, перекрывают или пересекают другую колонну своего помещения и объединены с ней в одну колонну.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layer reaches more than %1 km from the drawing's origin, farther than a ceiling plan can hold: it was moved by %2 across and %3 up.</source>
            <translation>Слой простирается более чем на %1 км от начала координат чертежа, дальше, чем вмещает план потолка: он сдвинут на %2 по горизонтали и на %3 по вертикали.</translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying within %1 of it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n другой слой этого чертежа, лежащий в пределах %1 от него, сдвигается так же, поэтому слои, импортированные один за другим, сохраняют своё положение.</numerusform>
                <numerusform>%n других слоя этого чертежа, лежащие в пределах %1 от него, сдвигаются так же, поэтому слои, импортированные один за другим, сохраняют своё положение.</numerusform>
                <numerusform>%n других слоёв этого чертежа, лежащие в пределах %1 от него, сдвигаются так же, поэтому слои, импортированные один за другим, сохраняют своё положение.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying inside it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n другой слой этого чертежа, лежащий внутри него, сдвигается так же, поэтому слои, импортированные один за другим, сохраняют своё положение.</numerusform>
                <numerusform>%n других слоя этого чертежа, лежащие внутри него, сдвигаются так же, поэтому слои, импортированные один за другим, сохраняют своё положение.</numerusform>
                <numerusform>%n других слоёв этого чертежа, лежащие внутри него, сдвигаются так же, поэтому слои, импортированные один за другим, сохраняют своё положение.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The layer was moved by %2 across and %3 up with %n other layer(s) of this drawing, lying within %4 of it, which reach more than %1 km from the drawing's origin, farther than a ceiling plan can hold: so layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>Слой сдвинут на %2 по горизонтали и на %3 по вертикали вместе с %n другим слоем этого чертежа, лежащим в пределах %4 от него, который простирается более чем на %1 км от начала координат чертежа, дальше, чем вмещает план потолка: так слои, импортированные один за другим, сохраняют своё положение.</numerusform>
                <numerusform>Слой сдвинут на %2 по горизонтали и на %3 по вертикали вместе с %n другими слоями этого чертежа, лежащими в пределах %4 от него, которые простираются более чем на %1 км от начала координат чертежа, дальше, чем вмещает план потолка: так слои, импортированные один за другим, сохраняют своё положение.</numerusform>
                <numerusform>Слой сдвинут на %2 по горизонтали и на %3 по вертикали вместе с %n другими слоями этого чертежа, лежащими в пределах %4 от него, которые простираются более чем на %1 км от начала координат чертежа, дальше, чем вмещает план потолка: так слои, импортированные один за другим, сохраняют своё положение.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its rooms lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>Слои этого чертежа лежат дальше друг от друга, чем вмещает один план потолка: этот слой не может сохранить своё положение рядом со всеми ними и сдвинут на %1 по горизонтали и на %2 по вертикали, в стороне от помещений, уже имеющихся в плане, и от других слоёв чертежа. Его помещения лежат от %3 до %4 по горизонтали и от %5 до %6 по вертикали.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its columns lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>Слои этого чертежа лежат дальше друг от друга, чем вмещает один план потолка: этот слой не может сохранить своё положение рядом со всеми ними и сдвинут на %1 по горизонтали и на %2 по вертикали, в стороне от помещений, уже имеющихся в плане, и от других слоёв чертежа. Его колонны лежат от %3 до %4 по горизонтали и от %5 до %6 по вертикали.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its rooms, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>Слои этого чертежа лежат дальше друг от друга, чем вмещает один план потолка, и ни одно место в плане не свободно от помещений, уже имеющихся в нём, и от других слоёв чертежа: этот слой сдвинут на %1 по горизонтали и на %2 по вертикали, и его помещения, от %3 до %4 по горизонтали и от %5 до %6 по вертикали, могут лежать поверх других.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its columns, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>Слои этого чертежа лежат дальше друг от друга, чем вмещает один план потолка, и ни одно место в плане не свободно от помещений, уже имеющихся в нём, и от других слоёв чертежа: этот слой сдвинут на %1 по горизонтали и на %2 по вертикали, и его колонны, от %3 до %4 по горизонтали и от %5 до %6 по вертикали, могут лежать поверх других.</translation>
        </message>
    </context>
    <context>
        <name>CElementPriceModel</name>
        <message>
            <source>pcs</source>
            <translation>шт.</translation>
        </message>
        <message>
            <source>Price (%1/%2):</source>
            <translation>Цена (%1/%2):</translation>
        </message>
        <message>
            <source>&amp;Price (%1/%2):</source>
            <translation>&amp;Цена (%1/%2):</translation>
        </message>
        <message>
            <source>Inst. Time (hour/%1):</source>
            <translation>Время монтажа (ч/%1):</translation>
        </message>
        <message>
            <source>Inst. &amp;Time (hour/%1):</source>
            <translation>Время &amp;монтажа (ч/%1):</translation>
        </message>
        <message>
            <source>Cost (%1/%2):</source>
            <translation>Стоимость (%1/%2):</translation>
        </message>
        <message>
            <source>m</source>
            <translation>м</translation>
        </message>
        <message>
            <source>m2</source>
            <translation>м²</translation>
        </message>
        <message>
            <source>ft.</source>
            <translation>фут</translation>
        </message>
        <message>
            <source>sf.</source>
            <translation>кв. фут</translation>
        </message>
    </context>
    <context>
        <name>CElementPropPage</name>
        <message>
            <source>Stock length of one piece</source>
            <translation>Длина поставки одного элемента</translation>
        </message>
        <message>
            <source>The product of this element</source>
            <translation>Продукт этого элемента</translation>
        </message>
        <message>
            <source>Prod&amp;uct:</source>
            <translation>Прод&amp;укт:</translation>
        </message>
        <message>
            <source>The colour of the chosen product</source>
            <translation>Цвет выбранного продукта</translation>
        </message>
        <message>
            <source>C&amp;olour:</source>
            <translation>Цв&amp;ет:</translation>
        </message>
        <message>
            <source>ID Number:</source>
            <translation>Артикул:</translation>
        </message>
        <message>
            <source>Width of the visible face</source>
            <translation>Ширина видимой полки</translation>
        </message>
        <message>
            <source>Face:</source>
            <translation>Полка:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Длина:</translation>
        </message>
        <message>
            <source>Data sheet:</source>
            <translation>Техн. лист:</translation>
        </message>
        <message>
            <source>Price and installation</source>
            <translation>Цена и монтаж</translation>
        </message>
        <message>
            <source>Price per unit before the discount</source>
            <translation>Цена за единицу без скидки</translation>
        </message>
        <message>
            <source>Discount in percent</source>
            <translation>Скидка в процентах</translation>
        </message>
        <message>
            <source>Installation time in hours per unit</source>
            <translation>Время монтажа в часах на единицу</translation>
        </message>
        <message>
            <source>&amp;Discount (%):</source>
            <translation>&amp;Скидка (%):</translation>
        </message>
        <message>
            <source>Carpenter rate:</source>
            <translation>Ставка монтажника:</translation>
        </message>
        <message>
            <source>&amp;Restore Default Values</source>
            <translation>&amp;Восстановить значения по умолчанию</translation>
        </message>
        <message>
            <source>Catalogue price and installation time, no discount</source>
            <translation>Цена по каталогу и время монтажа, без скидки</translation>
        </message>
    </context>
    <context>
        <name>CEmailMessage</name>
        <message>
            <source>The address "%1" is valid, but this mail server cannot take addresses with characters beyond ASCII before the @ (it does not offer SMTPUTF8). Use another address or another server.</source>
            <translation>Адрес «%1» правильный, но этот почтовый сервер не принимает адреса с символами вне ASCII перед @ (он не поддерживает SMTPUTF8). Укажите другой адрес или другой сервер.</translation>
        </message>
    </context>
    <context>
        <name>CGeneralProp</name>
        <message>
            <source>General</source>
            <translation>Общие</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Единицы</translation>
        </message>
        <message>
            <source>&amp;mm</source>
            <translation>&amp;мм</translation>
        </message>
        <message>
            <source>m</source>
            <translation>м</translation>
        </message>
        <message>
            <source>&amp;inches</source>
            <translation>&amp;дюймы</translation>
        </message>
        <message>
            <source>feet</source>
            <translation>футы</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Шаг</translation>
        </message>
        <message>
            <source>Drawing step across, in the display unit</source>
            <translation>Шаг чертежа по горизонтали, в единицах отображения</translation>
        </message>
        <message>
            <source>Drawing step up, in the display unit</source>
            <translation>Шаг чертежа по вертикали, в единицах отображения</translation>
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
            <translation>&amp;Скрыть стартовое меню</translation>
        </message>
        <message>
            <source>Start without the start-up menu</source>
            <translation>Запускать без стартового меню</translation>
        </message>
        <message>
            <source>Enable/Disable Wizard Assistant</source>
            <translation>Вкл./выкл. мастер-помощник</translation>
        </message>
        <message>
            <source>Create Dimension Lines</source>
            <translation>Создание размерных линий</translation>
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation>&amp;Автоматически</translation>
        </message>
        <message>
            <source>Create the dimension lines of new rooms automatically</source>
            <translation>Автоматически создавать размерные линии новых помещений</translation>
        </message>
        <message>
            <source>Result's grid font</source>
            <translation>Шрифт таблицы результатов</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>&amp;Изменить...</translation>
        </message>
        <message>
            <source>Choose the font of the results grid</source>
            <translation>Выбрать шрифт таблицы результатов</translation>
        </message>
        <message>
            <source>Current Font:</source>
            <translation>Текущий шрифт:</translation>
        </message>
        <message>
            <source>Results Grid Font</source>
            <translation>Шрифт таблицы результатов</translation>
        </message>
    </context>
    <context>
        <name>CGeneralPropModel</name>
        <message>
            <source>The step must be greater than 0.</source>
            <translation>Шаг должен быть больше 0.</translation>
        </message>
    </context>
    <context>
        <name>CGridCutting</name>
        <message>
            <source>The stock length of the %1 (%2) is too short to cut the grid lines into pieces. The lines are left uncut; please check the %1 of the ceiling system.</source>
            <translation>Длина поставки элемента «%1» (%2) слишком мала, чтобы разрезать линии каркаса на части. Линии оставлены неразрезанными; проверьте элемент «%1» потолочной системы.</translation>
        </message>
        <message>
            <source>main runner</source>
            <translation>несущий профиль</translation>
        </message>
        <message>
            <source>channel</source>
            <translation>U-профиль</translation>
        </message>
    </context>
    <context>
        <name>CGridLayout</name>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column lies more than %1 %2 from the origin of the drawing, across or up. So far out the layout cannot place its lines and cells to the millimetre; the ceiling system is kept as it is.</source>
            <translation>Каркас невозможно разложить: угол помещения или колонны находится по горизонтали или по вертикали дальше %1 %2 от начала координат чертежа. Так далеко раскладка не может разместить линии и ячейки с точностью до миллиметра; потолочная система остаётся без изменений.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column is not a number. Check the outline of the ceiling system; it is kept as it is.</source>
            <translation>Каркас невозможно разложить: угол помещения или колонны не является числом. Проверьте контур потолочной системы; потолочная система остаётся без изменений.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the room is too large for the size of its module, or lies too far from the origin of the drawing. Check the module and the outline of the ceiling system.</source>
            <translation>Каркас невозможно разложить: помещение слишком велико для размера модуля или находится слишком далеко от начала координат чертежа. Проверьте модуль и контур потолочной системы.</translation>
        </message>
        <message>
            <source>Main and cross lines still meet at their ends after the grid was shifted %1 times by one millimetre. The last layout is kept; change the grid shift to move the lines apart.</source>
            <translation>Несущие и поперечные линии всё ещё сходятся концами после сдвигов каркаса на один миллиметр (число сдвигов: %1). Сохранена последняя раскладка; измените сдвиг каркаса, чтобы развести линии.</translation>
        </message>
        <message>
            <source>Not every panel cell of the room could be traced. The panel count of this ceiling system is incomplete.</source>
            <translation>Не все ячейки панелей помещения удалось определить. Количество панелей этой потолочной системы неполное.</translation>
        </message>
    </context>
    <context>
        <name>CGridSystem</name>
        <message>
            <source>Ceiling area, mm²</source>
            <translation>Площадь потолка, мм²</translation>
        </message>
        <message>
            <source>Distance between hangers, mm</source>
            <translation>Расстояние между подвесами, мм</translation>
        </message>
        <message>
            <source>Largest distance of a hanger to the wall, mm</source>
            <translation>Наибольшее расстояние от подвеса до стены, мм</translation>
        </message>
    </context>
    <context>
        <name>CGridSystemFile</name>
        <message>
            <source>The ceiling system file "%1" cannot be read.</source>
            <translation>Не удаётся прочитать файл потолочной системы «%1».</translation>
        </message>
        <message>
            <source>The ceiling system file "%1" was not written: it would hold a value that cannot be read back (%2).</source>
            <translation>Файл потолочной системы «%1» не записан: он содержал бы значение, которое невозможно прочитать обратно (%2).</translation>
        </message>
        <message>
            <source>bytes after the record</source>
            <translation>байты после записи</translation>
        </message>
        <message>
            <source>values outside their ranges</source>
            <translation>значения вне допустимых диапазонов</translation>
        </message>
        <message>
            <source>values no ceiling system holds</source>
            <translation>значения, которых не бывает ни в одной потолочной системе</translation>
        </message>
        <message>
            <source>The file is damaged or incomplete (%1).</source>
            <translation>Файл повреждён или неполон (%1).</translation>
        </message>
    </context>
    <context>
        <name>CHangersProp</name>
        <message>
            <source>Tick the accessories that go with this hanger</source>
            <translation>Отметьте принадлежности к этому подвесу</translation>
        </message>
        <message>
            <source>Select a ticked accessory to edit its price, discount and installation time</source>
            <translation>Выберите отмеченную принадлежность, чтобы изменить её цену, скидку и время монтажа</translation>
        </message>
        <message>
            <source>&amp;Accessories for this hanger:</source>
            <translation>&amp;Принадлежности к подвесу:</translation>
        </message>
        <message>
            <source>Length Min:</source>
            <translation>Длина мин.:</translation>
        </message>
        <message>
            <source>Length Max:</source>
            <translation>Длина макс.:</translation>
        </message>
    </context>
    <context>
        <name>CHttpClient</name>
        <message>
            <source>The server could not be found.</source>
            <translation>Сервер не найден.</translation>
        </message>
        <message>
            <source>The server could not be reached.</source>
            <translation>Сервер недоступен.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>Сервер не ответил вовремя.</translation>
        </message>
        <message>
            <source>The connection to the server broke off before the transfer was complete.</source>
            <translation>Соединение с сервером прервалось до завершения передачи.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>Не удалось установить защищённое соединение с сервером.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>Не удалось разобрать ответ сервера.</translation>
        </message>
        <message>
            <source>The transfer failed.</source>
            <translation>Передача не удалась.</translation>
        </message>
    </context>
    <context>
        <name>CLanguageProp</name>
        <message>
            <source>Regional Settings</source>
            <translation>Региональные настройки</translation>
        </message>
        <message>
            <source>The language of the program; it changes when the options are confirmed</source>
            <translation>Язык программы; он меняется после подтверждения параметров</translation>
        </message>
        <message>
            <source>The country whose product database is used</source>
            <translation>Страна, база продуктов которой используется</translation>
        </message>
        <message>
            <source>Program &amp;Language:</source>
            <translation>&amp;Язык программы:</translation>
        </message>
        <message>
            <source>&amp;Country Data File:</source>
            <translation>&amp;Файл данных страны:</translation>
        </message>
        <message>
            <source>Local Currency</source>
            <translation>Местная валюта</translation>
        </message>
        <message>
            <source>1 EUR  =</source>
            <translation>1 EUR  =</translation>
        </message>
        <message>
            <source>Units of the local currency for one unit of the data file's currency</source>
            <translation>Единиц местной валюты за одну единицу валюты файла данных</translation>
        </message>
        <message>
            <source>Code of the local currency</source>
            <translation>Код местной валюты</translation>
        </message>
        <message>
            <source>Applied to the Country Data File</source>
            <translation>Применяется к файлу данных страны</translation>
        </message>
        <message>
            <source>Global Discount</source>
            <translation>Общая скидка</translation>
        </message>
        <message>
            <source>Discount on panels, in percent</source>
            <translation>Скидка на панели, в процентах</translation>
        </message>
        <message>
            <source>Discount on components other than panels, in percent</source>
            <translation>Скидка на комплектующие, кроме панелей, в процентах</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Панели:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>Проч&amp;ие комплектующие:</translation>
        </message>
        <message>
            <source>Used when reading prices from the original database file</source>
            <translation>Используется при чтении цен из исходного файла базы данных</translation>
        </message>
    </context>
    <context>
        <name>CLanguagePropModel</name>
        <message>
            <source>The settings database names the data files "%1" and "%2" for this country. Only file names without a folder are accepted; the data files in use are kept.</source>
            <translation>База настроек указывает для этой страны файлы данных «%1» и «%2». Допускаются только имена файлов без папки; используемые файлы данных сохраняются.</translation>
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
            <translation>Легенда</translation>
        </message>
        <message>
            <source>Current font:</source>
            <translation>Текущий шрифт:</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>&amp;Шрифт ...</translation>
        </message>
        <message>
            <source>Choose the font of the legend text</source>
            <translation>Выбрать шрифт текста легенды</translation>
        </message>
        <message>
            <source>Legend Font</source>
            <translation>Шрифт легенды</translation>
        </message>
    </context>
    <context>
        <name>CLineGeneration</name>
        <message>
            <source>The grid cannot be laid out: the room is too large for the spacing of its lines.</source>
            <translation>Каркас невозможно разложить: помещение слишком велико для шага его линий.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module width and the band of the main runner must give the main lines a spacing above 0.</source>
            <translation>Каркас невозможно разложить: ширина модуля и полка несущего профиля должны давать шаг несущих линий больше 0.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module length must give the cross lines a spacing above 0.</source>
            <translation>Каркас невозможно разложить: длина модуля должна давать шаг поперечных линий больше 0.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the channel distance must be above 0.</source>
            <translation>Каркас невозможно разложить: расстояние между U-профилями должно быть больше 0.</translation>
        </message>
    </context>
    <context>
        <name>CMainFrame</name>
        <message>
            <source>Open</source>
            <translation>Открыть</translation>
        </message>
    </context>
    <context>
        <name>CModulePreview</name>
        <message>
            <source>One module of the grid, turned by the grid angle</source>
            <translation>Один модуль каркаса, повёрнутый на угол каркаса</translation>
        </message>
    </context>
    <context>
        <name>COptionField</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Введите число.</translation>
        </message>
        <message>
            <source>Please enter a positive integer.</source>
            <translation>Введите целое положительное число.</translation>
        </message>
    </context>
    <context>
        <name>CPaintGalleryDlg</name>
        <message>
            <source>Quantora Gallery</source>
            <translation>Галерея Quantora</translation>
        </message>
        <message>
            <source>&amp;Insert</source>
            <translation>&amp;Вставить</translation>
        </message>
        <message>
            <source>Insert the shape at the origin of the plan</source>
            <translation>Вставить фигуру в начало координат плана</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Удалить</translation>
        </message>
        <message>
            <source>Remove the shape from the gallery</source>
            <translation>Удалить фигуру из галереи</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>В&amp;ыход</translation>
        </message>
    </context>
    <context>
        <name>CPanelsProp</name>
        <message>
            <source>List only the panels of this product range</source>
            <translation>Показывать только панели этого ассортимента</translation>
        </message>
        <message>
            <source>T&amp;ype:</source>
            <translation>&amp;Тип:</translation>
        </message>
        <message>
            <source>Sound Absorption:</source>
            <translation>Звукопоглощение:</translation>
        </message>
        <message>
            <source>Sound absorption coefficient of the panel</source>
            <translation>Коэффициент звукопоглощения панели</translation>
        </message>
        <message>
            <source>Sound Attenuation:</source>
            <translation>Звукоизоляция:</translation>
        </message>
        <message>
            <source>Sound attenuation of the panel in dB</source>
            <translation>Звукоизоляция панели в дБ</translation>
        </message>
        <message>
            <source>Light Reflectance:</source>
            <translation>Отражение света:</translation>
        </message>
        <message>
            <source>Light reflectance of the panel's surface</source>
            <translation>Коэффициент отражения света поверхности панели</translation>
        </message>
    </context>
    <context>
        <name>CProfile</name>
        <message>
            <source>The setting %1 in "%2" is "%3", not a whole number from %4 to %5.</source>
            <translation>Параметр %1 в «%2» имеет значение «%3», которое не является целым числом от %4 до %5.</translation>
        </message>
        <message>
            <source>The setting %1 of %2 in "%3" is "%4", not a whole number from %5 to %6.</source>
            <translation>Параметр %1 раздела %2 в «%3» имеет значение «%4», которое не является целым числом от %5 до %6.</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPP</name>
        <message>
            <source>Basic Info</source>
            <translation>Основные сведения</translation>
        </message>
        <message>
            <source>The name of the project, as the reports show it</source>
            <translation>Название проекта, как оно указывается в отчётах</translation>
        </message>
        <message>
            <source>Project &amp;Name:</source>
            <translation>&amp;Название проекта:</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>&amp;Дата:</translation>
        </message>
        <message>
            <source>&amp;Set a date</source>
            <translation>&amp;Указать дату</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPPModel</name>
        <message>
            <source>The project's date "%1" cannot be read as a date. It is kept as it is unless you change the date.</source>
            <translation>Дату проекта «%1» не удаётся прочитать как дату. Она сохраняется без изменений, пока вы не измените дату.</translation>
        </message>
        <message>
            <source>The project's date "%1" can be read as more than one day:
%2
It is kept as it is unless you set a date.</source>
            <translation>Дату проекта «%1» можно прочитать как разные дни:
%2
Она сохраняется без изменений, пока вы не укажете дату.</translation>
        </message>
    </context>
    <context>
        <name>CPropertySheet</name>
        <message>
            <source>&amp;Apply</source>
            <translation>&amp;Применить</translation>
        </message>
        <message>
            <source>Store the changes and keep the window open</source>
            <translation>Сохранить изменения, не закрывая окно</translation>
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Назад</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;Далее &gt;</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Готово</translation>
        </message>
    </context>
    <context>
        <name>CQtSoundPlayer</name>
        <message>
            <source>The sounds cannot be played: %1</source>
            <translation>Невозможно воспроизвести звуки: %1</translation>
        </message>
        <message>
            <source>No sound output device is available.</source>
            <translation>Нет доступного устройства вывода звука.</translation>
        </message>
        <message>
            <source>The sound file %1 cannot be played: it is not a WAV file that the sound system can decode.</source>
            <translation>Невозможно воспроизвести звуковой файл %1: это не WAV-файл, который может декодировать звуковая система.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraApp</name>
        <message>
            <source>%1 The default %2 is used.</source>
            <translation>%1 Используется значение по умолчанию %2.</translation>
        </message>
        <message>
            <source>The settings database names the data file "%1" for %2. Only a file name without a folder is accepted; the data files in use are kept.</source>
            <translation>База настроек указывает для %2 файл данных «%1». Допускается только имя файла без папки; используемые файлы данных сохраняются.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraDoc</name>
        <message>
            <source>The previous state of the project could not be restored: %1</source>
            <translation>Не удалось восстановить предыдущее состояние проекта: %1</translation>
        </message>
        <message>
            <source>The project "%1" cannot be opened: %2</source>
            <translation>Не удаётся открыть проект «%1»: %2</translation>
        </message>
        <message>
            <source>The project "%1" cannot be read: the file is damaged or incomplete (%2).</source>
            <translation>Не удаётся прочитать проект «%1»: файл повреждён или неполон (%2).</translation>
        </message>
        <message>
            <source>The saved hours and extraordinary costs of the project "%1" could not be read; they are set to 0.</source>
            <translation>Не удалось прочитать сохранённые часы и дополнительные затраты проекта «%1»; они обнулены.</translation>
        </message>
        <message>
            <source>project space %1 of %2 by %3 %4 across and %5 %4 up</source>
            <translation>пространство проекта %1 из %2 — на %3 %4 по горизонтали и %5 %4 по вертикали</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. Each of these project spaces has been moved as a whole (rooms, columns, dimension lines and annotations) by whole metres, so that it lies within that distance: %4. The file changes only when the project is saved.</source>
            <translation>Проект «%1» начерчен по горизонтали или по вертикали дальше %2 %3 от начала координат чертежа, где каркас невозможно разложить. Каждое из этих пространств проекта перемещено целиком (помещения, колонны, размерные линии и надписи) на целое число метров, так что теперь находится в пределах этого расстояния: %4. Файл изменится только при сохранении проекта.</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. It has been moved as a whole (rooms, columns, dimension lines and annotations) by %4 %3 across and %5 %3 up, so that it lies within that distance. The file changes only when the project is saved.</source>
            <translation>Проект «%1» начерчен по горизонтали или по вертикали дальше %2 %3 от начала координат чертежа, где каркас невозможно разложить. Он перемещён целиком (помещения, колонны, размерные линии и надписи) на %4 %3 по горизонтали и %5 %3 по вертикали, так что теперь находится в пределах этого расстояния. Файл изменится только при сохранении проекта.</translation>
        </message>
        <message>
            <source>The project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the project is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>Проект «%1» слишком широк для чертежа: его помещения и колонны занимают %4 %3 по горизонтали и %5 %3 по вертикали, а каркас можно разложить только в пределах %2 %3 от начала координат чертежа в каждую сторону. Никакое перемещение не приведёт их все в пределы этого расстояния, поэтому проект остаётся там, где он находится в файле, а его потолочные системы с углом за пределами этого расстояния не раскладываются.</translation>
        </message>
        <message>
            <source>Project space %6 of %7 of the project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the space is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>Пространство проекта %6 из %7 проекта «%1» слишком широко для чертежа: его помещения и колонны занимают %4 %3 по горизонтали и %5 %3 по вертикали, а каркас можно разложить только в пределах %2 %3 от начала координат чертежа в каждую сторону. Никакое перемещение не приведёт их все в пределы этого расстояния, поэтому пространство остаётся там, где оно находится в файле, а его потолочные системы с углом за пределами этого расстояния не раскладываются.</translation>
        </message>
        <message>
            <source>The project was not saved to "%1": it holds a value that could not be read back (%2). The file is left as it was.</source>
            <translation>Проект не сохранён в «%1»: он содержит значение, которое невозможно было бы прочитать обратно (%2). Файл остался без изменений.</translation>
        </message>
        <message>
            <source>The project could not be saved to "%1": %2</source>
            <translation>Не удалось сохранить проект в «%1»: %2</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Без имени</translation>
        </message>
        <message>
            <source>The area must be a number from 0 to %1.</source>
            <translation>Площадь должна быть числом от 0 до %1.</translation>
        </message>
        <message>
            <source>Quantora Files (*.quantora)</source>
            <translation>Файлы Quantora (*.quantora)</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Сохранить как</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Сохранить изменения в %1?</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraView</name>
        <message>
            <source>Print Setup</source>
            <translation>Параметры печати</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Export ceiling system as XML</source>
            <translation>Экспорт потолочной системы в XML</translation>
        </message>
        <message>
            <source>XML files (*.xml)</source>
            <translation>Файлы XML (*.xml)</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Новый</translation>
        </message>
    </context>
    <context>
        <name>CReportProp</name>
        <message>
            <source>Paths</source>
            <translation>Пути</translation>
        </message>
        <message>
            <source>Report Template Source Path</source>
            <translation>Путь к шаблонам отчётов</translation>
        </message>
        <message>
            <source>Folder of the guide-specification templates</source>
            <translation>Папка шаблонов технических описаний</translation>
        </message>
        <message>
            <source>&amp;Path:</source>
            <translation>&amp;Путь:</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Обзор...</translation>
        </message>
        <message>
            <source>Choose the folder of the guide-specification templates</source>
            <translation>Выбрать папку шаблонов технических описаний</translation>
        </message>
        <message>
            <source>Current Report Template:</source>
            <translation>Текущий шаблон отчёта:</translation>
        </message>
    </context>
    <context>
        <name>CResultsGrid</name>
        <message>
            <source>Ceiling Quantora Results</source>
            <translation>Результаты Ceiling Quantora</translation>
        </message>
    </context>
    <context>
        <name>CResultsView</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Введите число.</translation>
        </message>
        <message>
            <source>Text File (*.txt);;HTML Format (*.html)</source>
            <translation>Текстовый файл (*.txt);;Формат HTML (*.html)</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Экспорт результатов</translation>
        </message>
    </context>
    <context>
        <name>CReverberationPanel</name>
        <message>
            <source> Reverberation Time </source>
            <translation> Время реверберации </translation>
        </message>
        <message>
            <source>&amp;Freq.:</source>
            <translation>&amp;Частота:</translation>
        </message>
        <message>
            <source>Octave band (Hz) of the times shown</source>
            <translation>Октавная полоса (Гц) показанных значений</translation>
        </message>
        <message>
            <source>With&amp;out Treatm.</source>
            <translation>&amp;Без облиц.</translation>
        </message>
        <message>
            <source> Apply &amp;Treatm.</source>
            <translation> С &amp;облиц.</translation>
        </message>
        <message>
            <source>Compute the reverberation time without treatment</source>
            <translation>Рассчитать время реверберации без облицовки</translation>
        </message>
        <message>
            <source>Compute the reverberation time with treatment</source>
            <translation>Рассчитать время реверберации с облицовкой</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time without treatment sounds</source>
            <translation>Послушать, как звучит помещение со временем реверберации при 500 Гц без облицовки</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time with treatment sounds</source>
            <translation>Послушать, как звучит помещение со временем реверберации при 500 Гц с облицовкой</translation>
        </message>
        <message>
            <source>Play the demonstration without treatment</source>
            <translation>Воспроизвести пример без облицовки</translation>
        </message>
        <message>
            <source>Play the demonstration with treatment</source>
            <translation>Воспроизвести пример с облицовкой</translation>
        </message>
    </context>
    <context>
        <name>CSelectPropertySheetModel</name>
        <message>
            <source>Wedges</source>
            <translation>Клинья</translation>
        </message>
        <message>
            <source>Hanger Bracket</source>
            <translation>Кронштейн подвеса</translation>
        </message>
        <message>
            <source>Z-Section Clip</source>
            <translation>Клипса Z-профиля</translation>
        </message>
        <message>
            <source>Main Runner Connectors</source>
            <translation>Соединители несущих профилей</translation>
        </message>
        <message>
            <source>Wall Connector</source>
            <translation>Пристенный соединитель</translation>
        </message>
        <message>
            <source>MR &lt;-&gt; Spring Bar Connector</source>
            <translation>Соединитель НП &lt;-&gt; пружинная планка</translation>
        </message>
        <message>
            <source>Spring Bar Connector</source>
            <translation>Соединитель пружинной планки</translation>
        </message>
        <message>
            <source>Plug-in Clip</source>
            <translation>Вставная клипса</translation>
        </message>
        <message>
            <source>Security Clip</source>
            <translation>Фиксирующая клипса</translation>
        </message>
        <message>
            <source>C&amp;W Wedges</source>
            <translation>Клинья C&amp;W</translation>
        </message>
        <message>
            <source>L Wedges</source>
            <translation>Клинья L</translation>
        </message>
        <message>
            <source>Accessories</source>
            <translation>Принадлежности</translation>
        </message>
        <message>
            <source>This project keeps the currency it was made in, %1, and its ceiling items are priced in %1. The product data are now used in %2, so the items of this project cannot be chosen from them. A new project takes %2.</source>
            <translation>Этот проект сохраняет валюту, в которой он был создан, %1, и цены его элементов потолка указаны в %1. Данные о продуктах теперь используются в %2, поэтому элементы этого проекта нельзя выбрать из них. Новый проект использует %2.</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Панели</translation>
        </message>
        <message>
            <source>Hangers</source>
            <translation>Подвесы</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Пристенные уголки</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Светильник</translation>
        </message>
    </context>
    <context>
        <name>CServices</name>
        <message>
            <source>No more than 255 different panel and light combinations can be placed in one space. Use one of the combinations already placed.</source>
            <translation>В одном помещении можно разместить не более 255 различных сочетаний панелей и светильников. Используйте одно из уже размещённых сочетаний.</translation>
        </message>
    </context>
    <context>
        <name>CSmtpSender</name>
        <message>
            <source>The server did not accept the user name or the password.</source>
            <translation>Сервер не принял имя пользователя или пароль.</translation>
        </message>
        <message>
            <source>The server offers no encrypted connection, which the message needs.</source>
            <translation>Сервер не предлагает шифрованного соединения, а оно нужно для сообщения.</translation>
        </message>
        <message>
            <source>The server refused to go on.</source>
            <translation>Сервер отказался продолжать.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>Не удалось разобрать ответ сервера.</translation>
        </message>
        <message>
            <source>The SMTP server could not be found.</source>
            <translation>SMTP-сервер не найден.</translation>
        </message>
        <message>
            <source>The SMTP server could not be reached.</source>
            <translation>SMTP-сервер недоступен.</translation>
        </message>
        <message>
            <source>The local address to send from (Bind To) cannot be used.</source>
            <translation>Нельзя использовать локальный адрес для отправки (Bind To).</translation>
        </message>
        <message>
            <source>The SMTP server stopped answering.</source>
            <translation>SMTP-сервер перестал отвечать.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>Не удалось установить защищённое соединение с сервером.</translation>
        </message>
        <message>
            <source>The server refused the message.</source>
            <translation>Сервер отклонил сообщение.</translation>
        </message>
        <message>
            <source>The connection to the server broke off.</source>
            <translation>Соединение с сервером прервалось.</translation>
        </message>
        <message>
            <source>The message could not be sent.</source>
            <translation>Не удалось отправить сообщение.</translation>
        </message>
        <message>
            <source>%1 (server: %2)</source>
            <translation>%1 (сервер: %2)</translation>
        </message>
    </context>
    <context>
        <name>CSplashWnd</name>
        <message>
            <source>Suspended ceiling planning</source>
            <translation>Проектирование подвесных потолков</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Версия</translation>
        </message>
    </context>
    <context>
        <name>CTakeoff</name>
        <message>
            <source>%1 not laid out</source>
            <translation>%1: раскладка не выполнена</translation>
        </message>
        <message>
            <source>Ceiling system</source>
            <translation>Потолочная система</translation>
        </message>
    </context>
    <context>
        <name>CTextDlgModel</name>
        <message>
            <source>New Gallery Item</source>
            <translation>Новый элемент галереи</translation>
        </message>
        <message>
            <source>Text Annotation</source>
            <translation>Текстовая надпись</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Имя:</translation>
        </message>
        <message>
            <source>Type the name of the new gallery item:</source>
            <translation>Введите имя нового элемента галереи:</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Текст:</translation>
        </message>
        <message>
            <source>Enter a text and press OK, or press Cancel.</source>
            <translation>Введите текст и нажмите «OK» или нажмите «Отмена».</translation>
        </message>
        <message>
            <source>A ceiling system name cannot contain "/", "\", ".." or control characters, cannot begin with a dot and has at most %1 characters.</source>
            <translation>Имя потолочной системы не может содержать «/», «\», «..» и управляющие символы, не может начинаться с точки и содержит не более %1 символов.</translation>
        </message>
        <message>
            <source>A file with this name already exists. Enter another name.</source>
            <translation>Файл с таким именем уже существует. Введите другое имя.</translation>
        </message>
    </context>
    <context>
        <name>CWebDownload</name>
        <message>
            <source>Update Product Data via Internet</source>
            <translation>Обновление данных о продуктах через Интернет</translation>
        </message>
        <message>
            <source>Checking for product data updates ...</source>
            <translation>Проверка обновлений данных о продуктах ...</translation>
        </message>
        <message>
            <source>Steps of the check</source>
            <translation>Этапы проверки</translation>
        </message>
        <message>
            <source>Data of the current file received</source>
            <translation>Получено данных текущего файла</translation>
        </message>
        <message>
            <source>Stop the check; files downloaded so far are discarded</source>
            <translation>Остановить проверку; уже загруженные файлы будут отброшены</translation>
        </message>
        <message>
            <source>Cancelling ...</source>
            <translation>Отмена ...</translation>
        </message>
    </context>
    <context>
        <name>CZoomBox</name>
        <message>
            <source>Graphic Zoom</source>
            <translation>Масштаб графики</translation>
        </message>
        <message>
            <source>Text Zoom</source>
            <translation>Масштаб текста</translation>
        </message>
        <message>
            <source>Zoom of the drawing in percent</source>
            <translation>Масштаб чертежа в процентах</translation>
        </message>
        <message>
            <source>Size of the results text in percent</source>
            <translation>Размер текста результатов в процентах</translation>
        </message>
    </context>
    <context>
        <name>Command</name>
        <message>
            <source>The command could not be completed.</source>
            <translation>Не удалось выполнить команду.</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>&amp;Линия</translation>
        </message>
        <message>
            <source>Draw a line</source>
            <translation>Нарисовать линию</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Линия</translation>
        </message>
        <message>
            <source>&amp;Rectangle</source>
            <translation>&amp;Прямоугольник</translation>
        </message>
        <message>
            <source>Draw a rectangle</source>
            <translation>Нарисовать прямоугольник</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>Прямоугольник</translation>
        </message>
        <message>
            <source>R&amp;ound Rectangle</source>
            <translation>&amp;Скруглённый прямоугольник</translation>
        </message>
        <message>
            <source>Draw a rectangle with round corners</source>
            <translation>Нарисовать прямоугольник со скруглёнными углами</translation>
        </message>
        <message>
            <source>Round Rectangle</source>
            <translation>Скруглённый прямоугольник</translation>
        </message>
        <message>
            <source>&amp;Circle</source>
            <translation>&amp;Окружность</translation>
        </message>
        <message>
            <source>Draw a circle from its centre</source>
            <translation>Нарисовать окружность от центра</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Окружность</translation>
        </message>
        <message>
            <source>&amp;Arrow</source>
            <translation>С&amp;трелка</translation>
        </message>
        <message>
            <source>Draw an arrow</source>
            <translation>Нарисовать стрелку</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>Стрелка</translation>
        </message>
        <message>
            <source>&amp;Double Arrow</source>
            <translation>&amp;Двойная стрелка</translation>
        </message>
        <message>
            <source>Draw an arrow with two heads</source>
            <translation>Нарисовать стрелку с двумя остриями</translation>
        </message>
        <message>
            <source>Double Arrow</source>
            <translation>Двойная стрелка</translation>
        </message>
        <message>
            <source>&amp;Text</source>
            <translation>Т&amp;екст</translation>
        </message>
        <message>
            <source>Write a text on the plan</source>
            <translation>Написать текст на плане</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>&amp;Polygon</source>
            <translation>&amp;Многоугольник</translation>
        </message>
        <message>
            <source>Draw a line through several points; the right button ends it</source>
            <translation>Нарисовать линию через несколько точек; правая кнопка завершает её</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>Многоугольник</translation>
        </message>
        <message>
            <source>&amp;Gallery ...</source>
            <translation>&amp;Галерея ...</translation>
        </message>
        <message>
            <source>Insert a shape kept in the gallery</source>
            <translation>Вставить фигуру из галереи</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Галерея</translation>
        </message>
        <message>
            <source>&amp;1</source>
            <translation>&amp;1</translation>
        </message>
        <message>
            <source>Thin line</source>
            <translation>Тонкая линия</translation>
        </message>
        <message>
            <source>Line weight 1</source>
            <translation>Толщина линии 1</translation>
        </message>
        <message>
            <source>&amp;2</source>
            <translation>&amp;2</translation>
        </message>
        <message>
            <source>Medium line</source>
            <translation>Средняя линия</translation>
        </message>
        <message>
            <source>Line weight 2</source>
            <translation>Толщина линии 2</translation>
        </message>
        <message>
            <source>&amp;3</source>
            <translation>&amp;3</translation>
        </message>
        <message>
            <source>Thick line</source>
            <translation>Толстая линия</translation>
        </message>
        <message>
            <source>Line weight 3</source>
            <translation>Толщина линии 3</translation>
        </message>
        <message>
            <source>&amp;Move</source>
            <translation>П&amp;ереместить</translation>
        </message>
        <message>
            <source>Move the shape with the mouse</source>
            <translation>Переместить фигуру мышью</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>Переместить &amp;точку</translation>
        </message>
        <message>
            <source>Move the polygon's point with the mouse</source>
            <translation>Переместить точку многоугольника мышью</translation>
        </message>
        <message>
            <source>Co&amp;lour</source>
            <translation>&amp;Цвет</translation>
        </message>
        <message>
            <source>Choose the shape's colour</source>
            <translation>Выбрать цвет фигуры</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>&amp;Изменить текст</translation>
        </message>
        <message>
            <source>Change the text</source>
            <translation>Изменить текст</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Копировать</translation>
        </message>
        <message>
            <source>Copy the shape</source>
            <translation>Копировать фигуру</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Удалить</translation>
        </message>
        <message>
            <source>Delete the shape</source>
            <translation>Удалить фигуру</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Добавить в &amp;галерею</translation>
        </message>
        <message>
            <source>Keep the shape in the gallery</source>
            <translation>Сохранить фигуру в галерее</translation>
        </message>
        <message>
            <source>&amp;Export Results...</source>
            <translation>&amp;Экспорт результатов...</translation>
        </message>
        <message>
            <source>Save the results page as text or HTML</source>
            <translation>Сохранить страницу результатов как текст или HTML</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Экспорт результатов</translation>
        </message>
        <message>
            <source>Print Active Results Page</source>
            <translation>Печать активной страницы результатов</translation>
        </message>
        <message>
            <source>Print the results page shown</source>
            <translation>Печать показанной страницы результатов</translation>
        </message>
        <message>
            <source>Send By E&amp;mail...</source>
            <translation>Отправить по &amp;e-mail...</translation>
        </message>
        <message>
            <source>Send the results page by e-mail</source>
            <translation>Отправить страницу результатов по e-mail</translation>
        </message>
        <message>
            <source>Send By Email</source>
            <translation>Отправить по e-mail</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Новый</translation>
        </message>
        <message>
            <source>Create a new project</source>
            <translation>Создать новый проект</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Новый</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Открыть...</translation>
        </message>
        <message>
            <source>Open an existing project</source>
            <translation>Открыть существующий проект</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Открыть этот проект</translation>
        </message>
        <message>
            <source>&amp;4</source>
            <translation>&amp;4</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>В&amp;ыход</translation>
        </message>
        <message>
            <source>Quit the application; prompts to save projects</source>
            <translation>Выйти из программы; предлагает сохранить проекты</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Выход</translation>
        </message>
        <message>
            <source>&amp;About Ceiling Quantora from Korvandel...</source>
            <translation>&amp;О программе Ceiling Quantora от Korvandel...</translation>
        </message>
        <message>
            <source>Display program information, version number and copyright</source>
            <translation>Показать сведения о программе, номер версии и авторские права</translation>
        </message>
        <message>
            <source>About</source>
            <translation>О программе</translation>
        </message>
        <message>
            <source>Help &amp;Topics</source>
            <translation>&amp;Разделы справки</translation>
        </message>
        <message>
            <source>List Help topics</source>
            <translation>Список разделов справки</translation>
        </message>
        <message>
            <source>Help Topics</source>
            <translation>Разделы справки</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Справка</translation>
        </message>
        <message>
            <source>Display help for the current task or command</source>
            <translation>Показать справку по текущей задаче или команде</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>&amp;Панель инструментов</translation>
        </message>
        <message>
            <source>Show or hide the toolbar</source>
            <translation>Показать или скрыть панель инструментов</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Панель инструментов</translation>
        </message>
        <message>
            <source>&amp;OnDraw</source>
            <translation>&amp;Отображение</translation>
        </message>
        <message>
            <source>Show or hide the OnDraw toolbar</source>
            <translation>Показать или скрыть панель «Отображение»</translation>
        </message>
        <message>
            <source>Too&amp;ls</source>
            <translation>&amp;Инструменты</translation>
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation>Показать или скрыть панель «Инструменты»</translation>
        </message>
        <message>
            <source>&amp;Edit Point</source>
            <translation>Правка &amp;точки</translation>
        </message>
        <message>
            <source>Show or hide the Edit Point toolbar</source>
            <translation>Показать или скрыть панель «Правка точки»</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Правка ря&amp;да каркаса</translation>
        </message>
        <message>
            <source>Show or hide the Edit Grid Row toolbar</source>
            <translation>Показать или скрыть панель «Правка ряда каркаса»</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Масштаб</translation>
        </message>
        <message>
            <source>Show or hide the Zoom toolbar</source>
            <translation>Показать или скрыть панель «Масштаб»</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>&amp;Результаты</translation>
        </message>
        <message>
            <source>Show or hide the Results toolbar</source>
            <translation>Показать или скрыть панель «Результаты»</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Колонны</translation>
        </message>
        <message>
            <source>Show or hide the Columns toolbar</source>
            <translation>Показать или скрыть панель «Колонны»</translation>
        </message>
        <message>
            <source>&amp;Dimlines</source>
            <translation>Р&amp;азмеры</translation>
        </message>
        <message>
            <source>Show or hide the Dimlines toolbar</source>
            <translation>Показать или скрыть панель «Размеры»</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>Рисо&amp;вание</translation>
        </message>
        <message>
            <source>Show or hide the Paint toolbar</source>
            <translation>Показать или скрыть панель «Рисование»</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>&amp;Строка состояния</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>Показать или скрыть строку состояния</translation>
        </message>
        <message>
            <source>Status Bar</source>
            <translation>Строка состояния</translation>
        </message>
        <message>
            <source>Ne&amp;xt Pane</source>
            <translation>С&amp;ледующая область</translation>
        </message>
        <message>
            <source>Switch to the next window pane</source>
            <translation>Перейти к следующей области окна</translation>
        </message>
        <message>
            <source>Next Pane</source>
            <translation>Следующая область</translation>
        </message>
        <message>
            <source>Pre&amp;vious Pane</source>
            <translation>Пр&amp;едыдущая область</translation>
        </message>
        <message>
            <source>Switch back to the previous window pane</source>
            <translation>Вернуться к предыдущей области окна</translation>
        </message>
        <message>
            <source>Previous Pane</source>
            <translation>Предыдущая область</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Закрыть</translation>
        </message>
        <message>
            <source>Close the active project</source>
            <translation>Закрыть активный проект</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Сохранить</translation>
        </message>
        <message>
            <source>Save the active project</source>
            <translation>Сохранить активный проект</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Сохранить &amp;как...</translation>
        </message>
        <message>
            <source>Save the active project with a new name</source>
            <translation>Сохранить активный проект под новым именем</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Сохранить как</translation>
        </message>
        <message>
            <source>Page Set&amp;up...</source>
            <translation>Параметры стр&amp;аницы...</translation>
        </message>
        <message>
            <source>Change the printing margins and the printer</source>
            <translation>Изменить поля печати и принтер</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Параметры страницы</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>Пара&amp;метры печати...</translation>
        </message>
        <message>
            <source>Change the printer and printing options</source>
            <translation>Изменить принтер и параметры печати</translation>
        </message>
        <message>
            <source>Print Setup</source>
            <translation>Параметры печати</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Печать...</translation>
        </message>
        <message>
            <source>Print the drawing</source>
            <translation>Печать чертежа</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Печать</translation>
        </message>
        <message>
            <source>Print &amp;Direct</source>
            <translation>Печать &amp;напрямую</translation>
        </message>
        <message>
            <source>Print the drawing without asking</source>
            <translation>Печать чертежа без запроса</translation>
        </message>
        <message>
            <source>Print Direct</source>
            <translation>Печать напрямую</translation>
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation>Пред&amp;варительный просмотр</translation>
        </message>
        <message>
            <source>Show the printed pages</source>
            <translation>Показать печатаемые страницы</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <translation>Предварительный просмотр</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Отменить</translation>
        </message>
        <message>
            <source>Undo the last change</source>
            <translation>Отменить последнее изменение</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Отменить</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>Ве&amp;рнуть</translation>
        </message>
        <message>
            <source>Redo the change undone last</source>
            <translation>Вернуть последнее отменённое изменение</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Вернуть</translation>
        </message>
        <message>
            <source>Drawing &amp;Step On/Off</source>
            <translation>&amp;Шаг чертежа вкл./выкл.</translation>
        </message>
        <message>
            <source>Show the drawing step and snap to it</source>
            <translation>Показать шаг чертежа и привязку к нему</translation>
        </message>
        <message>
            <source>Drawing Step</source>
            <translation>Шаг чертежа</translation>
        </message>
        <message>
            <source>Draw Shap&amp;e</source>
            <translation>Рисовать кон&amp;тур</translation>
        </message>
        <message>
            <source>Show room outlines and columns</source>
            <translation>Показать контуры помещений и колонны</translation>
        </message>
        <message>
            <source>Draw Shape</source>
            <translation>Рисовать контур</translation>
        </message>
        <message>
            <source>Draw Secondary Grid/Spacer &amp;Bar</source>
            <translation>Рисовать вторичный каркас/&amp;распорки</translation>
        </message>
        <message>
            <source>Show the secondary grid</source>
            <translation>Показать вторичный каркас</translation>
        </message>
        <message>
            <source>Draw Secondary Grid</source>
            <translation>Рисовать вторичный каркас</translation>
        </message>
        <message>
            <source>Draw &amp;Main Runners</source>
            <translation>Рисовать &amp;несущие профили</translation>
        </message>
        <message>
            <source>Show the main runners</source>
            <translation>Показать несущие профили</translation>
        </message>
        <message>
            <source>Draw Main Runners</source>
            <translation>Рисовать несущие профили</translation>
        </message>
        <message>
            <source>Draw &amp;Long Cross Tees</source>
            <translation>Рисовать &amp;длинные поперечные профили</translation>
        </message>
        <message>
            <source>Show the long cross tees</source>
            <translation>Показать длинные поперечные профили</translation>
        </message>
        <message>
            <source>Draw Long Cross Tees</source>
            <translation>Рисовать длинные поперечные профили</translation>
        </message>
        <message>
            <source>Draw S&amp;hort Cross Tees</source>
            <translation>Рисовать &amp;короткие поперечные профили</translation>
        </message>
        <message>
            <source>Show the short cross tees</source>
            <translation>Показать короткие поперечные профили</translation>
        </message>
        <message>
            <source>Draw Short Cross Tees</source>
            <translation>Рисовать короткие поперечные профили</translation>
        </message>
        <message>
            <source>Draw &amp;Dimensions</source>
            <translation>Рисовать р&amp;азмеры</translation>
        </message>
        <message>
            <source>Show the dimension lines</source>
            <translation>Показать размерные линии</translation>
        </message>
        <message>
            <source>Draw Dimensions</source>
            <translation>Рисовать размеры</translation>
        </message>
        <message>
            <source>Draw H&amp;angers</source>
            <translation>Рисовать &amp;подвесы</translation>
        </message>
        <message>
            <source>Show the hangers</source>
            <translation>Показать подвесы</translation>
        </message>
        <message>
            <source>Draw Hangers</source>
            <translation>Рисовать подвесы</translation>
        </message>
        <message>
            <source>Draw &amp;Cells</source>
            <translation>Рисовать &amp;ячейки</translation>
        </message>
        <message>
            <source>Show the panel cells</source>
            <translation>Показать ячейки панелей</translation>
        </message>
        <message>
            <source>Draw Cells</source>
            <translation>Рисовать ячейки</translation>
        </message>
        <message>
            <source>&amp;Graphics/Text Results</source>
            <translation>&amp;Графика/текст результатов</translation>
        </message>
        <message>
            <source>Switch between the drawing and the results</source>
            <translation>Переключение между чертежом и результатами</translation>
        </message>
        <message>
            <source>Graphics/Text</source>
            <translation>Графика/текст</translation>
        </message>
        <message>
            <source>&amp;Centre drawings</source>
            <translation>Чертежи по &amp;центру</translation>
        </message>
        <message>
            <source>Centre the drawing in the window</source>
            <translation>Разместить чертёж по центру окна</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>По центру</translation>
        </message>
        <message>
            <source>Zoom &amp;in</source>
            <translation>&amp;Увеличить</translation>
        </message>
        <message>
            <source>Enlarge the drawing</source>
            <translation>Увеличить чертёж</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Увеличить</translation>
        </message>
        <message>
            <source>Zoom &amp;out</source>
            <translation>У&amp;меньшить</translation>
        </message>
        <message>
            <source>Reduce the drawing</source>
            <translation>Уменьшить чертёж</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Уменьшить</translation>
        </message>
        <message>
            <source>C&amp;ustom zoom</source>
            <translation>&amp;Произвольный масштаб</translation>
        </message>
        <message>
            <source>Drag a rectangle to fill the window with</source>
            <translation>Обведите прямоугольник, который заполнит окно</translation>
        </message>
        <message>
            <source>Custom zoom</source>
            <translation>Произвольный масштаб</translation>
        </message>
        <message>
            <source>&amp;Best Fit</source>
            <translation>&amp;Вписать</translation>
        </message>
        <message>
            <source>Fit the whole drawing into the window</source>
            <translation>Вписать весь чертёж в окно</translation>
        </message>
        <message>
            <source>Best Fit</source>
            <translation>Вписать</translation>
        </message>
        <message>
            <source>1:1&amp;00</source>
            <translation>1:1&amp;00</translation>
        </message>
        <message>
            <source>Draw at the scale 1:100</source>
            <translation>Рисовать в масштабе 1:100</translation>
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
            <translation>Рисовать в масштабе 1:50</translation>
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
            <translation>Рисовать в масштабе 1:25</translation>
        </message>
        <message>
            <source>1:25</source>
            <translation>1:25</translation>
        </message>
        <message>
            <source>&amp;Detailed</source>
            <translation>&amp;Подробно</translation>
        </message>
        <message>
            <source>Results page Detailed</source>
            <translation>Страница результатов «Подробно»</translation>
        </message>
        <message>
            <source>Detailed</source>
            <translation>Подробно</translation>
        </message>
        <message>
            <source>&amp;Overhead and Profit</source>
            <translation>&amp;Накладные расходы и прибыль</translation>
        </message>
        <message>
            <source>Results page Overhead and Profit</source>
            <translation>Страница результатов «Накладные расходы и прибыль»</translation>
        </message>
        <message>
            <source>Overhead and Profit</source>
            <translation>Накладные расходы и прибыль</translation>
        </message>
        <message>
            <source>&amp;Waste</source>
            <translation>&amp;Отходы</translation>
        </message>
        <message>
            <source>Results page Waste</source>
            <translation>Страница результатов «Отходы»</translation>
        </message>
        <message>
            <source>Waste</source>
            <translation>Отходы</translation>
        </message>
        <message>
            <source>Order &amp;Form</source>
            <translation>&amp;Бланк заказа</translation>
        </message>
        <message>
            <source>Results page Order Form</source>
            <translation>Страница результатов «Бланк заказа»</translation>
        </message>
        <message>
            <source>Order Form</source>
            <translation>Бланк заказа</translation>
        </message>
        <message>
            <source>&amp;Global Results</source>
            <translation>Общие &amp;результаты</translation>
        </message>
        <message>
            <source>Results of every open project</source>
            <translation>Результаты всех открытых проектов</translation>
        </message>
        <message>
            <source>Global Results</source>
            <translation>Общие результаты</translation>
        </message>
        <message>
            <source>Export ceiling system as X&amp;ML</source>
            <translation>&amp;Экспорт потолочной системы в XML</translation>
        </message>
        <message>
            <source>Write the active ceiling system as an XML file</source>
            <translation>Записать активную потолочную систему в файл XML</translation>
        </message>
        <message>
            <source>Export XML</source>
            <translation>Экспорт XML</translation>
        </message>
        <message>
            <source>&amp;Change From/To Main Runner</source>
            <translation>Смена на несущий профиль и о&amp;братно</translation>
        </message>
        <message>
            <source>Swap the selected row between main runner and cross tee</source>
            <translation>Переключить выбранный ряд между несущим профилем и поперечным профилем</translation>
        </message>
        <message>
            <source>Main Runner</source>
            <translation>Несущий профиль</translation>
        </message>
        <message>
            <source>Change &amp;type</source>
            <translation>Изменить &amp;тип</translation>
        </message>
        <message>
            <source>Change panels or lights of the selected cells</source>
            <translation>Изменить панели или светильники выбранных ячеек</translation>
        </message>
        <message>
            <source>Change type</source>
            <translation>Изменить тип</translation>
        </message>
        <message>
            <source>&amp;Area ...</source>
            <translation>&amp;Площадь ...</translation>
        </message>
        <message>
            <source>A room given by its area alone</source>
            <translation>Помещение, заданное только площадью</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Площадь</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>&amp;Новый...</translation>
        </message>
        <message>
            <source>Grid and panels of the room</source>
            <translation>Каркас и панели помещения</translation>
        </message>
        <message>
            <source>New Grid</source>
            <translation>Новый каркас</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Изменить</translation>
        </message>
        <message>
            <source>Edit the laid-out grid</source>
            <translation>Изменить разложенный каркас</translation>
        </message>
        <message>
            <source>Edit Grid</source>
            <translation>Изменить каркас</translation>
        </message>
        <message>
            <source>Ceiling &amp;Items...</source>
            <translation>&amp;Позиции потолка...</translation>
        </message>
        <message>
            <source>The items of the active ceiling system</source>
            <translation>Позиции активной потолочной системы</translation>
        </message>
        <message>
            <source>Ceiling Items</source>
            <translation>Позиции потолка</translation>
        </message>
        <message>
            <source>Guide sp&amp;ec ...</source>
            <translation>Тех&amp;ническое описание ...</translation>
        </message>
        <message>
            <source>The guide specification of the ceiling system</source>
            <translation>Техническое описание потолочной системы</translation>
        </message>
        <message>
            <source>Guide spec</source>
            <translation>Техническое описание</translation>
        </message>
        <message>
            <source>&amp;Acoustic...</source>
            <translation>&amp;Акустика...</translation>
        </message>
        <message>
            <source>The reverberation time of the room</source>
            <translation>Время реверберации помещения</translation>
        </message>
        <message>
            <source>Acoustic</source>
            <translation>Акустика</translation>
        </message>
        <message>
            <source>Create Panels</source>
            <translation>Создать панели</translation>
        </message>
        <message>
            <source>Create panels in the cells</source>
            <translation>Создать панели в ячейках</translation>
        </message>
        <message>
            <source>Context &amp;Help</source>
            <translation>&amp;Контекстная справка</translation>
        </message>
        <message>
            <source>Help on what is clicked next</source>
            <translation>Справка по следующему элементу, по которому щёлкнут</translation>
        </message>
        <message>
            <source>Context Help</source>
            <translation>Контекстная справка</translation>
        </message>
        <message>
            <source>&amp;Predefined Systems ...</source>
            <translation>&amp;Типовые системы ...</translation>
        </message>
        <message>
            <source>Apply or store a predefined ceiling system</source>
            <translation>Применить или сохранить типовую потолочную систему</translation>
        </message>
        <message>
            <source>Predefined Systems</source>
            <translation>Типовые системы</translation>
        </message>
        <message>
            <source>Pro&amp;ject Details ...</source>
            <translation>Сведения о про&amp;екте ...</translation>
        </message>
        <message>
            <source>Project name, date and customer</source>
            <translation>Название проекта, дата и заказчик</translation>
        </message>
        <message>
            <source>Project Details</source>
            <translation>Сведения о проекте</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <translation>Пара&amp;метры...</translation>
        </message>
        <message>
            <source>Program options</source>
            <translation>Параметры программы</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Параметры</translation>
        </message>
        <message>
            <source>Internet &amp;Update ...</source>
            <translation>&amp;Обновление через Интернет ...</translation>
        </message>
        <message>
            <source>Update the product data via Internet</source>
            <translation>Обновить данные о продуктах через Интернет</translation>
        </message>
        <message>
            <source>Internet Update</source>
            <translation>Обновление через Интернет</translation>
        </message>
        <message>
            <source>Korvandel &amp;Web Site</source>
            <translation>&amp;Веб-сайт Korvandel</translation>
        </message>
        <message>
            <source>Open the manufacturer's web site</source>
            <translation>Открыть веб-сайт производителя</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>Веб-сайт</translation>
        </message>
        <message>
            <source>Show the results dialog</source>
            <translation>Показать окно результатов</translation>
        </message>
        <message>
            <source>Cancel tool</source>
            <translation>Отменить инструмент</translation>
        </message>
        <message>
            <source>Give up the tool in progress</source>
            <translation>Отказаться от текущего инструмента</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Point edit ended</source>
            <translation>Правка точки завершена</translation>
        </message>
        <message>
            <source>Zoom box</source>
            <translation>Рамка масштаба</translation>
        </message>
        <message>
            <source>Outline finished</source>
            <translation>Контур завершён</translation>
        </message>
        <message>
            <source>Auto-scroll ended</source>
            <translation>Автопрокрутка завершена</translation>
        </message>
        <message>
            <source>Repaint</source>
            <translation>Перерисовать</translation>
        </message>
        <message>
            <source>Last corner removed</source>
            <translation>Последний угол удалён</translation>
        </message>
        <message>
            <source>Start-up menu</source>
            <translation>Стартовое меню</translation>
        </message>
        <message>
            <source>&amp;Polygonal...</source>
            <translation>&amp;Многоугольная...</translation>
        </message>
        <message>
            <source>A new room drawn corner by corner</source>
            <translation>Новое помещение, рисуемое по углам</translation>
        </message>
        <message>
            <source>Polygonal Shape</source>
            <translation>Многоугольная форма</translation>
        </message>
        <message>
            <source>&amp;Rectangular...</source>
            <translation>Пр&amp;ямоугольная...</translation>
        </message>
        <message>
            <source>A new rectangular room</source>
            <translation>Новое прямоугольное помещение</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Прямоугольная форма</translation>
        </message>
        <message>
            <source>Delete the active room</source>
            <translation>Удалить активное помещение</translation>
        </message>
        <message>
            <source>Delete Room</source>
            <translation>Удалить помещение</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>&amp;Вверх</translation>
        </message>
        <message>
            <source>The active room one place later</source>
            <translation>Активное помещение на одно место дальше</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Вверх</translation>
        </message>
        <message>
            <source>Move Do&amp;wn</source>
            <translation>Вн&amp;из</translation>
        </message>
        <message>
            <source>The active room one place earlier</source>
            <translation>Активное помещение на одно место раньше</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Вниз</translation>
        </message>
        <message>
            <source>&amp;Move ...</source>
            <translation>&amp;Переместить ...</translation>
        </message>
        <message>
            <source>Move the selected corner</source>
            <translation>Переместить выбранный угол</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Переместить угол</translation>
        </message>
        <message>
            <source>&amp;Insert ...</source>
            <translation>&amp;Вставить ...</translation>
        </message>
        <message>
            <source>Insert a corner after the selected one</source>
            <translation>Вставить угол после выбранного</translation>
        </message>
        <message>
            <source>Insert Corner</source>
            <translation>Вставить угол</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Удалить</translation>
        </message>
        <message>
            <source>Remove the selected corner</source>
            <translation>Удалить выбранный угол</translation>
        </message>
        <message>
            <source>Remove Corner</source>
            <translation>Удалить угол</translation>
        </message>
        <message>
            <source>&amp;Adjust grid</source>
            <translation>Привязать с&amp;етку</translation>
        </message>
        <message>
            <source>The drawing step starts at the selected corner</source>
            <translation>Шаг чертежа начинается от выбранного угла</translation>
        </message>
        <message>
            <source>Adjust grid</source>
            <translation>Привязать сетку</translation>
        </message>
        <message>
            <source>&amp;Enable/Disable Perimeter</source>
            <translation>Вкл./выкл. &amp;пристенный уголок</translation>
        </message>
        <message>
            <source>Perimeter trim on or off for the selected wall</source>
            <translation>Пристенный уголок для выбранной стены вкл. или выкл.</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Пристенный уголок</translation>
        </message>
        <message>
            <source>&amp;Dim Shape Parallel</source>
            <translation>&amp;Размеры параллельно контуру</translation>
        </message>
        <message>
            <source>Dimension lines along the outline</source>
            <translation>Размерные линии вдоль контура</translation>
        </message>
        <message>
            <source>Dim Shape Parallel</source>
            <translation>Размеры параллельно контуру</translation>
        </message>
        <message>
            <source>Dim Grid Parallel</source>
            <translation>Размеры параллельно каркасу</translation>
        </message>
        <message>
            <source>&amp;Undimension Corner</source>
            <translation>&amp;Снять размеры угла</translation>
        </message>
        <message>
            <source>Remove the dimensioning of the corner</source>
            <translation>Удалить размеры угла</translation>
        </message>
        <message>
            <source>Undimension Corner</source>
            <translation>Снять размеры угла</translation>
        </message>
        <message>
            <source>&amp;Rectangular</source>
            <translation>&amp;Прямоугольная</translation>
        </message>
        <message>
            <source>A new rectangular column</source>
            <translation>Новая прямоугольная колонна</translation>
        </message>
        <message>
            <source>Rectangular Column</source>
            <translation>Прямоугольная колонна</translation>
        </message>
        <message>
            <source>R&amp;ounded</source>
            <translation>&amp;Круглая</translation>
        </message>
        <message>
            <source>A new rounded column</source>
            <translation>Новая круглая колонна</translation>
        </message>
        <message>
            <source>Rounded Column</source>
            <translation>Круглая колонна</translation>
        </message>
        <message>
            <source>&amp;Polygonal</source>
            <translation>&amp;Многоугольная</translation>
        </message>
        <message>
            <source>A new polygonal column</source>
            <translation>Новая многоугольная колонна</translation>
        </message>
        <message>
            <source>Polygonal Column</source>
            <translation>Многоугольная колонна</translation>
        </message>
        <message>
            <source>Con&amp;vert to polygon</source>
            <translation>Прео&amp;бразовать в многоугольник</translation>
        </message>
        <message>
            <source>The selected column becomes polygonal</source>
            <translation>Выбранная колонна становится многоугольной</translation>
        </message>
        <message>
            <source>Convert to polygon</source>
            <translation>Преобразовать в многоугольник</translation>
        </message>
        <message>
            <source>Move the selected column</source>
            <translation>Переместить выбранную колонну</translation>
        </message>
        <message>
            <source>Move Column</source>
            <translation>Переместить колонну</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>П&amp;овернуть</translation>
        </message>
        <message>
            <source>Rotate the selected column</source>
            <translation>Повернуть выбранную колонну</translation>
        </message>
        <message>
            <source>Rotate Column</source>
            <translation>Повернуть колонну</translation>
        </message>
        <message>
            <source>Delete the selected column</source>
            <translation>Удалить выбранную колонну</translation>
        </message>
        <message>
            <source>Delete Column</source>
            <translation>Удалить колонну</translation>
        </message>
        <message>
            <source>Copy the selected column or shape</source>
            <translation>Копировать выбранную колонну или фигуру</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>&amp;Вырезать</translation>
        </message>
        <message>
            <source>Cut the selected column</source>
            <translation>Вырезать выбранную колонну</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Вырезать</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>Вст&amp;авить</translation>
        </message>
        <message>
            <source>Paste the copied column or shape</source>
            <translation>Вставить скопированную колонну или фигуру</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Вставить</translation>
        </message>
        <message>
            <source>D&amp;XF Import ...</source>
            <translation>Импорт D&amp;XF ...</translation>
        </message>
        <message>
            <source>Rooms from a DXF drawing</source>
            <translation>Помещения из чертежа DXF</translation>
        </message>
        <message>
            <source>DXF Import</source>
            <translation>Импорт DXF</translation>
        </message>
        <message>
            <source>&amp;Horizontal</source>
            <translation>&amp;Горизонтальный</translation>
        </message>
        <message>
            <source>A new horizontal dimension line</source>
            <translation>Новая горизонтальная размерная линия</translation>
        </message>
        <message>
            <source>Horizontal Dimension</source>
            <translation>Горизонтальный размер</translation>
        </message>
        <message>
            <source>&amp;Vertical</source>
            <translation>&amp;Вертикальный</translation>
        </message>
        <message>
            <source>A new vertical dimension line</source>
            <translation>Новая вертикальная размерная линия</translation>
        </message>
        <message>
            <source>Vertical Dimension</source>
            <translation>Вертикальный размер</translation>
        </message>
        <message>
            <source>&amp;Slant</source>
            <translation>&amp;Наклонный</translation>
        </message>
        <message>
            <source>A new slanted dimension line</source>
            <translation>Новая наклонная размерная линия</translation>
        </message>
        <message>
            <source>Slant Dimension</source>
            <translation>Наклонный размер</translation>
        </message>
        <message>
            <source>Move the selected dimension line</source>
            <translation>Переместить выбранную размерную линию</translation>
        </message>
        <message>
            <source>Move Dimension</source>
            <translation>Переместить размер</translation>
        </message>
        <message>
            <source>&amp;Auto Create</source>
            <translation>&amp;Автосоздание</translation>
        </message>
        <message>
            <source>Dimension lines along the walls</source>
            <translation>Размерные линии вдоль стен</translation>
        </message>
        <message>
            <source>Wall Dimensions</source>
            <translation>Размеры стен</translation>
        </message>
        <message>
            <source>Delete the selected dimension line</source>
            <translation>Удалить выбранную размерную линию</translation>
        </message>
        <message>
            <source>Delete Dimension</source>
            <translation>Удалить размер</translation>
        </message>
        <message>
            <source>&amp;Properties</source>
            <translation>&amp;Свойства</translation>
        </message>
        <message>
            <source>Properties of the selected dimension line</source>
            <translation>Свойства выбранной размерной линии</translation>
        </message>
        <message>
            <source>Dimension Properties</source>
            <translation>Свойства размера</translation>
        </message>
        <message>
            <source>Delete A&amp;ll</source>
            <translation>Удалить &amp;все</translation>
        </message>
        <message>
            <source>Delete every dimension line</source>
            <translation>Удалить все размерные линии</translation>
        </message>
        <message>
            <source>Delete All Dimensions</source>
            <translation>Удалить все размеры</translation>
        </message>
        <message>
            <source>&amp;New Legend</source>
            <translation>&amp;Новая легенда</translation>
        </message>
        <message>
            <source>Place a new legend</source>
            <translation>Разместить новую легенду</translation>
        </message>
        <message>
            <source>New Legend</source>
            <translation>Новая легенда</translation>
        </message>
        <message>
            <source>Move the legend</source>
            <translation>Переместить легенду</translation>
        </message>
        <message>
            <source>Move Legend</source>
            <translation>Переместить легенду</translation>
        </message>
        <message>
            <source>Resi&amp;ze</source>
            <translation>&amp;Размер</translation>
        </message>
        <message>
            <source>Resize the legend</source>
            <translation>Изменить размер легенды</translation>
        </message>
        <message>
            <source>Resize Legend</source>
            <translation>Размер легенды</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation>&amp;Свойства...</translation>
        </message>
        <message>
            <source>Properties of the legend</source>
            <translation>Свойства легенды</translation>
        </message>
        <message>
            <source>Legend Properties</source>
            <translation>Свойства легенды</translation>
        </message>
        <message>
            <source>Remove the legend</source>
            <translation>Удалить легенду</translation>
        </message>
        <message>
            <source>Remove Legend</source>
            <translation>Удалить легенду</translation>
        </message>
    </context>
    <context>
        <name>DatabaseCheck</name>
        <message>
            <source>It is not a database the program can read.</source>
            <translation>Это не база данных, которую программа может прочитать.</translation>
        </message>
    </context>
    <context>
        <name>DrawingLimit</name>
        <message>
            <source>The corner lies outside the drawing: a corner can lie at most %1 %2 from the origin, across and up.</source>
            <translation>Угол лежит за пределами чертежа: угол может находиться не дальше %1 %2 от начала координат по горизонтали и по вертикали.</translation>
        </message>
        <message>
            <source>X and Y must be numbers.</source>
            <translation>X и Y должны быть числами.</translation>
        </message>
    </context>
    <context>
        <name>IUserInterface</name>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 уже существует.
Заменить его?</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Файл</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Правка</translation>
        </message>
        <message>
            <source>Edit R&amp;oom Corner</source>
            <translation>Правка &amp;угла помещения</translation>
        </message>
        <message>
            <source>Edit Peri&amp;meter</source>
            <translation>Правка прис&amp;тенного уголка</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Правка ря&amp;да каркаса</translation>
        </message>
        <message>
            <source>Edit Pa&amp;nel</source>
            <translation>Правка па&amp;нели</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Вид</translation>
        </message>
        <message>
            <source>&amp;Toolbars</source>
            <translation>Панели &amp;инструментов</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Масштаб</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>С&amp;ервис</translation>
        </message>
        <message>
            <source>&amp;Shape</source>
            <translation>&amp;Форма</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Новая</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Колонны</translation>
        </message>
        <message>
            <source>&amp;Dimensions</source>
            <translation>Ра&amp;змеры</translation>
        </message>
        <message>
            <source>Ceiling &amp;Grid</source>
            <translation>Ка&amp;ркас потолка</translation>
        </message>
        <message>
            <source>Create &amp;Legend</source>
            <translation>Создать &amp;легенду</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>&amp;Результаты</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>Р&amp;исование</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Справка</translation>
        </message>
    </context>
    <context>
        <name>OnlineCommands</name>
        <message>
            <source>No web server is set up for this installation, so the web site cannot be shown.</source>
            <translation>Для этой установки не настроен веб-сервер, поэтому веб-сайт показать нельзя.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>DXF Import</source>
            <translation>Импорт DXF</translation>
        </message>
        <message>
            <source>DXF drawings (*.dxf);;All files (*)</source>
            <translation>Чертежи DXF (*.dxf);;Все файлы (*)</translation>
        </message>
        <message>
            <source>A modular light takes the place of the panel; the light is removed.</source>
            <translation>Модульный светильник занимает место панели; светильник удалён.</translation>
        </message>
    </context>
    <context>
        <name>CStringTable</name>
        <message>
            <source>135</source>
            <extracomment>Incompatible data file version.</extracomment>
            <translation>Несовместимая версия файла данных.</translation>
        </message>
        <message>
            <source>137</source>
            <extracomment>Short Cross Sections</extracomment>
            <translation>Короткие поперечные профили</translation>
        </message>
        <message>
            <source>138</source>
            <extracomment>All data in this project will be lost.</extracomment>
            <translation>Все данные этого проекта будут потеряны.</translation>
        </message>
        <message>
            <source>140</source>
            <extracomment>User Address</extracomment>
            <translation>Адрес пользователя</translation>
        </message>
        <message>
            <source>141</source>
            <extracomment>Long Cross Sections</extracomment>
            <translation>Длинные поперечные профили</translation>
        </message>
        <message>
            <source>142</source>
            <extracomment>The grid items have different colours. Do you really want items of different colours?</extracomment>
            <translation>Элементы каркаса имеют разные цвета. Вы действительно хотите использовать элементы разных цветов?</translation>
        </message>
        <message>
            <source>145</source>
            <extracomment>An anti-corrosive grid should be used: select a grid with a resistance of 100% RH.</extracomment>
            <translation>Следует применить антикоррозийный каркас: выберите каркас со стойкостью к влажности 100% RH.</translation>
        </message>
        <message>
            <source>148</source>
            <extracomment>Ceiling Items</extracomment>
            <translation>Позиции потолка</translation>
        </message>
        <message>
            <source>149</source>
            <extracomment>Main Runners</extracomment>
            <translation>Несущие профили</translation>
        </message>
        <message>
            <source>150</source>
            <extracomment>Program Options</extracomment>
            <translation>Параметры программы</translation>
        </message>
        <message>
            <source>152</source>
            <extracomment>The data file does not exist. Please select the correct source data file in the Options dialog box.</extracomment>
            <translation>Файл данных не существует. Выберите правильный исходный файл данных в окне «Параметры».</translation>
        </message>
        <message>
            <source>153</source>
            <extracomment>There is no active ceiling system. Double-click in the room shape you want to activate.</extracomment>
            <translation>Нет активной потолочной системы. Дважды щёлкните в контуре помещения, которое нужно активировать.</translation>
        </message>
        <message>
            <source>155</source>
            <extracomment>Main Channels</extracomment>
            <translation>Несущие U-профили</translation>
        </message>
        <message>
            <source>156</source>
            <extracomment>Panels</extracomment>
            <translation>Панели</translation>
        </message>
        <message>
            <source>157</source>
            <extracomment>Hangers</extracomment>
            <translation>Подвесы</translation>
        </message>
        <message>
            <source>158</source>
            <extracomment>Accessories</extracomment>
            <translation>Принадлежности</translation>
        </message>
        <message>
            <source>159</source>
            <extracomment>Wedges</extracomment>
            <translation>Клинья</translation>
        </message>
        <message>
            <source>160</source>
            <extracomment>Hanger Bracket</extracomment>
            <translation>Кронштейн подвеса</translation>
        </message>
        <message>
            <source>162</source>
            <extracomment>Z Section</extracomment>
            <translation>Z-профиль</translation>
        </message>
        <message>
            <source>163</source>
            <extracomment>Noggin Tee</extracomment>
            <translation>Профиль-перемычка</translation>
        </message>
        <message>
            <source>164</source>
            <extracomment>Spacer Bar</extracomment>
            <translation>Распорка</translation>
        </message>
        <message>
            <source>165</source>
            <extracomment>Z section Clip</extracomment>
            <translation>Клипса Z-профиля</translation>
        </message>
        <message>
            <source>166</source>
            <extracomment>Main Runner Connectors</extracomment>
            <translation>Соединители несущих профилей</translation>
        </message>
        <message>
            <source>167</source>
            <extracomment>- new system -</extracomment>
            <translation>- новая система -</translation>
        </message>
        <message>
            <source>168</source>
            <extracomment>Hook-on 5mm bevel</extracomment>
            <translation>Навесная, фаска 5 мм</translation>
        </message>
        <message>
            <source>169</source>
            <extracomment>Hook-on 3mm bevel</extracomment>
            <translation>Навесная, фаска 3 мм</translation>
        </message>
        <message>
            <source>170</source>
            <extracomment>Spring Bar</extracomment>
            <translation>Пружинная планка</translation>
        </message>
        <message>
            <source>171</source>
            <extracomment>MR &lt;-&gt; Spring Bar Connector</extracomment>
            <translation>Соединитель НП &lt;-&gt; пружинная планка</translation>
        </message>
        <message>
            <source>172</source>
            <extracomment>Spring Bar Connector</extracomment>
            <translation>Соединитель пружинной планки</translation>
        </message>
        <message>
            <source>173</source>
            <extracomment>Plug-in Clip</extracomment>
            <translation>Вставная клипса</translation>
        </message>
        <message>
            <source>174</source>
            <extracomment>Security Clip</extracomment>
            <translation>Фиксирующая клипса</translation>
        </message>
        <message>
            <source>175</source>
            <extracomment>Ceiling System</extracomment>
            <translation>Потолочная система</translation>
        </message>
        <message>
            <source>177</source>
            <extracomment>Do you really want to delete this grid system?</extracomment>
            <translation>Вы действительно хотите удалить эту систему каркаса?</translation>
        </message>
        <message>
            <source>178</source>
            <extracomment>C&amp;W Wedges</extracomment>
            <translation>Клинья C&amp;W</translation>
        </message>
        <message>
            <source>179</source>
            <extracomment>L Wedges</extracomment>
            <translation>Клинья L</translation>
        </message>
        <message>
            <source>195</source>
            <extracomment>Fast Start-up Menu</extracomment>
            <translation>Быстрое стартовое меню</translation>
        </message>
        <message>
            <source>548</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s</extracomment>
            <translation>Ошибка при отправке сообщения. Ошибка: %d
Описание: %s</translation>
        </message>
        <message>
            <source>549</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s, Response: %s</extracomment>
            <translation>Ошибка при отправке сообщения. Ошибка: %d
Описание: %s, ответ: %s</translation>
        </message>
        <message>
            <source>2002</source>
            <extracomment>OnDraw</extracomment>
            <translation>Отображение</translation>
        </message>
        <message>
            <source>2003</source>
            <extracomment>Tools</extracomment>
            <translation>Инструменты</translation>
        </message>
        <message>
            <source>2004</source>
            <extracomment>Edit Point</extracomment>
            <translation>Правка точки</translation>
        </message>
        <message>
            <source>2005</source>
            <extracomment>Edit Grid Row</extracomment>
            <translation>Правка ряда каркаса</translation>
        </message>
        <message>
            <source>2006</source>
            <extracomment>Zoom</extracomment>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>2007</source>
            <extracomment>Results</extracomment>
            <translation>Результаты</translation>
        </message>
        <message>
            <source>2008</source>
            <extracomment>Toolbar</extracomment>
            <translation>Панель инструментов</translation>
        </message>
        <message>
            <source>2009</source>
            <extracomment>Columns</extracomment>
            <translation>Колонны</translation>
        </message>
        <message>
            <source>2010</source>
            <extracomment>Dimlines</extracomment>
            <translation>Размеры</translation>
        </message>
        <message>
            <source>2011</source>
            <extracomment>Paint</extracomment>
            <translation>Рисование</translation>
        </message>
        <message>
            <source>17669</source>
            <extracomment>Nr.</extracomment>
            <translation>№</translation>
        </message>
        <message>
            <source>17670</source>
            <extracomment>Description</extracomment>
            <translation>Описание</translation>
        </message>
        <message>
            <source>17671</source>
            <extracomment>Item no.</extracomment>
            <translation>Артикул</translation>
        </message>
        <message>
            <source>17672</source>
            <extracomment>pcs</extracomment>
            <translation>шт.</translation>
        </message>
        <message>
            <source>17673</source>
            <extracomment>Cart.</extracomment>
            <translation>Кор.</translation>
        </message>
        <message>
            <source>17674</source>
            <extracomment>kg</extracomment>
            <translation>кг</translation>
        </message>
        <message>
            <source>17675</source>
            <extracomment>Nett pr.</extracomment>
            <translation>Цена нетто</translation>
        </message>
        <message>
            <source>17677</source>
            <extracomment>Gross pr.</extracomment>
            <translation>Цена брутто</translation>
        </message>
        <message>
            <source>17678</source>
            <extracomment>Total</extracomment>
            <translation>Итого</translation>
        </message>
        <message>
            <source>17679</source>
            <extracomment>m2/m</extracomment>
            <translation>м²/м</translation>
        </message>
        <message>
            <source>17680</source>
            <extracomment>Waste (%)</extracomment>
            <translation>Отходы (%)</translation>
        </message>
        <message>
            <source>17682</source>
            <extracomment>Total Surface :</extracomment>
            <translation>Общая площадь :</translation>
        </message>
        <message>
            <source>17683</source>
            <extracomment>Layout of Korvandel ceiling: </extracomment>
            <translation>Раскладка потолка Korvandel: </translation>
        </message>
        <message>
            <source>17684</source>
            <extracomment>Out of shape!</extracomment>
            <translation>Вне формы!</translation>
        </message>
        <message>
            <source>17685</source>
            <extracomment>There are more cells with this ID. Do you want to change only the active cell?</extracomment>
            <translation>Есть несколько ячеек с этим ID. Изменить только активную ячейку?</translation>
        </message>
        <message>
            <source>17686</source>
            <extracomment>Do you want to update your data with the current selection?</extracomment>
            <translation>Обновить данные текущим выбором?</translation>
        </message>
        <message>
            <source>17687</source>
            <extracomment>Labour</extracomment>
            <translation>Работы</translation>
        </message>
        <message>
            <source>17690</source>
            <extracomment>mm</extracomment>
            <translation>мм</translation>
        </message>
        <message>
            <source>17691</source>
            <extracomment>Material</extracomment>
            <translation>Материал</translation>
        </message>
        <message>
            <source>17692</source>
            <extracomment>Rate/h</extracomment>
            <translation>Ставка/ч</translation>
        </message>
        <message>
            <source>17693</source>
            <extracomment>Quantity</extracomment>
            <translation>Количество</translation>
        </message>
        <message>
            <source>17694</source>
            <extracomment>Extra Labour</extracomment>
            <translation>Доп. работы</translation>
        </message>
        <message>
            <source>17695</source>
            <extracomment>Direct Cost</extracomment>
            <translation>Прямые затраты</translation>
        </message>
        <message>
            <source>17696</source>
            <extracomment>Non-Skilled</extracomment>
            <translation>Подсобный</translation>
        </message>
        <message>
            <source>17697</source>
            <extracomment>Foreman</extracomment>
            <translation>Бригадир</translation>
        </message>
        <message>
            <source>17698</source>
            <extracomment>Overhead Labour %</extracomment>
            <translation>Накладные на работы %</translation>
        </message>
        <message>
            <source>17699</source>
            <extracomment>Overhead Material %</extracomment>
            <translation>Накладные на материал %</translation>
        </message>
        <message>
            <source>17700</source>
            <extracomment>Break Even Cost</extracomment>
            <translation>Себестоимость</translation>
        </message>
        <message>
            <source>17701</source>
            <extracomment>Profit %</extracomment>
            <translation>Прибыль %</translation>
        </message>
        <message>
            <source>17702</source>
            <extracomment>Total Installation Cost</extracomment>
            <translation>Общая стоимость монтажа</translation>
        </message>
        <message>
            <source>17703</source>
            <extracomment>Extraordinary Cost</extracomment>
            <translation>Непредвиденные расходы</translation>
        </message>
        <message>
            <source>17704</source>
            <extracomment>Material and Carpenter Labour</extracomment>
            <translation>Материал и работа монтажника</translation>
        </message>
        <message>
            <source>17705</source>
            <extracomment>This file will be converted to the new version.</extracomment>
            <translation>Этот файл будет преобразован в новую версию.</translation>
        </message>
        <message>
            <source>17707</source>
            <extracomment>The database currency is not compatible. Please select another data market or define an exchange rate for this currency in Options.</extracomment>
            <translation>Валюта базы данных несовместима. Выберите другой рынок данных или задайте курс для этой валюты в окне «Параметры».</translation>
        </message>
        <message>
            <source>17708</source>
            <extracomment>Customer Info</extracomment>
            <translation>Сведения о заказчике</translation>
        </message>
        <message>
            <source>17709</source>
            <extracomment>Attic Stock (%)</extracomment>
            <translation>Запас (%)</translation>
        </message>
        <message>
            <source>17710</source>
            <extracomment>Carpenter Labour</extracomment>
            <translation>Работа монтажника</translation>
        </message>
        <message>
            <source>17711</source>
            <extracomment>Tax</extracomment>
            <translation>Налог</translation>
        </message>
        <message>
            <source>17712</source>
            <extracomment>On Panels</extracomment>
            <translation>На панели</translation>
        </message>
        <message>
            <source>17713</source>
            <extracomment>Other</extracomment>
            <translation>Прочее</translation>
        </message>
        <message>
            <source>17714</source>
            <extracomment>On Labour</extracomment>
            <translation>На работы</translation>
        </message>
        <message>
            <source>17715</source>
            <extracomment>Street Address</extracomment>
            <translation>Улица, дом</translation>
        </message>
        <message>
            <source>17716</source>
            <extracomment>City &amp; Zip Code</extracomment>
            <translation>Город &amp; индекс</translation>
        </message>
        <message>
            <source>17717</source>
            <extracomment>Phone</extracomment>
            <translation>Телефон</translation>
        </message>
        <message>
            <source>17718</source>
            <extracomment>Email</extracomment>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>17719</source>
            <extracomment>Supplier</extracomment>
            <translation>Поставщик</translation>
        </message>
        <message>
            <source>17720</source>
            <extracomment>Client</extracomment>
            <translation>Заказчик</translation>
        </message>
        <message>
            <source>17723</source>
            <extracomment>Only Surface</extracomment>
            <translation>Только площадь</translation>
        </message>
        <message>
            <source>17724</source>
            <extracomment>Rectangular Shape</extracomment>
            <translation>Прямоугольная форма</translation>
        </message>
        <message>
            <source>17725</source>
            <extracomment>Polygonal Shape</extracomment>
            <translation>Многоугольная форма</translation>
        </message>
        <message>
            <source>17726</source>
            <extracomment>Guide spec</extracomment>
            <translation>Техническое описание</translation>
        </message>
        <message>
            <source>17727</source>
            <extracomment>Acoustic</extracomment>
            <translation>Акустика</translation>
        </message>
        <message>
            <source>17728</source>
            <extracomment>Professional Mode</extracomment>
            <translation>Профессиональный режим</translation>
        </message>
        <message>
            <source>17729</source>
            <extracomment>All</extracomment>
            <translation>Все</translation>
        </message>
        <message>
            <source>17730</source>
            <extracomment>Wall Connector</extracomment>
            <translation>Пристенный соединитель</translation>
        </message>
        <message>
            <source>18455</source>
            <extracomment>The lines intersect.</extracomment>
            <translation>Линии пересекаются.</translation>
        </message>
        <message>
            <source>18458</source>
            <extracomment>You have to add one more point.</extracomment>
            <translation>Нужно добавить ещё одну точку.</translation>
        </message>
        <message>
            <source>18459</source>
            <extracomment>At least the minimum number of points has to be set.</extracomment>
            <translation>Нужно задать не меньше минимального количества точек.</translation>
        </message>
        <message>
            <source>18462</source>
            <extracomment>The value is too large. The old value is restored.</extracomment>
            <translation>Значение слишком велико. Восстановлено прежнее значение.</translation>
        </message>
        <message>
            <source>18463</source>
            <extracomment>Too many lights.</extracomment>
            <translation>Слишком много светильников.</translation>
        </message>
        <message>
            <source>18464</source>
            <extracomment>The column you have created lies inside another column. This is not allowed.</extracomment>
            <translation>Созданная колонна находится внутри другой колонны. Это недопустимо.</translation>
        </message>
        <message>
            <source>18466</source>
            <extracomment>You can add a new shape or replace the current shape. Do you want to add a new shape?</extracomment>
            <translation>Можно добавить новую форму или заменить текущую. Добавить новую форму?</translation>
        </message>
        <message>
            <source>18467</source>
            <extracomment>Project Details</extracomment>
            <translation>Сведения о проекте</translation>
        </message>
        <message>
            <source>18468</source>
            <extracomment>Move the column to its new position</extracomment>
            <translation>Переместите колонну в новое положение</translation>
        </message>
        <message>
            <source>18469</source>
            <extracomment>Ready</extracomment>
            <translation>Готово</translation>
        </message>
        <message>
            <source>18470</source>
            <extracomment>Move the mouse to choose the distance of the dimension line</extracomment>
            <translation>Переместите мышь, чтобы выбрать отступ размерной линии</translation>
        </message>
        <message>
            <source>18471</source>
            <extracomment>Set the second point</extracomment>
            <translation>Укажите вторую точку</translation>
        </message>
        <message>
            <source>18472</source>
            <extracomment>Click the reference point</extracomment>
            <translation>Щёлкните опорную точку</translation>
        </message>
        <message>
            <source>18473</source>
            <extracomment>Set the first point</extracomment>
            <translation>Укажите первую точку</translation>
        </message>
        <message>
            <source>18474</source>
            <extracomment>To add a new grid system type with preselected data, you have to create one first. In the main program window, click "New Grid" and select all the required information.</extracomment>
            <translation>Чтобы добавить новый тип системы каркаса с предвыбранными данными, сначала нужно его создать. В главном окне программы нажмите «Новый каркас» и выберите все необходимые данные.</translation>
        </message>
        <message>
            <source>18475</source>
            <extracomment>DATE</extracomment>
            <translation>ДАТА</translation>
        </message>
        <message>
            <source>18476</source>
            <extracomment>REQUESTED DATE OF DELIVERY</extracomment>
            <translation>ЖЕЛАЕМАЯ ДАТА ПОСТАВКИ</translation>
        </message>
        <message>
            <source>18477</source>
            <extracomment>ORDER NUMBER</extracomment>
            <translation>НОМЕР ЗАКАЗА</translation>
        </message>
        <message>
            <source>18478</source>
            <extracomment>DELIVERY ADDRESS</extracomment>
            <translation>АДРЕС ДОСТАВКИ</translation>
        </message>
        <message>
            <source>18479</source>
            <extracomment>METHOD OF PAYMENT</extracomment>
            <translation>СПОСОБ ОПЛАТЫ</translation>
        </message>
        <message>
            <source>18480</source>
            <extracomment>METHOD OF TRANSPORT</extracomment>
            <translation>СПОСОБ ДОСТАВКИ</translation>
        </message>
        <message>
            <source>18481</source>
            <extracomment>ORDERED BY</extracomment>
            <translation>ЗАКАЗЧИК</translation>
        </message>
        <message>
            <source>18482</source>
            <extracomment>PREPAYMENT</extracomment>
            <translation>ПРЕДОПЛАТА</translation>
        </message>
        <message>
            <source>18483</source>
            <extracomment>ON CREDIT</extracomment>
            <translation>В КРЕДИТ</translation>
        </message>
        <message>
            <source>18484</source>
            <extracomment>PICK-UP</extracomment>
            <translation>САМОВЫВОЗ</translation>
        </message>
        <message>
            <source>18486</source>
            <extracomment>You placed lights in the grid layout graphically. The number of lights does not match the value entered before in the Grid Edit dialog box. It will be synchronized with the graphic layout.</extracomment>
            <translation>Вы разместили светильники графически в раскладке каркаса. Количество светильников не совпадает со значением, введённым ранее в окне «Правка каркаса». Оно будет синхронизировано с графической раскладкой.</translation>
        </message>
        <message>
            <source>18495</source>
            <extracomment>The product data were updated successfully.</extracomment>
            <translation>Данные о продуктах успешно обновлены.</translation>
        </message>
        <message>
            <source>18497</source>
            <extracomment>Error: only URLs beginning with https:// can be used.</extracomment>
            <translation>Ошибка: допускаются только URL, начинающиеся с https://.</translation>
        </message>
        <message>
            <source>18500</source>
            <extracomment>Calculating results ...</extracomment>
            <translation>Расчёт результатов ...</translation>
        </message>
        <message>
            <source>18501</source>
            <extracomment>Creating panels ...</extracomment>
            <translation>Создание панелей ...</translation>
        </message>
        <message>
            <source>18502</source>
            <extracomment>Processing ...</extracomment>
            <translation>Обработка ...</translation>
        </message>
        <message>
            <source>18505</source>
            <extracomment>Client:</extracomment>
            <translation>Заказчик:</translation>
        </message>
        <message>
            <source>18506</source>
            <extracomment>Contact:</extracomment>
            <translation>Контакт:</translation>
        </message>
        <message>
            <source>18511</source>
            <extracomment>Contact your Korvandel technical office for the text of this guide specification.</extracomment>
            <translation>За текстом этого технического описания обращайтесь в технический отдел Korvandel.</translation>
        </message>
        <message>
            <source>18512</source>
            <extracomment>Korvandel</extracomment>
            <translation>Korvandel</translation>
        </message>
        <message>
            <source>18513</source>
            <extracomment>Project Details</extracomment>
            <translation>Сведения о проекте</translation>
        </message>
        <message>
            <source>18516</source>
            <extracomment>You are running Quantora for the first time. Please select the program language and the country of the database file.</extracomment>
            <translation>Вы запускаете Quantora впервые. Выберите язык программы и страну файла базы данных.</translation>
        </message>
        <message>
            <source>18517</source>
            <extracomment>You can insert a column only in the active shape. Double-click the room to activate it.</extracomment>
            <translation>Колонну можно вставить только в активную форму. Дважды щёлкните помещение, чтобы активировать его.</translation>
        </message>
        <message>
            <source>18518</source>
            <extracomment>A column cannot lie inside another column.</extracomment>
            <translation>Колонна не может находиться внутри другой колонны.</translation>
        </message>
        <message>
            <source>18519</source>
            <extracomment>Detailed</extracomment>
            <translation>Подробно</translation>
        </message>
        <message>
            <source>18520</source>
            <extracomment>New Ceiling System Name</extracomment>
            <translation>Имя новой потолочной системы</translation>
        </message>
        <message>
            <source>18521</source>
            <extracomment>Detailed results</extracomment>
            <translation>Подробные результаты</translation>
        </message>
        <message>
            <source>18522</source>
            <extracomment>Overhead and Profit</extracomment>
            <translation>Накладные расходы и прибыль</translation>
        </message>
        <message>
            <source>18523</source>
            <extracomment>Waste Results</extracomment>
            <translation>Результаты по отходам</translation>
        </message>
        <message>
            <source>18524</source>
            <extracomment>Order Form</extracomment>
            <translation>Бланк заказа</translation>
        </message>
        <message>
            <source>18526</source>
            <extracomment>English UK</extracomment>
            <translation>Английский (Великобритания)</translation>
        </message>
        <message>
            <source>18527</source>
            <extracomment>English US</extracomment>
            <translation>Английский (США)</translation>
        </message>
        <message>
            <source>18528</source>
            <extracomment>Spanish</extracomment>
            <translation>Испанский</translation>
        </message>
        <message>
            <source>18529</source>
            <extracomment>German</extracomment>
            <translation>Немецкий</translation>
        </message>
        <message>
            <source>18530</source>
            <extracomment>French</extracomment>
            <translation>Французский</translation>
        </message>
        <message>
            <source>18531</source>
            <extracomment>Russian</extracomment>
            <translation>Русский</translation>
        </message>
        <message>
            <source>18532</source>
            <extracomment>Polish</extracomment>
            <translation>Польский</translation>
        </message>
        <message>
            <source>18533</source>
            <extracomment>Chinese</extracomment>
            <translation>Китайский</translation>
        </message>
        <message>
            <source>18534</source>
            <extracomment>Quantora: Results for Labour Cost Calculations - </extracomment>
            <translation>Quantora: результаты расчёта стоимости работ - </translation>
        </message>
        <message>
            <source>18535</source>
            <extracomment>m2</extracomment>
            <translation>м²</translation>
        </message>
        <message>
            <source>18536</source>
            <extracomment>ft.</extracomment>
            <translation>фут</translation>
        </message>
        <message>
            <source>18537</source>
            <extracomment>sf.</extracomment>
            <translation>кв. фут</translation>
        </message>
        <message>
            <source>18538</source>
            <extracomment>in.</extracomment>
            <translation>дюйм</translation>
        </message>
        <message>
            <source>18539</source>
            <extracomment>m</extracomment>
            <translation>м</translation>
        </message>
        <message>
            <source>18543</source>
            <extracomment>Type</extracomment>
            <translation>Тип</translation>
        </message>
        <message>
            <source>18544</source>
            <extracomment>Value</extracomment>
            <translation>Значение</translation>
        </message>
        <message>
            <source>18545</source>
            <extracomment>( Main )</extracomment>
            <translation>( Несущий )</translation>
        </message>
        <message>
            <source>18546</source>
            <extracomment>( Secondary )</extracomment>
            <translation>( Вторичный )</translation>
        </message>
        <message>
            <source>18547</source>
            <extracomment>( Channel )</extracomment>
            <translation>( U-профиль )</translation>
        </message>
        <message>
            <source>18548</source>
            <extracomment>Properties</extracomment>
            <translation>Свойства</translation>
        </message>
        <message>
            <source>18549</source>
            <extracomment>Arabic (Windows)</extracomment>
            <translation>Арабская (Windows)</translation>
        </message>
        <message>
            <source>18550</source>
            <extracomment>Baltic (Windows)</extracomment>
            <translation>Балтийская (Windows)</translation>
        </message>
        <message>
            <source>18551</source>
            <extracomment>Central European (ISO)</extracomment>
            <translation>Центральноевропейская (ISO)</translation>
        </message>
        <message>
            <source>18552</source>
            <extracomment>Central European (Windows)</extracomment>
            <translation>Центральноевропейская (Windows)</translation>
        </message>
        <message>
            <source>18553</source>
            <extracomment>Chinese Simplified (GB2312)</extracomment>
            <translation>Китайская упрощённая (GB2312)</translation>
        </message>
        <message>
            <source>18554</source>
            <extracomment>Chinese Simplified (HZ)</extracomment>
            <translation>Китайская упрощённая (HZ)</translation>
        </message>
        <message>
            <source>18555</source>
            <extracomment>Chinese Traditional (Big5)</extracomment>
            <translation>Китайская традиционная (Big5)</translation>
        </message>
        <message>
            <source>18556</source>
            <extracomment>Cyrillic (KOI8-R)</extracomment>
            <translation>Кириллица (KOI8-R)</translation>
        </message>
        <message>
            <source>18557</source>
            <extracomment>Cyrillic (Windows)</extracomment>
            <translation>Кириллица (Windows)</translation>
        </message>
        <message>
            <source>18558</source>
            <extracomment>Greek (Windows)</extracomment>
            <translation>Греческая (Windows)</translation>
        </message>
        <message>
            <source>18559</source>
            <extracomment>Hebrew (Windows)</extracomment>
            <translation>Иврит (Windows)</translation>
        </message>
        <message>
            <source>18560</source>
            <extracomment>Japanese (JIS)</extracomment>
            <translation>Японская (JIS)</translation>
        </message>
        <message>
            <source>18561</source>
            <extracomment>Korean</extracomment>
            <translation>Корейская</translation>
        </message>
        <message>
            <source>18562</source>
            <extracomment>Korean (EUC)</extracomment>
            <translation>Корейская (EUC)</translation>
        </message>
        <message>
            <source>18563</source>
            <extracomment>Latin 9 (ISO)</extracomment>
            <translation>Латиница 9 (ISO)</translation>
        </message>
        <message>
            <source>18564</source>
            <extracomment>Thai (Windows)</extracomment>
            <translation>Тайская (Windows)</translation>
        </message>
        <message>
            <source>18565</source>
            <extracomment>Turkish (Windows)</extracomment>
            <translation>Турецкая (Windows)</translation>
        </message>
        <message>
            <source>18566</source>
            <extracomment>Unicode (UTF-7)</extracomment>
            <translation>Юникод (UTF-7)</translation>
        </message>
        <message>
            <source>18567</source>
            <extracomment>Unicode (UTF-8)</extracomment>
            <translation>Юникод (UTF-8)</translation>
        </message>
        <message>
            <source>18568</source>
            <extracomment>Vietnamese (Windows)</extracomment>
            <translation>Вьетнамская (Windows)</translation>
        </message>
        <message>
            <source>18569</source>
            <extracomment>Western European (ISO)</extracomment>
            <translation>Западноевропейская (ISO)</translation>
        </message>
        <message>
            <source>18570</source>
            <extracomment>Western European (Windows)</extracomment>
            <translation>Западноевропейская (Windows)</translation>
        </message>
        <message>
            <source>18571</source>
            <extracomment>None</extracomment>
            <translation>Нет</translation>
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
            <translation>Не задано</translation>
        </message>
        <message>
            <source>18576</source>
            <extracomment>Low</extracomment>
            <translation>Низкий</translation>
        </message>
        <message>
            <source>18577</source>
            <extracomment>Normal</extracomment>
            <translation>Обычный</translation>
        </message>
        <message>
            <source>18578</source>
            <extracomment>High</extracomment>
            <translation>Высокий</translation>
        </message>
        <message>
            <source>18579</source>
            <extracomment>ANY_IP_ADDRESS</extracomment>
            <translation>ANY_IP_ADDRESS</translation>
        </message>
        <message>
            <source>18580</source>
            <extracomment>Please specify a valid SMTP host.</extracomment>
            <translation>Укажите правильный SMTP-сервер.</translation>
        </message>
        <message>
            <source>18581</source>
            <extracomment>Please specify a valid user name.</extracomment>
            <translation>Укажите правильное имя пользователя.</translation>
        </message>
        <message>
            <source>18582</source>
            <extracomment>You need to configure your settings first.</extracomment>
            <translation>Сначала необходимо выполнить настройку.</translation>
        </message>
        <message>
            <source>18585</source>
            <extracomment>Dorado</extracomment>
            <translation>Dorado</translation>
        </message>
        <message>
            <source>18586</source>
            <extracomment>The operation was not completed successfully. Please check your Internet connection and firewall settings and try again.</extracomment>
            <translation>Операция не выполнена. Проверьте подключение к Интернету и настройки брандмауэра и повторите попытку.</translation>
        </message>
        <message>
            <source>18588</source>
            <extracomment>Hold down clip</extracomment>
            <translation>Прижимная клипса</translation>
        </message>
        <message>
            <source>18589</source>
            <extracomment>Dutch</extracomment>
            <translation>Нидерландский</translation>
        </message>
        <message>
            <source>18590</source>
            <extracomment>The data file does not exist. Would you like to download it from the Internet?</extracomment>
            <translation>Файл данных не существует. Загрузить его из Интернета?</translation>
        </message>
        <message>
            <source>18591</source>
            <extracomment>There are currently no ceiling systems available for the selected country. Please go to the Tools/Options menu and select another country on the Regional Settings tab.</extracomment>
            <translation>Для выбранной страны сейчас нет доступных потолочных систем. Откройте меню Сервис/Параметры и выберите другую страну на вкладке «Региональные настройки».</translation>
        </message>
        <message>
            <source>18592</source>
            <extracomment>Page %d of %d</extracomment>
            <translation>Страница %d из %d</translation>
        </message>
        <message>
            <source>18593</source>
            <extracomment>Italian</extracomment>
            <translation>Итальянский</translation>
        </message>
        <message>
            <source>18594</source>
            <extracomment>None</extracomment>
            <translation>Нет</translation>
        </message>
        <message>
            <source>18595</source>
            <extracomment>Solid</extracomment>
            <translation>Сплошная</translation>
        </message>
        <message>
            <source>18596</source>
            <extracomment>Dashed</extracomment>
            <translation>Штриховая</translation>
        </message>
        <message>
            <source>18597</source>
            <extracomment>A non-corrosive hanger has been selected. This hanger is only available in the standard length.</extracomment>
            <translation>Выбран антикоррозийный подвес. Этот подвес выпускается только стандартной длины.</translation>
        </message>
        <message>
            <source>18598</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. Select a different hanger, decrease the plenum depth or select a connection that extends the hanger, if one is available. Click Yes to change the selection or No to continue.</extracomment>
            <translation>Высота запотолочного пространства больше максимальной длины выбранного подвеса. Выберите другой подвес, уменьшите высоту запотолочного пространства или выберите соединитель, удлиняющий подвес, если он есть. Нажмите «Да», чтобы изменить выбор, или «Нет», чтобы продолжить.</translation>
        </message>
        <message>
            <source>18599</source>
            <extracomment>Important Notices:</extracomment>
            <translation>Важные замечания:</translation>
        </message>
        <message>
            <source>18601</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. You should change your selection.</extracomment>
            <translation>Высота запотолочного пространства больше максимальной длины выбранного подвеса. Измените выбор.</translation>
        </message>
        <message>
            <source>18602</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora от Korvandel</translation>
        </message>
        <message>
            <source>18611</source>
            <extracomment>This file is not a Quantora project.</extracomment>
            <translation>Этот файл не является проектом Quantora.</translation>
        </message>
        <message>
            <source>32839</source>
            <extracomment>The points of a dimension line cannot be equal. Set the second point again.</extracomment>
            <translation>Точки размерной линии не могут совпадать. Укажите вторую точку снова.</translation>
        </message>
        <message>
            <source>32860</source>
            <extracomment>Order to</extracomment>
            <translation>Заказ для</translation>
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
            <translation>Нажмите здесь, чтобы рассчитать время реверберации помещения.</translation>
        </message>
        <message>
            <source>32880</source>
            <extracomment>Click here if you want to create a guide specification for a suspended ceiling system.</extracomment>
            <translation>Нажмите здесь, чтобы составить техническое описание системы подвесного потолка.</translation>
        </message>
        <message>
            <source>32881</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling without drawing the room's shape.</extracomment>
            <translation>Нажмите здесь, чтобы рассчитать количество всех элементов потолка без рисования контура помещения.</translation>
        </message>
        <message>
            <source>32882</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a rectangular room.</extracomment>
            <translation>Нажмите здесь, чтобы рассчитать количество всех элементов потолка для прямоугольного помещения.</translation>
        </message>
        <message>
            <source>32883</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a polygonal room.</extracomment>
            <translation>Нажмите здесь, чтобы рассчитать количество всех элементов потолка для многоугольного помещения.</translation>
        </message>
        <message>
            <source>32884</source>
            <extracomment>Click here if you want to use all the program's features without any automatic assistance - Professional Mode.</extracomment>
            <translation>Нажмите здесь, чтобы использовать все возможности программы без автоматической помощи – профессиональный режим.</translation>
        </message>
        <message>
            <source>32885</source>
            <extracomment>Company Name</extracomment>
            <translation>Название компании</translation>
        </message>
        <message>
            <source>32886</source>
            <extracomment>Tel./Fax.</extracomment>
            <translation>Тел./факс</translation>
        </message>
        <message>
            <source>32887</source>
            <extracomment>Product name</extracomment>
            <translation>Название продукта</translation>
        </message>
        <message>
            <source>32888</source>
            <extracomment>Product code</extracomment>
            <translation>Код продукта</translation>
        </message>
        <message>
            <source>32889</source>
            <extracomment>sf./feet</extracomment>
            <translation>кв. фут/фут</translation>
        </message>
        <message>
            <source>32891</source>
            <extracomment>Comments:</extracomment>
            <translation>Примечания:</translation>
        </message>
        <message>
            <source>32894</source>
            <extracomment>Cross Sections</extracomment>
            <translation>Поперечные профили</translation>
        </message>
        <message>
            <source>32895</source>
            <extracomment>Perimeter Trims</extracomment>
            <translation>Пристенные уголки</translation>
        </message>
        <message>
            <source>32896</source>
            <extracomment>Lights</extracomment>
            <translation>Светильники</translation>
        </message>
        <message>
            <source>32897</source>
            <extracomment>An error occurred during the import.</extracomment>
            <translation>При импорте произошла ошибка.</translation>
        </message>
        <message>
            <source>32898</source>
            <extracomment>The imported shape is too small. Do you still want to import this shape?</extracomment>
            <translation>Импортированная форма слишком мала. Всё равно импортировать её?</translation>
        </message>
        <message>
            <source>32899</source>
            <extracomment>Nothing to import in layer %s.</extracomment>
            <translation>В слое %s нечего импортировать.</translation>
        </message>
        <message>
            <source>32900</source>
            <extracomment>You did not set the area. The area is 0. Do you still want to close this dialog?</extracomment>
            <translation>Площадь не задана. Площадь равна 0. Всё равно закрыть это окно?</translation>
        </message>
        <message>
            <source>32901</source>
            <extracomment>You have to create a shape before using the acoustic module.</extracomment>
            <translation>Перед использованием акустического модуля нужно создать форму.</translation>
        </message>
        <message>
            <source>32902</source>
            <extracomment>The data are not compatible. Do you want to synchronize the data?</extracomment>
            <translation>Данные несовместимы. Синхронизировать данные?</translation>
        </message>
        <message>
            <source>32903</source>
            <extracomment>Spot Light</extracomment>
            <translation>Точечный светильник</translation>
        </message>
        <message>
            <source>32904</source>
            <extracomment>Modular Light</extracomment>
            <translation>Модульный светильник</translation>
        </message>
        <message>
            <source>32905</source>
            <extracomment>(none)</extracomment>
            <translation>(нет)</translation>
        </message>
        <message>
            <source>32906</source>
            <extracomment>The lines do not intersect.</extracomment>
            <translation>Линии не пересекаются.</translation>
        </message>
        <message>
            <source>32907</source>
            <extracomment>Legend</extracomment>
            <translation>Легенда</translation>
        </message>
        <message>
            <source>32908</source>
            <extracomment>Semi-concealed H2J2</extracomment>
            <translation>Полускрытая H2J2</translation>
        </message>
        <message>
            <source>32909</source>
            <extracomment>Semi-concealed QV2</extracomment>
            <translation>Полускрытая QV2</translation>
        </message>
        <message>
            <source>32910</source>
            <extracomment>Secondary Grid</extracomment>
            <translation>Вторичный каркас</translation>
        </message>
        <message>
            <source>32911</source>
            <extracomment>Primary Grid</extracomment>
            <translation>Основной каркас</translation>
        </message>
        <message>
            <source>32912</source>
            <extracomment>The distance between hangers is too large; the maximum distance is:</extracomment>
            <translation>Слишком большое расстояние между подвесами; максимальное расстояние:</translation>
        </message>
        <message>
            <source>32915</source>
            <extracomment>The selected hanger is not compatible with this plenum depth. You have to select a new hanger.</extracomment>
            <translation>Выбранный подвес не подходит для этой высоты запотолочного пространства. Выберите другой подвес.</translation>
        </message>
        <message>
            <source>32916</source>
            <extracomment>A new product data file is available. Choose OK to update, or Cancel to skip the update.</extracomment>
            <translation>Доступен новый файл данных о продуктах. Нажмите OK, чтобы обновить, или «Отмена», чтобы пропустить обновление.</translation>
        </message>
        <message>
            <source>32917</source>
            <extracomment>No new product data file is available. Your product data file is up to date.</extracomment>
            <translation>Нового файла данных о продуктах нет. Ваш файл данных о продуктах актуален.</translation>
        </message>
        <message>
            <source>32918</source>
            <extracomment>A new version of Ceiling Quantora is available. Do you want to go to the download page?</extracomment>
            <translation>Доступна новая версия Ceiling Quantora. Перейти на страницу загрузки?</translation>
        </message>
        <message>
            <source>32919</source>
            <extracomment>The custom panel size is out of range. Possible values are between %.2f and %.2f.</extracomment>
            <translation>Нестандартный размер панели вне допустимого диапазона. Допустимые значения: от %.2f до %.2f.</translation>
        </message>
        <message>
            <source>32920</source>
            <extracomment>Pounds</extracomment>
            <translation>Фунты</translation>
        </message>
        <message>
            <source>32921</source>
            <extracomment>No data available for the current selection.</extracomment>
            <translation>Нет данных для текущего выбора.</translation>
        </message>
        <message>
            <source>32922</source>
            <extracomment>The hanger distance is too small. A larger hanger distance has to be set.</extracomment>
            <translation>Расстояние между подвесами слишком мало. Необходимо задать большее расстояние.</translation>
        </message>
        <message>
            <source>32923</source>
            <extracomment>Length is less than or equal to 2 x width</extracomment>
            <translation>Длина меньше или равна 2 x ширина</translation>
        </message>
        <message>
            <source>32924</source>
            <extracomment>Length is greater than 2 x width</extracomment>
            <translation>Длина больше 2 x ширина</translation>
        </message>
        <message>
            <source>32940</source>
            <extracomment>sq.in./inches</extracomment>
            <translation>кв. дюйм/дюйм</translation>
        </message>
        <message>
            <source>57344</source>
            <extracomment>Ceiling Quantora</extracomment>
            <translation>Ceiling Quantora</translation>
        </message>
        <message>
            <source>57345</source>
            <extracomment>For Help, press F1</extracomment>
            <translation>Для справки нажмите F1</translation>
        </message>
        <message>
            <source>59137</source>
            <extracomment>CAP</extracomment>
            <translation>CAPS</translation>
        </message>
        <message>
            <source>59138</source>
            <extracomment>NUM</extracomment>
            <translation>NUM</translation>
        </message>
        <message>
            <source>59139</source>
            <extracomment>SCRL</extracomment>
            <translation>SCRL</translation>
        </message>
    </context>
    <context>
        <name>CAcousticStrings</name>
        <message>
            <source>1</source>
            <extracomment>No item selected.</extracomment>
            <translation>Ничего не выбрано.</translation>
        </message>
        <message>
            <source>3</source>
            <extracomment>The file is corrupt.</extracomment>
            <translation>Файл повреждён.</translation>
        </message>
        <message>
            <source>4</source>
            <extracomment>You cannot modify the base material.</extracomment>
            <translation>Основной материал изменить нельзя.</translation>
        </message>
        <message>
            <source>5</source>
            <extracomment>Invalid count.</extracomment>
            <translation>Недопустимое количество.</translation>
        </message>
        <message>
            <source>6</source>
            <extracomment>Invalid length.</extracomment>
            <translation>Недопустимая длина.</translation>
        </message>
        <message>
            <source>7</source>
            <extracomment>This selection already exists.</extracomment>
            <translation>Такой выбор уже существует.</translation>
        </message>
        <message>
            <source>8</source>
            <extracomment>This material is already selected with a different surface value.
Do you want to update it with the surface you selected?</extracomment>
            <translation>Этот материал уже выбран с другим значением площади.
Обновить его на выбранную площадь?</translation>
        </message>
        <message>
            <source>9</source>
            <extracomment>The total is over 100%.</extracomment>
            <translation>Сумма превышает 100%.</translation>
        </message>
        <message>
            <source>10</source>
            <extracomment>Out of memory: the data cannot be initialized.</extracomment>
            <translation>Недостаточно памяти: невозможно инициализировать данные.</translation>
        </message>
        <message>
            <source>11</source>
            <extracomment>No material selected for wall no. %d.</extracomment>
            <translation>Не выбран материал для стены № %d.</translation>
        </message>
        <message>
            <source>12</source>
            <extracomment>No material selected for the floor.</extracomment>
            <translation>Не выбран материал для пола.</translation>
        </message>
        <message>
            <source>13</source>
            <extracomment>No material selected for the ceiling.</extracomment>
            <translation>Не выбран материал для потолка.</translation>
        </message>
        <message>
            <source>15</source>
            <extracomment>The height is not valid.</extracomment>
            <translation>Недопустимая высота.</translation>
        </message>
        <message>
            <source>17</source>
            <extracomment>Acoustic Report</extracomment>
            <translation>Акустический отчёт</translation>
        </message>
        <message>
            <source>18</source>
            <extracomment>Ceiling</extracomment>
            <translation>Потолок</translation>
        </message>
        <message>
            <source>19</source>
            <extracomment>Floor</extracomment>
            <translation>Пол</translation>
        </message>
        <message>
            <source>20</source>
            <extracomment>Walls</extracomment>
            <translation>Стены</translation>
        </message>
        <message>
            <source>21</source>
            <extracomment>Wall no.</extracomment>
            <translation>Стена №</translation>
        </message>
        <message>
            <source>22</source>
            <extracomment>Material</extracomment>
            <translation>Материал</translation>
        </message>
        <message>
            <source>23</source>
            <extracomment>Surface </extracomment>
            <translation>Площадь </translation>
        </message>
        <message>
            <source>24</source>
            <extracomment>Objects</extracomment>
            <translation>Объекты</translation>
        </message>
        <message>
            <source>25</source>
            <extracomment>Reverberation Time (in seconds)</extracomment>
            <translation>Время реверберации (в секундах)</translation>
        </message>
        <message>
            <source>26</source>
            <extracomment>Frequency (Hz)     :</extracomment>
            <translation>Частота (Гц)       :</translation>
        </message>
        <message>
            <source>27</source>
            <extracomment>Recommended RT     :</extracomment>
            <translation>Рекоменд. T        :</translation>
        </message>
        <message>
            <source>28</source>
            <extracomment>RT  Without Treatm.:</extracomment>
            <translation>T без облицовки    :</translation>
        </message>
        <message>
            <source>29</source>
            <extracomment>RT With Treatment  :</extracomment>
            <translation>T с облицовкой     :</translation>
        </message>
        <message>
            <source>30</source>
            <extracomment>Sound Reduction(dB):</extracomment>
            <translation>Снижение шума (дБ) :</translation>
        </message>
        <message>
            <source>31</source>
            <extracomment>Height of the room :</extracomment>
            <translation>Высота помещения   :</translation>
        </message>
        <message>
            <source>32</source>
            <extracomment>Volume of the room :</extracomment>
            <translation>Объём помещения    :</translation>
        </message>
        <message>
            <source>33</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, m²)</extracomment>
            <translation>Средняя эквивалентная площадь звукопоглощения помещения (250–2000 Гц, м²)</translation>
        </message>
        <message>
            <source>36</source>
            <extracomment>Materials used</extracomment>
            <translation>Использованные материалы</translation>
        </message>
        <message>
            <source>37</source>
            <extracomment>Area(m2)</extracomment>
            <translation>Площадь (м²)</translation>
        </message>
        <message>
            <source>38</source>
            <extracomment>Name</extracomment>
            <translation>Название</translation>
        </message>
        <message>
            <source>39</source>
            <extracomment> Basic Surf.: </extracomment>
            <translation> Осн. поверхн.: </translation>
        </message>
        <message>
            <source>40</source>
            <extracomment> Treatment:</extracomment>
            <translation> Облицовка:</translation>
        </message>
        <message>
            <source>44</source>
            <extracomment>Number</extracomment>
            <translation>Количество</translation>
        </message>
        <message>
            <source>46</source>
            <extracomment>Number:</extracomment>
            <translation>Количество:</translation>
        </message>
        <message>
            <source>47</source>
            <extracomment>No treatment selected.</extracomment>
            <translation>Облицовка не выбрана.</translation>
        </message>
        <message>
            <source>48</source>
            <extracomment>List of objects in the room:</extracomment>
            <translation>Список объектов в помещении:</translation>
        </message>
        <message>
            <source>49</source>
            <extracomment>New Object</extracomment>
            <translation>Новый объект</translation>
        </message>
        <message>
            <source>50</source>
            <extracomment>Edit Treatment</extracomment>
            <translation>Изменить облицовку</translation>
        </message>
        <message>
            <source>51</source>
            <extracomment>Edit Object</extracomment>
            <translation>Изменить объект</translation>
        </message>
        <message>
            <source>52</source>
            <extracomment>New Treatment</extracomment>
            <translation>Новая облицовка</translation>
        </message>
        <message>
            <source>53</source>
            <extracomment>This program, which uses the Sabine formula to calculate reverberation times, should be considered as giving indicative results only.  It is intended to be used for acoustically non-critical spaces such as offices, classrooms, restaurants, meeting rooms etc with volumes less than about 500m3. For other larger or more critical situations the specialist advice of an acoustician is recommended.</extracomment>
            <translation>Эта программа, рассчитывающая время реверберации по формуле Сэбина, даёт лишь ориентировочные результаты. Она предназначена для акустически некритичных помещений, таких как офисы, классы, рестораны, переговорные и т. п., объёмом менее примерно 500 м³. Для других, более крупных или критичных помещений рекомендуется консультация специалиста-акустика.</translation>
        </message>
        <message>
            <source>54</source>
            <extracomment>Average Alpha S    :</extracomment>
            <translation>Средний Alpha S    :</translation>
        </message>
        <message>
            <source>55</source>
            <extracomment>Building</extracomment>
            <translation>Здание</translation>
        </message>
        <message>
            <source>56</source>
            <extracomment>Room no.</extracomment>
            <translation>Помещение №</translation>
        </message>
        <message>
            <source>59</source>
            <extracomment>Columns</extracomment>
            <translation>Колонны</translation>
        </message>
        <message>
            <source>60</source>
            <extracomment>Column no.</extracomment>
            <translation>Колонна №</translation>
        </message>
        <message>
            <source>62</source>
            <extracomment>The selected material is already used as a treatment material.</extracomment>
            <translation>Выбранный материал уже используется как материал облицовки.</translation>
        </message>
        <message>
            <source>63</source>
            <extracomment>No material selected for column %d.</extracomment>
            <translation>Не выбран материал для колонны %d.</translation>
        </message>
        <message>
            <source>64</source>
            <extracomment> Windows:</extracomment>
            <translation> Окна:</translation>
        </message>
        <message>
            <source>65</source>
            <extracomment> Doors:</extracomment>
            <translation> Двери:</translation>
        </message>
        <message>
            <source>66</source>
            <extracomment> Other material:</extracomment>
            <translation> Другой материал:</translation>
        </message>
        <message>
            <source>67</source>
            <extracomment>RT - Reverberation time</extracomment>
            <translation>T – время реверберации</translation>
        </message>
        <message>
            <source>68</source>
            <extracomment>Important Notice</extracomment>
            <translation>Важное замечание</translation>
        </message>
        <message>
            <source>69</source>
            <extracomment>Acoustic</extracomment>
            <translation>Акустика</translation>
        </message>
        <message>
            <source>71</source>
            <extracomment>(m3)</extracomment>
            <translation>(м³)</translation>
        </message>
        <message>
            <source>73</source>
            <extracomment>(sf)</extracomment>
            <translation>(кв. фут)</translation>
        </message>
        <message>
            <source>74</source>
            <extracomment>(m2)</extracomment>
            <translation>(м²)</translation>
        </message>
        <message>
            <source>75</source>
            <extracomment>(cu.ft.)</extracomment>
            <translation>(куб. фут)</translation>
        </message>
        <message>
            <source>76</source>
            <extracomment>(ft)</extracomment>
            <translation>(фут)</translation>
        </message>
        <message>
            <source>77</source>
            <extracomment>(m)</extracomment>
            <translation>(м)</translation>
        </message>
        <message>
            <source>78</source>
            <extracomment>Area(sf)</extracomment>
            <translation>Площадь (кв. фут)</translation>
        </message>
        <message>
            <source>79</source>
            <extracomment>Saving the chart failed.
Please check the destination and try again.</extracomment>
            <translation>Не удалось сохранить диаграмму.
Проверьте место назначения и повторите попытку.</translation>
        </message>
        <message>
            <source>80</source>
            <extracomment>RT (difference)</extracomment>
            <translation>T (разница)</translation>
        </message>
        <message>
            <source>81</source>
            <extracomment>Reverberation Time without and with treatment</extracomment>
            <translation>Время реверберации без облицовки и с облицовкой</translation>
        </message>
        <message>
            <source>82</source>
            <extracomment>Frequency in Hz</extracomment>
            <translation>Частота в Гц</translation>
        </message>
        <message>
            <source>83</source>
            <extracomment>Reverberation time in seconds</extracomment>
            <translation>Время реверберации в секундах</translation>
        </message>
        <message>
            <source>84</source>
            <extracomment>Min-Max</extracomment>
            <translation>Мин.-макс.</translation>
        </message>
        <message>
            <source>85</source>
            <extracomment>w/o Treat.</extracomment>
            <translation>без облиц.</translation>
        </message>
        <message>
            <source>86</source>
            <extracomment>w. Treat.</extracomment>
            <translation>с облиц.</translation>
        </message>
        <message>
            <source>87</source>
            <extracomment>Hz: %s, RT: %0.2f</extracomment>
            <translation>Гц: %s, T: %0.2f</translation>
        </message>
        <message>
            <source>88</source>
            <extracomment>Resulting Reverberation Time (RT) with applied treatment; the value shown in brackets is the difference between this and the recommended (average) value.</extracomment>
            <translation>Итоговое время реверберации (T) с применённой облицовкой; значение в скобках – разница между ним и рекомендуемым (средним) значением.</translation>
        </message>
        <message>
            <source>89</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, sf)</extracomment>
            <translation>Средняя эквивалентная площадь звукопоглощения помещения (250–2000 Гц, кв. фут)</translation>
        </message>
        <message>
            <source>90</source>
            <extracomment>The room absorbs no sound at %s: the reverberation time cannot be computed.</extracomment>
            <translation>Помещение не поглощает звук на частоте %s: время реверберации невозможно рассчитать.</translation>
        </message>
        <message>
            <source>91</source>
            <extracomment>The volume of the room is not above 0: the reverberation time cannot be computed.</extracomment>
            <translation>Объём помещения не больше 0: время реверберации невозможно рассчитать.</translation>
        </message>
        <message>
            <source>92</source>
            <extracomment>The material "%s" is not in the acoustic database.</extracomment>
            <translation>Материала «%s» нет в акустической базе.</translation>
        </message>
        <message>
            <source>17731</source>
            <extracomment>- without treatment and without objects:</extracomment>
            <translation>- без облицовки и без объектов:</translation>
        </message>
        <message>
            <source>17732</source>
            <extracomment>- with treatment and without objects:</extracomment>
            <translation>- с облицовкой и без объектов:</translation>
        </message>
        <message>
            <source>17733</source>
            <extracomment>- without treatment and with objects:</extracomment>
            <translation>- без облицовки и с объектами:</translation>
        </message>
        <message>
            <source>17734</source>
            <extracomment>- with treatment and with objects:</extracomment>
            <translation>- с облицовкой и с объектами:</translation>
        </message>
        <message>
            <source>17735</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora от Korvandel</translation>
        </message>
    </context>
</TS>
