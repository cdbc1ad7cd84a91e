<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en_GB">
    <context>
        <name>AcousticRoomType</name>
        <message>
            <source>Office</source>
            <translation>Kancelária</translation>
        </message>
        <message>
            <source>Classroom</source>
            <translation>Trieda</translation>
        </message>
        <message>
            <source>Conference room</source>
            <translation>Konferenčná miestnosť</translation>
        </message>
        <message>
            <source>Open-plan office</source>
            <translation>Veľkopriestorová kancelária</translation>
        </message>
        <message>
            <source>Restaurant</source>
            <translation>Reštaurácia</translation>
        </message>
        <message>
            <source>Sports hall</source>
            <translation>Športová hala</translation>
        </message>
        <message>
            <source>Concert hall</source>
            <translation>Koncertná sála</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlg</name>
        <message>
            <source>About Ceiling Quantora</source>
            <translation>O programe Ceiling Quantora</translation>
        </message>
        <message>
            <source>Ceiling Quantora Version %1
Copyright © 2005-XXXX Quantora</source>
            <translation>Ceiling Quantora verzia %1
Copyright © 2005-XXXX Quantora</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlgModel</name>
        <message>
            <source>Version %1</source>
            <translation>Verzia %1</translation>
        </message>
        <message>
            <source>All rights reserved.</source>
            <translation>Všetky práva vyhradené.</translation>
        </message>
        <message>
            <source>Suspended ceiling planning and take-off</source>
            <translation>Navrhovanie podhľadov a výkaz materiálu</translation>
        </message>
        <message>
            <source>Programmed by </source>
            <translation>Naprogramovali: </translation>
        </message>
        <message>
            <source>The Quantora developers</source>
            <translation>Vývojári programu Quantora</translation>
        </message>
        <message>
            <source>Built with the Qt toolkit</source>
            <translation>Vytvorené pomocou sady nástrojov Qt</translation>
        </message>
        <message>
            <source>and other contributors</source>
            <translation>a ďalší prispievatelia</translation>
        </message>
        <message>
            <source>SQLite is in the public domain</source>
            <translation>SQLite je voľným dielom</translation>
        </message>
        <message>
            <source>Thanks to </source>
            <translation>Poďakovanie: </translation>
        </message>
        <message>
            <source>The ceiling systems division</source>
            <translation>Divízia stropných systémov</translation>
        </message>
        <message>
            <source>everyone who tested and reported</source>
            <translation>všetkým, ktorí testovali a hlásili chyby</translation>
        </message>
        <message>
            <source>our planners</source>
            <translation>našim projektantom</translation>
        </message>
        <message>
            <source>our installers</source>
            <translation>našim montážnikom</translation>
        </message>
        <message>
            <source>our customers</source>
            <translation>našim zákazníkom</translation>
        </message>
        <message>
            <source>Build ID: %1</source>
            <translation>ID zostavenia: %1</translation>
        </message>
    </context>
    <context>
        <name>CAcousticGraph</name>
        <message>
            <source>Graphical Results</source>
            <translation>Grafické výsledky</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Kopírovať do schránky</translation>
        </message>
        <message>
            <source>Copy the chart to the clipboard as a picture</source>
            <translation>Skopírovať graf do schránky ako obrázok</translation>
        </message>
        <message>
            <source>&amp;Print ...</source>
            <translation>&amp;Tlačiť ...</translation>
        </message>
        <message>
            <source>Print the chart on one page with a header</source>
            <translation>Vytlačiť graf na jednu stranu s hlavičkou</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Uložiť</translation>
        </message>
        <message>
            <source>Save the chart as a BMP, JPEG, GIF or PNG picture</source>
            <translation>Uložiť graf ako obrázok BMP, JPEG, GIF alebo PNG</translation>
        </message>
        <message>
            <source>The chart could not be printed.</source>
            <translation>Graf sa nepodarilo vytlačiť.</translation>
        </message>
        <message>
            <source>Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif|PNG Image (*.png)|*.png||</source>
            <translation>Bitmapový obrázok (*.bmp)|*.bmp|Obrázok JPEG (*.jpg)|*.jpg|Obrázok GIF (*.gif)|*.gif|Obrázok PNG (*.png)|*.png||</translation>
        </message>
        <message>
            <source>Save Chart</source>
            <translation>Uložiť graf</translation>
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
            <translation>Okno údajov</translation>
        </message>
        <message>
            <source>&amp;Structure</source>
            <translation>&amp;Štruktúra</translation>
        </message>
        <message>
            <source>Rooms and their surfaces</source>
            <translation>Miestnosti a ich povrchy</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Miestnosť</translation>
        </message>
        <message>
            <source>Height of the room</source>
            <translation>Výška miestnosti</translation>
        </message>
        <message>
            <source>&amp;Height %1:</source>
            <translation>&amp;Výška %1:</translation>
        </message>
        <message>
            <source>Volume %1:</source>
            <translation>Objem %1:</translation>
        </message>
        <message>
            <source>&amp;Clear all selections</source>
            <translation>&amp;Zrušiť celý výber</translation>
        </message>
        <message>
            <source>Remove every material, door and window of the room</source>
            <translation>Odstrániť všetky materiály, dvere a okná miestnosti</translation>
        </message>
        <message>
            <source>Use of the room</source>
            <translation>Účel miestnosti</translation>
        </message>
        <message>
            <source>Ty&amp;pe:</source>
            <translation>&amp;Typ:</translation>
        </message>
        <message>
            <source>Recommended for 500Hz:</source>
            <translation>Odporúčané pre 500Hz:</translation>
        </message>
        <message>
            <source>Basic Surface</source>
            <translation>Základný povrch</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Pridať</translation>
        </message>
        <message>
            <source>Choose the basic material</source>
            <translation>Vybrať základný materiál</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Upraviť</translation>
        </message>
        <message>
            <source>Change the selected material, window or door</source>
            <translation>Zmeniť vybraný materiál, okno alebo dvere</translation>
        </message>
        <message>
            <source>Add a window</source>
            <translation>Pridať okno</translation>
        </message>
        <message>
            <source>Add a door</source>
            <translation>Pridať dvere</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Odstrániť</translation>
        </message>
        <message>
            <source>Remove the selected window or door</source>
            <translation>Odstrániť vybrané okno alebo dvere</translation>
        </message>
        <message>
            <source>Full area:</source>
            <translation>Celková plocha:</translation>
        </message>
        <message>
            <source>Add a treatment or object</source>
            <translation>Pridať úpravu alebo objekt</translation>
        </message>
        <message>
            <source>Change the selected treatment or object</source>
            <translation>Zmeniť vybranú úpravu alebo objekt</translation>
        </message>
        <message>
            <source>Remove the selected treatment or object</source>
            <translation>Odstrániť vybranú úpravu alebo objekt</translation>
        </message>
    </context>
    <context>
        <name>CAcusticDlgModel</name>
        <message>
            <source>Treatment &amp;&amp; Windows:</source>
            <translation>Úprava &amp;&amp; okná:</translation>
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
            <translation>Podrobné výsledky</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Tlačiť...</translation>
        </message>
        <message>
            <source>Print the report with a page header</source>
            <translation>Vytlačiť správu s hlavičkou strany</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Kopírovať do schránky</translation>
        </message>
        <message>
            <source>Copy the selected text, or the whole report, to the clipboard</source>
            <translation>Skopírovať vybraný text alebo celú správu do schránky</translation>
        </message>
        <message>
            <source>Change &amp;font...</source>
            <translation>Zmeniť písm&amp;o...</translation>
        </message>
        <message>
            <source>Choose the font of the report</source>
            <translation>Vybrať písmo správy</translation>
        </message>
        <message>
            <source>Sa&amp;ve As...</source>
            <translation>Uložiť &amp;ako...</translation>
        </message>
        <message>
            <source>Save the report as rich text or plain text</source>
            <translation>Uložiť správu ako formátovaný alebo obyčajný text</translation>
        </message>
        <message>
            <source>S&amp;hort</source>
            <translation>&amp;Skrátená</translation>
        </message>
        <message>
            <source>Show the report without the materials used</source>
            <translation>Zobraziť správu bez použitých materiálov</translation>
        </message>
        <message>
            <source>The report could not be printed.</source>
            <translation>Správu sa nepodarilo vytlačiť.</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt||</source>
            <translation>Formát RTF (*.rtf)|*.rtf|Textové súbory (*.txt)|*.txt||</translation>
        </message>
        <message>
            <source>Save Acoustic Report</source>
            <translation>Uložiť akustickú správu</translation>
        </message>
        <message>
            <source>The report could not be saved as %1.
%2</source>
            <translation>Správu sa nepodarilo uložiť ako %1.
%2</translation>
        </message>
    </context>
    <context>
        <name>CAdressPP</name>
        <message>
            <source>The country of the address</source>
            <translation>Krajina adresy</translation>
        </message>
        <message>
            <source>S&amp;how this information in the results forms</source>
            <translation>&amp;Zobraziť tieto údaje vo formulároch výsledkov</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>Zmeniť &amp;písmo ...</translation>
        </message>
        <message>
            <source>Choose the font in which the address is printed</source>
            <translation>Vybrať písmo, ktorým sa tlačí adresa</translation>
        </message>
        <message>
            <source>Address Font</source>
            <translation>Písmo adresy</translation>
        </message>
        <message>
            <source>Company &amp;Name:</source>
            <translation>&amp;Názov firmy:</translation>
        </message>
        <message>
            <source>C&amp;ontact Name:</source>
            <translation>&amp;Kontaktná osoba:</translation>
        </message>
        <message>
            <source>&amp;Street Address:</source>
            <translation>&amp;Ulica a číslo:</translation>
        </message>
        <message>
            <source>&amp;Town &amp;&amp; Post Code:</source>
            <translation>&amp;Mesto &amp;&amp; PSČ:</translation>
        </message>
        <message>
            <source>Co&amp;untry:</source>
            <translation>K&amp;rajina:</translation>
        </message>
        <message>
            <source>Tel/Fa&amp;x:</source>
            <translation>Tel./&amp;fax:</translation>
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
            <translation>Hrúbka čiary %1</translation>
        </message>
    </context>
    <context>
        <name>CAnnotationTools</name>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Presunúť</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>Presunúť &amp;bod</translation>
        </message>
        <message>
            <source>Co&amp;lor</source>
            <translation>&amp;Farba</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>&amp;Zmeniť text</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Kopírovať</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>O&amp;dstrániť</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Pridať do &amp;galérie</translation>
        </message>
    </context>
    <context>
        <name>CArchiveException</name>
        <message>
            <source>damaged acoustic data: state %1</source>
            <translation>poškodené akustické údaje: stav %1</translation>
        </message>
        <message>
            <source>column outline exceeds the acoustic data left</source>
            <translation>obrys stĺpa presahuje zostávajúce akustické údaje</translation>
        </message>
        <message>
            <source>a count of rooms in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>počet miestností v akustických údajoch (%1), ktorý je záporný alebo presahuje zostávajúce údaje</translation>
        </message>
        <message>
            <source>a room or column point in the acoustic data that is not a number</source>
            <translation>bod miestnosti alebo stĺpa v akustických údajoch, ktorý nie je číslo</translation>
        </message>
        <message>
            <source>a material's surface, share or absorption value in the acoustic data that is not a number</source>
            <translation>plocha, podiel alebo hodnota pohltivosti materiálu v akustických údajoch, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a count of materials in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>počet materiálov v akustických údajoch (%1), ktorý je záporný alebo presahuje zostávajúce údaje</translation>
        </message>
        <message>
            <source>a room height or floor area in the acoustic data that is not a number</source>
            <translation>výška alebo podlahová plocha miestnosti v akustických údajoch, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a count of outline points in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>počet bodov obrysu v akustických údajoch (%1), ktorý je záporný alebo presahuje zostávajúce údaje</translation>
        </message>
        <message>
            <source>a count of wall openings in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>počet otvorov v stenách v akustických údajoch (%1), ktorý je záporný alebo presahuje zostávajúce údaje</translation>
        </message>
        <message>
            <source>damaged wall openings in the acoustic data</source>
            <translation>poškodené otvory v stenách v akustických údajoch</translation>
        </message>
        <message>
            <source>a count of columns in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>počet stĺpov v akustických údajoch (%1), ktorý je záporný alebo presahuje zostávajúce údaje</translation>
        </message>
        <message>
            <source>damaged annotations: the space count differs from the project's</source>
            <translation>poškodené poznámky: počet priestorov sa líši od počtu v projekte</translation>
        </message>
        <message>
            <source>damaged annotations: more shapes than the bytes left</source>
            <translation>poškodené poznámky: viac tvarov ako zostávajúcich bajtov</translation>
        </message>
        <message>
            <source>damaged annotations: bytes after the last shape</source>
            <translation>poškodené poznámky: bajty za posledným tvarom</translation>
        </message>
        <message>
            <source>damaged shape: unknown kind</source>
            <translation>poškodený tvar: neznámy druh</translation>
        </message>
        <message>
            <source>damaged shape: pen width other than 1, 4 or 7</source>
            <translation>poškodený tvar: hrúbka pera iná ako 1, 4 alebo 7</translation>
        </message>
        <message>
            <source>damaged shape: more points than the bytes left</source>
            <translation>poškodený tvar: viac bodov ako zostávajúcich bajtov</translation>
        </message>
        <message>
            <source>damaged shape: a point count the kind cannot have</source>
            <translation>poškodený tvar: počet bodov, ktorý tento druh nemôže mať</translation>
        </message>
        <message>
            <source>damaged shape: a coordinate that is not a number</source>
            <translation>poškodený tvar: súradnica, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a surface per carton that is not a number</source>
            <translation>plocha na kartón, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a carton weight that is not a number</source>
            <translation>hmotnosť kartónu, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a grid line's end point that is not a number</source>
            <translation>koncový bod línie roštu, ktorý nie je číslo</translation>
        </message>
        <message>
            <source>a cell corner that is not a number</source>
            <translation>roh bunky, ktorý nie je číslo</translation>
        </message>
        <message>
            <source>an item price, discount or installation time that is not a number</source>
            <translation>cena, zľava alebo čas montáže položky, ktoré nie sú číslom</translation>
        </message>
        <message>
            <source>a grid component's exposed width that is not a number</source>
            <translation>viditeľná šírka profilu roštu, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a grid component's stock length that is not a number</source>
            <translation>dodávaná dĺžka profilu roštu, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a grid component's height that is not a number</source>
            <translation>výška profilu roštu, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a grid component's thickness that is not a number</source>
            <translation>hrúbka profilu roštu, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a custom module width that is not a number</source>
            <translation>šírka vlastného modulu, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a custom module length that is not a number</source>
            <translation>dĺžka vlastného modulu, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a minimum border size that is not a number</source>
            <translation>minimálna veľkosť okraja, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a channel shift that is not a number</source>
            <translation>posun U-profilov, ktorý nie je číslo</translation>
        </message>
        <message>
            <source>a channel distance that is not a number</source>
            <translation>rozostup U-profilov, ktorý nie je číslo</translation>
        </message>
        <message>
            <source>a largest channel border that is not a number</source>
            <translation>najväčší okraj U-profilov, ktorý nie je číslo</translation>
        </message>
        <message>
            <source>a plenum depth that is not a number</source>
            <translation>výška medzistropného priestoru, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a ceiling area that is not a number</source>
            <translation>plocha stropu, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a main-runner stock length of 0, below 0 or not a number</source>
            <translation>dodávaná dĺžka hlavného profilu 0, pod 0 alebo nie je číslo</translation>
        </message>
        <message>
            <source>a trim stock length that is not a number</source>
            <translation>dodávaná dĺžka obvodovej lišty, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a chosen panel with a side below 1 mm</source>
            <translation>zvolená kazeta so stranou pod 1 mm</translation>
        </message>
        <message>
            <source>a hanger distance below 0 or not a number</source>
            <translation>rozostup závesov pod 0 alebo nie je číslo</translation>
        </message>
        <message>
            <source>a hanger distance that is not a number</source>
            <translation>rozostup závesov, ktorý nie je číslo</translation>
        </message>
        <message>
            <source>a largest distance of a hanger to the wall that is not a number</source>
            <translation>najväčšia vzdialenosť závesu od steny, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a hanger gauge that is not a number</source>
            <translation>hrúbka závesu, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a hanger mark that is not a number</source>
            <translation>značka závesu, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a panel size that is not a number or below 0</source>
            <translation>veľkosť kazety, ktorá nie je číslo alebo je pod 0</translation>
        </message>
        <message>
            <source>a panel thickness that is not a number</source>
            <translation>hrúbka kazety, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a panel's sound absorption that is not a number</source>
            <translation>zvuková pohltivosť kazety, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a panel's sound attenuation that is not a number</source>
            <translation>útlm zvuku kazety, ktorý nie je číslo</translation>
        </message>
        <message>
            <source>a panel's light reflectance that is not a number</source>
            <translation>odraz svetla kazety, ktorý nie je číslo</translation>
        </message>
        <message>
            <source>a trim gauge that is not a number</source>
            <translation>hrúbka obvodovej lišty, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>a service with type code 0</source>
            <translation>kombinácia kazety a svietidla s kódom typu 0</translation>
        </message>
        <message>
            <source>a service element that is null or repeated</source>
            <translation>prvok kombinácie kazety a svietidla, ktorý je prázdny alebo opakovaný</translation>
        </message>
        <message>
            <source>two services with the same type code</source>
            <translation>dve kombinácie kazety a svietidla s rovnakým kódom typu</translation>
        </message>
        <message>
            <source>a dimension line point that is not a number</source>
            <translation>bod kóty, ktorý nie je číslo</translation>
        </message>
        <message>
            <source>legend corner is not a finite number</source>
            <translation>roh legendy nie je konečné číslo</translation>
        </message>
        <message>
            <source>an outline corner that is not a number</source>
            <translation>roh obrysu, ktorý nie je číslo</translation>
        </message>
        <message>
            <source>a drawing offset that is not a number</source>
            <translation>posun výkresu, ktorý nie je číslo</translation>
        </message>
        <message>
            <source>unexpected end of file</source>
            <translation>neočakávaný koniec súboru</translation>
        </message>
        <message>
            <source>count %1 exceeds the data left</source>
            <translation>počet %1 presahuje zostávajúce údaje</translation>
        </message>
        <message>
            <source>string length %1 exceeds the data left</source>
            <translation>dĺžka textu %1 presahuje zostávajúce údaje</translation>
        </message>
        <message>
            <source>a class name of %1 characters</source>
            <translation>názov triedy s %1 znakmi</translation>
        </message>
        <message>
            <source>unknown class "%1"</source>
            <translation>neznáma trieda „%1“</translation>
        </message>
        <message>
            <source>class "%1" stored with schema %2</source>
            <translation>trieda „%1“ uložená so schémou %2</translation>
        </message>
        <message>
            <source>a class index %1 never stored</source>
            <translation>index triedy %1, ktorý nebol nikdy uložený</translation>
        </message>
        <message>
            <source>an object index %1 never stored or no longer held</source>
            <translation>index objektu %1, ktorý nebol nikdy uložený alebo už nie je k dispozícii</translation>
        </message>
        <message>
            <source>unexpected class "%1"</source>
            <translation>neočakávaná trieda „%1“</translation>
        </message>
        <message>
            <source>objects nested too deeply</source>
            <translation>príliš hlboko vnorené objekty</translation>
        </message>
        <message>
            <source>a null object where one is required</source>
            <translation>prázdny objekt tam, kde sa vyžaduje objekt</translation>
        </message>
        <message>
            <source>a repeated object where a new one is required</source>
            <translation>opakovaný objekt tam, kde sa vyžaduje nový</translation>
        </message>
        <message>
            <source>bytes after the last record that are not an extension block</source>
            <translation>bajty za posledným záznamom, ktoré nie sú blokom rozšírenia</translation>
        </message>
        <message>
            <source>bytes after the extension block</source>
            <translation>bajty za blokom rozšírenia</translation>
        </message>
        <message>
            <source>damaged project settings: a cost value that is not a number</source>
            <translation>poškodené nastavenia projektu: hodnota nákladov, ktorá nie je číslo</translation>
        </message>
        <message>
            <source>damaged project settings: a value that is not a number</source>
            <translation>poškodené nastavenia projektu: hodnota, ktorá nie je číslo</translation>
        </message>
    </context>
    <context>
        <name>CBaseMatDlg</name>
        <message>
            <source>Basic Surface Material</source>
            <translation>Základný materiál plochy</translation>
        </message>
        <message>
            <source>Material of the surface</source>
            <translation>Materiál povrchu</translation>
        </message>
    </context>
    <context>
        <name>CCarton</name>
        <message>
            <source>No product record to read the packaging from.</source>
            <translation>Chýba záznam produktu, z ktorého sa dá načítať balenie.</translation>
        </message>
        <message>
            <source>The product record has no field %1; the packaging is left as it was.</source>
            <translation>Záznam produktu nemá pole %1; balenie zostáva bez zmeny.</translation>
        </message>
    </context>
    <context>
        <name>CCeilingCostProp</name>
        <message>
            <source>Ceiling Cost Settings Default Values</source>
            <translation>Náklady na strop – predvolené hodnoty</translation>
        </message>
        <message>
            <source>Labour cost of a carpenter per hour</source>
            <translation>Náklady na prácu montážnika za hodinu</translation>
        </message>
        <message>
            <source>Labour cost of a foreman per hour</source>
            <translation>Náklady na prácu majstra za hodinu</translation>
        </message>
        <message>
            <source>Labour cost of a non-skilled worker per hour</source>
            <translation>Náklady na prácu nekvalifikovaného pracovníka za hodinu</translation>
        </message>
        <message>
            <source>Waste added to the material, in percent</source>
            <translation>Odpad pripočítaný k materiálu, v percentách</translation>
        </message>
        <message>
            <source>Attic stock, in percent</source>
            <translation>Rezerva materiálu, v percentách</translation>
        </message>
        <message>
            <source>Overhead on labour, in percent</source>
            <translation>Réžia na prácu, v percentách</translation>
        </message>
        <message>
            <source>Overhead on material, in percent</source>
            <translation>Réžia na materiál, v percentách</translation>
        </message>
        <message>
            <source>Profit, in percent</source>
            <translation>Zisk, v percentách</translation>
        </message>
        <message>
            <source>Labour Cost (Rate Per Hour)</source>
            <translation>Náklady na prácu (hodinová sadzba)</translation>
        </message>
        <message>
            <source>&amp;Carpenter</source>
            <translation>&amp;Montážnik</translation>
        </message>
        <message>
            <source>F&amp;oreman</source>
            <translation>M&amp;ajster</translation>
        </message>
        <message>
            <source>&amp;Non-Skilled</source>
            <translation>&amp;Nekvalifikovaný</translation>
        </message>
        <message>
            <source>Other Settings (in %)</source>
            <translation>Ďalšie nastavenia (v %)</translation>
        </message>
        <message>
            <source>&amp;Waste (%)</source>
            <translation>&amp;Odpad (%)</translation>
        </message>
        <message>
            <source>&amp;Attic Stock (%)</source>
            <translation>&amp;Rezerva (%)</translation>
        </message>
        <message>
            <source>Overhead and Profit Settings</source>
            <translation>Réžia a zisk</translation>
        </message>
        <message>
            <source>Overhead on &amp;Labour (%)</source>
            <translation>Réžia na &amp;prácu (%)</translation>
        </message>
        <message>
            <source>Overhead on &amp;Material (%)</source>
            <translation>Réžia na ma&amp;teriál (%)</translation>
        </message>
        <message>
            <source>&amp;Profit (%)</source>
            <translation>&amp;Zisk (%)</translation>
        </message>
        <message>
            <source>The values set in this dialog affect only new projects. To change these values in the current project, edit them directly in the results forms.</source>
            <translation>Hodnoty nastavené v tomto okne ovplyvnia len nové projekty. Ak chcete zmeniť tieto hodnoty v aktuálnom projekte, upravte ich priamo vo formulároch výsledkov.</translation>
        </message>
    </context>
    <context>
        <name>CColorData</name>
        <message>
            <source>There are no colour variants in table %1.</source>
            <translation>V tabuľke %1 nie sú farebné varianty.</translation>
        </message>
    </context>
    <context>
        <name>CColumns</name>
        <message>
            <source>The walls of column %1 of %2 cross each other.</source>
            <translation>Steny stĺpa %1 z %2 sa pretínajú.</translation>
        </message>
        <message>
            <source>Column %1 of %2 stands outside the room or crosses its walls.</source>
            <translation>Stĺp %1 z %2 stojí mimo miestnosti alebo pretína jej steny.</translation>
        </message>
        <message>
            <source>Column %1 of %2 overlaps column %3.</source>
            <translation>Stĺp %1 z %2 sa prekrýva so stĺpom %3.</translation>
        </message>
    </context>
    <context>
        <name>CCommandLine</name>
        <message>
            <source>Quantora: no display to show the window on (DISPLAY is not set). Printing needs none: see Quantora --help.
</source>
            <translation>Quantora: nie je k dispozícii obrazovka na zobrazenie okna (DISPLAY nie je nastavené). Tlač ju nepotrebuje: pozri Quantora --help.
</translation>
        </message>
        <message>
            <source>--print-to needs the name of the PDF file to print into.</source>
            <translation>--print-to potrebuje názov súboru PDF, do ktorého sa má tlačiť.</translation>
        </message>
        <message>
            <source>Unknown option "%1".</source>
            <translation>Neznáma voľba „%1“.</translation>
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
            <translation>Použitie: Quantora [SÚBOR]
          Quantora --print SÚBOR
          Quantora --print-to VÝSTUP.pdf SÚBOR

Navrhuje podhľady. Bez SÚBORU sa začne nový projekt.

  SÚBOR                    projekt (.quantora), ktorý sa otvorí
  --print SÚBOR            vytlačí výkresovú stranu SÚBORU na predvolenej tlačiarni
  --print-to VÝSTUP SÚBOR  vytlačí výkresovú stranu SÚBORU do súboru PDF VÝSTUP
  -h, --help               zobrazí tento text

Tlač nepotrebuje okno ani obrazovku; program skončí, keď je strana
vytlačená, so stavom 0, alebo 1, ak sa ju nepodarilo vytlačiť.
</translation>
        </message>
    </context>
    <context>
        <name>CCostRange</name>
        <message>
            <source>Please enter a number above %1 and up to %2.</source>
            <translation>Zadajte číslo väčšie ako %1 a najviac %2.</translation>
        </message>
        <message>
            <source>Please enter a number from %1 to %2.</source>
            <translation>Zadajte číslo od %1 do %2.</translation>
        </message>
        <message>
            <source>Some values of "%1" lay outside their ranges and were brought to the nearest value allowed:
%2</source>
            <translation>Niektoré hodnoty v „%1“ boli mimo svojho rozsahu a boli nastavené na najbližšiu povolenú hodnotu:
%2</translation>
        </message>
        <message>
            <source>Some values of the program's settings lay outside their ranges and were brought to the nearest value allowed:
%1</source>
            <translation>Niektoré hodnoty nastavení programu boli mimo svojho rozsahu a boli nastavené na najbližšiu povolenú hodnotu:
%1</translation>
        </message>
        <message>
            <source>Some values of the program's settings were no numbers, and their defaults are used:
%1</source>
            <translation>Niektoré hodnoty nastavení programu neboli čísla; používajú sa ich predvolené hodnoty:
%1</translation>
        </message>
    </context>
    <context>
        <name>CCurrencyProp</name>
        <message>
            <source>Tax Settings</source>
            <translation>Nastavenie dane</translation>
        </message>
        <message>
            <source>Tax on labour, in percent</source>
            <translation>Daň z práce, v percentách</translation>
        </message>
        <message>
            <source>Tax on components other than panels, in percent</source>
            <translation>Daň z komponentov okrem kaziet, v percentách</translation>
        </message>
        <message>
            <source>Tax on panels, in percent</source>
            <translation>Daň z kaziet, v percentách</translation>
        </message>
        <message>
            <source>Tax Default Values (%)</source>
            <translation>Predvolené sadzby dane (%)</translation>
        </message>
        <message>
            <source>&amp;Labour:</source>
            <translation>&amp;Práca:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Ostatné komponenty:</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Kazety:</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReport</name>
        <message>
            <source>Guide Specification</source>
            <translation>Technická špecifikácia</translation>
        </message>
        <message>
            <source>The guide specification; you may edit it before printing or exporting</source>
            <translation>Technická špecifikácia; pred tlačou alebo exportom ju môžete upraviť</translation>
        </message>
        <message>
            <source>The template the text is made from</source>
            <translation>Šablóna, z ktorej sa text vytvára</translation>
        </message>
        <message>
            <source>&amp;Template name</source>
            <translation>&amp;Názov šablóny</translation>
        </message>
        <message>
            <source>The product range offered when selecting items</source>
            <translation>Sortiment produktov ponúkaný pri výbere položiek</translation>
        </message>
        <message>
            <source>T&amp;ype</source>
            <translation>T&amp;yp</translation>
        </message>
        <message>
            <source>&amp;Select Items From Database</source>
            <translation>&amp;Vybrať položky z databázy</translation>
        </message>
        <message>
            <source>Choose other products for this guide specification</source>
            <translation>Vybrať iné produkty pre túto špecifikáciu</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušiť</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Tlačiť...</translation>
        </message>
        <message>
            <source>Print the text with a page header</source>
            <translation>Vytlačiť text s hlavičkou strany</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Kopírovať do schránky</translation>
        </message>
        <message>
            <source>Copy the selection, or the whole text when nothing is selected</source>
            <translation>Skopírovať výber alebo celý text, ak nie je nič vybrané</translation>
        </message>
        <message>
            <source>&amp;Export ...</source>
            <translation>&amp;Exportovať ...</translation>
        </message>
        <message>
            <source>Save the text as an RTF or a plain-text file</source>
            <translation>Uložiť text ako súbor RTF alebo obyčajný textový súbor</translation>
        </message>
        <message>
            <source>Change &amp;font ...</source>
            <translation>Zmeniť &amp;písmo ...</translation>
        </message>
        <message>
            <source>Set the face and size of the whole text</source>
            <translation>Nastaviť rez a veľkosť celého textu</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf);;Text Files (*.txt)</source>
            <translation>Formát RTF (*.rtf);;Textové súbory (*.txt)</translation>
        </message>
        <message>
            <source>Export Guide Specification</source>
            <translation>Export technickej špecifikácie</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Súbor %1 sa nepodarilo zapísať: %2</translation>
        </message>
        <message>
            <source>Guide Specification Font</source>
            <translation>Písmo technickej špecifikácie</translation>
        </message>
        <message>
            <source>The page is too small to print on.</source>
            <translation>Strana je na tlač príliš malá.</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReportWarning</name>
        <message>
            <source>Guide Specification Not Available</source>
            <translation>Technická špecifikácia nie je k dispozícii</translation>
        </message>
    </context>
    <context>
        <name>CDlgDimLineProp</name>
        <message>
            <source>Dimension Line Properties</source>
            <translation>Vlastnosti kótovacej čiary</translation>
        </message>
        <message>
            <source>Text &amp;above dimension line</source>
            <translation>Text &amp;nad kótou</translation>
        </message>
        <message>
            <source>Text &amp;below dimension line</source>
            <translation>Text &amp;pod kótou</translation>
        </message>
        <message>
            <source>The length stands above the line</source>
            <translation>Rozmer je nad čiarou</translation>
        </message>
        <message>
            <source>The length stands below the line</source>
            <translation>Rozmer je pod čiarou</translation>
        </message>
        <message>
            <source>How the lines to the measured points are drawn</source>
            <translation>Ako sa kreslia čiary k meraným bodom</translation>
        </message>
        <message>
            <source>&amp;Side Lines:</source>
            <translation>&amp;Vynášacie čiary:</translation>
        </message>
    </context>
    <context>
        <name>CDlgEditCeilings</name>
        <message>
            <source>Insert Corner</source>
            <translation>Vložiť roh</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Presunúť roh</translation>
        </message>
        <message>
            <source>Displacement across, %1</source>
            <translation>Posun vodorovne, %1</translation>
        </message>
        <message>
            <source>Displacement up, %1</source>
            <translation>Posun zvisle, %1</translation>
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
            <translation>Použiť &amp;myš</translation>
        </message>
        <message>
            <source>Place the corner with the mouse in the drawing; a click ends</source>
            <translation>Umiestnite roh myšou na výkrese; kliknutie ukončí</translation>
        </message>
    </context>
    <context>
        <name>CDlgEmailConfig</name>
        <message>
            <source>E-mail Configuration</source>
            <translation>Konfigurácia e-mailu</translation>
        </message>
        <message>
            <source>Sender</source>
            <translation>Odosielateľ</translation>
        </message>
        <message>
            <source>How the server checks who you are</source>
            <translation>Ako server overuje vašu totožnosť</translation>
        </message>
        <message>
            <source>&amp;Authentication Method</source>
            <translation>Me&amp;tóda overenia</translation>
        </message>
        <message>
            <source>&amp;Username</source>
            <translation>Po&amp;užívateľské meno</translation>
        </message>
        <message>
            <source>Kept in the desktop's password store, never written to the settings file; without such a store only until the program ends</source>
            <translation>Uložené v úložisku hesiel pracovného prostredia, nikdy nie v súbore nastavení; bez takého úložiska len do ukončenia programu</translation>
        </message>
        <message>
            <source>&amp;Password</source>
            <translation>&amp;Heslo</translation>
        </message>
        <message>
            <source>Server</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>Name or address of the SMTP server</source>
            <translation>Názov alebo adresa servera SMTP</translation>
        </message>
        <message>
            <source>&amp;Host Name/Address</source>
            <translation>&amp;Názov/adresa hostiteľa</translation>
        </message>
        <message>
            <source>25, 587 (STARTTLS) or 465 (TLS)</source>
            <translation>25, 587 (STARTTLS) alebo 465 (TLS)</translation>
        </message>
        <message>
            <source>P&amp;ort Number</source>
            <translation>Číslo p&amp;ortu</translation>
        </message>
        <message>
            <source>Misc</source>
            <translation>Rôzne</translation>
        </message>
        <message>
            <source>Local address to send from</source>
            <translation>Miestna adresa na odosielanie</translation>
        </message>
        <message>
            <source>&amp;Bind To</source>
            <translation>&amp;Viazať na</translation>
        </message>
        <message>
            <source>&amp;Encoding</source>
            <translation>&amp;Kódovanie</translation>
        </message>
        <message>
            <source>Message P&amp;riority</source>
            <translation>P&amp;riorita správy</translation>
        </message>
        <message>
            <source>Send all messages &amp;MIME encoded</source>
            <translation>Odosielať všetky správy s kódovaním &amp;MIME</translation>
        </message>
        <message>
            <source>Auto-&amp;connect to the Internet</source>
            <translation>Automaticky &amp;pripojiť k internetu</translation>
        </message>
    </context>
    <context>
        <name>CDlgGrid</name>
        <message>
            <source>Min. size of border panel</source>
            <translation>Min. veľkosť okrajovej kazety</translation>
        </message>
        <message>
            <source>Grid &amp; Panels</source>
            <translation>Rošt &amp; kazety</translation>
        </message>
        <message>
            <source>Panel Type</source>
            <translation>Typ kaziet</translation>
        </message>
        <message>
            <source>&amp;TILE</source>
            <translation>&amp;KAZETY</translation>
        </message>
        <message>
            <source>&amp;PLANKS</source>
            <translation>&amp;LAMELY</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Jednotky</translation>
        </message>
        <message>
            <source>&amp;Metric</source>
            <translation>&amp;Metrické</translation>
        </message>
        <message>
            <source>&amp;Imperial</source>
            <translation>&amp;Palcové</translation>
        </message>
        <message>
            <source>Edge Detail</source>
            <translation>Typ hrany</translation>
        </message>
        <message>
            <source>Module size</source>
            <translation>Rozmer modulu</translation>
        </message>
        <message>
            <source>&amp;Custom</source>
            <translation>Vlas&amp;tný</translation>
        </message>
        <message>
            <source>Hangers next to MR co&amp;nnection</source>
            <translation>Závesy pri spo&amp;ji HP</translation>
        </message>
        <message>
            <source>Hangers spaced &amp;evenly</source>
            <translation>Závesy &amp;rovnomerne</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Vzdialenosť:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Max. k &amp;stene:</translation>
        </message>
        <message>
            <source>Max. &amp;border:</source>
            <translation>Max. &amp;okraj:</translation>
        </message>
        <message>
            <source>Dist&amp;ance:</source>
            <translation>Vzdi&amp;alenosť:</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in x</source>
            <translation>Najmenšia šírka okrajovej kazety v smere x</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in y</source>
            <translation>Najmenšia šírka okrajovej kazety v smere y</translation>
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
            <translation>Uhol roštu v stupňoch, 0 až 180</translation>
        </message>
        <message>
            <source>&amp;Grid angle:</source>
            <translation>&amp;Uhol roštu:</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Náhľad</translation>
        </message>
        <message>
            <source>G&amp;uide spec ...</source>
            <translation>Špe&amp;cifikácia ...</translation>
        </message>
        <message>
            <source>Apply the choice and write the guide specification</source>
            <translation>Použiť výber a vytvoriť špecifikáciu</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Zadajte celé číslo od 0 do 180.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Zadajte číslo.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEdit</name>
        <message>
            <source>Grid Edit</source>
            <translation>Úprava roštu</translation>
        </message>
        <message>
            <source>Moving (%1)</source>
            <translation>Posun (%1)</translation>
        </message>
        <message>
            <source>&amp;Main runners:</source>
            <translation>&amp;Hlavné profily:</translation>
        </message>
        <message>
            <source>&amp;Cross Sections:</source>
            <translation>&amp;Priečne profily:</translation>
        </message>
        <message>
            <source>&amp;Secondary Grid:</source>
            <translation>&amp;Sekundárny rošt:</translation>
        </message>
        <message>
            <source>Grid &amp;angle:</source>
            <translation>&amp;Uhol roštu:</translation>
        </message>
        <message>
            <source>&amp;Lights:</source>
            <translation>Sv&amp;ietidlá:</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Závesy (%1)</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Vzdialenosť:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Max. k s&amp;tene:</translation>
        </message>
        <message>
            <source>Show &amp;border</source>
            <translation>Zobraziť &amp;okraj</translation>
        </message>
        <message>
            <source>Border panels (%1)</source>
            <translation>Okrajové kazety (%1)</translation>
        </message>
        <message>
            <source>Bottom:</source>
            <translation>Dole:</translation>
        </message>
        <message>
            <source>Left:</source>
            <translation>Vľavo:</translation>
        </message>
        <message>
            <source>Top:</source>
            <translation>Hore:</translation>
        </message>
        <message>
            <source>Right:</source>
            <translation>Vpravo:</translation>
        </message>
        <message>
            <source>Lay the grid out with these values</source>
            <translation>Rozmiestniť rošt s týmito hodnotami</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEditModel</name>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Zadajte celé číslo od 0 do 180.</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and %1.</source>
            <translation>Zadajte celé číslo od 0 do %1.</translation>
        </message>
        <message>
            <source>The hanger distance must lie between %1 and %2 %3.</source>
            <translation>Rozostup závesov musí byť od %1 do %2 %3.</translation>
        </message>
        <message>
            <source>The hanger distance to the wall must lie between %1 and %2 %3.</source>
            <translation>Vzdialenosť závesov od steny musí byť od %1 do %2 %3.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridModel</name>
        <message>
            <source>Choose an edge detail first.</source>
            <translation>Najprv zvoľte typ hrany.</translation>
        </message>
        <message>
            <source>Area (%1)</source>
            <translation>Plocha (%1)</translation>
        </message>
        <message>
            <source>Plenum Depth (%1)</source>
            <translation>Výška medzistropného priestoru (%1)</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Závesy (%1)</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfo</name>
        <message>
            <source>Help</source>
            <translation>Pomocník</translation>
        </message>
        <message>
            <source>For advice on ceiling systems and on this program, please contact the sales office of your country.

United Kingdom and Ireland: +44 20 0000 0000
Benelux: +31 20 000 0000
North America: +1 800 000 0000</source>
            <translation>S otázkami k stropným systémom a k tomuto programu sa obráťte na obchodné zastúpenie vo vašej krajine.

Veľká Británia a Írsko: +44 20 0000 0000
Benelux: +31 20 000 0000
Severná Amerika: +1 800 000 0000</translation>
        </message>
        <message>
            <source>&amp;Open PDF Help file</source>
            <translation>&amp;Otvoriť pomocníka PDF</translation>
        </message>
        <message>
            <source>Open the user manual in the program language</source>
            <translation>Otvoriť používateľskú príručku v jazyku programu</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfoModel</name>
        <message>
            <source>The user manual was not found:
 %1</source>
            <translation>Používateľská príručka sa nenašla:
 %1</translation>
        </message>
        <message>
            <source>The user manual could not be opened. Is a PDF viewer installed?
 %1</source>
            <translation>Používateľskú príručku sa nepodarilo otvoriť. Je nainštalovaný prehliadač PDF?
 %1</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewShape</name>
        <message>
            <source>New Polygonal Shape (%1)</source>
            <translation>Nový mnohouholník (%1)</translation>
        </message>
        <message>
            <source>The next corner, measured from the last corner:</source>
            <translation>Ďalší roh, meraný od posledného rohu:</translation>
        </message>
        <message>
            <source>Offset of the next corner across, from the last corner</source>
            <translation>Posun ďalšieho rohu vodorovne, od posledného rohu</translation>
        </message>
        <message>
            <source>Offset of the next corner up, from the last corner</source>
            <translation>Posun ďalšieho rohu zvisle, od posledného rohu</translation>
        </message>
        <message>
            <source>Length of the next wall, from the last corner</source>
            <translation>Dĺžka ďalšej steny, od posledného rohu</translation>
        </message>
        <message>
            <source>Direction of the next wall from the last corner, degrees clockwise from the right</source>
            <translation>Smer ďalšej steny od posledného rohu, v stupňoch v smere hodinových ručičiek od pravej strany</translation>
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
            <translation>&amp;Vzdialenosť:</translation>
        </message>
        <message>
            <source>An&amp;gle:</source>
            <translation>&amp;Uhol:</translation>
        </message>
        <message>
            <source>Disable &amp;mouse</source>
            <translation>Vypnúť &amp;myš</translation>
        </message>
        <message>
            <source>&amp;Add point</source>
            <translation>&amp;Pridať bod</translation>
        </message>
        <message>
            <source>A&amp;pply</source>
            <translation>Pou&amp;žiť</translation>
        </message>
        <message>
            <source>&amp;Remove last</source>
            <translation>&amp;Odstrániť posledný</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Dokončiť</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatCeiling</name>
        <message>
            <source>Surface%1:</source>
            <translation>Plocha %1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Celková plocha %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Dostupná plocha %1:</translation>
        </message>
        <message>
            <source>Ceiling Treatment Selection</source>
            <translation>Výber úpravy stropu</translation>
        </message>
        <message>
            <source>Area of the ceiling the product covers</source>
            <translation>Plocha stropu pokrytá produktom</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Percento:</translation>
        </message>
        <message>
            <source>Show best first</source>
            <translation>Najlepšie najprv</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatment</name>
        <message>
            <source>Surface %1:</source>
            <translation>Plocha %1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Celková plocha %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Dostupná plocha %1:</translation>
        </message>
        <message>
            <source>Absorption Characteristics</source>
            <translation>Charakteristika pohltivosti</translation>
        </message>
        <message>
            <source>Freq. (Hz) :</source>
            <translation>Frekv. (Hz):</translation>
        </message>
        <message>
            <source>Coefficients:</source>
            <translation>Koeficienty:</translation>
        </message>
        <message>
            <source>NRC</source>
            <translation>NRC</translation>
        </message>
        <message>
            <source>Material from the acoustic database</source>
            <translation>Materiál z akustickej databázy</translation>
        </message>
        <message>
            <source>Number of objects</source>
            <translation>Počet objektov</translation>
        </message>
        <message>
            <source>Area the material covers</source>
            <translation>Plocha pokrytá materiálom</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Percento:</translation>
        </message>
    </context>
    <context>
        <name>CDlgRectShape</name>
        <message>
            <source>The room is too large: width and depth can be at most %1 %2.</source>
            <translation>Miestnosť je príliš veľká: šírka a hĺbka môžu byť najviac %1 %2.</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Obdĺžnikový tvar</translation>
        </message>
        <message>
            <source>Shape dimensions (%1)</source>
            <translation>Rozmery tvaru (%1)</translation>
        </message>
        <message>
            <source>Width of the room</source>
            <translation>Šírka miestnosti</translation>
        </message>
        <message>
            <source>Depth of the room</source>
            <translation>Hĺbka miestnosti</translation>
        </message>
        <message>
            <source>&amp;Width:</source>
            <translation>Ší&amp;rka:</translation>
        </message>
        <message>
            <source>&amp;Depth:</source>
            <translation>&amp;Hĺbka:</translation>
        </message>
        <message>
            <source>Width and depth must be numbers greater than 0.</source>
            <translation>Šírka a hĺbka musia byť čísla väčšie ako 0.</translation>
        </message>
    </context>
    <context>
        <name>CDlgRotate</name>
        <message>
            <source>Rotate Column</source>
            <translation>Otočiť stĺp</translation>
        </message>
        <message>
            <source>Angle of the turn in whole degrees; the column follows as you change it</source>
            <translation>Uhol otočenia v celých stupňoch; stĺp sa otáča pri zmene</translation>
        </message>
        <message>
            <source>&amp;Angle:</source>
            <translation>&amp;Uhol:</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGS</name>
        <message>
            <source>Select Ceiling System</source>
            <translation>Výber stropného systému</translation>
        </message>
        <message>
            <source>&amp;Available Systems</source>
            <translation>&amp;Dostupné systémy</translation>
        </message>
        <message>
            <source>Change the items of this system</source>
            <translation>Zmeniť položky tohto systému</translation>
        </message>
        <message>
            <source>Save these items as a new predefined system</source>
            <translation>Uložiť tieto položky ako nový preddefinovaný systém</translation>
        </message>
        <message>
            <source>Delete the chosen predefined system</source>
            <translation>Odstrániť vybraný preddefinovaný systém</translation>
        </message>
        <message>
            <source>Current settings</source>
            <translation>Aktuálne nastavenia</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Plocha</translation>
        </message>
        <message>
            <source>Items included in the selected system</source>
            <translation>Položky zahrnuté vo vybranom systéme</translation>
        </message>
        <message>
            <source>New Predefined System</source>
            <translation>Nový preddefinovaný systém</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Názov:</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Zadajte číslo.</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGSModel</name>
        <message>
            <source>The ceiling system file "%1" cannot be deleted.
%2</source>
            <translation>Súbor stropného systému „%1“ nie je možné odstrániť.
%2</translation>
        </message>
    </context>
    <context>
        <name>CDlgSendEmail</name>
        <message>
            <source>Send by E-mail</source>
            <translation>Odoslať e-mailom</translation>
        </message>
        <message>
            <source>&amp;From:</source>
            <translation>&amp;Od:</translation>
        </message>
        <message>
            <source>Several addresses are separated by commas or semicolons</source>
            <translation>Viac adries sa oddeľuje čiarkami alebo bodkočiarkami</translation>
        </message>
        <message>
            <source>&amp;To:</source>
            <translation>&amp;Komu:</translation>
        </message>
        <message>
            <source>&amp;Cc:</source>
            <translation>Kóp&amp;ia:</translation>
        </message>
        <message>
            <source>Receives the message without being named in it</source>
            <translation>Dostane správu bez toho, aby v nej bol uvedený</translation>
        </message>
        <message>
            <source>&amp;Bcc:</source>
            <translation>&amp;Skrytá kópia:</translation>
        </message>
        <message>
            <source>File(s):</source>
            <translation>Súbor(y):</translation>
        </message>
        <message>
            <source>&amp;Subject:</source>
            <translation>&amp;Predmet:</translation>
        </message>
        <message>
            <source>B&amp;ody:</source>
            <translation>&amp;Text:</translation>
        </message>
        <message>
            <source>S&amp;end</source>
            <translation>O&amp;doslať</translation>
        </message>
        <message>
            <source>Co&amp;nfigure ...</source>
            <translation>Ko&amp;nfigurovať ...</translation>
        </message>
        <message>
            <source>Server, account and message settings</source>
            <translation>Nastavenia servera, konta a správ</translation>
        </message>
        <message>
            <source>The settings could not be saved.</source>
            <translation>Nastavenia sa nepodarilo uložiť.</translation>
        </message>
        <message>
            <source>The desktop has no password store that can keep the password. It is kept until the program ends and must be entered again after the next start.</source>
            <translation>Pracovné prostredie nemá úložisko hesiel, do ktorého by sa dalo heslo uložiť. Heslo sa uchová do ukončenia programu a po ďalšom spustení ho treba zadať znova.</translation>
        </message>
    </context>
    <context>
        <name>CDlgStartUpMenu</name>
        <message>
            <source>&amp;Open Existing Project ...</source>
            <translation>&amp;Otvoriť existujúci projekt ...</translation>
        </message>
        <message>
            <source>E&amp;xit Application</source>
            <translation>U&amp;končiť aplikáciu</translation>
        </message>
        <message>
            <source>&amp;Check for new product data now</source>
            <translation>&amp;Skontrolovať nové údaje o produktoch teraz</translation>
        </message>
        <message>
            <source>Use the "&amp;Select Ceiling System" dialog to choose from predefined systems</source>
            <translation>Na výber z preddefinovaných systémov použite okno „&amp;Výber stropného systému“</translation>
        </message>
        <message>
            <source>&amp;Do not show this start-up menu next time</source>
            <translation>&amp;Nezobrazovať túto úvodnú ponuku nabudúce</translation>
        </message>
        <message>
            <source>Disable &amp;Wizard assistant</source>
            <translation>Vypnúť spr&amp;ievodcu</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateInterval</name>
        <message>
            <source>Internet Data File Update</source>
            <translation>Aktualizácia dátového súboru cez internet</translation>
        </message>
        <message>
            <source>&amp;Check for new data files now</source>
            <translation>&amp;Skontrolovať nové dátové súbory teraz</translation>
        </message>
        <message>
            <source>Remind me &amp;tomorrow</source>
            <translation>Pripomenúť &amp;zajtra</translation>
        </message>
        <message>
            <source>Remind me in one &amp;week</source>
            <translation>Pripomenúť o &amp;týždeň</translation>
        </message>
        <message>
            <source>Remind me in one &amp;month</source>
            <translation>Pripomenúť o &amp;mesiac</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateIntervalModel</name>
        <message>
            <source>Your product data is more than %1 days old. Would you like to check the Internet for a new version?</source>
            <translation>Vaše údaje o produktoch sú staršie ako %1 dní. Chcete na internete vyhľadať novú verziu?</translation>
        </message>
    </context>
    <context>
        <name>CDxfImportDlg</name>
        <message>
            <source>DXF Import: Layer and Scale</source>
            <translation>Import DXF: vrstva a mierka</translation>
        </message>
        <message>
            <source>Select a layer to import:</source>
            <translation>Vyberte vrstvu na import:</translation>
        </message>
        <message>
            <source>Please specify the layer from which you would like to import a room space. Only closed polygonal spaces are imported.</source>
            <translation>Zadajte vrstvu, z ktorej chcete importovať priestor miestnosti. Importujú sa len uzavreté mnohouholníkové priestory.</translation>
        </message>
        <message>
            <source>The layer whose closed outlines become rooms</source>
            <translation>Vrstva, ktorej uzavreté obrysy sa stanú miestnosťami</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and inches. This value is used during the import.</source>
            <translation>Súbory DXF neobsahujú informácie o jednotkách, preto tu musíte zadať pomer medzi jednotkami DXF a palcami. Táto hodnota sa použije pri importe.</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and millimetres. This value is used during the import.</source>
            <translation>Súbory DXF neobsahujú informácie o jednotkách, preto tu musíte zadať pomer medzi jednotkami DXF a milimetrami. Táto hodnota sa použije pri importe.</translation>
        </message>
        <message>
            <source>1 &amp;unit  =</source>
            <translation>1 &amp;jednotka  =</translation>
        </message>
        <message>
            <source>How long one drawing unit is</source>
            <translation>Dĺžka jednej jednotky výkresu</translation>
        </message>
        <message>
            <source>inches</source>
            <translation>palce</translation>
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
                <numerusform>%n čiara vrstvy neuzatvára žiadny obrys a bola vynechaná: jej konce sa v rozsahu 0,01 mm nestretávajú so žiadnou inou čiarou.</numerusform>
                <numerusform>%n čiary vrstvy neuzatvárajú žiadny obrys a boli vynechané: ich konce sa v rozsahu 0,01 mm nestretávajú so žiadnou inou čiarou.</numerusform>
                <numerusform>%n čiar vrstvy neuzatvára žiadny obrys a bolo vynechaných: ich konce sa v rozsahu 0,01 mm nestretávajú so žiadnou inou čiarou.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer have no length and were left out: their ends lie within 0.01 mm of each other, or so far from the origin that the drawing's numbers cannot tell them apart.</source>
            <translation>
                <numerusform>%n čiara vrstvy nemá dĺžku a bola vynechaná: jej konce ležia v rozsahu 0,01 mm od seba alebo tak ďaleko od počiatku, že čísla výkresu ich nedokážu rozlíšiť.</numerusform>
                <numerusform>%n čiary vrstvy nemajú dĺžku a boli vynechané: ich konce ležia v rozsahu 0,01 mm od seba alebo tak ďaleko od počiatku, že čísla výkresu ich nedokážu rozlíšiť.</numerusform>
                <numerusform>%n čiar vrstvy nemá dĺžku a bolo vynechaných: ich konce ležia v rozsahu 0,01 mm od seba alebo tak ďaleko od počiatku, že čísla výkresu ich nedokážu rozlíšiť.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie far from the rest of the layer, more than %1 km from the plan's origin across or up once the layer is placed, farther than a ceiling plan can hold.</source>
            <translation>
                <numerusform>%n obrys vrstvy bol vynechaný: leží ďaleko od zvyšku vrstvy, viac ako %1 km od počiatku plánu vodorovne alebo zvisle po umiestnení vrstvy, ďalej, než dokáže obsiahnuť plán stropu.</numerusform>
                <numerusform>%n obrysy vrstvy boli vynechané: ležia ďaleko od zvyšku vrstvy, viac ako %1 km od počiatku plánu vodorovne alebo zvisle po umiestnení vrstvy, ďalej, než dokáže obsiahnuť plán stropu.</numerusform>
                <numerusform>%n obrysov vrstvy bolo vynechaných: ležia ďaleko od zvyšku vrstvy, viac ako %1 km od počiatku plánu vodorovne alebo zvisle po umiestnení vrstvy, ďalej, než dokáže obsiahnuť plán stropu.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they have corners so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>%n obrys vrstvy bol vynechaný: má vrcholy tak ďaleko od počiatku výkresu, že ich čísla už neobsahujú celé milimetre, a nedá sa umiestniť.</numerusform>
                <numerusform>%n obrysy vrstvy boli vynechané: majú vrcholy tak ďaleko od počiatku výkresu, že ich čísla už neobsahujú celé milimetre, a nedajú sa umiestniť.</numerusform>
                <numerusform>%n obrysov vrstvy bolo vynechaných: majú vrcholy tak ďaleko od počiatku výkresu, že ich čísla už neobsahujú celé milimetre, a nedajú sa umiestniť.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer were left out: they reach so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>%n čiara vrstvy bola vynechaná: siaha tak ďaleko od počiatku výkresu, že jej čísla už neobsahujú celé milimetre, a nedá sa umiestniť.</numerusform>
                <numerusform>%n čiary vrstvy boli vynechané: siahajú tak ďaleko od počiatku výkresu, že ich čísla už neobsahujú celé milimetre, a nedajú sa umiestniť.</numerusform>
                <numerusform>%n čiar vrstvy bolo vynechaných: siahajú tak ďaleko od počiatku výkresu, že ich čísla už neobsahujú celé milimetre, a nedajú sa umiestniť.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they are larger than a ceiling plan can hold, more than %1 km across or up.</source>
            <translation>
                <numerusform>%n obrys vrstvy bol vynechaný: je väčší, než dokáže obsiahnuť plán stropu, viac ako %1 km vodorovne alebo zvisle.</numerusform>
                <numerusform>%n obrysy vrstvy boli vynechané: sú väčšie, než dokáže obsiahnuť plán stropu, viac ako %1 km vodorovne alebo zvisle.</numerusform>
                <numerusform>%n obrysov vrstvy bolo vynechaných: sú väčšie, než dokáže obsiahnuť plán stropu, viac ako %1 km vodorovne alebo zvisle.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer cross themselves or enclose no area and were left out.</source>
            <translation>
                <numerusform>%n obrys vrstvy bol vynechaný: pretína sám seba alebo neohraničuje žiadnu plochu.</numerusform>
                <numerusform>%n obrysy vrstvy boli vynechané: pretínajú samy seba alebo neohraničujú žiadnu plochu.</numerusform>
                <numerusform>%n obrysov vrstvy bolo vynechaných: pretínajú samy seba alebo neohraničujú žiadnu plochu.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie inside a column, where no ceiling is laid.</source>
            <translation>
                <numerusform>%n obrys vrstvy bol vynechaný: leží vnútri stĺpa, kde sa strop neukladá.</numerusform>
                <numerusform>%n obrysy vrstvy boli vynechané: ležia vnútri stĺpov, kde sa strop neukladá.</numerusform>
                <numerusform>%n obrysov vrstvy bolo vynechaných: ležia vnútri stĺpov, kde sa strop neukladá.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they repeat another outline of the layer, corner for corner.</source>
            <translation>
                <numerusform>%n obrys vrstvy bol vynechaný: opakuje iný obrys vrstvy vrchol po vrchole.</numerusform>
                <numerusform>%n obrysy vrstvy boli vynechané: opakujú iné obrysy vrstvy vrchol po vrchole.</numerusform>
                <numerusform>%n obrysov vrstvy bolo vynechaných: opakujú iné obrysy vrstvy vrchol po vrchole.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they touch, cross or hold a column already in the plan, which an import never changes.</source>
            <translation>
                <numerusform>%n obrys vrstvy bol vynechaný: dotýka sa stĺpa, ktorý už je v pláne, pretína ho alebo ho obklopuje, a import ho nikdy nemení.</numerusform>
                <numerusform>%n obrysy vrstvy boli vynechané: dotýkajú sa stĺpov, ktoré už sú v pláne, pretínajú ich alebo ich obklopujú, a import ich nikdy nemení.</numerusform>
                <numerusform>%n obrysov vrstvy bolo vynechaných: dotýkajú sa stĺpov, ktoré už sú v pláne, pretínajú ich alebo ich obklopujú, a import ich nikdy nemení.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they meet a column of their room at least as large only at a point, or enclose an area with it, and cannot be joined with it into one column.</source>
            <translation>
                <numerusform>%n obrys vrstvy bol vynechaný: stretáva sa s aspoň rovnako veľkým stĺpom svojej miestnosti len v jednom bode alebo s ním uzatvára plochu a nedá sa s ním spojiť do jedného stĺpa.</numerusform>
                <numerusform>%n obrysy vrstvy boli vynechané: stretávajú sa s aspoň rovnako veľkým stĺpom svojej miestnosti len v jednom bode alebo s ním uzatvárajú plochu a nedajú sa s ním spojiť do jedného stĺpa.</numerusform>
                <numerusform>%n obrysov vrstvy bolo vynechaných: stretávajú sa s aspoň rovnako veľkým stĺpom svojej miestnosti len v jednom bode alebo s ním uzatvárajú plochu a nedajú sa s ním spojiť do jedného stĺpa.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer touch, overlap or cross another column of their room and were joined with it into one column.</source>
            <translation>
                <numerusform>%n obrys vrstvy sa dotýka iného stĺpa svojej miestnosti, prekrýva ho alebo ho pretína a bol s ním spojený do jedného stĺpa.</numerusform>
                <numerusform>%n obrysy vrstvy sa dotýkajú iného stĺpa svojej miestnosti, prekrývajú ho alebo ho pretínajú a boli s ním spojené do jedného stĺpa.</numerusform>
                <numerusform>%n obrysov vrstvy sa dotýka iného stĺpa svojej miestnosti, prekrýva ho alebo ho pretína a bolo s ním spojených do jedného stĺpa.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layer reaches more than %1 km from the drawing's origin, farther than a ceiling plan can hold: it was moved by %2 across and %3 up.</source>
            <translation>Vrstva siaha viac ako %1 km od počiatku výkresu, ďalej, než dokáže obsiahnuť plán stropu: bola posunutá o %2 vodorovne a o %3 zvisle.</translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying within %1 of it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n ďalšia vrstva tohto výkresu, ktorá leží najviac %1 od nej, sa posúva rovnako, aby vrstvy importované jedna po druhej zachovali svoju polohu.</numerusform>
                <numerusform>%n ďalšie vrstvy tohto výkresu, ktoré ležia najviac %1 od nej, sa posúvajú rovnako, aby vrstvy importované jedna po druhej zachovali svoju polohu.</numerusform>
                <numerusform>%n ďalších vrstiev tohto výkresu, ktoré ležia najviac %1 od nej, sa posúva rovnako, aby vrstvy importované jedna po druhej zachovali svoju polohu.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying inside it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n ďalšia vrstva tohto výkresu, ktorá leží vo vnútri nej, sa posúva rovnako, aby vrstvy importované jedna po druhej zachovali svoju polohu.</numerusform>
                <numerusform>%n ďalšie vrstvy tohto výkresu, ktoré ležia vo vnútri nej, sa posúvajú rovnako, aby vrstvy importované jedna po druhej zachovali svoju polohu.</numerusform>
                <numerusform>%n ďalších vrstiev tohto výkresu, ktoré ležia vo vnútri nej, sa posúva rovnako, aby vrstvy importované jedna po druhej zachovali svoju polohu.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The layer was moved by %2 across and %3 up with %n other layer(s) of this drawing, lying within %4 of it, which reach more than %1 km from the drawing's origin, farther than a ceiling plan can hold: so layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>Vrstva bola posunutá o %2 vodorovne a o %3 zvisle spolu s %n ďalšou vrstvou tohto výkresu, ktorá leží najviac %4 od nej a siaha viac ako %1 km od počiatku výkresu, ďalej, než dokáže obsiahnuť plán stropu: tak vrstvy importované jedna po druhej zachovajú svoju polohu.</numerusform>
                <numerusform>Vrstva bola posunutá o %2 vodorovne a o %3 zvisle spolu s %n ďalšími vrstvami tohto výkresu, ktoré ležia najviac %4 od nej a siahajú viac ako %1 km od počiatku výkresu, ďalej, než dokáže obsiahnuť plán stropu: tak vrstvy importované jedna po druhej zachovajú svoju polohu.</numerusform>
                <numerusform>Vrstva bola posunutá o %2 vodorovne a o %3 zvisle spolu s %n ďalšími vrstvami tohto výkresu, ktoré ležia najviac %4 od nej a siahajú viac ako %1 km od počiatku výkresu, ďalej, než dokáže obsiahnuť plán stropu: tak vrstvy importované jedna po druhej zachovajú svoju polohu.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its rooms lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>Vrstvy tohto výkresu ležia ďalej od seba, než dokáže obsiahnuť jeden plán stropu: táto vrstva si nemôže zachovať polohu vedľa všetkých z nich a bola posunutá o %1 vodorovne a o %2 zvisle, mimo miestností, ktoré už sú v pláne, a mimo ostatných vrstiev výkresu. Jej miestnosti ležia od %3 po %4 vodorovne a od %5 po %6 zvisle.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its columns lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>Vrstvy tohto výkresu ležia ďalej od seba, než dokáže obsiahnuť jeden plán stropu: táto vrstva si nemôže zachovať polohu vedľa všetkých z nich a bola posunutá o %1 vodorovne a o %2 zvisle, mimo miestností, ktoré už sú v pláne, a mimo ostatných vrstiev výkresu. Jej stĺpy ležia od %3 po %4 vodorovne a od %5 po %6 zvisle.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its rooms, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>Vrstvy tohto výkresu ležia ďalej od seba, než dokáže obsiahnuť jeden plán stropu, a žiadne miesto v pláne nie je mimo miestností, ktoré už v ňom sú, a mimo ostatných vrstiev výkresu: táto vrstva bola posunutá o %1 vodorovne a o %2 zvisle a jej miestnosti, od %3 po %4 vodorovne a od %5 po %6 zvisle, môžu ležať na iných.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its columns, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>Vrstvy tohto výkresu ležia ďalej od seba, než dokáže obsiahnuť jeden plán stropu, a žiadne miesto v pláne nie je mimo miestností, ktoré už v ňom sú, a mimo ostatných vrstiev výkresu: táto vrstva bola posunutá o %1 vodorovne a o %2 zvisle a jej stĺpy, od %3 po %4 vodorovne a od %5 po %6 zvisle, môžu ležať na iných.</translation>
        </message>
    </context>
    <context>
        <name>CElementPriceModel</name>
        <message>
            <source>pcs</source>
            <translation>ks</translation>
        </message>
        <message>
            <source>Price (%1/%2):</source>
            <translation>Cena (%1/%2):</translation>
        </message>
        <message>
            <source>&amp;Price (%1/%2):</source>
            <translation>&amp;Cena (%1/%2):</translation>
        </message>
        <message>
            <source>Inst. Time (hour/%1):</source>
            <translation>Čas montáže (hod./%1):</translation>
        </message>
        <message>
            <source>Inst. &amp;Time (hour/%1):</source>
            <translation>Čas mo&amp;ntáže (hod./%1):</translation>
        </message>
        <message>
            <source>Cost (%1/%2):</source>
            <translation>Náklady (%1/%2):</translation>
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
            <translation>Dodávaná dĺžka jedného kusu</translation>
        </message>
        <message>
            <source>The product of this element</source>
            <translation>Produkt tohto prvku</translation>
        </message>
        <message>
            <source>Prod&amp;uct:</source>
            <translation>Prod&amp;ukt:</translation>
        </message>
        <message>
            <source>The colour of the chosen product</source>
            <translation>Farba vybraného produktu</translation>
        </message>
        <message>
            <source>C&amp;olour:</source>
            <translation>F&amp;arba:</translation>
        </message>
        <message>
            <source>ID Number:</source>
            <translation>Identifikačné číslo:</translation>
        </message>
        <message>
            <source>Width of the visible face</source>
            <translation>Šírka pohľadovej plochy</translation>
        </message>
        <message>
            <source>Face:</source>
            <translation>Pohľadová plocha:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Dĺžka:</translation>
        </message>
        <message>
            <source>Data sheet:</source>
            <translation>Technický list:</translation>
        </message>
        <message>
            <source>Price and installation</source>
            <translation>Cena a montáž</translation>
        </message>
        <message>
            <source>Price per unit before the discount</source>
            <translation>Jednotková cena pred zľavou</translation>
        </message>
        <message>
            <source>Discount in percent</source>
            <translation>Zľava v percentách</translation>
        </message>
        <message>
            <source>Installation time in hours per unit</source>
            <translation>Čas montáže v hodinách na jednotku</translation>
        </message>
        <message>
            <source>&amp;Discount (%):</source>
            <translation>&amp;Zľava (%):</translation>
        </message>
        <message>
            <source>Carpenter rate:</source>
            <translation>Sadzba montážnika:</translation>
        </message>
        <message>
            <source>&amp;Restore Default Values</source>
            <translation>&amp;Obnoviť predvolené hodnoty</translation>
        </message>
        <message>
            <source>Catalogue price and installation time, no discount</source>
            <translation>Katalógová cena a čas montáže, bez zľavy</translation>
        </message>
    </context>
    <context>
        <name>CEmailMessage</name>
        <message>
            <source>The address "%1" is valid, but this mail server cannot take addresses with characters beyond ASCII before the @ (it does not offer SMTPUTF8). Use another address or another server.</source>
            <translation>Adresa „%1“ je platná, ale tento poštový server neprijíma adresy so znakmi mimo ASCII pred @ (nepodporuje SMTPUTF8). Použite inú adresu alebo iný server.</translation>
        </message>
    </context>
    <context>
        <name>CGeneralProp</name>
        <message>
            <source>General</source>
            <translation>Všeobecné</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Jednotky</translation>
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
            <translation>&amp;palce</translation>
        </message>
        <message>
            <source>feet</source>
            <translation>stopy</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Krok</translation>
        </message>
        <message>
            <source>Drawing step across, in the display unit</source>
            <translation>Krok kreslenia vodorovne, v zobrazovanej jednotke</translation>
        </message>
        <message>
            <source>Drawing step up, in the display unit</source>
            <translation>Krok kreslenia zvisle, v zobrazovanej jednotke</translation>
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
            <translation>&amp;Skryť úvodnú ponuku</translation>
        </message>
        <message>
            <source>Start without the start-up menu</source>
            <translation>Spustiť bez úvodnej ponuky</translation>
        </message>
        <message>
            <source>Enable/Disable Wizard Assistant</source>
            <translation>Zapnúť/vypnúť sprievodcu</translation>
        </message>
        <message>
            <source>Create Dimension Lines</source>
            <translation>Vytváranie kót</translation>
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation>&amp;Automaticky</translation>
        </message>
        <message>
            <source>Create the dimension lines of new rooms automatically</source>
            <translation>Automaticky vytvárať kóty nových miestností</translation>
        </message>
        <message>
            <source>Result's grid font</source>
            <translation>Písmo tabuľky výsledkov</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>&amp;Zmeniť...</translation>
        </message>
        <message>
            <source>Choose the font of the results grid</source>
            <translation>Vybrať písmo tabuľky výsledkov</translation>
        </message>
        <message>
            <source>Current Font:</source>
            <translation>Aktuálne písmo:</translation>
        </message>
        <message>
            <source>Results Grid Font</source>
            <translation>Písmo tabuľky výsledkov</translation>
        </message>
    </context>
    <context>
        <name>CGeneralPropModel</name>
        <message>
            <source>The step must be greater than 0.</source>
            <translation>Krok musí byť väčší ako 0.</translation>
        </message>
    </context>
    <context>
        <name>CGridCutting</name>
        <message>
            <source>The stock length of the %1 (%2) is too short to cut the grid lines into pieces. The lines are left uncut; please check the %1 of the ceiling system.</source>
            <translation>Dodávaná dĺžka prvku „%1“ (%2) je príliš krátka na rozrezanie línií roštu na kusy. Línie zostávajú nerozrezané; skontrolujte prvok „%1“ stropného systému.</translation>
        </message>
        <message>
            <source>main runner</source>
            <translation>hlavný profil</translation>
        </message>
        <message>
            <source>channel</source>
            <translation>U-profil</translation>
        </message>
    </context>
    <context>
        <name>CGridLayout</name>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column lies more than %1 %2 from the origin of the drawing, across or up. So far out the layout cannot place its lines and cells to the millimetre; the ceiling system is kept as it is.</source>
            <translation>Rošt nemožno rozmiestniť: roh miestnosti alebo stĺpa leží vodorovne alebo zvisle ďalej ako %1 %2 od počiatku výkresu. Tak ďaleko nemôže rozmiestnenie umiestniť svoje čiary a polia s presnosťou na milimeter; stropný systém zostáva tak, ako je.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column is not a number. Check the outline of the ceiling system; it is kept as it is.</source>
            <translation>Rošt nemožno rozmiestniť: roh miestnosti alebo stĺpa nie je číslo. Skontrolujte obrys stropného systému; stropný systém zostáva tak, ako je.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the room is too large for the size of its module, or lies too far from the origin of the drawing. Check the module and the outline of the ceiling system.</source>
            <translation>Rošt nemožno rozmiestniť: miestnosť je na rozmer modulu príliš veľká alebo leží príliš ďaleko od počiatku výkresu. Skontrolujte modul a obrys stropného systému.</translation>
        </message>
        <message>
            <source>Main and cross lines still meet at their ends after the grid was shifted %1 times by one millimetre. The last layout is kept; change the grid shift to move the lines apart.</source>
            <translation>Hlavné a priečne línie sa po %1 posunoch roštu o jeden milimeter stále stretávajú koncami. Ponecháva sa posledné rozmiestnenie; zmeňte posun roštu, aby sa línie rozišli.</translation>
        </message>
        <message>
            <source>Not every panel cell of the room could be traced. The panel count of this ceiling system is incomplete.</source>
            <translation>Nepodarilo sa určiť všetky polia kaziet miestnosti. Počet kaziet tohto stropného systému je neúplný.</translation>
        </message>
    </context>
    <context>
        <name>CGridSystem</name>
        <message>
            <source>Ceiling area, mm²</source>
            <translation>Plocha stropu, mm²</translation>
        </message>
        <message>
            <source>Distance between hangers, mm</source>
            <translation>Vzdialenosť medzi závesmi, mm</translation>
        </message>
        <message>
            <source>Largest distance of a hanger to the wall, mm</source>
            <translation>Najväčšia vzdialenosť závesu od steny, mm</translation>
        </message>
    </context>
    <context>
        <name>CGridSystemFile</name>
        <message>
            <source>The ceiling system file "%1" cannot be read.</source>
            <translation>Súbor stropného systému „%1“ nie je možné načítať.</translation>
        </message>
        <message>
            <source>The ceiling system file "%1" was not written: it would hold a value that cannot be read back (%2).</source>
            <translation>Súbor stropného systému „%1“ sa nezapísal: obsahoval by hodnotu, ktorú nie je možné znova načítať (%2).</translation>
        </message>
        <message>
            <source>bytes after the record</source>
            <translation>bajty za záznamom</translation>
        </message>
        <message>
            <source>values outside their ranges</source>
            <translation>hodnoty mimo svojich rozsahov</translation>
        </message>
        <message>
            <source>values no ceiling system holds</source>
            <translation>hodnoty, ktoré neobsahuje žiadny stropný systém</translation>
        </message>
        <message>
            <source>The file is damaged or incomplete (%1).</source>
            <translation>Súbor je poškodený alebo neúplný (%1).</translation>
        </message>
    </context>
    <context>
        <name>CHangersProp</name>
        <message>
            <source>Tick the accessories that go with this hanger</source>
            <translation>Označte príslušenstvo, ktoré patrí k tomuto závesu</translation>
        </message>
        <message>
            <source>Select a ticked accessory to edit its price, discount and installation time</source>
            <translation>Vyberte označené príslušenstvo a upravte jeho cenu, zľavu a čas montáže</translation>
        </message>
        <message>
            <source>&amp;Accessories for this hanger:</source>
            <translation>Prís&amp;lušenstvo k tomuto závesu:</translation>
        </message>
        <message>
            <source>Length Min:</source>
            <translation>Dĺžka min.:</translation>
        </message>
        <message>
            <source>Length Max:</source>
            <translation>Dĺžka max.:</translation>
        </message>
    </context>
    <context>
        <name>CHttpClient</name>
        <message>
            <source>The server could not be found.</source>
            <translation>Server sa nenašiel.</translation>
        </message>
        <message>
            <source>The server could not be reached.</source>
            <translation>Server nie je dostupný.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>Server neodpovedal včas.</translation>
        </message>
        <message>
            <source>The connection to the server broke off before the transfer was complete.</source>
            <translation>Spojenie so serverom sa prerušilo pred dokončením prenosu.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>So serverom sa nepodarilo nadviazať zabezpečené spojenie.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>Odpovedi servera nebolo možné porozumieť.</translation>
        </message>
        <message>
            <source>The transfer failed.</source>
            <translation>Prenos zlyhal.</translation>
        </message>
    </context>
    <context>
        <name>CLanguageProp</name>
        <message>
            <source>Regional Settings</source>
            <translation>Miestne nastavenia</translation>
        </message>
        <message>
            <source>The language of the program; it changes when the options are confirmed</source>
            <translation>Jazyk programu; zmení sa po potvrdení možností</translation>
        </message>
        <message>
            <source>The country whose product database is used</source>
            <translation>Krajina, ktorej databáza produktov sa používa</translation>
        </message>
        <message>
            <source>Program &amp;Language:</source>
            <translation>&amp;Jazyk programu:</translation>
        </message>
        <message>
            <source>&amp;Country Data File:</source>
            <translation>&amp;Dátový súbor krajiny:</translation>
        </message>
        <message>
            <source>Local Currency</source>
            <translation>Miestna mena</translation>
        </message>
        <message>
            <source>1 EUR  =</source>
            <translation>1 EUR  =</translation>
        </message>
        <message>
            <source>Units of the local currency for one unit of the data file's currency</source>
            <translation>Jednotky miestnej meny za jednu jednotku meny dátového súboru</translation>
        </message>
        <message>
            <source>Code of the local currency</source>
            <translation>Kód miestnej meny</translation>
        </message>
        <message>
            <source>Applied to the Country Data File</source>
            <translation>Použije sa na dátový súbor krajiny</translation>
        </message>
        <message>
            <source>Global Discount</source>
            <translation>Celková zľava</translation>
        </message>
        <message>
            <source>Discount on panels, in percent</source>
            <translation>Zľava na kazety, v percentách</translation>
        </message>
        <message>
            <source>Discount on components other than panels, in percent</source>
            <translation>Zľava na komponenty okrem kaziet, v percentách</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Kazety:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Ostatné komponenty:</translation>
        </message>
        <message>
            <source>Used when reading prices from the original database file</source>
            <translation>Používa sa pri načítaní cien z pôvodného súboru databázy</translation>
        </message>
    </context>
    <context>
        <name>CLanguagePropModel</name>
        <message>
            <source>The settings database names the data files "%1" and "%2" for this country. Only file names without a folder are accepted; the data files in use are kept.</source>
            <translation>Databáza nastavení uvádza pre túto krajinu dátové súbory „%1“ a „%2“. Prijímajú sa iba názvy súborov bez priečinka; používané dátové súbory zostávajú.</translation>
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
            <translation>Aktuálne písmo:</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>Zmeniť &amp;písmo ...</translation>
        </message>
        <message>
            <source>Choose the font of the legend text</source>
            <translation>Vybrať písmo textu legendy</translation>
        </message>
        <message>
            <source>Legend Font</source>
            <translation>Písmo legendy</translation>
        </message>
    </context>
    <context>
        <name>CLineGeneration</name>
        <message>
            <source>The grid cannot be laid out: the room is too large for the spacing of its lines.</source>
            <translation>Rošt nemožno rozmiestniť: miestnosť je príliš veľká pre rozstup jeho profilov.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module width and the band of the main runner must give the main lines a spacing above 0.</source>
            <translation>Rošt nemožno rozmiestniť: šírka modulu a príruba hlavného profilu musia dať rozostup hlavných línií väčší ako 0.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module length must give the cross lines a spacing above 0.</source>
            <translation>Rošt nemožno rozmiestniť: dĺžka modulu musí dať rozostup priečnych línií väčší ako 0.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the channel distance must be above 0.</source>
            <translation>Rošt nemožno rozmiestniť: vzdialenosť U-profilov musí byť väčšia ako 0.</translation>
        </message>
    </context>
    <context>
        <name>CMainFrame</name>
        <message>
            <source>Open</source>
            <translation>Otvoriť</translation>
        </message>
    </context>
    <context>
        <name>CModulePreview</name>
        <message>
            <source>One module of the grid, turned by the grid angle</source>
            <translation>Jeden modul roštu, otočený o uhol roštu</translation>
        </message>
    </context>
    <context>
        <name>COptionField</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Zadajte číslo.</translation>
        </message>
        <message>
            <source>Please enter a positive integer.</source>
            <translation>Zadajte kladné celé číslo.</translation>
        </message>
    </context>
    <context>
        <name>CPaintGalleryDlg</name>
        <message>
            <source>Quantora Gallery</source>
            <translation>Galéria Quantora</translation>
        </message>
        <message>
            <source>&amp;Insert</source>
            <translation>&amp;Vložiť</translation>
        </message>
        <message>
            <source>Insert the shape at the origin of the plan</source>
            <translation>Vložiť tvar do počiatku pôdorysu</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Odstrániť</translation>
        </message>
        <message>
            <source>Remove the shape from the gallery</source>
            <translation>Odstrániť tvar z galérie</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Koniec</translation>
        </message>
    </context>
    <context>
        <name>CPanelsProp</name>
        <message>
            <source>List only the panels of this product range</source>
            <translation>Zobraziť len kazety tohto sortimentu</translation>
        </message>
        <message>
            <source>T&amp;ype:</source>
            <translation>T&amp;yp:</translation>
        </message>
        <message>
            <source>Sound Absorption:</source>
            <translation>Zvuková pohltivosť:</translation>
        </message>
        <message>
            <source>Sound absorption coefficient of the panel</source>
            <translation>Činiteľ zvukovej pohltivosti kazety</translation>
        </message>
        <message>
            <source>Sound Attenuation:</source>
            <translation>Útlm zvuku:</translation>
        </message>
        <message>
            <source>Sound attenuation of the panel in dB</source>
            <translation>Útlm zvuku kazety v dB</translation>
        </message>
        <message>
            <source>Light Reflectance:</source>
            <translation>Odraz svetla:</translation>
        </message>
        <message>
            <source>Light reflectance of the panel's surface</source>
            <translation>Činiteľ odrazu svetla povrchu kazety</translation>
        </message>
    </context>
    <context>
        <name>CProfile</name>
        <message>
            <source>The setting %1 in "%2" is "%3", not a whole number from %4 to %5.</source>
            <translation>Nastavenie %1 v „%2“ má hodnotu „%3“, ktorá nie je celé číslo od %4 do %5.</translation>
        </message>
        <message>
            <source>The setting %1 of %2 in "%3" is "%4", not a whole number from %5 to %6.</source>
            <translation>Nastavenie %1 v sekcii %2 súboru „%3“ má hodnotu „%4“, ktorá nie je celé číslo od %5 do %6.</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPP</name>
        <message>
            <source>Basic Info</source>
            <translation>Základné údaje</translation>
        </message>
        <message>
            <source>The name of the project, as the reports show it</source>
            <translation>Názov projektu, ako ho uvádzajú správy</translation>
        </message>
        <message>
            <source>Project &amp;Name:</source>
            <translation>&amp;Názov projektu:</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>&amp;Dátum:</translation>
        </message>
        <message>
            <source>&amp;Set a date</source>
            <translation>Na&amp;staviť dátum</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPPModel</name>
        <message>
            <source>The project's date "%1" cannot be read as a date. It is kept as it is unless you change the date.</source>
            <translation>Dátum projektu „%1“ nemožno prečítať ako dátum. Zostáva nezmenený, kým dátum nezmeníte.</translation>
        </message>
        <message>
            <source>The project's date "%1" can be read as more than one day:
%2
It is kept as it is unless you set a date.</source>
            <translation>Dátum projektu „%1“ možno prečítať ako viac ako jeden deň:
%2
Zostáva nezmenený, kým nenastavíte dátum.</translation>
        </message>
    </context>
    <context>
        <name>CPropertySheet</name>
        <message>
            <source>&amp;Apply</source>
            <translation>&amp;Použiť</translation>
        </message>
        <message>
            <source>Store the changes and keep the window open</source>
            <translation>Uložiť zmeny a nechať okno otvorené</translation>
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Späť</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>Ď&amp;alej &gt;</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Dokončiť</translation>
        </message>
    </context>
    <context>
        <name>CQtSoundPlayer</name>
        <message>
            <source>The sounds cannot be played: %1</source>
            <translation>Zvuky nie je možné prehrať: %1</translation>
        </message>
        <message>
            <source>No sound output device is available.</source>
            <translation>Nie je k dispozícii žiadne zariadenie na výstup zvuku.</translation>
        </message>
        <message>
            <source>The sound file %1 cannot be played: it is not a WAV file that the sound system can decode.</source>
            <translation>Zvukový súbor %1 nemožno prehrať: nie je to súbor WAV, ktorý dokáže zvukový systém dekódovať.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraApp</name>
        <message>
            <source>%1 The default %2 is used.</source>
            <translation>%1 Použije sa predvolená hodnota %2.</translation>
        </message>
        <message>
            <source>The settings database names the data file "%1" for %2. Only a file name without a folder is accepted; the data files in use are kept.</source>
            <translation>Databáza nastavení uvádza pre %2 dátový súbor „%1“. Prijíma sa iba názov súboru bez priečinka; používané dátové súbory zostávajú.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraDoc</name>
        <message>
            <source>The previous state of the project could not be restored: %1</source>
            <translation>Predchádzajúci stav projektu sa nepodarilo obnoviť: %1</translation>
        </message>
        <message>
            <source>The project "%1" cannot be opened: %2</source>
            <translation>Projekt „%1“ nie je možné otvoriť: %2</translation>
        </message>
        <message>
            <source>The project "%1" cannot be read: the file is damaged or incomplete (%2).</source>
            <translation>Projekt „%1“ nie je možné načítať: súbor je poškodený alebo neúplný (%2).</translation>
        </message>
        <message>
            <source>The saved hours and extraordinary costs of the project "%1" could not be read; they are set to 0.</source>
            <translation>Uložené hodiny a mimoriadne náklady projektu „%1“ sa nepodarilo načítať; nastavujú sa na 0.</translation>
        </message>
        <message>
            <source>project space %1 of %2 by %3 %4 across and %5 %4 up</source>
            <translation>priestor projektu %1 z %2 o %3 %4 vodorovne a %5 %4 zvisle</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. Each of these project spaces has been moved as a whole (rooms, columns, dimension lines and annotations) by whole metres, so that it lies within that distance: %4. The file changes only when the project is saved.</source>
            <translation>Projekt „%1“ bol nakreslený vodorovne alebo zvisle ďalej ako %2 %3 od počiatku výkresu, kde rošt nemožno rozmiestniť. Každý z týchto priestorov projektu bol posunutý ako celok (miestnosti, stĺpy, kóty a poznámky) o celé metre, aby ležal v tejto vzdialenosti: %4. Súbor sa zmení až pri uložení projektu.</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. It has been moved as a whole (rooms, columns, dimension lines and annotations) by %4 %3 across and %5 %3 up, so that it lies within that distance. The file changes only when the project is saved.</source>
            <translation>Projekt „%1“ bol nakreslený vodorovne alebo zvisle ďalej ako %2 %3 od počiatku výkresu, kde rošt nemožno rozmiestniť. Bol posunutý ako celok (miestnosti, stĺpy, kóty a poznámky) o %4 %3 vodorovne a %5 %3 zvisle, aby ležal v tejto vzdialenosti. Súbor sa zmení až pri uložení projektu.</translation>
        </message>
        <message>
            <source>The project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the project is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>Projekt „%1“ je pre výkres príliš široký: jeho miestnosti a stĺpy siahajú %4 %3 vodorovne a %5 %3 zvisle a rošt možno rozmiestniť len do %2 %3 od počiatku výkresu, v každom smere. Žiadny posun ich nedostane všetky do tejto vzdialenosti, preto projekt zostáva tam, kde ho má súbor, a jeho stropné systémy s rohom za touto vzdialenosťou sa nerozmiestnia.</translation>
        </message>
        <message>
            <source>Project space %6 of %7 of the project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the space is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>Priestor projektu %6 z %7 projektu „%1“ je pre výkres príliš široký: jeho miestnosti a stĺpy siahajú %4 %3 vodorovne a %5 %3 zvisle a rošt možno rozmiestniť len do %2 %3 od počiatku výkresu, v každom smere. Žiadny posun ich nedostane všetky do tejto vzdialenosti, preto priestor zostáva tam, kde ho má súbor, a jeho stropné systémy s rohom za touto vzdialenosťou sa nerozmiestnia.</translation>
        </message>
        <message>
            <source>The project was not saved to "%1": it holds a value that could not be read back (%2). The file is left as it was.</source>
            <translation>Projekt sa neuložil do „%1“: obsahuje hodnotu, ktorú by nebolo možné znova načítať (%2). Súbor zostáva nezmenený.</translation>
        </message>
        <message>
            <source>The project could not be saved to "%1": %2</source>
            <translation>Projekt sa nepodarilo uložiť do „%1“: %2</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Bez názvu</translation>
        </message>
        <message>
            <source>The area must be a number from 0 to %1.</source>
            <translation>Plocha musí byť číslo od 0 do %1.</translation>
        </message>
        <message>
            <source>Quantora Files (*.quantora)</source>
            <translation>Súbory Quantora (*.quantora)</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Uložiť ako</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Uložiť zmeny v %1?</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraView</name>
        <message>
            <source>Print Setup</source>
            <translation>Nastavenie tlače</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Export ceiling system as XML</source>
            <translation>Exportovať stropný systém ako XML</translation>
        </message>
        <message>
            <source>XML files (*.xml)</source>
            <translation>Súbory XML (*.xml)</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nový</translation>
        </message>
    </context>
    <context>
        <name>CReportProp</name>
        <message>
            <source>Paths</source>
            <translation>Cesty</translation>
        </message>
        <message>
            <source>Report Template Source Path</source>
            <translation>Cesta k šablónam správ</translation>
        </message>
        <message>
            <source>Folder of the guide-specification templates</source>
            <translation>Priečinok šablón špecifikácií</translation>
        </message>
        <message>
            <source>&amp;Path:</source>
            <translation>&amp;Cesta:</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Prehľadávať...</translation>
        </message>
        <message>
            <source>Choose the folder of the guide-specification templates</source>
            <translation>Vybrať priečinok šablón špecifikácií</translation>
        </message>
        <message>
            <source>Current Report Template:</source>
            <translation>Aktuálna šablóna správy:</translation>
        </message>
    </context>
    <context>
        <name>CResultsGrid</name>
        <message>
            <source>Ceiling Quantora Results</source>
            <translation>Výsledky Ceiling Quantora</translation>
        </message>
    </context>
    <context>
        <name>CResultsView</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Zadajte číslo.</translation>
        </message>
        <message>
            <source>Text File (*.txt);;HTML Format (*.html)</source>
            <translation>Textový súbor (*.txt);;Formát HTML (*.html)</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Export výsledkov</translation>
        </message>
    </context>
    <context>
        <name>CReverberationPanel</name>
        <message>
            <source> Reverberation Time </source>
            <translation> Doba dozvuku </translation>
        </message>
        <message>
            <source>&amp;Freq.:</source>
            <translation>&amp;Frekv.:</translation>
        </message>
        <message>
            <source>Octave band (Hz) of the times shown</source>
            <translation>Oktávové pásmo (Hz) zobrazených časov</translation>
        </message>
        <message>
            <source>With&amp;out Treatm.</source>
            <translation>&amp;Bez úpravy</translation>
        </message>
        <message>
            <source> Apply &amp;Treatm.</source>
            <translation> S úp&amp;ravou</translation>
        </message>
        <message>
            <source>Compute the reverberation time without treatment</source>
            <translation>Vypočítať dobu dozvuku bez úpravy</translation>
        </message>
        <message>
            <source>Compute the reverberation time with treatment</source>
            <translation>Vypočítať dobu dozvuku s úpravou</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time without treatment sounds</source>
            <translation>Vypočuť si, ako znie miestnosť s dobou pri 500 Hz bez úpravy</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time with treatment sounds</source>
            <translation>Vypočuť si, ako znie miestnosť s dobou pri 500 Hz s úpravou</translation>
        </message>
        <message>
            <source>Play the demonstration without treatment</source>
            <translation>Prehrať ukážku bez úpravy</translation>
        </message>
        <message>
            <source>Play the demonstration with treatment</source>
            <translation>Prehrať ukážku s úpravou</translation>
        </message>
    </context>
    <context>
        <name>CSelectPropertySheetModel</name>
        <message>
            <source>Wedges</source>
            <translation>Kliny</translation>
        </message>
        <message>
            <source>Hanger Bracket</source>
            <translation>Držiak závesu</translation>
        </message>
        <message>
            <source>Z-Section Clip</source>
            <translation>Spona Z-profilu</translation>
        </message>
        <message>
            <source>Main Runner Connectors</source>
            <translation>Spojky hlavných profilov</translation>
        </message>
        <message>
            <source>Wall Connector</source>
            <translation>Stenová spojka</translation>
        </message>
        <message>
            <source>MR &lt;-&gt; Spring Bar Connector</source>
            <translation>Spojka HP &lt;-&gt; pružná lišta</translation>
        </message>
        <message>
            <source>Spring Bar Connector</source>
            <translation>Spojka pružnej lišty</translation>
        </message>
        <message>
            <source>Plug-in Clip</source>
            <translation>Zásuvná spona</translation>
        </message>
        <message>
            <source>Security Clip</source>
            <translation>Poistná spona</translation>
        </message>
        <message>
            <source>C&amp;W Wedges</source>
            <translation>Kliny C&amp;W</translation>
        </message>
        <message>
            <source>L Wedges</source>
            <translation>Kliny L</translation>
        </message>
        <message>
            <source>Accessories</source>
            <translation>Príslušenstvo</translation>
        </message>
        <message>
            <source>This project keeps the currency it was made in, %1, and its ceiling items are priced in %1. The product data are now used in %2, so the items of this project cannot be chosen from them. A new project takes %2.</source>
            <translation>Tento projekt si ponecháva menu, v ktorej bol vytvorený, %1, a ceny jeho stropných prvkov sú v %1. Údaje o produktoch sa teraz používajú v %2, preto z nich nemožno vyberať prvky tohto projektu. Nový projekt použije %2.</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Kazety</translation>
        </message>
        <message>
            <source>Hangers</source>
            <translation>Závesy</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Obvodové lišty</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Svietidlo</translation>
        </message>
    </context>
    <context>
        <name>CServices</name>
        <message>
            <source>No more than 255 different panel and light combinations can be placed in one space. Use one of the combinations already placed.</source>
            <translation>V jednom priestore možno umiestniť najviac 255 rôznych kombinácií kaziet a svietidiel. Použite niektorú z už umiestnených kombinácií.</translation>
        </message>
    </context>
    <context>
        <name>CSmtpSender</name>
        <message>
            <source>The server did not accept the user name or the password.</source>
            <translation>Server neprijal používateľské meno alebo heslo.</translation>
        </message>
        <message>
            <source>The server offers no encrypted connection, which the message needs.</source>
            <translation>Server neponúka šifrované spojenie, ktoré správa potrebuje.</translation>
        </message>
        <message>
            <source>The server refused to go on.</source>
            <translation>Server odmietol pokračovať.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>Odpovedi servera nebolo možné porozumieť.</translation>
        </message>
        <message>
            <source>The SMTP server could not be found.</source>
            <translation>Server SMTP sa nenašiel.</translation>
        </message>
        <message>
            <source>The SMTP server could not be reached.</source>
            <translation>Server SMTP nie je dostupný.</translation>
        </message>
        <message>
            <source>The local address to send from (Bind To) cannot be used.</source>
            <translation>Miestnu adresu na odosielanie (Bind To) nie je možné použiť.</translation>
        </message>
        <message>
            <source>The SMTP server stopped answering.</source>
            <translation>Server SMTP prestal odpovedať.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>So serverom sa nepodarilo nadviazať zabezpečené spojenie.</translation>
        </message>
        <message>
            <source>The server refused the message.</source>
            <translation>Server správu odmietol.</translation>
        </message>
        <message>
            <source>The connection to the server broke off.</source>
            <translation>Spojenie so serverom sa prerušilo.</translation>
        </message>
        <message>
            <source>The message could not be sent.</source>
            <translation>Správu sa nepodarilo odoslať.</translation>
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
            <translation>Navrhovanie zavesených stropov</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Verzia</translation>
        </message>
    </context>
    <context>
        <name>CTakeoff</name>
        <message>
            <source>%1 not laid out</source>
            <translation>%1: nerozmiestnené</translation>
        </message>
        <message>
            <source>Ceiling system</source>
            <translation>Stropný systém</translation>
        </message>
    </context>
    <context>
        <name>CTextDlgModel</name>
        <message>
            <source>New Gallery Item</source>
            <translation>Nová položka galérie</translation>
        </message>
        <message>
            <source>Text Annotation</source>
            <translation>Textová poznámka</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Názov:</translation>
        </message>
        <message>
            <source>Type the name of the new gallery item:</source>
            <translation>Zadajte názov novej položky galérie:</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Text:</translation>
        </message>
        <message>
            <source>Enter a text and press OK, or press Cancel.</source>
            <translation>Zadajte text a stlačte OK, alebo stlačte Zrušiť.</translation>
        </message>
        <message>
            <source>A ceiling system name cannot contain "/", "\", ".." or control characters, cannot begin with a dot and has at most %1 characters.</source>
            <translation>Názov stropného systému nemôže obsahovať „/“, „\“, „..“ ani riadiace znaky, nemôže začínať bodkou a má najviac %1 znakov.</translation>
        </message>
        <message>
            <source>A file with this name already exists. Enter another name.</source>
            <translation>Súbor s týmto názvom už existuje. Zadajte iný názov.</translation>
        </message>
    </context>
    <context>
        <name>CWebDownload</name>
        <message>
            <source>Update Product Data via Internet</source>
            <translation>Aktualizácia údajov o produktoch cez internet</translation>
        </message>
        <message>
            <source>Checking for product data updates ...</source>
            <translation>Kontrolujú sa aktualizácie údajov o produktoch ...</translation>
        </message>
        <message>
            <source>Steps of the check</source>
            <translation>Kroky kontroly</translation>
        </message>
        <message>
            <source>Data of the current file received</source>
            <translation>Prijaté údaje aktuálneho súboru</translation>
        </message>
        <message>
            <source>Stop the check; files downloaded so far are discarded</source>
            <translation>Zastaviť kontrolu; doteraz stiahnuté súbory sa zahodia</translation>
        </message>
        <message>
            <source>Cancelling ...</source>
            <translation>Ruší sa ...</translation>
        </message>
    </context>
    <context>
        <name>CZoomBox</name>
        <message>
            <source>Graphic Zoom</source>
            <translation>Zväčšenie grafiky</translation>
        </message>
        <message>
            <source>Text Zoom</source>
            <translation>Zväčšenie textu</translation>
        </message>
        <message>
            <source>Zoom of the drawing in percent</source>
            <translation>Zväčšenie výkresu v percentách</translation>
        </message>
        <message>
            <source>Size of the results text in percent</source>
            <translation>Veľkosť textu výsledkov v percentách</translation>
        </message>
    </context>
    <context>
        <name>Command</name>
        <message>
            <source>The command could not be completed.</source>
            <translation>Príkaz sa nepodarilo dokončiť.</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>Či&amp;ara</translation>
        </message>
        <message>
            <source>Draw a line</source>
            <translation>Nakresliť čiaru</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Čiara</translation>
        </message>
        <message>
            <source>&amp;Rectangle</source>
            <translation>&amp;Obdĺžnik</translation>
        </message>
        <message>
            <source>Draw a rectangle</source>
            <translation>Nakresliť obdĺžnik</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>Obdĺžnik</translation>
        </message>
        <message>
            <source>R&amp;ound Rectangle</source>
            <translation>&amp;Zaoblený obdĺžnik</translation>
        </message>
        <message>
            <source>Draw a rectangle with round corners</source>
            <translation>Nakresliť obdĺžnik so zaoblenými rohmi</translation>
        </message>
        <message>
            <source>Round Rectangle</source>
            <translation>Zaoblený obdĺžnik</translation>
        </message>
        <message>
            <source>&amp;Circle</source>
            <translation>&amp;Kruh</translation>
        </message>
        <message>
            <source>Draw a circle from its centre</source>
            <translation>Nakresliť kruh od stredu</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Kruh</translation>
        </message>
        <message>
            <source>&amp;Arrow</source>
            <translation>Ší&amp;pka</translation>
        </message>
        <message>
            <source>Draw an arrow</source>
            <translation>Nakresliť šípku</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>Šípka</translation>
        </message>
        <message>
            <source>&amp;Double Arrow</source>
            <translation>&amp;Dvojitá šípka</translation>
        </message>
        <message>
            <source>Draw an arrow with two heads</source>
            <translation>Nakresliť šípku s dvoma hrotmi</translation>
        </message>
        <message>
            <source>Double Arrow</source>
            <translation>Dvojitá šípka</translation>
        </message>
        <message>
            <source>&amp;Text</source>
            <translation>&amp;Text</translation>
        </message>
        <message>
            <source>Write a text on the plan</source>
            <translation>Napísať text do plánu</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>&amp;Polygon</source>
            <translation>&amp;Mnohouholník</translation>
        </message>
        <message>
            <source>Draw a line through several points; the right button ends it</source>
            <translation>Nakresliť čiaru cez viac bodov; pravé tlačidlo ju ukončí</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>Mnohouholník</translation>
        </message>
        <message>
            <source>&amp;Gallery ...</source>
            <translation>&amp;Galéria ...</translation>
        </message>
        <message>
            <source>Insert a shape kept in the gallery</source>
            <translation>Vložiť tvar uložený v galérii</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galéria</translation>
        </message>
        <message>
            <source>&amp;1</source>
            <translation>&amp;1</translation>
        </message>
        <message>
            <source>Thin line</source>
            <translation>Tenká čiara</translation>
        </message>
        <message>
            <source>Line weight 1</source>
            <translation>Hrúbka čiary 1</translation>
        </message>
        <message>
            <source>&amp;2</source>
            <translation>&amp;2</translation>
        </message>
        <message>
            <source>Medium line</source>
            <translation>Stredná čiara</translation>
        </message>
        <message>
            <source>Line weight 2</source>
            <translation>Hrúbka čiary 2</translation>
        </message>
        <message>
            <source>&amp;3</source>
            <translation>&amp;3</translation>
        </message>
        <message>
            <source>Thick line</source>
            <translation>Hrubá čiara</translation>
        </message>
        <message>
            <source>Line weight 3</source>
            <translation>Hrúbka čiary 3</translation>
        </message>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Presunúť</translation>
        </message>
        <message>
            <source>Move the shape with the mouse</source>
            <translation>Presunúť tvar myšou</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>Presunúť &amp;bod</translation>
        </message>
        <message>
            <source>Move the polygon's point with the mouse</source>
            <translation>Presunúť bod mnohouholníka myšou</translation>
        </message>
        <message>
            <source>Co&amp;lour</source>
            <translation>&amp;Farba</translation>
        </message>
        <message>
            <source>Choose the shape's colour</source>
            <translation>Vybrať farbu tvaru</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>&amp;Zmeniť text</translation>
        </message>
        <message>
            <source>Change the text</source>
            <translation>Zmeniť text</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Kopírovať</translation>
        </message>
        <message>
            <source>Copy the shape</source>
            <translation>Kopírovať tvar</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>O&amp;dstrániť</translation>
        </message>
        <message>
            <source>Delete the shape</source>
            <translation>Odstrániť tvar</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Pridať do &amp;galérie</translation>
        </message>
        <message>
            <source>Keep the shape in the gallery</source>
            <translation>Uložiť tvar do galérie</translation>
        </message>
        <message>
            <source>&amp;Export Results...</source>
            <translation>&amp;Exportovať výsledky...</translation>
        </message>
        <message>
            <source>Save the results page as text or HTML</source>
            <translation>Uložiť stranu výsledkov ako text alebo HTML</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Export výsledkov</translation>
        </message>
        <message>
            <source>Print Active Results Page</source>
            <translation>Tlačiť aktívnu stranu výsledkov</translation>
        </message>
        <message>
            <source>Print the results page shown</source>
            <translation>Vytlačiť zobrazenú stranu výsledkov</translation>
        </message>
        <message>
            <source>Send By E&amp;mail...</source>
            <translation>Odoslať e-&amp;mailom...</translation>
        </message>
        <message>
            <source>Send the results page by e-mail</source>
            <translation>Odoslať stranu výsledkov e-mailom</translation>
        </message>
        <message>
            <source>Send By Email</source>
            <translation>Odoslať e-mailom</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nový</translation>
        </message>
        <message>
            <source>Create a new project</source>
            <translation>Vytvoriť nový projekt</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nový</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Otvoriť...</translation>
        </message>
        <message>
            <source>Open an existing project</source>
            <translation>Otvoriť existujúci projekt</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Otvoriť</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Otvoriť tento projekt</translation>
        </message>
        <message>
            <source>&amp;4</source>
            <translation>&amp;4</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Koniec</translation>
        </message>
        <message>
            <source>Quit the application; prompts to save projects</source>
            <translation>Ukončiť aplikáciu; vyzve na uloženie projektov</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Koniec</translation>
        </message>
        <message>
            <source>&amp;About Ceiling Quantora from Korvandel...</source>
            <translation>&amp;O programe Ceiling Quantora od Korvandel...</translation>
        </message>
        <message>
            <source>Display program information, version number and copyright</source>
            <translation>Zobraziť informácie o programe, číslo verzie a autorské práva</translation>
        </message>
        <message>
            <source>About</source>
            <translation>O programe</translation>
        </message>
        <message>
            <source>Help &amp;Topics</source>
            <translation>&amp;Témy pomocníka</translation>
        </message>
        <message>
            <source>List Help topics</source>
            <translation>Zoznam tém pomocníka</translation>
        </message>
        <message>
            <source>Help Topics</source>
            <translation>Témy pomocníka</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Pomocník</translation>
        </message>
        <message>
            <source>Display help for the current task or command</source>
            <translation>Zobraziť pomocníka k aktuálnej úlohe alebo príkazu</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Pomocník</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>&amp;Panel nástrojov</translation>
        </message>
        <message>
            <source>Show or hide the toolbar</source>
            <translation>Zobraziť alebo skryť panel nástrojov</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Panel nástrojov</translation>
        </message>
        <message>
            <source>&amp;OnDraw</source>
            <translation>Z&amp;obrazenie</translation>
        </message>
        <message>
            <source>Show or hide the OnDraw toolbar</source>
            <translation>Zobraziť alebo skryť panel Zobrazenie</translation>
        </message>
        <message>
            <source>Too&amp;ls</source>
            <translation>&amp;Nástroje</translation>
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation>Zobraziť alebo skryť panel Nástroje</translation>
        </message>
        <message>
            <source>&amp;Edit Point</source>
            <translation>Úprava &amp;bodu</translation>
        </message>
        <message>
            <source>Show or hide the Edit Point toolbar</source>
            <translation>Zobraziť alebo skryť panel Úprava bodu</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Úprava &amp;radu roštu</translation>
        </message>
        <message>
            <source>Show or hide the Edit Grid Row toolbar</source>
            <translation>Zobraziť alebo skryť panel Úprava radu roštu</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zväčšenie</translation>
        </message>
        <message>
            <source>Show or hide the Zoom toolbar</source>
            <translation>Zobraziť alebo skryť panel Zväčšenie</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>&amp;Výsledky</translation>
        </message>
        <message>
            <source>Show or hide the Results toolbar</source>
            <translation>Zobraziť alebo skryť panel Výsledky</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Stĺpy</translation>
        </message>
        <message>
            <source>Show or hide the Columns toolbar</source>
            <translation>Zobraziť alebo skryť panel Stĺpy</translation>
        </message>
        <message>
            <source>&amp;Dimlines</source>
            <translation>&amp;Kóty</translation>
        </message>
        <message>
            <source>Show or hide the Dimlines toolbar</source>
            <translation>Zobraziť alebo skryť panel Kóty</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>&amp;Maľovanie</translation>
        </message>
        <message>
            <source>Show or hide the Paint toolbar</source>
            <translation>Zobraziť alebo skryť panel Maľovanie</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>Stavový &amp;riadok</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>Zobraziť alebo skryť stavový riadok</translation>
        </message>
        <message>
            <source>Status Bar</source>
            <translation>Stavový riadok</translation>
        </message>
        <message>
            <source>Ne&amp;xt Pane</source>
            <translation>Ď&amp;alšia tabla</translation>
        </message>
        <message>
            <source>Switch to the next window pane</source>
            <translation>Prepnúť na ďalšiu tablu okna</translation>
        </message>
        <message>
            <source>Next Pane</source>
            <translation>Ďalšia tabla</translation>
        </message>
        <message>
            <source>Pre&amp;vious Pane</source>
            <translation>Predc&amp;hádzajúca tabla</translation>
        </message>
        <message>
            <source>Switch back to the previous window pane</source>
            <translation>Prepnúť späť na predchádzajúcu tablu okna</translation>
        </message>
        <message>
            <source>Previous Pane</source>
            <translation>Predchádzajúca tabla</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Zavrieť</translation>
        </message>
        <message>
            <source>Close the active project</source>
            <translation>Zavrieť aktívny projekt</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zavrieť</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Uložiť</translation>
        </message>
        <message>
            <source>Save the active project</source>
            <translation>Uložiť aktívny projekt</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Uložiť</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Uložiť &amp;ako...</translation>
        </message>
        <message>
            <source>Save the active project with a new name</source>
            <translation>Uložiť aktívny projekt pod novým názvom</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Uložiť ako</translation>
        </message>
        <message>
            <source>Page Set&amp;up...</source>
            <translation>Nastavenie st&amp;rany...</translation>
        </message>
        <message>
            <source>Change the printing margins and the printer</source>
            <translation>Zmeniť okraje tlače a tlačiareň</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Nastavenie strany</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>Nastavenie t&amp;lače...</translation>
        </message>
        <message>
            <source>Change the printer and printing options</source>
            <translation>Zmeniť tlačiareň a možnosti tlače</translation>
        </message>
        <message>
            <source>Print Setup</source>
            <translation>Nastavenie tlače</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Tlačiť...</translation>
        </message>
        <message>
            <source>Print the drawing</source>
            <translation>Vytlačiť výkres</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Tlačiť</translation>
        </message>
        <message>
            <source>Print &amp;Direct</source>
            <translation>Tlačiť &amp;priamo</translation>
        </message>
        <message>
            <source>Print the drawing without asking</source>
            <translation>Vytlačiť výkres bez otázky</translation>
        </message>
        <message>
            <source>Print Direct</source>
            <translation>Tlačiť priamo</translation>
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation>Ukážka pre&amp;d tlačou</translation>
        </message>
        <message>
            <source>Show the printed pages</source>
            <translation>Zobraziť tlačené strany</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <translation>Ukážka pred tlačou</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Späť</translation>
        </message>
        <message>
            <source>Undo the last change</source>
            <translation>Vrátiť poslednú zmenu</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Späť</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Znova</translation>
        </message>
        <message>
            <source>Redo the change undone last</source>
            <translation>Znova vykonať naposledy vrátenú zmenu</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Znova</translation>
        </message>
        <message>
            <source>Drawing &amp;Step On/Off</source>
            <translation>Krok kreslenia zap./vy&amp;p.</translation>
        </message>
        <message>
            <source>Show the drawing step and snap to it</source>
            <translation>Zobraziť krok kreslenia a prichytávať k nemu</translation>
        </message>
        <message>
            <source>Drawing Step</source>
            <translation>Krok kreslenia</translation>
        </message>
        <message>
            <source>Draw Shap&amp;e</source>
            <translation>Kresliť &amp;tvar</translation>
        </message>
        <message>
            <source>Show room outlines and columns</source>
            <translation>Zobraziť obrysy miestností a stĺpy</translation>
        </message>
        <message>
            <source>Draw Shape</source>
            <translation>Kresliť tvar</translation>
        </message>
        <message>
            <source>Draw Secondary Grid/Spacer &amp;Bar</source>
            <translation>Kresliť &amp;sekundárny rošt/rozperu</translation>
        </message>
        <message>
            <source>Show the secondary grid</source>
            <translation>Zobraziť sekundárny rošt</translation>
        </message>
        <message>
            <source>Draw Secondary Grid</source>
            <translation>Kresliť sekundárny rošt</translation>
        </message>
        <message>
            <source>Draw &amp;Main Runners</source>
            <translation>Kresliť &amp;hlavné profily</translation>
        </message>
        <message>
            <source>Show the main runners</source>
            <translation>Zobraziť hlavné profily</translation>
        </message>
        <message>
            <source>Draw Main Runners</source>
            <translation>Kresliť hlavné profily</translation>
        </message>
        <message>
            <source>Draw &amp;Long Cross Tees</source>
            <translation>Kresliť &amp;dlhé priečne profily</translation>
        </message>
        <message>
            <source>Show the long cross tees</source>
            <translation>Zobraziť dlhé priečne profily</translation>
        </message>
        <message>
            <source>Draw Long Cross Tees</source>
            <translation>Kresliť dlhé priečne profily</translation>
        </message>
        <message>
            <source>Draw S&amp;hort Cross Tees</source>
            <translation>Kresliť &amp;krátke priečne profily</translation>
        </message>
        <message>
            <source>Show the short cross tees</source>
            <translation>Zobraziť krátke priečne profily</translation>
        </message>
        <message>
            <source>Draw Short Cross Tees</source>
            <translation>Kresliť krátke priečne profily</translation>
        </message>
        <message>
            <source>Draw &amp;Dimensions</source>
            <translation>Kresliť kót&amp;y</translation>
        </message>
        <message>
            <source>Show the dimension lines</source>
            <translation>Zobraziť kóty</translation>
        </message>
        <message>
            <source>Draw Dimensions</source>
            <translation>Kresliť kóty</translation>
        </message>
        <message>
            <source>Draw H&amp;angers</source>
            <translation>Kresliť &amp;závesy</translation>
        </message>
        <message>
            <source>Show the hangers</source>
            <translation>Zobraziť závesy</translation>
        </message>
        <message>
            <source>Draw Hangers</source>
            <translation>Kresliť závesy</translation>
        </message>
        <message>
            <source>Draw &amp;Cells</source>
            <translation>Kresliť &amp;polia</translation>
        </message>
        <message>
            <source>Show the panel cells</source>
            <translation>Zobraziť polia kaziet</translation>
        </message>
        <message>
            <source>Draw Cells</source>
            <translation>Kresliť polia</translation>
        </message>
        <message>
            <source>&amp;Graphics/Text Results</source>
            <translation>&amp;Grafické/textové výsledky</translation>
        </message>
        <message>
            <source>Switch between the drawing and the results</source>
            <translation>Prepínať medzi výkresom a výsledkami</translation>
        </message>
        <message>
            <source>Graphics/Text</source>
            <translation>Grafika/text</translation>
        </message>
        <message>
            <source>&amp;Centre drawings</source>
            <translation>&amp;Centrovať výkresy</translation>
        </message>
        <message>
            <source>Centre the drawing in the window</source>
            <translation>Vycentrovať výkres v okne</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Centrovať</translation>
        </message>
        <message>
            <source>Zoom &amp;in</source>
            <translation>&amp;Zväčšiť</translation>
        </message>
        <message>
            <source>Enlarge the drawing</source>
            <translation>Zväčšiť výkres</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Zväčšiť</translation>
        </message>
        <message>
            <source>Zoom &amp;out</source>
            <translation>Z&amp;menšiť</translation>
        </message>
        <message>
            <source>Reduce the drawing</source>
            <translation>Zmenšiť výkres</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Zmenšiť</translation>
        </message>
        <message>
            <source>C&amp;ustom zoom</source>
            <translation>&amp;Vlastné zväčšenie</translation>
        </message>
        <message>
            <source>Drag a rectangle to fill the window with</source>
            <translation>Potiahnite obdĺžnik, ktorý vyplní okno</translation>
        </message>
        <message>
            <source>Custom zoom</source>
            <translation>Vlastné zväčšenie</translation>
        </message>
        <message>
            <source>&amp;Best Fit</source>
            <translation>&amp;Prispôsobiť</translation>
        </message>
        <message>
            <source>Fit the whole drawing into the window</source>
            <translation>Prispôsobiť celý výkres oknu</translation>
        </message>
        <message>
            <source>Best Fit</source>
            <translation>Prispôsobiť</translation>
        </message>
        <message>
            <source>1:1&amp;00</source>
            <translation>1:1&amp;00</translation>
        </message>
        <message>
            <source>Draw at the scale 1:100</source>
            <translation>Kresliť v mierke 1:100</translation>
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
            <translation>Kresliť v mierke 1:50</translation>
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
            <translation>Kresliť v mierke 1:25</translation>
        </message>
        <message>
            <source>1:25</source>
            <translation>1:25</translation>
        </message>
        <message>
            <source>&amp;Detailed</source>
            <translation>&amp;Podrobné</translation>
        </message>
        <message>
            <source>Results page Detailed</source>
            <translation>Strana výsledkov Podrobné</translation>
        </message>
        <message>
            <source>Detailed</source>
            <translation>Podrobné</translation>
        </message>
        <message>
            <source>&amp;Overhead and Profit</source>
            <translation>&amp;Réžia a zisk</translation>
        </message>
        <message>
            <source>Results page Overhead and Profit</source>
            <translation>Strana výsledkov Réžia a zisk</translation>
        </message>
        <message>
            <source>Overhead and Profit</source>
            <translation>Réžia a zisk</translation>
        </message>
        <message>
            <source>&amp;Waste</source>
            <translation>&amp;Odpad</translation>
        </message>
        <message>
            <source>Results page Waste</source>
            <translation>Strana výsledkov Odpad</translation>
        </message>
        <message>
            <source>Waste</source>
            <translation>Odpad</translation>
        </message>
        <message>
            <source>Order &amp;Form</source>
            <translation>Objednávkový &amp;formulár</translation>
        </message>
        <message>
            <source>Results page Order Form</source>
            <translation>Strana výsledkov Objednávkový formulár</translation>
        </message>
        <message>
            <source>Order Form</source>
            <translation>Objednávkový formulár</translation>
        </message>
        <message>
            <source>&amp;Global Results</source>
            <translation>&amp;Súhrnné výsledky</translation>
        </message>
        <message>
            <source>Results of every open project</source>
            <translation>Výsledky všetkých otvorených projektov</translation>
        </message>
        <message>
            <source>Global Results</source>
            <translation>Súhrnné výsledky</translation>
        </message>
        <message>
            <source>Export ceiling system as X&amp;ML</source>
            <translation>&amp;Exportovať stropný systém ako XML</translation>
        </message>
        <message>
            <source>Write the active ceiling system as an XML file</source>
            <translation>Zapísať aktívny stropný systém do súboru XML</translation>
        </message>
        <message>
            <source>Export XML</source>
            <translation>Export XML</translation>
        </message>
        <message>
            <source>&amp;Change From/To Main Runner</source>
            <translation>Zmeniť na/z &amp;hlavného profilu</translation>
        </message>
        <message>
            <source>Swap the selected row between main runner and cross tee</source>
            <translation>Prepnúť vybraný rad medzi hlavným profilom a priečnym profilom</translation>
        </message>
        <message>
            <source>Main Runner</source>
            <translation>Hlavný profil</translation>
        </message>
        <message>
            <source>Change &amp;type</source>
            <translation>Zmeniť &amp;typ</translation>
        </message>
        <message>
            <source>Change panels or lights of the selected cells</source>
            <translation>Zmeniť kazety alebo svietidlá vybraných polí</translation>
        </message>
        <message>
            <source>Change type</source>
            <translation>Zmeniť typ</translation>
        </message>
        <message>
            <source>&amp;Area ...</source>
            <translation>&amp;Plocha ...</translation>
        </message>
        <message>
            <source>A room given by its area alone</source>
            <translation>Miestnosť zadaná len plochou</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Plocha</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>&amp;Nový...</translation>
        </message>
        <message>
            <source>Grid and panels of the room</source>
            <translation>Rošt a kazety miestnosti</translation>
        </message>
        <message>
            <source>New Grid</source>
            <translation>Nový rošt</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Upraviť</translation>
        </message>
        <message>
            <source>Edit the laid-out grid</source>
            <translation>Upraviť rozmiestnený rošt</translation>
        </message>
        <message>
            <source>Edit Grid</source>
            <translation>Upraviť rošt</translation>
        </message>
        <message>
            <source>Ceiling &amp;Items...</source>
            <translation>&amp;Položky stropu...</translation>
        </message>
        <message>
            <source>The items of the active ceiling system</source>
            <translation>Položky aktívneho stropného systému</translation>
        </message>
        <message>
            <source>Ceiling Items</source>
            <translation>Položky stropu</translation>
        </message>
        <message>
            <source>Guide sp&amp;ec ...</source>
            <translation>Špecifiká&amp;cia ...</translation>
        </message>
        <message>
            <source>The guide specification of the ceiling system</source>
            <translation>Technická špecifikácia stropného systému</translation>
        </message>
        <message>
            <source>Guide spec</source>
            <translation>Špecifikácia</translation>
        </message>
        <message>
            <source>&amp;Acoustic...</source>
            <translation>&amp;Akustika...</translation>
        </message>
        <message>
            <source>The reverberation time of the room</source>
            <translation>Doba dozvuku miestnosti</translation>
        </message>
        <message>
            <source>Acoustic</source>
            <translation>Akustika</translation>
        </message>
        <message>
            <source>Create Panels</source>
            <translation>Vytvoriť kazety</translation>
        </message>
        <message>
            <source>Create panels in the cells</source>
            <translation>Vytvoriť kazety v poliach</translation>
        </message>
        <message>
            <source>Context &amp;Help</source>
            <translation>Kontextový &amp;pomocník</translation>
        </message>
        <message>
            <source>Help on what is clicked next</source>
            <translation>Pomocník k tomu, na čo sa klikne potom</translation>
        </message>
        <message>
            <source>Context Help</source>
            <translation>Kontextový pomocník</translation>
        </message>
        <message>
            <source>&amp;Predefined Systems ...</source>
            <translation>Pre&amp;ddefinované systémy ...</translation>
        </message>
        <message>
            <source>Apply or store a predefined ceiling system</source>
            <translation>Použiť alebo uložiť preddefinovaný stropný systém</translation>
        </message>
        <message>
            <source>Predefined Systems</source>
            <translation>Preddefinované systémy</translation>
        </message>
        <message>
            <source>Pro&amp;ject Details ...</source>
            <translation>Údaje o pro&amp;jekte ...</translation>
        </message>
        <message>
            <source>Project name, date and customer</source>
            <translation>Názov projektu, dátum a zákazník</translation>
        </message>
        <message>
            <source>Project Details</source>
            <translation>Údaje o projekte</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <translation>&amp;Možnosti...</translation>
        </message>
        <message>
            <source>Program options</source>
            <translation>Možnosti programu</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Možnosti</translation>
        </message>
        <message>
            <source>Internet &amp;Update ...</source>
            <translation>Aktualizácia cez &amp;internet ...</translation>
        </message>
        <message>
            <source>Update the product data via Internet</source>
            <translation>Aktualizovať údaje o produktoch cez internet</translation>
        </message>
        <message>
            <source>Internet Update</source>
            <translation>Aktualizácia cez internet</translation>
        </message>
        <message>
            <source>Korvandel &amp;Web Site</source>
            <translation>&amp;Webová stránka Korvandel</translation>
        </message>
        <message>
            <source>Open the manufacturer's web site</source>
            <translation>Otvoriť webovú stránku výrobcu</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>Webová stránka</translation>
        </message>
        <message>
            <source>Show the results dialog</source>
            <translation>Zobraziť okno výsledkov</translation>
        </message>
        <message>
            <source>Cancel tool</source>
            <translation>Zrušiť nástroj</translation>
        </message>
        <message>
            <source>Give up the tool in progress</source>
            <translation>Prerušiť rozpracovaný nástroj</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Zrušiť</translation>
        </message>
        <message>
            <source>Point edit ended</source>
            <translation>Úprava bodu ukončená</translation>
        </message>
        <message>
            <source>Zoom box</source>
            <translation>Rámček zväčšenia</translation>
        </message>
        <message>
            <source>Outline finished</source>
            <translation>Obrys dokončený</translation>
        </message>
        <message>
            <source>Auto-scroll ended</source>
            <translation>Automatické posúvanie ukončené</translation>
        </message>
        <message>
            <source>Repaint</source>
            <translation>Prekresliť</translation>
        </message>
        <message>
            <source>Last corner removed</source>
            <translation>Posledný roh odstránený</translation>
        </message>
        <message>
            <source>Start-up menu</source>
            <translation>Úvodná ponuka</translation>
        </message>
        <message>
            <source>&amp;Polygonal...</source>
            <translation>&amp;Mnohouholníkový...</translation>
        </message>
        <message>
            <source>A new room drawn corner by corner</source>
            <translation>Nová miestnosť kreslená roh po rohu</translation>
        </message>
        <message>
            <source>Polygonal Shape</source>
            <translation>Mnohouholníkový tvar</translation>
        </message>
        <message>
            <source>&amp;Rectangular...</source>
            <translation>&amp;Obdĺžnikový...</translation>
        </message>
        <message>
            <source>A new rectangular room</source>
            <translation>Nová obdĺžniková miestnosť</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Obdĺžnikový tvar</translation>
        </message>
        <message>
            <source>Delete the active room</source>
            <translation>Odstrániť aktívnu miestnosť</translation>
        </message>
        <message>
            <source>Delete Room</source>
            <translation>Odstrániť miestnosť</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Na&amp;hor</translation>
        </message>
        <message>
            <source>The active room one place later</source>
            <translation>Aktívna miestnosť o jedno miesto ďalej</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Nahor</translation>
        </message>
        <message>
            <source>Move Do&amp;wn</source>
            <translation>Nad&amp;ol</translation>
        </message>
        <message>
            <source>The active room one place earlier</source>
            <translation>Aktívna miestnosť o jedno miesto skôr</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Nadol</translation>
        </message>
        <message>
            <source>&amp;Move ...</source>
            <translation>&amp;Presunúť ...</translation>
        </message>
        <message>
            <source>Move the selected corner</source>
            <translation>Presunúť vybraný roh</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Presunúť roh</translation>
        </message>
        <message>
            <source>&amp;Insert ...</source>
            <translation>&amp;Vložiť ...</translation>
        </message>
        <message>
            <source>Insert a corner after the selected one</source>
            <translation>Vložiť roh za vybraný</translation>
        </message>
        <message>
            <source>Insert Corner</source>
            <translation>Vložiť roh</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Odstrániť</translation>
        </message>
        <message>
            <source>Remove the selected corner</source>
            <translation>Odstrániť vybraný roh</translation>
        </message>
        <message>
            <source>Remove Corner</source>
            <translation>Odstrániť roh</translation>
        </message>
        <message>
            <source>&amp;Adjust grid</source>
            <translation>Prispôsobiť &amp;mriežku</translation>
        </message>
        <message>
            <source>The drawing step starts at the selected corner</source>
            <translation>Krok kreslenia začína vo vybranom rohu</translation>
        </message>
        <message>
            <source>Adjust grid</source>
            <translation>Prispôsobiť mriežku</translation>
        </message>
        <message>
            <source>&amp;Enable/Disable Perimeter</source>
            <translation>Zapnúť/vypnúť &amp;obvodovú lištu</translation>
        </message>
        <message>
            <source>Perimeter trim on or off for the selected wall</source>
            <translation>Obvodová lišta pre vybranú stenu zapnutá alebo vypnutá</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Obvodová lišta</translation>
        </message>
        <message>
            <source>&amp;Dim Shape Parallel</source>
            <translation>&amp;Kótovať rovnobežne s tvarom</translation>
        </message>
        <message>
            <source>Dimension lines along the outline</source>
            <translation>Kóty pozdĺž obrysu</translation>
        </message>
        <message>
            <source>Dim Shape Parallel</source>
            <translation>Kótovať rovnobežne s tvarom</translation>
        </message>
        <message>
            <source>Dim Grid Parallel</source>
            <translation>Kótovať rovnobežne s roštom</translation>
        </message>
        <message>
            <source>&amp;Undimension Corner</source>
            <translation>&amp;Zrušiť kótu rohu</translation>
        </message>
        <message>
            <source>Remove the dimensioning of the corner</source>
            <translation>Odstrániť kótovanie rohu</translation>
        </message>
        <message>
            <source>Undimension Corner</source>
            <translation>Zrušiť kótu rohu</translation>
        </message>
        <message>
            <source>&amp;Rectangular</source>
            <translation>&amp;Obdĺžnikový</translation>
        </message>
        <message>
            <source>A new rectangular column</source>
            <translation>Nový obdĺžnikový stĺp</translation>
        </message>
        <message>
            <source>Rectangular Column</source>
            <translation>Obdĺžnikový stĺp</translation>
        </message>
        <message>
            <source>R&amp;ounded</source>
            <translation>&amp;Kruhový</translation>
        </message>
        <message>
            <source>A new rounded column</source>
            <translation>Nový kruhový stĺp</translation>
        </message>
        <message>
            <source>Rounded Column</source>
            <translation>Kruhový stĺp</translation>
        </message>
        <message>
            <source>&amp;Polygonal</source>
            <translation>&amp;Mnohouholníkový</translation>
        </message>
        <message>
            <source>A new polygonal column</source>
            <translation>Nový mnohouholníkový stĺp</translation>
        </message>
        <message>
            <source>Polygonal Column</source>
            <translation>Mnohouholníkový stĺp</translation>
        </message>
        <message>
            <source>Con&amp;vert to polygon</source>
            <translation>Previesť na &amp;mnohouholník</translation>
        </message>
        <message>
            <source>The selected column becomes polygonal</source>
            <translation>Vybraný stĺp sa zmení na mnohouholníkový</translation>
        </message>
        <message>
            <source>Convert to polygon</source>
            <translation>Previesť na mnohouholník</translation>
        </message>
        <message>
            <source>Move the selected column</source>
            <translation>Presunúť vybraný stĺp</translation>
        </message>
        <message>
            <source>Move Column</source>
            <translation>Presunúť stĺp</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>O&amp;točiť</translation>
        </message>
        <message>
            <source>Rotate the selected column</source>
            <translation>Otočiť vybraný stĺp</translation>
        </message>
        <message>
            <source>Rotate Column</source>
            <translation>Otočiť stĺp</translation>
        </message>
        <message>
            <source>Delete the selected column</source>
            <translation>Odstrániť vybraný stĺp</translation>
        </message>
        <message>
            <source>Delete Column</source>
            <translation>Odstrániť stĺp</translation>
        </message>
        <message>
            <source>Copy the selected column or shape</source>
            <translation>Kopírovať vybraný stĺp alebo tvar</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopírovať</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>&amp;Vystrihnúť</translation>
        </message>
        <message>
            <source>Cut the selected column</source>
            <translation>Vystrihnúť vybraný stĺp</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Vystrihnúť</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>V&amp;ložiť</translation>
        </message>
        <message>
            <source>Paste the copied column or shape</source>
            <translation>Vložiť skopírovaný stĺp alebo tvar</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Vložiť</translation>
        </message>
        <message>
            <source>D&amp;XF Import ...</source>
            <translation>Import D&amp;XF ...</translation>
        </message>
        <message>
            <source>Rooms from a DXF drawing</source>
            <translation>Miestnosti z výkresu DXF</translation>
        </message>
        <message>
            <source>DXF Import</source>
            <translation>Import DXF</translation>
        </message>
        <message>
            <source>&amp;Horizontal</source>
            <translation>&amp;Vodorovná</translation>
        </message>
        <message>
            <source>A new horizontal dimension line</source>
            <translation>Nová vodorovná kóta</translation>
        </message>
        <message>
            <source>Horizontal Dimension</source>
            <translation>Vodorovná kóta</translation>
        </message>
        <message>
            <source>&amp;Vertical</source>
            <translation>&amp;Zvislá</translation>
        </message>
        <message>
            <source>A new vertical dimension line</source>
            <translation>Nová zvislá kóta</translation>
        </message>
        <message>
            <source>Vertical Dimension</source>
            <translation>Zvislá kóta</translation>
        </message>
        <message>
            <source>&amp;Slant</source>
            <translation>Š&amp;ikmá</translation>
        </message>
        <message>
            <source>A new slanted dimension line</source>
            <translation>Nová šikmá kóta</translation>
        </message>
        <message>
            <source>Slant Dimension</source>
            <translation>Šikmá kóta</translation>
        </message>
        <message>
            <source>Move the selected dimension line</source>
            <translation>Presunúť vybranú kótu</translation>
        </message>
        <message>
            <source>Move Dimension</source>
            <translation>Presunúť kótu</translation>
        </message>
        <message>
            <source>&amp;Auto Create</source>
            <translation>&amp;Automaticky</translation>
        </message>
        <message>
            <source>Dimension lines along the walls</source>
            <translation>Kóty pozdĺž stien</translation>
        </message>
        <message>
            <source>Wall Dimensions</source>
            <translation>Kóty stien</translation>
        </message>
        <message>
            <source>Delete the selected dimension line</source>
            <translation>Odstrániť vybranú kótu</translation>
        </message>
        <message>
            <source>Delete Dimension</source>
            <translation>Odstrániť kótu</translation>
        </message>
        <message>
            <source>&amp;Properties</source>
            <translation>&amp;Vlastnosti</translation>
        </message>
        <message>
            <source>Properties of the selected dimension line</source>
            <translation>Vlastnosti vybranej kóty</translation>
        </message>
        <message>
            <source>Dimension Properties</source>
            <translation>Vlastnosti kóty</translation>
        </message>
        <message>
            <source>Delete A&amp;ll</source>
            <translation>Odstrániť vš&amp;etky</translation>
        </message>
        <message>
            <source>Delete every dimension line</source>
            <translation>Odstrániť všetky kóty</translation>
        </message>
        <message>
            <source>Delete All Dimensions</source>
            <translation>Odstrániť všetky kóty</translation>
        </message>
        <message>
            <source>&amp;New Legend</source>
            <translation>&amp;Nová legenda</translation>
        </message>
        <message>
            <source>Place a new legend</source>
            <translation>Umiestniť novú legendu</translation>
        </message>
        <message>
            <source>New Legend</source>
            <translation>Nová legenda</translation>
        </message>
        <message>
            <source>Move the legend</source>
            <translation>Presunúť legendu</translation>
        </message>
        <message>
            <source>Move Legend</source>
            <translation>Presunúť legendu</translation>
        </message>
        <message>
            <source>Resi&amp;ze</source>
            <translation>Zmeniť &amp;veľkosť</translation>
        </message>
        <message>
            <source>Resize the legend</source>
            <translation>Zmeniť veľkosť legendy</translation>
        </message>
        <message>
            <source>Resize Legend</source>
            <translation>Zmeniť veľkosť legendy</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation>&amp;Vlastnosti...</translation>
        </message>
        <message>
            <source>Properties of the legend</source>
            <translation>Vlastnosti legendy</translation>
        </message>
        <message>
            <source>Legend Properties</source>
            <translation>Vlastnosti legendy</translation>
        </message>
        <message>
            <source>Remove the legend</source>
            <translation>Odstrániť legendu</translation>
        </message>
        <message>
            <source>Remove Legend</source>
            <translation>Odstrániť legendu</translation>
        </message>
    </context>
    <context>
        <name>DatabaseCheck</name>
        <message>
            <source>It is not a database the program can read.</source>
            <translation>Nie je to databáza, ktorú program dokáže načítať.</translation>
        </message>
    </context>
    <context>
        <name>DrawingLimit</name>
        <message>
            <source>The corner lies outside the drawing: a corner can lie at most %1 %2 from the origin, across and up.</source>
            <translation>Roh leží mimo výkresu: roh môže ležať najviac %1 %2 od počiatku, vodorovne aj zvisle.</translation>
        </message>
        <message>
            <source>X and Y must be numbers.</source>
            <translation>X a Y musia byť čísla.</translation>
        </message>
    </context>
    <context>
        <name>IUserInterface</name>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 už existuje.
Chcete ho nahradiť?</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Súbor</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Upraviť</translation>
        </message>
        <message>
            <source>Edit R&amp;oom Corner</source>
            <translation>Upraviť &amp;roh miestnosti</translation>
        </message>
        <message>
            <source>Edit Peri&amp;meter</source>
            <translation>Upraviť &amp;obvodovú lištu</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Upraviť ra&amp;d roštu</translation>
        </message>
        <message>
            <source>Edit Pa&amp;nel</source>
            <translation>Upraviť kaze&amp;tu</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Zobraziť</translation>
        </message>
        <message>
            <source>&amp;Toolbars</source>
            <translation>Panely &amp;nástrojov</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>Z&amp;väčšenie</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Nástroje</translation>
        </message>
        <message>
            <source>&amp;Shape</source>
            <translation>&amp;Tvar</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nový</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Stĺpy</translation>
        </message>
        <message>
            <source>&amp;Dimensions</source>
            <translation>&amp;Kóty</translation>
        </message>
        <message>
            <source>Ceiling &amp;Grid</source>
            <translation>Stropný &amp;rošt</translation>
        </message>
        <message>
            <source>Create &amp;Legend</source>
            <translation>Vytvoriť &amp;legendu</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>&amp;Výsledky</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>&amp;Maľovanie</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Pomocník</translation>
        </message>
    </context>
    <context>
        <name>OnlineCommands</name>
        <message>
            <source>No web server is set up for this installation, so the web site cannot be shown.</source>
            <translation>Pre túto inštaláciu nie je nastavený webový server, preto webovú stránku nemožno zobraziť.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>DXF Import</source>
            <translation>Import DXF</translation>
        </message>
        <message>
            <source>DXF drawings (*.dxf);;All files (*)</source>
            <translation>Výkresy DXF (*.dxf);;Všetky súbory (*)</translation>
        </message>
        <message>
            <source>A modular light takes the place of the panel; the light is removed.</source>
            <translation>Modulové svietidlo zaberá miesto kazety; svietidlo sa odstráni.</translation>
        </message>
    </context>
    <context>
        <name>CStringTable</name>
        <message>
            <source>135</source>
            <extracomment>Incompatible data file version.</extracomment>
            <translation>Nekompatibilná verzia dátového súboru.</translation>
        </message>
        <message>
            <source>137</source>
            <extracomment>Short Cross Sections</extracomment>
            <translation>Krátke priečne profily</translation>
        </message>
        <message>
            <source>138</source>
            <extracomment>All data in this project will be lost.</extracomment>
            <translation>Všetky údaje v tomto projekte sa stratia.</translation>
        </message>
        <message>
            <source>140</source>
            <extracomment>User Address</extracomment>
            <translation>Adresa používateľa</translation>
        </message>
        <message>
            <source>141</source>
            <extracomment>Long Cross Sections</extracomment>
            <translation>Dlhé priečne profily</translation>
        </message>
        <message>
            <source>142</source>
            <extracomment>The grid items have different colours. Do you really want items of different colours?</extracomment>
            <translation>Prvky roštu majú rôzne farby. Naozaj chcete prvky rôznych farieb?</translation>
        </message>
        <message>
            <source>145</source>
            <extracomment>An anti-corrosive grid should be used: select a grid with a resistance of 100% RH.</extracomment>
            <translation>Treba použiť antikorózny rošt: vyberte rošt s odolnosťou 100% RH.</translation>
        </message>
        <message>
            <source>148</source>
            <extracomment>Ceiling Items</extracomment>
            <translation>Položky stropu</translation>
        </message>
        <message>
            <source>149</source>
            <extracomment>Main Runners</extracomment>
            <translation>Hlavné profily</translation>
        </message>
        <message>
            <source>150</source>
            <extracomment>Program Options</extracomment>
            <translation>Možnosti programu</translation>
        </message>
        <message>
            <source>152</source>
            <extracomment>The data file does not exist. Please select the correct source data file in the Options dialog box.</extracomment>
            <translation>Dátový súbor neexistuje. Vyberte správny zdrojový dátový súbor v okne Možnosti.</translation>
        </message>
        <message>
            <source>153</source>
            <extracomment>There is no active ceiling system. Double-click in the room shape you want to activate.</extracomment>
            <translation>Nie je aktívny žiadny stropný systém. Dvakrát kliknite do tvaru miestnosti, ktorý chcete aktivovať.</translation>
        </message>
        <message>
            <source>155</source>
            <extracomment>Main Channels</extracomment>
            <translation>Hlavné U-profily</translation>
        </message>
        <message>
            <source>156</source>
            <extracomment>Panels</extracomment>
            <translation>Kazety</translation>
        </message>
        <message>
            <source>157</source>
            <extracomment>Hangers</extracomment>
            <translation>Závesy</translation>
        </message>
        <message>
            <source>158</source>
            <extracomment>Accessories</extracomment>
            <translation>Príslušenstvo</translation>
        </message>
        <message>
            <source>159</source>
            <extracomment>Wedges</extracomment>
            <translation>Kliny</translation>
        </message>
        <message>
            <source>160</source>
            <extracomment>Hanger Bracket</extracomment>
            <translation>Držiak závesu</translation>
        </message>
        <message>
            <source>162</source>
            <extracomment>Z Section</extracomment>
            <translation>Z-profil</translation>
        </message>
        <message>
            <source>163</source>
            <extracomment>Noggin Tee</extracomment>
            <translation>Rozperný profil</translation>
        </message>
        <message>
            <source>164</source>
            <extracomment>Spacer Bar</extracomment>
            <translation>Rozpera</translation>
        </message>
        <message>
            <source>165</source>
            <extracomment>Z section Clip</extracomment>
            <translation>Spona Z-profilu</translation>
        </message>
        <message>
            <source>166</source>
            <extracomment>Main Runner Connectors</extracomment>
            <translation>Spojky hlavných profilov</translation>
        </message>
        <message>
            <source>167</source>
            <extracomment>- new system -</extracomment>
            <translation>- nový systém -</translation>
        </message>
        <message>
            <source>168</source>
            <extracomment>Hook-on 5mm bevel</extracomment>
            <translation>Zavesená, skosenie 5mm</translation>
        </message>
        <message>
            <source>169</source>
            <extracomment>Hook-on 3mm bevel</extracomment>
            <translation>Zavesená, skosenie 3mm</translation>
        </message>
        <message>
            <source>170</source>
            <extracomment>Spring Bar</extracomment>
            <translation>Pružná lišta</translation>
        </message>
        <message>
            <source>171</source>
            <extracomment>MR &lt;-&gt; Spring Bar Connector</extracomment>
            <translation>Spojka HP &lt;-&gt; pružná lišta</translation>
        </message>
        <message>
            <source>172</source>
            <extracomment>Spring Bar Connector</extracomment>
            <translation>Spojka pružnej lišty</translation>
        </message>
        <message>
            <source>173</source>
            <extracomment>Plug-in Clip</extracomment>
            <translation>Zásuvná spona</translation>
        </message>
        <message>
            <source>174</source>
            <extracomment>Security Clip</extracomment>
            <translation>Poistná spona</translation>
        </message>
        <message>
            <source>175</source>
            <extracomment>Ceiling System</extracomment>
            <translation>Stropný systém</translation>
        </message>
        <message>
            <source>177</source>
            <extracomment>Do you really want to delete this grid system?</extracomment>
            <translation>Naozaj chcete odstrániť tento systém roštu?</translation>
        </message>
        <message>
            <source>178</source>
            <extracomment>C&amp;W Wedges</extracomment>
            <translation>Kliny C&amp;W</translation>
        </message>
        <message>
            <source>179</source>
            <extracomment>L Wedges</extracomment>
            <translation>Kliny L</translation>
        </message>
        <message>
            <source>195</source>
            <extracomment>Fast Start-up Menu</extracomment>
            <translation>Rýchla úvodná ponuka</translation>
        </message>
        <message>
            <source>548</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s</extracomment>
            <translation>Pri odosielaní správy sa vyskytla chyba. Chyba: %d
Popis: %s</translation>
        </message>
        <message>
            <source>549</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s, Response: %s</extracomment>
            <translation>Pri odosielaní správy sa vyskytla chyba. Chyba: %d
Popis: %s, odpoveď: %s</translation>
        </message>
        <message>
            <source>2002</source>
            <extracomment>OnDraw</extracomment>
            <translation>Zobrazenie</translation>
        </message>
        <message>
            <source>2003</source>
            <extracomment>Tools</extracomment>
            <translation>Nástroje</translation>
        </message>
        <message>
            <source>2004</source>
            <extracomment>Edit Point</extracomment>
            <translation>Úprava bodu</translation>
        </message>
        <message>
            <source>2005</source>
            <extracomment>Edit Grid Row</extracomment>
            <translation>Úprava radu roštu</translation>
        </message>
        <message>
            <source>2006</source>
            <extracomment>Zoom</extracomment>
            <translation>Zväčšenie</translation>
        </message>
        <message>
            <source>2007</source>
            <extracomment>Results</extracomment>
            <translation>Výsledky</translation>
        </message>
        <message>
            <source>2008</source>
            <extracomment>Toolbar</extracomment>
            <translation>Panel nástrojov</translation>
        </message>
        <message>
            <source>2009</source>
            <extracomment>Columns</extracomment>
            <translation>Stĺpy</translation>
        </message>
        <message>
            <source>2010</source>
            <extracomment>Dimlines</extracomment>
            <translation>Kóty</translation>
        </message>
        <message>
            <source>2011</source>
            <extracomment>Paint</extracomment>
            <translation>Maľovanie</translation>
        </message>
        <message>
            <source>17669</source>
            <extracomment>Nr.</extracomment>
            <translation>Č.</translation>
        </message>
        <message>
            <source>17670</source>
            <extracomment>Description</extracomment>
            <translation>Popis</translation>
        </message>
        <message>
            <source>17671</source>
            <extracomment>Item no.</extracomment>
            <translation>Č. pol.</translation>
        </message>
        <message>
            <source>17672</source>
            <extracomment>pcs</extracomment>
            <translation>ks</translation>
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
            <translation>Cena netto</translation>
        </message>
        <message>
            <source>17677</source>
            <extracomment>Gross pr.</extracomment>
            <translation>Cena brutto</translation>
        </message>
        <message>
            <source>17678</source>
            <extracomment>Total</extracomment>
            <translation>Spolu</translation>
        </message>
        <message>
            <source>17679</source>
            <extracomment>m2/m</extracomment>
            <translation>m2/m</translation>
        </message>
        <message>
            <source>17680</source>
            <extracomment>Waste (%)</extracomment>
            <translation>Odpad (%)</translation>
        </message>
        <message>
            <source>17682</source>
            <extracomment>Total Surface :</extracomment>
            <translation>Celková plocha :</translation>
        </message>
        <message>
            <source>17683</source>
            <extracomment>Layout of Korvandel ceiling: </extracomment>
            <translation>Rozmiestnenie stropu Korvandel: </translation>
        </message>
        <message>
            <source>17684</source>
            <extracomment>Out of shape!</extracomment>
            <translation>Mimo tvaru!</translation>
        </message>
        <message>
            <source>17685</source>
            <extracomment>There are more cells with this ID. Do you want to change only the active cell?</extracomment>
            <translation>S týmto ID je viac polí. Chcete zmeniť len aktívne pole?</translation>
        </message>
        <message>
            <source>17686</source>
            <extracomment>Do you want to update your data with the current selection?</extracomment>
            <translation>Chcete aktualizovať údaje podľa aktuálneho výberu?</translation>
        </message>
        <message>
            <source>17687</source>
            <extracomment>Labour</extracomment>
            <translation>Práca</translation>
        </message>
        <message>
            <source>17690</source>
            <extracomment>mm</extracomment>
            <translation>mm</translation>
        </message>
        <message>
            <source>17691</source>
            <extracomment>Material</extracomment>
            <translation>Materiál</translation>
        </message>
        <message>
            <source>17692</source>
            <extracomment>Rate/h</extracomment>
            <translation>Sadzba/h</translation>
        </message>
        <message>
            <source>17693</source>
            <extracomment>Quantity</extracomment>
            <translation>Množstvo</translation>
        </message>
        <message>
            <source>17694</source>
            <extracomment>Extra Labour</extracomment>
            <translation>Práca navyše</translation>
        </message>
        <message>
            <source>17695</source>
            <extracomment>Direct Cost</extracomment>
            <translation>Priame náklady</translation>
        </message>
        <message>
            <source>17696</source>
            <extracomment>Non-Skilled</extracomment>
            <translation>Nekvalifikovaný</translation>
        </message>
        <message>
            <source>17697</source>
            <extracomment>Foreman</extracomment>
            <translation>Majster</translation>
        </message>
        <message>
            <source>17698</source>
            <extracomment>Overhead Labour %</extracomment>
            <translation>Réžia na prácu %</translation>
        </message>
        <message>
            <source>17699</source>
            <extracomment>Overhead Material %</extracomment>
            <translation>Réžia na materiál %</translation>
        </message>
        <message>
            <source>17700</source>
            <extracomment>Break Even Cost</extracomment>
            <translation>Nákladová cena</translation>
        </message>
        <message>
            <source>17701</source>
            <extracomment>Profit %</extracomment>
            <translation>Zisk %</translation>
        </message>
        <message>
            <source>17702</source>
            <extracomment>Total Installation Cost</extracomment>
            <translation>Celkové náklady na montáž</translation>
        </message>
        <message>
            <source>17703</source>
            <extracomment>Extraordinary Cost</extracomment>
            <translation>Mimoriadne náklady</translation>
        </message>
        <message>
            <source>17704</source>
            <extracomment>Material and Carpenter Labour</extracomment>
            <translation>Materiál a práca montážnika</translation>
        </message>
        <message>
            <source>17705</source>
            <extracomment>This file will be converted to the new version.</extracomment>
            <translation>Tento súbor sa skonvertuje na novú verziu.</translation>
        </message>
        <message>
            <source>17707</source>
            <extracomment>The database currency is not compatible. Please select another data market or define an exchange rate for this currency in Options.</extracomment>
            <translation>Mena databázy nie je kompatibilná. Vyberte iný trh údajov alebo v okne Možnosti zadajte výmenný kurz pre túto menu.</translation>
        </message>
        <message>
            <source>17708</source>
            <extracomment>Customer Info</extracomment>
            <translation>Údaje o zákazníkovi</translation>
        </message>
        <message>
            <source>17709</source>
            <extracomment>Attic Stock (%)</extracomment>
            <translation>Rezerva (%)</translation>
        </message>
        <message>
            <source>17710</source>
            <extracomment>Carpenter Labour</extracomment>
            <translation>Práca montážnika</translation>
        </message>
        <message>
            <source>17711</source>
            <extracomment>Tax</extracomment>
            <translation>Daň</translation>
        </message>
        <message>
            <source>17712</source>
            <extracomment>On Panels</extracomment>
            <translation>Z kaziet</translation>
        </message>
        <message>
            <source>17713</source>
            <extracomment>Other</extracomment>
            <translation>Ostatné</translation>
        </message>
        <message>
            <source>17714</source>
            <extracomment>On Labour</extracomment>
            <translation>Z práce</translation>
        </message>
        <message>
            <source>17715</source>
            <extracomment>Street Address</extracomment>
            <translation>Ulica a číslo</translation>
        </message>
        <message>
            <source>17716</source>
            <extracomment>City &amp; Zip Code</extracomment>
            <translation>Mesto &amp; PSČ</translation>
        </message>
        <message>
            <source>17717</source>
            <extracomment>Phone</extracomment>
            <translation>Telefón</translation>
        </message>
        <message>
            <source>17718</source>
            <extracomment>Email</extracomment>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>17719</source>
            <extracomment>Supplier</extracomment>
            <translation>Dodávateľ</translation>
        </message>
        <message>
            <source>17720</source>
            <extracomment>Client</extracomment>
            <translation>Zákazník</translation>
        </message>
        <message>
            <source>17723</source>
            <extracomment>Only Surface</extracomment>
            <translation>Len plocha</translation>
        </message>
        <message>
            <source>17724</source>
            <extracomment>Rectangular Shape</extracomment>
            <translation>Obdĺžnikový tvar</translation>
        </message>
        <message>
            <source>17725</source>
            <extracomment>Polygonal Shape</extracomment>
            <translation>Mnohouholníkový tvar</translation>
        </message>
        <message>
            <source>17726</source>
            <extracomment>Guide spec</extracomment>
            <translation>Špecifikácia</translation>
        </message>
        <message>
            <source>17727</source>
            <extracomment>Acoustic</extracomment>
            <translation>Akustika</translation>
        </message>
        <message>
            <source>17728</source>
            <extracomment>Professional Mode</extracomment>
            <translation>Profesionálny režim</translation>
        </message>
        <message>
            <source>17729</source>
            <extracomment>All</extracomment>
            <translation>Všetko</translation>
        </message>
        <message>
            <source>17730</source>
            <extracomment>Wall Connector</extracomment>
            <translation>Stenová spojka</translation>
        </message>
        <message>
            <source>18455</source>
            <extracomment>The lines intersect.</extracomment>
            <translation>Čiary sa pretínajú.</translation>
        </message>
        <message>
            <source>18458</source>
            <extracomment>You have to add one more point.</extracomment>
            <translation>Musíte pridať ešte jeden bod.</translation>
        </message>
        <message>
            <source>18459</source>
            <extracomment>At least the minimum number of points has to be set.</extracomment>
            <translation>Treba zadať aspoň minimálny počet bodov.</translation>
        </message>
        <message>
            <source>18462</source>
            <extracomment>The value is too large. The old value is restored.</extracomment>
            <translation>Hodnota je príliš veľká. Obnovila sa pôvodná hodnota.</translation>
        </message>
        <message>
            <source>18463</source>
            <extracomment>Too many lights.</extracomment>
            <translation>Príliš veľa svietidiel.</translation>
        </message>
        <message>
            <source>18464</source>
            <extracomment>The column you have created lies inside another column. This is not allowed.</extracomment>
            <translation>Vytvorený stĺp leží vo vnútri iného stĺpa. To nie je povolené.</translation>
        </message>
        <message>
            <source>18466</source>
            <extracomment>You can add a new shape or replace the current shape. Do you want to add a new shape?</extracomment>
            <translation>Môžete pridať nový tvar alebo nahradiť aktuálny tvar. Chcete pridať nový tvar?</translation>
        </message>
        <message>
            <source>18467</source>
            <extracomment>Project Details</extracomment>
            <translation>Údaje o projekte</translation>
        </message>
        <message>
            <source>18468</source>
            <extracomment>Move the column to its new position</extracomment>
            <translation>Presuňte stĺp na novú polohu</translation>
        </message>
        <message>
            <source>18469</source>
            <extracomment>Ready</extracomment>
            <translation>Pripravené</translation>
        </message>
        <message>
            <source>18470</source>
            <extracomment>Move the mouse to choose the distance of the dimension line</extracomment>
            <translation>Pohybom myši vyberte vzdialenosť kóty</translation>
        </message>
        <message>
            <source>18471</source>
            <extracomment>Set the second point</extracomment>
            <translation>Zadajte druhý bod</translation>
        </message>
        <message>
            <source>18472</source>
            <extracomment>Click the reference point</extracomment>
            <translation>Kliknite na referenčný bod</translation>
        </message>
        <message>
            <source>18473</source>
            <extracomment>Set the first point</extracomment>
            <translation>Zadajte prvý bod</translation>
        </message>
        <message>
            <source>18474</source>
            <extracomment>To add a new grid system type with preselected data, you have to create one first. In the main program window, click "New Grid" and select all the required information.</extracomment>
            <translation>Ak chcete pridať nový typ systému roštu s predvolenými údajmi, musíte ho najprv vytvoriť. V hlavnom okne programu kliknite na „Nový rošt“ a vyberte všetky potrebné údaje.</translation>
        </message>
        <message>
            <source>18475</source>
            <extracomment>DATE</extracomment>
            <translation>DÁTUM</translation>
        </message>
        <message>
            <source>18476</source>
            <extracomment>REQUESTED DATE OF DELIVERY</extracomment>
            <translation>POŽADOVANÝ DÁTUM DODANIA</translation>
        </message>
        <message>
            <source>18477</source>
            <extracomment>ORDER NUMBER</extracomment>
            <translation>ČÍSLO OBJEDNÁVKY</translation>
        </message>
        <message>
            <source>18478</source>
            <extracomment>DELIVERY ADDRESS</extracomment>
            <translation>DODACIA ADRESA</translation>
        </message>
        <message>
            <source>18479</source>
            <extracomment>METHOD OF PAYMENT</extracomment>
            <translation>SPÔSOB PLATBY</translation>
        </message>
        <message>
            <source>18480</source>
            <extracomment>METHOD OF TRANSPORT</extracomment>
            <translation>SPÔSOB DOPRAVY</translation>
        </message>
        <message>
            <source>18481</source>
            <extracomment>ORDERED BY</extracomment>
            <translation>OBJEDNAL</translation>
        </message>
        <message>
            <source>18482</source>
            <extracomment>PREPAYMENT</extracomment>
            <translation>PLATBA VOPRED</translation>
        </message>
        <message>
            <source>18483</source>
            <extracomment>ON CREDIT</extracomment>
            <translation>NA ÚVER</translation>
        </message>
        <message>
            <source>18484</source>
            <extracomment>PICK-UP</extracomment>
            <translation>OSOBNÝ ODBER</translation>
        </message>
        <message>
            <source>18486</source>
            <extracomment>You placed lights in the grid layout graphically. The number of lights does not match the value entered before in the Grid Edit dialog box. It will be synchronized with the graphic layout.</extracomment>
            <translation>Svietidlá ste umiestnili do rozmiestnenia roštu graficky. Počet svietidiel nezodpovedá hodnote zadanej predtým v okne Úprava roštu. Zosúladí sa s grafickým rozmiestnením.</translation>
        </message>
        <message>
            <source>18495</source>
            <extracomment>The product data were updated successfully.</extracomment>
            <translation>Údaje o produktoch boli úspešne aktualizované.</translation>
        </message>
        <message>
            <source>18497</source>
            <extracomment>Error: only URLs beginning with https:// can be used.</extracomment>
            <translation>Chyba: použiť možno len adresy URL začínajúce na https://.</translation>
        </message>
        <message>
            <source>18500</source>
            <extracomment>Calculating results ...</extracomment>
            <translation>Počítajú sa výsledky ...</translation>
        </message>
        <message>
            <source>18501</source>
            <extracomment>Creating panels ...</extracomment>
            <translation>Vytvárajú sa kazety ...</translation>
        </message>
        <message>
            <source>18502</source>
            <extracomment>Processing ...</extracomment>
            <translation>Spracúva sa ...</translation>
        </message>
        <message>
            <source>18505</source>
            <extracomment>Client:</extracomment>
            <translation>Zákazník:</translation>
        </message>
        <message>
            <source>18506</source>
            <extracomment>Contact:</extracomment>
            <translation>Kontakt:</translation>
        </message>
        <message>
            <source>18511</source>
            <extracomment>Contact your Korvandel technical office for the text of this guide specification.</extracomment>
            <translation>Text tejto technickej špecifikácie si vyžiadajte od technického oddelenia Korvandel.</translation>
        </message>
        <message>
            <source>18512</source>
            <extracomment>Korvandel</extracomment>
            <translation>Korvandel</translation>
        </message>
        <message>
            <source>18513</source>
            <extracomment>Project Details</extracomment>
            <translation>Údaje o projekte</translation>
        </message>
        <message>
            <source>18516</source>
            <extracomment>You are running Quantora for the first time. Please select the program language and the country of the database file.</extracomment>
            <translation>Program Quantora spúšťate prvýkrát. Vyberte jazyk programu a krajinu dátového súboru.</translation>
        </message>
        <message>
            <source>18517</source>
            <extracomment>You can insert a column only in the active shape. Double-click the room to activate it.</extracomment>
            <translation>Stĺp môžete vložiť len do aktívneho tvaru. Miestnosť aktivujete dvojitým kliknutím.</translation>
        </message>
        <message>
            <source>18518</source>
            <extracomment>A column cannot lie inside another column.</extracomment>
            <translation>Stĺp nemôže ležať vo vnútri iného stĺpa.</translation>
        </message>
        <message>
            <source>18519</source>
            <extracomment>Detailed</extracomment>
            <translation>Podrobné</translation>
        </message>
        <message>
            <source>18520</source>
            <extracomment>New Ceiling System Name</extracomment>
            <translation>Názov nového stropného systému</translation>
        </message>
        <message>
            <source>18521</source>
            <extracomment>Detailed results</extracomment>
            <translation>Podrobné výsledky</translation>
        </message>
        <message>
            <source>18522</source>
            <extracomment>Overhead and Profit</extracomment>
            <translation>Réžia a zisk</translation>
        </message>
        <message>
            <source>18523</source>
            <extracomment>Waste Results</extracomment>
            <translation>Výsledky odpadu</translation>
        </message>
        <message>
            <source>18524</source>
            <extracomment>Order Form</extracomment>
            <translation>Objednávkový formulár</translation>
        </message>
        <message>
            <source>18526</source>
            <extracomment>English UK</extracomment>
            <translation>Angličtina (Veľká Británia)</translation>
        </message>
        <message>
            <source>18527</source>
            <extracomment>English US</extracomment>
            <translation>Angličtina (USA)</translation>
        </message>
        <message>
            <source>18528</source>
            <extracomment>Spanish</extracomment>
            <translation>Španielčina</translation>
        </message>
        <message>
            <source>18529</source>
            <extracomment>German</extracomment>
            <translation>Nemčina</translation>
        </message>
        <message>
            <source>18530</source>
            <extracomment>French</extracomment>
            <translation>Francúzština</translation>
        </message>
        <message>
            <source>18531</source>
            <extracomment>Russian</extracomment>
            <translation>Ruština</translation>
        </message>
        <message>
            <source>18532</source>
            <extracomment>Polish</extracomment>
            <translation>Poľština</translation>
        </message>
        <message>
            <source>18533</source>
            <extracomment>Chinese</extracomment>
            <translation>Čínština</translation>
        </message>
        <message>
            <source>18534</source>
            <extracomment>Quantora: Results for Labour Cost Calculations - </extracomment>
            <translation>Quantora: výsledky výpočtu nákladov na prácu - </translation>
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
            <translation>Hodnota</translation>
        </message>
        <message>
            <source>18545</source>
            <extracomment>( Main )</extracomment>
            <translation>( Hlavný )</translation>
        </message>
        <message>
            <source>18546</source>
            <extracomment>( Secondary )</extracomment>
            <translation>( Sekundárny )</translation>
        </message>
        <message>
            <source>18547</source>
            <extracomment>( Channel )</extracomment>
            <translation>( U-profil )</translation>
        </message>
        <message>
            <source>18548</source>
            <extracomment>Properties</extracomment>
            <translation>Vlastnosti</translation>
        </message>
        <message>
            <source>18549</source>
            <extracomment>Arabic (Windows)</extracomment>
            <translation>Arabčina (Windows)</translation>
        </message>
        <message>
            <source>18550</source>
            <extracomment>Baltic (Windows)</extracomment>
            <translation>Pobaltské jazyky (Windows)</translation>
        </message>
        <message>
            <source>18551</source>
            <extracomment>Central European (ISO)</extracomment>
            <translation>Stredoeurópske (ISO)</translation>
        </message>
        <message>
            <source>18552</source>
            <extracomment>Central European (Windows)</extracomment>
            <translation>Stredoeurópske (Windows)</translation>
        </message>
        <message>
            <source>18553</source>
            <extracomment>Chinese Simplified (GB2312)</extracomment>
            <translation>Zjednodušená čínština (GB2312)</translation>
        </message>
        <message>
            <source>18554</source>
            <extracomment>Chinese Simplified (HZ)</extracomment>
            <translation>Zjednodušená čínština (HZ)</translation>
        </message>
        <message>
            <source>18555</source>
            <extracomment>Chinese Traditional (Big5)</extracomment>
            <translation>Tradičná čínština (Big5)</translation>
        </message>
        <message>
            <source>18556</source>
            <extracomment>Cyrillic (KOI8-R)</extracomment>
            <translation>Cyrilika (KOI8-R)</translation>
        </message>
        <message>
            <source>18557</source>
            <extracomment>Cyrillic (Windows)</extracomment>
            <translation>Cyrilika (Windows)</translation>
        </message>
        <message>
            <source>18558</source>
            <extracomment>Greek (Windows)</extracomment>
            <translation>Gréčtina (Windows)</translation>
        </message>
        <message>
            <source>18559</source>
            <extracomment>Hebrew (Windows)</extracomment>
            <translation>Hebrejčina (Windows)</translation>
        </message>
        <message>
            <source>18560</source>
            <extracomment>Japanese (JIS)</extracomment>
            <translation>Japončina (JIS)</translation>
        </message>
        <message>
            <source>18561</source>
            <extracomment>Korean</extracomment>
            <translation>Kórejčina</translation>
        </message>
        <message>
            <source>18562</source>
            <extracomment>Korean (EUC)</extracomment>
            <translation>Kórejčina (EUC)</translation>
        </message>
        <message>
            <source>18563</source>
            <extracomment>Latin 9 (ISO)</extracomment>
            <translation>Latinka 9 (ISO)</translation>
        </message>
        <message>
            <source>18564</source>
            <extracomment>Thai (Windows)</extracomment>
            <translation>Thajčina (Windows)</translation>
        </message>
        <message>
            <source>18565</source>
            <extracomment>Turkish (Windows)</extracomment>
            <translation>Turečtina (Windows)</translation>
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
            <translation>Vietnamčina (Windows)</translation>
        </message>
        <message>
            <source>18569</source>
            <extracomment>Western European (ISO)</extracomment>
            <translation>Západoeurópske (ISO)</translation>
        </message>
        <message>
            <source>18570</source>
            <extracomment>Western European (Windows)</extracomment>
            <translation>Západoeurópske (Windows)</translation>
        </message>
        <message>
            <source>18571</source>
            <extracomment>None</extracomment>
            <translation>Žiadne</translation>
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
            <translation>Nedefinované</translation>
        </message>
        <message>
            <source>18576</source>
            <extracomment>Low</extracomment>
            <translation>Nízka</translation>
        </message>
        <message>
            <source>18577</source>
            <extracomment>Normal</extracomment>
            <translation>Normálna</translation>
        </message>
        <message>
            <source>18578</source>
            <extracomment>High</extracomment>
            <translation>Vysoká</translation>
        </message>
        <message>
            <source>18579</source>
            <extracomment>ANY_IP_ADDRESS</extracomment>
            <translation>ANY_IP_ADDRESS</translation>
        </message>
        <message>
            <source>18580</source>
            <extracomment>Please specify a valid SMTP host.</extracomment>
            <translation>Zadajte platný hostiteľ SMTP.</translation>
        </message>
        <message>
            <source>18581</source>
            <extracomment>Please specify a valid user name.</extracomment>
            <translation>Zadajte platné používateľské meno.</translation>
        </message>
        <message>
            <source>18582</source>
            <extracomment>You need to configure your settings first.</extracomment>
            <translation>Najprv musíte nakonfigurovať nastavenia.</translation>
        </message>
        <message>
            <source>18585</source>
            <extracomment>Dorado</extracomment>
            <translation>Dorado</translation>
        </message>
        <message>
            <source>18586</source>
            <extracomment>The operation was not completed successfully. Please check your Internet connection and firewall settings and try again.</extracomment>
            <translation>Operácia nebola úspešne dokončená. Skontrolujte pripojenie na internet a nastavenia brány firewall a skúste to znova.</translation>
        </message>
        <message>
            <source>18588</source>
            <extracomment>Hold down clip</extracomment>
            <translation>Prítlačná spona</translation>
        </message>
        <message>
            <source>18589</source>
            <extracomment>Dutch</extracomment>
            <translation>Holandčina</translation>
        </message>
        <message>
            <source>18590</source>
            <extracomment>The data file does not exist. Would you like to download it from the Internet?</extracomment>
            <translation>Dátový súbor neexistuje. Chcete ho stiahnuť z internetu?</translation>
        </message>
        <message>
            <source>18591</source>
            <extracomment>There are currently no ceiling systems available for the selected country. Please go to the Tools/Options menu and select another country on the Regional Settings tab.</extracomment>
            <translation>Pre vybranú krajinu momentálne nie sú k dispozícii žiadne stropné systémy. Prejdite do ponuky Nástroje/Možnosti a na karte Miestne nastavenia vyberte inú krajinu.</translation>
        </message>
        <message>
            <source>18592</source>
            <extracomment>Page %d of %d</extracomment>
            <translation>Strana %d z %d</translation>
        </message>
        <message>
            <source>18593</source>
            <extracomment>Italian</extracomment>
            <translation>Taliančina</translation>
        </message>
        <message>
            <source>18594</source>
            <extracomment>None</extracomment>
            <translation>Žiadna</translation>
        </message>
        <message>
            <source>18595</source>
            <extracomment>Solid</extracomment>
            <translation>Plná</translation>
        </message>
        <message>
            <source>18596</source>
            <extracomment>Dashed</extracomment>
            <translation>Prerušovaná</translation>
        </message>
        <message>
            <source>18597</source>
            <extracomment>A non-corrosive hanger has been selected. This hanger is only available in the standard length.</extracomment>
            <translation>Bol vybraný antikorózny záves. Tento záves je k dispozícii len v štandardnej dĺžke.</translation>
        </message>
        <message>
            <source>18598</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. Select a different hanger, decrease the plenum depth or select a connection that extends the hanger, if one is available. Click Yes to change the selection or No to continue.</extracomment>
            <translation>Výška medzistropného priestoru je väčšia ako maximálna dĺžka vybraného závesu. Vyberte iný záves, zmenšite výšku medzistropného priestoru alebo vyberte spoj, ktorý záves predĺži, ak je k dispozícii. Kliknutím na Áno zmeníte výber, kliknutím na Nie pokračujete.</translation>
        </message>
        <message>
            <source>18599</source>
            <extracomment>Important Notices:</extracomment>
            <translation>Dôležité upozornenia:</translation>
        </message>
        <message>
            <source>18601</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. You should change your selection.</extracomment>
            <translation>Výška medzistropného priestoru je väčšia ako maximálna dĺžka vybraného závesu. Mali by ste zmeniť výber.</translation>
        </message>
        <message>
            <source>18602</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora od Korvandel</translation>
        </message>
        <message>
            <source>18611</source>
            <extracomment>This file is not a Quantora project.</extracomment>
            <translation>Tento súbor nie je projekt Quantora.</translation>
        </message>
        <message>
            <source>32839</source>
            <extracomment>The points of a dimension line cannot be equal. Set the second point again.</extracomment>
            <translation>Body kóty nemôžu byť rovnaké. Zadajte druhý bod znova.</translation>
        </message>
        <message>
            <source>32860</source>
            <extracomment>Order to</extracomment>
            <translation>Objednávka pre</translation>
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
            <translation>Kliknite sem, ak chcete vypočítať dobu dozvuku miestnosti.</translation>
        </message>
        <message>
            <source>32880</source>
            <extracomment>Click here if you want to create a guide specification for a suspended ceiling system.</extracomment>
            <translation>Kliknite sem, ak chcete vytvoriť technickú špecifikáciu systému podhľadu.</translation>
        </message>
        <message>
            <source>32881</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling without drawing the room's shape.</extracomment>
            <translation>Kliknite sem, ak chcete vypočítať množstvo všetkých položiek stropu bez kreslenia tvaru miestnosti.</translation>
        </message>
        <message>
            <source>32882</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a rectangular room.</extracomment>
            <translation>Kliknite sem, ak chcete vypočítať množstvo všetkých prvkov potrebných pre strop obdĺžnikovej miestnosti.</translation>
        </message>
        <message>
            <source>32883</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a polygonal room.</extracomment>
            <translation>Kliknite sem, ak chcete vypočítať množstvo všetkých prvkov potrebných pre strop mnohouholníkovej miestnosti.</translation>
        </message>
        <message>
            <source>32884</source>
            <extracomment>Click here if you want to use all the program's features without any automatic assistance - Professional Mode.</extracomment>
            <translation>Kliknite sem, ak chcete používať všetky funkcie programu bez automatickej pomoci – profesionálny režim.</translation>
        </message>
        <message>
            <source>32885</source>
            <extracomment>Company Name</extracomment>
            <translation>Názov firmy</translation>
        </message>
        <message>
            <source>32886</source>
            <extracomment>Tel./Fax.</extracomment>
            <translation>Tel./fax</translation>
        </message>
        <message>
            <source>32887</source>
            <extracomment>Product name</extracomment>
            <translation>Názov produktu</translation>
        </message>
        <message>
            <source>32888</source>
            <extracomment>Product code</extracomment>
            <translation>Kód produktu</translation>
        </message>
        <message>
            <source>32889</source>
            <extracomment>sf./feet</extracomment>
            <translation>ft²/ft</translation>
        </message>
        <message>
            <source>32891</source>
            <extracomment>Comments:</extracomment>
            <translation>Poznámky:</translation>
        </message>
        <message>
            <source>32894</source>
            <extracomment>Cross Sections</extracomment>
            <translation>Priečne profily</translation>
        </message>
        <message>
            <source>32895</source>
            <extracomment>Perimeter Trims</extracomment>
            <translation>Obvodové lišty</translation>
        </message>
        <message>
            <source>32896</source>
            <extracomment>Lights</extracomment>
            <translation>Svietidlá</translation>
        </message>
        <message>
            <source>32897</source>
            <extracomment>An error occurred during the import.</extracomment>
            <translation>Pri importe sa vyskytla chyba.</translation>
        </message>
        <message>
            <source>32898</source>
            <extracomment>The imported shape is too small. Do you still want to import this shape?</extracomment>
            <translation>Importovaný tvar je príliš malý. Chcete ho napriek tomu importovať?</translation>
        </message>
        <message>
            <source>32899</source>
            <extracomment>Nothing to import in layer %s.</extracomment>
            <translation>Vo vrstve %s nie je čo importovať.</translation>
        </message>
        <message>
            <source>32900</source>
            <extracomment>You did not set the area. The area is 0. Do you still want to close this dialog?</extracomment>
            <translation>Nenastavili ste plochu. Plocha je 0. Chcete napriek tomu zatvoriť toto okno?</translation>
        </message>
        <message>
            <source>32901</source>
            <extracomment>You have to create a shape before using the acoustic module.</extracomment>
            <translation>Pred použitím akustického modulu musíte vytvoriť tvar.</translation>
        </message>
        <message>
            <source>32902</source>
            <extracomment>The data are not compatible. Do you want to synchronize the data?</extracomment>
            <translation>Údaje nie sú kompatibilné. Chcete údaje zosúladiť?</translation>
        </message>
        <message>
            <source>32903</source>
            <extracomment>Spot Light</extracomment>
            <translation>Bodové svietidlo</translation>
        </message>
        <message>
            <source>32904</source>
            <extracomment>Modular Light</extracomment>
            <translation>Modulové svietidlo</translation>
        </message>
        <message>
            <source>32905</source>
            <extracomment>(none)</extracomment>
            <translation>(žiadne)</translation>
        </message>
        <message>
            <source>32906</source>
            <extracomment>The lines do not intersect.</extracomment>
            <translation>Čiary sa nepretínajú.</translation>
        </message>
        <message>
            <source>32907</source>
            <extracomment>Legend</extracomment>
            <translation>Legenda</translation>
        </message>
        <message>
            <source>32908</source>
            <extracomment>Semi-concealed H2J2</extracomment>
            <translation>Polozapustený H2J2</translation>
        </message>
        <message>
            <source>32909</source>
            <extracomment>Semi-concealed QV2</extracomment>
            <translation>Polozapustený QV2</translation>
        </message>
        <message>
            <source>32910</source>
            <extracomment>Secondary Grid</extracomment>
            <translation>Sekundárny rošt</translation>
        </message>
        <message>
            <source>32911</source>
            <extracomment>Primary Grid</extracomment>
            <translation>Primárny rošt</translation>
        </message>
        <message>
            <source>32912</source>
            <extracomment>The distance between hangers is too large; the maximum distance is:</extracomment>
            <translation>Vzdialenosť medzi závesmi je príliš veľká; maximálna vzdialenosť je:</translation>
        </message>
        <message>
            <source>32915</source>
            <extracomment>The selected hanger is not compatible with this plenum depth. You have to select a new hanger.</extracomment>
            <translation>Vybraný záves nie je vhodný pre túto výšku medzistropného priestoru. Musíte vybrať iný záves.</translation>
        </message>
        <message>
            <source>32916</source>
            <extracomment>A new product data file is available. Choose OK to update, or Cancel to skip the update.</extracomment>
            <translation>K dispozícii je nový súbor údajov o produktoch. Kliknutím na OK ho aktualizujete, kliknutím na Zrušiť aktualizáciu preskočíte.</translation>
        </message>
        <message>
            <source>32917</source>
            <extracomment>No new product data file is available. Your product data file is up to date.</extracomment>
            <translation>Nový súbor údajov o produktoch nie je k dispozícii. Váš súbor údajov o produktoch je aktuálny.</translation>
        </message>
        <message>
            <source>32918</source>
            <extracomment>A new version of Ceiling Quantora is available. Do you want to go to the download page?</extracomment>
            <translation>K dispozícii je nová verzia Ceiling Quantora. Chcete prejsť na stránku na stiahnutie?</translation>
        </message>
        <message>
            <source>32919</source>
            <extracomment>The custom panel size is out of range. Possible values are between %.2f and %.2f.</extracomment>
            <translation>Vlastný rozmer kazety je mimo rozsahu. Možné hodnoty sú od %.2f do %.2f.</translation>
        </message>
        <message>
            <source>32920</source>
            <extracomment>Pounds</extracomment>
            <translation>Libry</translation>
        </message>
        <message>
            <source>32921</source>
            <extracomment>No data available for the current selection.</extracomment>
            <translation>Pre aktuálny výber nie sú k dispozícii žiadne údaje.</translation>
        </message>
        <message>
            <source>32922</source>
            <extracomment>The hanger distance is too small. A larger hanger distance has to be set.</extracomment>
            <translation>Vzdialenosť závesov je príliš malá. Treba nastaviť väčšiu vzdialenosť závesov.</translation>
        </message>
        <message>
            <source>32923</source>
            <extracomment>Length is less than or equal to 2 x width</extracomment>
            <translation>Dĺžka je menšia alebo rovná 2 x šírka</translation>
        </message>
        <message>
            <source>32924</source>
            <extracomment>Length is greater than 2 x width</extracomment>
            <translation>Dĺžka je väčšia ako 2 x šírka</translation>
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
            <translation>Pomocníka zobrazíte stlačením klávesu F1</translation>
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
            <translation>Nie je vybraná žiadna položka.</translation>
        </message>
        <message>
            <source>3</source>
            <extracomment>The file is corrupt.</extracomment>
            <translation>Súbor je poškodený.</translation>
        </message>
        <message>
            <source>4</source>
            <extracomment>You cannot modify the base material.</extracomment>
            <translation>Základný materiál nemožno upraviť.</translation>
        </message>
        <message>
            <source>5</source>
            <extracomment>Invalid count.</extracomment>
            <translation>Neplatný počet.</translation>
        </message>
        <message>
            <source>6</source>
            <extracomment>Invalid length.</extracomment>
            <translation>Neplatná dĺžka.</translation>
        </message>
        <message>
            <source>7</source>
            <extracomment>This selection already exists.</extracomment>
            <translation>Tento výber už existuje.</translation>
        </message>
        <message>
            <source>8</source>
            <extracomment>This material is already selected with a different surface value.
Do you want to update it with the surface you selected?</extracomment>
            <translation>Tento materiál je už vybraný s inou hodnotou plochy.
Chcete ho aktualizovať na vybranú plochu?</translation>
        </message>
        <message>
            <source>9</source>
            <extracomment>The total is over 100%.</extracomment>
            <translation>Súčet presahuje 100%.</translation>
        </message>
        <message>
            <source>10</source>
            <extracomment>Out of memory: the data cannot be initialized.</extracomment>
            <translation>Nedostatok pamäte: údaje nemožno inicializovať.</translation>
        </message>
        <message>
            <source>11</source>
            <extracomment>No material selected for wall no. %d.</extracomment>
            <translation>Pre stenu č. %d nie je vybraný materiál.</translation>
        </message>
        <message>
            <source>12</source>
            <extracomment>No material selected for the floor.</extracomment>
            <translation>Pre podlahu nie je vybraný materiál.</translation>
        </message>
        <message>
            <source>13</source>
            <extracomment>No material selected for the ceiling.</extracomment>
            <translation>Pre strop nie je vybraný materiál.</translation>
        </message>
        <message>
            <source>15</source>
            <extracomment>The height is not valid.</extracomment>
            <translation>Výška nie je platná.</translation>
        </message>
        <message>
            <source>17</source>
            <extracomment>Acoustic Report</extracomment>
            <translation>Akustická správa</translation>
        </message>
        <message>
            <source>18</source>
            <extracomment>Ceiling</extracomment>
            <translation>Strop</translation>
        </message>
        <message>
            <source>19</source>
            <extracomment>Floor</extracomment>
            <translation>Podlaha</translation>
        </message>
        <message>
            <source>20</source>
            <extracomment>Walls</extracomment>
            <translation>Steny</translation>
        </message>
        <message>
            <source>21</source>
            <extracomment>Wall no.</extracomment>
            <translation>Stena č.</translation>
        </message>
        <message>
            <source>22</source>
            <extracomment>Material</extracomment>
            <translation>Materiál</translation>
        </message>
        <message>
            <source>23</source>
            <extracomment>Surface </extracomment>
            <translation>Plocha </translation>
        </message>
        <message>
            <source>24</source>
            <extracomment>Objects</extracomment>
            <translation>Objekty</translation>
        </message>
        <message>
            <source>25</source>
            <extracomment>Reverberation Time (in seconds)</extracomment>
            <translation>Doba dozvuku (v sekundách)</translation>
        </message>
        <message>
            <source>26</source>
            <extracomment>Frequency (Hz)     :</extracomment>
            <translation>Frekvencia (Hz)    :</translation>
        </message>
        <message>
            <source>27</source>
            <extracomment>Recommended RT     :</extracomment>
            <translation>Odporúčaná RT      :</translation>
        </message>
        <message>
            <source>28</source>
            <extracomment>RT  Without Treatm.:</extracomment>
            <translation>RT bez úpravy      :</translation>
        </message>
        <message>
            <source>29</source>
            <extracomment>RT With Treatment  :</extracomment>
            <translation>RT s úpravou       :</translation>
        </message>
        <message>
            <source>30</source>
            <extracomment>Sound Reduction(dB):</extracomment>
            <translation>Útlm zvuku (dB)    :</translation>
        </message>
        <message>
            <source>31</source>
            <extracomment>Height of the room :</extracomment>
            <translation>Výška miestnosti   :</translation>
        </message>
        <message>
            <source>32</source>
            <extracomment>Volume of the room :</extracomment>
            <translation>Objem miestnosti   :</translation>
        </message>
        <message>
            <source>33</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, m²)</extracomment>
            <translation>Priemerná ekvivalentná pohltivá plocha miestnosti (250-2000Hz, m²)</translation>
        </message>
        <message>
            <source>36</source>
            <extracomment>Materials used</extracomment>
            <translation>Použité materiály</translation>
        </message>
        <message>
            <source>37</source>
            <extracomment>Area(m2)</extracomment>
            <translation>Plocha(m2)</translation>
        </message>
        <message>
            <source>38</source>
            <extracomment>Name</extracomment>
            <translation>Názov</translation>
        </message>
        <message>
            <source>39</source>
            <extracomment> Basic Surf.: </extracomment>
            <translation> Zákl. povrch: </translation>
        </message>
        <message>
            <source>40</source>
            <extracomment> Treatment:</extracomment>
            <translation> Úprava:</translation>
        </message>
        <message>
            <source>44</source>
            <extracomment>Number</extracomment>
            <translation>Počet</translation>
        </message>
        <message>
            <source>46</source>
            <extracomment>Number:</extracomment>
            <translation>Počet:</translation>
        </message>
        <message>
            <source>47</source>
            <extracomment>No treatment selected.</extracomment>
            <translation>Nie je vybraná žiadna úprava.</translation>
        </message>
        <message>
            <source>48</source>
            <extracomment>List of objects in the room:</extracomment>
            <translation>Zoznam objektov v miestnosti:</translation>
        </message>
        <message>
            <source>49</source>
            <extracomment>New Object</extracomment>
            <translation>Nový objekt</translation>
        </message>
        <message>
            <source>50</source>
            <extracomment>Edit Treatment</extracomment>
            <translation>Zmeniť úpravu</translation>
        </message>
        <message>
            <source>51</source>
            <extracomment>Edit Object</extracomment>
            <translation>Upraviť objekt</translation>
        </message>
        <message>
            <source>52</source>
            <extracomment>New Treatment</extracomment>
            <translation>Nová úprava</translation>
        </message>
        <message>
            <source>53</source>
            <extracomment>This program, which uses the Sabine formula to calculate reverberation times, should be considered as giving indicative results only.  It is intended to be used for acoustically non-critical spaces such as offices, classrooms, restaurants, meeting rooms etc with volumes less than about 500m3. For other larger or more critical situations the specialist advice of an acoustician is recommended.</extracomment>
            <translation>Tento program, ktorý počíta doby dozvuku podľa Sabineho vzorca, treba považovať len za orientačný. Je určený pre akusticky nekritické priestory, ako sú kancelárie, učebne, reštaurácie, zasadačky a pod., s objemom menším než približne 500 m³. Pre iné, väčšie alebo kritickejšie situácie sa odporúča odborná rada akustika.</translation>
        </message>
        <message>
            <source>54</source>
            <extracomment>Average Alpha S    :</extracomment>
            <translation>Priemerné alfa S   :</translation>
        </message>
        <message>
            <source>55</source>
            <extracomment>Building</extracomment>
            <translation>Budova</translation>
        </message>
        <message>
            <source>56</source>
            <extracomment>Room no.</extracomment>
            <translation>Miestnosť č.</translation>
        </message>
        <message>
            <source>59</source>
            <extracomment>Columns</extracomment>
            <translation>Stĺpy</translation>
        </message>
        <message>
            <source>60</source>
            <extracomment>Column no.</extracomment>
            <translation>Stĺp č.</translation>
        </message>
        <message>
            <source>62</source>
            <extracomment>The selected material is already used as a treatment material.</extracomment>
            <translation>Vybraný materiál sa už používa ako materiál úpravy.</translation>
        </message>
        <message>
            <source>63</source>
            <extracomment>No material selected for column %d.</extracomment>
            <translation>Pre stĺp %d nie je vybraný materiál.</translation>
        </message>
        <message>
            <source>64</source>
            <extracomment> Windows:</extracomment>
            <translation> Okná:</translation>
        </message>
        <message>
            <source>65</source>
            <extracomment> Doors:</extracomment>
            <translation> Dvere:</translation>
        </message>
        <message>
            <source>66</source>
            <extracomment> Other material:</extracomment>
            <translation> Iný materiál:</translation>
        </message>
        <message>
            <source>67</source>
            <extracomment>RT - Reverberation time</extracomment>
            <translation>RT – doba dozvuku</translation>
        </message>
        <message>
            <source>68</source>
            <extracomment>Important Notice</extracomment>
            <translation>Dôležité upozornenie</translation>
        </message>
        <message>
            <source>69</source>
            <extracomment>Acoustic</extracomment>
            <translation>Akustika</translation>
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
            <translation>Plocha(ft²)</translation>
        </message>
        <message>
            <source>79</source>
            <extracomment>Saving the chart failed.
Please check the destination and try again.</extracomment>
            <translation>Graf sa nepodarilo uložiť.
Skontrolujte cieľové umiestnenie a skúste to znova.</translation>
        </message>
        <message>
            <source>80</source>
            <extracomment>RT (difference)</extracomment>
            <translation>RT (rozdiel)</translation>
        </message>
        <message>
            <source>81</source>
            <extracomment>Reverberation Time without and with treatment</extracomment>
            <translation>Doba dozvuku bez úpravy a s úpravou</translation>
        </message>
        <message>
            <source>82</source>
            <extracomment>Frequency in Hz</extracomment>
            <translation>Frekvencia v Hz</translation>
        </message>
        <message>
            <source>83</source>
            <extracomment>Reverberation time in seconds</extracomment>
            <translation>Doba dozvuku v sekundách</translation>
        </message>
        <message>
            <source>84</source>
            <extracomment>Min-Max</extracomment>
            <translation>Min.-max.</translation>
        </message>
        <message>
            <source>85</source>
            <extracomment>w/o Treat.</extracomment>
            <translation>bez úpr.</translation>
        </message>
        <message>
            <source>86</source>
            <extracomment>w. Treat.</extracomment>
            <translation>s úpr.</translation>
        </message>
        <message>
            <source>87</source>
            <extracomment>Hz: %s, RT: %0.2f</extracomment>
            <translation>Hz: %s, RT: %0.2f</translation>
        </message>
        <message>
            <source>88</source>
            <extracomment>Resulting Reverberation Time (RT) with applied treatment; the value shown in brackets is the difference between this and the recommended (average) value.</extracomment>
            <translation>Výsledná doba dozvuku (RT) s použitou úpravou; hodnota v zátvorkách je rozdiel medzi ňou a odporúčanou (priemernou) hodnotou.</translation>
        </message>
        <message>
            <source>89</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, sf)</extracomment>
            <translation>Priemerná ekvivalentná pohltivá plocha miestnosti (250-2000Hz, ft²)</translation>
        </message>
        <message>
            <source>90</source>
            <extracomment>The room absorbs no sound at %s: the reverberation time cannot be computed.</extracomment>
            <translation>Miestnosť pri %s nepohlcuje žiadny zvuk: dobu dozvuku nemožno vypočítať.</translation>
        </message>
        <message>
            <source>91</source>
            <extracomment>The volume of the room is not above 0: the reverberation time cannot be computed.</extracomment>
            <translation>Objem miestnosti nie je väčší ako 0: dobu dozvuku nemožno vypočítať.</translation>
        </message>
        <message>
            <source>92</source>
            <extracomment>The material "%s" is not in the acoustic database.</extracomment>
            <translation>Materiál „%s“ nie je v akustickej databáze.</translation>
        </message>
        <message>
            <source>17731</source>
            <extracomment>- without treatment and without objects:</extracomment>
            <translation>- bez úpravy a bez objektov:</translation>
        </message>
        <message>
            <source>17732</source>
            <extracomment>- with treatment and without objects:</extracomment>
            <translation>- s úpravou a bez objektov:</translation>
        </message>
        <message>
            <source>17733</source>
            <extracomment>- without treatment and with objects:</extracomment>
            <translation>- bez úpravy a s objektmi:</translation>
        </message>
        <message>
            <source>17734</source>
            <extracomment>- with treatment and with objects:</extracomment>
            <translation>- s úpravou a s objektmi:</translation>
        </message>
        <message>
            <source>17735</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora od Korvandel</translation>
        </message>
    </context>
</TS>
