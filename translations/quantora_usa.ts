<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_GB">
    <context>
        <name>AcousticRoomType</name>
        <message>
            <source>Office</source>
            <translation>Office</translation>
        </message>
        <message>
            <source>Classroom</source>
            <translation>Classroom</translation>
        </message>
        <message>
            <source>Conference room</source>
            <translation>Conference room</translation>
        </message>
        <message>
            <source>Open-plan office</source>
            <translation>Open-plan office</translation>
        </message>
        <message>
            <source>Restaurant</source>
            <translation>Restaurant</translation>
        </message>
        <message>
            <source>Sports hall</source>
            <translation>Gymnasium</translation>
        </message>
        <message>
            <source>Concert hall</source>
            <translation>Concert hall</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlg</name>
        <message>
            <source>About Ceiling Quantora</source>
            <translation>About Ceiling Quantora</translation>
        </message>
        <message>
            <source>Ceiling Quantora Version %1
Copyright © 2005-XXXX Quantora</source>
            <translation>Ceiling Quantora Version %1
Copyright © 2005-XXXX Quantora</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlgModel</name>
        <message>
            <source>Version %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>All rights reserved.</source>
            <translation>All rights reserved.</translation>
        </message>
        <message>
            <source>Suspended ceiling planning and take-off</source>
            <translation>Suspended ceiling planning and take-off</translation>
        </message>
        <message>
            <source>Programmed by </source>
            <translation>Programmed by </translation>
        </message>
        <message>
            <source>The Quantora developers</source>
            <translation>The Quantora developers</translation>
        </message>
        <message>
            <source>Built with the Qt toolkit</source>
            <translation>Built with the Qt toolkit</translation>
        </message>
        <message>
            <source>and other contributors</source>
            <translation>and other contributors</translation>
        </message>
        <message>
            <source>SQLite is in the public domain</source>
            <translation>SQLite is in the public domain</translation>
        </message>
        <message>
            <source>Thanks to </source>
            <translation>Thanks to </translation>
        </message>
        <message>
            <source>The ceiling systems division</source>
            <translation>The ceiling systems division</translation>
        </message>
        <message>
            <source>everyone who tested and reported</source>
            <translation>everyone who tested and reported</translation>
        </message>
        <message>
            <source>our planners</source>
            <translation>our planners</translation>
        </message>
        <message>
            <source>our installers</source>
            <translation>our installers</translation>
        </message>
        <message>
            <source>our customers</source>
            <translation>our customers</translation>
        </message>
        <message>
            <source>Build ID: %1</source>
            <translation>Build ID: %1</translation>
        </message>
    </context>
    <context>
        <name>CAcousticGraph</name>
        <message>
            <source>Graphical Results</source>
            <translation>Graphical Results</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Copy to Clipboard</translation>
        </message>
        <message>
            <source>Copy the chart to the clipboard as a picture</source>
            <translation>Copy the chart to the clipboard as a picture</translation>
        </message>
        <message>
            <source>&amp;Print ...</source>
            <translation>&amp;Print ...</translation>
        </message>
        <message>
            <source>Print the chart on one page with a header</source>
            <translation>Print the chart on one page with a header</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>Save the chart as a BMP, JPEG, GIF or PNG picture</source>
            <translation>Save the chart as a BMP, JPEG, GIF or PNG picture</translation>
        </message>
        <message>
            <source>The chart could not be printed.</source>
            <translation>The chart could not be printed.</translation>
        </message>
        <message>
            <source>Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif|PNG Image (*.png)|*.png||</source>
            <translation>Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif|PNG Image (*.png)|*.png||</translation>
        </message>
        <message>
            <source>Save Chart</source>
            <translation>Save Chart</translation>
        </message>
    </context>
    <context>
        <name>CAcousticSheetModel</name>
        <message>
            <source>%1 s</source>
            <translation>%1 s</translation>
        </message>
        <message>
            <source>? s</source>
            <translation>? s</translation>
        </message>
    </context>
    <context>
        <name>CAcusticDlg</name>
        <message>
            <source>Data Window</source>
            <translation>Data Window</translation>
        </message>
        <message>
            <source>&amp;Structure</source>
            <translation>&amp;Structure</translation>
        </message>
        <message>
            <source>Rooms and their surfaces</source>
            <translation>Rooms and their surfaces</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Room</translation>
        </message>
        <message>
            <source>Height of the room</source>
            <translation>Height of the room</translation>
        </message>
        <message>
            <source>&amp;Height %1:</source>
            <translation>&amp;Height %1:</translation>
        </message>
        <message>
            <source>Volume %1:</source>
            <translation>Volume %1:</translation>
        </message>
        <message>
            <source>&amp;Clear all selections</source>
            <translation>&amp;Clear all selections</translation>
        </message>
        <message>
            <source>Remove every material, door and window of the room</source>
            <translation>Remove every material, door and window of the room</translation>
        </message>
        <message>
            <source>Use of the room</source>
            <translation>Use of the room</translation>
        </message>
        <message>
            <source>Ty&amp;pe:</source>
            <translation>Ty&amp;pe:</translation>
        </message>
        <message>
            <source>Recommended for 500Hz:</source>
            <translation>Recommended for 500Hz:</translation>
        </message>
        <message>
            <source>Basic Surface</source>
            <translation>Basic Surface</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Choose the basic material</source>
            <translation>Choose the basic material</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Change the selected material, window or door</source>
            <translation>Change the selected material, window or door</translation>
        </message>
        <message>
            <source>Add a window</source>
            <translation>Add a window</translation>
        </message>
        <message>
            <source>Add a door</source>
            <translation>Add a door</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>Remove the selected window or door</source>
            <translation>Remove the selected window or door</translation>
        </message>
        <message>
            <source>Full area:</source>
            <translation>Full area:</translation>
        </message>
        <message>
            <source>Add a treatment or object</source>
            <translation>Add a treatment or object</translation>
        </message>
        <message>
            <source>Change the selected treatment or object</source>
            <translation>Change the selected treatment or object</translation>
        </message>
        <message>
            <source>Remove the selected treatment or object</source>
            <translation>Remove the selected treatment or object</translation>
        </message>
    </context>
    <context>
        <name>CAcusticDlgModel</name>
        <message>
            <source>Treatment &amp;&amp; Windows:</source>
            <translation>Treatment &amp;&amp; Windows:</translation>
        </message>
        <message>
            <source>%1 - %2 s</source>
            <translation>%1 - %2 s</translation>
        </message>
    </context>
    <context>
        <name>CAcusticResults</name>
        <message>
            <source>Detailed Results</source>
            <translation>Detailed Results</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Print...</translation>
        </message>
        <message>
            <source>Print the report with a page header</source>
            <translation>Print the report with a page header</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Copy to Clipboard</translation>
        </message>
        <message>
            <source>Copy the selected text, or the whole report, to the clipboard</source>
            <translation>Copy the selected text, or the whole report, to the clipboard</translation>
        </message>
        <message>
            <source>Change &amp;font...</source>
            <translation>Change &amp;font...</translation>
        </message>
        <message>
            <source>Choose the font of the report</source>
            <translation>Choose the font of the report</translation>
        </message>
        <message>
            <source>Sa&amp;ve As...</source>
            <translation>Sa&amp;ve As...</translation>
        </message>
        <message>
            <source>Save the report as rich text or plain text</source>
            <translation>Save the report as rich text or plain text</translation>
        </message>
        <message>
            <source>S&amp;hort</source>
            <translation>S&amp;hort</translation>
        </message>
        <message>
            <source>Show the report without the materials used</source>
            <translation>Show the report without the materials used</translation>
        </message>
        <message>
            <source>The report could not be printed.</source>
            <translation>The report could not be printed.</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt||</source>
            <translation>Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt||</translation>
        </message>
        <message>
            <source>Save Acoustic Report</source>
            <translation>Save Acoustic Report</translation>
        </message>
        <message>
            <source>The report could not be saved as %1.
%2</source>
            <translation>The report could not be saved as %1.
%2</translation>
        </message>
    </context>
    <context>
        <name>CAdressPP</name>
        <message>
            <source>The country of the address</source>
            <translation>The country of the address</translation>
        </message>
        <message>
            <source>S&amp;how this information in the results forms</source>
            <translation>S&amp;how this information in the results forms</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>Change &amp;Font ...</translation>
        </message>
        <message>
            <source>Choose the font in which the address is printed</source>
            <translation>Choose the font in which the address is printed</translation>
        </message>
        <message>
            <source>Address Font</source>
            <translation>Address Font</translation>
        </message>
        <message>
            <source>Company &amp;Name:</source>
            <translation>Company &amp;Name:</translation>
        </message>
        <message>
            <source>C&amp;ontact Name:</source>
            <translation>C&amp;ontact Name:</translation>
        </message>
        <message>
            <source>&amp;Street Address:</source>
            <translation>&amp;Street Address:</translation>
        </message>
        <message>
            <source>&amp;Town &amp;&amp; Post Code:</source>
            <translation>&amp;City, State &amp;&amp; ZIP Code:</translation>
        </message>
        <message>
            <source>Co&amp;untry:</source>
            <translation>Co&amp;untry:</translation>
        </message>
        <message>
            <source>Tel/Fa&amp;x:</source>
            <translation>Tel/Fa&amp;x:</translation>
        </message>
        <message>
            <source>&amp;e-mail:</source>
            <translation>&amp;e-mail:</translation>
        </message>
    </context>
    <context>
        <name>CAnnotationMenu</name>
        <message>
            <source>Line weight %1</source>
            <translation>Line weight %1</translation>
        </message>
    </context>
    <context>
        <name>CAnnotationTools</name>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Move</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>Move &amp;point</translation>
        </message>
        <message>
            <source>Co&amp;lor</source>
            <translation>Co&amp;lor</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>Change &amp;text</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copy</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Add to &amp;gallery</translation>
        </message>
    </context>
    <context>
        <name>CArchiveException</name>
        <message>
            <source>damaged acoustic data: state %1</source>
            <translation>damaged acoustic data: state %1</translation>
        </message>
        <message>
            <source>column outline exceeds the acoustic data left</source>
            <translation>column outline exceeds the acoustic data left</translation>
        </message>
        <message>
            <source>a count of rooms in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>a count of rooms in the acoustic data (%1) that is negative or exceeds the data left</translation>
        </message>
        <message>
            <source>a room or column point in the acoustic data that is not a number</source>
            <translation>a room or column point in the acoustic data that is not a number</translation>
        </message>
        <message>
            <source>a material's surface, share or absorption value in the acoustic data that is not a number</source>
            <translation>a material's surface, share or absorption value in the acoustic data that is not a number</translation>
        </message>
        <message>
            <source>a count of materials in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>a count of materials in the acoustic data (%1) that is negative or exceeds the data left</translation>
        </message>
        <message>
            <source>a room height or floor area in the acoustic data that is not a number</source>
            <translation>a room height or floor area in the acoustic data that is not a number</translation>
        </message>
        <message>
            <source>a count of outline points in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>a count of outline points in the acoustic data (%1) that is negative or exceeds the data left</translation>
        </message>
        <message>
            <source>a count of wall openings in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>a count of wall openings in the acoustic data (%1) that is negative or exceeds the data left</translation>
        </message>
        <message>
            <source>damaged wall openings in the acoustic data</source>
            <translation>damaged wall openings in the acoustic data</translation>
        </message>
        <message>
            <source>a count of columns in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>a count of columns in the acoustic data (%1) that is negative or exceeds the data left</translation>
        </message>
        <message>
            <source>damaged annotations: the space count differs from the project's</source>
            <translation>damaged annotations: the space count differs from the project's</translation>
        </message>
        <message>
            <source>damaged annotations: more shapes than the bytes left</source>
            <translation>damaged annotations: more shapes than the bytes left</translation>
        </message>
        <message>
            <source>damaged annotations: bytes after the last shape</source>
            <translation>damaged annotations: bytes after the last shape</translation>
        </message>
        <message>
            <source>damaged shape: unknown kind</source>
            <translation>damaged shape: unknown kind</translation>
        </message>
        <message>
            <source>damaged shape: pen width other than 1, 4 or 7</source>
            <translation>damaged shape: pen width other than 1, 4 or 7</translation>
        </message>
        <message>
            <source>damaged shape: more points than the bytes left</source>
            <translation>damaged shape: more points than the bytes left</translation>
        </message>
        <message>
            <source>damaged shape: a point count the kind cannot have</source>
            <translation>damaged shape: a point count the kind cannot have</translation>
        </message>
        <message>
            <source>damaged shape: a coordinate that is not a number</source>
            <translation>damaged shape: a coordinate that is not a number</translation>
        </message>
        <message>
            <source>a surface per carton that is not a number</source>
            <translation>a surface per carton that is not a number</translation>
        </message>
        <message>
            <source>a carton weight that is not a number</source>
            <translation>a carton weight that is not a number</translation>
        </message>
        <message>
            <source>a grid line's end point that is not a number</source>
            <translation>a grid line's end point that is not a number</translation>
        </message>
        <message>
            <source>a cell corner that is not a number</source>
            <translation>a cell corner that is not a number</translation>
        </message>
        <message>
            <source>an item price, discount or installation time that is not a number</source>
            <translation>an item price, discount or installation time that is not a number</translation>
        </message>
        <message>
            <source>a grid component's exposed width that is not a number</source>
            <translation>a grid component's exposed width that is not a number</translation>
        </message>
        <message>
            <source>a grid component's stock length that is not a number</source>
            <translation>a grid component's stock length that is not a number</translation>
        </message>
        <message>
            <source>a grid component's height that is not a number</source>
            <translation>a grid component's height that is not a number</translation>
        </message>
        <message>
            <source>a grid component's thickness that is not a number</source>
            <translation>a grid component's thickness that is not a number</translation>
        </message>
        <message>
            <source>a custom module width that is not a number</source>
            <translation>a custom module width that is not a number</translation>
        </message>
        <message>
            <source>a custom module length that is not a number</source>
            <translation>a custom module length that is not a number</translation>
        </message>
        <message>
            <source>a minimum border size that is not a number</source>
            <translation>a minimum border size that is not a number</translation>
        </message>
        <message>
            <source>a channel shift that is not a number</source>
            <translation>a channel shift that is not a number</translation>
        </message>
        <message>
            <source>a channel distance that is not a number</source>
            <translation>a channel distance that is not a number</translation>
        </message>
        <message>
            <source>a largest channel border that is not a number</source>
            <translation>a largest channel border that is not a number</translation>
        </message>
        <message>
            <source>a plenum depth that is not a number</source>
            <translation>a plenum depth that is not a number</translation>
        </message>
        <message>
            <source>a ceiling area that is not a number</source>
            <translation>a ceiling area that is not a number</translation>
        </message>
        <message>
            <source>a main-runner stock length of 0, below 0 or not a number</source>
            <translation>a main-beam stock length of 0, below 0 or not a number</translation>
        </message>
        <message>
            <source>a trim stock length that is not a number</source>
            <translation>a trim stock length that is not a number</translation>
        </message>
        <message>
            <source>a chosen panel with a side below 1 mm</source>
            <translation>a chosen panel with a side below 1 mm</translation>
        </message>
        <message>
            <source>a hanger distance below 0 or not a number</source>
            <translation>a hanger distance below 0 or not a number</translation>
        </message>
        <message>
            <source>a hanger distance that is not a number</source>
            <translation>a hanger distance that is not a number</translation>
        </message>
        <message>
            <source>a largest distance of a hanger to the wall that is not a number</source>
            <translation>a largest distance of a hanger to the wall that is not a number</translation>
        </message>
        <message>
            <source>a hanger gauge that is not a number</source>
            <translation>a hanger gauge that is not a number</translation>
        </message>
        <message>
            <source>a hanger mark that is not a number</source>
            <translation>a hanger mark that is not a number</translation>
        </message>
        <message>
            <source>a panel size that is not a number or below 0</source>
            <translation>a panel size that is not a number or below 0</translation>
        </message>
        <message>
            <source>a panel thickness that is not a number</source>
            <translation>a panel thickness that is not a number</translation>
        </message>
        <message>
            <source>a panel's sound absorption that is not a number</source>
            <translation>a panel's sound absorption that is not a number</translation>
        </message>
        <message>
            <source>a panel's sound attenuation that is not a number</source>
            <translation>a panel's sound attenuation that is not a number</translation>
        </message>
        <message>
            <source>a panel's light reflectance that is not a number</source>
            <translation>a panel's light reflectance that is not a number</translation>
        </message>
        <message>
            <source>a trim gauge that is not a number</source>
            <translation>a trim gauge that is not a number</translation>
        </message>
        <message>
            <source>a service with type code 0</source>
            <translation>a service with type code 0</translation>
        </message>
        <message>
            <source>a service element that is null or repeated</source>
            <translation>a service element that is null or repeated</translation>
        </message>
        <message>
            <source>two services with the same type code</source>
            <translation>two services with the same type code</translation>
        </message>
        <message>
            <source>a dimension line point that is not a number</source>
            <translation>a dimension line point that is not a number</translation>
        </message>
        <message>
            <source>legend corner is not a finite number</source>
            <translation>legend corner is not a finite number</translation>
        </message>
        <message>
            <source>an outline corner that is not a number</source>
            <translation>an outline corner that is not a number</translation>
        </message>
        <message>
            <source>a drawing offset that is not a number</source>
            <translation>a drawing offset that is not a number</translation>
        </message>
        <message>
            <source>unexpected end of file</source>
            <translation>unexpected end of file</translation>
        </message>
        <message>
            <source>count %1 exceeds the data left</source>
            <translation>count %1 exceeds the data left</translation>
        </message>
        <message>
            <source>string length %1 exceeds the data left</source>
            <translation>string length %1 exceeds the data left</translation>
        </message>
        <message>
            <source>a class name of %1 characters</source>
            <translation>a class name of %1 characters</translation>
        </message>
        <message>
            <source>unknown class "%1"</source>
            <translation>unknown class "%1"</translation>
        </message>
        <message>
            <source>class "%1" stored with schema %2</source>
            <translation>class "%1" stored with schema %2</translation>
        </message>
        <message>
            <source>a class index %1 never stored</source>
            <translation>a class index %1 never stored</translation>
        </message>
        <message>
            <source>an object index %1 never stored or no longer held</source>
            <translation>an object index %1 never stored or no longer held</translation>
        </message>
        <message>
            <source>unexpected class "%1"</source>
            <translation>unexpected class "%1"</translation>
        </message>
        <message>
            <source>objects nested too deeply</source>
            <translation>objects nested too deeply</translation>
        </message>
        <message>
            <source>a null object where one is required</source>
            <translation>a null object where one is required</translation>
        </message>
        <message>
            <source>a repeated object where a new one is required</source>
            <translation>a repeated object where a new one is required</translation>
        </message>
        <message>
            <source>bytes after the last record that are not an extension block</source>
            <translation>bytes after the last record that are not an extension block</translation>
        </message>
        <message>
            <source>bytes after the extension block</source>
            <translation>bytes after the extension block</translation>
        </message>
        <message>
            <source>damaged project settings: a cost value that is not a number</source>
            <translation>damaged project settings: a cost value that is not a number</translation>
        </message>
        <message>
            <source>damaged project settings: a value that is not a number</source>
            <translation>damaged project settings: a value that is not a number</translation>
        </message>
    </context>
    <context>
        <name>CBaseMatDlg</name>
        <message>
            <source>Basic Surface Material</source>
            <translation>Basic Surface Material</translation>
        </message>
        <message>
            <source>Material of the surface</source>
            <translation>Material of the surface</translation>
        </message>
    </context>
    <context>
        <name>CCarton</name>
        <message>
            <source>No product record to read the packaging from.</source>
            <translation>No product record to read the packaging from.</translation>
        </message>
        <message>
            <source>The product record has no field %1; the packaging is left as it was.</source>
            <translation>The product record has no field %1; the packaging is left as it was.</translation>
        </message>
    </context>
    <context>
        <name>CCeilingCostProp</name>
        <message>
            <source>Ceiling Cost Settings Default Values</source>
            <translation>Ceiling Cost Settings Default Values</translation>
        </message>
        <message>
            <source>Labour cost of a carpenter per hour</source>
            <translation>Labor cost of a carpenter per hour</translation>
        </message>
        <message>
            <source>Labour cost of a foreman per hour</source>
            <translation>Labor cost of a foreman per hour</translation>
        </message>
        <message>
            <source>Labour cost of a non-skilled worker per hour</source>
            <translation>Labor cost of a non-skilled worker per hour</translation>
        </message>
        <message>
            <source>Waste added to the material, in percent</source>
            <translation>Waste added to the material, in percent</translation>
        </message>
        <message>
            <source>Attic stock, in percent</source>
            <translation>Attic stock, in percent</translation>
        </message>
        <message>
            <source>Overhead on labour, in percent</source>
            <translation>Overhead on labor, in percent</translation>
        </message>
        <message>
            <source>Overhead on material, in percent</source>
            <translation>Overhead on material, in percent</translation>
        </message>
        <message>
            <source>Profit, in percent</source>
            <translation>Profit, in percent</translation>
        </message>
        <message>
            <source>Labour Cost (Rate Per Hour)</source>
            <translation>Labor Cost (Rate Per Hour)</translation>
        </message>
        <message>
            <source>&amp;Carpenter</source>
            <translation>&amp;Carpenter</translation>
        </message>
        <message>
            <source>F&amp;oreman</source>
            <translation>F&amp;oreman</translation>
        </message>
        <message>
            <source>&amp;Non-Skilled</source>
            <translation>&amp;Non-Skilled</translation>
        </message>
        <message>
            <source>Other Settings (in %)</source>
            <translation>Other Settings (in %)</translation>
        </message>
        <message>
            <source>&amp;Waste (%)</source>
            <translation>&amp;Waste (%)</translation>
        </message>
        <message>
            <source>&amp;Attic Stock (%)</source>
            <translation>&amp;Attic Stock (%)</translation>
        </message>
        <message>
            <source>Overhead and Profit Settings</source>
            <translation>Overhead and Profit Settings</translation>
        </message>
        <message>
            <source>Overhead on &amp;Labour (%)</source>
            <translation>Overhead on &amp;Labor (%)</translation>
        </message>
        <message>
            <source>Overhead on &amp;Material (%)</source>
            <translation>Overhead on &amp;Material (%)</translation>
        </message>
        <message>
            <source>&amp;Profit (%)</source>
            <translation>&amp;Profit (%)</translation>
        </message>
        <message>
            <source>The values set in this dialog affect only new projects. To change these values in the current project, edit them directly in the results forms.</source>
            <translation>The values set in this dialog affect only new projects. To change these values in the current project, edit them directly in the results forms.</translation>
        </message>
    </context>
    <context>
        <name>CColorData</name>
        <message>
            <source>There are no colour variants in table %1.</source>
            <translation>There are no color variants in table %1.</translation>
        </message>
    </context>
    <context>
        <name>CColumns</name>
        <message>
            <source>The walls of column %1 of %2 cross each other.</source>
            <translation>The walls of column %1 of %2 cross each other.</translation>
        </message>
        <message>
            <source>Column %1 of %2 stands outside the room or crosses its walls.</source>
            <translation>Column %1 of %2 stands outside the room or crosses its walls.</translation>
        </message>
        <message>
            <source>Column %1 of %2 overlaps column %3.</source>
            <translation>Column %1 of %2 overlaps column %3.</translation>
        </message>
    </context>
    <context>
        <name>CCommandLine</name>
        <message>
            <source>Quantora: no display to show the window on (DISPLAY is not set). Printing needs none: see Quantora --help.
</source>
            <translation>Quantora: no display to show the window on (DISPLAY is not set). Printing needs none: see Quantora --help.
</translation>
        </message>
        <message>
            <source>--print-to needs the name of the PDF file to print into.</source>
            <translation>--print-to needs the name of the PDF file to print into.</translation>
        </message>
        <message>
            <source>Unknown option "%1".</source>
            <translation>Unknown option "%1".</translation>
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
            <translation>Usage: Quantora [FILE]
       Quantora --print FILE
       Quantora --print-to OUT.pdf FILE

Plans suspended ceilings. Without a FILE a new project is started.

  FILE                  the project (.quantora) to open
  --print FILE          prints the drawing page of FILE on the default printer
  --print-to OUT FILE   prints the drawing page of FILE into the PDF file OUT
  -h, --help            shows this text

Printing needs no window and no display; the program ends when the page is
printed, with status 0, or 1 when it could not be printed.
</translation>
        </message>
    </context>
    <context>
        <name>CCostRange</name>
        <message>
            <source>Please enter a number above %1 and up to %2.</source>
            <translation>Please enter a number above %1 and up to %2.</translation>
        </message>
        <message>
            <source>Please enter a number from %1 to %2.</source>
            <translation>Please enter a number from %1 to %2.</translation>
        </message>
        <message>
            <source>Some values of "%1" lay outside their ranges and were brought to the nearest value allowed:
%2</source>
            <translation>Some values of "%1" lay outside their ranges and were brought to the nearest value allowed:
%2</translation>
        </message>
        <message>
            <source>Some values of the program's settings lay outside their ranges and were brought to the nearest value allowed:
%1</source>
            <translation>Some values of the program's settings lay outside their ranges and were brought to the nearest value allowed:
%1</translation>
        </message>
        <message>
            <source>Some values of the program's settings were no numbers, and their defaults are used:
%1</source>
            <translation>Some values of the program's settings were no numbers, and their defaults are used:
%1</translation>
        </message>
    </context>
    <context>
        <name>CCurrencyProp</name>
        <message>
            <source>Tax Settings</source>
            <translation>Tax Settings</translation>
        </message>
        <message>
            <source>Tax on labour, in percent</source>
            <translation>Tax on labor, in percent</translation>
        </message>
        <message>
            <source>Tax on components other than panels, in percent</source>
            <translation>Tax on components other than panels, in percent</translation>
        </message>
        <message>
            <source>Tax on panels, in percent</source>
            <translation>Tax on panels, in percent</translation>
        </message>
        <message>
            <source>Tax Default Values (%)</source>
            <translation>Tax Default Values (%)</translation>
        </message>
        <message>
            <source>&amp;Labour:</source>
            <translation>&amp;Labor:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Other Components:</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Panels:</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReport</name>
        <message>
            <source>Guide Specification</source>
            <translation>Guide Specification</translation>
        </message>
        <message>
            <source>The guide specification; you may edit it before printing or exporting</source>
            <translation>The guide specification; you may edit it before printing or exporting</translation>
        </message>
        <message>
            <source>The template the text is made from</source>
            <translation>The template the text is made from</translation>
        </message>
        <message>
            <source>&amp;Template name</source>
            <translation>&amp;Template name</translation>
        </message>
        <message>
            <source>The product range offered when selecting items</source>
            <translation>The product range offered when selecting items</translation>
        </message>
        <message>
            <source>T&amp;ype</source>
            <translation>T&amp;ype</translation>
        </message>
        <message>
            <source>&amp;Select Items From Database</source>
            <translation>&amp;Select Items From Database</translation>
        </message>
        <message>
            <source>Choose other products for this guide specification</source>
            <translation>Choose other products for this guide specification</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Print...</translation>
        </message>
        <message>
            <source>Print the text with a page header</source>
            <translation>Print the text with a page header</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Copy to Clipboard</translation>
        </message>
        <message>
            <source>Copy the selection, or the whole text when nothing is selected</source>
            <translation>Copy the selection, or the whole text when nothing is selected</translation>
        </message>
        <message>
            <source>&amp;Export ...</source>
            <translation>&amp;Export ...</translation>
        </message>
        <message>
            <source>Save the text as an RTF or a plain-text file</source>
            <translation>Save the text as an RTF or a plain-text file</translation>
        </message>
        <message>
            <source>Change &amp;font ...</source>
            <translation>Change &amp;font ...</translation>
        </message>
        <message>
            <source>Set the face and size of the whole text</source>
            <translation>Set the face and size of the whole text</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf);;Text Files (*.txt)</source>
            <translation>Rich Text Format (*.rtf);;Text Files (*.txt)</translation>
        </message>
        <message>
            <source>Export Guide Specification</source>
            <translation>Export Guide Specification</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>The file %1 could not be written: %2</translation>
        </message>
        <message>
            <source>Guide Specification Font</source>
            <translation>Guide Specification Font</translation>
        </message>
        <message>
            <source>The page is too small to print on.</source>
            <translation>The page is too small to print on.</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReportWarning</name>
        <message>
            <source>Guide Specification Not Available</source>
            <translation>Guide Specification Not Available</translation>
        </message>
    </context>
    <context>
        <name>CDlgDimLineProp</name>
        <message>
            <source>Dimension Line Properties</source>
            <translation>Dimension Line Properties</translation>
        </message>
        <message>
            <source>Text &amp;above dimension line</source>
            <translation>Text &amp;above dimension line</translation>
        </message>
        <message>
            <source>Text &amp;below dimension line</source>
            <translation>Text &amp;below dimension line</translation>
        </message>
        <message>
            <source>The length stands above the line</source>
            <translation>The length stands above the line</translation>
        </message>
        <message>
            <source>The length stands below the line</source>
            <translation>The length stands below the line</translation>
        </message>
        <message>
            <source>How the lines to the measured points are drawn</source>
            <translation>How the lines to the measured points are drawn</translation>
        </message>
        <message>
            <source>&amp;Side Lines:</source>
            <translation>&amp;Side Lines:</translation>
        </message>
    </context>
    <context>
        <name>CDlgEditCeilings</name>
        <message>
            <source>Insert Corner</source>
            <translation>Insert Corner</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Move Corner</translation>
        </message>
        <message>
            <source>Displacement across, %1</source>
            <translation>Displacement across, %1</translation>
        </message>
        <message>
            <source>Displacement up, %1</source>
            <translation>Displacement up, %1</translation>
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
            <translation>Use &amp;Mouse</translation>
        </message>
        <message>
            <source>Place the corner with the mouse in the drawing; a click ends</source>
            <translation>Place the corner with the mouse in the drawing; a click ends</translation>
        </message>
    </context>
    <context>
        <name>CDlgEmailConfig</name>
        <message>
            <source>E-mail Configuration</source>
            <translation>E-mail Configuration</translation>
        </message>
        <message>
            <source>Sender</source>
            <translation>Sender</translation>
        </message>
        <message>
            <source>How the server checks who you are</source>
            <translation>How the server checks who you are</translation>
        </message>
        <message>
            <source>&amp;Authentication Method</source>
            <translation>&amp;Authentication Method</translation>
        </message>
        <message>
            <source>&amp;Username</source>
            <translation>&amp;Username</translation>
        </message>
        <message>
            <source>Kept in the desktop's password store, never written to the settings file; without such a store only until the program ends</source>
            <translation>Kept in the desktop's password store, never written to the settings file; without such a store only until the program ends</translation>
        </message>
        <message>
            <source>&amp;Password</source>
            <translation>&amp;Password</translation>
        </message>
        <message>
            <source>Server</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>Name or address of the SMTP server</source>
            <translation>Name or address of the SMTP server</translation>
        </message>
        <message>
            <source>&amp;Host Name/Address</source>
            <translation>&amp;Host Name/Address</translation>
        </message>
        <message>
            <source>25, 587 (STARTTLS) or 465 (TLS)</source>
            <translation>25, 587 (STARTTLS) or 465 (TLS)</translation>
        </message>
        <message>
            <source>P&amp;ort Number</source>
            <translation>P&amp;ort Number</translation>
        </message>
        <message>
            <source>Misc</source>
            <translation>Misc</translation>
        </message>
        <message>
            <source>Local address to send from</source>
            <translation>Local address to send from</translation>
        </message>
        <message>
            <source>&amp;Bind To</source>
            <translation>&amp;Bind To</translation>
        </message>
        <message>
            <source>&amp;Encoding</source>
            <translation>&amp;Encoding</translation>
        </message>
        <message>
            <source>Message P&amp;riority</source>
            <translation>Message P&amp;riority</translation>
        </message>
        <message>
            <source>Send all messages &amp;MIME encoded</source>
            <translation>Send all messages &amp;MIME encoded</translation>
        </message>
        <message>
            <source>Auto-&amp;connect to the Internet</source>
            <translation>Auto-&amp;connect to the Internet</translation>
        </message>
    </context>
    <context>
        <name>CDlgGrid</name>
        <message>
            <source>Min. size of border panel</source>
            <translation>Min. size of border panel</translation>
        </message>
        <message>
            <source>Grid &amp; Panels</source>
            <translation>Grid &amp; Panels</translation>
        </message>
        <message>
            <source>Panel Type</source>
            <translation>Panel Type</translation>
        </message>
        <message>
            <source>&amp;TILE</source>
            <translation>&amp;TILE</translation>
        </message>
        <message>
            <source>&amp;PLANKS</source>
            <translation>&amp;PLANKS</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Units</translation>
        </message>
        <message>
            <source>&amp;Metric</source>
            <translation>&amp;Metric</translation>
        </message>
        <message>
            <source>&amp;Imperial</source>
            <translation>&amp;Imperial</translation>
        </message>
        <message>
            <source>Edge Detail</source>
            <translation>Edge Detail</translation>
        </message>
        <message>
            <source>Module size</source>
            <translation>Module size</translation>
        </message>
        <message>
            <source>&amp;Custom</source>
            <translation>&amp;Custom</translation>
        </message>
        <message>
            <source>Hangers next to MR co&amp;nnection</source>
            <translation>Hangers next to main beam co&amp;nnection</translation>
        </message>
        <message>
            <source>Hangers spaced &amp;evenly</source>
            <translation>Hangers spaced &amp;evenly</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Distance:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Max to &amp;wall:</translation>
        </message>
        <message>
            <source>Max. &amp;border:</source>
            <translation>Max. &amp;border:</translation>
        </message>
        <message>
            <source>Dist&amp;ance:</source>
            <translation>Dist&amp;ance:</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in x</source>
            <translation>Smallest width of a border panel in x</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in y</source>
            <translation>Smallest width of a border panel in y</translation>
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
            <translation>Grid angle in degrees, 0 to 180</translation>
        </message>
        <message>
            <source>&amp;Grid angle:</source>
            <translation>&amp;Grid angle:</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>G&amp;uide spec ...</source>
            <translation>G&amp;uide spec ...</translation>
        </message>
        <message>
            <source>Apply the choice and write the guide specification</source>
            <translation>Apply the choice and write the guide specification</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Please enter an integer between 0 and 180.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Please enter a number.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEdit</name>
        <message>
            <source>Grid Edit</source>
            <translation>Grid Edit</translation>
        </message>
        <message>
            <source>Moving (%1)</source>
            <translation>Moving (%1)</translation>
        </message>
        <message>
            <source>&amp;Main runners:</source>
            <translation>&amp;Main beams:</translation>
        </message>
        <message>
            <source>&amp;Cross Sections:</source>
            <translation>&amp;Cross Sections:</translation>
        </message>
        <message>
            <source>&amp;Secondary Grid:</source>
            <translation>&amp;Secondary Grid:</translation>
        </message>
        <message>
            <source>Grid &amp;angle:</source>
            <translation>Grid &amp;angle:</translation>
        </message>
        <message>
            <source>&amp;Lights:</source>
            <translation>&amp;Lights:</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Hangers (%1)</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Distance:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Max to &amp;wall:</translation>
        </message>
        <message>
            <source>Show &amp;border</source>
            <translation>Show &amp;border</translation>
        </message>
        <message>
            <source>Border panels (%1)</source>
            <translation>Border panels (%1)</translation>
        </message>
        <message>
            <source>Bottom:</source>
            <translation>Bottom:</translation>
        </message>
        <message>
            <source>Left:</source>
            <translation>Left:</translation>
        </message>
        <message>
            <source>Top:</source>
            <translation>Top:</translation>
        </message>
        <message>
            <source>Right:</source>
            <translation>Right:</translation>
        </message>
        <message>
            <source>Lay the grid out with these values</source>
            <translation>Lay the grid out with these values</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEditModel</name>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Please enter an integer between 0 and 180.</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and %1.</source>
            <translation>Please enter an integer between 0 and %1.</translation>
        </message>
        <message>
            <source>The hanger distance must lie between %1 and %2 %3.</source>
            <translation>The hanger spacing must lie between %1 and %2 %3.</translation>
        </message>
        <message>
            <source>The hanger distance to the wall must lie between %1 and %2 %3.</source>
            <translation>The hanger distance to the wall must lie between %1 and %2 %3.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridModel</name>
        <message>
            <source>Choose an edge detail first.</source>
            <translation>Choose an edge detail first.</translation>
        </message>
        <message>
            <source>Area (%1)</source>
            <translation>Area (%1)</translation>
        </message>
        <message>
            <source>Plenum Depth (%1)</source>
            <translation>Plenum Depth (%1)</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Hangers (%1)</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfo</name>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>For advice on ceiling systems and on this program, please contact the sales office of your country.

United Kingdom and Ireland: +44 20 0000 0000
Benelux: +31 20 000 0000
North America: +1 800 000 0000</source>
            <translation>For advice on ceiling systems and on this program, please contact the sales office of your country.

United Kingdom and Ireland: +44 20 0000 0000
Benelux: +31 20 000 0000
North America: +1 800 000 0000</translation>
        </message>
        <message>
            <source>&amp;Open PDF Help file</source>
            <translation>&amp;Open PDF Help file</translation>
        </message>
        <message>
            <source>Open the user manual in the program language</source>
            <translation>Open the user manual in the program language</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfoModel</name>
        <message>
            <source>The user manual was not found:
 %1</source>
            <translation>The user manual was not found:
 %1</translation>
        </message>
        <message>
            <source>The user manual could not be opened. Is a PDF viewer installed?
 %1</source>
            <translation>The user manual could not be opened. Is a PDF viewer installed?
 %1</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewShape</name>
        <message>
            <source>New Polygonal Shape (%1)</source>
            <translation>New Polygonal Shape (%1)</translation>
        </message>
        <message>
            <source>The next corner, measured from the last corner:</source>
            <translation>The next corner, measured from the last corner:</translation>
        </message>
        <message>
            <source>Offset of the next corner across, from the last corner</source>
            <translation>Offset of the next corner across, from the last corner</translation>
        </message>
        <message>
            <source>Offset of the next corner up, from the last corner</source>
            <translation>Offset of the next corner up, from the last corner</translation>
        </message>
        <message>
            <source>Length of the next wall, from the last corner</source>
            <translation>Length of the next wall, from the last corner</translation>
        </message>
        <message>
            <source>Direction of the next wall from the last corner, degrees clockwise from the right</source>
            <translation>Direction of the next wall from the last corner, degrees clockwise from the right</translation>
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
            <translation>&amp;Distance:</translation>
        </message>
        <message>
            <source>An&amp;gle:</source>
            <translation>An&amp;gle:</translation>
        </message>
        <message>
            <source>Disable &amp;mouse</source>
            <translation>Disable &amp;mouse</translation>
        </message>
        <message>
            <source>&amp;Add point</source>
            <translation>&amp;Add point</translation>
        </message>
        <message>
            <source>A&amp;pply</source>
            <translation>A&amp;pply</translation>
        </message>
        <message>
            <source>&amp;Remove last</source>
            <translation>&amp;Remove last</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Finish</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatCeiling</name>
        <message>
            <source>Surface%1:</source>
            <translation>Surface%1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Total surface %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Available surf. %1:</translation>
        </message>
        <message>
            <source>Ceiling Treatment Selection</source>
            <translation>Ceiling Treatment Selection</translation>
        </message>
        <message>
            <source>Area of the ceiling the product covers</source>
            <translation>Area of the ceiling the product covers</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Percent:</translation>
        </message>
        <message>
            <source>Show best first</source>
            <translation>Show best first</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatment</name>
        <message>
            <source>Surface %1:</source>
            <translation>Surface %1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Total surface %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Available surf. %1:</translation>
        </message>
        <message>
            <source>Absorption Characteristics</source>
            <translation>Absorption Characteristics</translation>
        </message>
        <message>
            <source>Freq. (Hz) :</source>
            <translation>Freq. (Hz) :</translation>
        </message>
        <message>
            <source>Coefficients:</source>
            <translation>Coefficients:</translation>
        </message>
        <message>
            <source>NRC</source>
            <translation>NRC</translation>
        </message>
        <message>
            <source>Material from the acoustic database</source>
            <translation>Material from the acoustic database</translation>
        </message>
        <message>
            <source>Number of objects</source>
            <translation>Number of objects</translation>
        </message>
        <message>
            <source>Area the material covers</source>
            <translation>Area the material covers</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Percent:</translation>
        </message>
    </context>
    <context>
        <name>CDlgRectShape</name>
        <message>
            <source>The room is too large: width and depth can be at most %1 %2.</source>
            <translation>The room is too large: width and depth can be at most %1 %2.</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Rectangular Shape</translation>
        </message>
        <message>
            <source>Shape dimensions (%1)</source>
            <translation>Shape dimensions (%1)</translation>
        </message>
        <message>
            <source>Width of the room</source>
            <translation>Width of the room</translation>
        </message>
        <message>
            <source>Depth of the room</source>
            <translation>Depth of the room</translation>
        </message>
        <message>
            <source>&amp;Width:</source>
            <translation>&amp;Width:</translation>
        </message>
        <message>
            <source>&amp;Depth:</source>
            <translation>&amp;Depth:</translation>
        </message>
        <message>
            <source>Width and depth must be numbers greater than 0.</source>
            <translation>Width and depth must be numbers greater than 0.</translation>
        </message>
    </context>
    <context>
        <name>CDlgRotate</name>
        <message>
            <source>Rotate Column</source>
            <translation>Rotate Column</translation>
        </message>
        <message>
            <source>Angle of the turn in whole degrees; the column follows as you change it</source>
            <translation>Angle of the turn in whole degrees; the column follows as you change it</translation>
        </message>
        <message>
            <source>&amp;Angle:</source>
            <translation>&amp;Angle:</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGS</name>
        <message>
            <source>Select Ceiling System</source>
            <translation>Select Ceiling System</translation>
        </message>
        <message>
            <source>&amp;Available Systems</source>
            <translation>&amp;Available Systems</translation>
        </message>
        <message>
            <source>Change the items of this system</source>
            <translation>Change the items of this system</translation>
        </message>
        <message>
            <source>Save these items as a new predefined system</source>
            <translation>Save these items as a new predefined system</translation>
        </message>
        <message>
            <source>Delete the chosen predefined system</source>
            <translation>Delete the chosen predefined system</translation>
        </message>
        <message>
            <source>Current settings</source>
            <translation>Current settings</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Area</translation>
        </message>
        <message>
            <source>Items included in the selected system</source>
            <translation>Items included in the selected system</translation>
        </message>
        <message>
            <source>New Predefined System</source>
            <translation>New Predefined System</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Name:</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Please enter a number.</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGSModel</name>
        <message>
            <source>The ceiling system file "%1" cannot be deleted.
%2</source>
            <translation>The ceiling system file "%1" cannot be deleted.
%2</translation>
        </message>
    </context>
    <context>
        <name>CDlgSendEmail</name>
        <message>
            <source>Send by E-mail</source>
            <translation>Send by E-mail</translation>
        </message>
        <message>
            <source>&amp;From:</source>
            <translation>&amp;From:</translation>
        </message>
        <message>
            <source>Several addresses are separated by commas or semicolons</source>
            <translation>Several addresses are separated by commas or semicolons</translation>
        </message>
        <message>
            <source>&amp;To:</source>
            <translation>&amp;To:</translation>
        </message>
        <message>
            <source>&amp;Cc:</source>
            <translation>&amp;Cc:</translation>
        </message>
        <message>
            <source>Receives the message without being named in it</source>
            <translation>Receives the message without being named in it</translation>
        </message>
        <message>
            <source>&amp;Bcc:</source>
            <translation>&amp;Bcc:</translation>
        </message>
        <message>
            <source>File(s):</source>
            <translation>File(s):</translation>
        </message>
        <message>
            <source>&amp;Subject:</source>
            <translation>&amp;Subject:</translation>
        </message>
        <message>
            <source>B&amp;ody:</source>
            <translation>B&amp;ody:</translation>
        </message>
        <message>
            <source>S&amp;end</source>
            <translation>S&amp;end</translation>
        </message>
        <message>
            <source>Co&amp;nfigure ...</source>
            <translation>Co&amp;nfigure ...</translation>
        </message>
        <message>
            <source>Server, account and message settings</source>
            <translation>Server, account and message settings</translation>
        </message>
        <message>
            <source>The settings could not be saved.</source>
            <translation>The settings could not be saved.</translation>
        </message>
        <message>
            <source>The desktop has no password store that can keep the password. It is kept until the program ends and must be entered again after the next start.</source>
            <translation>The desktop has no password store that can keep the password. It is kept until the program ends and must be entered again after the next start.</translation>
        </message>
    </context>
    <context>
        <name>CDlgStartUpMenu</name>
        <message>
            <source>&amp;Open Existing Project ...</source>
            <translation>&amp;Open Existing Project ...</translation>
        </message>
        <message>
            <source>E&amp;xit Application</source>
            <translation>E&amp;xit Application</translation>
        </message>
        <message>
            <source>&amp;Check for new product data now</source>
            <translation>&amp;Check for new product data now</translation>
        </message>
        <message>
            <source>Use the "&amp;Select Ceiling System" dialog to choose from predefined systems</source>
            <translation>Use the "&amp;Select Ceiling System" dialog to choose from predefined systems</translation>
        </message>
        <message>
            <source>&amp;Do not show this start-up menu next time</source>
            <translation>&amp;Do not show this start-up menu next time</translation>
        </message>
        <message>
            <source>Disable &amp;Wizard assistant</source>
            <translation>Disable &amp;Wizard assistant</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateInterval</name>
        <message>
            <source>Internet Data File Update</source>
            <translation>Internet Data File Update</translation>
        </message>
        <message>
            <source>&amp;Check for new data files now</source>
            <translation>&amp;Check for new data files now</translation>
        </message>
        <message>
            <source>Remind me &amp;tomorrow</source>
            <translation>Remind me &amp;tomorrow</translation>
        </message>
        <message>
            <source>Remind me in one &amp;week</source>
            <translation>Remind me in one &amp;week</translation>
        </message>
        <message>
            <source>Remind me in one &amp;month</source>
            <translation>Remind me in one &amp;month</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateIntervalModel</name>
        <message>
            <source>Your product data is more than %1 days old. Would you like to check the Internet for a new version?</source>
            <translation>Your product data is more than %1 days old. Would you like to check the Internet for a new version?</translation>
        </message>
    </context>
    <context>
        <name>CDxfImportDlg</name>
        <message>
            <source>DXF Import: Layer and Scale</source>
            <translation>DXF Import: Layer and Scale</translation>
        </message>
        <message>
            <source>Select a layer to import:</source>
            <translation>Select a layer to import:</translation>
        </message>
        <message>
            <source>Please specify the layer from which you would like to import a room space. Only closed polygonal spaces are imported.</source>
            <translation>Please specify the layer from which you would like to import a room space. Only closed polygonal spaces are imported.</translation>
        </message>
        <message>
            <source>The layer whose closed outlines become rooms</source>
            <translation>The layer whose closed outlines become rooms</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and inches. This value is used during the import.</source>
            <translation>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and inches. This value is used during the import.</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and millimetres. This value is used during the import.</source>
            <translation>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and millimeters. This value is used during the import.</translation>
        </message>
        <message>
            <source>1 &amp;unit  =</source>
            <translation>1 &amp;unit  =</translation>
        </message>
        <message>
            <source>How long one drawing unit is</source>
            <translation>How long one drawing unit is</translation>
        </message>
        <message>
            <source>inches</source>
            <translation>inches</translation>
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
                <numerusform>%n line of the layer closes no outline and was left out: its ends meet no other line's within 0.01 mm.</numerusform>
                <numerusform>%n lines of the layer close no outline and were left out: their ends meet no other line's within 0.01 mm.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer have no length and were left out: their ends lie within 0.01 mm of each other, or so far from the origin that the drawing's numbers cannot tell them apart.</source>
            <translation>
                <numerusform>%n line of the layer has no length and was left out: its ends lie within 0.01 mm of each other, or so far from the origin that the drawing's numbers cannot tell them apart.</numerusform>
                <numerusform>%n lines of the layer have no length and were left out: their ends lie within 0.01 mm of each other, or so far from the origin that the drawing's numbers cannot tell them apart.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie far from the rest of the layer, more than %1 km from the plan's origin across or up once the layer is placed, farther than a ceiling plan can hold.</source>
            <translation>
                <numerusform>%n outline of the layer was left out: it lies far from the rest of the layer, more than %1 km from the plan's origin across or up once the layer is placed, farther than a ceiling plan can hold.</numerusform>
                <numerusform>%n outlines of the layer were left out: they lie far from the rest of the layer, more than %1 km from the plan's origin across or up once the layer is placed, farther than a ceiling plan can hold.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they have corners so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>%n outline of the layer was left out: it has corners so far from the drawing's origin that their numbers hold no whole millimeters, and cannot be placed.</numerusform>
                <numerusform>%n outlines of the layer were left out: they have corners so far from the drawing's origin that their numbers hold no whole millimeters, and cannot be placed.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer were left out: they reach so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>%n line of the layer was left out: it reaches so far from the drawing's origin that its numbers hold no whole millimeters, and cannot be placed.</numerusform>
                <numerusform>%n lines of the layer were left out: they reach so far from the drawing's origin that their numbers hold no whole millimeters, and cannot be placed.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they are larger than a ceiling plan can hold, more than %1 km across or up.</source>
            <translation>
                <numerusform>%n outline of the layer was left out: it is larger than a ceiling plan can hold, more than %1 km across or up.</numerusform>
                <numerusform>%n outlines of the layer were left out: they are larger than a ceiling plan can hold, more than %1 km across or up.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer cross themselves or enclose no area and were left out.</source>
            <translation>
                <numerusform>%n outline of the layer crosses itself or encloses no area and was left out.</numerusform>
                <numerusform>%n outlines of the layer cross themselves or enclose no area and were left out.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie inside a column, where no ceiling is laid.</source>
            <translation>
                <numerusform>%n outline of the layer was left out: it lies inside a column, where no ceiling is laid.</numerusform>
                <numerusform>%n outlines of the layer were left out: they lie inside columns, where no ceiling is laid.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they repeat another outline of the layer, corner for corner.</source>
            <translation>
                <numerusform>%n outline of the layer was left out: it repeats another outline of the layer, corner for corner.</numerusform>
                <numerusform>%n outlines of the layer were left out: they repeat other outlines of the layer, corner for corner.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they touch, cross or hold a column already in the plan, which an import never changes.</source>
            <translation>
                <numerusform>%n outline of the layer was left out: it touches, crosses or holds a column already in the plan, which an import never changes.</numerusform>
                <numerusform>%n outlines of the layer were left out: they touch, cross or hold columns already in the plan, which an import never changes.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they meet a column of their room at least as large only at a point, or enclose an area with it, and cannot be joined with it into one column.</source>
            <translation>
                <numerusform>%n outline of the layer was left out: it meets a column of its room at least as large only at a point, or encloses an area with it, and cannot be joined with it into one column.</numerusform>
                <numerusform>%n outlines of the layer were left out: they meet a column of their room at least as large only at a point, or enclose an area with it, and cannot be joined with it into one column.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer touch, overlap or cross another column of their room and were joined with it into one column.</source>
            <translation>
                <numerusform>%n outline of the layer touches, overlaps or crosses another column of its room and was joined with it into one column.</numerusform>
                <numerusform>%n outlines of the layer touch, overlap or cross another column of their room and were joined with it into one column.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layer reaches more than %1 km from the drawing's origin, farther than a ceiling plan can hold: it was moved by %2 across and %3 up.</source>
            <translation>The layer reaches more than %1 km from the drawing's origin, farther than a ceiling plan can hold: it was moved by %2 across and %3 up.</translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying within %1 of it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n other layer of this drawing, lying within %1 of it, is moved alike, so that layers imported one after the other keep their places.</numerusform>
                <numerusform>%n other layers of this drawing, lying within %1 of it, are moved alike, so that layers imported one after the other keep their places.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying inside it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n other layer of this drawing, lying inside it, is moved alike, so that layers imported one after the other keep their places.</numerusform>
                <numerusform>%n other layers of this drawing, lying inside it, are moved alike, so that layers imported one after the other keep their places.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The layer was moved by %2 across and %3 up with %n other layer(s) of this drawing, lying within %4 of it, which reach more than %1 km from the drawing's origin, farther than a ceiling plan can hold: so layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>The layer was moved by %2 across and %3 up with %n other layer of this drawing, lying within %4 of it, which reaches more than %1 km from the drawing's origin, farther than a ceiling plan can hold: so layers imported one after the other keep their places.</numerusform>
                <numerusform>The layer was moved by %2 across and %3 up with %n other layers of this drawing, lying within %4 of it, which reach more than %1 km from the drawing's origin, farther than a ceiling plan can hold: so layers imported one after the other keep their places.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its rooms lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its rooms lie from %3 to %4 across and from %5 to %6 up.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its columns lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its columns lie from %3 to %4 across and from %5 to %6 up.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its rooms, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its rooms, from %3 to %4 across and from %5 to %6 up, may lie over others.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its columns, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its columns, from %3 to %4 across and from %5 to %6 up, may lie over others.</translation>
        </message>
    </context>
    <context>
        <name>CElementPriceModel</name>
        <message>
            <source>pcs</source>
            <translation>pcs</translation>
        </message>
        <message>
            <source>Price (%1/%2):</source>
            <translation>Price (%1/%2):</translation>
        </message>
        <message>
            <source>&amp;Price (%1/%2):</source>
            <translation>&amp;Price (%1/%2):</translation>
        </message>
        <message>
            <source>Inst. Time (hour/%1):</source>
            <translation>Inst. Time (hour/%1):</translation>
        </message>
        <message>
            <source>Inst. &amp;Time (hour/%1):</source>
            <translation>Inst. &amp;Time (hour/%1):</translation>
        </message>
        <message>
            <source>Cost (%1/%2):</source>
            <translation>Cost (%1/%2):</translation>
        </message>
        <message>
            <source>m</source>
            <translation>m</translation>
        </message>
        <message>
            <source>m2</source>
            <translation>m²</translation>
        </message>
        <message>
            <source>ft.</source>
            <translation>ft.</translation>
        </message>
        <message>
            <source>sf.</source>
            <translation>sf.</translation>
        </message>
    </context>
    <context>
        <name>CElementPropPage</name>
        <message>
            <source>Stock length of one piece</source>
            <translation>Stock length of one piece</translation>
        </message>
        <message>
            <source>The product of this element</source>
            <translation>The product of this element</translation>
        </message>
        <message>
            <source>Prod&amp;uct:</source>
            <translation>Prod&amp;uct:</translation>
        </message>
        <message>
            <source>The colour of the chosen product</source>
            <translation>The color of the chosen product</translation>
        </message>
        <message>
            <source>C&amp;olour:</source>
            <translation>C&amp;olor:</translation>
        </message>
        <message>
            <source>ID Number:</source>
            <translation>ID Number:</translation>
        </message>
        <message>
            <source>Width of the visible face</source>
            <translation>Width of the visible face</translation>
        </message>
        <message>
            <source>Face:</source>
            <translation>Face:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Length:</translation>
        </message>
        <message>
            <source>Data sheet:</source>
            <translation>Data sheet:</translation>
        </message>
        <message>
            <source>Price and installation</source>
            <translation>Price and installation</translation>
        </message>
        <message>
            <source>Price per unit before the discount</source>
            <translation>Price per unit before the discount</translation>
        </message>
        <message>
            <source>Discount in percent</source>
            <translation>Discount in percent</translation>
        </message>
        <message>
            <source>Installation time in hours per unit</source>
            <translation>Installation time in hours per unit</translation>
        </message>
        <message>
            <source>&amp;Discount (%):</source>
            <translation>&amp;Discount (%):</translation>
        </message>
        <message>
            <source>Carpenter rate:</source>
            <translation>Carpenter rate:</translation>
        </message>
        <message>
            <source>&amp;Restore Default Values</source>
            <translation>&amp;Restore Default Values</translation>
        </message>
        <message>
            <source>Catalogue price and installation time, no discount</source>
            <translation>Catalog price and installation time, no discount</translation>
        </message>
    </context>
    <context>
        <name>CEmailMessage</name>
        <message>
            <source>The address "%1" is valid, but this mail server cannot take addresses with characters beyond ASCII before the @ (it does not offer SMTPUTF8). Use another address or another server.</source>
            <translation>The address "%1" is valid, but this mail server cannot take addresses with characters beyond ASCII before the @ (it does not offer SMTPUTF8). Use another address or another server.</translation>
        </message>
    </context>
    <context>
        <name>CGeneralProp</name>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Units</translation>
        </message>
        <message>
            <source>&amp;mm</source>
            <translation>&amp;mm</translation>
        </message>
        <message>
            <source>m</source>
            <translation>m</translation>
        </message>
        <message>
            <source>&amp;inches</source>
            <translation>&amp;inches</translation>
        </message>
        <message>
            <source>feet</source>
            <translation>feet</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Step</translation>
        </message>
        <message>
            <source>Drawing step across, in the display unit</source>
            <translation>Drawing step across, in the display unit</translation>
        </message>
        <message>
            <source>Drawing step up, in the display unit</source>
            <translation>Drawing step up, in the display unit</translation>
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
            <translation>&amp;Hide Start-up Menu</translation>
        </message>
        <message>
            <source>Start without the start-up menu</source>
            <translation>Start without the start-up menu</translation>
        </message>
        <message>
            <source>Enable/Disable Wizard Assistant</source>
            <translation>Enable/Disable Wizard Assistant</translation>
        </message>
        <message>
            <source>Create Dimension Lines</source>
            <translation>Create Dimension Lines</translation>
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation>&amp;Automatic</translation>
        </message>
        <message>
            <source>Create the dimension lines of new rooms automatically</source>
            <translation>Create the dimension lines of new rooms automatically</translation>
        </message>
        <message>
            <source>Result's grid font</source>
            <translation>Result's grid font</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>&amp;Change...</translation>
        </message>
        <message>
            <source>Choose the font of the results grid</source>
            <translation>Choose the font of the results grid</translation>
        </message>
        <message>
            <source>Current Font:</source>
            <translation>Current Font:</translation>
        </message>
        <message>
            <source>Results Grid Font</source>
            <translation>Results Grid Font</translation>
        </message>
    </context>
    <context>
        <name>CGeneralPropModel</name>
        <message>
            <source>The step must be greater than 0.</source>
            <translation>The step must be greater than 0.</translation>
        </message>
    </context>
    <context>
        <name>CGridCutting</name>
        <message>
            <source>The stock length of the %1 (%2) is too short to cut the grid lines into pieces. The lines are left uncut; please check the %1 of the ceiling system.</source>
            <translation>The stock length of the %1 (%2) is too short to cut the grid lines into pieces. The lines are left uncut; please check the %1 of the ceiling system.</translation>
        </message>
        <message>
            <source>main runner</source>
            <translation>main beam</translation>
        </message>
        <message>
            <source>channel</source>
            <translation>channel</translation>
        </message>
    </context>
    <context>
        <name>CGridLayout</name>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column lies more than %1 %2 from the origin of the drawing, across or up. So far out the layout cannot place its lines and cells to the millimetre; the ceiling system is kept as it is.</source>
            <translation>The grid cannot be laid out: a corner of the room or of a column lies more than %1 %2 from the origin of the drawing, across or up. So far out the layout cannot place its lines and cells to the millimeter; the ceiling system is kept as it is.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column is not a number. Check the outline of the ceiling system; it is kept as it is.</source>
            <translation>The grid cannot be laid out: a corner of the room or of a column is not a number. Check the outline of the ceiling system; it is kept as it is.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the room is too large for the size of its module, or lies too far from the origin of the drawing. Check the module and the outline of the ceiling system.</source>
            <translation>The grid cannot be laid out: the room is too large for the size of its module, or lies too far from the origin of the drawing. Check the module and the outline of the ceiling system.</translation>
        </message>
        <message>
            <source>Main and cross lines still meet at their ends after the grid was shifted %1 times by one millimetre. The last layout is kept; change the grid shift to move the lines apart.</source>
            <translation>Main and cross lines still meet at their ends after the grid was shifted %1 times by one millimeter. The last layout is kept; change the grid shift to move the lines apart.</translation>
        </message>
        <message>
            <source>Not every panel cell of the room could be traced. The panel count of this ceiling system is incomplete.</source>
            <translation>Not every panel cell of the room could be traced. The panel count of this ceiling system is incomplete.</translation>
        </message>
    </context>
    <context>
        <name>CGridSystem</name>
        <message>
            <source>Ceiling area, mm²</source>
            <translation>Ceiling area, mm²</translation>
        </message>
        <message>
            <source>Distance between hangers, mm</source>
            <translation>Distance between hangers, mm</translation>
        </message>
        <message>
            <source>Largest distance of a hanger to the wall, mm</source>
            <translation>Largest distance of a hanger to the wall, mm</translation>
        </message>
    </context>
    <context>
        <name>CGridSystemFile</name>
        <message>
            <source>The ceiling system file "%1" cannot be read.</source>
            <translation>The ceiling system file "%1" cannot be read.</translation>
        </message>
        <message>
            <source>The ceiling system file "%1" was not written: it would hold a value that cannot be read back (%2).</source>
            <translation>The ceiling system file "%1" was not written: it would hold a value that cannot be read back (%2).</translation>
        </message>
        <message>
            <source>bytes after the record</source>
            <translation>bytes after the record</translation>
        </message>
        <message>
            <source>values outside their ranges</source>
            <translation>values outside their ranges</translation>
        </message>
        <message>
            <source>values no ceiling system holds</source>
            <translation>values no ceiling system holds</translation>
        </message>
        <message>
            <source>The file is damaged or incomplete (%1).</source>
            <translation>The file is damaged or incomplete (%1).</translation>
        </message>
    </context>
    <context>
        <name>CHangersProp</name>
        <message>
            <source>Tick the accessories that go with this hanger</source>
            <translation>Check the accessories that go with this hanger</translation>
        </message>
        <message>
            <source>Select a ticked accessory to edit its price, discount and installation time</source>
            <translation>Select a checked accessory to edit its price, discount and installation time</translation>
        </message>
        <message>
            <source>&amp;Accessories for this hanger:</source>
            <translation>&amp;Accessories for this hanger:</translation>
        </message>
        <message>
            <source>Length Min:</source>
            <translation>Length Min:</translation>
        </message>
        <message>
            <source>Length Max:</source>
            <translation>Length Max:</translation>
        </message>
    </context>
    <context>
        <name>CHttpClient</name>
        <message>
            <source>The server could not be found.</source>
            <translation>The server could not be found.</translation>
        </message>
        <message>
            <source>The server could not be reached.</source>
            <translation>The server could not be reached.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>The server did not answer in time.</translation>
        </message>
        <message>
            <source>The connection to the server broke off before the transfer was complete.</source>
            <translation>The connection to the server broke off before the transfer was complete.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>No secure connection to the server could be made.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>The server's answer could not be understood.</translation>
        </message>
        <message>
            <source>The transfer failed.</source>
            <translation>The transfer failed.</translation>
        </message>
    </context>
    <context>
        <name>CLanguageProp</name>
        <message>
            <source>Regional Settings</source>
            <translation>Regional Settings</translation>
        </message>
        <message>
            <source>The language of the program; it changes when the options are confirmed</source>
            <translation>The language of the program; it changes when the options are confirmed</translation>
        </message>
        <message>
            <source>The country whose product database is used</source>
            <translation>The country whose product database is used</translation>
        </message>
        <message>
            <source>Program &amp;Language:</source>
            <translation>Program &amp;Language:</translation>
        </message>
        <message>
            <source>&amp;Country Data File:</source>
            <translation>&amp;Country Data File:</translation>
        </message>
        <message>
            <source>Local Currency</source>
            <translation>Local Currency</translation>
        </message>
        <message>
            <source>1 EUR  =</source>
            <translation>1 EUR  =</translation>
        </message>
        <message>
            <source>Units of the local currency for one unit of the data file's currency</source>
            <translation>Units of the local currency for one unit of the data file's currency</translation>
        </message>
        <message>
            <source>Code of the local currency</source>
            <translation>Code of the local currency</translation>
        </message>
        <message>
            <source>Applied to the Country Data File</source>
            <translation>Applied to the Country Data File</translation>
        </message>
        <message>
            <source>Global Discount</source>
            <translation>Global Discount</translation>
        </message>
        <message>
            <source>Discount on panels, in percent</source>
            <translation>Discount on panels, in percent</translation>
        </message>
        <message>
            <source>Discount on components other than panels, in percent</source>
            <translation>Discount on components other than panels, in percent</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Panels:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Other Components:</translation>
        </message>
        <message>
            <source>Used when reading prices from the original database file</source>
            <translation>Used when reading prices from the original database file</translation>
        </message>
    </context>
    <context>
        <name>CLanguagePropModel</name>
        <message>
            <source>The settings database names the data files "%1" and "%2" for this country. Only file names without a folder are accepted; the data files in use are kept.</source>
            <translation>The settings database names the data files "%1" and "%2" for this country. Only file names without a folder are accepted; the data files in use are kept.</translation>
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
            <translation>Legend</translation>
        </message>
        <message>
            <source>Current font:</source>
            <translation>Current font:</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>Change &amp;Font ...</translation>
        </message>
        <message>
            <source>Choose the font of the legend text</source>
            <translation>Choose the font of the legend text</translation>
        </message>
        <message>
            <source>Legend Font</source>
            <translation>Legend Font</translation>
        </message>
    </context>
    <context>
        <name>CLineGeneration</name>
        <message>
            <source>The grid cannot be laid out: the room is too large for the spacing of its lines.</source>
            <translation>The grid cannot be laid out: the room is too large for the spacing of its lines.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module width and the band of the main runner must give the main lines a spacing above 0.</source>
            <translation>The grid cannot be laid out: the module width and the flange of the main beam must give the main lines a spacing above 0.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module length must give the cross lines a spacing above 0.</source>
            <translation>The grid cannot be laid out: the module length must give the cross lines a spacing above 0.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the channel distance must be above 0.</source>
            <translation>The grid cannot be laid out: the channel distance must be above 0.</translation>
        </message>
    </context>
    <context>
        <name>CMainFrame</name>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
    </context>
    <context>
        <name>CModulePreview</name>
        <message>
            <source>One module of the grid, turned by the grid angle</source>
            <translation>One module of the grid, turned by the grid angle</translation>
        </message>
    </context>
    <context>
        <name>COptionField</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Please enter a number.</translation>
        </message>
        <message>
            <source>Please enter a positive integer.</source>
            <translation>Please enter a positive integer.</translation>
        </message>
    </context>
    <context>
        <name>CPaintGalleryDlg</name>
        <message>
            <source>Quantora Gallery</source>
            <translation>Quantora Gallery</translation>
        </message>
        <message>
            <source>&amp;Insert</source>
            <translation>&amp;Insert</translation>
        </message>
        <message>
            <source>Insert the shape at the origin of the plan</source>
            <translation>Insert the shape at the origin of the plan</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>Remove the shape from the gallery</source>
            <translation>Remove the shape from the gallery</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>E&amp;xit</translation>
        </message>
    </context>
    <context>
        <name>CPanelsProp</name>
        <message>
            <source>List only the panels of this product range</source>
            <translation>List only the panels of this product range</translation>
        </message>
        <message>
            <source>T&amp;ype:</source>
            <translation>T&amp;ype:</translation>
        </message>
        <message>
            <source>Sound Absorption:</source>
            <translation>Sound Absorption:</translation>
        </message>
        <message>
            <source>Sound absorption coefficient of the panel</source>
            <translation>Sound absorption coefficient of the panel</translation>
        </message>
        <message>
            <source>Sound Attenuation:</source>
            <translation>Sound Attenuation:</translation>
        </message>
        <message>
            <source>Sound attenuation of the panel in dB</source>
            <translation>Sound attenuation of the panel in dB</translation>
        </message>
        <message>
            <source>Light Reflectance:</source>
            <translation>Light Reflectance:</translation>
        </message>
        <message>
            <source>Light reflectance of the panel's surface</source>
            <translation>Light reflectance of the panel's surface</translation>
        </message>
    </context>
    <context>
        <name>CProfile</name>
        <message>
            <source>The setting %1 in "%2" is "%3", not a whole number from %4 to %5.</source>
            <translation>The setting %1 in "%2" is "%3", not a whole number from %4 to %5.</translation>
        </message>
        <message>
            <source>The setting %1 of %2 in "%3" is "%4", not a whole number from %5 to %6.</source>
            <translation>The setting %1 of %2 in "%3" is "%4", not a whole number from %5 to %6.</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPP</name>
        <message>
            <source>Basic Info</source>
            <translation>Basic Info</translation>
        </message>
        <message>
            <source>The name of the project, as the reports show it</source>
            <translation>The name of the project, as the reports show it</translation>
        </message>
        <message>
            <source>Project &amp;Name:</source>
            <translation>Project &amp;Name:</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>&amp;Date:</translation>
        </message>
        <message>
            <source>&amp;Set a date</source>
            <translation>&amp;Set a date</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPPModel</name>
        <message>
            <source>The project's date "%1" cannot be read as a date. It is kept as it is unless you change the date.</source>
            <translation>The project's date "%1" cannot be read as a date. It is kept as it is unless you change the date.</translation>
        </message>
        <message>
            <source>The project's date "%1" can be read as more than one day:
%2
It is kept as it is unless you set a date.</source>
            <translation>The project's date "%1" can be read as more than one day:
%2
It is kept as it is unless you set a date.</translation>
        </message>
    </context>
    <context>
        <name>CPropertySheet</name>
        <message>
            <source>&amp;Apply</source>
            <translation>&amp;Apply</translation>
        </message>
        <message>
            <source>Store the changes and keep the window open</source>
            <translation>Store the changes and keep the window open</translation>
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Back</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;Next &gt;</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Finish</translation>
        </message>
    </context>
    <context>
        <name>CQtSoundPlayer</name>
        <message>
            <source>The sounds cannot be played: %1</source>
            <translation>The sounds cannot be played: %1</translation>
        </message>
        <message>
            <source>No sound output device is available.</source>
            <translation>No sound output device is available.</translation>
        </message>
        <message>
            <source>The sound file %1 cannot be played: it is not a WAV file that the sound system can decode.</source>
            <translation>The sound file %1 cannot be played: it is not a WAV file that the sound system can decode.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraApp</name>
        <message>
            <source>%1 The default %2 is used.</source>
            <translation>%1 The default %2 is used.</translation>
        </message>
        <message>
            <source>The settings database names the data file "%1" for %2. Only a file name without a folder is accepted; the data files in use are kept.</source>
            <translation>The settings database names the data file "%1" for %2. Only a file name without a folder is accepted; the data files in use are kept.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraDoc</name>
        <message>
            <source>The previous state of the project could not be restored: %1</source>
            <translation>The previous state of the project could not be restored: %1</translation>
        </message>
        <message>
            <source>The project "%1" cannot be opened: %2</source>
            <translation>The project "%1" cannot be opened: %2</translation>
        </message>
        <message>
            <source>The project "%1" cannot be read: the file is damaged or incomplete (%2).</source>
            <translation>The project "%1" cannot be read: the file is damaged or incomplete (%2).</translation>
        </message>
        <message>
            <source>The saved hours and extraordinary costs of the project "%1" could not be read; they are set to 0.</source>
            <translation>The saved hours and extraordinary costs of the project "%1" could not be read; they are set to 0.</translation>
        </message>
        <message>
            <source>project space %1 of %2 by %3 %4 across and %5 %4 up</source>
            <translation>project space %1 of %2 by %3 %4 across and %5 %4 up</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. Each of these project spaces has been moved as a whole (rooms, columns, dimension lines and annotations) by whole metres, so that it lies within that distance: %4. The file changes only when the project is saved.</source>
            <translation>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. Each of these project spaces has been moved as a whole (rooms, columns, dimension lines and annotations) by whole meters, so that it lies within that distance: %4. The file changes only when the project is saved.</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. It has been moved as a whole (rooms, columns, dimension lines and annotations) by %4 %3 across and %5 %3 up, so that it lies within that distance. The file changes only when the project is saved.</source>
            <translation>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. It has been moved as a whole (rooms, columns, dimension lines and annotations) by %4 %3 across and %5 %3 up, so that it lies within that distance. The file changes only when the project is saved.</translation>
        </message>
        <message>
            <source>The project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the project is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>The project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the project is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</translation>
        </message>
        <message>
            <source>Project space %6 of %7 of the project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the space is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>Project space %6 of %7 of the project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the space is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</translation>
        </message>
        <message>
            <source>The project was not saved to "%1": it holds a value that could not be read back (%2). The file is left as it was.</source>
            <translation>The project was not saved to "%1": it holds a value that could not be read back (%2). The file is left as it was.</translation>
        </message>
        <message>
            <source>The project could not be saved to "%1": %2</source>
            <translation>The project could not be saved to "%1": %2</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Untitled</translation>
        </message>
        <message>
            <source>The area must be a number from 0 to %1.</source>
            <translation>The area must be a number from 0 to %1.</translation>
        </message>
        <message>
            <source>Quantora Files (*.quantora)</source>
            <translation>Quantora Files (*.quantora)</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Save As</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Save changes to %1?</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraView</name>
        <message>
            <source>Print Setup</source>
            <translation>Print Setup</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Export ceiling system as XML</source>
            <translation>Export ceiling system as XML</translation>
        </message>
        <message>
            <source>XML files (*.xml)</source>
            <translation>XML files (*.xml)</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;New</translation>
        </message>
    </context>
    <context>
        <name>CReportProp</name>
        <message>
            <source>Paths</source>
            <translation>Paths</translation>
        </message>
        <message>
            <source>Report Template Source Path</source>
            <translation>Report Template Source Path</translation>
        </message>
        <message>
            <source>Folder of the guide-specification templates</source>
            <translation>Folder of the guide-specification templates</translation>
        </message>
        <message>
            <source>&amp;Path:</source>
            <translation>&amp;Path:</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Browse...</translation>
        </message>
        <message>
            <source>Choose the folder of the guide-specification templates</source>
            <translation>Choose the folder of the guide-specification templates</translation>
        </message>
        <message>
            <source>Current Report Template:</source>
            <translation>Current Report Template:</translation>
        </message>
    </context>
    <context>
        <name>CResultsGrid</name>
        <message>
            <source>Ceiling Quantora Results</source>
            <translation>Ceiling Quantora Results</translation>
        </message>
    </context>
    <context>
        <name>CResultsView</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Please enter a number.</translation>
        </message>
        <message>
            <source>Text File (*.txt);;HTML Format (*.html)</source>
            <translation>Text File (*.txt);;HTML Format (*.html)</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Export Results</translation>
        </message>
    </context>
    <context>
        <name>CReverberationPanel</name>
        <message>
            <source> Reverberation Time </source>
            <translation> Reverberation Time </translation>
        </message>
        <message>
            <source>&amp;Freq.:</source>
            <translation>&amp;Freq.:</translation>
        </message>
        <message>
            <source>Octave band (Hz) of the times shown</source>
            <translation>Octave band (Hz) of the times shown</translation>
        </message>
        <message>
            <source>With&amp;out Treatm.</source>
            <translation>With&amp;out Treatm.</translation>
        </message>
        <message>
            <source> Apply &amp;Treatm.</source>
            <translation> Apply &amp;Treatm.</translation>
        </message>
        <message>
            <source>Compute the reverberation time without treatment</source>
            <translation>Compute the reverberation time without treatment</translation>
        </message>
        <message>
            <source>Compute the reverberation time with treatment</source>
            <translation>Compute the reverberation time with treatment</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time without treatment sounds</source>
            <translation>Hear how a room with the 500 Hz time without treatment sounds</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time with treatment sounds</source>
            <translation>Hear how a room with the 500 Hz time with treatment sounds</translation>
        </message>
        <message>
            <source>Play the demonstration without treatment</source>
            <translation>Play the demonstration without treatment</translation>
        </message>
        <message>
            <source>Play the demonstration with treatment</source>
            <translation>Play the demonstration with treatment</translation>
        </message>
    </context>
    <context>
        <name>CSelectPropertySheetModel</name>
        <message>
            <source>Wedges</source>
            <translation>Wedges</translation>
        </message>
        <message>
            <source>Hanger Bracket</source>
            <translation>Hanger Bracket</translation>
        </message>
        <message>
            <source>Z-Section Clip</source>
            <translation>Z-Section Clip</translation>
        </message>
        <message>
            <source>Main Runner Connectors</source>
            <translation>Main Beam Splices</translation>
        </message>
        <message>
            <source>Wall Connector</source>
            <translation>Wall Connector</translation>
        </message>
        <message>
            <source>MR &lt;-&gt; Spring Bar Connector</source>
            <translation>Main Beam &lt;-&gt; Spring Bar Connector</translation>
        </message>
        <message>
            <source>Spring Bar Connector</source>
            <translation>Spring Bar Connector</translation>
        </message>
        <message>
            <source>Plug-in Clip</source>
            <translation>Plug-in Clip</translation>
        </message>
        <message>
            <source>Security Clip</source>
            <translation>Security Clip</translation>
        </message>
        <message>
            <source>C&amp;W Wedges</source>
            <translation>C&amp;W Wedges</translation>
        </message>
        <message>
            <source>L Wedges</source>
            <translation>L Wedges</translation>
        </message>
        <message>
            <source>Accessories</source>
            <translation>Accessories</translation>
        </message>
        <message>
            <source>This project keeps the currency it was made in, %1, and its ceiling items are priced in %1. The product data are now used in %2, so the items of this project cannot be chosen from them. A new project takes %2.</source>
            <translation>This project keeps the currency it was made in, %1, and its ceiling items are priced in %1. The product data are now used in %2, so the items of this project cannot be chosen from them. A new project takes %2.</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Panels</translation>
        </message>
        <message>
            <source>Hangers</source>
            <translation>Hangers</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Wall Molding</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Light</translation>
        </message>
    </context>
    <context>
        <name>CServices</name>
        <message>
            <source>No more than 255 different panel and light combinations can be placed in one space. Use one of the combinations already placed.</source>
            <translation>No more than 255 different panel and light combinations can be placed in one space. Use one of the combinations already placed.</translation>
        </message>
    </context>
    <context>
        <name>CSmtpSender</name>
        <message>
            <source>The server did not accept the user name or the password.</source>
            <translation>The server did not accept the user name or the password.</translation>
        </message>
        <message>
            <source>The server offers no encrypted connection, which the message needs.</source>
            <translation>The server offers no encrypted connection, which the message needs.</translation>
        </message>
        <message>
            <source>The server refused to go on.</source>
            <translation>The server refused to go on.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>The server's answer could not be understood.</translation>
        </message>
        <message>
            <source>The SMTP server could not be found.</source>
            <translation>The SMTP server could not be found.</translation>
        </message>
        <message>
            <source>The SMTP server could not be reached.</source>
            <translation>The SMTP server could not be reached.</translation>
        </message>
        <message>
            <source>The local address to send from (Bind To) cannot be used.</source>
            <translation>The local address to send from (Bind To) cannot be used.</translation>
        </message>
        <message>
            <source>The SMTP server stopped answering.</source>
            <translation>The SMTP server stopped answering.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>No secure connection to the server could be made.</translation>
        </message>
        <message>
            <source>The server refused the message.</source>
            <translation>The server refused the message.</translation>
        </message>
        <message>
            <source>The connection to the server broke off.</source>
            <translation>The connection to the server broke off.</translation>
        </message>
        <message>
            <source>The message could not be sent.</source>
            <translation>The message could not be sent.</translation>
        </message>
        <message>
            <source>%1 (server: %2)</source>
            <translation>%1 (server: %2)</translation>
        </message>
    </context>
    <context>
        <name>CSplashWnd</name>
        <message>
            <source>Suspended ceiling planning</source>
            <translation>Suspended ceiling planning</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Version</translation>
        </message>
    </context>
    <context>
        <name>CTakeoff</name>
        <message>
            <source>%1 not laid out</source>
            <translation>%1 not laid out</translation>
        </message>
        <message>
            <source>Ceiling system</source>
            <translation>Ceiling system</translation>
        </message>
    </context>
    <context>
        <name>CTextDlgModel</name>
        <message>
            <source>New Gallery Item</source>
            <translation>New Gallery Item</translation>
        </message>
        <message>
            <source>Text Annotation</source>
            <translation>Text Annotation</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Type the name of the new gallery item:</source>
            <translation>Type the name of the new gallery item:</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Text:</translation>
        </message>
        <message>
            <source>Enter a text and press OK, or press Cancel.</source>
            <translation>Enter a text and press OK, or press Cancel.</translation>
        </message>
        <message>
            <source>A ceiling system name cannot contain "/", "\", ".." or control characters, cannot begin with a dot and has at most %1 characters.</source>
            <translation>A ceiling system name cannot contain "/", "\", ".." or control characters, cannot begin with a dot and has at most %1 characters.</translation>
        </message>
        <message>
            <source>A file with this name already exists. Enter another name.</source>
            <translation>A file with this name already exists. Enter another name.</translation>
        </message>
    </context>
    <context>
        <name>CWebDownload</name>
        <message>
            <source>Update Product Data via Internet</source>
            <translation>Update Product Data via Internet</translation>
        </message>
        <message>
            <source>Checking for product data updates ...</source>
            <translation>Checking for product data updates ...</translation>
        </message>
        <message>
            <source>Steps of the check</source>
            <translation>Steps of the check</translation>
        </message>
        <message>
            <source>Data of the current file received</source>
            <translation>Data of the current file received</translation>
        </message>
        <message>
            <source>Stop the check; files downloaded so far are discarded</source>
            <translation>Stop the check; files downloaded so far are discarded</translation>
        </message>
        <message>
            <source>Cancelling ...</source>
            <translation>Canceling ...</translation>
        </message>
    </context>
    <context>
        <name>CZoomBox</name>
        <message>
            <source>Graphic Zoom</source>
            <translation>Graphic Zoom</translation>
        </message>
        <message>
            <source>Text Zoom</source>
            <translation>Text Zoom</translation>
        </message>
        <message>
            <source>Zoom of the drawing in percent</source>
            <translation>Zoom of the drawing in percent</translation>
        </message>
        <message>
            <source>Size of the results text in percent</source>
            <translation>Size of the results text in percent</translation>
        </message>
    </context>
    <context>
        <name>Command</name>
        <message>
            <source>The command could not be completed.</source>
            <translation>The command could not be completed.</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>&amp;Line</translation>
        </message>
        <message>
            <source>Draw a line</source>
            <translation>Draw a line</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Line</translation>
        </message>
        <message>
            <source>&amp;Rectangle</source>
            <translation>&amp;Rectangle</translation>
        </message>
        <message>
            <source>Draw a rectangle</source>
            <translation>Draw a rectangle</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>Rectangle</translation>
        </message>
        <message>
            <source>R&amp;ound Rectangle</source>
            <translation>R&amp;ound Rectangle</translation>
        </message>
        <message>
            <source>Draw a rectangle with round corners</source>
            <translation>Draw a rectangle with round corners</translation>
        </message>
        <message>
            <source>Round Rectangle</source>
            <translation>Round Rectangle</translation>
        </message>
        <message>
            <source>&amp;Circle</source>
            <translation>&amp;Circle</translation>
        </message>
        <message>
            <source>Draw a circle from its centre</source>
            <translation>Draw a circle from its center</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Circle</translation>
        </message>
        <message>
            <source>&amp;Arrow</source>
            <translation>&amp;Arrow</translation>
        </message>
        <message>
            <source>Draw an arrow</source>
            <translation>Draw an arrow</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>Arrow</translation>
        </message>
        <message>
            <source>&amp;Double Arrow</source>
            <translation>&amp;Double Arrow</translation>
        </message>
        <message>
            <source>Draw an arrow with two heads</source>
            <translation>Draw an arrow with two heads</translation>
        </message>
        <message>
            <source>Double Arrow</source>
            <translation>Double Arrow</translation>
        </message>
        <message>
            <source>&amp;Text</source>
            <translation>&amp;Text</translation>
        </message>
        <message>
            <source>Write a text on the plan</source>
            <translation>Write a text on the plan</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>&amp;Polygon</source>
            <translation>&amp;Polygon</translation>
        </message>
        <message>
            <source>Draw a line through several points; the right button ends it</source>
            <translation>Draw a line through several points; the right button ends it</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>Polygon</translation>
        </message>
        <message>
            <source>&amp;Gallery ...</source>
            <translation>&amp;Gallery ...</translation>
        </message>
        <message>
            <source>Insert a shape kept in the gallery</source>
            <translation>Insert a shape kept in the gallery</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Gallery</translation>
        </message>
        <message>
            <source>&amp;1</source>
            <translation>&amp;1</translation>
        </message>
        <message>
            <source>Thin line</source>
            <translation>Thin line</translation>
        </message>
        <message>
            <source>Line weight 1</source>
            <translation>Line weight 1</translation>
        </message>
        <message>
            <source>&amp;2</source>
            <translation>&amp;2</translation>
        </message>
        <message>
            <source>Medium line</source>
            <translation>Medium line</translation>
        </message>
        <message>
            <source>Line weight 2</source>
            <translation>Line weight 2</translation>
        </message>
        <message>
            <source>&amp;3</source>
            <translation>&amp;3</translation>
        </message>
        <message>
            <source>Thick line</source>
            <translation>Thick line</translation>
        </message>
        <message>
            <source>Line weight 3</source>
            <translation>Line weight 3</translation>
        </message>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Move</translation>
        </message>
        <message>
            <source>Move the shape with the mouse</source>
            <translation>Move the shape with the mouse</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>Move &amp;point</translation>
        </message>
        <message>
            <source>Move the polygon's point with the mouse</source>
            <translation>Move the polygon's point with the mouse</translation>
        </message>
        <message>
            <source>Co&amp;lour</source>
            <translation>Co&amp;lor</translation>
        </message>
        <message>
            <source>Choose the shape's colour</source>
            <translation>Choose the shape's color</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>Change &amp;text</translation>
        </message>
        <message>
            <source>Change the text</source>
            <translation>Change the text</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copy</translation>
        </message>
        <message>
            <source>Copy the shape</source>
            <translation>Copy the shape</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>Delete the shape</source>
            <translation>Delete the shape</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Add to &amp;gallery</translation>
        </message>
        <message>
            <source>Keep the shape in the gallery</source>
            <translation>Keep the shape in the gallery</translation>
        </message>
        <message>
            <source>&amp;Export Results...</source>
            <translation>&amp;Export Results...</translation>
        </message>
        <message>
            <source>Save the results page as text or HTML</source>
            <translation>Save the results page as text or HTML</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Export Results</translation>
        </message>
        <message>
            <source>Print Active Results Page</source>
            <translation>Print Active Results Page</translation>
        </message>
        <message>
            <source>Print the results page shown</source>
            <translation>Print the results page shown</translation>
        </message>
        <message>
            <source>Send By E&amp;mail...</source>
            <translation>Send By E&amp;mail...</translation>
        </message>
        <message>
            <source>Send the results page by e-mail</source>
            <translation>Send the results page by e-mail</translation>
        </message>
        <message>
            <source>Send By Email</source>
            <translation>Send By Email</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>Create a new project</source>
            <translation>Create a new project</translation>
        </message>
        <message>
            <source>New</source>
            <translation>New</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Open...</translation>
        </message>
        <message>
            <source>Open an existing project</source>
            <translation>Open an existing project</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Open this project</translation>
        </message>
        <message>
            <source>&amp;4</source>
            <translation>&amp;4</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>E&amp;xit</translation>
        </message>
        <message>
            <source>Quit the application; prompts to save projects</source>
            <translation>Quit the application; prompts to save projects</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>&amp;About Ceiling Quantora from Korvandel...</source>
            <translation>&amp;About Ceiling Quantora from Korvandel...</translation>
        </message>
        <message>
            <source>Display program information, version number and copyright</source>
            <translation>Display program information, version number and copyright</translation>
        </message>
        <message>
            <source>About</source>
            <translation>About</translation>
        </message>
        <message>
            <source>Help &amp;Topics</source>
            <translation>Help &amp;Topics</translation>
        </message>
        <message>
            <source>List Help topics</source>
            <translation>List Help topics</translation>
        </message>
        <message>
            <source>Help Topics</source>
            <translation>Help Topics</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>Display help for the current task or command</source>
            <translation>Display help for the current task or command</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>&amp;Toolbar</translation>
        </message>
        <message>
            <source>Show or hide the toolbar</source>
            <translation>Show or hide the toolbar</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Toolbar</translation>
        </message>
        <message>
            <source>&amp;OnDraw</source>
            <translation>&amp;OnDraw</translation>
        </message>
        <message>
            <source>Show or hide the OnDraw toolbar</source>
            <translation>Show or hide the OnDraw toolbar</translation>
        </message>
        <message>
            <source>Too&amp;ls</source>
            <translation>Too&amp;ls</translation>
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation>Show or hide the Tools toolbar</translation>
        </message>
        <message>
            <source>&amp;Edit Point</source>
            <translation>&amp;Edit Point</translation>
        </message>
        <message>
            <source>Show or hide the Edit Point toolbar</source>
            <translation>Show or hide the Edit Point toolbar</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Edit &amp;Grid Row</translation>
        </message>
        <message>
            <source>Show or hide the Edit Grid Row toolbar</source>
            <translation>Show or hide the Edit Grid Row toolbar</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zoom</translation>
        </message>
        <message>
            <source>Show or hide the Zoom toolbar</source>
            <translation>Show or hide the Zoom toolbar</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>&amp;Results</translation>
        </message>
        <message>
            <source>Show or hide the Results toolbar</source>
            <translation>Show or hide the Results toolbar</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Columns</translation>
        </message>
        <message>
            <source>Show or hide the Columns toolbar</source>
            <translation>Show or hide the Columns toolbar</translation>
        </message>
        <message>
            <source>&amp;Dimlines</source>
            <translation>&amp;Dimlines</translation>
        </message>
        <message>
            <source>Show or hide the Dimlines toolbar</source>
            <translation>Show or hide the Dimlines toolbar</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>&amp;Paint</translation>
        </message>
        <message>
            <source>Show or hide the Paint toolbar</source>
            <translation>Show or hide the Paint toolbar</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>&amp;Status Bar</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>Show or hide the status bar</translation>
        </message>
        <message>
            <source>Status Bar</source>
            <translation>Status Bar</translation>
        </message>
        <message>
            <source>Ne&amp;xt Pane</source>
            <translation>Ne&amp;xt Pane</translation>
        </message>
        <message>
            <source>Switch to the next window pane</source>
            <translation>Switch to the next window pane</translation>
        </message>
        <message>
            <source>Next Pane</source>
            <translation>Next Pane</translation>
        </message>
        <message>
            <source>Pre&amp;vious Pane</source>
            <translation>Pre&amp;vious Pane</translation>
        </message>
        <message>
            <source>Switch back to the previous window pane</source>
            <translation>Switch back to the previous window pane</translation>
        </message>
        <message>
            <source>Previous Pane</source>
            <translation>Previous Pane</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Close</translation>
        </message>
        <message>
            <source>Close the active project</source>
            <translation>Close the active project</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Save</translation>
        </message>
        <message>
            <source>Save the active project</source>
            <translation>Save the active project</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Save &amp;As...</translation>
        </message>
        <message>
            <source>Save the active project with a new name</source>
            <translation>Save the active project with a new name</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Save As</translation>
        </message>
        <message>
            <source>Page Set&amp;up...</source>
            <translation>Page Set&amp;up...</translation>
        </message>
        <message>
            <source>Change the printing margins and the printer</source>
            <translation>Change the printing margins and the printer</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Page Setup</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>P&amp;rint Setup...</translation>
        </message>
        <message>
            <source>Change the printer and printing options</source>
            <translation>Change the printer and printing options</translation>
        </message>
        <message>
            <source>Print Setup</source>
            <translation>Print Setup</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Print...</translation>
        </message>
        <message>
            <source>Print the drawing</source>
            <translation>Print the drawing</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Print &amp;Direct</source>
            <translation>Print &amp;Direct</translation>
        </message>
        <message>
            <source>Print the drawing without asking</source>
            <translation>Print the drawing without asking</translation>
        </message>
        <message>
            <source>Print Direct</source>
            <translation>Print Direct</translation>
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation>Print Pre&amp;view</translation>
        </message>
        <message>
            <source>Show the printed pages</source>
            <translation>Show the printed pages</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <translation>Print Preview</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Undo</translation>
        </message>
        <message>
            <source>Undo the last change</source>
            <translation>Undo the last change</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Undo</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Redo</translation>
        </message>
        <message>
            <source>Redo the change undone last</source>
            <translation>Redo the change undone last</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Redo</translation>
        </message>
        <message>
            <source>Drawing &amp;Step On/Off</source>
            <translation>Drawing &amp;Step On/Off</translation>
        </message>
        <message>
            <source>Show the drawing step and snap to it</source>
            <translation>Show the drawing step and snap to it</translation>
        </message>
        <message>
            <source>Drawing Step</source>
            <translation>Drawing Step</translation>
        </message>
        <message>
            <source>Draw Shap&amp;e</source>
            <translation>Draw Shap&amp;e</translation>
        </message>
        <message>
            <source>Show room outlines and columns</source>
            <translation>Show room outlines and columns</translation>
        </message>
        <message>
            <source>Draw Shape</source>
            <translation>Draw Shape</translation>
        </message>
        <message>
            <source>Draw Secondary Grid/Spacer &amp;Bar</source>
            <translation>Draw Secondary Grid/Spacer &amp;Bar</translation>
        </message>
        <message>
            <source>Show the secondary grid</source>
            <translation>Show the secondary grid</translation>
        </message>
        <message>
            <source>Draw Secondary Grid</source>
            <translation>Draw Secondary Grid</translation>
        </message>
        <message>
            <source>Draw &amp;Main Runners</source>
            <translation>Draw &amp;Main Beams</translation>
        </message>
        <message>
            <source>Show the main runners</source>
            <translation>Show the main beams</translation>
        </message>
        <message>
            <source>Draw Main Runners</source>
            <translation>Draw Main Beams</translation>
        </message>
        <message>
            <source>Draw &amp;Long Cross Tees</source>
            <translation>Draw &amp;Long Cross Tees</translation>
        </message>
        <message>
            <source>Show the long cross tees</source>
            <translation>Show the long cross tees</translation>
        </message>
        <message>
            <source>Draw Long Cross Tees</source>
            <translation>Draw Long Cross Tees</translation>
        </message>
        <message>
            <source>Draw S&amp;hort Cross Tees</source>
            <translation>Draw S&amp;hort Cross Tees</translation>
        </message>
        <message>
            <source>Show the short cross tees</source>
            <translation>Show the short cross tees</translation>
        </message>
        <message>
            <source>Draw Short Cross Tees</source>
            <translation>Draw Short Cross Tees</translation>
        </message>
        <message>
            <source>Draw &amp;Dimensions</source>
            <translation>Draw &amp;Dimensions</translation>
        </message>
        <message>
            <source>Show the dimension lines</source>
            <translation>Show the dimension lines</translation>
        </message>
        <message>
            <source>Draw Dimensions</source>
            <translation>Draw Dimensions</translation>
        </message>
        <message>
            <source>Draw H&amp;angers</source>
            <translation>Draw H&amp;angers</translation>
        </message>
        <message>
            <source>Show the hangers</source>
            <translation>Show the hangers</translation>
        </message>
        <message>
            <source>Draw Hangers</source>
            <translation>Draw Hangers</translation>
        </message>
        <message>
            <source>Draw &amp;Cells</source>
            <translation>Draw &amp;Cells</translation>
        </message>
        <message>
            <source>Show the panel cells</source>
            <translation>Show the panel cells</translation>
        </message>
        <message>
            <source>Draw Cells</source>
            <translation>Draw Cells</translation>
        </message>
        <message>
            <source>&amp;Graphics/Text Results</source>
            <translation>&amp;Graphics/Text Results</translation>
        </message>
        <message>
            <source>Switch between the drawing and the results</source>
            <translation>Switch between the drawing and the results</translation>
        </message>
        <message>
            <source>Graphics/Text</source>
            <translation>Graphics/Text</translation>
        </message>
        <message>
            <source>&amp;Centre drawings</source>
            <translation>&amp;Center drawings</translation>
        </message>
        <message>
            <source>Centre the drawing in the window</source>
            <translation>Center the drawing in the window</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Center</translation>
        </message>
        <message>
            <source>Zoom &amp;in</source>
            <translation>Zoom &amp;in</translation>
        </message>
        <message>
            <source>Enlarge the drawing</source>
            <translation>Enlarge the drawing</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Zoom in</translation>
        </message>
        <message>
            <source>Zoom &amp;out</source>
            <translation>Zoom &amp;out</translation>
        </message>
        <message>
            <source>Reduce the drawing</source>
            <translation>Reduce the drawing</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>C&amp;ustom zoom</source>
            <translation>C&amp;ustom zoom</translation>
        </message>
        <message>
            <source>Drag a rectangle to fill the window with</source>
            <translation>Drag a rectangle to fill the window with</translation>
        </message>
        <message>
            <source>Custom zoom</source>
            <translation>Custom zoom</translation>
        </message>
        <message>
            <source>&amp;Best Fit</source>
            <translation>&amp;Best Fit</translation>
        </message>
        <message>
            <source>Fit the whole drawing into the window</source>
            <translation>Fit the whole drawing into the window</translation>
        </message>
        <message>
            <source>Best Fit</source>
            <translation>Best Fit</translation>
        </message>
        <message>
            <source>1:1&amp;00</source>
            <translation>1:1&amp;00</translation>
        </message>
        <message>
            <source>Draw at the scale 1:100</source>
            <translation>Draw at the scale 1:100</translation>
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
            <translation>Draw at the scale 1:50</translation>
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
            <translation>Draw at the scale 1:25</translation>
        </message>
        <message>
            <source>1:25</source>
            <translation>1:25</translation>
        </message>
        <message>
            <source>&amp;Detailed</source>
            <translation>&amp;Detailed</translation>
        </message>
        <message>
            <source>Results page Detailed</source>
            <translation>Results page Detailed</translation>
        </message>
        <message>
            <source>Detailed</source>
            <translation>Detailed</translation>
        </message>
        <message>
            <source>&amp;Overhead and Profit</source>
            <translation>&amp;Overhead and Profit</translation>
        </message>
        <message>
            <source>Results page Overhead and Profit</source>
            <translation>Results page Overhead and Profit</translation>
        </message>
        <message>
            <source>Overhead and Profit</source>
            <translation>Overhead and Profit</translation>
        </message>
        <message>
            <source>&amp;Waste</source>
            <translation>&amp;Waste</translation>
        </message>
        <message>
            <source>Results page Waste</source>
            <translation>Results page Waste</translation>
        </message>
        <message>
            <source>Waste</source>
            <translation>Waste</translation>
        </message>
        <message>
            <source>Order &amp;Form</source>
            <translation>Order &amp;Form</translation>
        </message>
        <message>
            <source>Results page Order Form</source>
            <translation>Results page Order Form</translation>
        </message>
        <message>
            <source>Order Form</source>
            <translation>Order Form</translation>
        </message>
        <message>
            <source>&amp;Global Results</source>
            <translation>&amp;Global Results</translation>
        </message>
        <message>
            <source>Results of every open project</source>
            <translation>Results of every open project</translation>
        </message>
        <message>
            <source>Global Results</source>
            <translation>Global Results</translation>
        </message>
        <message>
            <source>Export ceiling system as X&amp;ML</source>
            <translation>Export ceiling system as X&amp;ML</translation>
        </message>
        <message>
            <source>Write the active ceiling system as an XML file</source>
            <translation>Write the active ceiling system as an XML file</translation>
        </message>
        <message>
            <source>Export XML</source>
            <translation>Export XML</translation>
        </message>
        <message>
            <source>&amp;Change From/To Main Runner</source>
            <translation>&amp;Change From/To Main Beam</translation>
        </message>
        <message>
            <source>Swap the selected row between main runner and cross tee</source>
            <translation>Swap the selected row between main beam and cross tee</translation>
        </message>
        <message>
            <source>Main Runner</source>
            <translation>Main Beam</translation>
        </message>
        <message>
            <source>Change &amp;type</source>
            <translation>Change &amp;type</translation>
        </message>
        <message>
            <source>Change panels or lights of the selected cells</source>
            <translation>Change panels or lights of the selected cells</translation>
        </message>
        <message>
            <source>Change type</source>
            <translation>Change type</translation>
        </message>
        <message>
            <source>&amp;Area ...</source>
            <translation>&amp;Area ...</translation>
        </message>
        <message>
            <source>A room given by its area alone</source>
            <translation>A room given by its area alone</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Area</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>&amp;New...</translation>
        </message>
        <message>
            <source>Grid and panels of the room</source>
            <translation>Grid and panels of the room</translation>
        </message>
        <message>
            <source>New Grid</source>
            <translation>New Grid</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edit</translation>
        </message>
        <message>
            <source>Edit the laid-out grid</source>
            <translation>Edit the laid-out grid</translation>
        </message>
        <message>
            <source>Edit Grid</source>
            <translation>Edit Grid</translation>
        </message>
        <message>
            <source>Ceiling &amp;Items...</source>
            <translation>Ceiling &amp;Items...</translation>
        </message>
        <message>
            <source>The items of the active ceiling system</source>
            <translation>The items of the active ceiling system</translation>
        </message>
        <message>
            <source>Ceiling Items</source>
            <translation>Ceiling Items</translation>
        </message>
        <message>
            <source>Guide sp&amp;ec ...</source>
            <translation>Guide sp&amp;ec ...</translation>
        </message>
        <message>
            <source>The guide specification of the ceiling system</source>
            <translation>The guide specification of the ceiling system</translation>
        </message>
        <message>
            <source>Guide spec</source>
            <translation>Guide spec</translation>
        </message>
        <message>
            <source>&amp;Acoustic...</source>
            <translation>&amp;Acoustic...</translation>
        </message>
        <message>
            <source>The reverberation time of the room</source>
            <translation>The reverberation time of the room</translation>
        </message>
        <message>
            <source>Acoustic</source>
            <translation>Acoustic</translation>
        </message>
        <message>
            <source>Create Panels</source>
            <translation>Create Panels</translation>
        </message>
        <message>
            <source>Create panels in the cells</source>
            <translation>Create panels in the cells</translation>
        </message>
        <message>
            <source>Context &amp;Help</source>
            <translation>Context &amp;Help</translation>
        </message>
        <message>
            <source>Help on what is clicked next</source>
            <translation>Help on what is clicked next</translation>
        </message>
        <message>
            <source>Context Help</source>
            <translation>Context Help</translation>
        </message>
        <message>
            <source>&amp;Predefined Systems ...</source>
            <translation>&amp;Predefined Systems ...</translation>
        </message>
        <message>
            <source>Apply or store a predefined ceiling system</source>
            <translation>Apply or store a predefined ceiling system</translation>
        </message>
        <message>
            <source>Predefined Systems</source>
            <translation>Predefined Systems</translation>
        </message>
        <message>
            <source>Pro&amp;ject Details ...</source>
            <translation>Pro&amp;ject Details ...</translation>
        </message>
        <message>
            <source>Project name, date and customer</source>
            <translation>Project name, date and customer</translation>
        </message>
        <message>
            <source>Project Details</source>
            <translation>Project Details</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <translation>&amp;Options...</translation>
        </message>
        <message>
            <source>Program options</source>
            <translation>Program options</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Internet &amp;Update ...</source>
            <translation>Internet &amp;Update ...</translation>
        </message>
        <message>
            <source>Update the product data via Internet</source>
            <translation>Update the product data via Internet</translation>
        </message>
        <message>
            <source>Internet Update</source>
            <translation>Internet Update</translation>
        </message>
        <message>
            <source>Korvandel &amp;Web Site</source>
            <translation>Korvandel &amp;Web Site</translation>
        </message>
        <message>
            <source>Open the manufacturer's web site</source>
            <translation>Open the manufacturer's web site</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>Web Site</translation>
        </message>
        <message>
            <source>Show the results dialog</source>
            <translation>Show the results dialog</translation>
        </message>
        <message>
            <source>Cancel tool</source>
            <translation>Cancel tool</translation>
        </message>
        <message>
            <source>Give up the tool in progress</source>
            <translation>Give up the tool in progress</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Point edit ended</source>
            <translation>Point edit ended</translation>
        </message>
        <message>
            <source>Zoom box</source>
            <translation>Zoom box</translation>
        </message>
        <message>
            <source>Outline finished</source>
            <translation>Outline finished</translation>
        </message>
        <message>
            <source>Auto-scroll ended</source>
            <translation>Auto-scroll ended</translation>
        </message>
        <message>
            <source>Repaint</source>
            <translation>Repaint</translation>
        </message>
        <message>
            <source>Last corner removed</source>
            <translation>Last corner removed</translation>
        </message>
        <message>
            <source>Start-up menu</source>
            <translation>Start-up menu</translation>
        </message>
        <message>
            <source>&amp;Polygonal...</source>
            <translation>&amp;Polygonal...</translation>
        </message>
        <message>
            <source>A new room drawn corner by corner</source>
            <translation>A new room drawn corner by corner</translation>
        </message>
        <message>
            <source>Polygonal Shape</source>
            <translation>Polygonal Shape</translation>
        </message>
        <message>
            <source>&amp;Rectangular...</source>
            <translation>&amp;Rectangular...</translation>
        </message>
        <message>
            <source>A new rectangular room</source>
            <translation>A new rectangular room</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Rectangular Shape</translation>
        </message>
        <message>
            <source>Delete the active room</source>
            <translation>Delete the active room</translation>
        </message>
        <message>
            <source>Delete Room</source>
            <translation>Delete Room</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Move &amp;Up</translation>
        </message>
        <message>
            <source>The active room one place later</source>
            <translation>The active room one place later</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Move Up</translation>
        </message>
        <message>
            <source>Move Do&amp;wn</source>
            <translation>Move Do&amp;wn</translation>
        </message>
        <message>
            <source>The active room one place earlier</source>
            <translation>The active room one place earlier</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Move Down</translation>
        </message>
        <message>
            <source>&amp;Move ...</source>
            <translation>&amp;Move ...</translation>
        </message>
        <message>
            <source>Move the selected corner</source>
            <translation>Move the selected corner</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Move Corner</translation>
        </message>
        <message>
            <source>&amp;Insert ...</source>
            <translation>&amp;Insert ...</translation>
        </message>
        <message>
            <source>Insert a corner after the selected one</source>
            <translation>Insert a corner after the selected one</translation>
        </message>
        <message>
            <source>Insert Corner</source>
            <translation>Insert Corner</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Remove</translation>
        </message>
        <message>
            <source>Remove the selected corner</source>
            <translation>Remove the selected corner</translation>
        </message>
        <message>
            <source>Remove Corner</source>
            <translation>Remove Corner</translation>
        </message>
        <message>
            <source>&amp;Adjust grid</source>
            <translation>&amp;Adjust grid</translation>
        </message>
        <message>
            <source>The drawing step starts at the selected corner</source>
            <translation>The drawing step starts at the selected corner</translation>
        </message>
        <message>
            <source>Adjust grid</source>
            <translation>Adjust grid</translation>
        </message>
        <message>
            <source>&amp;Enable/Disable Perimeter</source>
            <translation>&amp;Enable/Disable Wall Molding</translation>
        </message>
        <message>
            <source>Perimeter trim on or off for the selected wall</source>
            <translation>Wall molding on or off for the selected wall</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Wall Molding</translation>
        </message>
        <message>
            <source>&amp;Dim Shape Parallel</source>
            <translation>&amp;Dim Shape Parallel</translation>
        </message>
        <message>
            <source>Dimension lines along the outline</source>
            <translation>Dimension lines along the outline</translation>
        </message>
        <message>
            <source>Dim Shape Parallel</source>
            <translation>Dim Shape Parallel</translation>
        </message>
        <message>
            <source>Dim Grid Parallel</source>
            <translation>Dim Grid Parallel</translation>
        </message>
        <message>
            <source>&amp;Undimension Corner</source>
            <translation>&amp;Undimension Corner</translation>
        </message>
        <message>
            <source>Remove the dimensioning of the corner</source>
            <translation>Remove the dimensioning of the corner</translation>
        </message>
        <message>
            <source>Undimension Corner</source>
            <translation>Undimension Corner</translation>
        </message>
        <message>
            <source>&amp;Rectangular</source>
            <translation>&amp;Rectangular</translation>
        </message>
        <message>
            <source>A new rectangular column</source>
            <translation>A new rectangular column</translation>
        </message>
        <message>
            <source>Rectangular Column</source>
            <translation>Rectangular Column</translation>
        </message>
        <message>
            <source>R&amp;ounded</source>
            <translation>R&amp;ounded</translation>
        </message>
        <message>
            <source>A new rounded column</source>
            <translation>A new rounded column</translation>
        </message>
        <message>
            <source>Rounded Column</source>
            <translation>Rounded Column</translation>
        </message>
        <message>
            <source>&amp;Polygonal</source>
            <translation>&amp;Polygonal</translation>
        </message>
        <message>
            <source>A new polygonal column</source>
            <translation>A new polygonal column</translation>
        </message>
        <message>
            <source>Polygonal Column</source>
            <translation>Polygonal Column</translation>
        </message>
        <message>
            <source>Con&amp;vert to polygon</source>
            <translation>Con&amp;vert to polygon</translation>
        </message>
        <message>
            <source>The selected column becomes polygonal</source>
            <translation>The selected column becomes polygonal</translation>
        </message>
        <message>
            <source>Convert to polygon</source>
            <translation>Convert to polygon</translation>
        </message>
        <message>
            <source>Move the selected column</source>
            <translation>Move the selected column</translation>
        </message>
        <message>
            <source>Move Column</source>
            <translation>Move Column</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>R&amp;otate</translation>
        </message>
        <message>
            <source>Rotate the selected column</source>
            <translation>Rotate the selected column</translation>
        </message>
        <message>
            <source>Rotate Column</source>
            <translation>Rotate Column</translation>
        </message>
        <message>
            <source>Delete the selected column</source>
            <translation>Delete the selected column</translation>
        </message>
        <message>
            <source>Delete Column</source>
            <translation>Delete Column</translation>
        </message>
        <message>
            <source>Copy the selected column or shape</source>
            <translation>Copy the selected column or shape</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>Cu&amp;t</translation>
        </message>
        <message>
            <source>Cut the selected column</source>
            <translation>Cut the selected column</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cut</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>&amp;Paste</translation>
        </message>
        <message>
            <source>Paste the copied column or shape</source>
            <translation>Paste the copied column or shape</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Paste</translation>
        </message>
        <message>
            <source>D&amp;XF Import ...</source>
            <translation>D&amp;XF Import ...</translation>
        </message>
        <message>
            <source>Rooms from a DXF drawing</source>
            <translation>Rooms from a DXF drawing</translation>
        </message>
        <message>
            <source>DXF Import</source>
            <translation>DXF Import</translation>
        </message>
        <message>
            <source>&amp;Horizontal</source>
            <translation>&amp;Horizontal</translation>
        </message>
        <message>
            <source>A new horizontal dimension line</source>
            <translation>A new horizontal dimension line</translation>
        </message>
        <message>
            <source>Horizontal Dimension</source>
            <translation>Horizontal Dimension</translation>
        </message>
        <message>
            <source>&amp;Vertical</source>
            <translation>&amp;Vertical</translation>
        </message>
        <message>
            <source>A new vertical dimension line</source>
            <translation>A new vertical dimension line</translation>
        </message>
        <message>
            <source>Vertical Dimension</source>
            <translation>Vertical Dimension</translation>
        </message>
        <message>
            <source>&amp;Slant</source>
            <translation>&amp;Slant</translation>
        </message>
        <message>
            <source>A new slanted dimension line</source>
            <translation>A new slanted dimension line</translation>
        </message>
        <message>
            <source>Slant Dimension</source>
            <translation>Slant Dimension</translation>
        </message>
        <message>
            <source>Move the selected dimension line</source>
            <translation>Move the selected dimension line</translation>
        </message>
        <message>
            <source>Move Dimension</source>
            <translation>Move Dimension</translation>
        </message>
        <message>
            <source>&amp;Auto Create</source>
            <translation>&amp;Auto Create</translation>
        </message>
        <message>
            <source>Dimension lines along the walls</source>
            <translation>Dimension lines along the walls</translation>
        </message>
        <message>
            <source>Wall Dimensions</source>
            <translation>Wall Dimensions</translation>
        </message>
        <message>
            <source>Delete the selected dimension line</source>
            <translation>Delete the selected dimension line</translation>
        </message>
        <message>
            <source>Delete Dimension</source>
            <translation>Delete Dimension</translation>
        </message>
        <message>
            <source>&amp;Properties</source>
            <translation>&amp;Properties</translation>
        </message>
        <message>
            <source>Properties of the selected dimension line</source>
            <translation>Properties of the selected dimension line</translation>
        </message>
        <message>
            <source>Dimension Properties</source>
            <translation>Dimension Properties</translation>
        </message>
        <message>
            <source>Delete A&amp;ll</source>
            <translation>Delete A&amp;ll</translation>
        </message>
        <message>
            <source>Delete every dimension line</source>
            <translation>Delete every dimension line</translation>
        </message>
        <message>
            <source>Delete All Dimensions</source>
            <translation>Delete All Dimensions</translation>
        </message>
        <message>
            <source>&amp;New Legend</source>
            <translation>&amp;New Legend</translation>
        </message>
        <message>
            <source>Place a new legend</source>
            <translation>Place a new legend</translation>
        </message>
        <message>
            <source>New Legend</source>
            <translation>New Legend</translation>
        </message>
        <message>
            <source>Move the legend</source>
            <translation>Move the legend</translation>
        </message>
        <message>
            <source>Move Legend</source>
            <translation>Move Legend</translation>
        </message>
        <message>
            <source>Resi&amp;ze</source>
            <translation>Resi&amp;ze</translation>
        </message>
        <message>
            <source>Resize the legend</source>
            <translation>Resize the legend</translation>
        </message>
        <message>
            <source>Resize Legend</source>
            <translation>Resize Legend</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation>&amp;Properties...</translation>
        </message>
        <message>
            <source>Properties of the legend</source>
            <translation>Properties of the legend</translation>
        </message>
        <message>
            <source>Legend Properties</source>
            <translation>Legend Properties</translation>
        </message>
        <message>
            <source>Remove the legend</source>
            <translation>Remove the legend</translation>
        </message>
        <message>
            <source>Remove Legend</source>
            <translation>Remove Legend</translation>
        </message>
    </context>
    <context>
        <name>DatabaseCheck</name>
        <message>
            <source>It is not a database the program can read.</source>
            <translation>It is not a database the program can read.</translation>
        </message>
    </context>
    <context>
        <name>DrawingLimit</name>
        <message>
            <source>The corner lies outside the drawing: a corner can lie at most %1 %2 from the origin, across and up.</source>
            <translation>The corner lies outside the drawing: a corner can lie at most %1 %2 from the origin, across and up.</translation>
        </message>
        <message>
            <source>X and Y must be numbers.</source>
            <translation>X and Y must be numbers.</translation>
        </message>
    </context>
    <context>
        <name>IUserInterface</name>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 already exists.
Do you want to replace it?</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>&amp;File</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edit</translation>
        </message>
        <message>
            <source>Edit R&amp;oom Corner</source>
            <translation>Edit R&amp;oom Corner</translation>
        </message>
        <message>
            <source>Edit Peri&amp;meter</source>
            <translation>Edit Wall &amp;Molding</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Edit &amp;Grid Row</translation>
        </message>
        <message>
            <source>Edit Pa&amp;nel</source>
            <translation>Edit Pa&amp;nel</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;View</translation>
        </message>
        <message>
            <source>&amp;Toolbars</source>
            <translation>&amp;Toolbars</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zoom</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Tools</translation>
        </message>
        <message>
            <source>&amp;Shape</source>
            <translation>&amp;Shape</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Columns</translation>
        </message>
        <message>
            <source>&amp;Dimensions</source>
            <translation>&amp;Dimensions</translation>
        </message>
        <message>
            <source>Ceiling &amp;Grid</source>
            <translation>Ceiling &amp;Grid</translation>
        </message>
        <message>
            <source>Create &amp;Legend</source>
            <translation>Create &amp;Legend</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>&amp;Results</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>&amp;Paint</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Help</translation>
        </message>
    </context>
    <context>
        <name>OnlineCommands</name>
        <message>
            <source>No web server is set up for this installation, so the web site cannot be shown.</source>
            <translation>No web server is set up for this installation, so the web site cannot be shown.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>DXF Import</source>
            <translation>DXF Import</translation>
        </message>
        <message>
            <source>DXF drawings (*.dxf);;All files (*)</source>
            <translation>DXF drawings (*.dxf);;All files (*)</translation>
        </message>
        <message>
            <source>A modular light takes the place of the panel; the light is removed.</source>
            <translation>A modular light takes the place of the panel; the light is removed.</translation>
        </message>
    </context>
    <context>
        <name>CStringTable</name>
        <message>
            <source>135</source>
            <extracomment>Incompatible data file version.</extracomment>
            <translation>Incompatible data file version.</translation>
        </message>
        <message>
            <source>137</source>
            <extracomment>Short Cross Sections</extracomment>
            <translation>Short Cross Sections</translation>
        </message>
        <message>
            <source>138</source>
            <extracomment>All data in this project will be lost.</extracomment>
            <translation>All data in this project will be lost.</translation>
        </message>
        <message>
            <source>140</source>
            <extracomment>User Address</extracomment>
            <translation>User Address</translation>
        </message>
        <message>
            <source>141</source>
            <extracomment>Long Cross Sections</extracomment>
            <translation>Long Cross Sections</translation>
        </message>
        <message>
            <source>142</source>
            <extracomment>The grid items have different colours. Do you really want items of different colours?</extracomment>
            <translation>The grid items have different colors. Do you really want items of different colors?</translation>
        </message>
        <message>
            <source>145</source>
            <extracomment>An anti-corrosive grid should be used: select a grid with a resistance of 100% RH.</extracomment>
            <translation>An anti-corrosive grid should be used: select a grid with a resistance of 100% RH.</translation>
        </message>
        <message>
            <source>148</source>
            <extracomment>Ceiling Items</extracomment>
            <translation>Ceiling Items</translation>
        </message>
        <message>
            <source>149</source>
            <extracomment>Main Runners</extracomment>
            <translation>Main Beams</translation>
        </message>
        <message>
            <source>150</source>
            <extracomment>Program Options</extracomment>
            <translation>Program Options</translation>
        </message>
        <message>
            <source>152</source>
            <extracomment>The data file does not exist. Please select the correct source data file in the Options dialog box.</extracomment>
            <translation>The data file does not exist. Please select the correct source data file in the Options dialog box.</translation>
        </message>
        <message>
            <source>153</source>
            <extracomment>There is no active ceiling system. Double-click in the room shape you want to activate.</extracomment>
            <translation>There is no active ceiling system. Double-click in the room shape you want to activate.</translation>
        </message>
        <message>
            <source>155</source>
            <extracomment>Main Channels</extracomment>
            <translation>Main Channels</translation>
        </message>
        <message>
            <source>156</source>
            <extracomment>Panels</extracomment>
            <translation>Panels</translation>
        </message>
        <message>
            <source>157</source>
            <extracomment>Hangers</extracomment>
            <translation>Hangers</translation>
        </message>
        <message>
            <source>158</source>
            <extracomment>Accessories</extracomment>
            <translation>Accessories</translation>
        </message>
        <message>
            <source>159</source>
            <extracomment>Wedges</extracomment>
            <translation>Wedges</translation>
        </message>
        <message>
            <source>160</source>
            <extracomment>Hanger Bracket</extracomment>
            <translation>Hanger Bracket</translation>
        </message>
        <message>
            <source>162</source>
            <extracomment>Z Section</extracomment>
            <translation>Z Section</translation>
        </message>
        <message>
            <source>163</source>
            <extracomment>Noggin Tee</extracomment>
            <translation>Noggin Tee</translation>
        </message>
        <message>
            <source>164</source>
            <extracomment>Spacer Bar</extracomment>
            <translation>Spacer Bar</translation>
        </message>
        <message>
            <source>165</source>
            <extracomment>Z section Clip</extracomment>
            <translation>Z section Clip</translation>
        </message>
        <message>
            <source>166</source>
            <extracomment>Main Runner Connectors</extracomment>
            <translation>Main Beam Splices</translation>
        </message>
        <message>
            <source>167</source>
            <extracomment>- new system -</extracomment>
            <translation>- new system -</translation>
        </message>
        <message>
            <source>168</source>
            <extracomment>Hook-on 5mm bevel</extracomment>
            <translation>Hook-on 5mm bevel</translation>
        </message>
        <message>
            <source>169</source>
            <extracomment>Hook-on 3mm bevel</extracomment>
            <translation>Hook-on 3mm bevel</translation>
        </message>
        <message>
            <source>170</source>
            <extracomment>Spring Bar</extracomment>
            <translation>Spring Bar</translation>
        </message>
        <message>
            <source>171</source>
            <extracomment>MR &lt;-&gt; Spring Bar Connector</extracomment>
            <translation>MB &lt;-&gt; Spring Bar Connector</translation>
        </message>
        <message>
            <source>172</source>
            <extracomment>Spring Bar Connector</extracomment>
            <translation>Spring Bar Connector</translation>
        </message>
        <message>
            <source>173</source>
            <extracomment>Plug-in Clip</extracomment>
            <translation>Plug-in Clip</translation>
        </message>
        <message>
            <source>174</source>
            <extracomment>Security Clip</extracomment>
            <translation>Security Clip</translation>
        </message>
        <message>
            <source>175</source>
            <extracomment>Ceiling System</extracomment>
            <translation>Ceiling System</translation>
        </message>
        <message>
            <source>177</source>
            <extracomment>Do you really want to delete this grid system?</extracomment>
            <translation>Do you really want to delete this grid system?</translation>
        </message>
        <message>
            <source>178</source>
            <extracomment>C&amp;W Wedges</extracomment>
            <translation>C&amp;W Wedges</translation>
        </message>
        <message>
            <source>179</source>
            <extracomment>L Wedges</extracomment>
            <translation>L Wedges</translation>
        </message>
        <message>
            <source>195</source>
            <extracomment>Fast Start-up Menu</extracomment>
            <translation>Fast Start-up Menu</translation>
        </message>
        <message>
            <source>548</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s</extracomment>
            <translation>An error occurred while sending the message. Error: %d
Description: %s</translation>
        </message>
        <message>
            <source>549</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s, Response: %s</extracomment>
            <translation>An error occurred while sending the message. Error: %d
Description: %s, Response: %s</translation>
        </message>
        <message>
            <source>2002</source>
            <extracomment>OnDraw</extracomment>
            <translation>OnDraw</translation>
        </message>
        <message>
            <source>2003</source>
            <extracomment>Tools</extracomment>
            <translation>Tools</translation>
        </message>
        <message>
            <source>2004</source>
            <extracomment>Edit Point</extracomment>
            <translation>Edit Point</translation>
        </message>
        <message>
            <source>2005</source>
            <extracomment>Edit Grid Row</extracomment>
            <translation>Edit Grid Row</translation>
        </message>
        <message>
            <source>2006</source>
            <extracomment>Zoom</extracomment>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>2007</source>
            <extracomment>Results</extracomment>
            <translation>Results</translation>
        </message>
        <message>
            <source>2008</source>
            <extracomment>Toolbar</extracomment>
            <translation>Toolbar</translation>
        </message>
        <message>
            <source>2009</source>
            <extracomment>Columns</extracomment>
            <translation>Columns</translation>
        </message>
        <message>
            <source>2010</source>
            <extracomment>Dimlines</extracomment>
            <translation>Dimlines</translation>
        </message>
        <message>
            <source>2011</source>
            <extracomment>Paint</extracomment>
            <translation>Paint</translation>
        </message>
        <message>
            <source>17669</source>
            <extracomment>Nr.</extracomment>
            <translation>No.</translation>
        </message>
        <message>
            <source>17670</source>
            <extracomment>Description</extracomment>
            <translation>Description</translation>
        </message>
        <message>
            <source>17671</source>
            <extracomment>Item no.</extracomment>
            <translation>Item no.</translation>
        </message>
        <message>
            <source>17672</source>
            <extracomment>pcs</extracomment>
            <translation>pcs</translation>
        </message>
        <message>
            <source>17673</source>
            <extracomment>Cart.</extracomment>
            <translation>Ctn.</translation>
        </message>
        <message>
            <source>17674</source>
            <extracomment>kg</extracomment>
            <translation>kg</translation>
        </message>
        <message>
            <source>17675</source>
            <extracomment>Nett pr.</extracomment>
            <translation>Net pr.</translation>
        </message>
        <message>
            <source>17677</source>
            <extracomment>Gross pr.</extracomment>
            <translation>Gross pr.</translation>
        </message>
        <message>
            <source>17678</source>
            <extracomment>Total</extracomment>
            <translation>Total</translation>
        </message>
        <message>
            <source>17679</source>
            <extracomment>m2/m</extracomment>
            <translation>m2/m</translation>
        </message>
        <message>
            <source>17680</source>
            <extracomment>Waste (%)</extracomment>
            <translation>Waste (%)</translation>
        </message>
        <message>
            <source>17682</source>
            <extracomment>Total Surface :</extracomment>
            <translation>Total Surface :</translation>
        </message>
        <message>
            <source>17683</source>
            <extracomment>Layout of Korvandel ceiling: </extracomment>
            <translation>Layout of Korvandel ceiling: </translation>
        </message>
        <message>
            <source>17684</source>
            <extracomment>Out of shape!</extracomment>
            <translation>Out of shape!</translation>
        </message>
        <message>
            <source>17685</source>
            <extracomment>There are more cells with this ID. Do you want to change only the active cell?</extracomment>
            <translation>There are more cells with this ID. Do you want to change only the active cell?</translation>
        </message>
        <message>
            <source>17686</source>
            <extracomment>Do you want to update your data with the current selection?</extracomment>
            <translation>Do you want to update your data with the current selection?</translation>
        </message>
        <message>
            <source>17687</source>
            <extracomment>Labour</extracomment>
            <translation>Labor</translation>
        </message>
        <message>
            <source>17690</source>
            <extracomment>mm</extracomment>
            <translation>mm</translation>
        </message>
        <message>
            <source>17691</source>
            <extracomment>Material</extracomment>
            <translation>Material</translation>
        </message>
        <message>
            <source>17692</source>
            <extracomment>Rate/h</extracomment>
            <translation>Rate/h</translation>
        </message>
        <message>
            <source>17693</source>
            <extracomment>Quantity</extracomment>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>17694</source>
            <extracomment>Extra Labour</extracomment>
            <translation>Extra Labor</translation>
        </message>
        <message>
            <source>17695</source>
            <extracomment>Direct Cost</extracomment>
            <translation>Direct Cost</translation>
        </message>
        <message>
            <source>17696</source>
            <extracomment>Non-Skilled</extracomment>
            <translation>Non-Skilled</translation>
        </message>
        <message>
            <source>17697</source>
            <extracomment>Foreman</extracomment>
            <translation>Foreman</translation>
        </message>
        <message>
            <source>17698</source>
            <extracomment>Overhead Labour %</extracomment>
            <translation>Overhead Labor %</translation>
        </message>
        <message>
            <source>17699</source>
            <extracomment>Overhead Material %</extracomment>
            <translation>Overhead Material %</translation>
        </message>
        <message>
            <source>17700</source>
            <extracomment>Break Even Cost</extracomment>
            <translation>Break Even Cost</translation>
        </message>
        <message>
            <source>17701</source>
            <extracomment>Profit %</extracomment>
            <translation>Profit %</translation>
        </message>
        <message>
            <source>17702</source>
            <extracomment>Total Installation Cost</extracomment>
            <translation>Total Installation Cost</translation>
        </message>
        <message>
            <source>17703</source>
            <extracomment>Extraordinary Cost</extracomment>
            <translation>Extraordinary Cost</translation>
        </message>
        <message>
            <source>17704</source>
            <extracomment>Material and Carpenter Labour</extracomment>
            <translation>Material and Carpenter Labor</translation>
        </message>
        <message>
            <source>17705</source>
            <extracomment>This file will be converted to the new version.</extracomment>
            <translation>This file will be converted to the new version.</translation>
        </message>
        <message>
            <source>17707</source>
            <extracomment>The database currency is not compatible. Please select another data market or define an exchange rate for this currency in Options.</extracomment>
            <translation>The database currency is not compatible. Please select another data market or define an exchange rate for this currency in Options.</translation>
        </message>
        <message>
            <source>17708</source>
            <extracomment>Customer Info</extracomment>
            <translation>Customer Info</translation>
        </message>
        <message>
            <source>17709</source>
            <extracomment>Attic Stock (%)</extracomment>
            <translation>Attic Stock (%)</translation>
        </message>
        <message>
            <source>17710</source>
            <extracomment>Carpenter Labour</extracomment>
            <translation>Carpenter Labor</translation>
        </message>
        <message>
            <source>17711</source>
            <extracomment>Tax</extracomment>
            <translation>Tax</translation>
        </message>
        <message>
            <source>17712</source>
            <extracomment>On Panels</extracomment>
            <translation>On Panels</translation>
        </message>
        <message>
            <source>17713</source>
            <extracomment>Other</extracomment>
            <translation>Other</translation>
        </message>
        <message>
            <source>17714</source>
            <extracomment>On Labour</extracomment>
            <translation>On Labor</translation>
        </message>
        <message>
            <source>17715</source>
            <extracomment>Street Address</extracomment>
            <translation>Street Address</translation>
        </message>
        <message>
            <source>17716</source>
            <extracomment>City &amp; Zip Code</extracomment>
            <translation>City, State &amp; ZIP Code</translation>
        </message>
        <message>
            <source>17717</source>
            <extracomment>Phone</extracomment>
            <translation>Phone</translation>
        </message>
        <message>
            <source>17718</source>
            <extracomment>Email</extracomment>
            <translation>Email</translation>
        </message>
        <message>
            <source>17719</source>
            <extracomment>Supplier</extracomment>
            <translation>Supplier</translation>
        </message>
        <message>
            <source>17720</source>
            <extracomment>Client</extracomment>
            <translation>Client</translation>
        </message>
        <message>
            <source>17723</source>
            <extracomment>Only Surface</extracomment>
            <translation>Only Surface</translation>
        </message>
        <message>
            <source>17724</source>
            <extracomment>Rectangular Shape</extracomment>
            <translation>Rectangular Shape</translation>
        </message>
        <message>
            <source>17725</source>
            <extracomment>Polygonal Shape</extracomment>
            <translation>Polygonal Shape</translation>
        </message>
        <message>
            <source>17726</source>
            <extracomment>Guide spec</extracomment>
            <translation>Guide spec</translation>
        </message>
        <message>
            <source>17727</source>
            <extracomment>Acoustic</extracomment>
            <translation>Acoustic</translation>
        </message>
        <message>
            <source>17728</source>
            <extracomment>Professional Mode</extracomment>
            <translation>Professional Mode</translation>
        </message>
        <message>
            <source>17729</source>
            <extracomment>All</extracomment>
            <translation>All</translation>
        </message>
        <message>
            <source>17730</source>
            <extracomment>Wall Connector</extracomment>
            <translation>Wall Connector</translation>
        </message>
        <message>
            <source>18455</source>
            <extracomment>The lines intersect.</extracomment>
            <translation>The lines intersect.</translation>
        </message>
        <message>
            <source>18458</source>
            <extracomment>You have to add one more point.</extracomment>
            <translation>You have to add one more point.</translation>
        </message>
        <message>
            <source>18459</source>
            <extracomment>At least the minimum number of points has to be set.</extracomment>
            <translation>At least the minimum number of points has to be set.</translation>
        </message>
        <message>
            <source>18462</source>
            <extracomment>The value is too large. The old value is restored.</extracomment>
            <translation>The value is too large. The old value is restored.</translation>
        </message>
        <message>
            <source>18463</source>
            <extracomment>Too many lights.</extracomment>
            <translation>Too many lights.</translation>
        </message>
        <message>
            <source>18464</source>
            <extracomment>The column you have created lies inside another column. This is not allowed.</extracomment>
            <translation>The column you have created lies inside another column. This is not allowed.</translation>
        </message>
        <message>
            <source>18466</source>
            <extracomment>You can add a new shape or replace the current shape. Do you want to add a new shape?</extracomment>
            <translation>You can add a new shape or replace the current shape. Do you want to add a new shape?</translation>
        </message>
        <message>
            <source>18467</source>
            <extracomment>Project Details</extracomment>
            <translation>Project Details</translation>
        </message>
        <message>
            <source>18468</source>
            <extracomment>Move the column to its new position</extracomment>
            <translation>Move the column to its new position</translation>
        </message>
        <message>
            <source>18469</source>
            <extracomment>Ready</extracomment>
            <translation>Ready</translation>
        </message>
        <message>
            <source>18470</source>
            <extracomment>Move the mouse to choose the distance of the dimension line</extracomment>
            <translation>Move the mouse to choose the distance of the dimension line</translation>
        </message>
        <message>
            <source>18471</source>
            <extracomment>Set the second point</extracomment>
            <translation>Set the second point</translation>
        </message>
        <message>
            <source>18472</source>
            <extracomment>Click the reference point</extracomment>
            <translation>Click the reference point</translation>
        </message>
        <message>
            <source>18473</source>
            <extracomment>Set the first point</extracomment>
            <translation>Set the first point</translation>
        </message>
        <message>
            <source>18474</source>
            <extracomment>To add a new grid system type with preselected data, you have to create one first. In the main program window, click "New Grid" and select all the required information.</extracomment>
            <translation>To add a new grid system type with preselected data, you have to create one first. In the main program window, click "New Grid" and select all the required information.</translation>
        </message>
        <message>
            <source>18475</source>
            <extracomment>DATE</extracomment>
            <translation>DATE</translation>
        </message>
        <message>
            <source>18476</source>
            <extracomment>REQUESTED DATE OF DELIVERY</extracomment>
            <translation>REQUESTED DATE OF DELIVERY</translation>
        </message>
        <message>
            <source>18477</source>
            <extracomment>ORDER NUMBER</extracomment>
            <translation>ORDER NUMBER</translation>
        </message>
        <message>
            <source>18478</source>
            <extracomment>DELIVERY ADDRESS</extracomment>
            <translation>DELIVERY ADDRESS</translation>
        </message>
        <message>
            <source>18479</source>
            <extracomment>METHOD OF PAYMENT</extracomment>
            <translation>METHOD OF PAYMENT</translation>
        </message>
        <message>
            <source>18480</source>
            <extracomment>METHOD OF TRANSPORT</extracomment>
            <translation>METHOD OF TRANSPORT</translation>
        </message>
        <message>
            <source>18481</source>
            <extracomment>ORDERED BY</extracomment>
            <translation>ORDERED BY</translation>
        </message>
        <message>
            <source>18482</source>
            <extracomment>PREPAYMENT</extracomment>
            <translation>PREPAYMENT</translation>
        </message>
        <message>
            <source>18483</source>
            <extracomment>ON CREDIT</extracomment>
            <translation>ON CREDIT</translation>
        </message>
        <message>
            <source>18484</source>
            <extracomment>PICK-UP</extracomment>
            <translation>PICK-UP</translation>
        </message>
        <message>
            <source>18486</source>
            <extracomment>You placed lights in the grid layout graphically. The number of lights does not match the value entered before in the Grid Edit dialog box. It will be synchronized with the graphic layout.</extracomment>
            <translation>You placed lights in the grid layout graphically. The number of lights does not match the value entered before in the Grid Edit dialog box. It will be synchronized with the graphic layout.</translation>
        </message>
        <message>
            <source>18495</source>
            <extracomment>The product data were updated successfully.</extracomment>
            <translation>The product data were updated successfully.</translation>
        </message>
        <message>
            <source>18497</source>
            <extracomment>Error: only URLs beginning with https:// can be used.</extracomment>
            <translation>Error: only URLs beginning with https:// can be used.</translation>
        </message>
        <message>
            <source>18500</source>
            <extracomment>Calculating results ...</extracomment>
            <translation>Calculating results ...</translation>
        </message>
        <message>
            <source>18501</source>
            <extracomment>Creating panels ...</extracomment>
            <translation>Creating panels ...</translation>
        </message>
        <message>
            <source>18502</source>
            <extracomment>Processing ...</extracomment>
            <translation>Processing ...</translation>
        </message>
        <message>
            <source>18505</source>
            <extracomment>Client:</extracomment>
            <translation>Client:</translation>
        </message>
        <message>
            <source>18506</source>
            <extracomment>Contact:</extracomment>
            <translation>Contact:</translation>
        </message>
        <message>
            <source>18511</source>
            <extracomment>Contact your Korvandel technical office for the text of this guide specification.</extracomment>
            <translation>Contact your Korvandel technical office for the text of this guide specification.</translation>
        </message>
        <message>
            <source>18512</source>
            <extracomment>Korvandel</extracomment>
            <translation>Korvandel</translation>
        </message>
        <message>
            <source>18513</source>
            <extracomment>Project Details</extracomment>
            <translation>Project Details</translation>
        </message>
        <message>
            <source>18516</source>
            <extracomment>You are running Quantora for the first time. Please select the program language and the country of the database file.</extracomment>
            <translation>You are running Quantora for the first time. Please select the program language and the country of the database file.</translation>
        </message>
        <message>
            <source>18517</source>
            <extracomment>You can insert a column only in the active shape. Double-click the room to activate it.</extracomment>
            <translation>You can insert a column only in the active shape. Double-click the room to activate it.</translation>
        </message>
        <message>
            <source>18518</source>
            <extracomment>A column cannot lie inside another column.</extracomment>
            <translation>A column cannot lie inside another column.</translation>
        </message>
        <message>
            <source>18519</source>
            <extracomment>Detailed</extracomment>
            <translation>Detailed</translation>
        </message>
        <message>
            <source>18520</source>
            <extracomment>New Ceiling System Name</extracomment>
            <translation>New Ceiling System Name</translation>
        </message>
        <message>
            <source>18521</source>
            <extracomment>Detailed results</extracomment>
            <translation>Detailed results</translation>
        </message>
        <message>
            <source>18522</source>
            <extracomment>Overhead and Profit</extracomment>
            <translation>Overhead and Profit</translation>
        </message>
        <message>
            <source>18523</source>
            <extracomment>Waste Results</extracomment>
            <translation>Waste Results</translation>
        </message>
        <message>
            <source>18524</source>
            <extracomment>Order Form</extracomment>
            <translation>Order Form</translation>
        </message>
        <message>
            <source>18526</source>
            <extracomment>English UK</extracomment>
            <translation>English UK</translation>
        </message>
        <message>
            <source>18527</source>
            <extracomment>English US</extracomment>
            <translation>English US</translation>
        </message>
        <message>
            <source>18528</source>
            <extracomment>Spanish</extracomment>
            <translation>Spanish</translation>
        </message>
        <message>
            <source>18529</source>
            <extracomment>German</extracomment>
            <translation>German</translation>
        </message>
        <message>
            <source>18530</source>
            <extracomment>French</extracomment>
            <translation>French</translation>
        </message>
        <message>
            <source>18531</source>
            <extracomment>Russian</extracomment>
            <translation>Russian</translation>
        </message>
        <message>
            <source>18532</source>
            <extracomment>Polish</extracomment>
            <translation>Polish</translation>
        </message>
        <message>
            <source>18533</source>
            <extracomment>Chinese</extracomment>
            <translation>Chinese</translation>
        </message>
        <message>
            <source>18534</source>
            <extracomment>Quantora: Results for Labour Cost Calculations - </extracomment>
            <translation>Quantora: Results for Labor Cost Calculations - </translation>
        </message>
        <message>
            <source>18535</source>
            <extracomment>m2</extracomment>
            <translation>m2</translation>
        </message>
        <message>
            <source>18536</source>
            <extracomment>ft.</extracomment>
            <translation>ft.</translation>
        </message>
        <message>
            <source>18537</source>
            <extracomment>sf.</extracomment>
            <translation>sf.</translation>
        </message>
        <message>
            <source>18538</source>
            <extracomment>in.</extracomment>
            <translation>in.</translation>
        </message>
        <message>
            <source>18539</source>
            <extracomment>m</extracomment>
            <translation>m</translation>
        </message>
        <message>
            <source>18543</source>
            <extracomment>Type</extracomment>
            <translation>Type</translation>
        </message>
        <message>
            <source>18544</source>
            <extracomment>Value</extracomment>
            <translation>Value</translation>
        </message>
        <message>
            <source>18545</source>
            <extracomment>( Main )</extracomment>
            <translation>( Main )</translation>
        </message>
        <message>
            <source>18546</source>
            <extracomment>( Secondary )</extracomment>
            <translation>( Secondary )</translation>
        </message>
        <message>
            <source>18547</source>
            <extracomment>( Channel )</extracomment>
            <translation>( Channel )</translation>
        </message>
        <message>
            <source>18548</source>
            <extracomment>Properties</extracomment>
            <translation>Properties</translation>
        </message>
        <message>
            <source>18549</source>
            <extracomment>Arabic (Windows)</extracomment>
            <translation>Arabic (Windows)</translation>
        </message>
        <message>
            <source>18550</source>
            <extracomment>Baltic (Windows)</extracomment>
            <translation>Baltic (Windows)</translation>
        </message>
        <message>
            <source>18551</source>
            <extracomment>Central European (ISO)</extracomment>
            <translation>Central European (ISO)</translation>
        </message>
        <message>
            <source>18552</source>
            <extracomment>Central European (Windows)</extracomment>
            <translation>Central European (Windows)</translation>
        </message>
        <message>
            <source>18553</source>
            <extracomment>Chinese Simplified (GB2312)</extracomment>
            <translation>Chinese Simplified (GB2312)</translation>
        </message>
        <message>
            <source>18554</source>
            <extracomment>Chinese Simplified (HZ)</extracomment>
            <translation>Chinese Simplified (HZ)</translation>
        </message>
        <message>
            <source>18555</source>
            <extracomment>Chinese Traditional (Big5)</extracomment>
            <translation>Chinese Traditional (Big5)</translation>
        </message>
        <message>
            <source>18556</source>
            <extracomment>Cyrillic (KOI8-R)</extracomment>
            <translation>Cyrillic (KOI8-R)</translation>
        </message>
        <message>
            <source>18557</source>
            <extracomment>Cyrillic (Windows)</extracomment>
            <translation>Cyrillic (Windows)</translation>
        </message>
        <message>
            <source>18558</source>
            <extracomment>Greek (Windows)</extracomment>
            <translation>Greek (Windows)</translation>
        </message>
        <message>
            <source>18559</source>
            <extracomment>Hebrew (Windows)</extracomment>
            <translation>Hebrew (Windows)</translation>
        </message>
        <message>
            <source>18560</source>
            <extracomment>Japanese (JIS)</extracomment>
            <translation>Japanese (JIS)</translation>
        </message>
        <message>
            <source>18561</source>
            <extracomment>Korean</extracomment>
            <translation>Korean</translation>
        </message>
        <message>
            <source>18562</source>
            <extracomment>Korean (EUC)</extracomment>
            <translation>Korean (EUC)</translation>
        </message>
        <message>
            <source>18563</source>
            <extracomment>Latin 9 (ISO)</extracomment>
            <translation>Latin 9 (ISO)</translation>
        </message>
        <message>
            <source>18564</source>
            <extracomment>Thai (Windows)</extracomment>
            <translation>Thai (Windows)</translation>
        </message>
        <message>
            <source>18565</source>
            <extracomment>Turkish (Windows)</extracomment>
            <translation>Turkish (Windows)</translation>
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
            <translation>Vietnamese (Windows)</translation>
        </message>
        <message>
            <source>18569</source>
            <extracomment>Western European (ISO)</extracomment>
            <translation>Western European (ISO)</translation>
        </message>
        <message>
            <source>18570</source>
            <extracomment>Western European (Windows)</extracomment>
            <translation>Western European (Windows)</translation>
        </message>
        <message>
            <source>18571</source>
            <extracomment>None</extracomment>
            <translation>None</translation>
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
            <translation>None Defined</translation>
        </message>
        <message>
            <source>18576</source>
            <extracomment>Low</extracomment>
            <translation>Low</translation>
        </message>
        <message>
            <source>18577</source>
            <extracomment>Normal</extracomment>
            <translation>Normal</translation>
        </message>
        <message>
            <source>18578</source>
            <extracomment>High</extracomment>
            <translation>High</translation>
        </message>
        <message>
            <source>18579</source>
            <extracomment>ANY_IP_ADDRESS</extracomment>
            <translation>ANY_IP_ADDRESS</translation>
        </message>
        <message>
            <source>18580</source>
            <extracomment>Please specify a valid SMTP host.</extracomment>
            <translation>Please specify a valid SMTP host.</translation>
        </message>
        <message>
            <source>18581</source>
            <extracomment>Please specify a valid user name.</extracomment>
            <translation>Please specify a valid user name.</translation>
        </message>
        <message>
            <source>18582</source>
            <extracomment>You need to configure your settings first.</extracomment>
            <translation>You need to configure your settings first.</translation>
        </message>
        <message>
            <source>18585</source>
            <extracomment>Dorado</extracomment>
            <translation>Dorado</translation>
        </message>
        <message>
            <source>18586</source>
            <extracomment>The operation was not completed successfully. Please check your Internet connection and firewall settings and try again.</extracomment>
            <translation>The operation was not completed successfully. Please check your Internet connection and firewall settings and try again.</translation>
        </message>
        <message>
            <source>18588</source>
            <extracomment>Hold down clip</extracomment>
            <translation>Hold down clip</translation>
        </message>
        <message>
            <source>18589</source>
            <extracomment>Dutch</extracomment>
            <translation>Dutch</translation>
        </message>
        <message>
            <source>18590</source>
            <extracomment>The data file does not exist. Would you like to download it from the Internet?</extracomment>
            <translation>The data file does not exist. Would you like to download it from the Internet?</translation>
        </message>
        <message>
            <source>18591</source>
            <extracomment>There are currently no ceiling systems available for the selected country. Please go to the Tools/Options menu and select another country on the Regional Settings tab.</extracomment>
            <translation>There are currently no ceiling systems available for the selected country. Please go to the Tools/Options menu and select another country on the Regional Settings tab.</translation>
        </message>
        <message>
            <source>18592</source>
            <extracomment>Page %d of %d</extracomment>
            <translation>Page %d of %d</translation>
        </message>
        <message>
            <source>18593</source>
            <extracomment>Italian</extracomment>
            <translation>Italian</translation>
        </message>
        <message>
            <source>18594</source>
            <extracomment>None</extracomment>
            <translation>None</translation>
        </message>
        <message>
            <source>18595</source>
            <extracomment>Solid</extracomment>
            <translation>Solid</translation>
        </message>
        <message>
            <source>18596</source>
            <extracomment>Dashed</extracomment>
            <translation>Dashed</translation>
        </message>
        <message>
            <source>18597</source>
            <extracomment>A non-corrosive hanger has been selected. This hanger is only available in the standard length.</extracomment>
            <translation>A non-corrosive hanger has been selected. This hanger is only available in the standard length.</translation>
        </message>
        <message>
            <source>18598</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. Select a different hanger, decrease the plenum depth or select a connection that extends the hanger, if one is available. Click Yes to change the selection or No to continue.</extracomment>
            <translation>The plenum depth is greater than the maximum length of the selected hanger. Select a different hanger, decrease the plenum depth or select a connection that extends the hanger, if one is available. Click Yes to change the selection or No to continue.</translation>
        </message>
        <message>
            <source>18599</source>
            <extracomment>Important Notices:</extracomment>
            <translation>Important Notices:</translation>
        </message>
        <message>
            <source>18601</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. You should change your selection.</extracomment>
            <translation>The plenum depth is greater than the maximum length of the selected hanger. You should change your selection.</translation>
        </message>
        <message>
            <source>18602</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora from Korvandel</translation>
        </message>
        <message>
            <source>18611</source>
            <extracomment>This file is not a Quantora project.</extracomment>
            <translation>This file is not a Quantora project.</translation>
        </message>
        <message>
            <source>32839</source>
            <extracomment>The points of a dimension line cannot be equal. Set the second point again.</extracomment>
            <translation>The points of a dimension line cannot be equal. Set the second point again.</translation>
        </message>
        <message>
            <source>32860</source>
            <extracomment>Order to</extracomment>
            <translation>Order to</translation>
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
            <translation>Click here if you want to calculate a room's reverberation time.</translation>
        </message>
        <message>
            <source>32880</source>
            <extracomment>Click here if you want to create a guide specification for a suspended ceiling system.</extracomment>
            <translation>Click here if you want to create a guide specification for a suspended ceiling system.</translation>
        </message>
        <message>
            <source>32881</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling without drawing the room's shape.</extracomment>
            <translation>Click here if you want to calculate the quantity of all items needed for the ceiling without drawing the room's shape.</translation>
        </message>
        <message>
            <source>32882</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a rectangular room.</extracomment>
            <translation>Click here if you want to calculate the quantity of all items needed for the ceiling of a rectangular room.</translation>
        </message>
        <message>
            <source>32883</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a polygonal room.</extracomment>
            <translation>Click here if you want to calculate the quantity of all items needed for the ceiling of a polygonal room.</translation>
        </message>
        <message>
            <source>32884</source>
            <extracomment>Click here if you want to use all the program's features without any automatic assistance - Professional Mode.</extracomment>
            <translation>Click here if you want to use all the program's features without any automatic assistance - Professional Mode.</translation>
        </message>
        <message>
            <source>32885</source>
            <extracomment>Company Name</extracomment>
            <translation>Company Name</translation>
        </message>
        <message>
            <source>32886</source>
            <extracomment>Tel./Fax.</extracomment>
            <translation>Tel./Fax.</translation>
        </message>
        <message>
            <source>32887</source>
            <extracomment>Product name</extracomment>
            <translation>Product name</translation>
        </message>
        <message>
            <source>32888</source>
            <extracomment>Product code</extracomment>
            <translation>Product code</translation>
        </message>
        <message>
            <source>32889</source>
            <extracomment>sf./feet</extracomment>
            <translation>sf./feet</translation>
        </message>
        <message>
            <source>32891</source>
            <extracomment>Comments:</extracomment>
            <translation>Comments:</translation>
        </message>
        <message>
            <source>32894</source>
            <extracomment>Cross Sections</extracomment>
            <translation>Cross Sections</translation>
        </message>
        <message>
            <source>32895</source>
            <extracomment>Perimeter Trims</extracomment>
            <translation>Wall Moldings</translation>
        </message>
        <message>
            <source>32896</source>
            <extracomment>Lights</extracomment>
            <translation>Lights</translation>
        </message>
        <message>
            <source>32897</source>
            <extracomment>An error occurred during the import.</extracomment>
            <translation>An error occurred during the import.</translation>
        </message>
        <message>
            <source>32898</source>
            <extracomment>The imported shape is too small. Do you still want to import this shape?</extracomment>
            <translation>The imported shape is too small. Do you still want to import this shape?</translation>
        </message>
        <message>
            <source>32899</source>
            <extracomment>Nothing to import in layer %s.</extracomment>
            <translation>Nothing to import in layer %s.</translation>
        </message>
        <message>
            <source>32900</source>
            <extracomment>You did not set the area. The area is 0. Do you still want to close this dialog?</extracomment>
            <translation>You did not set the area. The area is 0. Do you still want to close this dialog?</translation>
        </message>
        <message>
            <source>32901</source>
            <extracomment>You have to create a shape before using the acoustic module.</extracomment>
            <translation>You have to create a shape before using the acoustic module.</translation>
        </message>
        <message>
            <source>32902</source>
            <extracomment>The data are not compatible. Do you want to synchronize the data?</extracomment>
            <translation>The data are not compatible. Do you want to synchronize the data?</translation>
        </message>
        <message>
            <source>32903</source>
            <extracomment>Spot Light</extracomment>
            <translation>Spot Light</translation>
        </message>
        <message>
            <source>32904</source>
            <extracomment>Modular Light</extracomment>
            <translation>Modular Light</translation>
        </message>
        <message>
            <source>32905</source>
            <extracomment>(none)</extracomment>
            <translation>(none)</translation>
        </message>
        <message>
            <source>32906</source>
            <extracomment>The lines do not intersect.</extracomment>
            <translation>The lines do not intersect.</translation>
        </message>
        <message>
            <source>32907</source>
            <extracomment>Legend</extracomment>
            <translation>Legend</translation>
        </message>
        <message>
            <source>32908</source>
            <extracomment>Semi-concealed H2J2</extracomment>
            <translation>Semi-concealed H2J2</translation>
        </message>
        <message>
            <source>32909</source>
            <extracomment>Semi-concealed QV2</extracomment>
            <translation>Semi-concealed QV2</translation>
        </message>
        <message>
            <source>32910</source>
            <extracomment>Secondary Grid</extracomment>
            <translation>Secondary Grid</translation>
        </message>
        <message>
            <source>32911</source>
            <extracomment>Primary Grid</extracomment>
            <translation>Primary Grid</translation>
        </message>
        <message>
            <source>32912</source>
            <extracomment>The distance between hangers is too large; the maximum distance is:</extracomment>
            <translation>The distance between hangers is too large; the maximum distance is:</translation>
        </message>
        <message>
            <source>32915</source>
            <extracomment>The selected hanger is not compatible with this plenum depth. You have to select a new hanger.</extracomment>
            <translation>The selected hanger is not compatible with this plenum depth. You have to select a new hanger.</translation>
        </message>
        <message>
            <source>32916</source>
            <extracomment>A new product data file is available. Choose OK to update, or Cancel to skip the update.</extracomment>
            <translation>A new product data file is available. Choose OK to update, or Cancel to skip the update.</translation>
        </message>
        <message>
            <source>32917</source>
            <extracomment>No new product data file is available. Your product data file is up to date.</extracomment>
            <translation>No new product data file is available. Your product data file is up to date.</translation>
        </message>
        <message>
            <source>32918</source>
            <extracomment>A new version of Ceiling Quantora is available. Do you want to go to the download page?</extracomment>
            <translation>A new version of Ceiling Quantora is available. Do you want to go to the download page?</translation>
        </message>
        <message>
            <source>32919</source>
            <extracomment>The custom panel size is out of range. Possible values are between %.2f and %.2f.</extracomment>
            <translation>The custom panel size is out of range. Possible values are between %.2f and %.2f.</translation>
        </message>
        <message>
            <source>32920</source>
            <extracomment>Pounds</extracomment>
            <translation>Pounds</translation>
        </message>
        <message>
            <source>32921</source>
            <extracomment>No data available for the current selection.</extracomment>
            <translation>No data available for the current selection.</translation>
        </message>
        <message>
            <source>32922</source>
            <extracomment>The hanger distance is too small. A larger hanger distance has to be set.</extracomment>
            <translation>The hanger distance is too small. A larger hanger distance has to be set.</translation>
        </message>
        <message>
            <source>32923</source>
            <extracomment>Length is less than or equal to 2 x width</extracomment>
            <translation>Length is less than or equal to 2 x width</translation>
        </message>
        <message>
            <source>32924</source>
            <extracomment>Length is greater than 2 x width</extracomment>
            <translation>Length is greater than 2 x width</translation>
        </message>
        <message>
            <source>32940</source>
            <extracomment>sq.in./inches</extracomment>
            <translation>sq.in./inches</translation>
        </message>
        <message>
            <source>57344</source>
            <extracomment>Ceiling Quantora</extracomment>
            <translation>Ceiling Quantora</translation>
        </message>
        <message>
            <source>57345</source>
            <extracomment>For Help, press F1</extracomment>
            <translation>For Help, press F1</translation>
        </message>
        <message>
            <source>59137</source>
            <extracomment>CAP</extracomment>
            <translation>CAP</translation>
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
            <translation>No item selected.</translation>
        </message>
        <message>
            <source>3</source>
            <extracomment>The file is corrupt.</extracomment>
            <translation>The file is corrupt.</translation>
        </message>
        <message>
            <source>4</source>
            <extracomment>You cannot modify the base material.</extracomment>
            <translation>You cannot modify the base material.</translation>
        </message>
        <message>
            <source>5</source>
            <extracomment>Invalid count.</extracomment>
            <translation>Invalid count.</translation>
        </message>
        <message>
            <source>6</source>
            <extracomment>Invalid length.</extracomment>
            <translation>Invalid length.</translation>
        </message>
        <message>
            <source>7</source>
            <extracomment>This selection already exists.</extracomment>
            <translation>This selection already exists.</translation>
        </message>
        <message>
            <source>8</source>
            <extracomment>This material is already selected with a different surface value.
Do you want to update it with the surface you selected?</extracomment>
            <translation>This material is already selected with a different surface value.
Do you want to update it with the surface you selected?</translation>
        </message>
        <message>
            <source>9</source>
            <extracomment>The total is over 100%.</extracomment>
            <translation>The total is over 100%.</translation>
        </message>
        <message>
            <source>10</source>
            <extracomment>Out of memory: the data cannot be initialized.</extracomment>
            <translation>Out of memory: the data cannot be initialized.</translation>
        </message>
        <message>
            <source>11</source>
            <extracomment>No material selected for wall no. %d.</extracomment>
            <translation>No material selected for wall no. %d.</translation>
        </message>
        <message>
            <source>12</source>
            <extracomment>No material selected for the floor.</extracomment>
            <translation>No material selected for the floor.</translation>
        </message>
        <message>
            <source>13</source>
            <extracomment>No material selected for the ceiling.</extracomment>
            <translation>No material selected for the ceiling.</translation>
        </message>
        <message>
            <source>15</source>
            <extracomment>The height is not valid.</extracomment>
            <translation>The height is not valid.</translation>
        </message>
        <message>
            <source>17</source>
            <extracomment>Acoustic Report</extracomment>
            <translation>Acoustic Report</translation>
        </message>
        <message>
            <source>18</source>
            <extracomment>Ceiling</extracomment>
            <translation>Ceiling</translation>
        </message>
        <message>
            <source>19</source>
            <extracomment>Floor</extracomment>
            <translation>Floor</translation>
        </message>
        <message>
            <source>20</source>
            <extracomment>Walls</extracomment>
            <translation>Walls</translation>
        </message>
        <message>
            <source>21</source>
            <extracomment>Wall no.</extracomment>
            <translation>Wall no.</translation>
        </message>
        <message>
            <source>22</source>
            <extracomment>Material</extracomment>
            <translation>Material</translation>
        </message>
        <message>
            <source>23</source>
            <extracomment>Surface </extracomment>
            <translation>Surface </translation>
        </message>
        <message>
            <source>24</source>
            <extracomment>Objects</extracomment>
            <translation>Objects</translation>
        </message>
        <message>
            <source>25</source>
            <extracomment>Reverberation Time (in seconds)</extracomment>
            <translation>Reverberation Time (in seconds)</translation>
        </message>
        <message>
            <source>26</source>
            <extracomment>Frequency (Hz)     :</extracomment>
            <translation>Frequency (Hz)     :</translation>
        </message>
        <message>
            <source>27</source>
            <extracomment>Recommended RT     :</extracomment>
            <translation>Recommended RT     :</translation>
        </message>
        <message>
            <source>28</source>
            <extracomment>RT  Without Treatm.:</extracomment>
            <translation>RT  Without Treatm.:</translation>
        </message>
        <message>
            <source>29</source>
            <extracomment>RT With Treatment  :</extracomment>
            <translation>RT With Treatment  :</translation>
        </message>
        <message>
            <source>30</source>
            <extracomment>Sound Reduction(dB):</extracomment>
            <translation>Sound Reduction(dB):</translation>
        </message>
        <message>
            <source>31</source>
            <extracomment>Height of the room :</extracomment>
            <translation>Height of the room :</translation>
        </message>
        <message>
            <source>32</source>
            <extracomment>Volume of the room :</extracomment>
            <translation>Volume of the room :</translation>
        </message>
        <message>
            <source>33</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, m²)</extracomment>
            <translation>Average equivalent absorption area of the room (250-2000Hz, m²)</translation>
        </message>
        <message>
            <source>36</source>
            <extracomment>Materials used</extracomment>
            <translation>Materials used</translation>
        </message>
        <message>
            <source>37</source>
            <extracomment>Area(m2)</extracomment>
            <translation>Area(m2)</translation>
        </message>
        <message>
            <source>38</source>
            <extracomment>Name</extracomment>
            <translation>Name</translation>
        </message>
        <message>
            <source>39</source>
            <extracomment> Basic Surf.: </extracomment>
            <translation> Basic Surf.: </translation>
        </message>
        <message>
            <source>40</source>
            <extracomment> Treatment:</extracomment>
            <translation> Treatment:</translation>
        </message>
        <message>
            <source>44</source>
            <extracomment>Number</extracomment>
            <translation>Number</translation>
        </message>
        <message>
            <source>46</source>
            <extracomment>Number:</extracomment>
            <translation>Number:</translation>
        </message>
        <message>
            <source>47</source>
            <extracomment>No treatment selected.</extracomment>
            <translation>No treatment selected.</translation>
        </message>
        <message>
            <source>48</source>
            <extracomment>List of objects in the room:</extracomment>
            <translation>List of objects in the room:</translation>
        </message>
        <message>
            <source>49</source>
            <extracomment>New Object</extracomment>
            <translation>New Object</translation>
        </message>
        <message>
            <source>50</source>
            <extracomment>Edit Treatment</extracomment>
            <translation>Edit Treatment</translation>
        </message>
        <message>
            <source>51</source>
            <extracomment>Edit Object</extracomment>
            <translation>Edit Object</translation>
        </message>
        <message>
            <source>52</source>
            <extracomment>New Treatment</extracomment>
            <translation>New Treatment</translation>
        </message>
        <message>
            <source>53</source>
            <extracomment>This program, which uses the Sabine formula to calculate reverberation times, should be considered as giving indicative results only.  It is intended to be used for acoustically non-critical spaces such as offices, classrooms, restaurants, meeting rooms etc with volumes less than about 500m3. For other larger or more critical situations the specialist advice of an acoustician is recommended.</extracomment>
            <translation>This program, which uses the Sabine formula to calculate reverberation times, should be considered as giving indicative results only.  It is intended to be used for acoustically non-critical spaces such as offices, classrooms, restaurants, meeting rooms etc with volumes less than about 500 m³ (18,000 cubic feet). For other larger or more critical situations the specialist advice of an acoustician is recommended.</translation>
        </message>
        <message>
            <source>54</source>
            <extracomment>Average Alpha S    :</extracomment>
            <translation>Average Alpha S    :</translation>
        </message>
        <message>
            <source>55</source>
            <extracomment>Building</extracomment>
            <translation>Building</translation>
        </message>
        <message>
            <source>56</source>
            <extracomment>Room no.</extracomment>
            <translation>Room no.</translation>
        </message>
        <message>
            <source>59</source>
            <extracomment>Columns</extracomment>
            <translation>Columns</translation>
        </message>
        <message>
            <source>60</source>
            <extracomment>Column no.</extracomment>
            <translation>Column no.</translation>
        </message>
        <message>
            <source>62</source>
            <extracomment>The selected material is already used as a treatment material.</extracomment>
            <translation>The selected material is already used as a treatment material.</translation>
        </message>
        <message>
            <source>63</source>
            <extracomment>No material selected for column %d.</extracomment>
            <translation>No material selected for column %d.</translation>
        </message>
        <message>
            <source>64</source>
            <extracomment> Windows:</extracomment>
            <translation> Windows:</translation>
        </message>
        <message>
            <source>65</source>
            <extracomment> Doors:</extracomment>
            <translation> Doors:</translation>
        </message>
        <message>
            <source>66</source>
            <extracomment> Other material:</extracomment>
            <translation> Other material:</translation>
        </message>
        <message>
            <source>67</source>
            <extracomment>RT - Reverberation time</extracomment>
            <translation>RT - Reverberation time</translation>
        </message>
        <message>
            <source>68</source>
            <extracomment>Important Notice</extracomment>
            <translation>Important Notice</translation>
        </message>
        <message>
            <source>69</source>
            <extracomment>Acoustic</extracomment>
            <translation>Acoustic</translation>
        </message>
        <message>
            <source>71</source>
            <extracomment>(m3)</extracomment>
            <translation>(m3)</translation>
        </message>
        <message>
            <source>73</source>
            <extracomment>(sf)</extracomment>
            <translation>(sf)</translation>
        </message>
        <message>
            <source>74</source>
            <extracomment>(m2)</extracomment>
            <translation>(m2)</translation>
        </message>
        <message>
            <source>75</source>
            <extracomment>(cu.ft.)</extracomment>
            <translation>(cu.ft.)</translation>
        </message>
        <message>
            <source>76</source>
            <extracomment>(ft)</extracomment>
            <translation>(ft)</translation>
        </message>
        <message>
            <source>77</source>
            <extracomment>(m)</extracomment>
            <translation>(m)</translation>
        </message>
        <message>
            <source>78</source>
            <extracomment>Area(sf)</extracomment>
            <translation>Area(sf)</translation>
        </message>
        <message>
            <source>79</source>
            <extracomment>Saving the chart failed.
Please check the destination and try again.</extracomment>
            <translation>Saving the chart failed.
Please check the destination and try again.</translation>
        </message>
        <message>
            <source>80</source>
            <extracomment>RT (difference)</extracomment>
            <translation>RT (difference)</translation>
        </message>
        <message>
            <source>81</source>
            <extracomment>Reverberation Time without and with treatment</extracomment>
            <translation>Reverberation Time without and with treatment</translation>
        </message>
        <message>
            <source>82</source>
            <extracomment>Frequency in Hz</extracomment>
            <translation>Frequency in Hz</translation>
        </message>
        <message>
            <source>83</source>
            <extracomment>Reverberation time in seconds</extracomment>
            <translation>Reverberation time in seconds</translation>
        </message>
        <message>
            <source>84</source>
            <extracomment>Min-Max</extracomment>
            <translation>Min-Max</translation>
        </message>
        <message>
            <source>85</source>
            <extracomment>w/o Treat.</extracomment>
            <translation>w/o Treat.</translation>
        </message>
        <message>
            <source>86</source>
            <extracomment>w. Treat.</extracomment>
            <translation>w. Treat.</translation>
        </message>
        <message>
            <source>87</source>
            <extracomment>Hz: %s, RT: %0.2f</extracomment>
            <translation>Hz: %s, RT: %0.2f</translation>
        </message>
        <message>
            <source>88</source>
            <extracomment>Resulting Reverberation Time (RT) with applied treatment; the value shown in brackets is the difference between this and the recommended (average) value.</extracomment>
            <translation>Resulting Reverberation Time (RT) with applied treatment; the value shown in brackets is the difference between this and the recommended (average) value.</translation>
        </message>
        <message>
            <source>89</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, sf)</extracomment>
            <translation>Average equivalent absorption area of the room (250-2000Hz, sf)</translation>
        </message>
        <message>
            <source>90</source>
            <extracomment>The room absorbs no sound at %s: the reverberation time cannot be computed.</extracomment>
            <translation>The room absorbs no sound at %s: the reverberation time cannot be computed.</translation>
        </message>
        <message>
            <source>91</source>
            <extracomment>The volume of the room is not above 0: the reverberation time cannot be computed.</extracomment>
            <translation>The volume of the room is not above 0: the reverberation time cannot be computed.</translation>
        </message>
        <message>
            <source>92</source>
            <extracomment>The material "%s" is not in the acoustic database.</extracomment>
            <translation>The material "%s" is not in the acoustic database.</translation>
        </message>
        <message>
            <source>17731</source>
            <extracomment>- without treatment and without objects:</extracomment>
            <translation>- without treatment and without objects:</translation>
        </message>
        <message>
            <source>17732</source>
            <extracomment>- with treatment and without objects:</extracomment>
            <translation>- with treatment and without objects:</translation>
        </message>
        <message>
            <source>17733</source>
            <extracomment>- without treatment and with objects:</extracomment>
            <translation>- without treatment and with objects:</translation>
        </message>
        <message>
            <source>17734</source>
            <extracomment>- with treatment and with objects:</extracomment>
            <translation>- with treatment and with objects:</translation>
        </message>
        <message>
            <source>17735</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora from Korvandel</translation>
        </message>
    </context>
</TS>
