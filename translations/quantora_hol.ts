<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_GB">
    <context>
        <name>AcousticRoomType</name>
        <message>
            <source>Office</source>
            <translation>Kantoor</translation>
        </message>
        <message>
            <source>Classroom</source>
            <translation>Klaslokaal</translation>
        </message>
        <message>
            <source>Conference room</source>
            <translation>Vergaderruimte</translation>
        </message>
        <message>
            <source>Open-plan office</source>
            <translation>Kantoortuin</translation>
        </message>
        <message>
            <source>Restaurant</source>
            <translation>Restaurant</translation>
        </message>
        <message>
            <source>Sports hall</source>
            <translation>Sporthal</translation>
        </message>
        <message>
            <source>Concert hall</source>
            <translation>Concertzaal</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlg</name>
        <message>
            <source>About Ceiling Quantora</source>
            <translation>Over Ceiling Quantora</translation>
        </message>
        <message>
            <source>Ceiling Quantora Version %1
Copyright © 2005-XXXX Quantora</source>
            <translation>Ceiling Quantora versie %1
Copyright © 2005-XXXX Quantora</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlgModel</name>
        <message>
            <source>Version %1</source>
            <translation>Versie %1</translation>
        </message>
        <message>
            <source>All rights reserved.</source>
            <translation>Alle rechten voorbehouden.</translation>
        </message>
        <message>
            <source>Suspended ceiling planning and take-off</source>
            <translation>Planning en calculatie van systeemplafonds</translation>
        </message>
        <message>
            <source>Programmed by </source>
            <translation>Geprogrammeerd door </translation>
        </message>
        <message>
            <source>The Quantora developers</source>
            <translation>De ontwikkelaars van Quantora</translation>
        </message>
        <message>
            <source>Built with the Qt toolkit</source>
            <translation>Gebouwd met de Qt-toolkit</translation>
        </message>
        <message>
            <source>and other contributors</source>
            <translation>en andere bijdragers</translation>
        </message>
        <message>
            <source>SQLite is in the public domain</source>
            <translation>SQLite is publiek domein</translation>
        </message>
        <message>
            <source>Thanks to </source>
            <translation>Met dank aan </translation>
        </message>
        <message>
            <source>The ceiling systems division</source>
            <translation>De divisie plafondsystemen</translation>
        </message>
        <message>
            <source>everyone who tested and reported</source>
            <translation>iedereen die heeft getest en fouten heeft gemeld</translation>
        </message>
        <message>
            <source>our planners</source>
            <translation>onze planners</translation>
        </message>
        <message>
            <source>our installers</source>
            <translation>onze monteurs</translation>
        </message>
        <message>
            <source>our customers</source>
            <translation>onze klanten</translation>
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
            <translation>Grafische resultaten</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Kopiëren naar klembord</translation>
        </message>
        <message>
            <source>Copy the chart to the clipboard as a picture</source>
            <translation>Kopieert de grafiek als afbeelding naar het klembord</translation>
        </message>
        <message>
            <source>&amp;Print ...</source>
            <translation>Af&amp;drukken ...</translation>
        </message>
        <message>
            <source>Print the chart on one page with a header</source>
            <translation>Drukt de grafiek af op één pagina met koptekst</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>Op&amp;slaan</translation>
        </message>
        <message>
            <source>Save the chart as a BMP, JPEG, GIF or PNG picture</source>
            <translation>Slaat de grafiek op als BMP-, JPEG-, GIF- of PNG-afbeelding</translation>
        </message>
        <message>
            <source>The chart could not be printed.</source>
            <translation>De grafiek kon niet worden afgedrukt.</translation>
        </message>
        <message>
            <source>Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif|PNG Image (*.png)|*.png||</source>
            <translation>Bitmapafbeelding (*.bmp)|*.bmp|JPEG-afbeelding (*.jpg)|*.jpg|GIF-afbeelding (*.gif)|*.gif|PNG-afbeelding (*.png)|*.png||</translation>
        </message>
        <message>
            <source>Save Chart</source>
            <translation>Grafiek opslaan</translation>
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
            <translation>Gegevensvenster</translation>
        </message>
        <message>
            <source>&amp;Structure</source>
            <translation>&amp;Structuur</translation>
        </message>
        <message>
            <source>Rooms and their surfaces</source>
            <translation>Ruimten en hun oppervlakken</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Ruimte</translation>
        </message>
        <message>
            <source>Height of the room</source>
            <translation>Hoogte van de ruimte</translation>
        </message>
        <message>
            <source>&amp;Height %1:</source>
            <translation>&amp;Hoogte %1:</translation>
        </message>
        <message>
            <source>Volume %1:</source>
            <translation>Volume %1:</translation>
        </message>
        <message>
            <source>&amp;Clear all selections</source>
            <translation>&amp;Alle selecties wissen</translation>
        </message>
        <message>
            <source>Remove every material, door and window of the room</source>
            <translation>Verwijdert alle materialen, deuren en ramen van de ruimte</translation>
        </message>
        <message>
            <source>Use of the room</source>
            <translation>Gebruik van de ruimte</translation>
        </message>
        <message>
            <source>Ty&amp;pe:</source>
            <translation>T&amp;ype:</translation>
        </message>
        <message>
            <source>Recommended for 500Hz:</source>
            <translation>Aanbevolen bij 500Hz:</translation>
        </message>
        <message>
            <source>Basic Surface</source>
            <translation>Basisoppervlak</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Toevoegen</translation>
        </message>
        <message>
            <source>Choose the basic material</source>
            <translation>Kiest het basismateriaal</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bewerken</translation>
        </message>
        <message>
            <source>Change the selected material, window or door</source>
            <translation>Wijzigt het geselecteerde materiaal, raam of deur</translation>
        </message>
        <message>
            <source>Add a window</source>
            <translation>Een raam toevoegen</translation>
        </message>
        <message>
            <source>Add a door</source>
            <translation>Een deur toevoegen</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Remove the selected window or door</source>
            <translation>Verwijdert het geselecteerde raam of de deur</translation>
        </message>
        <message>
            <source>Full area:</source>
            <translation>Totale oppervlakte:</translation>
        </message>
        <message>
            <source>Add a treatment or object</source>
            <translation>Een behandeling of object toevoegen</translation>
        </message>
        <message>
            <source>Change the selected treatment or object</source>
            <translation>Wijzigt de geselecteerde behandeling of het object</translation>
        </message>
        <message>
            <source>Remove the selected treatment or object</source>
            <translation>Verwijdert de geselecteerde behandeling of het object</translation>
        </message>
    </context>
    <context>
        <name>CAcusticDlgModel</name>
        <message>
            <source>Treatment &amp;&amp; Windows:</source>
            <translation>Behandeling &amp;&amp; ramen:</translation>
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
            <translation>Gedetailleerde resultaten</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>Af&amp;drukken...</translation>
        </message>
        <message>
            <source>Print the report with a page header</source>
            <translation>Drukt het rapport af met een paginakop</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Kopiëren naar klembord</translation>
        </message>
        <message>
            <source>Copy the selected text, or the whole report, to the clipboard</source>
            <translation>Kopieert de geselecteerde tekst, of het hele rapport, naar het klembord</translation>
        </message>
        <message>
            <source>Change &amp;font...</source>
            <translation>&amp;Lettertype wijzigen...</translation>
        </message>
        <message>
            <source>Choose the font of the report</source>
            <translation>Kiest het lettertype van het rapport</translation>
        </message>
        <message>
            <source>Sa&amp;ve As...</source>
            <translation>Opslaan &amp;als...</translation>
        </message>
        <message>
            <source>Save the report as rich text or plain text</source>
            <translation>Slaat het rapport op als RTF of als platte tekst</translation>
        </message>
        <message>
            <source>S&amp;hort</source>
            <translation>K&amp;ort</translation>
        </message>
        <message>
            <source>Show the report without the materials used</source>
            <translation>Toont het rapport zonder de gebruikte materialen</translation>
        </message>
        <message>
            <source>The report could not be printed.</source>
            <translation>Het rapport kon niet worden afgedrukt.</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt||</source>
            <translation>Rich Text Format (*.rtf)|*.rtf|Tekstbestanden (*.txt)|*.txt||</translation>
        </message>
        <message>
            <source>Save Acoustic Report</source>
            <translation>Akoestisch rapport opslaan</translation>
        </message>
        <message>
            <source>The report could not be saved as %1.
%2</source>
            <translation>Het rapport kon niet worden opgeslagen als %1.
%2</translation>
        </message>
    </context>
    <context>
        <name>CAdressPP</name>
        <message>
            <source>The country of the address</source>
            <translation>Het land van het adres</translation>
        </message>
        <message>
            <source>S&amp;how this information in the results forms</source>
            <translation>Deze gegevens &amp;tonen in resultaatformulieren</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>&amp;Lettertype wijzigen ...</translation>
        </message>
        <message>
            <source>Choose the font in which the address is printed</source>
            <translation>Kiest het lettertype waarin het adres wordt afgedrukt</translation>
        </message>
        <message>
            <source>Address Font</source>
            <translation>Lettertype adres</translation>
        </message>
        <message>
            <source>Company &amp;Name:</source>
            <translation>&amp;Bedrijfsnaam:</translation>
        </message>
        <message>
            <source>C&amp;ontact Name:</source>
            <translation>&amp;Contactpersoon:</translation>
        </message>
        <message>
            <source>&amp;Street Address:</source>
            <translation>&amp;Adres:</translation>
        </message>
        <message>
            <source>&amp;Town &amp;&amp; Post Code:</source>
            <translation>&amp;Postcode &amp;&amp; plaats:</translation>
        </message>
        <message>
            <source>Co&amp;untry:</source>
            <translation>La&amp;nd:</translation>
        </message>
        <message>
            <source>Tel/Fa&amp;x:</source>
            <translation>Tel./Fa&amp;x:</translation>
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
            <translation>Lijndikte %1</translation>
        </message>
    </context>
    <context>
        <name>CAnnotationTools</name>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Verplaatsen</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>&amp;Punt verplaatsen</translation>
        </message>
        <message>
            <source>Co&amp;lor</source>
            <translation>K&amp;leur</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>&amp;Tekst wijzigen</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Kopiëren</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>Ver&amp;wijderen</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Aan &amp;galerij toevoegen</translation>
        </message>
    </context>
    <context>
        <name>CArchiveException</name>
        <message>
            <source>damaged acoustic data: state %1</source>
            <translation>beschadigde akoestische gegevens: toestand %1</translation>
        </message>
        <message>
            <source>column outline exceeds the acoustic data left</source>
            <translation>kolomcontour overschrijdt de resterende akoestische gegevens</translation>
        </message>
        <message>
            <source>a count of rooms in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>een aantal ruimten in de akoestische gegevens (%1) dat negatief is of de resterende gegevens overschrijdt</translation>
        </message>
        <message>
            <source>a room or column point in the acoustic data that is not a number</source>
            <translation>een punt van een ruimte of kolom in de akoestische gegevens dat geen getal is</translation>
        </message>
        <message>
            <source>a material's surface, share or absorption value in the acoustic data that is not a number</source>
            <translation>een oppervlak, aandeel of absorptiewaarde van een materiaal in de akoestische gegevens dat geen getal is</translation>
        </message>
        <message>
            <source>a count of materials in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>een aantal materialen in de akoestische gegevens (%1) dat negatief is of de resterende gegevens overschrijdt</translation>
        </message>
        <message>
            <source>a room height or floor area in the acoustic data that is not a number</source>
            <translation>een ruimtehoogte of vloeroppervlak in de akoestische gegevens dat geen getal is</translation>
        </message>
        <message>
            <source>a count of outline points in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>een aantal contourpunten in de akoestische gegevens (%1) dat negatief is of de resterende gegevens overschrijdt</translation>
        </message>
        <message>
            <source>a count of wall openings in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>een aantal wandopeningen in de akoestische gegevens (%1) dat negatief is of de resterende gegevens overschrijdt</translation>
        </message>
        <message>
            <source>damaged wall openings in the acoustic data</source>
            <translation>beschadigde wandopeningen in de akoestische gegevens</translation>
        </message>
        <message>
            <source>a count of columns in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>een aantal kolommen in de akoestische gegevens (%1) dat negatief is of de resterende gegevens overschrijdt</translation>
        </message>
        <message>
            <source>damaged annotations: the space count differs from the project's</source>
            <translation>beschadigde aantekeningen: het aantal ruimten wijkt af van dat van het project</translation>
        </message>
        <message>
            <source>damaged annotations: more shapes than the bytes left</source>
            <translation>beschadigde aantekeningen: meer vormen dan resterende bytes</translation>
        </message>
        <message>
            <source>damaged annotations: bytes after the last shape</source>
            <translation>beschadigde aantekeningen: bytes na de laatste vorm</translation>
        </message>
        <message>
            <source>damaged shape: unknown kind</source>
            <translation>beschadigde vorm: onbekende soort</translation>
        </message>
        <message>
            <source>damaged shape: pen width other than 1, 4 or 7</source>
            <translation>beschadigde vorm: pendikte anders dan 1, 4 of 7</translation>
        </message>
        <message>
            <source>damaged shape: more points than the bytes left</source>
            <translation>beschadigde vorm: meer punten dan resterende bytes</translation>
        </message>
        <message>
            <source>damaged shape: a point count the kind cannot have</source>
            <translation>beschadigde vorm: een aantal punten dat deze soort niet kan hebben</translation>
        </message>
        <message>
            <source>damaged shape: a coordinate that is not a number</source>
            <translation>beschadigde vorm: een coördinaat die geen getal is</translation>
        </message>
        <message>
            <source>a surface per carton that is not a number</source>
            <translation>een oppervlak per doos dat geen getal is</translation>
        </message>
        <message>
            <source>a carton weight that is not a number</source>
            <translation>een gewicht per doos dat geen getal is</translation>
        </message>
        <message>
            <source>a grid line's end point that is not a number</source>
            <translation>een eindpunt van een rasterlijn dat geen getal is</translation>
        </message>
        <message>
            <source>a cell corner that is not a number</source>
            <translation>een celhoek die geen getal is</translation>
        </message>
        <message>
            <source>an item price, discount or installation time that is not a number</source>
            <translation>een artikelprijs, korting of montagetijd die geen getal is</translation>
        </message>
        <message>
            <source>a grid component's exposed width that is not a number</source>
            <translation>een zichtbare breedte van een rasterprofiel die geen getal is</translation>
        </message>
        <message>
            <source>a grid component's stock length that is not a number</source>
            <translation>een handelslengte van een rasterprofiel die geen getal is</translation>
        </message>
        <message>
            <source>a grid component's height that is not a number</source>
            <translation>een hoogte van een rasterprofiel die geen getal is</translation>
        </message>
        <message>
            <source>a grid component's thickness that is not a number</source>
            <translation>een dikte van een rasterprofiel die geen getal is</translation>
        </message>
        <message>
            <source>a custom module width that is not a number</source>
            <translation>een aangepaste modulebreedte die geen getal is</translation>
        </message>
        <message>
            <source>a custom module length that is not a number</source>
            <translation>een aangepaste modulelengte die geen getal is</translation>
        </message>
        <message>
            <source>a minimum border size that is not a number</source>
            <translation>een minimale randmaat die geen getal is</translation>
        </message>
        <message>
            <source>a channel shift that is not a number</source>
            <translation>een verschuiving van de U-profielen die geen getal is</translation>
        </message>
        <message>
            <source>a channel distance that is not a number</source>
            <translation>een afstand tussen de U-profielen die geen getal is</translation>
        </message>
        <message>
            <source>a largest channel border that is not a number</source>
            <translation>een grootste rand van de U-profielen die geen getal is</translation>
        </message>
        <message>
            <source>a plenum depth that is not a number</source>
            <translation>een plenumhoogte die geen getal is</translation>
        </message>
        <message>
            <source>a ceiling area that is not a number</source>
            <translation>een plafondoppervlak dat geen getal is</translation>
        </message>
        <message>
            <source>a main-runner stock length of 0, below 0 or not a number</source>
            <translation>een handelslengte van het hoofdprofiel van 0, onder 0 of geen getal</translation>
        </message>
        <message>
            <source>a trim stock length that is not a number</source>
            <translation>een handelslengte van het randprofiel die geen getal is</translation>
        </message>
        <message>
            <source>a chosen panel with a side below 1 mm</source>
            <translation>een gekozen plaat met een zijde kleiner dan 1 mm</translation>
        </message>
        <message>
            <source>a hanger distance below 0 or not a number</source>
            <translation>een hangerafstand onder 0 of geen getal</translation>
        </message>
        <message>
            <source>a hanger distance that is not a number</source>
            <translation>een hangerafstand die geen getal is</translation>
        </message>
        <message>
            <source>a largest distance of a hanger to the wall that is not a number</source>
            <translation>een grootste afstand van een hanger tot de wand die geen getal is</translation>
        </message>
        <message>
            <source>a hanger gauge that is not a number</source>
            <translation>een draaddikte van een hanger die geen getal is</translation>
        </message>
        <message>
            <source>a hanger mark that is not a number</source>
            <translation>een hangermarkering die geen getal is</translation>
        </message>
        <message>
            <source>a panel size that is not a number or below 0</source>
            <translation>een plaatmaat die geen getal is of onder 0 ligt</translation>
        </message>
        <message>
            <source>a panel thickness that is not a number</source>
            <translation>een plaatdikte die geen getal is</translation>
        </message>
        <message>
            <source>a panel's sound absorption that is not a number</source>
            <translation>een geluidsabsorptie van een plaat die geen getal is</translation>
        </message>
        <message>
            <source>a panel's sound attenuation that is not a number</source>
            <translation>een geluidsdemping van een plaat die geen getal is</translation>
        </message>
        <message>
            <source>a panel's light reflectance that is not a number</source>
            <translation>een lichtreflectie van een plaat die geen getal is</translation>
        </message>
        <message>
            <source>a trim gauge that is not a number</source>
            <translation>een materiaaldikte van het randprofiel die geen getal is</translation>
        </message>
        <message>
            <source>a service with type code 0</source>
            <translation>een combinatie van plaat en armatuur met typecode 0</translation>
        </message>
        <message>
            <source>a service element that is null or repeated</source>
            <translation>een element van een combinatie van plaat en armatuur dat leeg of herhaald is</translation>
        </message>
        <message>
            <source>two services with the same type code</source>
            <translation>twee combinaties van plaat en armatuur met dezelfde typecode</translation>
        </message>
        <message>
            <source>a dimension line point that is not a number</source>
            <translation>een punt van een maatlijn dat geen getal is</translation>
        </message>
        <message>
            <source>legend corner is not a finite number</source>
            <translation>hoek van de legenda is geen eindig getal</translation>
        </message>
        <message>
            <source>an outline corner that is not a number</source>
            <translation>een hoek van de contour die geen getal is</translation>
        </message>
        <message>
            <source>a drawing offset that is not a number</source>
            <translation>een verschuiving van de tekening die geen getal is</translation>
        </message>
        <message>
            <source>unexpected end of file</source>
            <translation>onverwacht einde van het bestand</translation>
        </message>
        <message>
            <source>count %1 exceeds the data left</source>
            <translation>aantal %1 overschrijdt de resterende gegevens</translation>
        </message>
        <message>
            <source>string length %1 exceeds the data left</source>
            <translation>tekstlengte %1 overschrijdt de resterende gegevens</translation>
        </message>
        <message>
            <source>a class name of %1 characters</source>
            <translation>een klassenaam van %1 tekens</translation>
        </message>
        <message>
            <source>unknown class "%1"</source>
            <translation>onbekende klasse "%1"</translation>
        </message>
        <message>
            <source>class "%1" stored with schema %2</source>
            <translation>klasse "%1" opgeslagen met schema %2</translation>
        </message>
        <message>
            <source>a class index %1 never stored</source>
            <translation>een klasse-index %1 die nooit is opgeslagen</translation>
        </message>
        <message>
            <source>an object index %1 never stored or no longer held</source>
            <translation>een objectindex %1 die nooit is opgeslagen of niet meer aanwezig is</translation>
        </message>
        <message>
            <source>unexpected class "%1"</source>
            <translation>onverwachte klasse "%1"</translation>
        </message>
        <message>
            <source>objects nested too deeply</source>
            <translation>te diep geneste objecten</translation>
        </message>
        <message>
            <source>a null object where one is required</source>
            <translation>een leeg object waar er een vereist is</translation>
        </message>
        <message>
            <source>a repeated object where a new one is required</source>
            <translation>een herhaald object waar een nieuw vereist is</translation>
        </message>
        <message>
            <source>bytes after the last record that are not an extension block</source>
            <translation>bytes na het laatste record die geen uitbreidingsblok zijn</translation>
        </message>
        <message>
            <source>bytes after the extension block</source>
            <translation>bytes na het uitbreidingsblok</translation>
        </message>
        <message>
            <source>damaged project settings: a cost value that is not a number</source>
            <translation>beschadigde projectinstellingen: een kostenwaarde die geen getal is</translation>
        </message>
        <message>
            <source>damaged project settings: a value that is not a number</source>
            <translation>beschadigde projectinstellingen: een waarde die geen getal is</translation>
        </message>
    </context>
    <context>
        <name>CBaseMatDlg</name>
        <message>
            <source>Basic Surface Material</source>
            <translation>Basismateriaal van het vlak</translation>
        </message>
        <message>
            <source>Material of the surface</source>
            <translation>Materiaal van het oppervlak</translation>
        </message>
    </context>
    <context>
        <name>CCarton</name>
        <message>
            <source>No product record to read the packaging from.</source>
            <translation>Geen productrecord om de verpakking uit te lezen.</translation>
        </message>
        <message>
            <source>The product record has no field %1; the packaging is left as it was.</source>
            <translation>Het productrecord heeft geen veld %1; de verpakking blijft ongewijzigd.</translation>
        </message>
    </context>
    <context>
        <name>CCeilingCostProp</name>
        <message>
            <source>Ceiling Cost Settings Default Values</source>
            <translation>Standaardwaarden plafondkosten</translation>
        </message>
        <message>
            <source>Labour cost of a carpenter per hour</source>
            <translation>Arbeidskosten van een monteur per uur</translation>
        </message>
        <message>
            <source>Labour cost of a foreman per hour</source>
            <translation>Arbeidskosten van een voorman per uur</translation>
        </message>
        <message>
            <source>Labour cost of a non-skilled worker per hour</source>
            <translation>Arbeidskosten van een hulpkracht per uur</translation>
        </message>
        <message>
            <source>Waste added to the material, in percent</source>
            <translation>Snijverlies toegevoegd aan het materiaal, in procenten</translation>
        </message>
        <message>
            <source>Attic stock, in percent</source>
            <translation>Reservevoorraad, in procenten</translation>
        </message>
        <message>
            <source>Overhead on labour, in percent</source>
            <translation>Algemene kosten op arbeid, in procenten</translation>
        </message>
        <message>
            <source>Overhead on material, in percent</source>
            <translation>Algemene kosten op materiaal, in procenten</translation>
        </message>
        <message>
            <source>Profit, in percent</source>
            <translation>Winst, in procenten</translation>
        </message>
        <message>
            <source>Labour Cost (Rate Per Hour)</source>
            <translation>Arbeidskosten (uurtarief)</translation>
        </message>
        <message>
            <source>&amp;Carpenter</source>
            <translation>M&amp;onteur</translation>
        </message>
        <message>
            <source>F&amp;oreman</source>
            <translation>Voorma&amp;n</translation>
        </message>
        <message>
            <source>&amp;Non-Skilled</source>
            <translation>&amp;Hulpkracht</translation>
        </message>
        <message>
            <source>Other Settings (in %)</source>
            <translation>Overige instellingen (in %)</translation>
        </message>
        <message>
            <source>&amp;Waste (%)</source>
            <translation>&amp;Snijverlies (%)</translation>
        </message>
        <message>
            <source>&amp;Attic Stock (%)</source>
            <translation>Res&amp;erve (%)</translation>
        </message>
        <message>
            <source>Overhead and Profit Settings</source>
            <translation>Algemene kosten en winst</translation>
        </message>
        <message>
            <source>Overhead on &amp;Labour (%)</source>
            <translation>AK op &amp;arbeid (%)</translation>
        </message>
        <message>
            <source>Overhead on &amp;Material (%)</source>
            <translation>AK op &amp;materiaal (%)</translation>
        </message>
        <message>
            <source>&amp;Profit (%)</source>
            <translation>&amp;Winst (%)</translation>
        </message>
        <message>
            <source>The values set in this dialog affect only new projects. To change these values in the current project, edit them directly in the results forms.</source>
            <translation>De waarden in dit venster gelden alleen voor nieuwe projecten. Om deze waarden in het huidige project te wijzigen, bewerkt u ze direct in de resultaatformulieren.</translation>
        </message>
    </context>
    <context>
        <name>CColorData</name>
        <message>
            <source>There are no colour variants in table %1.</source>
            <translation>Er zijn geen kleurvarianten in tabel %1.</translation>
        </message>
    </context>
    <context>
        <name>CColumns</name>
        <message>
            <source>The walls of column %1 of %2 cross each other.</source>
            <translation>De wanden van kolom %1 van %2 kruisen elkaar.</translation>
        </message>
        <message>
            <source>Column %1 of %2 stands outside the room or crosses its walls.</source>
            <translation>Kolom %1 van %2 staat buiten de ruimte of kruist de wanden ervan.</translation>
        </message>
        <message>
            <source>Column %1 of %2 overlaps column %3.</source>
            <translation>Kolom %1 van %2 overlapt kolom %3.</translation>
        </message>
    </context>
    <context>
        <name>CCommandLine</name>
        <message>
            <source>Quantora: no display to show the window on (DISPLAY is not set). Printing needs none: see Quantora --help.
</source>
            <translation>Quantora: geen beeldscherm om het venster op te tonen (DISPLAY is niet ingesteld). Afdrukken heeft er geen nodig: zie Quantora --help.
</translation>
        </message>
        <message>
            <source>--print-to needs the name of the PDF file to print into.</source>
            <translation>--print-to heeft de naam nodig van het PDF-bestand waarin wordt afgedrukt.</translation>
        </message>
        <message>
            <source>Unknown option "%1".</source>
            <translation>Onbekende optie "%1".</translation>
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
            <translation>Gebruik: Quantora [BESTAND]
         Quantora --print BESTAND
         Quantora --print-to UIT.pdf BESTAND

Ontwerpt systeemplafonds. Zonder BESTAND wordt een nieuw project begonnen.

  BESTAND                 het project (.quantora) dat wordt geopend
  --print BESTAND         drukt de tekenpagina van BESTAND af op de standaardprinter
  --print-to UIT BESTAND  drukt de tekenpagina van BESTAND af in het PDF-bestand UIT
  -h, --help              toont deze tekst

Afdrukken heeft geen venster en geen beeldscherm nodig; het programma stopt
als de pagina is afgedrukt, met status 0, of 1 als afdrukken niet lukte.
</translation>
        </message>
    </context>
    <context>
        <name>CCostRange</name>
        <message>
            <source>Please enter a number above %1 and up to %2.</source>
            <translation>Voer een getal groter dan %1 en hoogstens %2 in.</translation>
        </message>
        <message>
            <source>Please enter a number from %1 to %2.</source>
            <translation>Voer een getal tussen %1 en %2 in.</translation>
        </message>
        <message>
            <source>Some values of "%1" lay outside their ranges and were brought to the nearest value allowed:
%2</source>
            <translation>Enkele waarden van ‘%1’ lagen buiten hun bereik en zijn op de dichtstbijzijnde toegestane waarde gezet:
%2</translation>
        </message>
        <message>
            <source>Some values of the program's settings lay outside their ranges and were brought to the nearest value allowed:
%1</source>
            <translation>Enkele waarden van de programma-instellingen lagen buiten hun bereik en zijn op de dichtstbijzijnde toegestane waarde gezet:
%1</translation>
        </message>
        <message>
            <source>Some values of the program's settings were no numbers, and their defaults are used:
%1</source>
            <translation>Enkele waarden van de programma-instellingen waren geen getallen; hun standaardwaarden worden gebruikt:
%1</translation>
        </message>
    </context>
    <context>
        <name>CCurrencyProp</name>
        <message>
            <source>Tax Settings</source>
            <translation>Belastinginstellingen</translation>
        </message>
        <message>
            <source>Tax on labour, in percent</source>
            <translation>Belasting op arbeid, in procenten</translation>
        </message>
        <message>
            <source>Tax on components other than panels, in percent</source>
            <translation>Belasting op andere componenten dan platen, in procenten</translation>
        </message>
        <message>
            <source>Tax on panels, in percent</source>
            <translation>Belasting op platen, in procenten</translation>
        </message>
        <message>
            <source>Tax Default Values (%)</source>
            <translation>Standaardbelasting (%)</translation>
        </message>
        <message>
            <source>&amp;Labour:</source>
            <translation>&amp;Arbeid:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Overige componenten:</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Platen:</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReport</name>
        <message>
            <source>Guide Specification</source>
            <translation>Bestekstekst</translation>
        </message>
        <message>
            <source>The guide specification; you may edit it before printing or exporting</source>
            <translation>De bestekstekst; u kunt deze bewerken voor het afdrukken of exporteren</translation>
        </message>
        <message>
            <source>The template the text is made from</source>
            <translation>Het sjabloon waaruit de tekst wordt gemaakt</translation>
        </message>
        <message>
            <source>&amp;Template name</source>
            <translation>&amp;Sjabloonnaam</translation>
        </message>
        <message>
            <source>The product range offered when selecting items</source>
            <translation>Het productassortiment dat bij het kiezen van artikelen wordt aangeboden</translation>
        </message>
        <message>
            <source>T&amp;ype</source>
            <translation>T&amp;ype</translation>
        </message>
        <message>
            <source>&amp;Select Items From Database</source>
            <translation>A&amp;rtikelen kiezen uit database</translation>
        </message>
        <message>
            <source>Choose other products for this guide specification</source>
            <translation>Kiest andere producten voor deze bestekstekst</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>Af&amp;drukken...</translation>
        </message>
        <message>
            <source>Print the text with a page header</source>
            <translation>Drukt de tekst af met een paginakop</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Kopiëren naar klembord</translation>
        </message>
        <message>
            <source>Copy the selection, or the whole text when nothing is selected</source>
            <translation>Kopieert de selectie, of de hele tekst als niets geselecteerd is</translation>
        </message>
        <message>
            <source>&amp;Export ...</source>
            <translation>&amp;Exporteren ...</translation>
        </message>
        <message>
            <source>Save the text as an RTF or a plain-text file</source>
            <translation>Slaat de tekst op als RTF- of platte-tekstbestand</translation>
        </message>
        <message>
            <source>Change &amp;font ...</source>
            <translation>&amp;Lettertype wijzigen ...</translation>
        </message>
        <message>
            <source>Set the face and size of the whole text</source>
            <translation>Stelt het lettertype en de grootte van de hele tekst in</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf);;Text Files (*.txt)</source>
            <translation>Rich Text Format (*.rtf);;Tekstbestanden (*.txt)</translation>
        </message>
        <message>
            <source>Export Guide Specification</source>
            <translation>Bestekstekst exporteren</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Het bestand %1 kon niet worden geschreven: %2</translation>
        </message>
        <message>
            <source>Guide Specification Font</source>
            <translation>Lettertype bestekstekst</translation>
        </message>
        <message>
            <source>The page is too small to print on.</source>
            <translation>De pagina is te klein om op af te drukken.</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReportWarning</name>
        <message>
            <source>Guide Specification Not Available</source>
            <translation>Bestekstekst niet beschikbaar</translation>
        </message>
    </context>
    <context>
        <name>CDlgDimLineProp</name>
        <message>
            <source>Dimension Line Properties</source>
            <translation>Eigenschappen van de maatlijn</translation>
        </message>
        <message>
            <source>Text &amp;above dimension line</source>
            <translation>Tekst &amp;boven maatlijn</translation>
        </message>
        <message>
            <source>Text &amp;below dimension line</source>
            <translation>Tekst &amp;onder maatlijn</translation>
        </message>
        <message>
            <source>The length stands above the line</source>
            <translation>De lengte staat boven de lijn</translation>
        </message>
        <message>
            <source>The length stands below the line</source>
            <translation>De lengte staat onder de lijn</translation>
        </message>
        <message>
            <source>How the lines to the measured points are drawn</source>
            <translation>Hoe de lijnen naar de gemeten punten worden getekend</translation>
        </message>
        <message>
            <source>&amp;Side Lines:</source>
            <translation>&amp;Hulplijnen:</translation>
        </message>
    </context>
    <context>
        <name>CDlgEditCeilings</name>
        <message>
            <source>Insert Corner</source>
            <translation>Hoek invoegen</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Hoek verplaatsen</translation>
        </message>
        <message>
            <source>Displacement across, %1</source>
            <translation>Verschuiving horizontaal, %1</translation>
        </message>
        <message>
            <source>Displacement up, %1</source>
            <translation>Verschuiving verticaal, %1</translation>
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
            <translation>&amp;Muis gebruiken</translation>
        </message>
        <message>
            <source>Place the corner with the mouse in the drawing; a click ends</source>
            <translation>Plaats de hoek met de muis in de tekening; een klik beëindigt</translation>
        </message>
    </context>
    <context>
        <name>CDlgEmailConfig</name>
        <message>
            <source>E-mail Configuration</source>
            <translation>E-mailconfiguratie</translation>
        </message>
        <message>
            <source>Sender</source>
            <translation>Afzender</translation>
        </message>
        <message>
            <source>How the server checks who you are</source>
            <translation>Hoe de server controleert wie u bent</translation>
        </message>
        <message>
            <source>&amp;Authentication Method</source>
            <translation>&amp;Authenticatiemethode</translation>
        </message>
        <message>
            <source>&amp;Username</source>
            <translation>&amp;Gebruikersnaam</translation>
        </message>
        <message>
            <source>Kept in the desktop's password store, never written to the settings file; without such a store only until the program ends</source>
            <translation>Bewaard in de wachtwoordopslag van het bureaublad, nooit in het instellingenbestand; zonder zo'n opslag alleen tot het programma wordt afgesloten</translation>
        </message>
        <message>
            <source>&amp;Password</source>
            <translation>&amp;Wachtwoord</translation>
        </message>
        <message>
            <source>Server</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>Name or address of the SMTP server</source>
            <translation>Naam of adres van de SMTP-server</translation>
        </message>
        <message>
            <source>&amp;Host Name/Address</source>
            <translation>&amp;Hostnaam/adres</translation>
        </message>
        <message>
            <source>25, 587 (STARTTLS) or 465 (TLS)</source>
            <translation>25, 587 (STARTTLS) of 465 (TLS)</translation>
        </message>
        <message>
            <source>P&amp;ort Number</source>
            <translation>&amp;Poortnummer</translation>
        </message>
        <message>
            <source>Misc</source>
            <translation>Diversen</translation>
        </message>
        <message>
            <source>Local address to send from</source>
            <translation>Lokaal adres om vanaf te verzenden</translation>
        </message>
        <message>
            <source>&amp;Bind To</source>
            <translation>&amp;Binden aan</translation>
        </message>
        <message>
            <source>&amp;Encoding</source>
            <translation>&amp;Codering</translation>
        </message>
        <message>
            <source>Message P&amp;riority</source>
            <translation>Be&amp;richtprioriteit</translation>
        </message>
        <message>
            <source>Send all messages &amp;MIME encoded</source>
            <translation>Alle berichten &amp;MIME-gecodeerd verzenden</translation>
        </message>
        <message>
            <source>Auto-&amp;connect to the Internet</source>
            <translation>Automatisch met internet &amp;verbinden</translation>
        </message>
    </context>
    <context>
        <name>CDlgGrid</name>
        <message>
            <source>Min. size of border panel</source>
            <translation>Min. maat van de randplaat</translation>
        </message>
        <message>
            <source>Grid &amp; Panels</source>
            <translation>Raster &amp; platen</translation>
        </message>
        <message>
            <source>Panel Type</source>
            <translation>Plaattype</translation>
        </message>
        <message>
            <source>&amp;TILE</source>
            <translation>&amp;PLATEN</translation>
        </message>
        <message>
            <source>&amp;PLANKS</source>
            <translation>&amp;LAMELLEN</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Eenheden</translation>
        </message>
        <message>
            <source>&amp;Metric</source>
            <translation>&amp;Metrisch</translation>
        </message>
        <message>
            <source>&amp;Imperial</source>
            <translation>&amp;Imperiaal</translation>
        </message>
        <message>
            <source>Edge Detail</source>
            <translation>Kantafwerking</translation>
        </message>
        <message>
            <source>Module size</source>
            <translation>Modulemaat</translation>
        </message>
        <message>
            <source>&amp;Custom</source>
            <translation>&amp;Aangepast</translation>
        </message>
        <message>
            <source>Hangers next to MR co&amp;nnection</source>
            <translation>Hangers naast hoofdprofiel&amp;koppeling</translation>
        </message>
        <message>
            <source>Hangers spaced &amp;evenly</source>
            <translation>Hangers &amp;gelijkmatig verdeeld</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>Af&amp;stand:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Max. tot &amp;wand:</translation>
        </message>
        <message>
            <source>Max. &amp;border:</source>
            <translation>Max. &amp;rand:</translation>
        </message>
        <message>
            <source>Dist&amp;ance:</source>
            <translation>Afsta&amp;nd:</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in x</source>
            <translation>Kleinste breedte van een randplaat in x</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in y</source>
            <translation>Kleinste breedte van een randplaat in y</translation>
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
            <translation>Rasterhoek in graden, 0 tot 180</translation>
        </message>
        <message>
            <source>&amp;Grid angle:</source>
            <translation>Raster&amp;hoek:</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Voorbeeld</translation>
        </message>
        <message>
            <source>G&amp;uide spec ...</source>
            <translation>Bes&amp;tekstekst ...</translation>
        </message>
        <message>
            <source>Apply the choice and write the guide specification</source>
            <translation>Past de keuze toe en stelt de bestekstekst op</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Voer een geheel getal tussen 0 en 180 in.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Voer een getal in.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEdit</name>
        <message>
            <source>Grid Edit</source>
            <translation>Raster bewerken</translation>
        </message>
        <message>
            <source>Moving (%1)</source>
            <translation>Verplaatsen (%1)</translation>
        </message>
        <message>
            <source>&amp;Main runners:</source>
            <translation>&amp;Hoofdprofielen:</translation>
        </message>
        <message>
            <source>&amp;Cross Sections:</source>
            <translation>&amp;Dwarsprofielen:</translation>
        </message>
        <message>
            <source>&amp;Secondary Grid:</source>
            <translation>&amp;Secundair raster:</translation>
        </message>
        <message>
            <source>Grid &amp;angle:</source>
            <translation>R&amp;asterhoek:</translation>
        </message>
        <message>
            <source>&amp;Lights:</source>
            <translation>Ar&amp;maturen:</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Hangers (%1)</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>Afs&amp;tand:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Max. tot &amp;wand:</translation>
        </message>
        <message>
            <source>Show &amp;border</source>
            <translation>&amp;Rand tonen</translation>
        </message>
        <message>
            <source>Border panels (%1)</source>
            <translation>Randplaten (%1)</translation>
        </message>
        <message>
            <source>Bottom:</source>
            <translation>Onder:</translation>
        </message>
        <message>
            <source>Left:</source>
            <translation>Links:</translation>
        </message>
        <message>
            <source>Top:</source>
            <translation>Boven:</translation>
        </message>
        <message>
            <source>Right:</source>
            <translation>Rechts:</translation>
        </message>
        <message>
            <source>Lay the grid out with these values</source>
            <translation>Zet het raster uit met deze waarden</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEditModel</name>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Voer een geheel getal tussen 0 en 180 in.</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and %1.</source>
            <translation>Voer een geheel getal tussen 0 en %1 in.</translation>
        </message>
        <message>
            <source>The hanger distance must lie between %1 and %2 %3.</source>
            <translation>De hangerafstand moet tussen %1 en %2 %3 liggen.</translation>
        </message>
        <message>
            <source>The hanger distance to the wall must lie between %1 and %2 %3.</source>
            <translation>De afstand van de hangers tot de wand moet tussen %1 en %2 %3 liggen.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridModel</name>
        <message>
            <source>Choose an edge detail first.</source>
            <translation>Kies eerst een kantafwerking.</translation>
        </message>
        <message>
            <source>Area (%1)</source>
            <translation>Oppervlakte (%1)</translation>
        </message>
        <message>
            <source>Plenum Depth (%1)</source>
            <translation>Plenumhoogte (%1)</translation>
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
            <translation>Voor advies over plafondsystemen en over dit programma kunt u contact opnemen met het verkoopkantoor in uw land.

Verenigd Koninkrijk en Ierland: +44 20 0000 0000
Benelux: +31 20 000 0000
Noord-Amerika: +1 800 000 0000</translation>
        </message>
        <message>
            <source>&amp;Open PDF Help file</source>
            <translation>PDF-help&amp;bestand openen</translation>
        </message>
        <message>
            <source>Open the user manual in the program language</source>
            <translation>Opent de gebruikershandleiding in de programmataal</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfoModel</name>
        <message>
            <source>The user manual was not found:
 %1</source>
            <translation>De gebruikershandleiding is niet gevonden:
 %1</translation>
        </message>
        <message>
            <source>The user manual could not be opened. Is a PDF viewer installed?
 %1</source>
            <translation>De gebruikershandleiding kan niet worden geopend. Is er een PDF-viewer geïnstalleerd?
 %1</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewShape</name>
        <message>
            <source>New Polygonal Shape (%1)</source>
            <translation>Nieuwe veelhoekige vorm (%1)</translation>
        </message>
        <message>
            <source>The next corner, measured from the last corner:</source>
            <translation>De volgende hoek, gemeten vanaf de laatste hoek:</translation>
        </message>
        <message>
            <source>Offset of the next corner across, from the last corner</source>
            <translation>Verschuiving van de volgende hoek horizontaal, vanaf de laatste hoek</translation>
        </message>
        <message>
            <source>Offset of the next corner up, from the last corner</source>
            <translation>Verschuiving van de volgende hoek verticaal, vanaf de laatste hoek</translation>
        </message>
        <message>
            <source>Length of the next wall, from the last corner</source>
            <translation>Lengte van de volgende wand, vanaf de laatste hoek</translation>
        </message>
        <message>
            <source>Direction of the next wall from the last corner, degrees clockwise from the right</source>
            <translation>Richting van de volgende wand vanaf de laatste hoek, in graden met de klok mee vanaf rechts</translation>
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
            <translation>Af&amp;stand:</translation>
        </message>
        <message>
            <source>An&amp;gle:</source>
            <translation>&amp;Hoek:</translation>
        </message>
        <message>
            <source>Disable &amp;mouse</source>
            <translation>&amp;Muis uitschakelen</translation>
        </message>
        <message>
            <source>&amp;Add point</source>
            <translation>Punt &amp;toevoegen</translation>
        </message>
        <message>
            <source>A&amp;pply</source>
            <translation>Toe&amp;passen</translation>
        </message>
        <message>
            <source>&amp;Remove last</source>
            <translation>&amp;Laatste verwijderen</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Voltooien</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatCeiling</name>
        <message>
            <source>Surface%1:</source>
            <translation>Oppervlak %1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Totaal oppervlak %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Beschikbaar oppervlak %1:</translation>
        </message>
        <message>
            <source>Ceiling Treatment Selection</source>
            <translation>Keuze plafondbehandeling</translation>
        </message>
        <message>
            <source>Area of the ceiling the product covers</source>
            <translation>Oppervlak van het plafond dat het product bedekt</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Percentage:</translation>
        </message>
        <message>
            <source>Show best first</source>
            <translation>Beste eerst tonen</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatment</name>
        <message>
            <source>Surface %1:</source>
            <translation>Oppervlak %1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Totaal oppervlak %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Beschikbaar oppervlak %1:</translation>
        </message>
        <message>
            <source>Absorption Characteristics</source>
            <translation>Absorptiekenmerken</translation>
        </message>
        <message>
            <source>Freq. (Hz) :</source>
            <translation>Freq. (Hz):</translation>
        </message>
        <message>
            <source>Coefficients:</source>
            <translation>Coëfficiënten:</translation>
        </message>
        <message>
            <source>NRC</source>
            <translation>NRC</translation>
        </message>
        <message>
            <source>Material from the acoustic database</source>
            <translation>Materiaal uit de akoestische database</translation>
        </message>
        <message>
            <source>Number of objects</source>
            <translation>Aantal objecten</translation>
        </message>
        <message>
            <source>Area the material covers</source>
            <translation>Oppervlak dat het materiaal bedekt</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Percentage:</translation>
        </message>
    </context>
    <context>
        <name>CDlgRectShape</name>
        <message>
            <source>The room is too large: width and depth can be at most %1 %2.</source>
            <translation>De ruimte is te groot: breedte en diepte mogen hoogstens %1 %2 zijn.</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Rechthoekige vorm</translation>
        </message>
        <message>
            <source>Shape dimensions (%1)</source>
            <translation>Afmetingen van de vorm (%1)</translation>
        </message>
        <message>
            <source>Width of the room</source>
            <translation>Breedte van de ruimte</translation>
        </message>
        <message>
            <source>Depth of the room</source>
            <translation>Diepte van de ruimte</translation>
        </message>
        <message>
            <source>&amp;Width:</source>
            <translation>&amp;Breedte:</translation>
        </message>
        <message>
            <source>&amp;Depth:</source>
            <translation>&amp;Diepte:</translation>
        </message>
        <message>
            <source>Width and depth must be numbers greater than 0.</source>
            <translation>Breedte en diepte moeten getallen groter dan 0 zijn.</translation>
        </message>
    </context>
    <context>
        <name>CDlgRotate</name>
        <message>
            <source>Rotate Column</source>
            <translation>Kolom draaien</translation>
        </message>
        <message>
            <source>Angle of the turn in whole degrees; the column follows as you change it</source>
            <translation>Draaihoek in hele graden; de kolom volgt terwijl u deze wijzigt</translation>
        </message>
        <message>
            <source>&amp;Angle:</source>
            <translation>&amp;Hoek:</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGS</name>
        <message>
            <source>Select Ceiling System</source>
            <translation>Plafondsysteem kiezen</translation>
        </message>
        <message>
            <source>&amp;Available Systems</source>
            <translation>&amp;Beschikbare systemen</translation>
        </message>
        <message>
            <source>Change the items of this system</source>
            <translation>Wijzigt de artikelen van dit systeem</translation>
        </message>
        <message>
            <source>Save these items as a new predefined system</source>
            <translation>Slaat deze artikelen op als nieuw vooraf gedefinieerd systeem</translation>
        </message>
        <message>
            <source>Delete the chosen predefined system</source>
            <translation>Verwijdert het gekozen vooraf gedefinieerde systeem</translation>
        </message>
        <message>
            <source>Current settings</source>
            <translation>Huidige instellingen</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Oppervlakte</translation>
        </message>
        <message>
            <source>Items included in the selected system</source>
            <translation>Artikelen in het geselecteerde systeem</translation>
        </message>
        <message>
            <source>New Predefined System</source>
            <translation>Nieuw vooraf gedefinieerd systeem</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Naam:</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Voer een getal in.</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGSModel</name>
        <message>
            <source>The ceiling system file "%1" cannot be deleted.
%2</source>
            <translation>Het plafondsysteembestand "%1" kan niet worden verwijderd.
%2</translation>
        </message>
    </context>
    <context>
        <name>CDlgSendEmail</name>
        <message>
            <source>Send by E-mail</source>
            <translation>Verzenden per e-mail</translation>
        </message>
        <message>
            <source>&amp;From:</source>
            <translation>&amp;Van:</translation>
        </message>
        <message>
            <source>Several addresses are separated by commas or semicolons</source>
            <translation>Meerdere adressen worden gescheiden door komma's of puntkomma's</translation>
        </message>
        <message>
            <source>&amp;To:</source>
            <translation>&amp;Aan:</translation>
        </message>
        <message>
            <source>&amp;Cc:</source>
            <translation>&amp;Cc:</translation>
        </message>
        <message>
            <source>Receives the message without being named in it</source>
            <translation>Ontvangt het bericht zonder erin genoemd te worden</translation>
        </message>
        <message>
            <source>&amp;Bcc:</source>
            <translation>&amp;Bcc:</translation>
        </message>
        <message>
            <source>File(s):</source>
            <translation>Bestand(en):</translation>
        </message>
        <message>
            <source>&amp;Subject:</source>
            <translation>&amp;Onderwerp:</translation>
        </message>
        <message>
            <source>B&amp;ody:</source>
            <translation>&amp;Tekst:</translation>
        </message>
        <message>
            <source>S&amp;end</source>
            <translation>Ver&amp;zenden</translation>
        </message>
        <message>
            <source>Co&amp;nfigure ...</source>
            <translation>Co&amp;nfigureren ...</translation>
        </message>
        <message>
            <source>Server, account and message settings</source>
            <translation>Instellingen voor server, account en bericht</translation>
        </message>
        <message>
            <source>The settings could not be saved.</source>
            <translation>De instellingen konden niet worden opgeslagen.</translation>
        </message>
        <message>
            <source>The desktop has no password store that can keep the password. It is kept until the program ends and must be entered again after the next start.</source>
            <translation>Het bureaublad heeft geen wachtwoordopslag die het wachtwoord kan bewaren. Het wordt bewaard tot het programma wordt afgesloten en moet na de volgende start opnieuw worden ingevoerd.</translation>
        </message>
    </context>
    <context>
        <name>CDlgStartUpMenu</name>
        <message>
            <source>&amp;Open Existing Project ...</source>
            <translation>Bestaand project &amp;openen ...</translation>
        </message>
        <message>
            <source>E&amp;xit Application</source>
            <translation>Toepassing &amp;afsluiten</translation>
        </message>
        <message>
            <source>&amp;Check for new product data now</source>
            <translation>&amp;Nu op nieuwe productgegevens controleren</translation>
        </message>
        <message>
            <source>Use the "&amp;Select Ceiling System" dialog to choose from predefined systems</source>
            <translation>Gebruik het venster "Plafondsysteem &amp;kiezen" om uit vooraf gedefinieerde systemen te kiezen</translation>
        </message>
        <message>
            <source>&amp;Do not show this start-up menu next time</source>
            <translation>Dit start&amp;menu de volgende keer niet tonen</translation>
        </message>
        <message>
            <source>Disable &amp;Wizard assistant</source>
            <translation>&amp;Wizard uitschakelen</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateInterval</name>
        <message>
            <source>Internet Data File Update</source>
            <translation>Update gegevensbestanden via internet</translation>
        </message>
        <message>
            <source>&amp;Check for new data files now</source>
            <translation>&amp;Nu op nieuwe gegevensbestanden controleren</translation>
        </message>
        <message>
            <source>Remind me &amp;tomorrow</source>
            <translation>Herinner me &amp;morgen</translation>
        </message>
        <message>
            <source>Remind me in one &amp;week</source>
            <translation>Herinner me over een &amp;week</translation>
        </message>
        <message>
            <source>Remind me in one &amp;month</source>
            <translation>Herinner me over een m&amp;aand</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateIntervalModel</name>
        <message>
            <source>Your product data is more than %1 days old. Would you like to check the Internet for a new version?</source>
            <translation>Uw productgegevens zijn ouder dan %1 dagen. Wilt u op internet naar een nieuwe versie zoeken?</translation>
        </message>
    </context>
    <context>
        <name>CDxfImportDlg</name>
        <message>
            <source>DXF Import: Layer and Scale</source>
            <translation>DXF-import: laag en schaal</translation>
        </message>
        <message>
            <source>Select a layer to import:</source>
            <translation>Kies een laag om te importeren:</translation>
        </message>
        <message>
            <source>Please specify the layer from which you would like to import a room space. Only closed polygonal spaces are imported.</source>
            <translation>Geef de laag op waaruit u een ruimte wilt importeren. Alleen gesloten veelhoekige ruimten worden geïmporteerd.</translation>
        </message>
        <message>
            <source>The layer whose closed outlines become rooms</source>
            <translation>De laag waarvan de gesloten contouren ruimten worden</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and inches. This value is used during the import.</source>
            <translation>Omdat DXF-bestanden geen informatie over eenheden bevatten, moet u hier de verhouding tussen DXF-eenheden en inches opgeven. Deze waarde wordt bij het importeren gebruikt.</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and millimetres. This value is used during the import.</source>
            <translation>Omdat DXF-bestanden geen informatie over eenheden bevatten, moet u hier de verhouding tussen DXF-eenheden en millimeters opgeven. Deze waarde wordt bij het importeren gebruikt.</translation>
        </message>
        <message>
            <source>1 &amp;unit  =</source>
            <translation>1 &amp;eenheid  =</translation>
        </message>
        <message>
            <source>How long one drawing unit is</source>
            <translation>Hoe lang één tekeneenheid is</translation>
        </message>
        <message>
            <source>inches</source>
            <translation>inch</translation>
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
                <numerusform>%n lijn van de laag sluit geen omtrek en is weggelaten: de uiteinden raken binnen 0,01 mm geen andere lijn.</numerusform>
                <numerusform>%n lijnen van de laag sluiten geen omtrek en zijn weggelaten: hun uiteinden raken binnen 0,01 mm geen andere lijn.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer have no length and were left out: their ends lie within 0.01 mm of each other, or so far from the origin that the drawing's numbers cannot tell them apart.</source>
            <translation>
                <numerusform>%n lijn van de laag heeft geen lengte en is weggelaten: de uiteinden liggen binnen 0,01 mm van elkaar, of zo ver van de oorsprong dat de getallen van de tekening ze niet kunnen onderscheiden.</numerusform>
                <numerusform>%n lijnen van de laag hebben geen lengte en zijn weggelaten: hun uiteinden liggen binnen 0,01 mm van elkaar, of zo ver van de oorsprong dat de getallen van de tekening ze niet kunnen onderscheiden.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie far from the rest of the layer, more than %1 km from the plan's origin across or up once the layer is placed, farther than a ceiling plan can hold.</source>
            <translation>
                <numerusform>%n omtrek van de laag is weggelaten: hij ligt ver van de rest van de laag, meer dan %1 km van de oorsprong van het plan in de breedte of hoogte zodra de laag geplaatst is, verder dan een plafondplan kan bevatten.</numerusform>
                <numerusform>%n omtrekken van de laag zijn weggelaten: ze liggen ver van de rest van de laag, meer dan %1 km van de oorsprong van het plan in de breedte of hoogte zodra de laag geplaatst is, verder dan een plafondplan kan bevatten.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they have corners so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>%n omtrek van de laag is weggelaten: hij heeft hoeken zo ver van de oorsprong van de tekening dat hun getallen geen hele millimeters meer bevatten, en kan niet geplaatst worden.</numerusform>
                <numerusform>%n omtrekken van de laag zijn weggelaten: ze hebben hoeken zo ver van de oorsprong van de tekening dat hun getallen geen hele millimeters meer bevatten, en kunnen niet geplaatst worden.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer were left out: they reach so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>%n lijn van de laag is weggelaten: hij reikt zo ver van de oorsprong van de tekening dat zijn getallen geen hele millimeters meer bevatten, en kan niet geplaatst worden.</numerusform>
                <numerusform>%n lijnen van de laag zijn weggelaten: ze reiken zo ver van de oorsprong van de tekening dat hun getallen geen hele millimeters meer bevatten, en kunnen niet geplaatst worden.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they are larger than a ceiling plan can hold, more than %1 km across or up.</source>
            <translation>
                <numerusform>%n omtrek van de laag is weggelaten: hij is groter dan een plafondplan kan bevatten, meer dan %1 km in de breedte of hoogte.</numerusform>
                <numerusform>%n omtrekken van de laag zijn weggelaten: ze zijn groter dan een plafondplan kan bevatten, meer dan %1 km in de breedte of hoogte.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer cross themselves or enclose no area and were left out.</source>
            <translation>
                <numerusform>%n omtrek van de laag snijdt zichzelf of omsluit geen oppervlak en is weggelaten.</numerusform>
                <numerusform>%n omtrekken van de laag snijden zichzelf of omsluiten geen oppervlak en zijn weggelaten.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie inside a column, where no ceiling is laid.</source>
            <translation>
                <numerusform>%n omtrek van de laag is weggelaten: hij ligt in een kolom, waar geen plafond wordt gelegd.</numerusform>
                <numerusform>%n omtrekken van de laag zijn weggelaten: ze liggen in kolommen, waar geen plafond wordt gelegd.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they repeat another outline of the layer, corner for corner.</source>
            <translation>
                <numerusform>%n omtrek van de laag is weggelaten: hij herhaalt een andere omtrek van de laag, hoek voor hoek.</numerusform>
                <numerusform>%n omtrekken van de laag zijn weggelaten: ze herhalen andere omtrekken van de laag, hoek voor hoek.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they touch, cross or hold a column already in the plan, which an import never changes.</source>
            <translation>
                <numerusform>%n omtrek van de laag is weggelaten: hij raakt, kruist of omsluit een kolom die al in het plan staat, en een import wijzigt die nooit.</numerusform>
                <numerusform>%n omtrekken van de laag zijn weggelaten: ze raken, kruisen of omsluiten kolommen die al in het plan staan, en een import wijzigt die nooit.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they meet a column of their room at least as large only at a point, or enclose an area with it, and cannot be joined with it into one column.</source>
            <translation>
                <numerusform>%n omtrek van de laag is weggelaten: hij raakt een minstens even grote kolom van zijn ruimte alleen in een punt, of omsluit er een oppervlak mee, en kan er niet mee tot één kolom worden samengevoegd.</numerusform>
                <numerusform>%n omtrekken van de laag zijn weggelaten: ze raken een minstens even grote kolom van hun ruimte alleen in een punt, of omsluiten er een oppervlak mee, en kunnen er niet mee tot één kolom worden samengevoegd.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer touch, overlap or cross another column of their room and were joined with it into one column.</source>
            <translation>
                <numerusform>%n omtrek van de laag raakt, overlapt of kruist een andere kolom van zijn ruimte en is ermee tot één kolom samengevoegd.</numerusform>
                <numerusform>%n omtrekken van de laag raken, overlappen of kruisen een andere kolom van hun ruimte en zijn ermee tot één kolom samengevoegd.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layer reaches more than %1 km from the drawing's origin, farther than a ceiling plan can hold: it was moved by %2 across and %3 up.</source>
            <translation>De laag reikt meer dan %1 km van de oorsprong van de tekening, verder dan een plafondplan kan bevatten: ze is %2 in de breedte en %3 in de hoogte verschoven.</translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying within %1 of it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n andere laag van deze tekening, binnen %1 ervan, wordt gelijk verschoven, zodat lagen die na elkaar worden geïmporteerd hun plaats houden.</numerusform>
                <numerusform>%n andere lagen van deze tekening, binnen %1 ervan, worden gelijk verschoven, zodat lagen die na elkaar worden geïmporteerd hun plaats houden.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying inside it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n andere laag van deze tekening, die erbinnen ligt, wordt gelijk verschoven, zodat lagen die na elkaar worden geïmporteerd hun plaats houden.</numerusform>
                <numerusform>%n andere lagen van deze tekening, die erbinnen liggen, worden gelijk verschoven, zodat lagen die na elkaar worden geïmporteerd hun plaats houden.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The layer was moved by %2 across and %3 up with %n other layer(s) of this drawing, lying within %4 of it, which reach more than %1 km from the drawing's origin, farther than a ceiling plan can hold: so layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>De laag is %2 in de breedte en %3 in de hoogte verschoven met %n andere laag van deze tekening, die binnen %4 ervan ligt en meer dan %1 km van de oorsprong van de tekening reikt, verder dan een plafondplan kan bevatten: zo houden lagen die na elkaar worden geïmporteerd hun plaats.</numerusform>
                <numerusform>De laag is %2 in de breedte en %3 in de hoogte verschoven met %n andere lagen van deze tekening, die binnen %4 ervan liggen en meer dan %1 km van de oorsprong van de tekening reiken, verder dan een plafondplan kan bevatten: zo houden lagen die na elkaar worden geïmporteerd hun plaats.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its rooms lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>De lagen van deze tekening liggen verder uit elkaar dan een plafondplan kan bevatten: deze laag kan haar plaats naast ze allemaal niet houden en is %1 in de breedte en %2 in de hoogte verschoven, vrij van de ruimtes die al in het plan staan en van de andere lagen van de tekening. Haar ruimtes liggen van %3 tot %4 in de breedte en van %5 tot %6 in de hoogte.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its columns lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>De lagen van deze tekening liggen verder uit elkaar dan een plafondplan kan bevatten: deze laag kan haar plaats naast ze allemaal niet houden en is %1 in de breedte en %2 in de hoogte verschoven, vrij van de ruimtes die al in het plan staan en van de andere lagen van de tekening. Haar kolommen liggen van %3 tot %4 in de breedte en van %5 tot %6 in de hoogte.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its rooms, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>De lagen van deze tekening liggen verder uit elkaar dan een plafondplan kan bevatten, en geen plaats in het plan is vrij van de ruimtes die er al in staan en van de andere lagen van de tekening: deze laag is %1 in de breedte en %2 in de hoogte verschoven, en haar ruimtes, van %3 tot %4 in de breedte en van %5 tot %6 in de hoogte, kunnen over andere liggen.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its columns, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>De lagen van deze tekening liggen verder uit elkaar dan een plafondplan kan bevatten, en geen plaats in het plan is vrij van de ruimtes die er al in staan en van de andere lagen van de tekening: deze laag is %1 in de breedte en %2 in de hoogte verschoven, en haar kolommen, van %3 tot %4 in de breedte en van %5 tot %6 in de hoogte, kunnen over andere liggen.</translation>
        </message>
    </context>
    <context>
        <name>CElementPriceModel</name>
        <message>
            <source>pcs</source>
            <translation>st.</translation>
        </message>
        <message>
            <source>Price (%1/%2):</source>
            <translation>Prijs (%1/%2):</translation>
        </message>
        <message>
            <source>&amp;Price (%1/%2):</source>
            <translation>&amp;Prijs (%1/%2):</translation>
        </message>
        <message>
            <source>Inst. Time (hour/%1):</source>
            <translation>Montagetijd (uur/%1):</translation>
        </message>
        <message>
            <source>Inst. &amp;Time (hour/%1):</source>
            <translation>Montag&amp;etijd (uur/%1):</translation>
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
            <translation>Handelslengte van één stuk</translation>
        </message>
        <message>
            <source>The product of this element</source>
            <translation>Het product van dit element</translation>
        </message>
        <message>
            <source>Prod&amp;uct:</source>
            <translation>Prod&amp;uct:</translation>
        </message>
        <message>
            <source>The colour of the chosen product</source>
            <translation>De kleur van het gekozen product</translation>
        </message>
        <message>
            <source>C&amp;olour:</source>
            <translation>K&amp;leur:</translation>
        </message>
        <message>
            <source>ID Number:</source>
            <translation>ID-nummer:</translation>
        </message>
        <message>
            <source>Width of the visible face</source>
            <translation>Breedte van het zichtvlak</translation>
        </message>
        <message>
            <source>Face:</source>
            <translation>Zichtvlak:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Lengte:</translation>
        </message>
        <message>
            <source>Data sheet:</source>
            <translation>Productblad:</translation>
        </message>
        <message>
            <source>Price and installation</source>
            <translation>Prijs en montage</translation>
        </message>
        <message>
            <source>Price per unit before the discount</source>
            <translation>Prijs per eenheid voor korting</translation>
        </message>
        <message>
            <source>Discount in percent</source>
            <translation>Korting in procenten</translation>
        </message>
        <message>
            <source>Installation time in hours per unit</source>
            <translation>Montagetijd in uren per eenheid</translation>
        </message>
        <message>
            <source>&amp;Discount (%):</source>
            <translation>&amp;Korting (%):</translation>
        </message>
        <message>
            <source>Carpenter rate:</source>
            <translation>Tarief monteur:</translation>
        </message>
        <message>
            <source>&amp;Restore Default Values</source>
            <translation>&amp;Standaardwaarden herstellen</translation>
        </message>
        <message>
            <source>Catalogue price and installation time, no discount</source>
            <translation>Catalogusprijs en montagetijd, zonder korting</translation>
        </message>
    </context>
    <context>
        <name>CEmailMessage</name>
        <message>
            <source>The address "%1" is valid, but this mail server cannot take addresses with characters beyond ASCII before the @ (it does not offer SMTPUTF8). Use another address or another server.</source>
            <translation>Het adres "%1" is geldig, maar deze mailserver accepteert geen adressen met tekens buiten ASCII vóór de @ (hij biedt geen SMTPUTF8). Gebruik een ander adres of een andere server.</translation>
        </message>
    </context>
    <context>
        <name>CGeneralProp</name>
        <message>
            <source>General</source>
            <translation>Algemeen</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Eenheden</translation>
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
            <translation>&amp;inch</translation>
        </message>
        <message>
            <source>feet</source>
            <translation>voet</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Stap</translation>
        </message>
        <message>
            <source>Drawing step across, in the display unit</source>
            <translation>Tekenstap horizontaal, in de weergave-eenheid</translation>
        </message>
        <message>
            <source>Drawing step up, in the display unit</source>
            <translation>Tekenstap verticaal, in de weergave-eenheid</translation>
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
            <translation>Startmenu &amp;verbergen</translation>
        </message>
        <message>
            <source>Start without the start-up menu</source>
            <translation>Starten zonder het startmenu</translation>
        </message>
        <message>
            <source>Enable/Disable Wizard Assistant</source>
            <translation>Wizard in-/uitschakelen</translation>
        </message>
        <message>
            <source>Create Dimension Lines</source>
            <translation>Maatlijnen maken</translation>
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation>&amp;Automatisch</translation>
        </message>
        <message>
            <source>Create the dimension lines of new rooms automatically</source>
            <translation>Maakt de maatlijnen van nieuwe ruimten automatisch</translation>
        </message>
        <message>
            <source>Result's grid font</source>
            <translation>Lettertype resultatenraster</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>&amp;Wijzigen...</translation>
        </message>
        <message>
            <source>Choose the font of the results grid</source>
            <translation>Kiest het lettertype van het resultatenraster</translation>
        </message>
        <message>
            <source>Current Font:</source>
            <translation>Huidig lettertype:</translation>
        </message>
        <message>
            <source>Results Grid Font</source>
            <translation>Lettertype resultatenraster</translation>
        </message>
    </context>
    <context>
        <name>CGeneralPropModel</name>
        <message>
            <source>The step must be greater than 0.</source>
            <translation>De stap moet groter dan 0 zijn.</translation>
        </message>
    </context>
    <context>
        <name>CGridCutting</name>
        <message>
            <source>The stock length of the %1 (%2) is too short to cut the grid lines into pieces. The lines are left uncut; please check the %1 of the ceiling system.</source>
            <translation>De handelslengte van het %1 (%2) is te kort om de rasterlijnen in stukken te zagen. De lijnen blijven ongezaagd; controleer het %1 van het plafondsysteem.</translation>
        </message>
        <message>
            <source>main runner</source>
            <translation>hoofdprofiel</translation>
        </message>
        <message>
            <source>channel</source>
            <translation>U-profiel</translation>
        </message>
    </context>
    <context>
        <name>CGridLayout</name>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column lies more than %1 %2 from the origin of the drawing, across or up. So far out the layout cannot place its lines and cells to the millimetre; the ceiling system is kept as it is.</source>
            <translation>Het raster kan niet worden uitgezet: een hoek van de ruimte of van een kolom ligt horizontaal of verticaal meer dan %1 %2 van de oorsprong van de tekening. Zo ver weg kan de indeling haar lijnen en velden niet op de millimeter nauwkeurig plaatsen; het plafondsysteem blijft zoals het is.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column is not a number. Check the outline of the ceiling system; it is kept as it is.</source>
            <translation>Het raster kan niet worden uitgezet: een hoek van de ruimte of van een kolom is geen getal. Controleer de omtrek van het plafondsysteem; het blijft zoals het is.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the room is too large for the size of its module, or lies too far from the origin of the drawing. Check the module and the outline of the ceiling system.</source>
            <translation>Het raster kan niet worden uitgezet: de ruimte is te groot voor de modulemaat, of ligt te ver van de oorsprong van de tekening. Controleer de module en de contour van het plafondsysteem.</translation>
        </message>
        <message>
            <source>Main and cross lines still meet at their ends after the grid was shifted %1 times by one millimetre. The last layout is kept; change the grid shift to move the lines apart.</source>
            <translation>Hoofd- en dwarslijnen vallen nog steeds aan hun uiteinden samen nadat het raster %1 keer een millimeter is verschoven. De laatste indeling blijft behouden; wijzig de rasterverschuiving om de lijnen uit elkaar te halen.</translation>
        </message>
        <message>
            <source>Not every panel cell of the room could be traced. The panel count of this ceiling system is incomplete.</source>
            <translation>Niet alle plaatvelden van de ruimte konden worden bepaald. Het aantal platen van dit plafondsysteem is onvolledig.</translation>
        </message>
    </context>
    <context>
        <name>CGridSystem</name>
        <message>
            <source>Ceiling area, mm²</source>
            <translation>Plafondoppervlak, mm²</translation>
        </message>
        <message>
            <source>Distance between hangers, mm</source>
            <translation>Afstand tussen hangers, mm</translation>
        </message>
        <message>
            <source>Largest distance of a hanger to the wall, mm</source>
            <translation>Grootste afstand van een hanger tot de wand, mm</translation>
        </message>
    </context>
    <context>
        <name>CGridSystemFile</name>
        <message>
            <source>The ceiling system file "%1" cannot be read.</source>
            <translation>Het plafondsysteembestand "%1" kan niet worden gelezen.</translation>
        </message>
        <message>
            <source>The ceiling system file "%1" was not written: it would hold a value that cannot be read back (%2).</source>
            <translation>Het plafondsysteembestand "%1" is niet geschreven: het zou een waarde bevatten die niet kan worden teruggelezen (%2).</translation>
        </message>
        <message>
            <source>bytes after the record</source>
            <translation>bytes na het record</translation>
        </message>
        <message>
            <source>values outside their ranges</source>
            <translation>waarden buiten hun bereik</translation>
        </message>
        <message>
            <source>values no ceiling system holds</source>
            <translation>waarden die geen plafondsysteem bevat</translation>
        </message>
        <message>
            <source>The file is damaged or incomplete (%1).</source>
            <translation>Het bestand is beschadigd of onvolledig (%1).</translation>
        </message>
    </context>
    <context>
        <name>CHangersProp</name>
        <message>
            <source>Tick the accessories that go with this hanger</source>
            <translation>Vink de toebehoren aan die bij deze hanger horen</translation>
        </message>
        <message>
            <source>Select a ticked accessory to edit its price, discount and installation time</source>
            <translation>Kies een aangevinkt toebehoren om prijs, korting en montagetijd te bewerken</translation>
        </message>
        <message>
            <source>&amp;Accessories for this hanger:</source>
            <translation>Toe&amp;behoren voor deze hanger:</translation>
        </message>
        <message>
            <source>Length Min:</source>
            <translation>Lengte min.:</translation>
        </message>
        <message>
            <source>Length Max:</source>
            <translation>Lengte max.:</translation>
        </message>
    </context>
    <context>
        <name>CHttpClient</name>
        <message>
            <source>The server could not be found.</source>
            <translation>De server is niet gevonden.</translation>
        </message>
        <message>
            <source>The server could not be reached.</source>
            <translation>De server is niet bereikbaar.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>De server heeft niet op tijd geantwoord.</translation>
        </message>
        <message>
            <source>The connection to the server broke off before the transfer was complete.</source>
            <translation>De verbinding met de server is verbroken voordat de overdracht klaar was.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>Er kon geen beveiligde verbinding met de server worden gemaakt.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>Het antwoord van de server was niet te begrijpen.</translation>
        </message>
        <message>
            <source>The transfer failed.</source>
            <translation>De overdracht is mislukt.</translation>
        </message>
    </context>
    <context>
        <name>CLanguageProp</name>
        <message>
            <source>Regional Settings</source>
            <translation>Landinstellingen</translation>
        </message>
        <message>
            <source>The language of the program; it changes when the options are confirmed</source>
            <translation>De taal van het programma; deze wijzigt zodra de opties worden bevestigd</translation>
        </message>
        <message>
            <source>The country whose product database is used</source>
            <translation>Het land waarvan de productdatabase wordt gebruikt</translation>
        </message>
        <message>
            <source>Program &amp;Language:</source>
            <translation>Programma&amp;taal:</translation>
        </message>
        <message>
            <source>&amp;Country Data File:</source>
            <translation>Land&amp;gegevensbestand:</translation>
        </message>
        <message>
            <source>Local Currency</source>
            <translation>Lokale valuta</translation>
        </message>
        <message>
            <source>1 EUR  =</source>
            <translation>1 EUR  =</translation>
        </message>
        <message>
            <source>Units of the local currency for one unit of the data file's currency</source>
            <translation>Eenheden lokale valuta voor één eenheid van de valuta van het gegevensbestand</translation>
        </message>
        <message>
            <source>Code of the local currency</source>
            <translation>Code van de lokale valuta</translation>
        </message>
        <message>
            <source>Applied to the Country Data File</source>
            <translation>Toegepast op het landgegevensbestand</translation>
        </message>
        <message>
            <source>Global Discount</source>
            <translation>Algemene korting</translation>
        </message>
        <message>
            <source>Discount on panels, in percent</source>
            <translation>Korting op platen, in procenten</translation>
        </message>
        <message>
            <source>Discount on components other than panels, in percent</source>
            <translation>Korting op andere componenten dan platen, in procenten</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Platen:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Overige componenten:</translation>
        </message>
        <message>
            <source>Used when reading prices from the original database file</source>
            <translation>Gebruikt bij het inlezen van prijzen uit het oorspronkelijke databasebestand</translation>
        </message>
    </context>
    <context>
        <name>CLanguagePropModel</name>
        <message>
            <source>The settings database names the data files "%1" and "%2" for this country. Only file names without a folder are accepted; the data files in use are kept.</source>
            <translation>De instellingendatabase noemt voor dit land de gegevensbestanden "%1" en "%2". Alleen bestandsnamen zonder map worden aanvaard; de gebruikte gegevensbestanden blijven behouden.</translation>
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
            <translation>Legenda</translation>
        </message>
        <message>
            <source>Current font:</source>
            <translation>Huidig lettertype:</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>&amp;Lettertype wijzigen ...</translation>
        </message>
        <message>
            <source>Choose the font of the legend text</source>
            <translation>Kiest het lettertype van de legendatekst</translation>
        </message>
        <message>
            <source>Legend Font</source>
            <translation>Lettertype legenda</translation>
        </message>
    </context>
    <context>
        <name>CLineGeneration</name>
        <message>
            <source>The grid cannot be laid out: the room is too large for the spacing of its lines.</source>
            <translation>Het raster kan niet worden uitgezet: de ruimte is te groot voor de hartafstand van de lijnen.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module width and the band of the main runner must give the main lines a spacing above 0.</source>
            <translation>Het raster kan niet worden uitgezet: de modulebreedte en de flens van het hoofdprofiel moeten de hoofdlijnen een hartafstand groter dan 0 geven.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module length must give the cross lines a spacing above 0.</source>
            <translation>Het raster kan niet worden uitgezet: de modulelengte moet de dwarslijnen een hartafstand groter dan 0 geven.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the channel distance must be above 0.</source>
            <translation>Het raster kan niet worden uitgezet: de afstand tussen de U-profielen moet groter dan 0 zijn.</translation>
        </message>
    </context>
    <context>
        <name>CMainFrame</name>
        <message>
            <source>Open</source>
            <translation>Openen</translation>
        </message>
    </context>
    <context>
        <name>CModulePreview</name>
        <message>
            <source>One module of the grid, turned by the grid angle</source>
            <translation>Eén module van het raster, gedraaid over de rasterhoek</translation>
        </message>
    </context>
    <context>
        <name>COptionField</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Voer een getal in.</translation>
        </message>
        <message>
            <source>Please enter a positive integer.</source>
            <translation>Voer een positief geheel getal in.</translation>
        </message>
    </context>
    <context>
        <name>CPaintGalleryDlg</name>
        <message>
            <source>Quantora Gallery</source>
            <translation>Quantora-galerij</translation>
        </message>
        <message>
            <source>&amp;Insert</source>
            <translation>&amp;Invoegen</translation>
        </message>
        <message>
            <source>Insert the shape at the origin of the plan</source>
            <translation>Voegt de vorm in op de oorsprong van de plattegrond</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Verwijderen</translation>
        </message>
        <message>
            <source>Remove the shape from the gallery</source>
            <translation>Verwijdert de vorm uit de galerij</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Afsluiten</translation>
        </message>
    </context>
    <context>
        <name>CPanelsProp</name>
        <message>
            <source>List only the panels of this product range</source>
            <translation>Alleen de platen van dit productassortiment tonen</translation>
        </message>
        <message>
            <source>T&amp;ype:</source>
            <translation>T&amp;ype:</translation>
        </message>
        <message>
            <source>Sound Absorption:</source>
            <translation>Geluidsabsorptie:</translation>
        </message>
        <message>
            <source>Sound absorption coefficient of the panel</source>
            <translation>Geluidsabsorptiecoëfficiënt van de plaat</translation>
        </message>
        <message>
            <source>Sound Attenuation:</source>
            <translation>Geluidsdemping:</translation>
        </message>
        <message>
            <source>Sound attenuation of the panel in dB</source>
            <translation>Geluidsdemping van de plaat in dB</translation>
        </message>
        <message>
            <source>Light Reflectance:</source>
            <translation>Lichtreflectie:</translation>
        </message>
        <message>
            <source>Light reflectance of the panel's surface</source>
            <translation>Lichtreflectie van het plaatoppervlak</translation>
        </message>
    </context>
    <context>
        <name>CProfile</name>
        <message>
            <source>The setting %1 in "%2" is "%3", not a whole number from %4 to %5.</source>
            <translation>De instelling %1 in ‘%2’ is ‘%3’, geen geheel getal van %4 tot %5.</translation>
        </message>
        <message>
            <source>The setting %1 of %2 in "%3" is "%4", not a whole number from %5 to %6.</source>
            <translation>De instelling %1 in sectie %2 van ‘%3’ is ‘%4’, geen geheel getal van %5 tot %6.</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPP</name>
        <message>
            <source>Basic Info</source>
            <translation>Basisgegevens</translation>
        </message>
        <message>
            <source>The name of the project, as the reports show it</source>
            <translation>De naam van het project, zoals de rapporten die tonen</translation>
        </message>
        <message>
            <source>Project &amp;Name:</source>
            <translation>Project&amp;naam:</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>&amp;Datum:</translation>
        </message>
        <message>
            <source>&amp;Set a date</source>
            <translation>Datum &amp;instellen</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPPModel</name>
        <message>
            <source>The project's date "%1" cannot be read as a date. It is kept as it is unless you change the date.</source>
            <translation>De datum "%1" van het project kan niet als datum worden gelezen. Hij blijft zoals hij is, zolang u de datum niet wijzigt.</translation>
        </message>
        <message>
            <source>The project's date "%1" can be read as more than one day:
%2
It is kept as it is unless you set a date.</source>
            <translation>De datum "%1" van het project kan als meer dan één dag worden gelezen:
%2
Hij blijft zoals hij is, zolang u geen datum instelt.</translation>
        </message>
    </context>
    <context>
        <name>CPropertySheet</name>
        <message>
            <source>&amp;Apply</source>
            <translation>&amp;Toepassen</translation>
        </message>
        <message>
            <source>Store the changes and keep the window open</source>
            <translation>Slaat de wijzigingen op en houdt het venster open</translation>
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <translation>&lt; Vo&amp;rige</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>Vo&amp;lgende &gt;</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Voltooien</translation>
        </message>
    </context>
    <context>
        <name>CQtSoundPlayer</name>
        <message>
            <source>The sounds cannot be played: %1</source>
            <translation>De geluiden kunnen niet worden afgespeeld: %1</translation>
        </message>
        <message>
            <source>No sound output device is available.</source>
            <translation>Er is geen geluidsuitvoerapparaat beschikbaar.</translation>
        </message>
        <message>
            <source>The sound file %1 cannot be played: it is not a WAV file that the sound system can decode.</source>
            <translation>Het geluidsbestand %1 kan niet worden afgespeeld: het is geen WAV-bestand dat het geluidssysteem kan decoderen.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraApp</name>
        <message>
            <source>%1 The default %2 is used.</source>
            <translation>%1 De standaardwaarde %2 wordt gebruikt.</translation>
        </message>
        <message>
            <source>The settings database names the data file "%1" for %2. Only a file name without a folder is accepted; the data files in use are kept.</source>
            <translation>De instellingendatabase noemt voor %2 het gegevensbestand "%1". Alleen een bestandsnaam zonder map wordt aanvaard; de gebruikte gegevensbestanden blijven behouden.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraDoc</name>
        <message>
            <source>The previous state of the project could not be restored: %1</source>
            <translation>De vorige toestand van het project kan niet worden hersteld: %1</translation>
        </message>
        <message>
            <source>The project "%1" cannot be opened: %2</source>
            <translation>Het project "%1" kan niet worden geopend: %2</translation>
        </message>
        <message>
            <source>The project "%1" cannot be read: the file is damaged or incomplete (%2).</source>
            <translation>Het project "%1" kan niet worden gelezen: het bestand is beschadigd of onvolledig (%2).</translation>
        </message>
        <message>
            <source>The saved hours and extraordinary costs of the project "%1" could not be read; they are set to 0.</source>
            <translation>De opgeslagen uren en bijzondere kosten van het project "%1" kunnen niet worden gelezen; ze worden op 0 gezet.</translation>
        </message>
        <message>
            <source>project space %1 of %2 by %3 %4 across and %5 %4 up</source>
            <translation>projectruimte %1 van %2 %3 %4 horizontaal en %5 %4 verticaal</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. Each of these project spaces has been moved as a whole (rooms, columns, dimension lines and annotations) by whole metres, so that it lies within that distance: %4. The file changes only when the project is saved.</source>
            <translation>Het project "%1" is horizontaal of verticaal meer dan %2 %3 van de oorsprong van de tekening getekend, waar het raster niet kan worden uitgezet. Elk van deze projectruimten is als geheel (ruimten, kolommen, maatlijnen en aantekeningen) over hele meters verschoven, zodat ze binnen die afstand ligt: %4. Het bestand verandert pas wanneer het project wordt opgeslagen.</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. It has been moved as a whole (rooms, columns, dimension lines and annotations) by %4 %3 across and %5 %3 up, so that it lies within that distance. The file changes only when the project is saved.</source>
            <translation>Het project "%1" is horizontaal of verticaal meer dan %2 %3 van de oorsprong van de tekening getekend, waar het raster niet kan worden uitgezet. Het is als geheel (ruimten, kolommen, maatlijnen en aantekeningen) %4 %3 horizontaal en %5 %3 verticaal verschoven, zodat het binnen die afstand ligt. Het bestand verandert pas wanneer het project wordt opgeslagen.</translation>
        </message>
        <message>
            <source>The project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the project is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>Het project "%1" is te breed voor de tekening: de ruimten en kolommen ervan beslaan %4 %3 horizontaal en %5 %3 verticaal, en het raster kan alleen binnen %2 %3 van de oorsprong van de tekening worden uitgezet, in elke richting. Geen verschuiving brengt ze allemaal binnen die afstand, dus het project blijft waar het bestand het heeft, en de plafondsystemen ervan met een hoek voorbij die afstand worden niet uitgezet.</translation>
        </message>
        <message>
            <source>Project space %6 of %7 of the project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the space is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>Projectruimte %6 van %7 van het project "%1" is te breed voor de tekening: de ruimten en kolommen ervan beslaan %4 %3 horizontaal en %5 %3 verticaal, en het raster kan alleen binnen %2 %3 van de oorsprong van de tekening worden uitgezet, in elke richting. Geen verschuiving brengt ze allemaal binnen die afstand, dus de ruimte blijft waar het bestand haar heeft, en de plafondsystemen ervan met een hoek voorbij die afstand worden niet uitgezet.</translation>
        </message>
        <message>
            <source>The project was not saved to "%1": it holds a value that could not be read back (%2). The file is left as it was.</source>
            <translation>Het project is niet opgeslagen in "%1": het bevat een waarde die niet kan worden teruggelezen (%2). Het bestand blijft ongewijzigd.</translation>
        </message>
        <message>
            <source>The project could not be saved to "%1": %2</source>
            <translation>Het project kan niet worden opgeslagen in "%1": %2</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Naamloos</translation>
        </message>
        <message>
            <source>The area must be a number from 0 to %1.</source>
            <translation>De oppervlakte moet een getal tussen 0 en %1 zijn.</translation>
        </message>
        <message>
            <source>Quantora Files (*.quantora)</source>
            <translation>Quantora-bestanden (*.quantora)</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Opslaan als</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Wijzigingen in %1 opslaan?</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraView</name>
        <message>
            <source>Print Setup</source>
            <translation>Afdrukinstellingen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Export ceiling system as XML</source>
            <translation>Plafondsysteem exporteren als XML</translation>
        </message>
        <message>
            <source>XML files (*.xml)</source>
            <translation>XML-bestanden (*.xml)</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nieuw</translation>
        </message>
    </context>
    <context>
        <name>CReportProp</name>
        <message>
            <source>Paths</source>
            <translation>Paden</translation>
        </message>
        <message>
            <source>Report Template Source Path</source>
            <translation>Bronpad rapportsjablonen</translation>
        </message>
        <message>
            <source>Folder of the guide-specification templates</source>
            <translation>Map met de sjablonen voor bestekteksten</translation>
        </message>
        <message>
            <source>&amp;Path:</source>
            <translation>&amp;Pad:</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Bladeren...</translation>
        </message>
        <message>
            <source>Choose the folder of the guide-specification templates</source>
            <translation>Kiest de map met de sjablonen voor bestekteksten</translation>
        </message>
        <message>
            <source>Current Report Template:</source>
            <translation>Huidig rapportsjabloon:</translation>
        </message>
    </context>
    <context>
        <name>CResultsGrid</name>
        <message>
            <source>Ceiling Quantora Results</source>
            <translation>Resultaten van Ceiling Quantora</translation>
        </message>
    </context>
    <context>
        <name>CResultsView</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Voer een getal in.</translation>
        </message>
        <message>
            <source>Text File (*.txt);;HTML Format (*.html)</source>
            <translation>Tekstbestand (*.txt);;HTML-indeling (*.html)</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Resultaten exporteren</translation>
        </message>
    </context>
    <context>
        <name>CReverberationPanel</name>
        <message>
            <source> Reverberation Time </source>
            <translation> Nagalmtijd </translation>
        </message>
        <message>
            <source>&amp;Freq.:</source>
            <translation>&amp;Freq.:</translation>
        </message>
        <message>
            <source>Octave band (Hz) of the times shown</source>
            <translation>Octaafband (Hz) van de getoonde tijden</translation>
        </message>
        <message>
            <source>With&amp;out Treatm.</source>
            <translation>&amp;Zonder behand.</translation>
        </message>
        <message>
            <source> Apply &amp;Treatm.</source>
            <translation> Met &amp;behandeling</translation>
        </message>
        <message>
            <source>Compute the reverberation time without treatment</source>
            <translation>Berekent de nagalmtijd zonder behandeling</translation>
        </message>
        <message>
            <source>Compute the reverberation time with treatment</source>
            <translation>Berekent de nagalmtijd met behandeling</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time without treatment sounds</source>
            <translation>Hoor hoe een ruimte met de 500 Hz-tijd zonder behandeling klinkt</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time with treatment sounds</source>
            <translation>Hoor hoe een ruimte met de 500 Hz-tijd met behandeling klinkt</translation>
        </message>
        <message>
            <source>Play the demonstration without treatment</source>
            <translation>Speelt de demonstratie zonder behandeling af</translation>
        </message>
        <message>
            <source>Play the demonstration with treatment</source>
            <translation>Speelt de demonstratie met behandeling af</translation>
        </message>
    </context>
    <context>
        <name>CSelectPropertySheetModel</name>
        <message>
            <source>Wedges</source>
            <translation>Wiggen</translation>
        </message>
        <message>
            <source>Hanger Bracket</source>
            <translation>Hangerbeugel</translation>
        </message>
        <message>
            <source>Z-Section Clip</source>
            <translation>Z-profielclip</translation>
        </message>
        <message>
            <source>Main Runner Connectors</source>
            <translation>Hoofdprofielkoppelingen</translation>
        </message>
        <message>
            <source>Wall Connector</source>
            <translation>Wandkoppeling</translation>
        </message>
        <message>
            <source>MR &lt;-&gt; Spring Bar Connector</source>
            <translation>Koppeling HP &lt;-&gt; veerprofiel</translation>
        </message>
        <message>
            <source>Spring Bar Connector</source>
            <translation>Veerprofielkoppeling</translation>
        </message>
        <message>
            <source>Plug-in Clip</source>
            <translation>Insteekclip</translation>
        </message>
        <message>
            <source>Security Clip</source>
            <translation>Borgclip</translation>
        </message>
        <message>
            <source>C&amp;W Wedges</source>
            <translation>C&amp;W-wiggen</translation>
        </message>
        <message>
            <source>L Wedges</source>
            <translation>L-wiggen</translation>
        </message>
        <message>
            <source>Accessories</source>
            <translation>Toebehoren</translation>
        </message>
        <message>
            <source>This project keeps the currency it was made in, %1, and its ceiling items are priced in %1. The product data are now used in %2, so the items of this project cannot be chosen from them. A new project takes %2.</source>
            <translation>Dit project behoudt de valuta waarin het is gemaakt, %1, en de prijzen van de plafondelementen zijn in %1. De productgegevens worden nu in %2 gebruikt, dus de elementen van dit project kunnen er niet uit worden gekozen. Een nieuw project gebruikt %2.</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Platen</translation>
        </message>
        <message>
            <source>Hangers</source>
            <translation>Hangers</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Randprofielen</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Armatuur</translation>
        </message>
    </context>
    <context>
        <name>CServices</name>
        <message>
            <source>No more than 255 different panel and light combinations can be placed in one space. Use one of the combinations already placed.</source>
            <translation>In één ruimte kunnen niet meer dan 255 verschillende combinaties van platen en armaturen worden geplaatst. Gebruik een van de al geplaatste combinaties.</translation>
        </message>
    </context>
    <context>
        <name>CSmtpSender</name>
        <message>
            <source>The server did not accept the user name or the password.</source>
            <translation>De server heeft de gebruikersnaam of het wachtwoord niet geaccepteerd.</translation>
        </message>
        <message>
            <source>The server offers no encrypted connection, which the message needs.</source>
            <translation>De server biedt geen versleutelde verbinding, die het bericht wel nodig heeft.</translation>
        </message>
        <message>
            <source>The server refused to go on.</source>
            <translation>De server weigerde verder te gaan.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>Het antwoord van de server was niet te begrijpen.</translation>
        </message>
        <message>
            <source>The SMTP server could not be found.</source>
            <translation>De SMTP-server is niet gevonden.</translation>
        </message>
        <message>
            <source>The SMTP server could not be reached.</source>
            <translation>De SMTP-server is niet bereikbaar.</translation>
        </message>
        <message>
            <source>The local address to send from (Bind To) cannot be used.</source>
            <translation>Het lokale adres om vanaf te verzenden (Bind To) kan niet worden gebruikt.</translation>
        </message>
        <message>
            <source>The SMTP server stopped answering.</source>
            <translation>De SMTP-server antwoordt niet meer.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>Er kon geen beveiligde verbinding met de server worden gemaakt.</translation>
        </message>
        <message>
            <source>The server refused the message.</source>
            <translation>De server heeft het bericht geweigerd.</translation>
        </message>
        <message>
            <source>The connection to the server broke off.</source>
            <translation>De verbinding met de server is verbroken.</translation>
        </message>
        <message>
            <source>The message could not be sent.</source>
            <translation>Het bericht kon niet worden verzonden.</translation>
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
            <translation>Planning van systeemplafonds</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versie</translation>
        </message>
    </context>
    <context>
        <name>CTakeoff</name>
        <message>
            <source>%1 not laid out</source>
            <translation>%1 niet uitgezet</translation>
        </message>
        <message>
            <source>Ceiling system</source>
            <translation>Plafondsysteem</translation>
        </message>
    </context>
    <context>
        <name>CTextDlgModel</name>
        <message>
            <source>New Gallery Item</source>
            <translation>Nieuw galerij-item</translation>
        </message>
        <message>
            <source>Text Annotation</source>
            <translation>Tekstaantekening</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Naam:</translation>
        </message>
        <message>
            <source>Type the name of the new gallery item:</source>
            <translation>Typ de naam van het nieuwe galerij-item:</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Tekst:</translation>
        </message>
        <message>
            <source>Enter a text and press OK, or press Cancel.</source>
            <translation>Typ een tekst en druk op OK, of druk op Annuleren.</translation>
        </message>
        <message>
            <source>A ceiling system name cannot contain "/", "\", ".." or control characters, cannot begin with a dot and has at most %1 characters.</source>
            <translation>De naam van een plafondsysteem mag geen "/", "\", ".." of stuurtekens bevatten, mag niet met een punt beginnen en heeft hoogstens %1 tekens.</translation>
        </message>
        <message>
            <source>A file with this name already exists. Enter another name.</source>
            <translation>Er bestaat al een bestand met deze naam. Typ een andere naam.</translation>
        </message>
    </context>
    <context>
        <name>CWebDownload</name>
        <message>
            <source>Update Product Data via Internet</source>
            <translation>Productgegevens via internet bijwerken</translation>
        </message>
        <message>
            <source>Checking for product data updates ...</source>
            <translation>Controleren op updates van productgegevens ...</translation>
        </message>
        <message>
            <source>Steps of the check</source>
            <translation>Stappen van de controle</translation>
        </message>
        <message>
            <source>Data of the current file received</source>
            <translation>Gegevens van het huidige bestand ontvangen</translation>
        </message>
        <message>
            <source>Stop the check; files downloaded so far are discarded</source>
            <translation>Stopt de controle; tot nu toe gedownloade bestanden worden verwijderd</translation>
        </message>
        <message>
            <source>Cancelling ...</source>
            <translation>Annuleren ...</translation>
        </message>
    </context>
    <context>
        <name>CZoomBox</name>
        <message>
            <source>Graphic Zoom</source>
            <translation>Grafische zoom</translation>
        </message>
        <message>
            <source>Text Zoom</source>
            <translation>Tekstzoom</translation>
        </message>
        <message>
            <source>Zoom of the drawing in percent</source>
            <translation>Zoom van de tekening in procenten</translation>
        </message>
        <message>
            <source>Size of the results text in percent</source>
            <translation>Grootte van de resultaattekst in procenten</translation>
        </message>
    </context>
    <context>
        <name>Command</name>
        <message>
            <source>The command could not be completed.</source>
            <translation>De opdracht kon niet worden voltooid.</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>&amp;Lijn</translation>
        </message>
        <message>
            <source>Draw a line</source>
            <translation>Een lijn tekenen</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Lijn</translation>
        </message>
        <message>
            <source>&amp;Rectangle</source>
            <translation>&amp;Rechthoek</translation>
        </message>
        <message>
            <source>Draw a rectangle</source>
            <translation>Een rechthoek tekenen</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>Rechthoek</translation>
        </message>
        <message>
            <source>R&amp;ound Rectangle</source>
            <translation>A&amp;fgeronde rechthoek</translation>
        </message>
        <message>
            <source>Draw a rectangle with round corners</source>
            <translation>Een rechthoek met ronde hoeken tekenen</translation>
        </message>
        <message>
            <source>Round Rectangle</source>
            <translation>Afgeronde rechthoek</translation>
        </message>
        <message>
            <source>&amp;Circle</source>
            <translation>&amp;Cirkel</translation>
        </message>
        <message>
            <source>Draw a circle from its centre</source>
            <translation>Een cirkel vanuit het middelpunt tekenen</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Cirkel</translation>
        </message>
        <message>
            <source>&amp;Arrow</source>
            <translation>&amp;Pijl</translation>
        </message>
        <message>
            <source>Draw an arrow</source>
            <translation>Een pijl tekenen</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>Pijl</translation>
        </message>
        <message>
            <source>&amp;Double Arrow</source>
            <translation>&amp;Dubbele pijl</translation>
        </message>
        <message>
            <source>Draw an arrow with two heads</source>
            <translation>Een pijl met twee punten tekenen</translation>
        </message>
        <message>
            <source>Double Arrow</source>
            <translation>Dubbele pijl</translation>
        </message>
        <message>
            <source>&amp;Text</source>
            <translation>&amp;Tekst</translation>
        </message>
        <message>
            <source>Write a text on the plan</source>
            <translation>Een tekst op de tekening schrijven</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Tekst</translation>
        </message>
        <message>
            <source>&amp;Polygon</source>
            <translation>P&amp;olygoon</translation>
        </message>
        <message>
            <source>Draw a line through several points; the right button ends it</source>
            <translation>Een lijn door meerdere punten tekenen; de rechtermuisknop beëindigt hem</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>Polygoon</translation>
        </message>
        <message>
            <source>&amp;Gallery ...</source>
            <translation>&amp;Galerij ...</translation>
        </message>
        <message>
            <source>Insert a shape kept in the gallery</source>
            <translation>Een in de galerij bewaarde vorm invoegen</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galerij</translation>
        </message>
        <message>
            <source>&amp;1</source>
            <translation>&amp;1</translation>
        </message>
        <message>
            <source>Thin line</source>
            <translation>Dunne lijn</translation>
        </message>
        <message>
            <source>Line weight 1</source>
            <translation>Lijndikte 1</translation>
        </message>
        <message>
            <source>&amp;2</source>
            <translation>&amp;2</translation>
        </message>
        <message>
            <source>Medium line</source>
            <translation>Middelmatige lijn</translation>
        </message>
        <message>
            <source>Line weight 2</source>
            <translation>Lijndikte 2</translation>
        </message>
        <message>
            <source>&amp;3</source>
            <translation>&amp;3</translation>
        </message>
        <message>
            <source>Thick line</source>
            <translation>Dikke lijn</translation>
        </message>
        <message>
            <source>Line weight 3</source>
            <translation>Lijndikte 3</translation>
        </message>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Verplaatsen</translation>
        </message>
        <message>
            <source>Move the shape with the mouse</source>
            <translation>De vorm met de muis verplaatsen</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>&amp;Punt verplaatsen</translation>
        </message>
        <message>
            <source>Move the polygon's point with the mouse</source>
            <translation>Het punt van de polygoon met de muis verplaatsen</translation>
        </message>
        <message>
            <source>Co&amp;lour</source>
            <translation>K&amp;leur</translation>
        </message>
        <message>
            <source>Choose the shape's colour</source>
            <translation>De kleur van de vorm kiezen</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>&amp;Tekst wijzigen</translation>
        </message>
        <message>
            <source>Change the text</source>
            <translation>De tekst wijzigen</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Kopiëren</translation>
        </message>
        <message>
            <source>Copy the shape</source>
            <translation>De vorm kopiëren</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>Ver&amp;wijderen</translation>
        </message>
        <message>
            <source>Delete the shape</source>
            <translation>De vorm verwijderen</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Aan &amp;galerij toevoegen</translation>
        </message>
        <message>
            <source>Keep the shape in the gallery</source>
            <translation>De vorm in de galerij bewaren</translation>
        </message>
        <message>
            <source>&amp;Export Results...</source>
            <translation>Resultaten &amp;exporteren...</translation>
        </message>
        <message>
            <source>Save the results page as text or HTML</source>
            <translation>Slaat de resultaatpagina op als tekst of HTML</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Resultaten exporteren</translation>
        </message>
        <message>
            <source>Print Active Results Page</source>
            <translation>Actieve resultaatpagina afdrukken</translation>
        </message>
        <message>
            <source>Print the results page shown</source>
            <translation>Drukt de getoonde resultaatpagina af</translation>
        </message>
        <message>
            <source>Send By E&amp;mail...</source>
            <translation>Verzenden per e-&amp;mail...</translation>
        </message>
        <message>
            <source>Send the results page by e-mail</source>
            <translation>Verzendt de resultaatpagina per e-mail</translation>
        </message>
        <message>
            <source>Send By Email</source>
            <translation>Verzenden per e-mail</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nieuw</translation>
        </message>
        <message>
            <source>Create a new project</source>
            <translation>Maakt een nieuw project</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nieuw</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Openen...</translation>
        </message>
        <message>
            <source>Open an existing project</source>
            <translation>Opent een bestaand project</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Openen</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Opent dit project</translation>
        </message>
        <message>
            <source>&amp;4</source>
            <translation>&amp;4</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>A&amp;fsluiten</translation>
        </message>
        <message>
            <source>Quit the application; prompts to save projects</source>
            <translation>Sluit de toepassing af; vraagt om projecten op te slaan</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Afsluiten</translation>
        </message>
        <message>
            <source>&amp;About Ceiling Quantora from Korvandel...</source>
            <translation>&amp;Over Ceiling Quantora van Korvandel...</translation>
        </message>
        <message>
            <source>Display program information, version number and copyright</source>
            <translation>Toont programma-informatie, versienummer en copyright</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Over</translation>
        </message>
        <message>
            <source>Help &amp;Topics</source>
            <translation>&amp;Help-onderwerpen</translation>
        </message>
        <message>
            <source>List Help topics</source>
            <translation>Toont de Help-onderwerpen</translation>
        </message>
        <message>
            <source>Help Topics</source>
            <translation>Help-onderwerpen</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>H&amp;elp</translation>
        </message>
        <message>
            <source>Display help for the current task or command</source>
            <translation>Toont help voor de huidige taak of opdracht</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>&amp;Werkbalk</translation>
        </message>
        <message>
            <source>Show or hide the toolbar</source>
            <translation>Toont of verbergt de werkbalk</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Werkbalk</translation>
        </message>
        <message>
            <source>&amp;OnDraw</source>
            <translation>Weerga&amp;ve</translation>
        </message>
        <message>
            <source>Show or hide the OnDraw toolbar</source>
            <translation>Toont of verbergt de werkbalk Weergave</translation>
        </message>
        <message>
            <source>Too&amp;ls</source>
            <translation>&amp;Gereedschap</translation>
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation>Toont of verbergt de werkbalk Gereedschap</translation>
        </message>
        <message>
            <source>&amp;Edit Point</source>
            <translation>&amp;Punt bewerken</translation>
        </message>
        <message>
            <source>Show or hide the Edit Point toolbar</source>
            <translation>Toont of verbergt de werkbalk Punt bewerken</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>&amp;Rasterrij bewerken</translation>
        </message>
        <message>
            <source>Show or hide the Edit Grid Row toolbar</source>
            <translation>Toont of verbergt de werkbalk Rasterrij bewerken</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zoom</translation>
        </message>
        <message>
            <source>Show or hide the Zoom toolbar</source>
            <translation>Toont of verbergt de werkbalk Zoom</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>R&amp;esultaten</translation>
        </message>
        <message>
            <source>Show or hide the Results toolbar</source>
            <translation>Toont of verbergt de werkbalk Resultaten</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Kolommen</translation>
        </message>
        <message>
            <source>Show or hide the Columns toolbar</source>
            <translation>Toont of verbergt de werkbalk Kolommen</translation>
        </message>
        <message>
            <source>&amp;Dimlines</source>
            <translation>&amp;Maatlijnen</translation>
        </message>
        <message>
            <source>Show or hide the Dimlines toolbar</source>
            <translation>Toont of verbergt de werkbalk Maatlijnen</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>&amp;Tekenen</translation>
        </message>
        <message>
            <source>Show or hide the Paint toolbar</source>
            <translation>Toont of verbergt de werkbalk Tekenen</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>&amp;Statusbalk</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>Toont of verbergt de statusbalk</translation>
        </message>
        <message>
            <source>Status Bar</source>
            <translation>Statusbalk</translation>
        </message>
        <message>
            <source>Ne&amp;xt Pane</source>
            <translation>&amp;Volgend deelvenster</translation>
        </message>
        <message>
            <source>Switch to the next window pane</source>
            <translation>Schakelt naar het volgende deelvenster</translation>
        </message>
        <message>
            <source>Next Pane</source>
            <translation>Volgend deelvenster</translation>
        </message>
        <message>
            <source>Pre&amp;vious Pane</source>
            <translation>Vo&amp;rig deelvenster</translation>
        </message>
        <message>
            <source>Switch back to the previous window pane</source>
            <translation>Schakelt terug naar het vorige deelvenster</translation>
        </message>
        <message>
            <source>Previous Pane</source>
            <translation>Vorig deelvenster</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>Sl&amp;uiten</translation>
        </message>
        <message>
            <source>Close the active project</source>
            <translation>Sluit het actieve project</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>Op&amp;slaan</translation>
        </message>
        <message>
            <source>Save the active project</source>
            <translation>Slaat het actieve project op</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Opslaan &amp;als...</translation>
        </message>
        <message>
            <source>Save the active project with a new name</source>
            <translation>Slaat het actieve project op onder een nieuwe naam</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Opslaan als</translation>
        </message>
        <message>
            <source>Page Set&amp;up...</source>
            <translation>Pa&amp;gina-instelling...</translation>
        </message>
        <message>
            <source>Change the printing margins and the printer</source>
            <translation>Wijzigt de afdrukmarges en de printer</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Pagina-instelling</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>Afdruk&amp;instellingen...</translation>
        </message>
        <message>
            <source>Change the printer and printing options</source>
            <translation>Wijzigt de printer en de afdrukopties</translation>
        </message>
        <message>
            <source>Print Setup</source>
            <translation>Afdrukinstellingen</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>Af&amp;drukken...</translation>
        </message>
        <message>
            <source>Print the drawing</source>
            <translation>Drukt de tekening af</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Afdrukken</translation>
        </message>
        <message>
            <source>Print &amp;Direct</source>
            <translation>Di&amp;rect afdrukken</translation>
        </message>
        <message>
            <source>Print the drawing without asking</source>
            <translation>Drukt de tekening af zonder te vragen</translation>
        </message>
        <message>
            <source>Print Direct</source>
            <translation>Direct afdrukken</translation>
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation>Afdruk&amp;voorbeeld</translation>
        </message>
        <message>
            <source>Show the printed pages</source>
            <translation>Toont de afgedrukte pagina's</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <translation>Afdrukvoorbeeld</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Ongedaan maken</translation>
        </message>
        <message>
            <source>Undo the last change</source>
            <translation>Maakt de laatste wijziging ongedaan</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Ongedaan maken</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>Opn&amp;ieuw</translation>
        </message>
        <message>
            <source>Redo the change undone last</source>
            <translation>Voert de laatst ongedaan gemaakte wijziging opnieuw uit</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Opnieuw</translation>
        </message>
        <message>
            <source>Drawing &amp;Step On/Off</source>
            <translation>Teken&amp;stap aan/uit</translation>
        </message>
        <message>
            <source>Show the drawing step and snap to it</source>
            <translation>Toont de tekenstap en springt ernaar</translation>
        </message>
        <message>
            <source>Drawing Step</source>
            <translation>Tekenstap</translation>
        </message>
        <message>
            <source>Draw Shap&amp;e</source>
            <translation>&amp;Vorm tekenen</translation>
        </message>
        <message>
            <source>Show room outlines and columns</source>
            <translation>Toont de contouren van ruimten en kolommen</translation>
        </message>
        <message>
            <source>Draw Shape</source>
            <translation>Vorm tekenen</translation>
        </message>
        <message>
            <source>Draw Secondary Grid/Spacer &amp;Bar</source>
            <translation>Secundair raster/&amp;afstandhouder tekenen</translation>
        </message>
        <message>
            <source>Show the secondary grid</source>
            <translation>Toont het secundaire raster</translation>
        </message>
        <message>
            <source>Draw Secondary Grid</source>
            <translation>Secundair raster tekenen</translation>
        </message>
        <message>
            <source>Draw &amp;Main Runners</source>
            <translation>&amp;Hoofdprofielen tekenen</translation>
        </message>
        <message>
            <source>Show the main runners</source>
            <translation>Toont de hoofdprofielen</translation>
        </message>
        <message>
            <source>Draw Main Runners</source>
            <translation>Hoofdprofielen tekenen</translation>
        </message>
        <message>
            <source>Draw &amp;Long Cross Tees</source>
            <translation>&amp;Lange dwarsprofielen tekenen</translation>
        </message>
        <message>
            <source>Show the long cross tees</source>
            <translation>Toont de lange dwarsprofielen</translation>
        </message>
        <message>
            <source>Draw Long Cross Tees</source>
            <translation>Lange dwarsprofielen tekenen</translation>
        </message>
        <message>
            <source>Draw S&amp;hort Cross Tees</source>
            <translation>K&amp;orte dwarsprofielen tekenen</translation>
        </message>
        <message>
            <source>Show the short cross tees</source>
            <translation>Toont de korte dwarsprofielen</translation>
        </message>
        <message>
            <source>Draw Short Cross Tees</source>
            <translation>Korte dwarsprofielen tekenen</translation>
        </message>
        <message>
            <source>Draw &amp;Dimensions</source>
            <translation>&amp;Maatlijnen tekenen</translation>
        </message>
        <message>
            <source>Show the dimension lines</source>
            <translation>Toont de maatlijnen</translation>
        </message>
        <message>
            <source>Draw Dimensions</source>
            <translation>Maatlijnen tekenen</translation>
        </message>
        <message>
            <source>Draw H&amp;angers</source>
            <translation>Hange&amp;rs tekenen</translation>
        </message>
        <message>
            <source>Show the hangers</source>
            <translation>Toont de hangers</translation>
        </message>
        <message>
            <source>Draw Hangers</source>
            <translation>Hangers tekenen</translation>
        </message>
        <message>
            <source>Draw &amp;Cells</source>
            <translation>Vel&amp;den tekenen</translation>
        </message>
        <message>
            <source>Show the panel cells</source>
            <translation>Toont de plaatvelden</translation>
        </message>
        <message>
            <source>Draw Cells</source>
            <translation>Velden tekenen</translation>
        </message>
        <message>
            <source>&amp;Graphics/Text Results</source>
            <translation>&amp;Grafische/tekstresultaten</translation>
        </message>
        <message>
            <source>Switch between the drawing and the results</source>
            <translation>Schakelt tussen de tekening en de resultaten</translation>
        </message>
        <message>
            <source>Graphics/Text</source>
            <translation>Grafisch/tekst</translation>
        </message>
        <message>
            <source>&amp;Centre drawings</source>
            <translation>Tekeningen &amp;centreren</translation>
        </message>
        <message>
            <source>Centre the drawing in the window</source>
            <translation>Centreert de tekening in het venster</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Centreren</translation>
        </message>
        <message>
            <source>Zoom &amp;in</source>
            <translation>&amp;Inzoomen</translation>
        </message>
        <message>
            <source>Enlarge the drawing</source>
            <translation>Vergroot de tekening</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Inzoomen</translation>
        </message>
        <message>
            <source>Zoom &amp;out</source>
            <translation>&amp;Uitzoomen</translation>
        </message>
        <message>
            <source>Reduce the drawing</source>
            <translation>Verkleint de tekening</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Uitzoomen</translation>
        </message>
        <message>
            <source>C&amp;ustom zoom</source>
            <translation>&amp;Aangepaste zoom</translation>
        </message>
        <message>
            <source>Drag a rectangle to fill the window with</source>
            <translation>Sleep een rechthoek waarmee het venster gevuld wordt</translation>
        </message>
        <message>
            <source>Custom zoom</source>
            <translation>Aangepaste zoom</translation>
        </message>
        <message>
            <source>&amp;Best Fit</source>
            <translation>&amp;Passend</translation>
        </message>
        <message>
            <source>Fit the whole drawing into the window</source>
            <translation>Past de hele tekening in het venster</translation>
        </message>
        <message>
            <source>Best Fit</source>
            <translation>Passend</translation>
        </message>
        <message>
            <source>1:1&amp;00</source>
            <translation>1:1&amp;00</translation>
        </message>
        <message>
            <source>Draw at the scale 1:100</source>
            <translation>Tekent op schaal 1:100</translation>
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
            <translation>Tekent op schaal 1:50</translation>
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
            <translation>Tekent op schaal 1:25</translation>
        </message>
        <message>
            <source>1:25</source>
            <translation>1:25</translation>
        </message>
        <message>
            <source>&amp;Detailed</source>
            <translation>&amp;Gedetailleerd</translation>
        </message>
        <message>
            <source>Results page Detailed</source>
            <translation>Resultaatpagina Gedetailleerd</translation>
        </message>
        <message>
            <source>Detailed</source>
            <translation>Gedetailleerd</translation>
        </message>
        <message>
            <source>&amp;Overhead and Profit</source>
            <translation>&amp;Algemene kosten en winst</translation>
        </message>
        <message>
            <source>Results page Overhead and Profit</source>
            <translation>Resultaatpagina Algemene kosten en winst</translation>
        </message>
        <message>
            <source>Overhead and Profit</source>
            <translation>Algemene kosten en winst</translation>
        </message>
        <message>
            <source>&amp;Waste</source>
            <translation>&amp;Snijverlies</translation>
        </message>
        <message>
            <source>Results page Waste</source>
            <translation>Resultaatpagina Snijverlies</translation>
        </message>
        <message>
            <source>Waste</source>
            <translation>Snijverlies</translation>
        </message>
        <message>
            <source>Order &amp;Form</source>
            <translation>&amp;Bestelformulier</translation>
        </message>
        <message>
            <source>Results page Order Form</source>
            <translation>Resultaatpagina Bestelformulier</translation>
        </message>
        <message>
            <source>Order Form</source>
            <translation>Bestelformulier</translation>
        </message>
        <message>
            <source>&amp;Global Results</source>
            <translation>&amp;Totaalresultaten</translation>
        </message>
        <message>
            <source>Results of every open project</source>
            <translation>Resultaten van alle geopende projecten</translation>
        </message>
        <message>
            <source>Global Results</source>
            <translation>Totaalresultaten</translation>
        </message>
        <message>
            <source>Export ceiling system as X&amp;ML</source>
            <translation>Plafondsysteem &amp;exporteren als XML</translation>
        </message>
        <message>
            <source>Write the active ceiling system as an XML file</source>
            <translation>Schrijft het actieve plafondsysteem weg als XML-bestand</translation>
        </message>
        <message>
            <source>Export XML</source>
            <translation>XML exporteren</translation>
        </message>
        <message>
            <source>&amp;Change From/To Main Runner</source>
            <translation>&amp;Wisselen van/naar hoofdprofiel</translation>
        </message>
        <message>
            <source>Swap the selected row between main runner and cross tee</source>
            <translation>Wisselt de geselecteerde rij tussen hoofdprofiel en dwarsprofiel</translation>
        </message>
        <message>
            <source>Main Runner</source>
            <translation>Hoofdprofiel</translation>
        </message>
        <message>
            <source>Change &amp;type</source>
            <translation>&amp;Type wijzigen</translation>
        </message>
        <message>
            <source>Change panels or lights of the selected cells</source>
            <translation>Wijzigt de platen of armaturen van de geselecteerde velden</translation>
        </message>
        <message>
            <source>Change type</source>
            <translation>Type wijzigen</translation>
        </message>
        <message>
            <source>&amp;Area ...</source>
            <translation>&amp;Oppervlakte ...</translation>
        </message>
        <message>
            <source>A room given by its area alone</source>
            <translation>Een ruimte alleen bepaald door haar oppervlakte</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Oppervlakte</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>&amp;Nieuw...</translation>
        </message>
        <message>
            <source>Grid and panels of the room</source>
            <translation>Raster en platen van de ruimte</translation>
        </message>
        <message>
            <source>New Grid</source>
            <translation>Nieuw raster</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Bewerken</translation>
        </message>
        <message>
            <source>Edit the laid-out grid</source>
            <translation>Bewerkt het uitgezette raster</translation>
        </message>
        <message>
            <source>Edit Grid</source>
            <translation>Raster bewerken</translation>
        </message>
        <message>
            <source>Ceiling &amp;Items...</source>
            <translation>Plafond&amp;artikelen...</translation>
        </message>
        <message>
            <source>The items of the active ceiling system</source>
            <translation>De artikelen van het actieve plafondsysteem</translation>
        </message>
        <message>
            <source>Ceiling Items</source>
            <translation>Plafondartikelen</translation>
        </message>
        <message>
            <source>Guide sp&amp;ec ...</source>
            <translation>&amp;Bestekstekst ...</translation>
        </message>
        <message>
            <source>The guide specification of the ceiling system</source>
            <translation>De bestekstekst van het plafondsysteem</translation>
        </message>
        <message>
            <source>Guide spec</source>
            <translation>Bestekstekst</translation>
        </message>
        <message>
            <source>&amp;Acoustic...</source>
            <translation>Akoes&amp;tiek...</translation>
        </message>
        <message>
            <source>The reverberation time of the room</source>
            <translation>De nagalmtijd van de ruimte</translation>
        </message>
        <message>
            <source>Acoustic</source>
            <translation>Akoestiek</translation>
        </message>
        <message>
            <source>Create Panels</source>
            <translation>Platen maken</translation>
        </message>
        <message>
            <source>Create panels in the cells</source>
            <translation>Maakt platen in de velden</translation>
        </message>
        <message>
            <source>Context &amp;Help</source>
            <translation>&amp;Contexthelp</translation>
        </message>
        <message>
            <source>Help on what is clicked next</source>
            <translation>Help bij het element waarop u hierna klikt</translation>
        </message>
        <message>
            <source>Context Help</source>
            <translation>Contexthelp</translation>
        </message>
        <message>
            <source>&amp;Predefined Systems ...</source>
            <translation>Vooraf &amp;gedefinieerde systemen ...</translation>
        </message>
        <message>
            <source>Apply or store a predefined ceiling system</source>
            <translation>Past een vooraf gedefinieerd plafondsysteem toe of slaat het op</translation>
        </message>
        <message>
            <source>Predefined Systems</source>
            <translation>Vooraf gedefinieerde systemen</translation>
        </message>
        <message>
            <source>Pro&amp;ject Details ...</source>
            <translation>&amp;Projectgegevens ...</translation>
        </message>
        <message>
            <source>Project name, date and customer</source>
            <translation>Projectnaam, datum en klant</translation>
        </message>
        <message>
            <source>Project Details</source>
            <translation>Projectgegevens</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <translation>&amp;Opties...</translation>
        </message>
        <message>
            <source>Program options</source>
            <translation>Programma-opties</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opties</translation>
        </message>
        <message>
            <source>Internet &amp;Update ...</source>
            <translation>Internet&amp;update ...</translation>
        </message>
        <message>
            <source>Update the product data via Internet</source>
            <translation>Werkt de productgegevens bij via internet</translation>
        </message>
        <message>
            <source>Internet Update</source>
            <translation>Internetupdate</translation>
        </message>
        <message>
            <source>Korvandel &amp;Web Site</source>
            <translation>Korvandel-&amp;website</translation>
        </message>
        <message>
            <source>Open the manufacturer's web site</source>
            <translation>Opent de website van de fabrikant</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>Website</translation>
        </message>
        <message>
            <source>Show the results dialog</source>
            <translation>Toont het resultaatvenster</translation>
        </message>
        <message>
            <source>Cancel tool</source>
            <translation>Gereedschap annuleren</translation>
        </message>
        <message>
            <source>Give up the tool in progress</source>
            <translation>Breekt het lopende gereedschap af</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Point edit ended</source>
            <translation>Punt bewerken beëindigd</translation>
        </message>
        <message>
            <source>Zoom box</source>
            <translation>Zoomkader</translation>
        </message>
        <message>
            <source>Outline finished</source>
            <translation>Contour voltooid</translation>
        </message>
        <message>
            <source>Auto-scroll ended</source>
            <translation>Automatisch schuiven beëindigd</translation>
        </message>
        <message>
            <source>Repaint</source>
            <translation>Opnieuw tekenen</translation>
        </message>
        <message>
            <source>Last corner removed</source>
            <translation>Laatste hoek verwijderd</translation>
        </message>
        <message>
            <source>Start-up menu</source>
            <translation>Startmenu</translation>
        </message>
        <message>
            <source>&amp;Polygonal...</source>
            <translation>&amp;Veelhoekig...</translation>
        </message>
        <message>
            <source>A new room drawn corner by corner</source>
            <translation>Een nieuwe ruimte, hoek voor hoek getekend</translation>
        </message>
        <message>
            <source>Polygonal Shape</source>
            <translation>Veelhoekige vorm</translation>
        </message>
        <message>
            <source>&amp;Rectangular...</source>
            <translation>&amp;Rechthoekig...</translation>
        </message>
        <message>
            <source>A new rectangular room</source>
            <translation>Een nieuwe rechthoekige ruimte</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Rechthoekige vorm</translation>
        </message>
        <message>
            <source>Delete the active room</source>
            <translation>Verwijdert de actieve ruimte</translation>
        </message>
        <message>
            <source>Delete Room</source>
            <translation>Ruimte verwijderen</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Om&amp;hoog</translation>
        </message>
        <message>
            <source>The active room one place later</source>
            <translation>De actieve ruimte één plaats later</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Omhoog</translation>
        </message>
        <message>
            <source>Move Do&amp;wn</source>
            <translation>Om&amp;laag</translation>
        </message>
        <message>
            <source>The active room one place earlier</source>
            <translation>De actieve ruimte één plaats eerder</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Omlaag</translation>
        </message>
        <message>
            <source>&amp;Move ...</source>
            <translation>&amp;Verplaatsen ...</translation>
        </message>
        <message>
            <source>Move the selected corner</source>
            <translation>Verplaatst de geselecteerde hoek</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Hoek verplaatsen</translation>
        </message>
        <message>
            <source>&amp;Insert ...</source>
            <translation>&amp;Invoegen ...</translation>
        </message>
        <message>
            <source>Insert a corner after the selected one</source>
            <translation>Voegt een hoek in na de geselecteerde</translation>
        </message>
        <message>
            <source>Insert Corner</source>
            <translation>Hoek invoegen</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>Ve&amp;rwijderen</translation>
        </message>
        <message>
            <source>Remove the selected corner</source>
            <translation>Verwijdert de geselecteerde hoek</translation>
        </message>
        <message>
            <source>Remove Corner</source>
            <translation>Hoek verwijderen</translation>
        </message>
        <message>
            <source>&amp;Adjust grid</source>
            <translation>Raster &amp;uitlijnen</translation>
        </message>
        <message>
            <source>The drawing step starts at the selected corner</source>
            <translation>De tekenstap begint bij de geselecteerde hoek</translation>
        </message>
        <message>
            <source>Adjust grid</source>
            <translation>Raster uitlijnen</translation>
        </message>
        <message>
            <source>&amp;Enable/Disable Perimeter</source>
            <translation>Rand&amp;profiel aan/uit</translation>
        </message>
        <message>
            <source>Perimeter trim on or off for the selected wall</source>
            <translation>Randprofiel aan of uit voor de geselecteerde wand</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Randprofiel</translation>
        </message>
        <message>
            <source>&amp;Dim Shape Parallel</source>
            <translation>Vorm &amp;parallel bematen</translation>
        </message>
        <message>
            <source>Dimension lines along the outline</source>
            <translation>Maatlijnen langs de contour</translation>
        </message>
        <message>
            <source>Dim Shape Parallel</source>
            <translation>Vorm parallel bematen</translation>
        </message>
        <message>
            <source>Dim Grid Parallel</source>
            <translation>Raster parallel bematen</translation>
        </message>
        <message>
            <source>&amp;Undimension Corner</source>
            <translation>Hoek&amp;maat verwijderen</translation>
        </message>
        <message>
            <source>Remove the dimensioning of the corner</source>
            <translation>Verwijdert de bemating van de hoek</translation>
        </message>
        <message>
            <source>Undimension Corner</source>
            <translation>Hoekmaat verwijderen</translation>
        </message>
        <message>
            <source>&amp;Rectangular</source>
            <translation>&amp;Rechthoekig</translation>
        </message>
        <message>
            <source>A new rectangular column</source>
            <translation>Een nieuwe rechthoekige kolom</translation>
        </message>
        <message>
            <source>Rectangular Column</source>
            <translation>Rechthoekige kolom</translation>
        </message>
        <message>
            <source>R&amp;ounded</source>
            <translation>Ro&amp;nd</translation>
        </message>
        <message>
            <source>A new rounded column</source>
            <translation>Een nieuwe ronde kolom</translation>
        </message>
        <message>
            <source>Rounded Column</source>
            <translation>Ronde kolom</translation>
        </message>
        <message>
            <source>&amp;Polygonal</source>
            <translation>V&amp;eelhoekig</translation>
        </message>
        <message>
            <source>A new polygonal column</source>
            <translation>Een nieuwe veelhoekige kolom</translation>
        </message>
        <message>
            <source>Polygonal Column</source>
            <translation>Veelhoekige kolom</translation>
        </message>
        <message>
            <source>Con&amp;vert to polygon</source>
            <translation>&amp;Omzetten naar veelhoek</translation>
        </message>
        <message>
            <source>The selected column becomes polygonal</source>
            <translation>De geselecteerde kolom wordt veelhoekig</translation>
        </message>
        <message>
            <source>Convert to polygon</source>
            <translation>Omzetten naar veelhoek</translation>
        </message>
        <message>
            <source>Move the selected column</source>
            <translation>Verplaatst de geselecteerde kolom</translation>
        </message>
        <message>
            <source>Move Column</source>
            <translation>Kolom verplaatsen</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>&amp;Draaien</translation>
        </message>
        <message>
            <source>Rotate the selected column</source>
            <translation>Draait de geselecteerde kolom</translation>
        </message>
        <message>
            <source>Rotate Column</source>
            <translation>Kolom draaien</translation>
        </message>
        <message>
            <source>Delete the selected column</source>
            <translation>Verwijdert de geselecteerde kolom</translation>
        </message>
        <message>
            <source>Delete Column</source>
            <translation>Kolom verwijderen</translation>
        </message>
        <message>
            <source>Copy the selected column or shape</source>
            <translation>Kopieert de geselecteerde kolom of vorm</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopiëren</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>Knipp&amp;en</translation>
        </message>
        <message>
            <source>Cut the selected column</source>
            <translation>Knipt de geselecteerde kolom</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Knippen</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>&amp;Plakken</translation>
        </message>
        <message>
            <source>Paste the copied column or shape</source>
            <translation>Plakt de gekopieerde kolom of vorm</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Plakken</translation>
        </message>
        <message>
            <source>D&amp;XF Import ...</source>
            <translation>D&amp;XF-import ...</translation>
        </message>
        <message>
            <source>Rooms from a DXF drawing</source>
            <translation>Ruimten uit een DXF-tekening</translation>
        </message>
        <message>
            <source>DXF Import</source>
            <translation>DXF-import</translation>
        </message>
        <message>
            <source>&amp;Horizontal</source>
            <translation>&amp;Horizontaal</translation>
        </message>
        <message>
            <source>A new horizontal dimension line</source>
            <translation>Een nieuwe horizontale maatlijn</translation>
        </message>
        <message>
            <source>Horizontal Dimension</source>
            <translation>Horizontale maat</translation>
        </message>
        <message>
            <source>&amp;Vertical</source>
            <translation>&amp;Verticaal</translation>
        </message>
        <message>
            <source>A new vertical dimension line</source>
            <translation>Een nieuwe verticale maatlijn</translation>
        </message>
        <message>
            <source>Vertical Dimension</source>
            <translation>Verticale maat</translation>
        </message>
        <message>
            <source>&amp;Slant</source>
            <translation>&amp;Schuin</translation>
        </message>
        <message>
            <source>A new slanted dimension line</source>
            <translation>Een nieuwe schuine maatlijn</translation>
        </message>
        <message>
            <source>Slant Dimension</source>
            <translation>Schuine maat</translation>
        </message>
        <message>
            <source>Move the selected dimension line</source>
            <translation>Verplaatst de geselecteerde maatlijn</translation>
        </message>
        <message>
            <source>Move Dimension</source>
            <translation>Maat verplaatsen</translation>
        </message>
        <message>
            <source>&amp;Auto Create</source>
            <translation>&amp;Automatisch maken</translation>
        </message>
        <message>
            <source>Dimension lines along the walls</source>
            <translation>Maatlijnen langs de wanden</translation>
        </message>
        <message>
            <source>Wall Dimensions</source>
            <translation>Wandmaten</translation>
        </message>
        <message>
            <source>Delete the selected dimension line</source>
            <translation>Verwijdert de geselecteerde maatlijn</translation>
        </message>
        <message>
            <source>Delete Dimension</source>
            <translation>Maat verwijderen</translation>
        </message>
        <message>
            <source>&amp;Properties</source>
            <translation>&amp;Eigenschappen</translation>
        </message>
        <message>
            <source>Properties of the selected dimension line</source>
            <translation>Eigenschappen van de geselecteerde maatlijn</translation>
        </message>
        <message>
            <source>Dimension Properties</source>
            <translation>Maateigenschappen</translation>
        </message>
        <message>
            <source>Delete A&amp;ll</source>
            <translation>A&amp;lle verwijderen</translation>
        </message>
        <message>
            <source>Delete every dimension line</source>
            <translation>Verwijdert alle maatlijnen</translation>
        </message>
        <message>
            <source>Delete All Dimensions</source>
            <translation>Alle maten verwijderen</translation>
        </message>
        <message>
            <source>&amp;New Legend</source>
            <translation>&amp;Nieuwe legenda</translation>
        </message>
        <message>
            <source>Place a new legend</source>
            <translation>Plaatst een nieuwe legenda</translation>
        </message>
        <message>
            <source>New Legend</source>
            <translation>Nieuwe legenda</translation>
        </message>
        <message>
            <source>Move the legend</source>
            <translation>Verplaatst de legenda</translation>
        </message>
        <message>
            <source>Move Legend</source>
            <translation>Legenda verplaatsen</translation>
        </message>
        <message>
            <source>Resi&amp;ze</source>
            <translation>&amp;Formaat wijzigen</translation>
        </message>
        <message>
            <source>Resize the legend</source>
            <translation>Wijzigt het formaat van de legenda</translation>
        </message>
        <message>
            <source>Resize Legend</source>
            <translation>Formaat legenda wijzigen</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation>&amp;Eigenschappen...</translation>
        </message>
        <message>
            <source>Properties of the legend</source>
            <translation>Eigenschappen van de legenda</translation>
        </message>
        <message>
            <source>Legend Properties</source>
            <translation>Legenda-eigenschappen</translation>
        </message>
        <message>
            <source>Remove the legend</source>
            <translation>Verwijdert de legenda</translation>
        </message>
        <message>
            <source>Remove Legend</source>
            <translation>Legenda verwijderen</translation>
        </message>
    </context>
    <context>
        <name>DatabaseCheck</name>
        <message>
            <source>It is not a database the program can read.</source>
            <translation>Het is geen database die het programma kan lezen.</translation>
        </message>
    </context>
    <context>
        <name>DrawingLimit</name>
        <message>
            <source>The corner lies outside the drawing: a corner can lie at most %1 %2 from the origin, across and up.</source>
            <translation>De hoek ligt buiten de tekening: een hoek mag hoogstens %1 %2 van de oorsprong liggen, horizontaal en verticaal.</translation>
        </message>
        <message>
            <source>X and Y must be numbers.</source>
            <translation>X en Y moeten getallen zijn.</translation>
        </message>
    </context>
    <context>
        <name>IUserInterface</name>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Bestand</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>Be&amp;werken</translation>
        </message>
        <message>
            <source>Edit R&amp;oom Corner</source>
            <translation>Ruimte&amp;hoek bewerken</translation>
        </message>
        <message>
            <source>Edit Peri&amp;meter</source>
            <translation>Ran&amp;dprofiel bewerken</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Raster&amp;rij bewerken</translation>
        </message>
        <message>
            <source>Edit Pa&amp;nel</source>
            <translation>P&amp;laat bewerken</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>Beel&amp;d</translation>
        </message>
        <message>
            <source>&amp;Toolbars</source>
            <translation>&amp;Werkbalken</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zoom</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Extra</translation>
        </message>
        <message>
            <source>&amp;Shape</source>
            <translation>&amp;Vorm</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nieuw</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Kolommen</translation>
        </message>
        <message>
            <source>&amp;Dimensions</source>
            <translation>&amp;Maatlijnen</translation>
        </message>
        <message>
            <source>Ceiling &amp;Grid</source>
            <translation>Plafond&amp;raster</translation>
        </message>
        <message>
            <source>Create &amp;Legend</source>
            <translation>&amp;Legenda maken</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>&amp;Resultaten</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>&amp;Tekenen</translation>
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
            <translation>Voor deze installatie is geen webserver ingesteld; de website kan daarom niet worden getoond.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>DXF Import</source>
            <translation>DXF-import</translation>
        </message>
        <message>
            <source>DXF drawings (*.dxf);;All files (*)</source>
            <translation>DXF-tekeningen (*.dxf);;Alle bestanden (*)</translation>
        </message>
        <message>
            <source>A modular light takes the place of the panel; the light is removed.</source>
            <translation>Een modulearmatuur neemt de plaats van de plaat in; de armatuur wordt verwijderd.</translation>
        </message>
    </context>
    <context>
        <name>CStringTable</name>
        <message>
            <source>135</source>
            <extracomment>Incompatible data file version.</extracomment>
            <translation>Incompatibele versie van het gegevensbestand.</translation>
        </message>
        <message>
            <source>137</source>
            <extracomment>Short Cross Sections</extracomment>
            <translation>Korte dwarsprofielen</translation>
        </message>
        <message>
            <source>138</source>
            <extracomment>All data in this project will be lost.</extracomment>
            <translation>Alle gegevens in dit project gaan verloren.</translation>
        </message>
        <message>
            <source>140</source>
            <extracomment>User Address</extracomment>
            <translation>Gebruikersadres</translation>
        </message>
        <message>
            <source>141</source>
            <extracomment>Long Cross Sections</extracomment>
            <translation>Lange dwarsprofielen</translation>
        </message>
        <message>
            <source>142</source>
            <extracomment>The grid items have different colours. Do you really want items of different colours?</extracomment>
            <translation>De rasterartikelen hebben verschillende kleuren. Wilt u echt artikelen in verschillende kleuren?</translation>
        </message>
        <message>
            <source>145</source>
            <extracomment>An anti-corrosive grid should be used: select a grid with a resistance of 100% RH.</extracomment>
            <translation>Gebruik een corrosiebestendig raster: kies een raster met bestendigheid 100% RV.</translation>
        </message>
        <message>
            <source>148</source>
            <extracomment>Ceiling Items</extracomment>
            <translation>Plafondartikelen</translation>
        </message>
        <message>
            <source>149</source>
            <extracomment>Main Runners</extracomment>
            <translation>Hoofdprofielen</translation>
        </message>
        <message>
            <source>150</source>
            <extracomment>Program Options</extracomment>
            <translation>Programma-opties</translation>
        </message>
        <message>
            <source>152</source>
            <extracomment>The data file does not exist. Please select the correct source data file in the Options dialog box.</extracomment>
            <translation>Het gegevensbestand bestaat niet. Kies het juiste brongegevensbestand in het venster Opties.</translation>
        </message>
        <message>
            <source>153</source>
            <extracomment>There is no active ceiling system. Double-click in the room shape you want to activate.</extracomment>
            <translation>Er is geen actief plafondsysteem. Dubbelklik in de ruimtevorm die u wilt activeren.</translation>
        </message>
        <message>
            <source>155</source>
            <extracomment>Main Channels</extracomment>
            <translation>Hoofd-U-profielen</translation>
        </message>
        <message>
            <source>156</source>
            <extracomment>Panels</extracomment>
            <translation>Platen</translation>
        </message>
        <message>
            <source>157</source>
            <extracomment>Hangers</extracomment>
            <translation>Hangers</translation>
        </message>
        <message>
            <source>158</source>
            <extracomment>Accessories</extracomment>
            <translation>Toebehoren</translation>
        </message>
        <message>
            <source>159</source>
            <extracomment>Wedges</extracomment>
            <translation>Wiggen</translation>
        </message>
        <message>
            <source>160</source>
            <extracomment>Hanger Bracket</extracomment>
            <translation>Hangerbeugel</translation>
        </message>
        <message>
            <source>162</source>
            <extracomment>Z Section</extracomment>
            <translation>Z-profiel</translation>
        </message>
        <message>
            <source>163</source>
            <extracomment>Noggin Tee</extracomment>
            <translation>Tussenregel</translation>
        </message>
        <message>
            <source>164</source>
            <extracomment>Spacer Bar</extracomment>
            <translation>Afstandhouder</translation>
        </message>
        <message>
            <source>165</source>
            <extracomment>Z section Clip</extracomment>
            <translation>Z-profielclip</translation>
        </message>
        <message>
            <source>166</source>
            <extracomment>Main Runner Connectors</extracomment>
            <translation>Hoofdprofielkoppelingen</translation>
        </message>
        <message>
            <source>167</source>
            <extracomment>- new system -</extracomment>
            <translation>- nieuw systeem -</translation>
        </message>
        <message>
            <source>168</source>
            <extracomment>Hook-on 5mm bevel</extracomment>
            <translation>Inhaak 5mm afschuining</translation>
        </message>
        <message>
            <source>169</source>
            <extracomment>Hook-on 3mm bevel</extracomment>
            <translation>Inhaak 3mm afschuining</translation>
        </message>
        <message>
            <source>170</source>
            <extracomment>Spring Bar</extracomment>
            <translation>Veerprofiel</translation>
        </message>
        <message>
            <source>171</source>
            <extracomment>MR &lt;-&gt; Spring Bar Connector</extracomment>
            <translation>Koppeling HP &lt;-&gt; veerprofiel</translation>
        </message>
        <message>
            <source>172</source>
            <extracomment>Spring Bar Connector</extracomment>
            <translation>Veerprofielkoppeling</translation>
        </message>
        <message>
            <source>173</source>
            <extracomment>Plug-in Clip</extracomment>
            <translation>Insteekclip</translation>
        </message>
        <message>
            <source>174</source>
            <extracomment>Security Clip</extracomment>
            <translation>Borgclip</translation>
        </message>
        <message>
            <source>175</source>
            <extracomment>Ceiling System</extracomment>
            <translation>Plafondsysteem</translation>
        </message>
        <message>
            <source>177</source>
            <extracomment>Do you really want to delete this grid system?</extracomment>
            <translation>Wilt u dit rastersysteem echt verwijderen?</translation>
        </message>
        <message>
            <source>178</source>
            <extracomment>C&amp;W Wedges</extracomment>
            <translation>C&amp;W-wiggen</translation>
        </message>
        <message>
            <source>179</source>
            <extracomment>L Wedges</extracomment>
            <translation>L-wiggen</translation>
        </message>
        <message>
            <source>195</source>
            <extracomment>Fast Start-up Menu</extracomment>
            <translation>Snel startmenu</translation>
        </message>
        <message>
            <source>548</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s</extracomment>
            <translation>Er is een fout opgetreden bij het verzenden van het bericht. Fout: %d
Beschrijving: %s</translation>
        </message>
        <message>
            <source>549</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s, Response: %s</extracomment>
            <translation>Er is een fout opgetreden bij het verzenden van het bericht. Fout: %d
Beschrijving: %s, antwoord: %s</translation>
        </message>
        <message>
            <source>2002</source>
            <extracomment>OnDraw</extracomment>
            <translation>Weergave</translation>
        </message>
        <message>
            <source>2003</source>
            <extracomment>Tools</extracomment>
            <translation>Gereedschap</translation>
        </message>
        <message>
            <source>2004</source>
            <extracomment>Edit Point</extracomment>
            <translation>Punt bewerken</translation>
        </message>
        <message>
            <source>2005</source>
            <extracomment>Edit Grid Row</extracomment>
            <translation>Rasterrij bewerken</translation>
        </message>
        <message>
            <source>2006</source>
            <extracomment>Zoom</extracomment>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>2007</source>
            <extracomment>Results</extracomment>
            <translation>Resultaten</translation>
        </message>
        <message>
            <source>2008</source>
            <extracomment>Toolbar</extracomment>
            <translation>Werkbalk</translation>
        </message>
        <message>
            <source>2009</source>
            <extracomment>Columns</extracomment>
            <translation>Kolommen</translation>
        </message>
        <message>
            <source>2010</source>
            <extracomment>Dimlines</extracomment>
            <translation>Maatlijnen</translation>
        </message>
        <message>
            <source>2011</source>
            <extracomment>Paint</extracomment>
            <translation>Tekenen</translation>
        </message>
        <message>
            <source>17669</source>
            <extracomment>Nr.</extracomment>
            <translation>Nr.</translation>
        </message>
        <message>
            <source>17670</source>
            <extracomment>Description</extracomment>
            <translation>Omschrijving</translation>
        </message>
        <message>
            <source>17671</source>
            <extracomment>Item no.</extracomment>
            <translation>Art.nr.</translation>
        </message>
        <message>
            <source>17672</source>
            <extracomment>pcs</extracomment>
            <translation>st.</translation>
        </message>
        <message>
            <source>17673</source>
            <extracomment>Cart.</extracomment>
            <translation>Doos</translation>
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
            <translation>Brutopr.</translation>
        </message>
        <message>
            <source>17678</source>
            <extracomment>Total</extracomment>
            <translation>Totaal</translation>
        </message>
        <message>
            <source>17679</source>
            <extracomment>m2/m</extracomment>
            <translation>m2/m</translation>
        </message>
        <message>
            <source>17680</source>
            <extracomment>Waste (%)</extracomment>
            <translation>Snijverlies (%)</translation>
        </message>
        <message>
            <source>17682</source>
            <extracomment>Total Surface :</extracomment>
            <translation>Totale oppervlakte :</translation>
        </message>
        <message>
            <source>17683</source>
            <extracomment>Layout of Korvandel ceiling: </extracomment>
            <translation>Indeling van Korvandel-plafond: </translation>
        </message>
        <message>
            <source>17684</source>
            <extracomment>Out of shape!</extracomment>
            <translation>Buiten de vorm!</translation>
        </message>
        <message>
            <source>17685</source>
            <extracomment>There are more cells with this ID. Do you want to change only the active cell?</extracomment>
            <translation>Er zijn meer velden met deze ID. Wilt u alleen het actieve veld wijzigen?</translation>
        </message>
        <message>
            <source>17686</source>
            <extracomment>Do you want to update your data with the current selection?</extracomment>
            <translation>Wilt u uw gegevens bijwerken met de huidige selectie?</translation>
        </message>
        <message>
            <source>17687</source>
            <extracomment>Labour</extracomment>
            <translation>Arbeid</translation>
        </message>
        <message>
            <source>17690</source>
            <extracomment>mm</extracomment>
            <translation>mm</translation>
        </message>
        <message>
            <source>17691</source>
            <extracomment>Material</extracomment>
            <translation>Materiaal</translation>
        </message>
        <message>
            <source>17692</source>
            <extracomment>Rate/h</extracomment>
            <translation>Tarief/u</translation>
        </message>
        <message>
            <source>17693</source>
            <extracomment>Quantity</extracomment>
            <translation>Aantal</translation>
        </message>
        <message>
            <source>17694</source>
            <extracomment>Extra Labour</extracomment>
            <translation>Extra arbeid</translation>
        </message>
        <message>
            <source>17695</source>
            <extracomment>Direct Cost</extracomment>
            <translation>Directe kosten</translation>
        </message>
        <message>
            <source>17696</source>
            <extracomment>Non-Skilled</extracomment>
            <translation>Hulpkracht</translation>
        </message>
        <message>
            <source>17697</source>
            <extracomment>Foreman</extracomment>
            <translation>Voorman</translation>
        </message>
        <message>
            <source>17698</source>
            <extracomment>Overhead Labour %</extracomment>
            <translation>AK arbeid %</translation>
        </message>
        <message>
            <source>17699</source>
            <extracomment>Overhead Material %</extracomment>
            <translation>AK materiaal %</translation>
        </message>
        <message>
            <source>17700</source>
            <extracomment>Break Even Cost</extracomment>
            <translation>Kostprijs (break-even)</translation>
        </message>
        <message>
            <source>17701</source>
            <extracomment>Profit %</extracomment>
            <translation>Winst %</translation>
        </message>
        <message>
            <source>17702</source>
            <extracomment>Total Installation Cost</extracomment>
            <translation>Totale montagekosten</translation>
        </message>
        <message>
            <source>17703</source>
            <extracomment>Extraordinary Cost</extracomment>
            <translation>Bijzondere kosten</translation>
        </message>
        <message>
            <source>17704</source>
            <extracomment>Material and Carpenter Labour</extracomment>
            <translation>Materiaal en arbeid monteur</translation>
        </message>
        <message>
            <source>17705</source>
            <extracomment>This file will be converted to the new version.</extracomment>
            <translation>Dit bestand wordt omgezet naar de nieuwe versie.</translation>
        </message>
        <message>
            <source>17707</source>
            <extracomment>The database currency is not compatible. Please select another data market or define an exchange rate for this currency in Options.</extracomment>
            <translation>De valuta van de database is niet compatibel. Kies een andere gegevensmarkt of stel in Opties een wisselkoers voor deze valuta in.</translation>
        </message>
        <message>
            <source>17708</source>
            <extracomment>Customer Info</extracomment>
            <translation>Klantgegevens</translation>
        </message>
        <message>
            <source>17709</source>
            <extracomment>Attic Stock (%)</extracomment>
            <translation>Reservevoorraad (%)</translation>
        </message>
        <message>
            <source>17710</source>
            <extracomment>Carpenter Labour</extracomment>
            <translation>Arbeid monteur</translation>
        </message>
        <message>
            <source>17711</source>
            <extracomment>Tax</extracomment>
            <translation>Belasting</translation>
        </message>
        <message>
            <source>17712</source>
            <extracomment>On Panels</extracomment>
            <translation>Op platen</translation>
        </message>
        <message>
            <source>17713</source>
            <extracomment>Other</extracomment>
            <translation>Overig</translation>
        </message>
        <message>
            <source>17714</source>
            <extracomment>On Labour</extracomment>
            <translation>Op arbeid</translation>
        </message>
        <message>
            <source>17715</source>
            <extracomment>Street Address</extracomment>
            <translation>Adres</translation>
        </message>
        <message>
            <source>17716</source>
            <extracomment>City &amp; Zip Code</extracomment>
            <translation>Postcode &amp; plaats</translation>
        </message>
        <message>
            <source>17717</source>
            <extracomment>Phone</extracomment>
            <translation>Telefoon</translation>
        </message>
        <message>
            <source>17718</source>
            <extracomment>Email</extracomment>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>17719</source>
            <extracomment>Supplier</extracomment>
            <translation>Leverancier</translation>
        </message>
        <message>
            <source>17720</source>
            <extracomment>Client</extracomment>
            <translation>Klant</translation>
        </message>
        <message>
            <source>17723</source>
            <extracomment>Only Surface</extracomment>
            <translation>Alleen oppervlakte</translation>
        </message>
        <message>
            <source>17724</source>
            <extracomment>Rectangular Shape</extracomment>
            <translation>Rechthoekige vorm</translation>
        </message>
        <message>
            <source>17725</source>
            <extracomment>Polygonal Shape</extracomment>
            <translation>Veelhoekige vorm</translation>
        </message>
        <message>
            <source>17726</source>
            <extracomment>Guide spec</extracomment>
            <translation>Bestekstekst</translation>
        </message>
        <message>
            <source>17727</source>
            <extracomment>Acoustic</extracomment>
            <translation>Akoestiek</translation>
        </message>
        <message>
            <source>17728</source>
            <extracomment>Professional Mode</extracomment>
            <translation>Professionele modus</translation>
        </message>
        <message>
            <source>17729</source>
            <extracomment>All</extracomment>
            <translation>Alle</translation>
        </message>
        <message>
            <source>17730</source>
            <extracomment>Wall Connector</extracomment>
            <translation>Wandkoppeling</translation>
        </message>
        <message>
            <source>18455</source>
            <extracomment>The lines intersect.</extracomment>
            <translation>De lijnen snijden elkaar.</translation>
        </message>
        <message>
            <source>18458</source>
            <extracomment>You have to add one more point.</extracomment>
            <translation>U moet nog een punt toevoegen.</translation>
        </message>
        <message>
            <source>18459</source>
            <extracomment>At least the minimum number of points has to be set.</extracomment>
            <translation>Er moet minstens het minimale aantal punten worden ingesteld.</translation>
        </message>
        <message>
            <source>18462</source>
            <extracomment>The value is too large. The old value is restored.</extracomment>
            <translation>De waarde is te groot. De oude waarde wordt hersteld.</translation>
        </message>
        <message>
            <source>18463</source>
            <extracomment>Too many lights.</extracomment>
            <translation>Te veel armaturen.</translation>
        </message>
        <message>
            <source>18464</source>
            <extracomment>The column you have created lies inside another column. This is not allowed.</extracomment>
            <translation>De kolom die u hebt gemaakt ligt binnen een andere kolom. Dit is niet toegestaan.</translation>
        </message>
        <message>
            <source>18466</source>
            <extracomment>You can add a new shape or replace the current shape. Do you want to add a new shape?</extracomment>
            <translation>U kunt een nieuwe vorm toevoegen of de huidige vorm vervangen. Wilt u een nieuwe vorm toevoegen?</translation>
        </message>
        <message>
            <source>18467</source>
            <extracomment>Project Details</extracomment>
            <translation>Projectgegevens</translation>
        </message>
        <message>
            <source>18468</source>
            <extracomment>Move the column to its new position</extracomment>
            <translation>Verplaats de kolom naar de nieuwe positie</translation>
        </message>
        <message>
            <source>18469</source>
            <extracomment>Ready</extracomment>
            <translation>Gereed</translation>
        </message>
        <message>
            <source>18470</source>
            <extracomment>Move the mouse to choose the distance of the dimension line</extracomment>
            <translation>Beweeg de muis om de afstand van de maatlijn te kiezen</translation>
        </message>
        <message>
            <source>18471</source>
            <extracomment>Set the second point</extracomment>
            <translation>Stel het tweede punt in</translation>
        </message>
        <message>
            <source>18472</source>
            <extracomment>Click the reference point</extracomment>
            <translation>Klik op het referentiepunt</translation>
        </message>
        <message>
            <source>18473</source>
            <extracomment>Set the first point</extracomment>
            <translation>Stel het eerste punt in</translation>
        </message>
        <message>
            <source>18474</source>
            <extracomment>To add a new grid system type with preselected data, you have to create one first. In the main program window, click "New Grid" and select all the required information.</extracomment>
            <translation>Om een nieuw type rastersysteem met vooraf gekozen gegevens toe te voegen, moet u er eerst een maken. Klik in het hoofdvenster op "Nieuw raster" en kies alle benodigde gegevens.</translation>
        </message>
        <message>
            <source>18475</source>
            <extracomment>DATE</extracomment>
            <translation>DATUM</translation>
        </message>
        <message>
            <source>18476</source>
            <extracomment>REQUESTED DATE OF DELIVERY</extracomment>
            <translation>GEWENSTE LEVERDATUM</translation>
        </message>
        <message>
            <source>18477</source>
            <extracomment>ORDER NUMBER</extracomment>
            <translation>ORDERNUMMER</translation>
        </message>
        <message>
            <source>18478</source>
            <extracomment>DELIVERY ADDRESS</extracomment>
            <translation>AFLEVERADRES</translation>
        </message>
        <message>
            <source>18479</source>
            <extracomment>METHOD OF PAYMENT</extracomment>
            <translation>BETAALWIJZE</translation>
        </message>
        <message>
            <source>18480</source>
            <extracomment>METHOD OF TRANSPORT</extracomment>
            <translation>VERVOERSWIJZE</translation>
        </message>
        <message>
            <source>18481</source>
            <extracomment>ORDERED BY</extracomment>
            <translation>BESTELD DOOR</translation>
        </message>
        <message>
            <source>18482</source>
            <extracomment>PREPAYMENT</extracomment>
            <translation>VOORUITBETALING</translation>
        </message>
        <message>
            <source>18483</source>
            <extracomment>ON CREDIT</extracomment>
            <translation>OP KREDIET</translation>
        </message>
        <message>
            <source>18484</source>
            <extracomment>PICK-UP</extracomment>
            <translation>AFHALEN</translation>
        </message>
        <message>
            <source>18486</source>
            <extracomment>You placed lights in the grid layout graphically. The number of lights does not match the value entered before in the Grid Edit dialog box. It will be synchronized with the graphic layout.</extracomment>
            <translation>U hebt armaturen grafisch in de rasterindeling geplaatst. Het aantal armaturen komt niet overeen met de eerder ingevoerde waarde in het venster Raster bewerken. Het wordt gesynchroniseerd met de grafische indeling.</translation>
        </message>
        <message>
            <source>18495</source>
            <extracomment>The product data were updated successfully.</extracomment>
            <translation>De productgegevens zijn met succes bijgewerkt.</translation>
        </message>
        <message>
            <source>18497</source>
            <extracomment>Error: only URLs beginning with https:// can be used.</extracomment>
            <translation>Fout: alleen URL's die met https:// beginnen kunnen worden gebruikt.</translation>
        </message>
        <message>
            <source>18500</source>
            <extracomment>Calculating results ...</extracomment>
            <translation>Resultaten berekenen ...</translation>
        </message>
        <message>
            <source>18501</source>
            <extracomment>Creating panels ...</extracomment>
            <translation>Platen maken ...</translation>
        </message>
        <message>
            <source>18502</source>
            <extracomment>Processing ...</extracomment>
            <translation>Verwerken ...</translation>
        </message>
        <message>
            <source>18505</source>
            <extracomment>Client:</extracomment>
            <translation>Klant:</translation>
        </message>
        <message>
            <source>18506</source>
            <extracomment>Contact:</extracomment>
            <translation>Contactpersoon:</translation>
        </message>
        <message>
            <source>18511</source>
            <extracomment>Contact your Korvandel technical office for the text of this guide specification.</extracomment>
            <translation>Neem voor de tekst van deze bestekstekst contact op met uw technische afdeling van Korvandel.</translation>
        </message>
        <message>
            <source>18512</source>
            <extracomment>Korvandel</extracomment>
            <translation>Korvandel</translation>
        </message>
        <message>
            <source>18513</source>
            <extracomment>Project Details</extracomment>
            <translation>Projectgegevens</translation>
        </message>
        <message>
            <source>18516</source>
            <extracomment>You are running Quantora for the first time. Please select the program language and the country of the database file.</extracomment>
            <translation>U start Quantora voor het eerst. Kies de programmataal en het land van het databasebestand.</translation>
        </message>
        <message>
            <source>18517</source>
            <extracomment>You can insert a column only in the active shape. Double-click the room to activate it.</extracomment>
            <translation>U kunt alleen in de actieve vorm een kolom invoegen. Dubbelklik op de ruimte om deze te activeren.</translation>
        </message>
        <message>
            <source>18518</source>
            <extracomment>A column cannot lie inside another column.</extracomment>
            <translation>Een kolom mag niet binnen een andere kolom liggen.</translation>
        </message>
        <message>
            <source>18519</source>
            <extracomment>Detailed</extracomment>
            <translation>Gedetailleerd</translation>
        </message>
        <message>
            <source>18520</source>
            <extracomment>New Ceiling System Name</extracomment>
            <translation>Naam nieuw plafondsysteem</translation>
        </message>
        <message>
            <source>18521</source>
            <extracomment>Detailed results</extracomment>
            <translation>Gedetailleerde resultaten</translation>
        </message>
        <message>
            <source>18522</source>
            <extracomment>Overhead and Profit</extracomment>
            <translation>Algemene kosten en winst</translation>
        </message>
        <message>
            <source>18523</source>
            <extracomment>Waste Results</extracomment>
            <translation>Resultaten snijverlies</translation>
        </message>
        <message>
            <source>18524</source>
            <extracomment>Order Form</extracomment>
            <translation>Bestelformulier</translation>
        </message>
        <message>
            <source>18526</source>
            <extracomment>English UK</extracomment>
            <translation>Engels (VK)</translation>
        </message>
        <message>
            <source>18527</source>
            <extracomment>English US</extracomment>
            <translation>Engels (VS)</translation>
        </message>
        <message>
            <source>18528</source>
            <extracomment>Spanish</extracomment>
            <translation>Spaans</translation>
        </message>
        <message>
            <source>18529</source>
            <extracomment>German</extracomment>
            <translation>Duits</translation>
        </message>
        <message>
            <source>18530</source>
            <extracomment>French</extracomment>
            <translation>Frans</translation>
        </message>
        <message>
            <source>18531</source>
            <extracomment>Russian</extracomment>
            <translation>Russisch</translation>
        </message>
        <message>
            <source>18532</source>
            <extracomment>Polish</extracomment>
            <translation>Pools</translation>
        </message>
        <message>
            <source>18533</source>
            <extracomment>Chinese</extracomment>
            <translation>Chinees</translation>
        </message>
        <message>
            <source>18534</source>
            <extracomment>Quantora: Results for Labour Cost Calculations - </extracomment>
            <translation>Quantora: resultaten arbeidskostenberekening - </translation>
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
            <translation>Type</translation>
        </message>
        <message>
            <source>18544</source>
            <extracomment>Value</extracomment>
            <translation>Waarde</translation>
        </message>
        <message>
            <source>18545</source>
            <extracomment>( Main )</extracomment>
            <translation>( Hoofd )</translation>
        </message>
        <message>
            <source>18546</source>
            <extracomment>( Secondary )</extracomment>
            <translation>( Secundair )</translation>
        </message>
        <message>
            <source>18547</source>
            <extracomment>( Channel )</extracomment>
            <translation>( U-profiel )</translation>
        </message>
        <message>
            <source>18548</source>
            <extracomment>Properties</extracomment>
            <translation>Eigenschappen</translation>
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
            <translation>Centraal-Europees (ISO)</translation>
        </message>
        <message>
            <source>18552</source>
            <extracomment>Central European (Windows)</extracomment>
            <translation>Centraal-Europees (Windows)</translation>
        </message>
        <message>
            <source>18553</source>
            <extracomment>Chinese Simplified (GB2312)</extracomment>
            <translation>Vereenvoudigd Chinees (GB2312)</translation>
        </message>
        <message>
            <source>18554</source>
            <extracomment>Chinese Simplified (HZ)</extracomment>
            <translation>Vereenvoudigd Chinees (HZ)</translation>
        </message>
        <message>
            <source>18555</source>
            <extracomment>Chinese Traditional (Big5)</extracomment>
            <translation>Traditioneel Chinees (Big5)</translation>
        </message>
        <message>
            <source>18556</source>
            <extracomment>Cyrillic (KOI8-R)</extracomment>
            <translation>Cyrillisch (KOI8-R)</translation>
        </message>
        <message>
            <source>18557</source>
            <extracomment>Cyrillic (Windows)</extracomment>
            <translation>Cyrillisch (Windows)</translation>
        </message>
        <message>
            <source>18558</source>
            <extracomment>Greek (Windows)</extracomment>
            <translation>Grieks (Windows)</translation>
        </message>
        <message>
            <source>18559</source>
            <extracomment>Hebrew (Windows)</extracomment>
            <translation>Hebreeuws (Windows)</translation>
        </message>
        <message>
            <source>18560</source>
            <extracomment>Japanese (JIS)</extracomment>
            <translation>Japans (JIS)</translation>
        </message>
        <message>
            <source>18561</source>
            <extracomment>Korean</extracomment>
            <translation>Koreaans</translation>
        </message>
        <message>
            <source>18562</source>
            <extracomment>Korean (EUC)</extracomment>
            <translation>Koreaans (EUC)</translation>
        </message>
        <message>
            <source>18563</source>
            <extracomment>Latin 9 (ISO)</extracomment>
            <translation>Latijn 9 (ISO)</translation>
        </message>
        <message>
            <source>18564</source>
            <extracomment>Thai (Windows)</extracomment>
            <translation>Thais (Windows)</translation>
        </message>
        <message>
            <source>18565</source>
            <extracomment>Turkish (Windows)</extracomment>
            <translation>Turks (Windows)</translation>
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
            <translation>Vietnamees (Windows)</translation>
        </message>
        <message>
            <source>18569</source>
            <extracomment>Western European (ISO)</extracomment>
            <translation>West-Europees (ISO)</translation>
        </message>
        <message>
            <source>18570</source>
            <extracomment>Western European (Windows)</extracomment>
            <translation>West-Europees (Windows)</translation>
        </message>
        <message>
            <source>18571</source>
            <extracomment>None</extracomment>
            <translation>Geen</translation>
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
            <translation>Niet gedefinieerd</translation>
        </message>
        <message>
            <source>18576</source>
            <extracomment>Low</extracomment>
            <translation>Laag</translation>
        </message>
        <message>
            <source>18577</source>
            <extracomment>Normal</extracomment>
            <translation>Normaal</translation>
        </message>
        <message>
            <source>18578</source>
            <extracomment>High</extracomment>
            <translation>Hoog</translation>
        </message>
        <message>
            <source>18579</source>
            <extracomment>ANY_IP_ADDRESS</extracomment>
            <translation>ANY_IP_ADDRESS</translation>
        </message>
        <message>
            <source>18580</source>
            <extracomment>Please specify a valid SMTP host.</extracomment>
            <translation>Geef een geldige SMTP-host op.</translation>
        </message>
        <message>
            <source>18581</source>
            <extracomment>Please specify a valid user name.</extracomment>
            <translation>Geef een geldige gebruikersnaam op.</translation>
        </message>
        <message>
            <source>18582</source>
            <extracomment>You need to configure your settings first.</extracomment>
            <translation>U moet eerst uw instellingen configureren.</translation>
        </message>
        <message>
            <source>18585</source>
            <extracomment>Dorado</extracomment>
            <translation>Dorado</translation>
        </message>
        <message>
            <source>18586</source>
            <extracomment>The operation was not completed successfully. Please check your Internet connection and firewall settings and try again.</extracomment>
            <translation>De bewerking is niet geslaagd. Controleer uw internetverbinding en firewallinstellingen en probeer het opnieuw.</translation>
        </message>
        <message>
            <source>18588</source>
            <extracomment>Hold down clip</extracomment>
            <translation>Klemveer</translation>
        </message>
        <message>
            <source>18589</source>
            <extracomment>Dutch</extracomment>
            <translation>Nederlands</translation>
        </message>
        <message>
            <source>18590</source>
            <extracomment>The data file does not exist. Would you like to download it from the Internet?</extracomment>
            <translation>Het gegevensbestand bestaat niet. Wilt u het van internet downloaden?</translation>
        </message>
        <message>
            <source>18591</source>
            <extracomment>There are currently no ceiling systems available for the selected country. Please go to the Tools/Options menu and select another country on the Regional Settings tab.</extracomment>
            <translation>Er zijn momenteel geen plafondsystemen beschikbaar voor het gekozen land. Ga naar het menu Extra/Opties en kies een ander land op het tabblad Landinstellingen.</translation>
        </message>
        <message>
            <source>18592</source>
            <extracomment>Page %d of %d</extracomment>
            <translation>Pagina %d van %d</translation>
        </message>
        <message>
            <source>18593</source>
            <extracomment>Italian</extracomment>
            <translation>Italiaans</translation>
        </message>
        <message>
            <source>18594</source>
            <extracomment>None</extracomment>
            <translation>Geen</translation>
        </message>
        <message>
            <source>18595</source>
            <extracomment>Solid</extracomment>
            <translation>Doorgetrokken</translation>
        </message>
        <message>
            <source>18596</source>
            <extracomment>Dashed</extracomment>
            <translation>Gestreept</translation>
        </message>
        <message>
            <source>18597</source>
            <extracomment>A non-corrosive hanger has been selected. This hanger is only available in the standard length.</extracomment>
            <translation>Er is een corrosiebestendige hanger gekozen. Deze hanger is alleen in standaardlengte leverbaar.</translation>
        </message>
        <message>
            <source>18598</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. Select a different hanger, decrease the plenum depth or select a connection that extends the hanger, if one is available. Click Yes to change the selection or No to continue.</extracomment>
            <translation>De plenumhoogte is groter dan de maximale lengte van de gekozen hanger. Kies een andere hanger, verklein de plenumhoogte of kies een koppeling die de hanger verlengt, indien beschikbaar. Klik op Ja om de selectie te wijzigen of op Nee om door te gaan.</translation>
        </message>
        <message>
            <source>18599</source>
            <extracomment>Important Notices:</extracomment>
            <translation>Belangrijke opmerkingen:</translation>
        </message>
        <message>
            <source>18601</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. You should change your selection.</extracomment>
            <translation>De plenumhoogte is groter dan de maximale lengte van de gekozen hanger. Wijzig uw selectie.</translation>
        </message>
        <message>
            <source>18602</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora van Korvandel</translation>
        </message>
        <message>
            <source>18611</source>
            <extracomment>This file is not a Quantora project.</extracomment>
            <translation>Dit bestand is geen Quantora-project.</translation>
        </message>
        <message>
            <source>32839</source>
            <extracomment>The points of a dimension line cannot be equal. Set the second point again.</extracomment>
            <translation>De punten van een maatlijn mogen niet gelijk zijn. Stel het tweede punt opnieuw in.</translation>
        </message>
        <message>
            <source>32860</source>
            <extracomment>Order to</extracomment>
            <translation>Bestelling aan</translation>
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
            <translation>Klik hier als u de nagalmtijd van een ruimte wilt berekenen.</translation>
        </message>
        <message>
            <source>32880</source>
            <extracomment>Click here if you want to create a guide specification for a suspended ceiling system.</extracomment>
            <translation>Klik hier als u een bestekstekst voor een systeemplafond wilt maken.</translation>
        </message>
        <message>
            <source>32881</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling without drawing the room's shape.</extracomment>
            <translation>Klik hier als u de hoeveelheid van alle benodigde artikelen voor het plafond wilt berekenen zonder de vorm van de ruimte te tekenen.</translation>
        </message>
        <message>
            <source>32882</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a rectangular room.</extracomment>
            <translation>Klik hier als u de hoeveelheid van alle benodigde artikelen voor het plafond van een rechthoekige ruimte wilt berekenen.</translation>
        </message>
        <message>
            <source>32883</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a polygonal room.</extracomment>
            <translation>Klik hier als u de hoeveelheid van alle benodigde artikelen voor het plafond van een veelhoekige ruimte wilt berekenen.</translation>
        </message>
        <message>
            <source>32884</source>
            <extracomment>Click here if you want to use all the program's features without any automatic assistance - Professional Mode.</extracomment>
            <translation>Klik hier als u alle functies van het programma zonder automatische hulp wilt gebruiken - Professionele modus.</translation>
        </message>
        <message>
            <source>32885</source>
            <extracomment>Company Name</extracomment>
            <translation>Bedrijfsnaam</translation>
        </message>
        <message>
            <source>32886</source>
            <extracomment>Tel./Fax.</extracomment>
            <translation>Tel./Fax</translation>
        </message>
        <message>
            <source>32887</source>
            <extracomment>Product name</extracomment>
            <translation>Productnaam</translation>
        </message>
        <message>
            <source>32888</source>
            <extracomment>Product code</extracomment>
            <translation>Productcode</translation>
        </message>
        <message>
            <source>32889</source>
            <extracomment>sf./feet</extracomment>
            <translation>ft²/ft</translation>
        </message>
        <message>
            <source>32891</source>
            <extracomment>Comments:</extracomment>
            <translation>Opmerkingen:</translation>
        </message>
        <message>
            <source>32894</source>
            <extracomment>Cross Sections</extracomment>
            <translation>Dwarsprofielen</translation>
        </message>
        <message>
            <source>32895</source>
            <extracomment>Perimeter Trims</extracomment>
            <translation>Randprofielen</translation>
        </message>
        <message>
            <source>32896</source>
            <extracomment>Lights</extracomment>
            <translation>Armaturen</translation>
        </message>
        <message>
            <source>32897</source>
            <extracomment>An error occurred during the import.</extracomment>
            <translation>Er is een fout opgetreden tijdens het importeren.</translation>
        </message>
        <message>
            <source>32898</source>
            <extracomment>The imported shape is too small. Do you still want to import this shape?</extracomment>
            <translation>De geïmporteerde vorm is te klein. Wilt u deze toch importeren?</translation>
        </message>
        <message>
            <source>32899</source>
            <extracomment>Nothing to import in layer %s.</extracomment>
            <translation>Niets te importeren in laag %s.</translation>
        </message>
        <message>
            <source>32900</source>
            <extracomment>You did not set the area. The area is 0. Do you still want to close this dialog?</extracomment>
            <translation>U hebt geen oppervlakte ingesteld. De oppervlakte is 0. Wilt u dit venster toch sluiten?</translation>
        </message>
        <message>
            <source>32901</source>
            <extracomment>You have to create a shape before using the acoustic module.</extracomment>
            <translation>U moet een vorm maken voordat u de akoestiekmodule gebruikt.</translation>
        </message>
        <message>
            <source>32902</source>
            <extracomment>The data are not compatible. Do you want to synchronize the data?</extracomment>
            <translation>De gegevens zijn niet compatibel. Wilt u de gegevens synchroniseren?</translation>
        </message>
        <message>
            <source>32903</source>
            <extracomment>Spot Light</extracomment>
            <translation>Spot</translation>
        </message>
        <message>
            <source>32904</source>
            <extracomment>Modular Light</extracomment>
            <translation>Modulearmatuur</translation>
        </message>
        <message>
            <source>32905</source>
            <extracomment>(none)</extracomment>
            <translation>(geen)</translation>
        </message>
        <message>
            <source>32906</source>
            <extracomment>The lines do not intersect.</extracomment>
            <translation>De lijnen snijden elkaar niet.</translation>
        </message>
        <message>
            <source>32907</source>
            <extracomment>Legend</extracomment>
            <translation>Legenda</translation>
        </message>
        <message>
            <source>32908</source>
            <extracomment>Semi-concealed H2J2</extracomment>
            <translation>Half verdekt H2J2</translation>
        </message>
        <message>
            <source>32909</source>
            <extracomment>Semi-concealed QV2</extracomment>
            <translation>Half verdekt QV2</translation>
        </message>
        <message>
            <source>32910</source>
            <extracomment>Secondary Grid</extracomment>
            <translation>Secundair raster</translation>
        </message>
        <message>
            <source>32911</source>
            <extracomment>Primary Grid</extracomment>
            <translation>Primair raster</translation>
        </message>
        <message>
            <source>32912</source>
            <extracomment>The distance between hangers is too large; the maximum distance is:</extracomment>
            <translation>De afstand tussen de hangers is te groot; de maximale afstand is:</translation>
        </message>
        <message>
            <source>32915</source>
            <extracomment>The selected hanger is not compatible with this plenum depth. You have to select a new hanger.</extracomment>
            <translation>De gekozen hanger past niet bij deze plenumhoogte. U moet een andere hanger kiezen.</translation>
        </message>
        <message>
            <source>32916</source>
            <extracomment>A new product data file is available. Choose OK to update, or Cancel to skip the update.</extracomment>
            <translation>Er is een nieuw productgegevensbestand beschikbaar. Kies OK om bij te werken of Annuleren om de update over te slaan.</translation>
        </message>
        <message>
            <source>32917</source>
            <extracomment>No new product data file is available. Your product data file is up to date.</extracomment>
            <translation>Er is geen nieuw productgegevensbestand beschikbaar. Uw productgegevensbestand is actueel.</translation>
        </message>
        <message>
            <source>32918</source>
            <extracomment>A new version of Ceiling Quantora is available. Do you want to go to the download page?</extracomment>
            <translation>Er is een nieuwe versie van Ceiling Quantora beschikbaar. Wilt u naar de downloadpagina gaan?</translation>
        </message>
        <message>
            <source>32919</source>
            <extracomment>The custom panel size is out of range. Possible values are between %.2f and %.2f.</extracomment>
            <translation>De aangepaste plaatmaat valt buiten het bereik. Mogelijke waarden liggen tussen %.2f en %.2f.</translation>
        </message>
        <message>
            <source>32920</source>
            <extracomment>Pounds</extracomment>
            <translation>Pond</translation>
        </message>
        <message>
            <source>32921</source>
            <extracomment>No data available for the current selection.</extracomment>
            <translation>Geen gegevens beschikbaar voor de huidige selectie.</translation>
        </message>
        <message>
            <source>32922</source>
            <extracomment>The hanger distance is too small. A larger hanger distance has to be set.</extracomment>
            <translation>De hangerafstand is te klein. Er moet een grotere hangerafstand worden ingesteld.</translation>
        </message>
        <message>
            <source>32923</source>
            <extracomment>Length is less than or equal to 2 x width</extracomment>
            <translation>Lengte is kleiner dan of gelijk aan 2 x breedte</translation>
        </message>
        <message>
            <source>32924</source>
            <extracomment>Length is greater than 2 x width</extracomment>
            <translation>Lengte is groter dan 2 x breedte</translation>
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
            <translation>Druk op F1 voor Help</translation>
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
            <translation>Geen artikel geselecteerd.</translation>
        </message>
        <message>
            <source>3</source>
            <extracomment>The file is corrupt.</extracomment>
            <translation>Het bestand is beschadigd.</translation>
        </message>
        <message>
            <source>4</source>
            <extracomment>You cannot modify the base material.</extracomment>
            <translation>U kunt het basismateriaal niet wijzigen.</translation>
        </message>
        <message>
            <source>5</source>
            <extracomment>Invalid count.</extracomment>
            <translation>Ongeldig aantal.</translation>
        </message>
        <message>
            <source>6</source>
            <extracomment>Invalid length.</extracomment>
            <translation>Ongeldige lengte.</translation>
        </message>
        <message>
            <source>7</source>
            <extracomment>This selection already exists.</extracomment>
            <translation>Deze selectie bestaat al.</translation>
        </message>
        <message>
            <source>8</source>
            <extracomment>This material is already selected with a different surface value.
Do you want to update it with the surface you selected?</extracomment>
            <translation>Dit materiaal is al geselecteerd met een andere oppervlaktewaarde.
Wilt u het bijwerken met de door u gekozen oppervlakte?</translation>
        </message>
        <message>
            <source>9</source>
            <extracomment>The total is over 100%.</extracomment>
            <translation>Het totaal is meer dan 100%.</translation>
        </message>
        <message>
            <source>10</source>
            <extracomment>Out of memory: the data cannot be initialized.</extracomment>
            <translation>Onvoldoende geheugen: de gegevens kunnen niet worden geïnitialiseerd.</translation>
        </message>
        <message>
            <source>11</source>
            <extracomment>No material selected for wall no. %d.</extracomment>
            <translation>Geen materiaal gekozen voor wand nr. %d.</translation>
        </message>
        <message>
            <source>12</source>
            <extracomment>No material selected for the floor.</extracomment>
            <translation>Geen materiaal gekozen voor de vloer.</translation>
        </message>
        <message>
            <source>13</source>
            <extracomment>No material selected for the ceiling.</extracomment>
            <translation>Geen materiaal gekozen voor het plafond.</translation>
        </message>
        <message>
            <source>15</source>
            <extracomment>The height is not valid.</extracomment>
            <translation>De hoogte is ongeldig.</translation>
        </message>
        <message>
            <source>17</source>
            <extracomment>Acoustic Report</extracomment>
            <translation>Akoestisch rapport</translation>
        </message>
        <message>
            <source>18</source>
            <extracomment>Ceiling</extracomment>
            <translation>Plafond</translation>
        </message>
        <message>
            <source>19</source>
            <extracomment>Floor</extracomment>
            <translation>Vloer</translation>
        </message>
        <message>
            <source>20</source>
            <extracomment>Walls</extracomment>
            <translation>Wanden</translation>
        </message>
        <message>
            <source>21</source>
            <extracomment>Wall no.</extracomment>
            <translation>Wand nr.</translation>
        </message>
        <message>
            <source>22</source>
            <extracomment>Material</extracomment>
            <translation>Materiaal</translation>
        </message>
        <message>
            <source>23</source>
            <extracomment>Surface </extracomment>
            <translation>Oppervlak </translation>
        </message>
        <message>
            <source>24</source>
            <extracomment>Objects</extracomment>
            <translation>Objecten</translation>
        </message>
        <message>
            <source>25</source>
            <extracomment>Reverberation Time (in seconds)</extracomment>
            <translation>Nagalmtijd (in seconden)</translation>
        </message>
        <message>
            <source>26</source>
            <extracomment>Frequency (Hz)     :</extracomment>
            <translation>Frequentie (Hz)    :</translation>
        </message>
        <message>
            <source>27</source>
            <extracomment>Recommended RT     :</extracomment>
            <translation>Aanbevolen T       :</translation>
        </message>
        <message>
            <source>28</source>
            <extracomment>RT  Without Treatm.:</extracomment>
            <translation>T zonder behand.   :</translation>
        </message>
        <message>
            <source>29</source>
            <extracomment>RT With Treatment  :</extracomment>
            <translation>T met behandeling  :</translation>
        </message>
        <message>
            <source>30</source>
            <extracomment>Sound Reduction(dB):</extracomment>
            <translation>Geluidsreductie(dB):</translation>
        </message>
        <message>
            <source>31</source>
            <extracomment>Height of the room :</extracomment>
            <translation>Hoogte van ruimte  :</translation>
        </message>
        <message>
            <source>32</source>
            <extracomment>Volume of the room :</extracomment>
            <translation>Volume van ruimte  :</translation>
        </message>
        <message>
            <source>33</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, m²)</extracomment>
            <translation>Gemiddeld equivalent absorptieoppervlak van de ruimte (250-2000Hz, m²)</translation>
        </message>
        <message>
            <source>36</source>
            <extracomment>Materials used</extracomment>
            <translation>Gebruikte materialen</translation>
        </message>
        <message>
            <source>37</source>
            <extracomment>Area(m2)</extracomment>
            <translation>Opp.(m2)</translation>
        </message>
        <message>
            <source>38</source>
            <extracomment>Name</extracomment>
            <translation>Naam</translation>
        </message>
        <message>
            <source>39</source>
            <extracomment> Basic Surf.: </extracomment>
            <translation> Basisopp.: </translation>
        </message>
        <message>
            <source>40</source>
            <extracomment> Treatment:</extracomment>
            <translation> Behandeling:</translation>
        </message>
        <message>
            <source>44</source>
            <extracomment>Number</extracomment>
            <translation>Aantal</translation>
        </message>
        <message>
            <source>46</source>
            <extracomment>Number:</extracomment>
            <translation>Aantal:</translation>
        </message>
        <message>
            <source>47</source>
            <extracomment>No treatment selected.</extracomment>
            <translation>Geen behandeling gekozen.</translation>
        </message>
        <message>
            <source>48</source>
            <extracomment>List of objects in the room:</extracomment>
            <translation>Lijst van objecten in de ruimte:</translation>
        </message>
        <message>
            <source>49</source>
            <extracomment>New Object</extracomment>
            <translation>Nieuw object</translation>
        </message>
        <message>
            <source>50</source>
            <extracomment>Edit Treatment</extracomment>
            <translation>Behandeling bewerken</translation>
        </message>
        <message>
            <source>51</source>
            <extracomment>Edit Object</extracomment>
            <translation>Object bewerken</translation>
        </message>
        <message>
            <source>52</source>
            <extracomment>New Treatment</extracomment>
            <translation>Nieuwe behandeling</translation>
        </message>
        <message>
            <source>53</source>
            <extracomment>This program, which uses the Sabine formula to calculate reverberation times, should be considered as giving indicative results only.  It is intended to be used for acoustically non-critical spaces such as offices, classrooms, restaurants, meeting rooms etc with volumes less than about 500m3. For other larger or more critical situations the specialist advice of an acoustician is recommended.</extracomment>
            <translation>Dit programma, dat de formule van Sabine gebruikt om nagalmtijden te berekenen, geeft slechts indicatieve resultaten. Het is bedoeld voor akoestisch niet-kritische ruimten zoals kantoren, klaslokalen, restaurants, vergaderruimten enz. met een volume kleiner dan ongeveer 500 m³. Voor andere, grotere of kritischere situaties wordt het advies van een akoestisch specialist aanbevolen.</translation>
        </message>
        <message>
            <source>54</source>
            <extracomment>Average Alpha S    :</extracomment>
            <translation>Gemiddelde alfa S  :</translation>
        </message>
        <message>
            <source>55</source>
            <extracomment>Building</extracomment>
            <translation>Gebouw</translation>
        </message>
        <message>
            <source>56</source>
            <extracomment>Room no.</extracomment>
            <translation>Ruimte nr.</translation>
        </message>
        <message>
            <source>59</source>
            <extracomment>Columns</extracomment>
            <translation>Kolommen</translation>
        </message>
        <message>
            <source>60</source>
            <extracomment>Column no.</extracomment>
            <translation>Kolom nr.</translation>
        </message>
        <message>
            <source>62</source>
            <extracomment>The selected material is already used as a treatment material.</extracomment>
            <translation>Het geselecteerde materiaal wordt al als behandelingsmateriaal gebruikt.</translation>
        </message>
        <message>
            <source>63</source>
            <extracomment>No material selected for column %d.</extracomment>
            <translation>Geen materiaal gekozen voor kolom %d.</translation>
        </message>
        <message>
            <source>64</source>
            <extracomment> Windows:</extracomment>
            <translation> Ramen:</translation>
        </message>
        <message>
            <source>65</source>
            <extracomment> Doors:</extracomment>
            <translation> Deuren:</translation>
        </message>
        <message>
            <source>66</source>
            <extracomment> Other material:</extracomment>
            <translation> Overig materiaal:</translation>
        </message>
        <message>
            <source>67</source>
            <extracomment>RT - Reverberation time</extracomment>
            <translation>T - Nagalmtijd</translation>
        </message>
        <message>
            <source>68</source>
            <extracomment>Important Notice</extracomment>
            <translation>Belangrijke opmerking</translation>
        </message>
        <message>
            <source>69</source>
            <extracomment>Acoustic</extracomment>
            <translation>Akoestiek</translation>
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
            <translation>Opp.(ft²)</translation>
        </message>
        <message>
            <source>79</source>
            <extracomment>Saving the chart failed.
Please check the destination and try again.</extracomment>
            <translation>Opslaan van de grafiek mislukt.
Controleer de bestemming en probeer het opnieuw.</translation>
        </message>
        <message>
            <source>80</source>
            <extracomment>RT (difference)</extracomment>
            <translation>T (verschil)</translation>
        </message>
        <message>
            <source>81</source>
            <extracomment>Reverberation Time without and with treatment</extracomment>
            <translation>Nagalmtijd zonder en met behandeling</translation>
        </message>
        <message>
            <source>82</source>
            <extracomment>Frequency in Hz</extracomment>
            <translation>Frequentie in Hz</translation>
        </message>
        <message>
            <source>83</source>
            <extracomment>Reverberation time in seconds</extracomment>
            <translation>Nagalmtijd in seconden</translation>
        </message>
        <message>
            <source>84</source>
            <extracomment>Min-Max</extracomment>
            <translation>Min-Max</translation>
        </message>
        <message>
            <source>85</source>
            <extracomment>w/o Treat.</extracomment>
            <translation>Zonder beh.</translation>
        </message>
        <message>
            <source>86</source>
            <extracomment>w. Treat.</extracomment>
            <translation>Met beh.</translation>
        </message>
        <message>
            <source>87</source>
            <extracomment>Hz: %s, RT: %0.2f</extracomment>
            <translation>Hz: %s, T: %0.2f</translation>
        </message>
        <message>
            <source>88</source>
            <extracomment>Resulting Reverberation Time (RT) with applied treatment; the value shown in brackets is the difference between this and the recommended (average) value.</extracomment>
            <translation>Resulterende nagalmtijd (T) met toegepaste behandeling; de waarde tussen haakjes is het verschil tussen deze en de aanbevolen (gemiddelde) waarde.</translation>
        </message>
        <message>
            <source>89</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, sf)</extracomment>
            <translation>Gemiddeld equivalent absorptieoppervlak van de ruimte (250-2000Hz, ft²)</translation>
        </message>
        <message>
            <source>90</source>
            <extracomment>The room absorbs no sound at %s: the reverberation time cannot be computed.</extracomment>
            <translation>De ruimte absorbeert geen geluid bij %s: de nagalmtijd kan niet worden berekend.</translation>
        </message>
        <message>
            <source>91</source>
            <extracomment>The volume of the room is not above 0: the reverberation time cannot be computed.</extracomment>
            <translation>Het volume van de ruimte is niet groter dan 0: de nagalmtijd kan niet worden berekend.</translation>
        </message>
        <message>
            <source>92</source>
            <extracomment>The material "%s" is not in the acoustic database.</extracomment>
            <translation>Het materiaal "%s" staat niet in de akoestische database.</translation>
        </message>
        <message>
            <source>17731</source>
            <extracomment>- without treatment and without objects:</extracomment>
            <translation>- zonder behandeling en zonder objecten:</translation>
        </message>
        <message>
            <source>17732</source>
            <extracomment>- with treatment and without objects:</extracomment>
            <translation>- met behandeling en zonder objecten:</translation>
        </message>
        <message>
            <source>17733</source>
            <extracomment>- without treatment and with objects:</extracomment>
            <translation>- zonder behandeling en met objecten:</translation>
        </message>
        <message>
            <source>17734</source>
            <extracomment>- with treatment and with objects:</extracomment>
            <translation>- met behandeling en met objecten:</translation>
        </message>
        <message>
            <source>17735</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora van Korvandel</translation>
        </message>
    </context>
</TS>
