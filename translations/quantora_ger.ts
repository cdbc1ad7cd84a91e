<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
    <context>
        <name>AcousticRoomType</name>
        <message>
            <source>Office</source>
            <translation>Büro</translation>
        </message>
        <message>
            <source>Classroom</source>
            <translation>Klassenraum</translation>
        </message>
        <message>
            <source>Conference room</source>
            <translation>Konferenzraum</translation>
        </message>
        <message>
            <source>Open-plan office</source>
            <translation>Großraumbüro</translation>
        </message>
        <message>
            <source>Restaurant</source>
            <translation>Restaurant</translation>
        </message>
        <message>
            <source>Sports hall</source>
            <translation>Sporthalle</translation>
        </message>
        <message>
            <source>Concert hall</source>
            <translation>Konzertsaal</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlg</name>
        <message>
            <source>About Ceiling Quantora</source>
            <translation>Info über Ceiling Quantora</translation>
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
            <translation>Alle Rechte vorbehalten.</translation>
        </message>
        <message>
            <source>Suspended ceiling planning and take-off</source>
            <translation>Planung und Mengenermittlung abgehängter Decken</translation>
        </message>
        <message>
            <source>Programmed by </source>
            <translation>Programmiert von </translation>
        </message>
        <message>
            <source>The Quantora developers</source>
            <translation>Die Quantora-Entwickler</translation>
        </message>
        <message>
            <source>Built with the Qt toolkit</source>
            <translation>Erstellt mit dem Qt-Toolkit</translation>
        </message>
        <message>
            <source>and other contributors</source>
            <translation>und weitere Mitwirkende</translation>
        </message>
        <message>
            <source>SQLite is in the public domain</source>
            <translation>SQLite ist gemeinfrei</translation>
        </message>
        <message>
            <source>Thanks to </source>
            <translation>Dank an </translation>
        </message>
        <message>
            <source>The ceiling systems division</source>
            <translation>Den Geschäftsbereich Deckensysteme</translation>
        </message>
        <message>
            <source>everyone who tested and reported</source>
            <translation>alle, die getestet und Fehler gemeldet haben</translation>
        </message>
        <message>
            <source>our planners</source>
            <translation>unsere Planer</translation>
        </message>
        <message>
            <source>our installers</source>
            <translation>unsere Monteure</translation>
        </message>
        <message>
            <source>our customers</source>
            <translation>unsere Kunden</translation>
        </message>
        <message>
            <source>Build ID: %1</source>
            <translation>Build-ID: %1</translation>
        </message>
    </context>
    <context>
        <name>CAcousticGraph</name>
        <message>
            <source>Graphical Results</source>
            <translation>Grafische Ergebnisse</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>In Zwischenablage &amp;kopieren</translation>
        </message>
        <message>
            <source>Copy the chart to the clipboard as a picture</source>
            <translation>Das Diagramm als Bild in die Zwischenablage kopieren</translation>
        </message>
        <message>
            <source>&amp;Print ...</source>
            <translation>&amp;Drucken ...</translation>
        </message>
        <message>
            <source>Print the chart on one page with a header</source>
            <translation>Das Diagramm auf einer Seite mit Kopfzeile drucken</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Speichern</translation>
        </message>
        <message>
            <source>Save the chart as a BMP, JPEG, GIF or PNG picture</source>
            <translation>Das Diagramm als BMP-, JPEG-, GIF- oder PNG-Bild speichern</translation>
        </message>
        <message>
            <source>The chart could not be printed.</source>
            <translation>Das Diagramm konnte nicht gedruckt werden.</translation>
        </message>
        <message>
            <source>Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif|PNG Image (*.png)|*.png||</source>
            <translation>Bitmap-Bild (*.bmp)|*.bmp|JPEG-Bild (*.jpg)|*.jpg|GIF-Bild (*.gif)|*.gif|PNG-Bild (*.png)|*.png||</translation>
        </message>
        <message>
            <source>Save Chart</source>
            <translation>Diagramm speichern</translation>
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
            <translation>Datenfenster</translation>
        </message>
        <message>
            <source>&amp;Structure</source>
            <translation>&amp;Struktur</translation>
        </message>
        <message>
            <source>Rooms and their surfaces</source>
            <translation>Räume und ihre Flächen</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Raum</translation>
        </message>
        <message>
            <source>Height of the room</source>
            <translation>Höhe des Raums</translation>
        </message>
        <message>
            <source>&amp;Height %1:</source>
            <translation>&amp;Höhe %1:</translation>
        </message>
        <message>
            <source>Volume %1:</source>
            <translation>Volumen %1:</translation>
        </message>
        <message>
            <source>&amp;Clear all selections</source>
            <translation>&amp;Alle Auswahlen löschen</translation>
        </message>
        <message>
            <source>Remove every material, door and window of the room</source>
            <translation>Alle Materialien, Türen und Fenster des Raums entfernen</translation>
        </message>
        <message>
            <source>Use of the room</source>
            <translation>Nutzung des Raums</translation>
        </message>
        <message>
            <source>Ty&amp;pe:</source>
            <translation>&amp;Typ:</translation>
        </message>
        <message>
            <source>Recommended for 500Hz:</source>
            <translation>Empfohlen für 500Hz:</translation>
        </message>
        <message>
            <source>Basic Surface</source>
            <translation>Grundfläche</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Choose the basic material</source>
            <translation>Das Grundmaterial wählen</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Change the selected material, window or door</source>
            <translation>Gewähltes Material, Fenster oder Tür ändern</translation>
        </message>
        <message>
            <source>Add a window</source>
            <translation>Ein Fenster hinzufügen</translation>
        </message>
        <message>
            <source>Add a door</source>
            <translation>Eine Tür hinzufügen</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Remove the selected window or door</source>
            <translation>Gewähltes Fenster oder Tür entfernen</translation>
        </message>
        <message>
            <source>Full area:</source>
            <translation>Gesamtfläche:</translation>
        </message>
        <message>
            <source>Add a treatment or object</source>
            <translation>Eine Akustikmaßnahme oder ein Objekt hinzufügen</translation>
        </message>
        <message>
            <source>Change the selected treatment or object</source>
            <translation>Gewählte Akustikmaßnahme oder Objekt ändern</translation>
        </message>
        <message>
            <source>Remove the selected treatment or object</source>
            <translation>Gewählte Akustikmaßnahme oder Objekt entfernen</translation>
        </message>
    </context>
    <context>
        <name>CAcusticDlgModel</name>
        <message>
            <source>Treatment &amp;&amp; Windows:</source>
            <translation>Maßnahme &amp;&amp; Fenster:</translation>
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
            <translation>Detaillierte Ergebnisse</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Drucken...</translation>
        </message>
        <message>
            <source>Print the report with a page header</source>
            <translation>Den Bericht mit Kopfzeile drucken</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>In Zwischenablage &amp;kopieren</translation>
        </message>
        <message>
            <source>Copy the selected text, or the whole report, to the clipboard</source>
            <translation>Den markierten Text oder den ganzen Bericht in die Zwischenablage kopieren</translation>
        </message>
        <message>
            <source>Change &amp;font...</source>
            <translation>&amp;Schriftart ändern...</translation>
        </message>
        <message>
            <source>Choose the font of the report</source>
            <translation>Die Schriftart des Berichts wählen</translation>
        </message>
        <message>
            <source>Sa&amp;ve As...</source>
            <translation>Speichern &amp;unter...</translation>
        </message>
        <message>
            <source>Save the report as rich text or plain text</source>
            <translation>Den Bericht als RTF- oder Textdatei speichern</translation>
        </message>
        <message>
            <source>S&amp;hort</source>
            <translation>Kur&amp;z</translation>
        </message>
        <message>
            <source>Show the report without the materials used</source>
            <translation>Den Bericht ohne die verwendeten Materialien anzeigen</translation>
        </message>
        <message>
            <source>The report could not be printed.</source>
            <translation>Der Bericht konnte nicht gedruckt werden.</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt||</source>
            <translation>Rich Text Format (*.rtf)|*.rtf|Textdateien (*.txt)|*.txt||</translation>
        </message>
        <message>
            <source>Save Acoustic Report</source>
            <translation>Akustikbericht speichern</translation>
        </message>
        <message>
            <source>The report could not be saved as %1.
%2</source>
            <translation>Der Bericht konnte nicht als %1 gespeichert werden.
%2</translation>
        </message>
    </context>
    <context>
        <name>CAdressPP</name>
        <message>
            <source>The country of the address</source>
            <translation>Das Land der Adresse</translation>
        </message>
        <message>
            <source>S&amp;how this information in the results forms</source>
            <translation>Diese Angaben in den Ergebnisformularen &amp;anzeigen</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>&amp;Schriftart ändern ...</translation>
        </message>
        <message>
            <source>Choose the font in which the address is printed</source>
            <translation>Die Schriftart wählen, in der die Adresse gedruckt wird</translation>
        </message>
        <message>
            <source>Address Font</source>
            <translation>Schriftart der Adresse</translation>
        </message>
        <message>
            <source>Company &amp;Name:</source>
            <translation>&amp;Firmenname:</translation>
        </message>
        <message>
            <source>C&amp;ontact Name:</source>
            <translation>A&amp;nsprechpartner:</translation>
        </message>
        <message>
            <source>&amp;Street Address:</source>
            <translation>S&amp;traße:</translation>
        </message>
        <message>
            <source>&amp;Town &amp;&amp; Post Code:</source>
            <translation>&amp;PLZ &amp;&amp; Ort:</translation>
        </message>
        <message>
            <source>Co&amp;untry:</source>
            <translation>&amp;Land:</translation>
        </message>
        <message>
            <source>Tel/Fa&amp;x:</source>
            <translation>Tel./Fa&amp;x:</translation>
        </message>
        <message>
            <source>&amp;e-mail:</source>
            <translation>&amp;E-Mail:</translation>
        </message>
    </context>
    <context>
        <name>CAnnotationMenu</name>
        <message>
            <source>Line weight %1</source>
            <translation>Linienstärke %1</translation>
        </message>
    </context>
    <context>
        <name>CAnnotationTools</name>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Verschieben</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>&amp;Punkt verschieben</translation>
        </message>
        <message>
            <source>Co&amp;lor</source>
            <translation>&amp;Farbe</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>&amp;Text ändern</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Kopieren</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Zur &amp;Galerie hinzufügen</translation>
        </message>
    </context>
    <context>
        <name>CArchiveException</name>
        <message>
            <source>damaged acoustic data: state %1</source>
            <translation>beschädigte Akustikdaten: Zustand %1</translation>
        </message>
        <message>
            <source>column outline exceeds the acoustic data left</source>
            <translation>Stützenumriss übersteigt die verbleibenden Akustikdaten</translation>
        </message>
        <message>
            <source>a count of rooms in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>eine Anzahl der Räume in den Akustikdaten (%1), die negativ ist oder die verbleibenden Daten übersteigt</translation>
        </message>
        <message>
            <source>a room or column point in the acoustic data that is not a number</source>
            <translation>ein Raum- oder Stützenpunkt in den Akustikdaten, der keine Zahl ist</translation>
        </message>
        <message>
            <source>a material's surface, share or absorption value in the acoustic data that is not a number</source>
            <translation>eine Fläche, ein Anteil oder ein Absorptionswert eines Materials in den Akustikdaten, der keine Zahl ist</translation>
        </message>
        <message>
            <source>a count of materials in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>eine Anzahl der Materialien in den Akustikdaten (%1), die negativ ist oder die verbleibenden Daten übersteigt</translation>
        </message>
        <message>
            <source>a room height or floor area in the acoustic data that is not a number</source>
            <translation>eine Raumhöhe oder Grundfläche in den Akustikdaten, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a count of outline points in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>eine Anzahl der Umrisspunkte in den Akustikdaten (%1), die negativ ist oder die verbleibenden Daten übersteigt</translation>
        </message>
        <message>
            <source>a count of wall openings in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>eine Anzahl der Wandöffnungen in den Akustikdaten (%1), die negativ ist oder die verbleibenden Daten übersteigt</translation>
        </message>
        <message>
            <source>damaged wall openings in the acoustic data</source>
            <translation>beschädigte Wandöffnungen in den Akustikdaten</translation>
        </message>
        <message>
            <source>a count of columns in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>eine Anzahl der Stützen in den Akustikdaten (%1), die negativ ist oder die verbleibenden Daten übersteigt</translation>
        </message>
        <message>
            <source>damaged annotations: the space count differs from the project's</source>
            <translation>beschädigte Anmerkungen: Die Anzahl der Räume weicht von der des Projekts ab</translation>
        </message>
        <message>
            <source>damaged annotations: more shapes than the bytes left</source>
            <translation>beschädigte Anmerkungen: mehr Formen als verbleibende Bytes</translation>
        </message>
        <message>
            <source>damaged annotations: bytes after the last shape</source>
            <translation>beschädigte Anmerkungen: Bytes nach der letzten Form</translation>
        </message>
        <message>
            <source>damaged shape: unknown kind</source>
            <translation>beschädigte Form: unbekannte Art</translation>
        </message>
        <message>
            <source>damaged shape: pen width other than 1, 4 or 7</source>
            <translation>beschädigte Form: Stiftbreite nicht 1, 4 oder 7</translation>
        </message>
        <message>
            <source>damaged shape: more points than the bytes left</source>
            <translation>beschädigte Form: mehr Punkte als verbleibende Bytes</translation>
        </message>
        <message>
            <source>damaged shape: a point count the kind cannot have</source>
            <translation>beschädigte Form: eine Punktanzahl, die diese Art nicht haben kann</translation>
        </message>
        <message>
            <source>damaged shape: a coordinate that is not a number</source>
            <translation>beschädigte Form: eine Koordinate, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a surface per carton that is not a number</source>
            <translation>eine Fläche je Karton, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a carton weight that is not a number</source>
            <translation>ein Kartongewicht, das keine Zahl ist</translation>
        </message>
        <message>
            <source>a grid line's end point that is not a number</source>
            <translation>ein Endpunkt einer Rasterlinie, der keine Zahl ist</translation>
        </message>
        <message>
            <source>a cell corner that is not a number</source>
            <translation>eine Zellenecke, die keine Zahl ist</translation>
        </message>
        <message>
            <source>an item price, discount or installation time that is not a number</source>
            <translation>ein Artikelpreis, Rabatt oder eine Montagezeit, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a grid component's exposed width that is not a number</source>
            <translation>eine Sichtbreite eines Rasterprofils, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a grid component's stock length that is not a number</source>
            <translation>eine Lieferlänge eines Rasterprofils, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a grid component's height that is not a number</source>
            <translation>eine Höhe eines Rasterprofils, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a grid component's thickness that is not a number</source>
            <translation>eine Dicke eines Rasterprofils, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a custom module width that is not a number</source>
            <translation>eine eigene Rasterbreite, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a custom module length that is not a number</source>
            <translation>eine eigene Rasterlänge, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a minimum border size that is not a number</source>
            <translation>eine Mindestrandbreite, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a channel shift that is not a number</source>
            <translation>eine Verschiebung der U-Profile, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a channel distance that is not a number</source>
            <translation>ein Abstand der U-Profile, der keine Zahl ist</translation>
        </message>
        <message>
            <source>a largest channel border that is not a number</source>
            <translation>ein größter Randabstand der U-Profile, der keine Zahl ist</translation>
        </message>
        <message>
            <source>a plenum depth that is not a number</source>
            <translation>eine Abhängehöhe, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a ceiling area that is not a number</source>
            <translation>eine Deckenfläche, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a main-runner stock length of 0, below 0 or not a number</source>
            <translation>eine Lieferlänge des Hauptprofils von 0, unter 0 oder keine Zahl</translation>
        </message>
        <message>
            <source>a trim stock length that is not a number</source>
            <translation>eine Lieferlänge des Wandwinkels, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a chosen panel with a side below 1 mm</source>
            <translation>eine gewählte Platte mit einer Seite unter 1 mm</translation>
        </message>
        <message>
            <source>a hanger distance below 0 or not a number</source>
            <translation>ein Abhängerabstand unter 0 oder keine Zahl</translation>
        </message>
        <message>
            <source>a hanger distance that is not a number</source>
            <translation>ein Abhängerabstand, der keine Zahl ist</translation>
        </message>
        <message>
            <source>a largest distance of a hanger to the wall that is not a number</source>
            <translation>ein größter Abstand eines Abhängers zur Wand, der keine Zahl ist</translation>
        </message>
        <message>
            <source>a hanger gauge that is not a number</source>
            <translation>eine Drahtstärke eines Abhängers, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a hanger mark that is not a number</source>
            <translation>eine Abhängermarkierung, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a panel size that is not a number or below 0</source>
            <translation>eine Plattengröße, die keine Zahl ist oder unter 0 liegt</translation>
        </message>
        <message>
            <source>a panel thickness that is not a number</source>
            <translation>eine Plattendicke, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a panel's sound absorption that is not a number</source>
            <translation>eine Schallabsorption einer Platte, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a panel's sound attenuation that is not a number</source>
            <translation>eine Schalllängsdämmung einer Platte, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a panel's light reflectance that is not a number</source>
            <translation>eine Lichtreflexion einer Platte, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a trim gauge that is not a number</source>
            <translation>eine Materialstärke des Wandwinkels, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a service with type code 0</source>
            <translation>eine Kombination aus Platte und Leuchte mit dem Typcode 0</translation>
        </message>
        <message>
            <source>a service element that is null or repeated</source>
            <translation>ein Element einer Kombination aus Platte und Leuchte, das fehlt oder wiederholt ist</translation>
        </message>
        <message>
            <source>two services with the same type code</source>
            <translation>zwei Kombinationen aus Platte und Leuchte mit demselben Typcode</translation>
        </message>
        <message>
            <source>a dimension line point that is not a number</source>
            <translation>ein Punkt einer Maßlinie, der keine Zahl ist</translation>
        </message>
        <message>
            <source>legend corner is not a finite number</source>
            <translation>Ecke der Legende ist keine endliche Zahl</translation>
        </message>
        <message>
            <source>an outline corner that is not a number</source>
            <translation>eine Umrissecke, die keine Zahl ist</translation>
        </message>
        <message>
            <source>a drawing offset that is not a number</source>
            <translation>ein Zeichnungsversatz, der keine Zahl ist</translation>
        </message>
        <message>
            <source>unexpected end of file</source>
            <translation>unerwartetes Dateiende</translation>
        </message>
        <message>
            <source>count %1 exceeds the data left</source>
            <translation>Anzahl %1 übersteigt die verbleibenden Daten</translation>
        </message>
        <message>
            <source>string length %1 exceeds the data left</source>
            <translation>Textlänge %1 übersteigt die verbleibenden Daten</translation>
        </message>
        <message>
            <source>a class name of %1 characters</source>
            <translation>ein Klassenname mit %1 Zeichen</translation>
        </message>
        <message>
            <source>unknown class "%1"</source>
            <translation>unbekannte Klasse „%1“</translation>
        </message>
        <message>
            <source>class "%1" stored with schema %2</source>
            <translation>Klasse „%1“ mit Schema %2 gespeichert</translation>
        </message>
        <message>
            <source>a class index %1 never stored</source>
            <translation>ein nie gespeicherter Klassenindex %1</translation>
        </message>
        <message>
            <source>an object index %1 never stored or no longer held</source>
            <translation>ein Objektindex %1, der nie gespeichert wurde oder nicht mehr vorhanden ist</translation>
        </message>
        <message>
            <source>unexpected class "%1"</source>
            <translation>unerwartete Klasse „%1“</translation>
        </message>
        <message>
            <source>objects nested too deeply</source>
            <translation>zu tief verschachtelte Objekte</translation>
        </message>
        <message>
            <source>a null object where one is required</source>
            <translation>ein fehlendes Objekt, wo eines erforderlich ist</translation>
        </message>
        <message>
            <source>a repeated object where a new one is required</source>
            <translation>ein wiederholtes Objekt, wo ein neues erforderlich ist</translation>
        </message>
        <message>
            <source>bytes after the last record that are not an extension block</source>
            <translation>Bytes nach dem letzten Datensatz, die kein Erweiterungsblock sind</translation>
        </message>
        <message>
            <source>bytes after the extension block</source>
            <translation>Bytes nach dem Erweiterungsblock</translation>
        </message>
        <message>
            <source>damaged project settings: a cost value that is not a number</source>
            <translation>beschädigte Projekteinstellungen: ein Kostenwert, der keine Zahl ist</translation>
        </message>
        <message>
            <source>damaged project settings: a value that is not a number</source>
            <translation>beschädigte Projekteinstellungen: ein Wert, der keine Zahl ist</translation>
        </message>
    </context>
    <context>
        <name>CBaseMatDlg</name>
        <message>
            <source>Basic Surface Material</source>
            <translation>Grundmaterial der Fläche</translation>
        </message>
        <message>
            <source>Material of the surface</source>
            <translation>Material der Fläche</translation>
        </message>
    </context>
    <context>
        <name>CCarton</name>
        <message>
            <source>No product record to read the packaging from.</source>
            <translation>Kein Produktdatensatz, aus dem die Verpackung gelesen werden kann.</translation>
        </message>
        <message>
            <source>The product record has no field %1; the packaging is left as it was.</source>
            <translation>Der Produktdatensatz hat kein Feld %1; die Verpackung bleibt unverändert.</translation>
        </message>
    </context>
    <context>
        <name>CCeilingCostProp</name>
        <message>
            <source>Ceiling Cost Settings Default Values</source>
            <translation>Standardwerte für Deckenkosten</translation>
        </message>
        <message>
            <source>Labour cost of a carpenter per hour</source>
            <translation>Lohnkosten eines Monteurs pro Stunde</translation>
        </message>
        <message>
            <source>Labour cost of a foreman per hour</source>
            <translation>Lohnkosten eines Vorarbeiters pro Stunde</translation>
        </message>
        <message>
            <source>Labour cost of a non-skilled worker per hour</source>
            <translation>Lohnkosten eines Hilfsarbeiters pro Stunde</translation>
        </message>
        <message>
            <source>Waste added to the material, in percent</source>
            <translation>Verschnitt auf das Material, in Prozent</translation>
        </message>
        <message>
            <source>Attic stock, in percent</source>
            <translation>Reservematerial, in Prozent</translation>
        </message>
        <message>
            <source>Overhead on labour, in percent</source>
            <translation>Gemeinkosten auf Lohn, in Prozent</translation>
        </message>
        <message>
            <source>Overhead on material, in percent</source>
            <translation>Gemeinkosten auf Material, in Prozent</translation>
        </message>
        <message>
            <source>Profit, in percent</source>
            <translation>Gewinn, in Prozent</translation>
        </message>
        <message>
            <source>Labour Cost (Rate Per Hour)</source>
            <translation>Lohnkosten (Stundensatz)</translation>
        </message>
        <message>
            <source>&amp;Carpenter</source>
            <translation>&amp;Monteur</translation>
        </message>
        <message>
            <source>F&amp;oreman</source>
            <translation>&amp;Vorarbeiter</translation>
        </message>
        <message>
            <source>&amp;Non-Skilled</source>
            <translation>&amp;Hilfsarbeiter</translation>
        </message>
        <message>
            <source>Other Settings (in %)</source>
            <translation>Weitere Einstellungen (in %)</translation>
        </message>
        <message>
            <source>&amp;Waste (%)</source>
            <translation>V&amp;erschnitt (%)</translation>
        </message>
        <message>
            <source>&amp;Attic Stock (%)</source>
            <translation>&amp;Reservematerial (%)</translation>
        </message>
        <message>
            <source>Overhead and Profit Settings</source>
            <translation>Gemeinkosten und Gewinn</translation>
        </message>
        <message>
            <source>Overhead on &amp;Labour (%)</source>
            <translation>Gemeinkosten auf &amp;Lohn (%)</translation>
        </message>
        <message>
            <source>Overhead on &amp;Material (%)</source>
            <translation>Gemeinkosten auf M&amp;aterial (%)</translation>
        </message>
        <message>
            <source>&amp;Profit (%)</source>
            <translation>&amp;Gewinn (%)</translation>
        </message>
        <message>
            <source>The values set in this dialog affect only new projects. To change these values in the current project, edit them directly in the results forms.</source>
            <translation>Die in diesem Dialog festgelegten Werte gelten nur für neue Projekte. Um diese Werte im aktuellen Projekt zu ändern, bearbeiten Sie sie direkt in den Ergebnisformularen.</translation>
        </message>
    </context>
    <context>
        <name>CColorData</name>
        <message>
            <source>There are no colour variants in table %1.</source>
            <translation>In Tabelle %1 gibt es keine Farbvarianten.</translation>
        </message>
    </context>
    <context>
        <name>CColumns</name>
        <message>
            <source>The walls of column %1 of %2 cross each other.</source>
            <translation>Die Wände von Stütze %1 von %2 kreuzen sich.</translation>
        </message>
        <message>
            <source>Column %1 of %2 stands outside the room or crosses its walls.</source>
            <translation>Stütze %1 von %2 steht außerhalb des Raums oder kreuzt seine Wände.</translation>
        </message>
        <message>
            <source>Column %1 of %2 overlaps column %3.</source>
            <translation>Stütze %1 von %2 überlappt Stütze %3.</translation>
        </message>
    </context>
    <context>
        <name>CCommandLine</name>
        <message>
            <source>Quantora: no display to show the window on (DISPLAY is not set). Printing needs none: see Quantora --help.
</source>
            <translation>Quantora: Kein Bildschirm, auf dem das Fenster erscheinen kann (DISPLAY ist nicht gesetzt). Zum Drucken wird keiner gebraucht: siehe Quantora --help.
</translation>
        </message>
        <message>
            <source>--print-to needs the name of the PDF file to print into.</source>
            <translation>--print-to braucht den Namen der PDF-Datei, in die gedruckt wird.</translation>
        </message>
        <message>
            <source>Unknown option "%1".</source>
            <translation>Unbekannte Option „%1“.</translation>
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
            <translation>Aufruf: Quantora [DATEI]
        Quantora --print DATEI
        Quantora --print-to AUS.pdf DATEI

Plant abgehängte Decken. Ohne DATEI wird ein neues Projekt begonnen.

  DATEI                 das Projekt (.quantora), das geöffnet wird
  --print DATEI         druckt die Zeichnungsseite von DATEI auf dem Standarddrucker
  --print-to AUS DATEI  druckt die Zeichnungsseite von DATEI in die PDF-Datei AUS
  -h, --help            zeigt diesen Text

Zum Drucken braucht es kein Fenster und keinen Bildschirm; das Programm endet,
wenn die Seite gedruckt ist, mit Status 0, oder mit 1, wenn sie nicht gedruckt
werden konnte.
</translation>
        </message>
    </context>
    <context>
        <name>CCostRange</name>
        <message>
            <source>Please enter a number above %1 and up to %2.</source>
            <translation>Bitte eine Zahl größer als %1 und höchstens %2 eingeben.</translation>
        </message>
        <message>
            <source>Please enter a number from %1 to %2.</source>
            <translation>Bitte eine Zahl zwischen %1 und %2 eingeben.</translation>
        </message>
        <message>
            <source>Some values of "%1" lay outside their ranges and were brought to the nearest value allowed:
%2</source>
            <translation>Einige Werte in „%1“ lagen außerhalb ihres Bereichs und wurden auf den nächsten zulässigen Wert gesetzt:
%2</translation>
        </message>
        <message>
            <source>Some values of the program's settings lay outside their ranges and were brought to the nearest value allowed:
%1</source>
            <translation>Einige Werte der Programmeinstellungen lagen außerhalb ihres Bereichs und wurden auf den nächsten zulässigen Wert gesetzt:
%1</translation>
        </message>
        <message>
            <source>Some values of the program's settings were no numbers, and their defaults are used:
%1</source>
            <translation>Einige Werte der Programmeinstellungen waren keine Zahlen; ihre Standardwerte werden verwendet:
%1</translation>
        </message>
    </context>
    <context>
        <name>CCurrencyProp</name>
        <message>
            <source>Tax Settings</source>
            <translation>Steuereinstellungen</translation>
        </message>
        <message>
            <source>Tax on labour, in percent</source>
            <translation>Steuer auf Lohn, in Prozent</translation>
        </message>
        <message>
            <source>Tax on components other than panels, in percent</source>
            <translation>Steuer auf Komponenten außer Platten, in Prozent</translation>
        </message>
        <message>
            <source>Tax on panels, in percent</source>
            <translation>Steuer auf Platten, in Prozent</translation>
        </message>
        <message>
            <source>Tax Default Values (%)</source>
            <translation>Standard-Steuersätze (%)</translation>
        </message>
        <message>
            <source>&amp;Labour:</source>
            <translation>&amp;Lohn:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Andere Komponenten:</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Platten:</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReport</name>
        <message>
            <source>Guide Specification</source>
            <translation>Ausschreibungstext</translation>
        </message>
        <message>
            <source>The guide specification; you may edit it before printing or exporting</source>
            <translation>Der Ausschreibungstext; Sie können ihn vor dem Drucken oder Exportieren bearbeiten</translation>
        </message>
        <message>
            <source>The template the text is made from</source>
            <translation>Die Vorlage, aus der der Text erstellt wird</translation>
        </message>
        <message>
            <source>&amp;Template name</source>
            <translation>&amp;Vorlagenname</translation>
        </message>
        <message>
            <source>The product range offered when selecting items</source>
            <translation>Das beim Auswählen von Artikeln angebotene Produktsortiment</translation>
        </message>
        <message>
            <source>T&amp;ype</source>
            <translation>T&amp;yp</translation>
        </message>
        <message>
            <source>&amp;Select Items From Database</source>
            <translation>Artikel aus Datenbank &amp;wählen</translation>
        </message>
        <message>
            <source>Choose other products for this guide specification</source>
            <translation>Andere Produkte für diesen Ausschreibungstext wählen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Drucken...</translation>
        </message>
        <message>
            <source>Print the text with a page header</source>
            <translation>Den Text mit Kopfzeile drucken</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>In Zwischenablage &amp;kopieren</translation>
        </message>
        <message>
            <source>Copy the selection, or the whole text when nothing is selected</source>
            <translation>Die Auswahl oder, wenn nichts markiert ist, den ganzen Text kopieren</translation>
        </message>
        <message>
            <source>&amp;Export ...</source>
            <translation>&amp;Exportieren ...</translation>
        </message>
        <message>
            <source>Save the text as an RTF or a plain-text file</source>
            <translation>Den Text als RTF- oder Textdatei speichern</translation>
        </message>
        <message>
            <source>Change &amp;font ...</source>
            <translation>&amp;Schriftart ändern ...</translation>
        </message>
        <message>
            <source>Set the face and size of the whole text</source>
            <translation>Schriftart und -größe des ganzen Texts festlegen</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf);;Text Files (*.txt)</source>
            <translation>Rich Text Format (*.rtf);;Textdateien (*.txt)</translation>
        </message>
        <message>
            <source>Export Guide Specification</source>
            <translation>Ausschreibungstext exportieren</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>Guide Specification Font</source>
            <translation>Schriftart des Ausschreibungstexts</translation>
        </message>
        <message>
            <source>The page is too small to print on.</source>
            <translation>Die Seite ist zu klein zum Drucken.</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReportWarning</name>
        <message>
            <source>Guide Specification Not Available</source>
            <translation>Ausschreibungstext nicht verfügbar</translation>
        </message>
    </context>
    <context>
        <name>CDlgDimLineProp</name>
        <message>
            <source>Dimension Line Properties</source>
            <translation>Eigenschaften der Maßlinie</translation>
        </message>
        <message>
            <source>Text &amp;above dimension line</source>
            <translation>Text &amp;über Maßlinie</translation>
        </message>
        <message>
            <source>Text &amp;below dimension line</source>
            <translation>Text &amp;unter Maßlinie</translation>
        </message>
        <message>
            <source>The length stands above the line</source>
            <translation>Die Länge steht über der Linie</translation>
        </message>
        <message>
            <source>The length stands below the line</source>
            <translation>Die Länge steht unter der Linie</translation>
        </message>
        <message>
            <source>How the lines to the measured points are drawn</source>
            <translation>Wie die Linien zu den Messpunkten gezeichnet werden</translation>
        </message>
        <message>
            <source>&amp;Side Lines:</source>
            <translation>&amp;Hilfslinien:</translation>
        </message>
    </context>
    <context>
        <name>CDlgEditCeilings</name>
        <message>
            <source>Insert Corner</source>
            <translation>Ecke einfügen</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Ecke verschieben</translation>
        </message>
        <message>
            <source>Displacement across, %1</source>
            <translation>Verschiebung horizontal, %1</translation>
        </message>
        <message>
            <source>Displacement up, %1</source>
            <translation>Verschiebung nach oben, %1</translation>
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
            <translation>&amp;Maus verwenden</translation>
        </message>
        <message>
            <source>Place the corner with the mouse in the drawing; a click ends</source>
            <translation>Die Ecke mit der Maus in der Zeichnung setzen; ein Klick beendet</translation>
        </message>
    </context>
    <context>
        <name>CDlgEmailConfig</name>
        <message>
            <source>E-mail Configuration</source>
            <translation>E-Mail-Konfiguration</translation>
        </message>
        <message>
            <source>Sender</source>
            <translation>Absender</translation>
        </message>
        <message>
            <source>How the server checks who you are</source>
            <translation>Wie der Server Ihre Identität prüft</translation>
        </message>
        <message>
            <source>&amp;Authentication Method</source>
            <translation>&amp;Authentifizierungsmethode</translation>
        </message>
        <message>
            <source>&amp;Username</source>
            <translation>&amp;Benutzername</translation>
        </message>
        <message>
            <source>Kept in the desktop's password store, never written to the settings file; without such a store only until the program ends</source>
            <translation>Im Passwortspeicher des Desktops abgelegt, nie in der Einstellungsdatei; ohne solchen Speicher nur bis zum Programmende</translation>
        </message>
        <message>
            <source>&amp;Password</source>
            <translation>&amp;Passwort</translation>
        </message>
        <message>
            <source>Server</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>Name or address of the SMTP server</source>
            <translation>Name oder Adresse des SMTP-Servers</translation>
        </message>
        <message>
            <source>&amp;Host Name/Address</source>
            <translation>&amp;Hostname/Adresse</translation>
        </message>
        <message>
            <source>25, 587 (STARTTLS) or 465 (TLS)</source>
            <translation>25, 587 (STARTTLS) oder 465 (TLS)</translation>
        </message>
        <message>
            <source>P&amp;ort Number</source>
            <translation>P&amp;ortnummer</translation>
        </message>
        <message>
            <source>Misc</source>
            <translation>Sonstiges</translation>
        </message>
        <message>
            <source>Local address to send from</source>
            <translation>Lokale Absenderadresse</translation>
        </message>
        <message>
            <source>&amp;Bind To</source>
            <translation>B&amp;inden an</translation>
        </message>
        <message>
            <source>&amp;Encoding</source>
            <translation>&amp;Kodierung</translation>
        </message>
        <message>
            <source>Message P&amp;riority</source>
            <translation>Nachrichten-P&amp;riorität</translation>
        </message>
        <message>
            <source>Send all messages &amp;MIME encoded</source>
            <translation>Alle Nachrichten &amp;MIME-kodiert senden</translation>
        </message>
        <message>
            <source>Auto-&amp;connect to the Internet</source>
            <translation>Automatisch mit dem Internet &amp;verbinden</translation>
        </message>
    </context>
    <context>
        <name>CDlgGrid</name>
        <message>
            <source>Min. size of border panel</source>
            <translation>Mindestgröße der Randplatte</translation>
        </message>
        <message>
            <source>Grid &amp; Panels</source>
            <translation>Raster &amp; Platten</translation>
        </message>
        <message>
            <source>Panel Type</source>
            <translation>Plattentyp</translation>
        </message>
        <message>
            <source>&amp;TILE</source>
            <translation>&amp;PLATTE</translation>
        </message>
        <message>
            <source>&amp;PLANKS</source>
            <translation>PA&amp;NEELE</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Einheiten</translation>
        </message>
        <message>
            <source>&amp;Metric</source>
            <translation>&amp;Metrisch</translation>
        </message>
        <message>
            <source>&amp;Imperial</source>
            <translation>&amp;Zoll</translation>
        </message>
        <message>
            <source>Edge Detail</source>
            <translation>Kantenausbildung</translation>
        </message>
        <message>
            <source>Module size</source>
            <translation>Rastermaß</translation>
        </message>
        <message>
            <source>&amp;Custom</source>
            <translation>&amp;Benutzerdefiniert</translation>
        </message>
        <message>
            <source>Hangers next to MR co&amp;nnection</source>
            <translation>Abhänger neben HP-&amp;Verbindung</translation>
        </message>
        <message>
            <source>Hangers spaced &amp;evenly</source>
            <translation>Abhänger &amp;gleichmäßig verteilt</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Abstand:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Max. zur &amp;Wand:</translation>
        </message>
        <message>
            <source>Max. &amp;border:</source>
            <translation>Max. &amp;Rand:</translation>
        </message>
        <message>
            <source>Dist&amp;ance:</source>
            <translation>Ab&amp;stand:</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in x</source>
            <translation>Kleinste Breite einer Randplatte in x</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in y</source>
            <translation>Kleinste Breite einer Randplatte in y</translation>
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
            <translation>Rasterwinkel in Grad, 0 bis 180</translation>
        </message>
        <message>
            <source>&amp;Grid angle:</source>
            <translation>Rasterwin&amp;kel:</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>G&amp;uide spec ...</source>
            <translation>Ausschreibungs&amp;text ...</translation>
        </message>
        <message>
            <source>Apply the choice and write the guide specification</source>
            <translation>Die Auswahl übernehmen und den Ausschreibungstext erstellen</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Bitte eine ganze Zahl zwischen 0 und 180 eingeben.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Bitte eine Zahl eingeben.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEdit</name>
        <message>
            <source>Grid Edit</source>
            <translation>Raster bearbeiten</translation>
        </message>
        <message>
            <source>Moving (%1)</source>
            <translation>Verschieben (%1)</translation>
        </message>
        <message>
            <source>&amp;Main runners:</source>
            <translation>&amp;Hauptprofile:</translation>
        </message>
        <message>
            <source>&amp;Cross Sections:</source>
            <translation>&amp;Querprofile:</translation>
        </message>
        <message>
            <source>&amp;Secondary Grid:</source>
            <translation>&amp;Sekundärraster:</translation>
        </message>
        <message>
            <source>Grid &amp;angle:</source>
            <translation>Rasterwin&amp;kel:</translation>
        </message>
        <message>
            <source>&amp;Lights:</source>
            <translation>&amp;Leuchten:</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Abhänger (%1)</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Abstand:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Max. zur &amp;Wand:</translation>
        </message>
        <message>
            <source>Show &amp;border</source>
            <translation>&amp;Rand anzeigen</translation>
        </message>
        <message>
            <source>Border panels (%1)</source>
            <translation>Randplatten (%1)</translation>
        </message>
        <message>
            <source>Bottom:</source>
            <translation>Unten:</translation>
        </message>
        <message>
            <source>Left:</source>
            <translation>Links:</translation>
        </message>
        <message>
            <source>Top:</source>
            <translation>Oben:</translation>
        </message>
        <message>
            <source>Right:</source>
            <translation>Rechts:</translation>
        </message>
        <message>
            <source>Lay the grid out with these values</source>
            <translation>Das Raster mit diesen Werten verlegen</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEditModel</name>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Bitte eine ganze Zahl zwischen 0 und 180 eingeben.</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and %1.</source>
            <translation>Bitte eine ganze Zahl zwischen 0 und %1 eingeben.</translation>
        </message>
        <message>
            <source>The hanger distance must lie between %1 and %2 %3.</source>
            <translation>Der Abhängerabstand muss zwischen %1 und %2 %3 liegen.</translation>
        </message>
        <message>
            <source>The hanger distance to the wall must lie between %1 and %2 %3.</source>
            <translation>Der Wandabstand der Abhänger muss zwischen %1 und %2 %3 liegen.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridModel</name>
        <message>
            <source>Choose an edge detail first.</source>
            <translation>Bitte zuerst eine Kantenausbildung wählen.</translation>
        </message>
        <message>
            <source>Area (%1)</source>
            <translation>Fläche (%1)</translation>
        </message>
        <message>
            <source>Plenum Depth (%1)</source>
            <translation>Abhängehöhe (%1)</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Abhänger (%1)</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfo</name>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>For advice on ceiling systems and on this program, please contact the sales office of your country.

United Kingdom and Ireland: +44 20 0000 0000
Benelux: +31 20 000 0000
North America: +1 800 000 0000</source>
            <translation>Für Beratung zu Deckensystemen und zu diesem Programm wenden Sie sich bitte an das Vertriebsbüro Ihres Landes.

Vereinigtes Königreich und Irland: +44 20 0000 0000
Benelux: +31 20 000 0000
Nordamerika: +1 800 000 0000</translation>
        </message>
        <message>
            <source>&amp;Open PDF Help file</source>
            <translation>PDF-Hilfedatei ö&amp;ffnen</translation>
        </message>
        <message>
            <source>Open the user manual in the program language</source>
            <translation>Das Benutzerhandbuch in der Programmsprache öffnen</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfoModel</name>
        <message>
            <source>The user manual was not found:
 %1</source>
            <translation>Das Benutzerhandbuch wurde nicht gefunden:
 %1</translation>
        </message>
        <message>
            <source>The user manual could not be opened. Is a PDF viewer installed?
 %1</source>
            <translation>Das Benutzerhandbuch konnte nicht geöffnet werden. Ist ein PDF-Betrachter installiert?
 %1</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewShape</name>
        <message>
            <source>New Polygonal Shape (%1)</source>
            <translation>Neue Polygonform (%1)</translation>
        </message>
        <message>
            <source>The next corner, measured from the last corner:</source>
            <translation>Die nächste Ecke, gemessen von der letzten Ecke:</translation>
        </message>
        <message>
            <source>Offset of the next corner across, from the last corner</source>
            <translation>Versatz der nächsten Ecke horizontal, von der letzten Ecke aus</translation>
        </message>
        <message>
            <source>Offset of the next corner up, from the last corner</source>
            <translation>Versatz der nächsten Ecke nach oben, von der letzten Ecke aus</translation>
        </message>
        <message>
            <source>Length of the next wall, from the last corner</source>
            <translation>Länge der nächsten Wand, von der letzten Ecke aus</translation>
        </message>
        <message>
            <source>Direction of the next wall from the last corner, degrees clockwise from the right</source>
            <translation>Richtung der nächsten Wand von der letzten Ecke aus, Grad im Uhrzeigersinn von rechts</translation>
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
            <translation>&amp;Abstand:</translation>
        </message>
        <message>
            <source>An&amp;gle:</source>
            <translation>&amp;Winkel:</translation>
        </message>
        <message>
            <source>Disable &amp;mouse</source>
            <translation>&amp;Maus deaktivieren</translation>
        </message>
        <message>
            <source>&amp;Add point</source>
            <translation>&amp;Punkt hinzufügen</translation>
        </message>
        <message>
            <source>A&amp;pply</source>
            <translation>Ü&amp;bernehmen</translation>
        </message>
        <message>
            <source>&amp;Remove last</source>
            <translation>&amp;Letzten entfernen</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Fertig</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatCeiling</name>
        <message>
            <source>Surface%1:</source>
            <translation>Fläche %1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Gesamtfläche %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Verfügbare Fläche %1:</translation>
        </message>
        <message>
            <source>Ceiling Treatment Selection</source>
            <translation>Auswahl Deckenbekleidung</translation>
        </message>
        <message>
            <source>Area of the ceiling the product covers</source>
            <translation>Vom Produkt bedeckte Deckenfläche</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Prozent:</translation>
        </message>
        <message>
            <source>Show best first</source>
            <translation>Beste zuerst anzeigen</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatment</name>
        <message>
            <source>Surface %1:</source>
            <translation>Fläche %1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Gesamtfläche %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Verfügbare Fläche %1:</translation>
        </message>
        <message>
            <source>Absorption Characteristics</source>
            <translation>Absorptionsverhalten</translation>
        </message>
        <message>
            <source>Freq. (Hz) :</source>
            <translation>Freq. (Hz):</translation>
        </message>
        <message>
            <source>Coefficients:</source>
            <translation>Koeffizienten:</translation>
        </message>
        <message>
            <source>NRC</source>
            <translation>NRC</translation>
        </message>
        <message>
            <source>Material from the acoustic database</source>
            <translation>Material aus der Akustikdatenbank</translation>
        </message>
        <message>
            <source>Number of objects</source>
            <translation>Anzahl der Objekte</translation>
        </message>
        <message>
            <source>Area the material covers</source>
            <translation>Vom Material bedeckte Fläche</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Prozent:</translation>
        </message>
    </context>
    <context>
        <name>CDlgRectShape</name>
        <message>
            <source>The room is too large: width and depth can be at most %1 %2.</source>
            <translation>Der Raum ist zu groß: Breite und Tiefe dürfen höchstens %1 %2 betragen.</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Rechteckige Form</translation>
        </message>
        <message>
            <source>Shape dimensions (%1)</source>
            <translation>Abmessungen der Form (%1)</translation>
        </message>
        <message>
            <source>Width of the room</source>
            <translation>Breite des Raums</translation>
        </message>
        <message>
            <source>Depth of the room</source>
            <translation>Tiefe des Raums</translation>
        </message>
        <message>
            <source>&amp;Width:</source>
            <translation>&amp;Breite:</translation>
        </message>
        <message>
            <source>&amp;Depth:</source>
            <translation>&amp;Tiefe:</translation>
        </message>
        <message>
            <source>Width and depth must be numbers greater than 0.</source>
            <translation>Breite und Tiefe müssen Zahlen größer als 0 sein.</translation>
        </message>
    </context>
    <context>
        <name>CDlgRotate</name>
        <message>
            <source>Rotate Column</source>
            <translation>Stütze drehen</translation>
        </message>
        <message>
            <source>Angle of the turn in whole degrees; the column follows as you change it</source>
            <translation>Drehwinkel in ganzen Grad; die Stütze folgt der Änderung sofort</translation>
        </message>
        <message>
            <source>&amp;Angle:</source>
            <translation>&amp;Winkel:</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGS</name>
        <message>
            <source>Select Ceiling System</source>
            <translation>Deckensystem wählen</translation>
        </message>
        <message>
            <source>&amp;Available Systems</source>
            <translation>&amp;Verfügbare Systeme</translation>
        </message>
        <message>
            <source>Change the items of this system</source>
            <translation>Die Artikel dieses Systems ändern</translation>
        </message>
        <message>
            <source>Save these items as a new predefined system</source>
            <translation>Diese Artikel als neues vordefiniertes System speichern</translation>
        </message>
        <message>
            <source>Delete the chosen predefined system</source>
            <translation>Das gewählte vordefinierte System löschen</translation>
        </message>
        <message>
            <source>Current settings</source>
            <translation>Aktuelle Einstellungen</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Fläche</translation>
        </message>
        <message>
            <source>Items included in the selected system</source>
            <translation>Im gewählten System enthaltene Artikel</translation>
        </message>
        <message>
            <source>New Predefined System</source>
            <translation>Neues vordefiniertes System</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Name:</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Bitte eine Zahl eingeben.</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGSModel</name>
        <message>
            <source>The ceiling system file "%1" cannot be deleted.
%2</source>
            <translation>Die Deckensystem-Datei „%1“ kann nicht gelöscht werden.
%2</translation>
        </message>
    </context>
    <context>
        <name>CDlgSendEmail</name>
        <message>
            <source>Send by E-mail</source>
            <translation>Per E-Mail senden</translation>
        </message>
        <message>
            <source>&amp;From:</source>
            <translation>&amp;Von:</translation>
        </message>
        <message>
            <source>Several addresses are separated by commas or semicolons</source>
            <translation>Mehrere Adressen werden durch Kommas oder Semikolons getrennt</translation>
        </message>
        <message>
            <source>&amp;To:</source>
            <translation>&amp;An:</translation>
        </message>
        <message>
            <source>&amp;Cc:</source>
            <translation>&amp;Cc:</translation>
        </message>
        <message>
            <source>Receives the message without being named in it</source>
            <translation>Erhält die Nachricht, ohne darin genannt zu werden</translation>
        </message>
        <message>
            <source>&amp;Bcc:</source>
            <translation>&amp;Bcc:</translation>
        </message>
        <message>
            <source>File(s):</source>
            <translation>Datei(en):</translation>
        </message>
        <message>
            <source>&amp;Subject:</source>
            <translation>B&amp;etreff:</translation>
        </message>
        <message>
            <source>B&amp;ody:</source>
            <translation>&amp;Text:</translation>
        </message>
        <message>
            <source>S&amp;end</source>
            <translation>&amp;Senden</translation>
        </message>
        <message>
            <source>Co&amp;nfigure ...</source>
            <translation>&amp;Konfigurieren ...</translation>
        </message>
        <message>
            <source>Server, account and message settings</source>
            <translation>Server-, Konto- und Nachrichteneinstellungen</translation>
        </message>
        <message>
            <source>The settings could not be saved.</source>
            <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>The desktop has no password store that can keep the password. It is kept until the program ends and must be entered again after the next start.</source>
            <translation>Der Desktop hat keinen Passwortspeicher, der das Passwort aufbewahren kann. Es wird bis zum Programmende aufbewahrt und muss nach dem nächsten Start erneut eingegeben werden.</translation>
        </message>
    </context>
    <context>
        <name>CDlgStartUpMenu</name>
        <message>
            <source>&amp;Open Existing Project ...</source>
            <translation>Vorhandenes Projekt ö&amp;ffnen ...</translation>
        </message>
        <message>
            <source>E&amp;xit Application</source>
            <translation>Anwendung &amp;beenden</translation>
        </message>
        <message>
            <source>&amp;Check for new product data now</source>
            <translation>Jetzt nach neuen Produktdaten &amp;suchen</translation>
        </message>
        <message>
            <source>Use the "&amp;Select Ceiling System" dialog to choose from predefined systems</source>
            <translation>Mit dem Dialog „&amp;Deckensystem wählen“ aus vordefinierten Systemen wählen</translation>
        </message>
        <message>
            <source>&amp;Do not show this start-up menu next time</source>
            <translation>Diesen Startdialog beim nächsten Mal &amp;nicht anzeigen</translation>
        </message>
        <message>
            <source>Disable &amp;Wizard assistant</source>
            <translation>&amp;Assistenten deaktivieren</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateInterval</name>
        <message>
            <source>Internet Data File Update</source>
            <translation>Aktualisierung der Datendateien aus dem Internet</translation>
        </message>
        <message>
            <source>&amp;Check for new data files now</source>
            <translation>Jetzt nach neuen Datendateien &amp;suchen</translation>
        </message>
        <message>
            <source>Remind me &amp;tomorrow</source>
            <translation>&amp;Morgen erinnern</translation>
        </message>
        <message>
            <source>Remind me in one &amp;week</source>
            <translation>In einer &amp;Woche erinnern</translation>
        </message>
        <message>
            <source>Remind me in one &amp;month</source>
            <translation>In einem Mo&amp;nat erinnern</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateIntervalModel</name>
        <message>
            <source>Your product data is more than %1 days old. Would you like to check the Internet for a new version?</source>
            <translation>Ihre Produktdaten sind älter als %1 Tage. Möchten Sie im Internet nach einer neuen Version suchen?</translation>
        </message>
    </context>
    <context>
        <name>CDxfImportDlg</name>
        <message>
            <source>DXF Import: Layer and Scale</source>
            <translation>DXF-Import: Ebene und Maßstab</translation>
        </message>
        <message>
            <source>Select a layer to import:</source>
            <translation>Zu importierende Ebene wählen:</translation>
        </message>
        <message>
            <source>Please specify the layer from which you would like to import a room space. Only closed polygonal spaces are imported.</source>
            <translation>Bitte geben Sie die Ebene an, aus der Sie eine Raumfläche importieren möchten. Nur geschlossene Polygonflächen werden importiert.</translation>
        </message>
        <message>
            <source>The layer whose closed outlines become rooms</source>
            <translation>Die Ebene, deren geschlossene Umrisse zu Räumen werden</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and inches. This value is used during the import.</source>
            <translation>Da DXF-Dateien keine Information über Einheiten enthalten, müssen Sie hier das Verhältnis zwischen DXF-Einheiten und Zoll angeben. Dieser Wert wird beim Import verwendet.</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and millimetres. This value is used during the import.</source>
            <translation>Da DXF-Dateien keine Information über Einheiten enthalten, müssen Sie hier das Verhältnis zwischen DXF-Einheiten und Millimetern angeben. Dieser Wert wird beim Import verwendet.</translation>
        </message>
        <message>
            <source>1 &amp;unit  =</source>
            <translation>1 &amp;Einheit  =</translation>
        </message>
        <message>
            <source>How long one drawing unit is</source>
            <translation>Wie lang eine Zeichnungseinheit ist</translation>
        </message>
        <message>
            <source>inches</source>
            <translation>Zoll</translation>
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
                <numerusform>%n Linie der Ebene schließt keinen Umriss und wurde ausgelassen: Ihre Enden treffen innerhalb von 0,01 mm auf keine andere Linie.</numerusform>
                <numerusform>%n Linien der Ebene schließen keinen Umriss und wurden ausgelassen: Ihre Enden treffen innerhalb von 0,01 mm auf keine andere Linie.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer have no length and were left out: their ends lie within 0.01 mm of each other, or so far from the origin that the drawing's numbers cannot tell them apart.</source>
            <translation>
                <numerusform>%n Linie der Ebene hat keine Länge und wurde ausgelassen: Ihre Enden liegen innerhalb von 0,01 mm beieinander oder so weit vom Ursprung entfernt, dass die Zahlen der Zeichnung sie nicht unterscheiden können.</numerusform>
                <numerusform>%n Linien der Ebene haben keine Länge und wurden ausgelassen: Ihre Enden liegen innerhalb von 0,01 mm beieinander oder so weit vom Ursprung entfernt, dass die Zahlen der Zeichnung sie nicht unterscheiden können.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie far from the rest of the layer, more than %1 km from the plan's origin across or up once the layer is placed, farther than a ceiling plan can hold.</source>
            <translation>
                <numerusform>%n Umriss der Ebene wurde ausgelassen: Er liegt fern vom Rest der Ebene, mehr als %1 km vom Ursprung des Plans entfernt, quer oder hoch, sobald die Ebene platziert ist, weiter als ein Deckenplan fassen kann.</numerusform>
                <numerusform>%n Umrisse der Ebene wurden ausgelassen: Sie liegen fern vom Rest der Ebene, mehr als %1 km vom Ursprung des Plans entfernt, quer oder hoch, sobald die Ebene platziert ist, weiter als ein Deckenplan fassen kann.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they have corners so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>%n Umriss der Ebene wurde ausgelassen: Er hat Ecken so fern vom Ursprung der Zeichnung, dass ihre Zahlen keine ganzen Millimeter mehr fassen, und kann nicht platziert werden.</numerusform>
                <numerusform>%n Umrisse der Ebene wurden ausgelassen: Sie haben Ecken so fern vom Ursprung der Zeichnung, dass ihre Zahlen keine ganzen Millimeter mehr fassen, und können nicht platziert werden.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer were left out: they reach so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>%n Linie der Ebene wurde ausgelassen: Sie reicht so fern vom Ursprung der Zeichnung, dass ihre Zahlen keine ganzen Millimeter mehr fassen, und kann nicht platziert werden.</numerusform>
                <numerusform>%n Linien der Ebene wurden ausgelassen: Sie reichen so fern vom Ursprung der Zeichnung, dass ihre Zahlen keine ganzen Millimeter mehr fassen, und können nicht platziert werden.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they are larger than a ceiling plan can hold, more than %1 km across or up.</source>
            <translation>
                <numerusform>%n Umriss der Ebene wurde ausgelassen: Er ist größer, als ein Deckenplan fassen kann, mehr als %1 km quer oder hoch.</numerusform>
                <numerusform>%n Umrisse der Ebene wurden ausgelassen: Sie sind größer, als ein Deckenplan fassen kann, mehr als %1 km quer oder hoch.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer cross themselves or enclose no area and were left out.</source>
            <translation>
                <numerusform>%n Umriss der Ebene schneidet sich selbst oder umschließt keine Fläche und wurde ausgelassen.</numerusform>
                <numerusform>%n Umrisse der Ebene schneiden sich selbst oder umschließen keine Fläche und wurden ausgelassen.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie inside a column, where no ceiling is laid.</source>
            <translation>
                <numerusform>%n Umriss der Ebene wurde ausgelassen: Er liegt in einer Stütze, wo keine Decke verlegt wird.</numerusform>
                <numerusform>%n Umrisse der Ebene wurden ausgelassen: Sie liegen in Stützen, wo keine Decke verlegt wird.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they repeat another outline of the layer, corner for corner.</source>
            <translation>
                <numerusform>%n Umriss der Ebene wurde ausgelassen: Er wiederholt einen anderen Umriss der Ebene Ecke für Ecke.</numerusform>
                <numerusform>%n Umrisse der Ebene wurden ausgelassen: Sie wiederholen andere Umrisse der Ebene Ecke für Ecke.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they touch, cross or hold a column already in the plan, which an import never changes.</source>
            <translation>
                <numerusform>%n Umriss der Ebene wurde ausgelassen: Er berührt, kreuzt oder umschließt eine Stütze, die schon im Plan ist, und ein Import ändert diese nie.</numerusform>
                <numerusform>%n Umrisse der Ebene wurden ausgelassen: Sie berühren, kreuzen oder umschließen Stützen, die schon im Plan sind, und ein Import ändert diese nie.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they meet a column of their room at least as large only at a point, or enclose an area with it, and cannot be joined with it into one column.</source>
            <translation>
                <numerusform>%n Umriss der Ebene wurde ausgelassen: Er trifft eine mindestens ebenso große Stütze seines Raums nur in einem Punkt oder umschließt mit ihr eine Fläche und kann mit ihr nicht zu einer Stütze vereint werden.</numerusform>
                <numerusform>%n Umrisse der Ebene wurden ausgelassen: Sie treffen eine mindestens ebenso große Stütze ihres Raums nur in einem Punkt oder umschließen mit ihr eine Fläche und können mit ihr nicht zu einer Stütze vereint werden.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer touch, overlap or cross another column of their room and were joined with it into one column.</source>
            <translation>
                <numerusform>%n Umriss der Ebene berührt, überlappt oder kreuzt eine andere Stütze seines Raums und wurde mit ihr zu einer Stütze vereint.</numerusform>
                <numerusform>%n Umrisse der Ebene berühren, überlappen oder kreuzen eine andere Stütze ihres Raums und wurden mit ihr zu einer Stütze vereint.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layer reaches more than %1 km from the drawing's origin, farther than a ceiling plan can hold: it was moved by %2 across and %3 up.</source>
            <translation>Die Ebene reicht mehr als %1 km vom Ursprung der Zeichnung weg, weiter als ein Deckenplan fassen kann: Sie wurde um %2 quer und %3 hoch verschoben.</translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying within %1 of it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n weitere Ebene dieser Zeichnung, die höchstens %1 von ihr entfernt liegt, wird gleich verschoben, sodass nacheinander importierte Ebenen ihre Lage behalten.</numerusform>
                <numerusform>%n weitere Ebenen dieser Zeichnung, die höchstens %1 von ihr entfernt liegen, werden gleich verschoben, sodass nacheinander importierte Ebenen ihre Lage behalten.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying inside it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n weitere Ebene dieser Zeichnung, die ganz innerhalb von ihr liegt, wird gleich verschoben, sodass nacheinander importierte Ebenen ihre Lage behalten.</numerusform>
                <numerusform>%n weitere Ebenen dieser Zeichnung, die ganz innerhalb von ihr liegen, werden gleich verschoben, sodass nacheinander importierte Ebenen ihre Lage behalten.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The layer was moved by %2 across and %3 up with %n other layer(s) of this drawing, lying within %4 of it, which reach more than %1 km from the drawing's origin, farther than a ceiling plan can hold: so layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>Die Ebene wurde mit %n weiteren Ebene dieser Zeichnung, die höchstens %4 von ihr entfernt liegt, um %2 quer und %3 hoch verschoben, da diese mehr als %1 km vom Ursprung der Zeichnung wegreicht, weiter als ein Deckenplan fassen kann: So behalten nacheinander importierte Ebenen ihre Lage.</numerusform>
                <numerusform>Die Ebene wurde mit %n weiteren Ebenen dieser Zeichnung, die höchstens %4 von ihr entfernt liegen, um %2 quer und %3 hoch verschoben, da diese mehr als %1 km vom Ursprung der Zeichnung wegreichen, weiter als ein Deckenplan fassen kann: So behalten nacheinander importierte Ebenen ihre Lage.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its rooms lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>Die Ebenen dieser Zeichnung liegen weiter auseinander, als ein Deckenplan fassen kann: Diese Ebene kann ihre Lage neben ihnen allen nicht behalten und wurde um %1 quer und %2 hoch verschoben, abseits der Räume, die schon im Plan sind, und der anderen Ebenen der Zeichnung. Ihre Räume liegen quer von %3 bis %4 und hoch von %5 bis %6.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its columns lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>Die Ebenen dieser Zeichnung liegen weiter auseinander, als ein Deckenplan fassen kann: Diese Ebene kann ihre Lage neben ihnen allen nicht behalten und wurde um %1 quer und %2 hoch verschoben, abseits der Räume, die schon im Plan sind, und der anderen Ebenen der Zeichnung. Ihre Stützen liegen quer von %3 bis %4 und hoch von %5 bis %6.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its rooms, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>Die Ebenen dieser Zeichnung liegen weiter auseinander, als ein Deckenplan fassen kann, und kein Platz im Plan ist frei von den Räumen, die schon darin sind, und von den anderen Ebenen der Zeichnung: Diese Ebene wurde um %1 quer und %2 hoch verschoben, und ihre Räume, quer von %3 bis %4 und hoch von %5 bis %6, können über anderen liegen.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its columns, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>Die Ebenen dieser Zeichnung liegen weiter auseinander, als ein Deckenplan fassen kann, und kein Platz im Plan ist frei von den Räumen, die schon darin sind, und von den anderen Ebenen der Zeichnung: Diese Ebene wurde um %1 quer und %2 hoch verschoben, und ihre Stützen, quer von %3 bis %4 und hoch von %5 bis %6, können über anderen liegen.</translation>
        </message>
    </context>
    <context>
        <name>CElementPriceModel</name>
        <message>
            <source>pcs</source>
            <translation>Stk.</translation>
        </message>
        <message>
            <source>Price (%1/%2):</source>
            <translation>Preis (%1/%2):</translation>
        </message>
        <message>
            <source>&amp;Price (%1/%2):</source>
            <translation>&amp;Preis (%1/%2):</translation>
        </message>
        <message>
            <source>Inst. Time (hour/%1):</source>
            <translation>Montagezeit (Std./%1):</translation>
        </message>
        <message>
            <source>Inst. &amp;Time (hour/%1):</source>
            <translation>Montag&amp;ezeit (Std./%1):</translation>
        </message>
        <message>
            <source>Cost (%1/%2):</source>
            <translation>Kosten (%1/%2):</translation>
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
            <translation>ft</translation>
        </message>
        <message>
            <source>sf.</source>
            <translation>ft²</translation>
        </message>
    </context>
    <context>
        <name>CElementPropPage</name>
        <message>
            <source>Stock length of one piece</source>
            <translation>Lieferlänge eines Stücks</translation>
        </message>
        <message>
            <source>The product of this element</source>
            <translation>Das Produkt dieses Elements</translation>
        </message>
        <message>
            <source>Prod&amp;uct:</source>
            <translation>Prod&amp;ukt:</translation>
        </message>
        <message>
            <source>The colour of the chosen product</source>
            <translation>Die Farbe des gewählten Produkts</translation>
        </message>
        <message>
            <source>C&amp;olour:</source>
            <translation>F&amp;arbe:</translation>
        </message>
        <message>
            <source>ID Number:</source>
            <translation>ID-Nummer:</translation>
        </message>
        <message>
            <source>Width of the visible face</source>
            <translation>Breite der Sichtfläche</translation>
        </message>
        <message>
            <source>Face:</source>
            <translation>Sichtfläche:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Länge:</translation>
        </message>
        <message>
            <source>Data sheet:</source>
            <translation>Datenblatt:</translation>
        </message>
        <message>
            <source>Price and installation</source>
            <translation>Preis und Montage</translation>
        </message>
        <message>
            <source>Price per unit before the discount</source>
            <translation>Stückpreis vor Rabatt</translation>
        </message>
        <message>
            <source>Discount in percent</source>
            <translation>Rabatt in Prozent</translation>
        </message>
        <message>
            <source>Installation time in hours per unit</source>
            <translation>Montagezeit in Stunden pro Einheit</translation>
        </message>
        <message>
            <source>&amp;Discount (%):</source>
            <translation>&amp;Rabatt (%):</translation>
        </message>
        <message>
            <source>Carpenter rate:</source>
            <translation>Monteursatz:</translation>
        </message>
        <message>
            <source>&amp;Restore Default Values</source>
            <translation>&amp;Standardwerte wiederherstellen</translation>
        </message>
        <message>
            <source>Catalogue price and installation time, no discount</source>
            <translation>Katalogpreis und Montagezeit, ohne Rabatt</translation>
        </message>
    </context>
    <context>
        <name>CEmailMessage</name>
        <message>
            <source>The address "%1" is valid, but this mail server cannot take addresses with characters beyond ASCII before the @ (it does not offer SMTPUTF8). Use another address or another server.</source>
            <translation>Die Adresse „%1“ ist gültig, aber dieser Mailserver nimmt keine Adressen mit Zeichen außerhalb von ASCII vor dem @ an (er bietet kein SMTPUTF8). Verwenden Sie eine andere Adresse oder einen anderen Server.</translation>
        </message>
    </context>
    <context>
        <name>CGeneralProp</name>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Einheiten</translation>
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
            <translation>&amp;Zoll</translation>
        </message>
        <message>
            <source>feet</source>
            <translation>Fuß</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Fangraster</translation>
        </message>
        <message>
            <source>Drawing step across, in the display unit</source>
            <translation>Fangraster horizontal, in der Anzeigeeinheit</translation>
        </message>
        <message>
            <source>Drawing step up, in the display unit</source>
            <translation>Fangraster vertikal, in der Anzeigeeinheit</translation>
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
            <translation>Start&amp;dialog ausblenden</translation>
        </message>
        <message>
            <source>Start without the start-up menu</source>
            <translation>Ohne Startdialog starten</translation>
        </message>
        <message>
            <source>Enable/Disable Wizard Assistant</source>
            <translation>Assistenten aktivieren/deaktivieren</translation>
        </message>
        <message>
            <source>Create Dimension Lines</source>
            <translation>Maßlinien erstellen</translation>
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation>&amp;Automatisch</translation>
        </message>
        <message>
            <source>Create the dimension lines of new rooms automatically</source>
            <translation>Die Maßlinien neuer Räume automatisch erstellen</translation>
        </message>
        <message>
            <source>Result's grid font</source>
            <translation>Schriftart der Ergebnistabelle</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>Ä&amp;ndern...</translation>
        </message>
        <message>
            <source>Choose the font of the results grid</source>
            <translation>Die Schriftart der Ergebnistabelle wählen</translation>
        </message>
        <message>
            <source>Current Font:</source>
            <translation>Aktuelle Schriftart:</translation>
        </message>
        <message>
            <source>Results Grid Font</source>
            <translation>Schriftart der Ergebnistabelle</translation>
        </message>
    </context>
    <context>
        <name>CGeneralPropModel</name>
        <message>
            <source>The step must be greater than 0.</source>
            <translation>Der Schritt muss größer als 0 sein.</translation>
        </message>
    </context>
    <context>
        <name>CGridCutting</name>
        <message>
            <source>The stock length of the %1 (%2) is too short to cut the grid lines into pieces. The lines are left uncut; please check the %1 of the ceiling system.</source>
            <translation>Die Lieferlänge des Profils „%1“ (%2) ist zu kurz, um die Rasterlinien in Stücke zu schneiden. Die Linien bleiben ungeschnitten; bitte prüfen Sie das Profil „%1“ im Deckensystem.</translation>
        </message>
        <message>
            <source>main runner</source>
            <translation>Hauptprofil</translation>
        </message>
        <message>
            <source>channel</source>
            <translation>U-Profil</translation>
        </message>
    </context>
    <context>
        <name>CGridLayout</name>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column lies more than %1 %2 from the origin of the drawing, across or up. So far out the layout cannot place its lines and cells to the millimetre; the ceiling system is kept as it is.</source>
            <translation>Das Raster kann nicht verlegt werden: Eine Ecke des Raums oder einer Stütze liegt horizontal oder vertikal mehr als %1 %2 vom Ursprung der Zeichnung entfernt. So weit draußen kann die Verlegung ihre Linien und Felder nicht millimetergenau setzen; das Deckensystem bleibt, wie es ist.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column is not a number. Check the outline of the ceiling system; it is kept as it is.</source>
            <translation>Das Raster kann nicht verlegt werden: Eine Ecke des Raums oder einer Stütze ist keine Zahl. Prüfen Sie den Umriss des Deckensystems; es bleibt, wie es ist.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the room is too large for the size of its module, or lies too far from the origin of the drawing. Check the module and the outline of the ceiling system.</source>
            <translation>Das Raster kann nicht verlegt werden: Der Raum ist für sein Rastermaß zu groß oder liegt zu weit vom Ursprung der Zeichnung entfernt. Prüfen Sie das Rastermaß und den Umriss des Deckensystems.</translation>
        </message>
        <message>
            <source>Main and cross lines still meet at their ends after the grid was shifted %1 times by one millimetre. The last layout is kept; change the grid shift to move the lines apart.</source>
            <translation>Haupt- und Querlinien treffen sich noch an ihren Enden, nachdem das Raster %1-mal um einen Millimeter verschoben wurde. Die letzte Verlegung wird beibehalten; ändern Sie die Rasterverschiebung, um die Linien auseinanderzurücken.</translation>
        </message>
        <message>
            <source>Not every panel cell of the room could be traced. The panel count of this ceiling system is incomplete.</source>
            <translation>Nicht alle Plattenfelder des Raums konnten ermittelt werden. Die Plattenzahl dieses Deckensystems ist unvollständig.</translation>
        </message>
    </context>
    <context>
        <name>CGridSystem</name>
        <message>
            <source>Ceiling area, mm²</source>
            <translation>Deckenfläche, mm²</translation>
        </message>
        <message>
            <source>Distance between hangers, mm</source>
            <translation>Abstand zwischen Abhängern, mm</translation>
        </message>
        <message>
            <source>Largest distance of a hanger to the wall, mm</source>
            <translation>Größter Abstand eines Abhängers zur Wand, mm</translation>
        </message>
    </context>
    <context>
        <name>CGridSystemFile</name>
        <message>
            <source>The ceiling system file "%1" cannot be read.</source>
            <translation>Die Deckensystemdatei „%1“ kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The ceiling system file "%1" was not written: it would hold a value that cannot be read back (%2).</source>
            <translation>Die Deckensystemdatei „%1“ wurde nicht geschrieben: Sie enthielte einen Wert, der sich nicht wieder lesen lässt (%2).</translation>
        </message>
        <message>
            <source>bytes after the record</source>
            <translation>Bytes nach dem Datensatz</translation>
        </message>
        <message>
            <source>values outside their ranges</source>
            <translation>Werte außerhalb ihrer Bereiche</translation>
        </message>
        <message>
            <source>values no ceiling system holds</source>
            <translation>Werte, die kein Deckensystem enthält</translation>
        </message>
        <message>
            <source>The file is damaged or incomplete (%1).</source>
            <translation>Die Datei ist beschädigt oder unvollständig (%1).</translation>
        </message>
    </context>
    <context>
        <name>CHangersProp</name>
        <message>
            <source>Tick the accessories that go with this hanger</source>
            <translation>Das zu diesem Abhänger gehörende Zubehör ankreuzen</translation>
        </message>
        <message>
            <source>Select a ticked accessory to edit its price, discount and installation time</source>
            <translation>Ein angekreuztes Zubehörteil wählen, um Preis, Rabatt und Montagezeit zu bearbeiten</translation>
        </message>
        <message>
            <source>&amp;Accessories for this hanger:</source>
            <translation>&amp;Zubehör für diesen Abhänger:</translation>
        </message>
        <message>
            <source>Length Min:</source>
            <translation>Länge min.:</translation>
        </message>
        <message>
            <source>Length Max:</source>
            <translation>Länge max.:</translation>
        </message>
    </context>
    <context>
        <name>CHttpClient</name>
        <message>
            <source>The server could not be found.</source>
            <translation>Der Server wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>The server could not be reached.</source>
            <translation>Der Server ist nicht erreichbar.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
        </message>
        <message>
            <source>The connection to the server broke off before the transfer was complete.</source>
            <translation>Die Verbindung zum Server brach ab, bevor die Übertragung vollständig war.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>Es konnte keine sichere Verbindung zum Server hergestellt werden.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>Die Antwort des Servers war nicht verständlich.</translation>
        </message>
        <message>
            <source>The transfer failed.</source>
            <translation>Die Übertragung ist fehlgeschlagen.</translation>
        </message>
    </context>
    <context>
        <name>CLanguageProp</name>
        <message>
            <source>Regional Settings</source>
            <translation>Ländereinstellungen</translation>
        </message>
        <message>
            <source>The language of the program; it changes when the options are confirmed</source>
            <translation>Die Sprache des Programms; sie wechselt, sobald die Optionen bestätigt werden</translation>
        </message>
        <message>
            <source>The country whose product database is used</source>
            <translation>Das Land, dessen Produktdatenbank verwendet wird</translation>
        </message>
        <message>
            <source>Program &amp;Language:</source>
            <translation>Programm&amp;sprache:</translation>
        </message>
        <message>
            <source>&amp;Country Data File:</source>
            <translation>&amp;Länderdatendatei:</translation>
        </message>
        <message>
            <source>Local Currency</source>
            <translation>Landeswährung</translation>
        </message>
        <message>
            <source>1 EUR  =</source>
            <translation>1 EUR  =</translation>
        </message>
        <message>
            <source>Units of the local currency for one unit of the data file's currency</source>
            <translation>Einheiten der Landeswährung für eine Einheit der Währung der Datendatei</translation>
        </message>
        <message>
            <source>Code of the local currency</source>
            <translation>Code der Landeswährung</translation>
        </message>
        <message>
            <source>Applied to the Country Data File</source>
            <translation>Auf die Länderdatendatei angewendet</translation>
        </message>
        <message>
            <source>Global Discount</source>
            <translation>Globaler Rabatt</translation>
        </message>
        <message>
            <source>Discount on panels, in percent</source>
            <translation>Rabatt auf Platten, in Prozent</translation>
        </message>
        <message>
            <source>Discount on components other than panels, in percent</source>
            <translation>Rabatt auf Komponenten außer Platten, in Prozent</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Platten:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Andere Komponenten:</translation>
        </message>
        <message>
            <source>Used when reading prices from the original database file</source>
            <translation>Wird beim Lesen der Preise aus der Original-Datenbankdatei verwendet</translation>
        </message>
    </context>
    <context>
        <name>CLanguagePropModel</name>
        <message>
            <source>The settings database names the data files "%1" and "%2" for this country. Only file names without a folder are accepted; the data files in use are kept.</source>
            <translation>Die Einstellungsdatenbank nennt für dieses Land die Datendateien „%1“ und „%2“. Es werden nur Dateinamen ohne Ordner angenommen; die verwendeten Datendateien bleiben.</translation>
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
            <translation>Legende</translation>
        </message>
        <message>
            <source>Current font:</source>
            <translation>Aktuelle Schriftart:</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>&amp;Schriftart ändern ...</translation>
        </message>
        <message>
            <source>Choose the font of the legend text</source>
            <translation>Die Schriftart des Legendentexts wählen</translation>
        </message>
        <message>
            <source>Legend Font</source>
            <translation>Schriftart der Legende</translation>
        </message>
    </context>
    <context>
        <name>CLineGeneration</name>
        <message>
            <source>The grid cannot be laid out: the room is too large for the spacing of its lines.</source>
            <translation>Das Raster kann nicht verlegt werden: Der Raum ist für den Abstand seiner Linien zu groß.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module width and the band of the main runner must give the main lines a spacing above 0.</source>
            <translation>Das Raster kann nicht verlegt werden: Rasterbreite und Band des Hauptprofils müssen einen Abstand der Hauptlinien über 0 ergeben.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module length must give the cross lines a spacing above 0.</source>
            <translation>Das Raster kann nicht verlegt werden: Die Rasterlänge muss einen Abstand der Querlinien über 0 ergeben.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the channel distance must be above 0.</source>
            <translation>Das Raster kann nicht verlegt werden: Der Abstand der U-Profile muss über 0 liegen.</translation>
        </message>
    </context>
    <context>
        <name>CMainFrame</name>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
    </context>
    <context>
        <name>CModulePreview</name>
        <message>
            <source>One module of the grid, turned by the grid angle</source>
            <translation>Ein Rasterfeld, um den Rasterwinkel gedreht</translation>
        </message>
    </context>
    <context>
        <name>COptionField</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Bitte eine Zahl eingeben.</translation>
        </message>
        <message>
            <source>Please enter a positive integer.</source>
            <translation>Bitte eine positive ganze Zahl eingeben.</translation>
        </message>
    </context>
    <context>
        <name>CPaintGalleryDlg</name>
        <message>
            <source>Quantora Gallery</source>
            <translation>Quantora-Galerie</translation>
        </message>
        <message>
            <source>&amp;Insert</source>
            <translation>&amp;Einfügen</translation>
        </message>
        <message>
            <source>Insert the shape at the origin of the plan</source>
            <translation>Die Form am Ursprung des Plans einfügen</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>Remove the shape from the gallery</source>
            <translation>Die Form aus der Galerie entfernen</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
    </context>
    <context>
        <name>CPanelsProp</name>
        <message>
            <source>List only the panels of this product range</source>
            <translation>Nur die Platten dieses Produktsortiments auflisten</translation>
        </message>
        <message>
            <source>T&amp;ype:</source>
            <translation>T&amp;yp:</translation>
        </message>
        <message>
            <source>Sound Absorption:</source>
            <translation>Schallabsorption:</translation>
        </message>
        <message>
            <source>Sound absorption coefficient of the panel</source>
            <translation>Schallabsorptionsgrad der Platte</translation>
        </message>
        <message>
            <source>Sound Attenuation:</source>
            <translation>Schalldämmung:</translation>
        </message>
        <message>
            <source>Sound attenuation of the panel in dB</source>
            <translation>Schalllängsdämmung der Platte in dB</translation>
        </message>
        <message>
            <source>Light Reflectance:</source>
            <translation>Lichtreflexion:</translation>
        </message>
        <message>
            <source>Light reflectance of the panel's surface</source>
            <translation>Lichtreflexionsgrad der Plattenoberfläche</translation>
        </message>
    </context>
    <context>
        <name>CProfile</name>
        <message>
            <source>The setting %1 in "%2" is "%3", not a whole number from %4 to %5.</source>
            <translation>Die Einstellung %1 in „%2“ ist „%3“, keine ganze Zahl von %4 bis %5.</translation>
        </message>
        <message>
            <source>The setting %1 of %2 in "%3" is "%4", not a whole number from %5 to %6.</source>
            <translation>Die Einstellung %1 im Abschnitt %2 von „%3“ ist „%4“, keine ganze Zahl von %5 bis %6.</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPP</name>
        <message>
            <source>Basic Info</source>
            <translation>Grunddaten</translation>
        </message>
        <message>
            <source>The name of the project, as the reports show it</source>
            <translation>Der Name des Projekts, wie ihn die Berichte zeigen</translation>
        </message>
        <message>
            <source>Project &amp;Name:</source>
            <translation>Projekt&amp;name:</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>&amp;Datum:</translation>
        </message>
        <message>
            <source>&amp;Set a date</source>
            <translation>Datum &amp;festlegen</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPPModel</name>
        <message>
            <source>The project's date "%1" cannot be read as a date. It is kept as it is unless you change the date.</source>
            <translation>Das Datum „%1“ des Projekts lässt sich nicht als Datum lesen. Es bleibt so erhalten, solange Sie das Datum nicht ändern.</translation>
        </message>
        <message>
            <source>The project's date "%1" can be read as more than one day:
%2
It is kept as it is unless you set a date.</source>
            <translation>Das Datum „%1“ des Projekts lässt sich als mehr als ein Tag lesen:
%2
Es bleibt so erhalten, solange Sie kein Datum festlegen.</translation>
        </message>
    </context>
    <context>
        <name>CPropertySheet</name>
        <message>
            <source>&amp;Apply</source>
            <translation>Ü&amp;bernehmen</translation>
        </message>
        <message>
            <source>Store the changes and keep the window open</source>
            <translation>Die Änderungen speichern und das Fenster geöffnet lassen</translation>
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Zurück</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;Weiter &gt;</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Fertig stellen</translation>
        </message>
    </context>
    <context>
        <name>CQtSoundPlayer</name>
        <message>
            <source>The sounds cannot be played: %1</source>
            <translation>Die Töne können nicht abgespielt werden: %1</translation>
        </message>
        <message>
            <source>No sound output device is available.</source>
            <translation>Kein Audioausgabegerät verfügbar.</translation>
        </message>
        <message>
            <source>The sound file %1 cannot be played: it is not a WAV file that the sound system can decode.</source>
            <translation>Die Audiodatei %1 kann nicht abgespielt werden: Sie ist keine WAV-Datei, die das Audiosystem dekodieren kann.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraApp</name>
        <message>
            <source>%1 The default %2 is used.</source>
            <translation>%1 Der Standardwert %2 wird verwendet.</translation>
        </message>
        <message>
            <source>The settings database names the data file "%1" for %2. Only a file name without a folder is accepted; the data files in use are kept.</source>
            <translation>Die Einstellungsdatenbank nennt für %2 die Datendatei „%1“. Es wird nur ein Dateiname ohne Ordner angenommen; die verwendeten Datendateien bleiben.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraDoc</name>
        <message>
            <source>The previous state of the project could not be restored: %1</source>
            <translation>Der vorherige Zustand des Projekts konnte nicht wiederhergestellt werden: %1</translation>
        </message>
        <message>
            <source>The project "%1" cannot be opened: %2</source>
            <translation>Das Projekt „%1“ kann nicht geöffnet werden: %2</translation>
        </message>
        <message>
            <source>The project "%1" cannot be read: the file is damaged or incomplete (%2).</source>
            <translation>Das Projekt „%1“ kann nicht gelesen werden: Die Datei ist beschädigt oder unvollständig (%2).</translation>
        </message>
        <message>
            <source>The saved hours and extraordinary costs of the project "%1" could not be read; they are set to 0.</source>
            <translation>Die gespeicherten Stunden und Sonderkosten des Projekts „%1“ konnten nicht gelesen werden; sie werden auf 0 gesetzt.</translation>
        </message>
        <message>
            <source>project space %1 of %2 by %3 %4 across and %5 %4 up</source>
            <translation>Projektbereich %1 von %2 um %3 %4 horizontal und %5 %4 vertikal</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. Each of these project spaces has been moved as a whole (rooms, columns, dimension lines and annotations) by whole metres, so that it lies within that distance: %4. The file changes only when the project is saved.</source>
            <translation>Das Projekt „%1“ wurde horizontal oder vertikal mehr als %2 %3 vom Ursprung der Zeichnung entfernt gezeichnet, wo das Raster nicht verlegt werden kann. Jeder dieser Projektbereiche wurde als Ganzes (Räume, Stützen, Maßlinien und Anmerkungen) um ganze Meter verschoben, sodass er innerhalb dieser Entfernung liegt: %4. Die Datei ändert sich erst, wenn das Projekt gespeichert wird.</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. It has been moved as a whole (rooms, columns, dimension lines and annotations) by %4 %3 across and %5 %3 up, so that it lies within that distance. The file changes only when the project is saved.</source>
            <translation>Das Projekt „%1“ wurde horizontal oder vertikal mehr als %2 %3 vom Ursprung der Zeichnung entfernt gezeichnet, wo das Raster nicht verlegt werden kann. Es wurde als Ganzes (Räume, Stützen, Maßlinien und Anmerkungen) um %4 %3 horizontal und %5 %3 vertikal verschoben, sodass es innerhalb dieser Entfernung liegt. Die Datei ändert sich erst, wenn das Projekt gespeichert wird.</translation>
        </message>
        <message>
            <source>The project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the project is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>Das Projekt „%1“ ist zu breit für die Zeichnung: Seine Räume und Stützen erstrecken sich über %4 %3 horizontal und %5 %3 vertikal, und das Raster kann nur innerhalb von %2 %3 vom Ursprung der Zeichnung verlegt werden, in jede Richtung. Keine Verschiebung bringt sie alle innerhalb dieser Entfernung, daher bleibt das Projekt, wo die Datei es hat, und seine Deckensysteme mit einer Ecke jenseits dieser Entfernung werden nicht verlegt.</translation>
        </message>
        <message>
            <source>Project space %6 of %7 of the project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the space is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>Projektbereich %6 von %7 des Projekts „%1“ ist zu breit für die Zeichnung: Seine Räume und Stützen erstrecken sich über %4 %3 horizontal und %5 %3 vertikal, und das Raster kann nur innerhalb von %2 %3 vom Ursprung der Zeichnung verlegt werden, in jede Richtung. Keine Verschiebung bringt sie alle innerhalb dieser Entfernung, daher bleibt der Bereich, wo die Datei ihn hat, und seine Deckensysteme mit einer Ecke jenseits dieser Entfernung werden nicht verlegt.</translation>
        </message>
        <message>
            <source>The project was not saved to "%1": it holds a value that could not be read back (%2). The file is left as it was.</source>
            <translation>Das Projekt wurde nicht unter „%1“ gespeichert: Es enthält einen Wert, der sich nicht wieder lesen ließe (%2). Die Datei bleibt unverändert.</translation>
        </message>
        <message>
            <source>The project could not be saved to "%1": %2</source>
            <translation>Das Projekt konnte nicht unter „%1“ gespeichert werden: %2</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Unbenannt</translation>
        </message>
        <message>
            <source>The area must be a number from 0 to %1.</source>
            <translation>Die Fläche muss eine Zahl zwischen 0 und %1 sein.</translation>
        </message>
        <message>
            <source>Quantora Files (*.quantora)</source>
            <translation>Quantora-Dateien (*.quantora)</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Speichern unter</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Änderungen an %1 speichern?</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraView</name>
        <message>
            <source>Print Setup</source>
            <translation>Drucker einrichten</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Export ceiling system as XML</source>
            <translation>Deckensystem als XML exportieren</translation>
        </message>
        <message>
            <source>XML files (*.xml)</source>
            <translation>XML-Dateien (*.xml)</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Neu</translation>
        </message>
    </context>
    <context>
        <name>CReportProp</name>
        <message>
            <source>Paths</source>
            <translation>Pfade</translation>
        </message>
        <message>
            <source>Report Template Source Path</source>
            <translation>Quellpfad der Berichtsvorlagen</translation>
        </message>
        <message>
            <source>Folder of the guide-specification templates</source>
            <translation>Ordner der Vorlagen für Ausschreibungstexte</translation>
        </message>
        <message>
            <source>&amp;Path:</source>
            <translation>&amp;Pfad:</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Durchsuchen...</translation>
        </message>
        <message>
            <source>Choose the folder of the guide-specification templates</source>
            <translation>Den Ordner der Vorlagen für Ausschreibungstexte wählen</translation>
        </message>
        <message>
            <source>Current Report Template:</source>
            <translation>Aktuelle Berichtsvorlage:</translation>
        </message>
    </context>
    <context>
        <name>CResultsGrid</name>
        <message>
            <source>Ceiling Quantora Results</source>
            <translation>Ergebnisse von Ceiling Quantora</translation>
        </message>
    </context>
    <context>
        <name>CResultsView</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Bitte eine Zahl eingeben.</translation>
        </message>
        <message>
            <source>Text File (*.txt);;HTML Format (*.html)</source>
            <translation>Textdatei (*.txt);;HTML-Format (*.html)</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Ergebnisse exportieren</translation>
        </message>
    </context>
    <context>
        <name>CReverberationPanel</name>
        <message>
            <source> Reverberation Time </source>
            <translation> Nachhallzeit </translation>
        </message>
        <message>
            <source>&amp;Freq.:</source>
            <translation>&amp;Freq.:</translation>
        </message>
        <message>
            <source>Octave band (Hz) of the times shown</source>
            <translation>Oktavband (Hz) der angezeigten Zeiten</translation>
        </message>
        <message>
            <source>With&amp;out Treatm.</source>
            <translation>&amp;Ohne Maßn.</translation>
        </message>
        <message>
            <source> Apply &amp;Treatm.</source>
            <translation> &amp;Mit Maßn.</translation>
        </message>
        <message>
            <source>Compute the reverberation time without treatment</source>
            <translation>Die Nachhallzeit ohne Akustikmaßnahme berechnen</translation>
        </message>
        <message>
            <source>Compute the reverberation time with treatment</source>
            <translation>Die Nachhallzeit mit Akustikmaßnahme berechnen</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time without treatment sounds</source>
            <translation>Hören, wie ein Raum mit der 500-Hz-Zeit ohne Akustikmaßnahme klingt</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time with treatment sounds</source>
            <translation>Hören, wie ein Raum mit der 500-Hz-Zeit mit Akustikmaßnahme klingt</translation>
        </message>
        <message>
            <source>Play the demonstration without treatment</source>
            <translation>Die Demonstration ohne Akustikmaßnahme abspielen</translation>
        </message>
        <message>
            <source>Play the demonstration with treatment</source>
            <translation>Die Demonstration mit Akustikmaßnahme abspielen</translation>
        </message>
    </context>
    <context>
        <name>CSelectPropertySheetModel</name>
        <message>
            <source>Wedges</source>
            <translation>Keile</translation>
        </message>
        <message>
            <source>Hanger Bracket</source>
            <translation>Abhängerbügel</translation>
        </message>
        <message>
            <source>Z-Section Clip</source>
            <translation>Z-Profil-Clip</translation>
        </message>
        <message>
            <source>Main Runner Connectors</source>
            <translation>Hauptprofilverbinder</translation>
        </message>
        <message>
            <source>Wall Connector</source>
            <translation>Wandanschluss</translation>
        </message>
        <message>
            <source>MR &lt;-&gt; Spring Bar Connector</source>
            <translation>Verbinder HP &lt;-&gt; Federschiene</translation>
        </message>
        <message>
            <source>Spring Bar Connector</source>
            <translation>Federschienenverbinder</translation>
        </message>
        <message>
            <source>Plug-in Clip</source>
            <translation>Steckclip</translation>
        </message>
        <message>
            <source>Security Clip</source>
            <translation>Sicherungsclip</translation>
        </message>
        <message>
            <source>C&amp;W Wedges</source>
            <translation>C&amp;W-Keile</translation>
        </message>
        <message>
            <source>L Wedges</source>
            <translation>L-Keile</translation>
        </message>
        <message>
            <source>Accessories</source>
            <translation>Zubehör</translation>
        </message>
        <message>
            <source>This project keeps the currency it was made in, %1, and its ceiling items are priced in %1. The product data are now used in %2, so the items of this project cannot be chosen from them. A new project takes %2.</source>
            <translation>Dieses Projekt behält die Währung, in der es angelegt wurde, %1, und seine Deckenelemente sind in %1 bepreist. Die Produktdaten werden jetzt in %2 verwendet, daher können die Elemente dieses Projekts nicht daraus gewählt werden. Ein neues Projekt verwendet %2.</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Platten</translation>
        </message>
        <message>
            <source>Hangers</source>
            <translation>Abhänger</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Wandwinkel</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Leuchte</translation>
        </message>
    </context>
    <context>
        <name>CServices</name>
        <message>
            <source>No more than 255 different panel and light combinations can be placed in one space. Use one of the combinations already placed.</source>
            <translation>In einem Raum können nicht mehr als 255 verschiedene Kombinationen aus Platten und Leuchten platziert werden. Verwenden Sie eine der bereits platzierten Kombinationen.</translation>
        </message>
    </context>
    <context>
        <name>CSmtpSender</name>
        <message>
            <source>The server did not accept the user name or the password.</source>
            <translation>Der Server hat den Benutzernamen oder das Passwort nicht angenommen.</translation>
        </message>
        <message>
            <source>The server offers no encrypted connection, which the message needs.</source>
            <translation>Der Server bietet keine verschlüsselte Verbindung, die die Nachricht aber braucht.</translation>
        </message>
        <message>
            <source>The server refused to go on.</source>
            <translation>Der Server hat die Fortsetzung verweigert.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>Die Antwort des Servers war nicht verständlich.</translation>
        </message>
        <message>
            <source>The SMTP server could not be found.</source>
            <translation>Der SMTP-Server wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>The SMTP server could not be reached.</source>
            <translation>Der SMTP-Server ist nicht erreichbar.</translation>
        </message>
        <message>
            <source>The local address to send from (Bind To) cannot be used.</source>
            <translation>Die lokale Absendeadresse (Bind To) kann nicht verwendet werden.</translation>
        </message>
        <message>
            <source>The SMTP server stopped answering.</source>
            <translation>Der SMTP-Server antwortet nicht mehr.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>Es konnte keine sichere Verbindung zum Server hergestellt werden.</translation>
        </message>
        <message>
            <source>The server refused the message.</source>
            <translation>Der Server hat die Nachricht abgelehnt.</translation>
        </message>
        <message>
            <source>The connection to the server broke off.</source>
            <translation>Die Verbindung zum Server brach ab.</translation>
        </message>
        <message>
            <source>The message could not be sent.</source>
            <translation>Die Nachricht konnte nicht gesendet werden.</translation>
        </message>
        <message>
            <source>%1 (server: %2)</source>
            <translation>%1 (Server: %2)</translation>
        </message>
    </context>
    <context>
        <name>CSplashWnd</name>
        <message>
            <source>Suspended ceiling planning</source>
            <translation>Planung abgehängter Decken</translation>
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
            <translation>%1 nicht verlegt</translation>
        </message>
        <message>
            <source>Ceiling system</source>
            <translation>Deckensystem</translation>
        </message>
    </context>
    <context>
        <name>CTextDlgModel</name>
        <message>
            <source>New Gallery Item</source>
            <translation>Neues Galerieelement</translation>
        </message>
        <message>
            <source>Text Annotation</source>
            <translation>Textanmerkung</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Type the name of the new gallery item:</source>
            <translation>Geben Sie den Namen des neuen Galerieelements ein:</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Text:</translation>
        </message>
        <message>
            <source>Enter a text and press OK, or press Cancel.</source>
            <translation>Geben Sie einen Text ein und klicken Sie auf OK, oder klicken Sie auf Abbrechen.</translation>
        </message>
        <message>
            <source>A ceiling system name cannot contain "/", "\", ".." or control characters, cannot begin with a dot and has at most %1 characters.</source>
            <translation>Der Name eines Deckensystems darf weder „/“, „\“, „..“ noch Steuerzeichen enthalten, nicht mit einem Punkt beginnen und höchstens %1 Zeichen lang sein.</translation>
        </message>
        <message>
            <source>A file with this name already exists. Enter another name.</source>
            <translation>Eine Datei mit diesem Namen ist bereits vorhanden. Geben Sie einen anderen Namen ein.</translation>
        </message>
    </context>
    <context>
        <name>CWebDownload</name>
        <message>
            <source>Update Product Data via Internet</source>
            <translation>Produktdaten über Internet aktualisieren</translation>
        </message>
        <message>
            <source>Checking for product data updates ...</source>
            <translation>Suche nach Produktdaten-Aktualisierungen ...</translation>
        </message>
        <message>
            <source>Steps of the check</source>
            <translation>Schritte der Prüfung</translation>
        </message>
        <message>
            <source>Data of the current file received</source>
            <translation>Empfangene Daten der aktuellen Datei</translation>
        </message>
        <message>
            <source>Stop the check; files downloaded so far are discarded</source>
            <translation>Die Prüfung abbrechen; bisher heruntergeladene Dateien werden verworfen</translation>
        </message>
        <message>
            <source>Cancelling ...</source>
            <translation>Wird abgebrochen ...</translation>
        </message>
    </context>
    <context>
        <name>CZoomBox</name>
        <message>
            <source>Graphic Zoom</source>
            <translation>Grafikzoom</translation>
        </message>
        <message>
            <source>Text Zoom</source>
            <translation>Textzoom</translation>
        </message>
        <message>
            <source>Zoom of the drawing in percent</source>
            <translation>Zoom der Zeichnung in Prozent</translation>
        </message>
        <message>
            <source>Size of the results text in percent</source>
            <translation>Größe des Ergebnistexts in Prozent</translation>
        </message>
    </context>
    <context>
        <name>Command</name>
        <message>
            <source>The command could not be completed.</source>
            <translation>Der Befehl konnte nicht ausgeführt werden.</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>&amp;Linie</translation>
        </message>
        <message>
            <source>Draw a line</source>
            <translation>Eine Linie zeichnen</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Linie</translation>
        </message>
        <message>
            <source>&amp;Rectangle</source>
            <translation>&amp;Rechteck</translation>
        </message>
        <message>
            <source>Draw a rectangle</source>
            <translation>Ein Rechteck zeichnen</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>Rechteck</translation>
        </message>
        <message>
            <source>R&amp;ound Rectangle</source>
            <translation>Abgerundetes Rechte&amp;ck</translation>
        </message>
        <message>
            <source>Draw a rectangle with round corners</source>
            <translation>Ein Rechteck mit runden Ecken zeichnen</translation>
        </message>
        <message>
            <source>Round Rectangle</source>
            <translation>Abgerundetes Rechteck</translation>
        </message>
        <message>
            <source>&amp;Circle</source>
            <translation>&amp;Kreis</translation>
        </message>
        <message>
            <source>Draw a circle from its centre</source>
            <translation>Einen Kreis vom Mittelpunkt aus zeichnen</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Kreis</translation>
        </message>
        <message>
            <source>&amp;Arrow</source>
            <translation>&amp;Pfeil</translation>
        </message>
        <message>
            <source>Draw an arrow</source>
            <translation>Einen Pfeil zeichnen</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>Pfeil</translation>
        </message>
        <message>
            <source>&amp;Double Arrow</source>
            <translation>&amp;Doppelpfeil</translation>
        </message>
        <message>
            <source>Draw an arrow with two heads</source>
            <translation>Einen Pfeil mit zwei Spitzen zeichnen</translation>
        </message>
        <message>
            <source>Double Arrow</source>
            <translation>Doppelpfeil</translation>
        </message>
        <message>
            <source>&amp;Text</source>
            <translation>&amp;Text</translation>
        </message>
        <message>
            <source>Write a text on the plan</source>
            <translation>Einen Text in den Plan schreiben</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>&amp;Polygon</source>
            <translation>P&amp;olygon</translation>
        </message>
        <message>
            <source>Draw a line through several points; the right button ends it</source>
            <translation>Eine Linie durch mehrere Punkte zeichnen; die rechte Maustaste beendet sie</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>Polygon</translation>
        </message>
        <message>
            <source>&amp;Gallery ...</source>
            <translation>&amp;Galerie ...</translation>
        </message>
        <message>
            <source>Insert a shape kept in the gallery</source>
            <translation>Eine in der Galerie gespeicherte Form einfügen</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galerie</translation>
        </message>
        <message>
            <source>&amp;1</source>
            <translation>&amp;1</translation>
        </message>
        <message>
            <source>Thin line</source>
            <translation>Dünne Linie</translation>
        </message>
        <message>
            <source>Line weight 1</source>
            <translation>Linienstärke 1</translation>
        </message>
        <message>
            <source>&amp;2</source>
            <translation>&amp;2</translation>
        </message>
        <message>
            <source>Medium line</source>
            <translation>Mittlere Linie</translation>
        </message>
        <message>
            <source>Line weight 2</source>
            <translation>Linienstärke 2</translation>
        </message>
        <message>
            <source>&amp;3</source>
            <translation>&amp;3</translation>
        </message>
        <message>
            <source>Thick line</source>
            <translation>Dicke Linie</translation>
        </message>
        <message>
            <source>Line weight 3</source>
            <translation>Linienstärke 3</translation>
        </message>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Verschieben</translation>
        </message>
        <message>
            <source>Move the shape with the mouse</source>
            <translation>Die Form mit der Maus verschieben</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>&amp;Punkt verschieben</translation>
        </message>
        <message>
            <source>Move the polygon's point with the mouse</source>
            <translation>Den Punkt des Polygons mit der Maus verschieben</translation>
        </message>
        <message>
            <source>Co&amp;lour</source>
            <translation>&amp;Farbe</translation>
        </message>
        <message>
            <source>Choose the shape's colour</source>
            <translation>Die Farbe der Form wählen</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>&amp;Text ändern</translation>
        </message>
        <message>
            <source>Change the text</source>
            <translation>Den Text ändern</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Kopieren</translation>
        </message>
        <message>
            <source>Copy the shape</source>
            <translation>Die Form kopieren</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>Delete the shape</source>
            <translation>Die Form löschen</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Zur &amp;Galerie hinzufügen</translation>
        </message>
        <message>
            <source>Keep the shape in the gallery</source>
            <translation>Die Form in der Galerie speichern</translation>
        </message>
        <message>
            <source>&amp;Export Results...</source>
            <translation>Ergebnisse &amp;exportieren...</translation>
        </message>
        <message>
            <source>Save the results page as text or HTML</source>
            <translation>Die Ergebnisseite als Text oder HTML speichern</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Ergebnisse exportieren</translation>
        </message>
        <message>
            <source>Print Active Results Page</source>
            <translation>Aktive Ergebnisseite drucken</translation>
        </message>
        <message>
            <source>Print the results page shown</source>
            <translation>Die angezeigte Ergebnisseite drucken</translation>
        </message>
        <message>
            <source>Send By E&amp;mail...</source>
            <translation>Per E-&amp;Mail senden...</translation>
        </message>
        <message>
            <source>Send the results page by e-mail</source>
            <translation>Die Ergebnisseite per E-Mail senden</translation>
        </message>
        <message>
            <source>Send By Email</source>
            <translation>Per E-Mail senden</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Neu</translation>
        </message>
        <message>
            <source>Create a new project</source>
            <translation>Ein neues Projekt erstellen</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>Ö&amp;ffnen...</translation>
        </message>
        <message>
            <source>Open an existing project</source>
            <translation>Ein vorhandenes Projekt öffnen</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Dieses Projekt öffnen</translation>
        </message>
        <message>
            <source>&amp;4</source>
            <translation>&amp;4</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Quit the application; prompts to save projects</source>
            <translation>Die Anwendung beenden; fragt nach dem Speichern der Projekte</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>&amp;About Ceiling Quantora from Korvandel...</source>
            <translation>Inf&amp;o über Ceiling Quantora von Korvandel...</translation>
        </message>
        <message>
            <source>Display program information, version number and copyright</source>
            <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Help &amp;Topics</source>
            <translation>Hilfe&amp;themen</translation>
        </message>
        <message>
            <source>List Help topics</source>
            <translation>Hilfethemen auflisten</translation>
        </message>
        <message>
            <source>Help Topics</source>
            <translation>Hilfethemen</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>Display help for the current task or command</source>
            <translation>Hilfe zur aktuellen Aufgabe oder zum Befehl anzeigen</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>&amp;Symbolleiste</translation>
        </message>
        <message>
            <source>Show or hide the toolbar</source>
            <translation>Symbolleiste ein- oder ausblenden</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Symbolleiste</translation>
        </message>
        <message>
            <source>&amp;OnDraw</source>
            <translation>&amp;Darstellung</translation>
        </message>
        <message>
            <source>Show or hide the OnDraw toolbar</source>
            <translation>Symbolleiste Darstellung ein- oder ausblenden</translation>
        </message>
        <message>
            <source>Too&amp;ls</source>
            <translation>&amp;Werkzeuge</translation>
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation>Symbolleiste Werkzeuge ein- oder ausblenden</translation>
        </message>
        <message>
            <source>&amp;Edit Point</source>
            <translation>&amp;Punkt bearbeiten</translation>
        </message>
        <message>
            <source>Show or hide the Edit Point toolbar</source>
            <translation>Symbolleiste Punkt bearbeiten ein- oder ausblenden</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>&amp;Rasterreihe bearbeiten</translation>
        </message>
        <message>
            <source>Show or hide the Edit Grid Row toolbar</source>
            <translation>Symbolleiste Rasterreihe bearbeiten ein- oder ausblenden</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zoom</translation>
        </message>
        <message>
            <source>Show or hide the Zoom toolbar</source>
            <translation>Symbolleiste Zoom ein- oder ausblenden</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>&amp;Ergebnisse</translation>
        </message>
        <message>
            <source>Show or hide the Results toolbar</source>
            <translation>Symbolleiste Ergebnisse ein- oder ausblenden</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>St&amp;ützen</translation>
        </message>
        <message>
            <source>Show or hide the Columns toolbar</source>
            <translation>Symbolleiste Stützen ein- oder ausblenden</translation>
        </message>
        <message>
            <source>&amp;Dimlines</source>
            <translation>&amp;Maßlinien</translation>
        </message>
        <message>
            <source>Show or hide the Dimlines toolbar</source>
            <translation>Symbolleiste Maßlinien ein- oder ausblenden</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>Ma&amp;len</translation>
        </message>
        <message>
            <source>Show or hide the Paint toolbar</source>
            <translation>Symbolleiste Malen ein- oder ausblenden</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>S&amp;tatusleiste</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>Statusleiste ein- oder ausblenden</translation>
        </message>
        <message>
            <source>Status Bar</source>
            <translation>Statusleiste</translation>
        </message>
        <message>
            <source>Ne&amp;xt Pane</source>
            <translation>&amp;Nächster Bereich</translation>
        </message>
        <message>
            <source>Switch to the next window pane</source>
            <translation>Zum nächsten Fensterbereich wechseln</translation>
        </message>
        <message>
            <source>Next Pane</source>
            <translation>Nächster Bereich</translation>
        </message>
        <message>
            <source>Pre&amp;vious Pane</source>
            <translation>&amp;Vorheriger Bereich</translation>
        </message>
        <message>
            <source>Switch back to the previous window pane</source>
            <translation>Zurück zum vorherigen Fensterbereich wechseln</translation>
        </message>
        <message>
            <source>Previous Pane</source>
            <translation>Vorheriger Bereich</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>S&amp;chließen</translation>
        </message>
        <message>
            <source>Close the active project</source>
            <translation>Das aktive Projekt schließen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Speichern</translation>
        </message>
        <message>
            <source>Save the active project</source>
            <translation>Das aktive Projekt speichern</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Speichern &amp;unter...</translation>
        </message>
        <message>
            <source>Save the active project with a new name</source>
            <translation>Das aktive Projekt unter neuem Namen speichern</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Speichern unter</translation>
        </message>
        <message>
            <source>Page Set&amp;up...</source>
            <translation>Seite ein&amp;richten...</translation>
        </message>
        <message>
            <source>Change the printing margins and the printer</source>
            <translation>Druckränder und Drucker ändern</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Seite einrichten</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>Druc&amp;ker einrichten...</translation>
        </message>
        <message>
            <source>Change the printer and printing options</source>
            <translation>Drucker und Druckoptionen ändern</translation>
        </message>
        <message>
            <source>Print Setup</source>
            <translation>Drucker einrichten</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Drucken...</translation>
        </message>
        <message>
            <source>Print the drawing</source>
            <translation>Die Zeichnung drucken</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Print &amp;Direct</source>
            <translation>&amp;Direkt drucken</translation>
        </message>
        <message>
            <source>Print the drawing without asking</source>
            <translation>Die Zeichnung ohne Rückfrage drucken</translation>
        </message>
        <message>
            <source>Print Direct</source>
            <translation>Direkt drucken</translation>
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation>Druck&amp;vorschau</translation>
        </message>
        <message>
            <source>Show the printed pages</source>
            <translation>Die gedruckten Seiten anzeigen</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <translation>Druckvorschau</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Rückgängig</translation>
        </message>
        <message>
            <source>Undo the last change</source>
            <translation>Die letzte Änderung rückgängig machen</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>Wieder&amp;herstellen</translation>
        </message>
        <message>
            <source>Redo the change undone last</source>
            <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Wiederherstellen</translation>
        </message>
        <message>
            <source>Drawing &amp;Step On/Off</source>
            <translation>&amp;Fangraster ein/aus</translation>
        </message>
        <message>
            <source>Show the drawing step and snap to it</source>
            <translation>Das Fangraster anzeigen und daran fangen</translation>
        </message>
        <message>
            <source>Drawing Step</source>
            <translation>Fangraster</translation>
        </message>
        <message>
            <source>Draw Shap&amp;e</source>
            <translation>&amp;Form zeichnen</translation>
        </message>
        <message>
            <source>Show room outlines and columns</source>
            <translation>Raumumrisse und Stützen anzeigen</translation>
        </message>
        <message>
            <source>Draw Shape</source>
            <translation>Form zeichnen</translation>
        </message>
        <message>
            <source>Draw Secondary Grid/Spacer &amp;Bar</source>
            <translation>&amp;Sekundärraster/Abstandhalter zeichnen</translation>
        </message>
        <message>
            <source>Show the secondary grid</source>
            <translation>Das Sekundärraster anzeigen</translation>
        </message>
        <message>
            <source>Draw Secondary Grid</source>
            <translation>Sekundärraster zeichnen</translation>
        </message>
        <message>
            <source>Draw &amp;Main Runners</source>
            <translation>&amp;Hauptprofile zeichnen</translation>
        </message>
        <message>
            <source>Show the main runners</source>
            <translation>Die Hauptprofile anzeigen</translation>
        </message>
        <message>
            <source>Draw Main Runners</source>
            <translation>Hauptprofile zeichnen</translation>
        </message>
        <message>
            <source>Draw &amp;Long Cross Tees</source>
            <translation>&amp;Lange Querprofile zeichnen</translation>
        </message>
        <message>
            <source>Show the long cross tees</source>
            <translation>Die langen Querprofile anzeigen</translation>
        </message>
        <message>
            <source>Draw Long Cross Tees</source>
            <translation>Lange Querprofile zeichnen</translation>
        </message>
        <message>
            <source>Draw S&amp;hort Cross Tees</source>
            <translation>&amp;Kurze Querprofile zeichnen</translation>
        </message>
        <message>
            <source>Show the short cross tees</source>
            <translation>Die kurzen Querprofile anzeigen</translation>
        </message>
        <message>
            <source>Draw Short Cross Tees</source>
            <translation>Kurze Querprofile zeichnen</translation>
        </message>
        <message>
            <source>Draw &amp;Dimensions</source>
            <translation>&amp;Bemaßung zeichnen</translation>
        </message>
        <message>
            <source>Show the dimension lines</source>
            <translation>Die Maßlinien anzeigen</translation>
        </message>
        <message>
            <source>Draw Dimensions</source>
            <translation>Bemaßung zeichnen</translation>
        </message>
        <message>
            <source>Draw H&amp;angers</source>
            <translation>&amp;Abhänger zeichnen</translation>
        </message>
        <message>
            <source>Show the hangers</source>
            <translation>Die Abhänger anzeigen</translation>
        </message>
        <message>
            <source>Draw Hangers</source>
            <translation>Abhänger zeichnen</translation>
        </message>
        <message>
            <source>Draw &amp;Cells</source>
            <translation>F&amp;elder zeichnen</translation>
        </message>
        <message>
            <source>Show the panel cells</source>
            <translation>Die Plattenfelder anzeigen</translation>
        </message>
        <message>
            <source>Draw Cells</source>
            <translation>Felder zeichnen</translation>
        </message>
        <message>
            <source>&amp;Graphics/Text Results</source>
            <translation>&amp;Grafik-/Textergebnisse</translation>
        </message>
        <message>
            <source>Switch between the drawing and the results</source>
            <translation>Zwischen Zeichnung und Ergebnissen umschalten</translation>
        </message>
        <message>
            <source>Graphics/Text</source>
            <translation>Grafik/Text</translation>
        </message>
        <message>
            <source>&amp;Centre drawings</source>
            <translation>Zeichnungen &amp;zentrieren</translation>
        </message>
        <message>
            <source>Centre the drawing in the window</source>
            <translation>Die Zeichnung im Fenster zentrieren</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Zentrieren</translation>
        </message>
        <message>
            <source>Zoom &amp;in</source>
            <translation>Ver&amp;größern</translation>
        </message>
        <message>
            <source>Enlarge the drawing</source>
            <translation>Die Zeichnung vergrößern</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Vergrößern</translation>
        </message>
        <message>
            <source>Zoom &amp;out</source>
            <translation>Ver&amp;kleinern</translation>
        </message>
        <message>
            <source>Reduce the drawing</source>
            <translation>Die Zeichnung verkleinern</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Verkleinern</translation>
        </message>
        <message>
            <source>C&amp;ustom zoom</source>
            <translation>&amp;Benutzerdefinierter Zoom</translation>
        </message>
        <message>
            <source>Drag a rectangle to fill the window with</source>
            <translation>Ein Rechteck aufziehen, das das Fenster ausfüllen soll</translation>
        </message>
        <message>
            <source>Custom zoom</source>
            <translation>Benutzerdefinierter Zoom</translation>
        </message>
        <message>
            <source>&amp;Best Fit</source>
            <translation>&amp;Einpassen</translation>
        </message>
        <message>
            <source>Fit the whole drawing into the window</source>
            <translation>Die ganze Zeichnung in das Fenster einpassen</translation>
        </message>
        <message>
            <source>Best Fit</source>
            <translation>Einpassen</translation>
        </message>
        <message>
            <source>1:1&amp;00</source>
            <translation>1:1&amp;00</translation>
        </message>
        <message>
            <source>Draw at the scale 1:100</source>
            <translation>Im Maßstab 1:100 zeichnen</translation>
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
            <translation>Im Maßstab 1:50 zeichnen</translation>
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
            <translation>Im Maßstab 1:25 zeichnen</translation>
        </message>
        <message>
            <source>1:25</source>
            <translation>1:25</translation>
        </message>
        <message>
            <source>&amp;Detailed</source>
            <translation>&amp;Detailliert</translation>
        </message>
        <message>
            <source>Results page Detailed</source>
            <translation>Ergebnisseite Detailliert</translation>
        </message>
        <message>
            <source>Detailed</source>
            <translation>Detailliert</translation>
        </message>
        <message>
            <source>&amp;Overhead and Profit</source>
            <translation>&amp;Gemeinkosten und Gewinn</translation>
        </message>
        <message>
            <source>Results page Overhead and Profit</source>
            <translation>Ergebnisseite Gemeinkosten und Gewinn</translation>
        </message>
        <message>
            <source>Overhead and Profit</source>
            <translation>Gemeinkosten und Gewinn</translation>
        </message>
        <message>
            <source>&amp;Waste</source>
            <translation>&amp;Verschnitt</translation>
        </message>
        <message>
            <source>Results page Waste</source>
            <translation>Ergebnisseite Verschnitt</translation>
        </message>
        <message>
            <source>Waste</source>
            <translation>Verschnitt</translation>
        </message>
        <message>
            <source>Order &amp;Form</source>
            <translation>&amp;Bestellformular</translation>
        </message>
        <message>
            <source>Results page Order Form</source>
            <translation>Ergebnisseite Bestellformular</translation>
        </message>
        <message>
            <source>Order Form</source>
            <translation>Bestellformular</translation>
        </message>
        <message>
            <source>&amp;Global Results</source>
            <translation>Gesamte&amp;rgebnisse</translation>
        </message>
        <message>
            <source>Results of every open project</source>
            <translation>Ergebnisse aller geöffneten Projekte</translation>
        </message>
        <message>
            <source>Global Results</source>
            <translation>Gesamtergebnisse</translation>
        </message>
        <message>
            <source>Export ceiling system as X&amp;ML</source>
            <translation>Deckensystem als X&amp;ML exportieren</translation>
        </message>
        <message>
            <source>Write the active ceiling system as an XML file</source>
            <translation>Das aktive Deckensystem als XML-Datei schreiben</translation>
        </message>
        <message>
            <source>Export XML</source>
            <translation>XML exportieren</translation>
        </message>
        <message>
            <source>&amp;Change From/To Main Runner</source>
            <translation>&amp;Hauptprofil umschalten</translation>
        </message>
        <message>
            <source>Swap the selected row between main runner and cross tee</source>
            <translation>Die gewählte Reihe zwischen Hauptprofil und Querprofil umschalten</translation>
        </message>
        <message>
            <source>Main Runner</source>
            <translation>Hauptprofil</translation>
        </message>
        <message>
            <source>Change &amp;type</source>
            <translation>&amp;Typ ändern</translation>
        </message>
        <message>
            <source>Change panels or lights of the selected cells</source>
            <translation>Platten oder Leuchten der gewählten Felder ändern</translation>
        </message>
        <message>
            <source>Change type</source>
            <translation>Typ ändern</translation>
        </message>
        <message>
            <source>&amp;Area ...</source>
            <translation>&amp;Fläche ...</translation>
        </message>
        <message>
            <source>A room given by its area alone</source>
            <translation>Ein Raum, nur durch seine Fläche angegeben</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Fläche</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>&amp;Neu...</translation>
        </message>
        <message>
            <source>Grid and panels of the room</source>
            <translation>Raster und Platten des Raums</translation>
        </message>
        <message>
            <source>New Grid</source>
            <translation>Neues Raster</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>Edit the laid-out grid</source>
            <translation>Das verlegte Raster bearbeiten</translation>
        </message>
        <message>
            <source>Edit Grid</source>
            <translation>Raster bearbeiten</translation>
        </message>
        <message>
            <source>Ceiling &amp;Items...</source>
            <translation>Decken&amp;artikel...</translation>
        </message>
        <message>
            <source>The items of the active ceiling system</source>
            <translation>Die Artikel des aktiven Deckensystems</translation>
        </message>
        <message>
            <source>Ceiling Items</source>
            <translation>Deckenartikel</translation>
        </message>
        <message>
            <source>Guide sp&amp;ec ...</source>
            <translation>Ausschreibungs&amp;text ...</translation>
        </message>
        <message>
            <source>The guide specification of the ceiling system</source>
            <translation>Der Ausschreibungstext des Deckensystems</translation>
        </message>
        <message>
            <source>Guide spec</source>
            <translation>Ausschreibungstext</translation>
        </message>
        <message>
            <source>&amp;Acoustic...</source>
            <translation>A&amp;kustik...</translation>
        </message>
        <message>
            <source>The reverberation time of the room</source>
            <translation>Die Nachhallzeit des Raums</translation>
        </message>
        <message>
            <source>Acoustic</source>
            <translation>Akustik</translation>
        </message>
        <message>
            <source>Create Panels</source>
            <translation>Platten erstellen</translation>
        </message>
        <message>
            <source>Create panels in the cells</source>
            <translation>Platten in den Feldern erstellen</translation>
        </message>
        <message>
            <source>Context &amp;Help</source>
            <translation>&amp;Kontexthilfe</translation>
        </message>
        <message>
            <source>Help on what is clicked next</source>
            <translation>Hilfe zu dem, was als Nächstes angeklickt wird</translation>
        </message>
        <message>
            <source>Context Help</source>
            <translation>Kontexthilfe</translation>
        </message>
        <message>
            <source>&amp;Predefined Systems ...</source>
            <translation>&amp;Vordefinierte Systeme ...</translation>
        </message>
        <message>
            <source>Apply or store a predefined ceiling system</source>
            <translation>Ein vordefiniertes Deckensystem anwenden oder speichern</translation>
        </message>
        <message>
            <source>Predefined Systems</source>
            <translation>Vordefinierte Systeme</translation>
        </message>
        <message>
            <source>Pro&amp;ject Details ...</source>
            <translation>Projekt&amp;details ...</translation>
        </message>
        <message>
            <source>Project name, date and customer</source>
            <translation>Projektname, Datum und Kunde</translation>
        </message>
        <message>
            <source>Project Details</source>
            <translation>Projektdetails</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <translation>&amp;Optionen...</translation>
        </message>
        <message>
            <source>Program options</source>
            <translation>Programmoptionen</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Internet &amp;Update ...</source>
            <translation>&amp;Internet-Aktualisierung ...</translation>
        </message>
        <message>
            <source>Update the product data via Internet</source>
            <translation>Die Produktdaten über Internet aktualisieren</translation>
        </message>
        <message>
            <source>Internet Update</source>
            <translation>Internet-Aktualisierung</translation>
        </message>
        <message>
            <source>Korvandel &amp;Web Site</source>
            <translation>Korvandel-&amp;Website</translation>
        </message>
        <message>
            <source>Open the manufacturer's web site</source>
            <translation>Die Website des Herstellers öffnen</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>Website</translation>
        </message>
        <message>
            <source>Show the results dialog</source>
            <translation>Den Ergebnisdialog anzeigen</translation>
        </message>
        <message>
            <source>Cancel tool</source>
            <translation>Werkzeug abbrechen</translation>
        </message>
        <message>
            <source>Give up the tool in progress</source>
            <translation>Das laufende Werkzeug abbrechen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Point edit ended</source>
            <translation>Punktbearbeitung beendet</translation>
        </message>
        <message>
            <source>Zoom box</source>
            <translation>Zoomrahmen</translation>
        </message>
        <message>
            <source>Outline finished</source>
            <translation>Umriss fertig</translation>
        </message>
        <message>
            <source>Auto-scroll ended</source>
            <translation>Automatischer Bildlauf beendet</translation>
        </message>
        <message>
            <source>Repaint</source>
            <translation>Neu zeichnen</translation>
        </message>
        <message>
            <source>Last corner removed</source>
            <translation>Letzte Ecke entfernt</translation>
        </message>
        <message>
            <source>Start-up menu</source>
            <translation>Startdialog</translation>
        </message>
        <message>
            <source>&amp;Polygonal...</source>
            <translation>&amp;Polygonal...</translation>
        </message>
        <message>
            <source>A new room drawn corner by corner</source>
            <translation>Ein neuer Raum, Ecke für Ecke gezeichnet</translation>
        </message>
        <message>
            <source>Polygonal Shape</source>
            <translation>Polygonform</translation>
        </message>
        <message>
            <source>&amp;Rectangular...</source>
            <translation>&amp;Rechteckig...</translation>
        </message>
        <message>
            <source>A new rectangular room</source>
            <translation>Ein neuer rechteckiger Raum</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Rechteckige Form</translation>
        </message>
        <message>
            <source>Delete the active room</source>
            <translation>Den aktiven Raum löschen</translation>
        </message>
        <message>
            <source>Delete Room</source>
            <translation>Raum löschen</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Nach &amp;oben</translation>
        </message>
        <message>
            <source>The active room one place later</source>
            <translation>Den aktiven Raum eine Stelle nach hinten</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Nach oben</translation>
        </message>
        <message>
            <source>Move Do&amp;wn</source>
            <translation>Nach &amp;unten</translation>
        </message>
        <message>
            <source>The active room one place earlier</source>
            <translation>Den aktiven Raum eine Stelle nach vorn</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Nach unten</translation>
        </message>
        <message>
            <source>&amp;Move ...</source>
            <translation>&amp;Verschieben ...</translation>
        </message>
        <message>
            <source>Move the selected corner</source>
            <translation>Die gewählte Ecke verschieben</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Ecke verschieben</translation>
        </message>
        <message>
            <source>&amp;Insert ...</source>
            <translation>E&amp;infügen ...</translation>
        </message>
        <message>
            <source>Insert a corner after the selected one</source>
            <translation>Eine Ecke nach der gewählten einfügen</translation>
        </message>
        <message>
            <source>Insert Corner</source>
            <translation>Ecke einfügen</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Entfernen</translation>
        </message>
        <message>
            <source>Remove the selected corner</source>
            <translation>Die gewählte Ecke entfernen</translation>
        </message>
        <message>
            <source>Remove Corner</source>
            <translation>Ecke entfernen</translation>
        </message>
        <message>
            <source>&amp;Adjust grid</source>
            <translation>Raster &amp;ausrichten</translation>
        </message>
        <message>
            <source>The drawing step starts at the selected corner</source>
            <translation>Das Fangraster beginnt an der gewählten Ecke</translation>
        </message>
        <message>
            <source>Adjust grid</source>
            <translation>Raster ausrichten</translation>
        </message>
        <message>
            <source>&amp;Enable/Disable Perimeter</source>
            <translation>Wandwinkel &amp;ein/aus</translation>
        </message>
        <message>
            <source>Perimeter trim on or off for the selected wall</source>
            <translation>Wandwinkel für die gewählte Wand ein- oder ausschalten</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Wandwinkel</translation>
        </message>
        <message>
            <source>&amp;Dim Shape Parallel</source>
            <translation>&amp;Form parallel bemaßen</translation>
        </message>
        <message>
            <source>Dimension lines along the outline</source>
            <translation>Maßlinien entlang des Umrisses</translation>
        </message>
        <message>
            <source>Dim Shape Parallel</source>
            <translation>Form parallel bemaßen</translation>
        </message>
        <message>
            <source>Dim Grid Parallel</source>
            <translation>Raster parallel bemaßen</translation>
        </message>
        <message>
            <source>&amp;Undimension Corner</source>
            <translation>Ecken&amp;bemaßung entfernen</translation>
        </message>
        <message>
            <source>Remove the dimensioning of the corner</source>
            <translation>Die Bemaßung der Ecke entfernen</translation>
        </message>
        <message>
            <source>Undimension Corner</source>
            <translation>Eckenbemaßung entfernen</translation>
        </message>
        <message>
            <source>&amp;Rectangular</source>
            <translation>&amp;Rechteckig</translation>
        </message>
        <message>
            <source>A new rectangular column</source>
            <translation>Eine neue rechteckige Stütze</translation>
        </message>
        <message>
            <source>Rectangular Column</source>
            <translation>Rechteckige Stütze</translation>
        </message>
        <message>
            <source>R&amp;ounded</source>
            <translation>R&amp;und</translation>
        </message>
        <message>
            <source>A new rounded column</source>
            <translation>Eine neue runde Stütze</translation>
        </message>
        <message>
            <source>Rounded Column</source>
            <translation>Runde Stütze</translation>
        </message>
        <message>
            <source>&amp;Polygonal</source>
            <translation>&amp;Polygonal</translation>
        </message>
        <message>
            <source>A new polygonal column</source>
            <translation>Eine neue polygonale Stütze</translation>
        </message>
        <message>
            <source>Polygonal Column</source>
            <translation>Polygonale Stütze</translation>
        </message>
        <message>
            <source>Con&amp;vert to polygon</source>
            <translation>In Polygon &amp;umwandeln</translation>
        </message>
        <message>
            <source>The selected column becomes polygonal</source>
            <translation>Die gewählte Stütze wird polygonal</translation>
        </message>
        <message>
            <source>Convert to polygon</source>
            <translation>In Polygon umwandeln</translation>
        </message>
        <message>
            <source>Move the selected column</source>
            <translation>Die gewählte Stütze verschieben</translation>
        </message>
        <message>
            <source>Move Column</source>
            <translation>Stütze verschieben</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>&amp;Drehen</translation>
        </message>
        <message>
            <source>Rotate the selected column</source>
            <translation>Die gewählte Stütze drehen</translation>
        </message>
        <message>
            <source>Rotate Column</source>
            <translation>Stütze drehen</translation>
        </message>
        <message>
            <source>Delete the selected column</source>
            <translation>Die gewählte Stütze löschen</translation>
        </message>
        <message>
            <source>Delete Column</source>
            <translation>Stütze löschen</translation>
        </message>
        <message>
            <source>Copy the selected column or shape</source>
            <translation>Die gewählte Stütze oder Form kopieren</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>&amp;Ausschneiden</translation>
        </message>
        <message>
            <source>Cut the selected column</source>
            <translation>Die gewählte Stütze ausschneiden</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>E&amp;infügen</translation>
        </message>
        <message>
            <source>Paste the copied column or shape</source>
            <translation>Die kopierte Stütze oder Form einfügen</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>D&amp;XF Import ...</source>
            <translation>D&amp;XF-Import ...</translation>
        </message>
        <message>
            <source>Rooms from a DXF drawing</source>
            <translation>Räume aus einer DXF-Zeichnung</translation>
        </message>
        <message>
            <source>DXF Import</source>
            <translation>DXF-Import</translation>
        </message>
        <message>
            <source>&amp;Horizontal</source>
            <translation>&amp;Horizontal</translation>
        </message>
        <message>
            <source>A new horizontal dimension line</source>
            <translation>Eine neue horizontale Maßlinie</translation>
        </message>
        <message>
            <source>Horizontal Dimension</source>
            <translation>Horizontale Bemaßung</translation>
        </message>
        <message>
            <source>&amp;Vertical</source>
            <translation>&amp;Vertikal</translation>
        </message>
        <message>
            <source>A new vertical dimension line</source>
            <translation>Eine neue vertikale Maßlinie</translation>
        </message>
        <message>
            <source>Vertical Dimension</source>
            <translation>Vertikale Bemaßung</translation>
        </message>
        <message>
            <source>&amp;Slant</source>
            <translation>&amp;Schräg</translation>
        </message>
        <message>
            <source>A new slanted dimension line</source>
            <translation>Eine neue schräge Maßlinie</translation>
        </message>
        <message>
            <source>Slant Dimension</source>
            <translation>Schräge Bemaßung</translation>
        </message>
        <message>
            <source>Move the selected dimension line</source>
            <translation>Die gewählte Maßlinie verschieben</translation>
        </message>
        <message>
            <source>Move Dimension</source>
            <translation>Bemaßung verschieben</translation>
        </message>
        <message>
            <source>&amp;Auto Create</source>
            <translation>&amp;Automatisch erstellen</translation>
        </message>
        <message>
            <source>Dimension lines along the walls</source>
            <translation>Maßlinien entlang der Wände</translation>
        </message>
        <message>
            <source>Wall Dimensions</source>
            <translation>Wandbemaßung</translation>
        </message>
        <message>
            <source>Delete the selected dimension line</source>
            <translation>Die gewählte Maßlinie löschen</translation>
        </message>
        <message>
            <source>Delete Dimension</source>
            <translation>Bemaßung löschen</translation>
        </message>
        <message>
            <source>&amp;Properties</source>
            <translation>&amp;Eigenschaften</translation>
        </message>
        <message>
            <source>Properties of the selected dimension line</source>
            <translation>Eigenschaften der gewählten Maßlinie</translation>
        </message>
        <message>
            <source>Dimension Properties</source>
            <translation>Bemaßungseigenschaften</translation>
        </message>
        <message>
            <source>Delete A&amp;ll</source>
            <translation>Alle lö&amp;schen</translation>
        </message>
        <message>
            <source>Delete every dimension line</source>
            <translation>Alle Maßlinien löschen</translation>
        </message>
        <message>
            <source>Delete All Dimensions</source>
            <translation>Alle Bemaßungen löschen</translation>
        </message>
        <message>
            <source>&amp;New Legend</source>
            <translation>&amp;Neue Legende</translation>
        </message>
        <message>
            <source>Place a new legend</source>
            <translation>Eine neue Legende platzieren</translation>
        </message>
        <message>
            <source>New Legend</source>
            <translation>Neue Legende</translation>
        </message>
        <message>
            <source>Move the legend</source>
            <translation>Die Legende verschieben</translation>
        </message>
        <message>
            <source>Move Legend</source>
            <translation>Legende verschieben</translation>
        </message>
        <message>
            <source>Resi&amp;ze</source>
            <translation>&amp;Größe ändern</translation>
        </message>
        <message>
            <source>Resize the legend</source>
            <translation>Die Größe der Legende ändern</translation>
        </message>
        <message>
            <source>Resize Legend</source>
            <translation>Legendengröße ändern</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation>E&amp;igenschaften...</translation>
        </message>
        <message>
            <source>Properties of the legend</source>
            <translation>Eigenschaften der Legende</translation>
        </message>
        <message>
            <source>Legend Properties</source>
            <translation>Legendeneigenschaften</translation>
        </message>
        <message>
            <source>Remove the legend</source>
            <translation>Die Legende entfernen</translation>
        </message>
        <message>
            <source>Remove Legend</source>
            <translation>Legende entfernen</translation>
        </message>
    </context>
    <context>
        <name>DatabaseCheck</name>
        <message>
            <source>It is not a database the program can read.</source>
            <translation>Es ist keine Datenbank, die das Programm lesen kann.</translation>
        </message>
    </context>
    <context>
        <name>DrawingLimit</name>
        <message>
            <source>The corner lies outside the drawing: a corner can lie at most %1 %2 from the origin, across and up.</source>
            <translation>Die Ecke liegt außerhalb der Zeichnung: Eine Ecke darf höchstens %1 %2 vom Ursprung entfernt liegen, horizontal wie vertikal.</translation>
        </message>
        <message>
            <source>X and Y must be numbers.</source>
            <translation>X und Y müssen Zahlen sein.</translation>
        </message>
    </context>
    <context>
        <name>IUserInterface</name>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>Edit R&amp;oom Corner</source>
            <translation>Raum&amp;ecke bearbeiten</translation>
        </message>
        <message>
            <source>Edit Peri&amp;meter</source>
            <translation>&amp;Wandwinkel bearbeiten</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Ra&amp;sterreihe bearbeiten</translation>
        </message>
        <message>
            <source>Edit Pa&amp;nel</source>
            <translation>&amp;Platte bearbeiten</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <source>&amp;Toolbars</source>
            <translation>S&amp;ymbolleisten</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zoom</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Werkzeuge</translation>
        </message>
        <message>
            <source>&amp;Shape</source>
            <translation>&amp;Form</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Neu</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Stützen</translation>
        </message>
        <message>
            <source>&amp;Dimensions</source>
            <translation>Bemaß&amp;ung</translation>
        </message>
        <message>
            <source>Ceiling &amp;Grid</source>
            <translation>Decken&amp;raster</translation>
        </message>
        <message>
            <source>Create &amp;Legend</source>
            <translation>&amp;Legende erstellen</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>&amp;Ergebnisse</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>&amp;Malen</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
    </context>
    <context>
        <name>OnlineCommands</name>
        <message>
            <source>No web server is set up for this installation, so the web site cannot be shown.</source>
            <translation>Für diese Installation ist kein Webserver eingerichtet; die Website kann daher nicht angezeigt werden.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>DXF Import</source>
            <translation>DXF-Import</translation>
        </message>
        <message>
            <source>DXF drawings (*.dxf);;All files (*)</source>
            <translation>DXF-Zeichnungen (*.dxf);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>A modular light takes the place of the panel; the light is removed.</source>
            <translation>Eine Rastereinbauleuchte tritt an die Stelle der Platte; die Leuchte wird entfernt.</translation>
        </message>
    </context>
    <context>
        <name>CStringTable</name>
        <message>
            <source>135</source>
            <extracomment>Incompatible data file version.</extracomment>
            <translation>Inkompatible Version der Datendatei.</translation>
        </message>
        <message>
            <source>137</source>
            <extracomment>Short Cross Sections</extracomment>
            <translation>Kurze Querprofile</translation>
        </message>
        <message>
            <source>138</source>
            <extracomment>All data in this project will be lost.</extracomment>
            <translation>Alle Daten in diesem Projekt gehen verloren.</translation>
        </message>
        <message>
            <source>140</source>
            <extracomment>User Address</extracomment>
            <translation>Benutzeradresse</translation>
        </message>
        <message>
            <source>141</source>
            <extracomment>Long Cross Sections</extracomment>
            <translation>Lange Querprofile</translation>
        </message>
        <message>
            <source>142</source>
            <extracomment>The grid items have different colours. Do you really want items of different colours?</extracomment>
            <translation>Die Rasterteile haben unterschiedliche Farben. Wollen Sie wirklich Teile in unterschiedlichen Farben?</translation>
        </message>
        <message>
            <source>145</source>
            <extracomment>An anti-corrosive grid should be used: select a grid with a resistance of 100% RH.</extracomment>
            <translation>Es sollte ein korrosionsgeschütztes Raster verwendet werden: Wählen Sie ein Raster mit einer Beständigkeit von 100 % rel. F.</translation>
        </message>
        <message>
            <source>148</source>
            <extracomment>Ceiling Items</extracomment>
            <translation>Deckenartikel</translation>
        </message>
        <message>
            <source>149</source>
            <extracomment>Main Runners</extracomment>
            <translation>Hauptprofile</translation>
        </message>
        <message>
            <source>150</source>
            <extracomment>Program Options</extracomment>
            <translation>Programmoptionen</translation>
        </message>
        <message>
            <source>152</source>
            <extracomment>The data file does not exist. Please select the correct source data file in the Options dialog box.</extracomment>
            <translation>Die Datendatei existiert nicht. Bitte wählen Sie im Dialog Optionen die richtige Quelldatendatei.</translation>
        </message>
        <message>
            <source>153</source>
            <extracomment>There is no active ceiling system. Double-click in the room shape you want to activate.</extracomment>
            <translation>Es gibt kein aktives Deckensystem. Doppelklicken Sie in die Raumform, die Sie aktivieren möchten.</translation>
        </message>
        <message>
            <source>155</source>
            <extracomment>Main Channels</extracomment>
            <translation>Haupt-U-Profile</translation>
        </message>
        <message>
            <source>156</source>
            <extracomment>Panels</extracomment>
            <translation>Platten</translation>
        </message>
        <message>
            <source>157</source>
            <extracomment>Hangers</extracomment>
            <translation>Abhänger</translation>
        </message>
        <message>
            <source>158</source>
            <extracomment>Accessories</extracomment>
            <translation>Zubehör</translation>
        </message>
        <message>
            <source>159</source>
            <extracomment>Wedges</extracomment>
            <translation>Keile</translation>
        </message>
        <message>
            <source>160</source>
            <extracomment>Hanger Bracket</extracomment>
            <translation>Abhängerbügel</translation>
        </message>
        <message>
            <source>162</source>
            <extracomment>Z Section</extracomment>
            <translation>Z-Profil</translation>
        </message>
        <message>
            <source>163</source>
            <extracomment>Noggin Tee</extracomment>
            <translation>Zwischenprofil</translation>
        </message>
        <message>
            <source>164</source>
            <extracomment>Spacer Bar</extracomment>
            <translation>Abstandhalter</translation>
        </message>
        <message>
            <source>165</source>
            <extracomment>Z section Clip</extracomment>
            <translation>Z-Profil-Clip</translation>
        </message>
        <message>
            <source>166</source>
            <extracomment>Main Runner Connectors</extracomment>
            <translation>Hauptprofilverbinder</translation>
        </message>
        <message>
            <source>167</source>
            <extracomment>- new system -</extracomment>
            <translation>- neues System -</translation>
        </message>
        <message>
            <source>168</source>
            <extracomment>Hook-on 5mm bevel</extracomment>
            <translation>Einhängesystem 5-mm-Fase</translation>
        </message>
        <message>
            <source>169</source>
            <extracomment>Hook-on 3mm bevel</extracomment>
            <translation>Einhängesystem 3-mm-Fase</translation>
        </message>
        <message>
            <source>170</source>
            <extracomment>Spring Bar</extracomment>
            <translation>Federschiene</translation>
        </message>
        <message>
            <source>171</source>
            <extracomment>MR &lt;-&gt; Spring Bar Connector</extracomment>
            <translation>Verbinder HP &lt;-&gt; Federschiene</translation>
        </message>
        <message>
            <source>172</source>
            <extracomment>Spring Bar Connector</extracomment>
            <translation>Federschienenverbinder</translation>
        </message>
        <message>
            <source>173</source>
            <extracomment>Plug-in Clip</extracomment>
            <translation>Steckclip</translation>
        </message>
        <message>
            <source>174</source>
            <extracomment>Security Clip</extracomment>
            <translation>Sicherungsclip</translation>
        </message>
        <message>
            <source>175</source>
            <extracomment>Ceiling System</extracomment>
            <translation>Deckensystem</translation>
        </message>
        <message>
            <source>177</source>
            <extracomment>Do you really want to delete this grid system?</extracomment>
            <translation>Wollen Sie dieses Rastersystem wirklich löschen?</translation>
        </message>
        <message>
            <source>178</source>
            <extracomment>C&amp;W Wedges</extracomment>
            <translation>C&amp;W-Keile</translation>
        </message>
        <message>
            <source>179</source>
            <extracomment>L Wedges</extracomment>
            <translation>L-Keile</translation>
        </message>
        <message>
            <source>195</source>
            <extracomment>Fast Start-up Menu</extracomment>
            <translation>Schnellstartdialog</translation>
        </message>
        <message>
            <source>548</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s</extracomment>
            <translation>Beim Senden der Nachricht ist ein Fehler aufgetreten. Fehler: %d
Beschreibung: %s</translation>
        </message>
        <message>
            <source>549</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s, Response: %s</extracomment>
            <translation>Beim Senden der Nachricht ist ein Fehler aufgetreten. Fehler: %d
Beschreibung: %s, Antwort: %s</translation>
        </message>
        <message>
            <source>2002</source>
            <extracomment>OnDraw</extracomment>
            <translation>Darstellung</translation>
        </message>
        <message>
            <source>2003</source>
            <extracomment>Tools</extracomment>
            <translation>Werkzeuge</translation>
        </message>
        <message>
            <source>2004</source>
            <extracomment>Edit Point</extracomment>
            <translation>Punkt bearbeiten</translation>
        </message>
        <message>
            <source>2005</source>
            <extracomment>Edit Grid Row</extracomment>
            <translation>Rasterreihe bearbeiten</translation>
        </message>
        <message>
            <source>2006</source>
            <extracomment>Zoom</extracomment>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>2007</source>
            <extracomment>Results</extracomment>
            <translation>Ergebnisse</translation>
        </message>
        <message>
            <source>2008</source>
            <extracomment>Toolbar</extracomment>
            <translation>Symbolleiste</translation>
        </message>
        <message>
            <source>2009</source>
            <extracomment>Columns</extracomment>
            <translation>Stützen</translation>
        </message>
        <message>
            <source>2010</source>
            <extracomment>Dimlines</extracomment>
            <translation>Maßlinien</translation>
        </message>
        <message>
            <source>2011</source>
            <extracomment>Paint</extracomment>
            <translation>Malen</translation>
        </message>
        <message>
            <source>17669</source>
            <extracomment>Nr.</extracomment>
            <translation>Nr.</translation>
        </message>
        <message>
            <source>17670</source>
            <extracomment>Description</extracomment>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>17671</source>
            <extracomment>Item no.</extracomment>
            <translation>Art.-Nr.</translation>
        </message>
        <message>
            <source>17672</source>
            <extracomment>pcs</extracomment>
            <translation>Stk.</translation>
        </message>
        <message>
            <source>17673</source>
            <extracomment>Cart.</extracomment>
            <translation>Kart.</translation>
        </message>
        <message>
            <source>17674</source>
            <extracomment>kg</extracomment>
            <translation>kg</translation>
        </message>
        <message>
            <source>17675</source>
            <extracomment>Nett pr.</extracomment>
            <translation>Nettopr.</translation>
        </message>
        <message>
            <source>17677</source>
            <extracomment>Gross pr.</extracomment>
            <translation>Bruttopr.</translation>
        </message>
        <message>
            <source>17678</source>
            <extracomment>Total</extracomment>
            <translation>Summe</translation>
        </message>
        <message>
            <source>17679</source>
            <extracomment>m2/m</extracomment>
            <translation>m2/m</translation>
        </message>
        <message>
            <source>17680</source>
            <extracomment>Waste (%)</extracomment>
            <translation>Verschnitt (%)</translation>
        </message>
        <message>
            <source>17682</source>
            <extracomment>Total Surface :</extracomment>
            <translation>Gesamtfläche :</translation>
        </message>
        <message>
            <source>17683</source>
            <extracomment>Layout of Korvandel ceiling: </extracomment>
            <translation>Verlegeplan der Korvandel-Decke: </translation>
        </message>
        <message>
            <source>17684</source>
            <extracomment>Out of shape!</extracomment>
            <translation>Außerhalb der Form!</translation>
        </message>
        <message>
            <source>17685</source>
            <extracomment>There are more cells with this ID. Do you want to change only the active cell?</extracomment>
            <translation>Es gibt mehrere Felder mit dieser ID. Wollen Sie nur das aktive Feld ändern?</translation>
        </message>
        <message>
            <source>17686</source>
            <extracomment>Do you want to update your data with the current selection?</extracomment>
            <translation>Wollen Sie Ihre Daten mit der aktuellen Auswahl aktualisieren?</translation>
        </message>
        <message>
            <source>17687</source>
            <extracomment>Labour</extracomment>
            <translation>Lohn</translation>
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
            <translation>Satz/h</translation>
        </message>
        <message>
            <source>17693</source>
            <extracomment>Quantity</extracomment>
            <translation>Menge</translation>
        </message>
        <message>
            <source>17694</source>
            <extracomment>Extra Labour</extracomment>
            <translation>Zusätzlicher Lohn</translation>
        </message>
        <message>
            <source>17695</source>
            <extracomment>Direct Cost</extracomment>
            <translation>Direkte Kosten</translation>
        </message>
        <message>
            <source>17696</source>
            <extracomment>Non-Skilled</extracomment>
            <translation>Hilfsarbeiter</translation>
        </message>
        <message>
            <source>17697</source>
            <extracomment>Foreman</extracomment>
            <translation>Vorarbeiter</translation>
        </message>
        <message>
            <source>17698</source>
            <extracomment>Overhead Labour %</extracomment>
            <translation>Gemeinkosten Lohn %</translation>
        </message>
        <message>
            <source>17699</source>
            <extracomment>Overhead Material %</extracomment>
            <translation>Gemeinkosten Material %</translation>
        </message>
        <message>
            <source>17700</source>
            <extracomment>Break Even Cost</extracomment>
            <translation>Selbstkosten</translation>
        </message>
        <message>
            <source>17701</source>
            <extracomment>Profit %</extracomment>
            <translation>Gewinn %</translation>
        </message>
        <message>
            <source>17702</source>
            <extracomment>Total Installation Cost</extracomment>
            <translation>Gesamte Montagekosten</translation>
        </message>
        <message>
            <source>17703</source>
            <extracomment>Extraordinary Cost</extracomment>
            <translation>Sonderkosten</translation>
        </message>
        <message>
            <source>17704</source>
            <extracomment>Material and Carpenter Labour</extracomment>
            <translation>Material und Monteurlohn</translation>
        </message>
        <message>
            <source>17705</source>
            <extracomment>This file will be converted to the new version.</extracomment>
            <translation>Diese Datei wird in die neue Version konvertiert.</translation>
        </message>
        <message>
            <source>17707</source>
            <extracomment>The database currency is not compatible. Please select another data market or define an exchange rate for this currency in Options.</extracomment>
            <translation>Die Währung der Datenbank ist nicht kompatibel. Bitte wählen Sie einen anderen Datenmarkt oder legen Sie in Optionen einen Wechselkurs für diese Währung fest.</translation>
        </message>
        <message>
            <source>17708</source>
            <extracomment>Customer Info</extracomment>
            <translation>Kundendaten</translation>
        </message>
        <message>
            <source>17709</source>
            <extracomment>Attic Stock (%)</extracomment>
            <translation>Reservematerial (%)</translation>
        </message>
        <message>
            <source>17710</source>
            <extracomment>Carpenter Labour</extracomment>
            <translation>Monteurlohn</translation>
        </message>
        <message>
            <source>17711</source>
            <extracomment>Tax</extracomment>
            <translation>Steuer</translation>
        </message>
        <message>
            <source>17712</source>
            <extracomment>On Panels</extracomment>
            <translation>Auf Platten</translation>
        </message>
        <message>
            <source>17713</source>
            <extracomment>Other</extracomment>
            <translation>Sonstige</translation>
        </message>
        <message>
            <source>17714</source>
            <extracomment>On Labour</extracomment>
            <translation>Auf Lohn</translation>
        </message>
        <message>
            <source>17715</source>
            <extracomment>Street Address</extracomment>
            <translation>Straße</translation>
        </message>
        <message>
            <source>17716</source>
            <extracomment>City &amp; Zip Code</extracomment>
            <translation>PLZ &amp; Ort</translation>
        </message>
        <message>
            <source>17717</source>
            <extracomment>Phone</extracomment>
            <translation>Telefon</translation>
        </message>
        <message>
            <source>17718</source>
            <extracomment>Email</extracomment>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>17719</source>
            <extracomment>Supplier</extracomment>
            <translation>Lieferant</translation>
        </message>
        <message>
            <source>17720</source>
            <extracomment>Client</extracomment>
            <translation>Kunde</translation>
        </message>
        <message>
            <source>17723</source>
            <extracomment>Only Surface</extracomment>
            <translation>Nur Fläche</translation>
        </message>
        <message>
            <source>17724</source>
            <extracomment>Rectangular Shape</extracomment>
            <translation>Rechteckige Form</translation>
        </message>
        <message>
            <source>17725</source>
            <extracomment>Polygonal Shape</extracomment>
            <translation>Polygonform</translation>
        </message>
        <message>
            <source>17726</source>
            <extracomment>Guide spec</extracomment>
            <translation>Ausschreibungstext</translation>
        </message>
        <message>
            <source>17727</source>
            <extracomment>Acoustic</extracomment>
            <translation>Akustik</translation>
        </message>
        <message>
            <source>17728</source>
            <extracomment>Professional Mode</extracomment>
            <translation>Profi-Modus</translation>
        </message>
        <message>
            <source>17729</source>
            <extracomment>All</extracomment>
            <translation>Alle</translation>
        </message>
        <message>
            <source>17730</source>
            <extracomment>Wall Connector</extracomment>
            <translation>Wandanschluss</translation>
        </message>
        <message>
            <source>18455</source>
            <extracomment>The lines intersect.</extracomment>
            <translation>Die Linien schneiden sich.</translation>
        </message>
        <message>
            <source>18458</source>
            <extracomment>You have to add one more point.</extracomment>
            <translation>Sie müssen noch einen Punkt hinzufügen.</translation>
        </message>
        <message>
            <source>18459</source>
            <extracomment>At least the minimum number of points has to be set.</extracomment>
            <translation>Es muss mindestens die Mindestanzahl an Punkten gesetzt werden.</translation>
        </message>
        <message>
            <source>18462</source>
            <extracomment>The value is too large. The old value is restored.</extracomment>
            <translation>Der Wert ist zu groß. Der alte Wert wird wiederhergestellt.</translation>
        </message>
        <message>
            <source>18463</source>
            <extracomment>Too many lights.</extracomment>
            <translation>Zu viele Leuchten.</translation>
        </message>
        <message>
            <source>18464</source>
            <extracomment>The column you have created lies inside another column. This is not allowed.</extracomment>
            <translation>Die erstellte Stütze liegt innerhalb einer anderen Stütze. Das ist nicht zulässig.</translation>
        </message>
        <message>
            <source>18466</source>
            <extracomment>You can add a new shape or replace the current shape. Do you want to add a new shape?</extracomment>
            <translation>Sie können eine neue Form hinzufügen oder die aktuelle Form ersetzen. Wollen Sie eine neue Form hinzufügen?</translation>
        </message>
        <message>
            <source>18467</source>
            <extracomment>Project Details</extracomment>
            <translation>Projektdetails</translation>
        </message>
        <message>
            <source>18468</source>
            <extracomment>Move the column to its new position</extracomment>
            <translation>Die Stütze an ihre neue Position verschieben</translation>
        </message>
        <message>
            <source>18469</source>
            <extracomment>Ready</extracomment>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>18470</source>
            <extracomment>Move the mouse to choose the distance of the dimension line</extracomment>
            <translation>Maus bewegen, um den Abstand der Maßlinie zu wählen</translation>
        </message>
        <message>
            <source>18471</source>
            <extracomment>Set the second point</extracomment>
            <translation>Zweiten Punkt setzen</translation>
        </message>
        <message>
            <source>18472</source>
            <extracomment>Click the reference point</extracomment>
            <translation>Auf den Bezugspunkt klicken</translation>
        </message>
        <message>
            <source>18473</source>
            <extracomment>Set the first point</extracomment>
            <translation>Ersten Punkt setzen</translation>
        </message>
        <message>
            <source>18474</source>
            <extracomment>To add a new grid system type with preselected data, you have to create one first. In the main program window, click "New Grid" and select all the required information.</extracomment>
            <translation>Um einen neuen Rastersystemtyp mit vorgewählten Daten hinzuzufügen, müssen Sie zuerst einen erstellen. Klicken Sie im Hauptfenster auf „Neues Raster“ und wählen Sie alle erforderlichen Angaben.</translation>
        </message>
        <message>
            <source>18475</source>
            <extracomment>DATE</extracomment>
            <translation>DATUM</translation>
        </message>
        <message>
            <source>18476</source>
            <extracomment>REQUESTED DATE OF DELIVERY</extracomment>
            <translation>GEWÜNSCHTES LIEFERDATUM</translation>
        </message>
        <message>
            <source>18477</source>
            <extracomment>ORDER NUMBER</extracomment>
            <translation>BESTELLNUMMER</translation>
        </message>
        <message>
            <source>18478</source>
            <extracomment>DELIVERY ADDRESS</extracomment>
            <translation>LIEFERADRESSE</translation>
        </message>
        <message>
            <source>18479</source>
            <extracomment>METHOD OF PAYMENT</extracomment>
            <translation>ZAHLUNGSART</translation>
        </message>
        <message>
            <source>18480</source>
            <extracomment>METHOD OF TRANSPORT</extracomment>
            <translation>TRANSPORTART</translation>
        </message>
        <message>
            <source>18481</source>
            <extracomment>ORDERED BY</extracomment>
            <translation>BESTELLT VON</translation>
        </message>
        <message>
            <source>18482</source>
            <extracomment>PREPAYMENT</extracomment>
            <translation>VORAUSKASSE</translation>
        </message>
        <message>
            <source>18483</source>
            <extracomment>ON CREDIT</extracomment>
            <translation>AUF RECHNUNG</translation>
        </message>
        <message>
            <source>18484</source>
            <extracomment>PICK-UP</extracomment>
            <translation>ABHOLUNG</translation>
        </message>
        <message>
            <source>18486</source>
            <extracomment>You placed lights in the grid layout graphically. The number of lights does not match the value entered before in the Grid Edit dialog box. It will be synchronized with the graphic layout.</extracomment>
            <translation>Sie haben Leuchten grafisch in den Rasterplan gesetzt. Die Anzahl der Leuchten stimmt nicht mit dem zuvor im Dialog Raster bearbeiten eingegebenen Wert überein. Sie wird mit dem grafischen Plan abgeglichen.</translation>
        </message>
        <message>
            <source>18495</source>
            <extracomment>The product data were updated successfully.</extracomment>
            <translation>Die Produktdaten wurden erfolgreich aktualisiert.</translation>
        </message>
        <message>
            <source>18497</source>
            <extracomment>Error: only URLs beginning with https:// can be used.</extracomment>
            <translation>Fehler: Nur URLs, die mit https:// beginnen, können verwendet werden.</translation>
        </message>
        <message>
            <source>18500</source>
            <extracomment>Calculating results ...</extracomment>
            <translation>Ergebnisse werden berechnet ...</translation>
        </message>
        <message>
            <source>18501</source>
            <extracomment>Creating panels ...</extracomment>
            <translation>Platten werden erstellt ...</translation>
        </message>
        <message>
            <source>18502</source>
            <extracomment>Processing ...</extracomment>
            <translation>Verarbeitung ...</translation>
        </message>
        <message>
            <source>18505</source>
            <extracomment>Client:</extracomment>
            <translation>Kunde:</translation>
        </message>
        <message>
            <source>18506</source>
            <extracomment>Contact:</extracomment>
            <translation>Kontakt:</translation>
        </message>
        <message>
            <source>18511</source>
            <extracomment>Contact your Korvandel technical office for the text of this guide specification.</extracomment>
            <translation>Den Text dieses Ausschreibungstexts erhalten Sie bei Ihrem technischen Büro von Korvandel.</translation>
        </message>
        <message>
            <source>18512</source>
            <extracomment>Korvandel</extracomment>
            <translation>Korvandel</translation>
        </message>
        <message>
            <source>18513</source>
            <extracomment>Project Details</extracomment>
            <translation>Projektdetails</translation>
        </message>
        <message>
            <source>18516</source>
            <extracomment>You are running Quantora for the first time. Please select the program language and the country of the database file.</extracomment>
            <translation>Sie starten Quantora zum ersten Mal. Bitte wählen Sie die Programmsprache und das Land der Datenbankdatei.</translation>
        </message>
        <message>
            <source>18517</source>
            <extracomment>You can insert a column only in the active shape. Double-click the room to activate it.</extracomment>
            <translation>Sie können eine Stütze nur in die aktive Form einfügen. Doppelklicken Sie auf den Raum, um ihn zu aktivieren.</translation>
        </message>
        <message>
            <source>18518</source>
            <extracomment>A column cannot lie inside another column.</extracomment>
            <translation>Eine Stütze darf nicht innerhalb einer anderen Stütze liegen.</translation>
        </message>
        <message>
            <source>18519</source>
            <extracomment>Detailed</extracomment>
            <translation>Detailliert</translation>
        </message>
        <message>
            <source>18520</source>
            <extracomment>New Ceiling System Name</extracomment>
            <translation>Name des neuen Deckensystems</translation>
        </message>
        <message>
            <source>18521</source>
            <extracomment>Detailed results</extracomment>
            <translation>Detaillierte Ergebnisse</translation>
        </message>
        <message>
            <source>18522</source>
            <extracomment>Overhead and Profit</extracomment>
            <translation>Gemeinkosten und Gewinn</translation>
        </message>
        <message>
            <source>18523</source>
            <extracomment>Waste Results</extracomment>
            <translation>Verschnittergebnisse</translation>
        </message>
        <message>
            <source>18524</source>
            <extracomment>Order Form</extracomment>
            <translation>Bestellformular</translation>
        </message>
        <message>
            <source>18526</source>
            <extracomment>English UK</extracomment>
            <translation>Englisch UK</translation>
        </message>
        <message>
            <source>18527</source>
            <extracomment>English US</extracomment>
            <translation>Englisch US</translation>
        </message>
        <message>
            <source>18528</source>
            <extracomment>Spanish</extracomment>
            <translation>Spanisch</translation>
        </message>
        <message>
            <source>18529</source>
            <extracomment>German</extracomment>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>18530</source>
            <extracomment>French</extracomment>
            <translation>Französisch</translation>
        </message>
        <message>
            <source>18531</source>
            <extracomment>Russian</extracomment>
            <translation>Russisch</translation>
        </message>
        <message>
            <source>18532</source>
            <extracomment>Polish</extracomment>
            <translation>Polnisch</translation>
        </message>
        <message>
            <source>18533</source>
            <extracomment>Chinese</extracomment>
            <translation>Chinesisch</translation>
        </message>
        <message>
            <source>18534</source>
            <extracomment>Quantora: Results for Labour Cost Calculations - </extracomment>
            <translation>Quantora: Ergebnisse der Lohnkostenberechnung - </translation>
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
            <translation>ft²</translation>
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
            <translation>Typ</translation>
        </message>
        <message>
            <source>18544</source>
            <extracomment>Value</extracomment>
            <translation>Wert</translation>
        </message>
        <message>
            <source>18545</source>
            <extracomment>( Main )</extracomment>
            <translation>( Haupt )</translation>
        </message>
        <message>
            <source>18546</source>
            <extracomment>( Secondary )</extracomment>
            <translation>( Sekundär )</translation>
        </message>
        <message>
            <source>18547</source>
            <extracomment>( Channel )</extracomment>
            <translation>( U-Profil )</translation>
        </message>
        <message>
            <source>18548</source>
            <extracomment>Properties</extracomment>
            <translation>Eigenschaften</translation>
        </message>
        <message>
            <source>18549</source>
            <extracomment>Arabic (Windows)</extracomment>
            <translation>Arabisch (Windows)</translation>
        </message>
        <message>
            <source>18550</source>
            <extracomment>Baltic (Windows)</extracomment>
            <translation>Baltisch (Windows)</translation>
        </message>
        <message>
            <source>18551</source>
            <extracomment>Central European (ISO)</extracomment>
            <translation>Mitteleuropäisch (ISO)</translation>
        </message>
        <message>
            <source>18552</source>
            <extracomment>Central European (Windows)</extracomment>
            <translation>Mitteleuropäisch (Windows)</translation>
        </message>
        <message>
            <source>18553</source>
            <extracomment>Chinese Simplified (GB2312)</extracomment>
            <translation>Chinesisch vereinfacht (GB2312)</translation>
        </message>
        <message>
            <source>18554</source>
            <extracomment>Chinese Simplified (HZ)</extracomment>
            <translation>Chinesisch vereinfacht (HZ)</translation>
        </message>
        <message>
            <source>18555</source>
            <extracomment>Chinese Traditional (Big5)</extracomment>
            <translation>Chinesisch traditionell (Big5)</translation>
        </message>
        <message>
            <source>18556</source>
            <extracomment>Cyrillic (KOI8-R)</extracomment>
            <translation>Kyrillisch (KOI8-R)</translation>
        </message>
        <message>
            <source>18557</source>
            <extracomment>Cyrillic (Windows)</extracomment>
            <translation>Kyrillisch (Windows)</translation>
        </message>
        <message>
            <source>18558</source>
            <extracomment>Greek (Windows)</extracomment>
            <translation>Griechisch (Windows)</translation>
        </message>
        <message>
            <source>18559</source>
            <extracomment>Hebrew (Windows)</extracomment>
            <translation>Hebräisch (Windows)</translation>
        </message>
        <message>
            <source>18560</source>
            <extracomment>Japanese (JIS)</extracomment>
            <translation>Japanisch (JIS)</translation>
        </message>
        <message>
            <source>18561</source>
            <extracomment>Korean</extracomment>
            <translation>Koreanisch</translation>
        </message>
        <message>
            <source>18562</source>
            <extracomment>Korean (EUC)</extracomment>
            <translation>Koreanisch (EUC)</translation>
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
            <translation>Türkisch (Windows)</translation>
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
            <translation>Vietnamesisch (Windows)</translation>
        </message>
        <message>
            <source>18569</source>
            <extracomment>Western European (ISO)</extracomment>
            <translation>Westeuropäisch (ISO)</translation>
        </message>
        <message>
            <source>18570</source>
            <extracomment>Western European (Windows)</extracomment>
            <translation>Westeuropäisch (Windows)</translation>
        </message>
        <message>
            <source>18571</source>
            <extracomment>None</extracomment>
            <translation>Keine</translation>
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
            <translation>Nicht festgelegt</translation>
        </message>
        <message>
            <source>18576</source>
            <extracomment>Low</extracomment>
            <translation>Niedrig</translation>
        </message>
        <message>
            <source>18577</source>
            <extracomment>Normal</extracomment>
            <translation>Normal</translation>
        </message>
        <message>
            <source>18578</source>
            <extracomment>High</extracomment>
            <translation>Hoch</translation>
        </message>
        <message>
            <source>18579</source>
            <extracomment>ANY_IP_ADDRESS</extracomment>
            <translation>ANY_IP_ADDRESS</translation>
        </message>
        <message>
            <source>18580</source>
            <extracomment>Please specify a valid SMTP host.</extracomment>
            <translation>Bitte geben Sie einen gültigen SMTP-Host an.</translation>
        </message>
        <message>
            <source>18581</source>
            <extracomment>Please specify a valid user name.</extracomment>
            <translation>Bitte geben Sie einen gültigen Benutzernamen an.</translation>
        </message>
        <message>
            <source>18582</source>
            <extracomment>You need to configure your settings first.</extracomment>
            <translation>Sie müssen zuerst Ihre Einstellungen konfigurieren.</translation>
        </message>
        <message>
            <source>18585</source>
            <extracomment>Dorado</extracomment>
            <translation>Dorado</translation>
        </message>
        <message>
            <source>18586</source>
            <extracomment>The operation was not completed successfully. Please check your Internet connection and firewall settings and try again.</extracomment>
            <translation>Der Vorgang wurde nicht erfolgreich abgeschlossen. Bitte prüfen Sie Ihre Internetverbindung und die Firewall-Einstellungen und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>18588</source>
            <extracomment>Hold down clip</extracomment>
            <translation>Niederhalteklammer</translation>
        </message>
        <message>
            <source>18589</source>
            <extracomment>Dutch</extracomment>
            <translation>Niederländisch</translation>
        </message>
        <message>
            <source>18590</source>
            <extracomment>The data file does not exist. Would you like to download it from the Internet?</extracomment>
            <translation>Die Datendatei existiert nicht. Möchten Sie sie aus dem Internet herunterladen?</translation>
        </message>
        <message>
            <source>18591</source>
            <extracomment>There are currently no ceiling systems available for the selected country. Please go to the Tools/Options menu and select another country on the Regional Settings tab.</extracomment>
            <translation>Für das gewählte Land sind derzeit keine Deckensysteme verfügbar. Bitte wählen Sie im Menü Werkzeuge/Optionen auf der Registerkarte Ländereinstellungen ein anderes Land.</translation>
        </message>
        <message>
            <source>18592</source>
            <extracomment>Page %d of %d</extracomment>
            <translation>Seite %d von %d</translation>
        </message>
        <message>
            <source>18593</source>
            <extracomment>Italian</extracomment>
            <translation>Italienisch</translation>
        </message>
        <message>
            <source>18594</source>
            <extracomment>None</extracomment>
            <translation>Keine</translation>
        </message>
        <message>
            <source>18595</source>
            <extracomment>Solid</extracomment>
            <translation>Durchgezogen</translation>
        </message>
        <message>
            <source>18596</source>
            <extracomment>Dashed</extracomment>
            <translation>Gestrichelt</translation>
        </message>
        <message>
            <source>18597</source>
            <extracomment>A non-corrosive hanger has been selected. This hanger is only available in the standard length.</extracomment>
            <translation>Ein korrosionsbeständiger Abhänger wurde gewählt. Dieser Abhänger ist nur in Standardlänge erhältlich.</translation>
        </message>
        <message>
            <source>18598</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. Select a different hanger, decrease the plenum depth or select a connection that extends the hanger, if one is available. Click Yes to change the selection or No to continue.</extracomment>
            <translation>Die Abhängehöhe ist größer als die max. Länge des gewählten Abhängers. Wählen Sie einen anderen Abhänger, verringern Sie die Abhängehöhe oder wählen Sie, falls verfügbar, eine Verbindung, die den Abhänger verlängert. Klicken Sie auf Ja, um die Auswahl zu ändern, oder auf Nein, um fortzufahren.</translation>
        </message>
        <message>
            <source>18599</source>
            <extracomment>Important Notices:</extracomment>
            <translation>Wichtige Hinweise:</translation>
        </message>
        <message>
            <source>18601</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. You should change your selection.</extracomment>
            <translation>Die Abhängehöhe ist größer als die max. Länge des gewählten Abhängers. Sie sollten Ihre Auswahl ändern.</translation>
        </message>
        <message>
            <source>18602</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora von Korvandel</translation>
        </message>
        <message>
            <source>18611</source>
            <extracomment>This file is not a Quantora project.</extracomment>
            <translation>Diese Datei ist kein Quantora-Projekt.</translation>
        </message>
        <message>
            <source>32839</source>
            <extracomment>The points of a dimension line cannot be equal. Set the second point again.</extracomment>
            <translation>Die Punkte einer Maßlinie dürfen nicht gleich sein. Setzen Sie den zweiten Punkt erneut.</translation>
        </message>
        <message>
            <source>32860</source>
            <extracomment>Order to</extracomment>
            <translation>Bestellung an</translation>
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
            <translation>Klicken Sie hier, wenn Sie die Nachhallzeit eines Raums berechnen möchten.</translation>
        </message>
        <message>
            <source>32880</source>
            <extracomment>Click here if you want to create a guide specification for a suspended ceiling system.</extracomment>
            <translation>Klicken Sie hier, wenn Sie einen Ausschreibungstext für ein abgehängtes Deckensystem erstellen möchten.</translation>
        </message>
        <message>
            <source>32881</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling without drawing the room's shape.</extracomment>
            <translation>Klicken Sie hier, wenn Sie die Menge aller für die Decke benötigten Artikel berechnen möchten, ohne die Raumform zu zeichnen.</translation>
        </message>
        <message>
            <source>32882</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a rectangular room.</extracomment>
            <translation>Klicken Sie hier, wenn Sie die Menge aller für die Decke eines rechteckigen Raums benötigten Artikel berechnen möchten.</translation>
        </message>
        <message>
            <source>32883</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a polygonal room.</extracomment>
            <translation>Klicken Sie hier, wenn Sie die Menge aller für die Decke eines polygonalen Raums benötigten Artikel berechnen möchten.</translation>
        </message>
        <message>
            <source>32884</source>
            <extracomment>Click here if you want to use all the program's features without any automatic assistance - Professional Mode.</extracomment>
            <translation>Klicken Sie hier, wenn Sie alle Funktionen des Programms ohne automatische Unterstützung nutzen möchten – Profi-Modus.</translation>
        </message>
        <message>
            <source>32885</source>
            <extracomment>Company Name</extracomment>
            <translation>Firmenname</translation>
        </message>
        <message>
            <source>32886</source>
            <extracomment>Tel./Fax.</extracomment>
            <translation>Tel./Fax</translation>
        </message>
        <message>
            <source>32887</source>
            <extracomment>Product name</extracomment>
            <translation>Produktname</translation>
        </message>
        <message>
            <source>32888</source>
            <extracomment>Product code</extracomment>
            <translation>Produktcode</translation>
        </message>
        <message>
            <source>32889</source>
            <extracomment>sf./feet</extracomment>
            <translation>ft²/ft</translation>
        </message>
        <message>
            <source>32891</source>
            <extracomment>Comments:</extracomment>
            <translation>Bemerkungen:</translation>
        </message>
        <message>
            <source>32894</source>
            <extracomment>Cross Sections</extracomment>
            <translation>Querprofile</translation>
        </message>
        <message>
            <source>32895</source>
            <extracomment>Perimeter Trims</extracomment>
            <translation>Wandwinkel</translation>
        </message>
        <message>
            <source>32896</source>
            <extracomment>Lights</extracomment>
            <translation>Leuchten</translation>
        </message>
        <message>
            <source>32897</source>
            <extracomment>An error occurred during the import.</extracomment>
            <translation>Beim Import ist ein Fehler aufgetreten.</translation>
        </message>
        <message>
            <source>32898</source>
            <extracomment>The imported shape is too small. Do you still want to import this shape?</extracomment>
            <translation>Die importierte Form ist zu klein. Wollen Sie diese Form trotzdem importieren?</translation>
        </message>
        <message>
            <source>32899</source>
            <extracomment>Nothing to import in layer %s.</extracomment>
            <translation>Nichts zu importieren in Ebene %s.</translation>
        </message>
        <message>
            <source>32900</source>
            <extracomment>You did not set the area. The area is 0. Do you still want to close this dialog?</extracomment>
            <translation>Sie haben die Fläche nicht eingegeben. Die Fläche ist 0. Wollen Sie diesen Dialog trotzdem schließen?</translation>
        </message>
        <message>
            <source>32901</source>
            <extracomment>You have to create a shape before using the acoustic module.</extracomment>
            <translation>Sie müssen eine Form erstellen, bevor Sie das Akustikmodul verwenden.</translation>
        </message>
        <message>
            <source>32902</source>
            <extracomment>The data are not compatible. Do you want to synchronize the data?</extracomment>
            <translation>Die Daten sind nicht kompatibel. Wollen Sie die Daten abgleichen?</translation>
        </message>
        <message>
            <source>32903</source>
            <extracomment>Spot Light</extracomment>
            <translation>Spot</translation>
        </message>
        <message>
            <source>32904</source>
            <extracomment>Modular Light</extracomment>
            <translation>Rastereinbauleuchte</translation>
        </message>
        <message>
            <source>32905</source>
            <extracomment>(none)</extracomment>
            <translation>(keine)</translation>
        </message>
        <message>
            <source>32906</source>
            <extracomment>The lines do not intersect.</extracomment>
            <translation>Die Linien schneiden sich nicht.</translation>
        </message>
        <message>
            <source>32907</source>
            <extracomment>Legend</extracomment>
            <translation>Legende</translation>
        </message>
        <message>
            <source>32908</source>
            <extracomment>Semi-concealed H2J2</extracomment>
            <translation>Halbverdeckt H2J2</translation>
        </message>
        <message>
            <source>32909</source>
            <extracomment>Semi-concealed QV2</extracomment>
            <translation>Halbverdeckt QV2</translation>
        </message>
        <message>
            <source>32910</source>
            <extracomment>Secondary Grid</extracomment>
            <translation>Sekundärraster</translation>
        </message>
        <message>
            <source>32911</source>
            <extracomment>Primary Grid</extracomment>
            <translation>Primärraster</translation>
        </message>
        <message>
            <source>32912</source>
            <extracomment>The distance between hangers is too large; the maximum distance is:</extracomment>
            <translation>Der Abstand zwischen den Abhängern ist zu groß; der maximale Abstand beträgt:</translation>
        </message>
        <message>
            <source>32915</source>
            <extracomment>The selected hanger is not compatible with this plenum depth. You have to select a new hanger.</extracomment>
            <translation>Der gewählte Abhänger passt nicht zu dieser Abhängehöhe. Sie müssen einen neuen Abhänger wählen.</translation>
        </message>
        <message>
            <source>32916</source>
            <extracomment>A new product data file is available. Choose OK to update, or Cancel to skip the update.</extracomment>
            <translation>Eine neue Produktdatendatei ist verfügbar. Wählen Sie OK zum Aktualisieren oder Abbrechen, um die Aktualisierung zu überspringen.</translation>
        </message>
        <message>
            <source>32917</source>
            <extracomment>No new product data file is available. Your product data file is up to date.</extracomment>
            <translation>Keine neue Produktdatendatei verfügbar. Ihre Produktdatendatei ist aktuell.</translation>
        </message>
        <message>
            <source>32918</source>
            <extracomment>A new version of Ceiling Quantora is available. Do you want to go to the download page?</extracomment>
            <translation>Eine neue Version von Ceiling Quantora ist verfügbar. Wollen Sie zur Download-Seite wechseln?</translation>
        </message>
        <message>
            <source>32919</source>
            <extracomment>The custom panel size is out of range. Possible values are between %.2f and %.2f.</extracomment>
            <translation>Die benutzerdefinierte Plattengröße liegt außerhalb des Bereichs. Mögliche Werte liegen zwischen %.2f und %.2f.</translation>
        </message>
        <message>
            <source>32920</source>
            <extracomment>Pounds</extracomment>
            <translation>Pfund</translation>
        </message>
        <message>
            <source>32921</source>
            <extracomment>No data available for the current selection.</extracomment>
            <translation>Für die aktuelle Auswahl sind keine Daten verfügbar.</translation>
        </message>
        <message>
            <source>32922</source>
            <extracomment>The hanger distance is too small. A larger hanger distance has to be set.</extracomment>
            <translation>Der Abhängerabstand ist zu klein. Ein größerer Abhängerabstand muss eingestellt werden.</translation>
        </message>
        <message>
            <source>32923</source>
            <extracomment>Length is less than or equal to 2 x width</extracomment>
            <translation>Länge ist kleiner oder gleich 2 x Breite</translation>
        </message>
        <message>
            <source>32924</source>
            <extracomment>Length is greater than 2 x width</extracomment>
            <translation>Länge ist größer als 2 x Breite</translation>
        </message>
        <message>
            <source>32940</source>
            <extracomment>sq.in./inches</extracomment>
            <translation>in²/in</translation>
        </message>
        <message>
            <source>57344</source>
            <extracomment>Ceiling Quantora</extracomment>
            <translation>Ceiling Quantora</translation>
        </message>
        <message>
            <source>57345</source>
            <extracomment>For Help, press F1</extracomment>
            <translation>Drücken Sie F1, um Hilfe zu erhalten.</translation>
        </message>
        <message>
            <source>59137</source>
            <extracomment>CAP</extracomment>
            <translation>UF</translation>
        </message>
        <message>
            <source>59138</source>
            <extracomment>NUM</extracomment>
            <translation>NUM</translation>
        </message>
        <message>
            <source>59139</source>
            <extracomment>SCRL</extracomment>
            <translation>RF</translation>
        </message>
    </context>
    <context>
        <name>CAcousticStrings</name>
        <message>
            <source>1</source>
            <extracomment>No item selected.</extracomment>
            <translation>Kein Element gewählt.</translation>
        </message>
        <message>
            <source>3</source>
            <extracomment>The file is corrupt.</extracomment>
            <translation>Die Datei ist beschädigt.</translation>
        </message>
        <message>
            <source>4</source>
            <extracomment>You cannot modify the base material.</extracomment>
            <translation>Das Grundmaterial kann nicht geändert werden.</translation>
        </message>
        <message>
            <source>5</source>
            <extracomment>Invalid count.</extracomment>
            <translation>Ungültige Anzahl.</translation>
        </message>
        <message>
            <source>6</source>
            <extracomment>Invalid length.</extracomment>
            <translation>Ungültige Länge.</translation>
        </message>
        <message>
            <source>7</source>
            <extracomment>This selection already exists.</extracomment>
            <translation>Diese Auswahl existiert bereits.</translation>
        </message>
        <message>
            <source>8</source>
            <extracomment>This material is already selected with a different surface value.
Do you want to update it with the surface you selected?</extracomment>
            <translation>Dieses Material ist bereits mit einem anderen Flächenwert gewählt.
Wollen Sie es mit der gewählten Fläche aktualisieren?</translation>
        </message>
        <message>
            <source>9</source>
            <extracomment>The total is over 100%.</extracomment>
            <translation>Die Summe liegt über 100%.</translation>
        </message>
        <message>
            <source>10</source>
            <extracomment>Out of memory: the data cannot be initialized.</extracomment>
            <translation>Speicher voll: Die Daten können nicht initialisiert werden.</translation>
        </message>
        <message>
            <source>11</source>
            <extracomment>No material selected for wall no. %d.</extracomment>
            <translation>Kein Material für Wand Nr. %d gewählt.</translation>
        </message>
        <message>
            <source>12</source>
            <extracomment>No material selected for the floor.</extracomment>
            <translation>Kein Material für den Boden gewählt.</translation>
        </message>
        <message>
            <source>13</source>
            <extracomment>No material selected for the ceiling.</extracomment>
            <translation>Kein Material für die Decke gewählt.</translation>
        </message>
        <message>
            <source>15</source>
            <extracomment>The height is not valid.</extracomment>
            <translation>Die Höhe ist ungültig.</translation>
        </message>
        <message>
            <source>17</source>
            <extracomment>Acoustic Report</extracomment>
            <translation>Akustikbericht</translation>
        </message>
        <message>
            <source>18</source>
            <extracomment>Ceiling</extracomment>
            <translation>Decke</translation>
        </message>
        <message>
            <source>19</source>
            <extracomment>Floor</extracomment>
            <translation>Boden</translation>
        </message>
        <message>
            <source>20</source>
            <extracomment>Walls</extracomment>
            <translation>Wände</translation>
        </message>
        <message>
            <source>21</source>
            <extracomment>Wall no.</extracomment>
            <translation>Wand Nr.</translation>
        </message>
        <message>
            <source>22</source>
            <extracomment>Material</extracomment>
            <translation>Material</translation>
        </message>
        <message>
            <source>23</source>
            <extracomment>Surface </extracomment>
            <translation>Fläche </translation>
        </message>
        <message>
            <source>24</source>
            <extracomment>Objects</extracomment>
            <translation>Objekte</translation>
        </message>
        <message>
            <source>25</source>
            <extracomment>Reverberation Time (in seconds)</extracomment>
            <translation>Nachhallzeit (in Sekunden)</translation>
        </message>
        <message>
            <source>26</source>
            <extracomment>Frequency (Hz)     :</extracomment>
            <translation>Frequenz (Hz)      :</translation>
        </message>
        <message>
            <source>27</source>
            <extracomment>Recommended RT     :</extracomment>
            <translation>Empfohlene T       :</translation>
        </message>
        <message>
            <source>28</source>
            <extracomment>RT  Without Treatm.:</extracomment>
            <translation>T ohne Maßnahme    :</translation>
        </message>
        <message>
            <source>29</source>
            <extracomment>RT With Treatment  :</extracomment>
            <translation>T mit Maßnahme     :</translation>
        </message>
        <message>
            <source>30</source>
            <extracomment>Sound Reduction(dB):</extracomment>
            <translation>Schallminderung(dB):</translation>
        </message>
        <message>
            <source>31</source>
            <extracomment>Height of the room :</extracomment>
            <translation>Höhe des Raums     :</translation>
        </message>
        <message>
            <source>32</source>
            <extracomment>Volume of the room :</extracomment>
            <translation>Volumen des Raums  :</translation>
        </message>
        <message>
            <source>33</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, m²)</extracomment>
            <translation>Mittlere äquivalente Absorptionsfläche des Raums (250-2000Hz, m²)</translation>
        </message>
        <message>
            <source>36</source>
            <extracomment>Materials used</extracomment>
            <translation>Verwendete Materialien</translation>
        </message>
        <message>
            <source>37</source>
            <extracomment>Area(m2)</extracomment>
            <translation>Fläche(m2)</translation>
        </message>
        <message>
            <source>38</source>
            <extracomment>Name</extracomment>
            <translation>Name</translation>
        </message>
        <message>
            <source>39</source>
            <extracomment> Basic Surf.: </extracomment>
            <translation> Grundfläche: </translation>
        </message>
        <message>
            <source>40</source>
            <extracomment> Treatment:</extracomment>
            <translation> Maßnahme:</translation>
        </message>
        <message>
            <source>44</source>
            <extracomment>Number</extracomment>
            <translation>Anzahl</translation>
        </message>
        <message>
            <source>46</source>
            <extracomment>Number:</extracomment>
            <translation>Anzahl:</translation>
        </message>
        <message>
            <source>47</source>
            <extracomment>No treatment selected.</extracomment>
            <translation>Keine Akustikmaßnahme gewählt.</translation>
        </message>
        <message>
            <source>48</source>
            <extracomment>List of objects in the room:</extracomment>
            <translation>Liste der Objekte im Raum:</translation>
        </message>
        <message>
            <source>49</source>
            <extracomment>New Object</extracomment>
            <translation>Neues Objekt</translation>
        </message>
        <message>
            <source>50</source>
            <extracomment>Edit Treatment</extracomment>
            <translation>Maßnahme bearbeiten</translation>
        </message>
        <message>
            <source>51</source>
            <extracomment>Edit Object</extracomment>
            <translation>Objekt bearbeiten</translation>
        </message>
        <message>
            <source>52</source>
            <extracomment>New Treatment</extracomment>
            <translation>Neue Maßnahme</translation>
        </message>
        <message>
            <source>53</source>
            <extracomment>This program, which uses the Sabine formula to calculate reverberation times, should be considered as giving indicative results only.  It is intended to be used for acoustically non-critical spaces such as offices, classrooms, restaurants, meeting rooms etc with volumes less than about 500m3. For other larger or more critical situations the specialist advice of an acoustician is recommended.</extracomment>
            <translation>Dieses Programm, das die Nachhallzeiten nach der Sabine-Formel berechnet, liefert nur Richtwerte. Es ist für akustisch unkritische Räume wie Büros, Klassenzimmer, Restaurants, Besprechungsräume usw. mit einem Volumen unter etwa 500 m³ gedacht. Für größere oder kritischere Situationen wird die Beratung durch einen Akustiker empfohlen.</translation>
        </message>
        <message>
            <source>54</source>
            <extracomment>Average Alpha S    :</extracomment>
            <translation>Mittleres Alpha S  :</translation>
        </message>
        <message>
            <source>55</source>
            <extracomment>Building</extracomment>
            <translation>Gebäude</translation>
        </message>
        <message>
            <source>56</source>
            <extracomment>Room no.</extracomment>
            <translation>Raum Nr.</translation>
        </message>
        <message>
            <source>59</source>
            <extracomment>Columns</extracomment>
            <translation>Stützen</translation>
        </message>
        <message>
            <source>60</source>
            <extracomment>Column no.</extracomment>
            <translation>Stütze Nr.</translation>
        </message>
        <message>
            <source>62</source>
            <extracomment>The selected material is already used as a treatment material.</extracomment>
            <translation>Das gewählte Material wird bereits als Akustikmaßnahme verwendet.</translation>
        </message>
        <message>
            <source>63</source>
            <extracomment>No material selected for column %d.</extracomment>
            <translation>Kein Material für Stütze %d gewählt.</translation>
        </message>
        <message>
            <source>64</source>
            <extracomment> Windows:</extracomment>
            <translation> Fenster:</translation>
        </message>
        <message>
            <source>65</source>
            <extracomment> Doors:</extracomment>
            <translation> Türen:</translation>
        </message>
        <message>
            <source>66</source>
            <extracomment> Other material:</extracomment>
            <translation> Anderes Material:</translation>
        </message>
        <message>
            <source>67</source>
            <extracomment>RT - Reverberation time</extracomment>
            <translation>T - Nachhallzeit</translation>
        </message>
        <message>
            <source>68</source>
            <extracomment>Important Notice</extracomment>
            <translation>Wichtiger Hinweis</translation>
        </message>
        <message>
            <source>69</source>
            <extracomment>Acoustic</extracomment>
            <translation>Akustik</translation>
        </message>
        <message>
            <source>71</source>
            <extracomment>(m3)</extracomment>
            <translation>(m3)</translation>
        </message>
        <message>
            <source>73</source>
            <extracomment>(sf)</extracomment>
            <translation>(ft²)</translation>
        </message>
        <message>
            <source>74</source>
            <extracomment>(m2)</extracomment>
            <translation>(m2)</translation>
        </message>
        <message>
            <source>75</source>
            <extracomment>(cu.ft.)</extracomment>
            <translation>(ft³)</translation>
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
            <translation>Fläche(ft²)</translation>
        </message>
        <message>
            <source>79</source>
            <extracomment>Saving the chart failed.
Please check the destination and try again.</extracomment>
            <translation>Das Speichern des Diagramms ist fehlgeschlagen.
Bitte prüfen Sie das Ziel und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>80</source>
            <extracomment>RT (difference)</extracomment>
            <translation>T (Differenz)</translation>
        </message>
        <message>
            <source>81</source>
            <extracomment>Reverberation Time without and with treatment</extracomment>
            <translation>Nachhallzeit ohne und mit Akustikmaßnahme</translation>
        </message>
        <message>
            <source>82</source>
            <extracomment>Frequency in Hz</extracomment>
            <translation>Frequenz in Hz</translation>
        </message>
        <message>
            <source>83</source>
            <extracomment>Reverberation time in seconds</extracomment>
            <translation>Nachhallzeit in Sekunden</translation>
        </message>
        <message>
            <source>84</source>
            <extracomment>Min-Max</extracomment>
            <translation>Min-Max</translation>
        </message>
        <message>
            <source>85</source>
            <extracomment>w/o Treat.</extracomment>
            <translation>o. Maßn.</translation>
        </message>
        <message>
            <source>86</source>
            <extracomment>w. Treat.</extracomment>
            <translation>m. Maßn.</translation>
        </message>
        <message>
            <source>87</source>
            <extracomment>Hz: %s, RT: %0.2f</extracomment>
            <translation>Hz: %s, T: %0.2f</translation>
        </message>
        <message>
            <source>88</source>
            <extracomment>Resulting Reverberation Time (RT) with applied treatment; the value shown in brackets is the difference between this and the recommended (average) value.</extracomment>
            <translation>Resultierende Nachhallzeit (T) mit Akustikmaßnahme; der Wert in Klammern ist die Differenz zum empfohlenen (mittleren) Wert.</translation>
        </message>
        <message>
            <source>89</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, sf)</extracomment>
            <translation>Mittlere äquivalente Absorptionsfläche des Raums (250-2000Hz, ft²)</translation>
        </message>
        <message>
            <source>90</source>
            <extracomment>The room absorbs no sound at %s: the reverberation time cannot be computed.</extracomment>
            <translation>Der Raum absorbiert bei %s keinen Schall: Die Nachhallzeit kann nicht berechnet werden.</translation>
        </message>
        <message>
            <source>91</source>
            <extracomment>The volume of the room is not above 0: the reverberation time cannot be computed.</extracomment>
            <translation>Das Volumen des Raums ist nicht größer als 0: Die Nachhallzeit kann nicht berechnet werden.</translation>
        </message>
        <message>
            <source>92</source>
            <extracomment>The material "%s" is not in the acoustic database.</extracomment>
            <translation>Das Material „%s“ ist nicht in der Akustikdatenbank.</translation>
        </message>
        <message>
            <source>17731</source>
            <extracomment>- without treatment and without objects:</extracomment>
            <translation>- ohne Akustikmaßnahme und ohne Objekte:</translation>
        </message>
        <message>
            <source>17732</source>
            <extracomment>- with treatment and without objects:</extracomment>
            <translation>- mit Akustikmaßnahme und ohne Objekte:</translation>
        </message>
        <message>
            <source>17733</source>
            <extracomment>- without treatment and with objects:</extracomment>
            <translation>- ohne Akustikmaßnahme und mit Objekten:</translation>
        </message>
        <message>
            <source>17734</source>
            <extracomment>- with treatment and with objects:</extracomment>
            <translation>- mit Akustikmaßnahme und mit Objekten:</translation>
        </message>
        <message>
            <source>17735</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora von Korvandel</translation>
        </message>
    </context>
</TS>
