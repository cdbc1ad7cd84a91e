<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_GB">
    <context>
        <name>AcousticRoomType</name>
        <message>
            <source>Office</source>
            <translation>Biuro</translation>
        </message>
        <message>
            <source>Classroom</source>
            <translation>Sala lekcyjna</translation>
        </message>
        <message>
            <source>Conference room</source>
            <translation>Sala konferencyjna</translation>
        </message>
        <message>
            <source>Open-plan office</source>
            <translation>Biuro typu open space</translation>
        </message>
        <message>
            <source>Restaurant</source>
            <translation>Restauracja</translation>
        </message>
        <message>
            <source>Sports hall</source>
            <translation>Hala sportowa</translation>
        </message>
        <message>
            <source>Concert hall</source>
            <translation>Sala koncertowa</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlg</name>
        <message>
            <source>About Ceiling Quantora</source>
            <translation>O programie Ceiling Quantora</translation>
        </message>
        <message>
            <source>Ceiling Quantora Version %1
Copyright © 2005-XXXX Quantora</source>
            <translation>Ceiling Quantora wersja %1
Copyright © 2005-XXXX Quantora</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlgModel</name>
        <message>
            <source>Version %1</source>
            <translation>Wersja %1</translation>
        </message>
        <message>
            <source>All rights reserved.</source>
            <translation>Wszelkie prawa zastrzeżone.</translation>
        </message>
        <message>
            <source>Suspended ceiling planning and take-off</source>
            <translation>Projektowanie sufitów podwieszanych i zestawienie materiałów</translation>
        </message>
        <message>
            <source>Programmed by </source>
            <translation>Autorzy programu: </translation>
        </message>
        <message>
            <source>The Quantora developers</source>
            <translation>Twórcy programu Quantora</translation>
        </message>
        <message>
            <source>Built with the Qt toolkit</source>
            <translation>Zbudowano przy użyciu biblioteki Qt</translation>
        </message>
        <message>
            <source>and other contributors</source>
            <translation>i inni współtwórcy</translation>
        </message>
        <message>
            <source>SQLite is in the public domain</source>
            <translation>SQLite jest w domenie publicznej</translation>
        </message>
        <message>
            <source>Thanks to </source>
            <translation>Podziękowania dla: </translation>
        </message>
        <message>
            <source>The ceiling systems division</source>
            <translation>Dział systemów sufitowych</translation>
        </message>
        <message>
            <source>everyone who tested and reported</source>
            <translation>wszystkich, którzy testowali i zgłaszali błędy</translation>
        </message>
        <message>
            <source>our planners</source>
            <translation>naszych projektantów</translation>
        </message>
        <message>
            <source>our installers</source>
            <translation>naszych montażystów</translation>
        </message>
        <message>
            <source>our customers</source>
            <translation>naszych klientów</translation>
        </message>
        <message>
            <source>Build ID: %1</source>
            <translation>Identyfikator kompilacji: %1</translation>
        </message>
    </context>
    <context>
        <name>CAcousticGraph</name>
        <message>
            <source>Graphical Results</source>
            <translation>Wyniki graficzne</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Kopiuj do schowka</translation>
        </message>
        <message>
            <source>Copy the chart to the clipboard as a picture</source>
            <translation>Kopiuj wykres do schowka jako obraz</translation>
        </message>
        <message>
            <source>&amp;Print ...</source>
            <translation>&amp;Drukuj ...</translation>
        </message>
        <message>
            <source>Print the chart on one page with a header</source>
            <translation>Drukuj wykres na jednej stronie z nagłówkiem</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>Zapi&amp;sz</translation>
        </message>
        <message>
            <source>Save the chart as a BMP, JPEG, GIF or PNG picture</source>
            <translation>Zapisz wykres jako obraz BMP, JPEG, GIF lub PNG</translation>
        </message>
        <message>
            <source>The chart could not be printed.</source>
            <translation>Nie można wydrukować wykresu.</translation>
        </message>
        <message>
            <source>Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif|PNG Image (*.png)|*.png||</source>
            <translation>Obraz bitmapy (*.bmp)|*.bmp|Obraz JPEG (*.jpg)|*.jpg|Obraz GIF (*.gif)|*.gif|Obraz PNG (*.png)|*.png||</translation>
        </message>
        <message>
            <source>Save Chart</source>
            <translation>Zapisz wykres</translation>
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
            <translation>Okno danych</translation>
        </message>
        <message>
            <source>&amp;Structure</source>
            <translation>&amp;Struktura</translation>
        </message>
        <message>
            <source>Rooms and their surfaces</source>
            <translation>Pomieszczenia i ich powierzchnie</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Pomieszczenie</translation>
        </message>
        <message>
            <source>Height of the room</source>
            <translation>Wysokość pomieszczenia</translation>
        </message>
        <message>
            <source>&amp;Height %1:</source>
            <translation>&amp;Wysokość %1:</translation>
        </message>
        <message>
            <source>Volume %1:</source>
            <translation>Kubatura %1:</translation>
        </message>
        <message>
            <source>&amp;Clear all selections</source>
            <translation>Wyczyść cały w&amp;ybór</translation>
        </message>
        <message>
            <source>Remove every material, door and window of the room</source>
            <translation>Usuń wszystkie materiały, drzwi i okna pomieszczenia</translation>
        </message>
        <message>
            <source>Use of the room</source>
            <translation>Przeznaczenie pomieszczenia</translation>
        </message>
        <message>
            <source>Ty&amp;pe:</source>
            <translation>&amp;Typ:</translation>
        </message>
        <message>
            <source>Recommended for 500Hz:</source>
            <translation>Zalecane dla 500Hz:</translation>
        </message>
        <message>
            <source>Basic Surface</source>
            <translation>Powierzchnia podstawowa</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Dodaj</translation>
        </message>
        <message>
            <source>Choose the basic material</source>
            <translation>Wybierz materiał podstawowy</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edytuj</translation>
        </message>
        <message>
            <source>Change the selected material, window or door</source>
            <translation>Zmień wybrany materiał, okno lub drzwi</translation>
        </message>
        <message>
            <source>Add a window</source>
            <translation>Dodaj okno</translation>
        </message>
        <message>
            <source>Add a door</source>
            <translation>Dodaj drzwi</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>Remove the selected window or door</source>
            <translation>Usuń wybrane okno lub drzwi</translation>
        </message>
        <message>
            <source>Full area:</source>
            <translation>Pełna powierzchnia:</translation>
        </message>
        <message>
            <source>Add a treatment or object</source>
            <translation>Dodaj okładzinę lub obiekt</translation>
        </message>
        <message>
            <source>Change the selected treatment or object</source>
            <translation>Zmień wybraną okładzinę lub obiekt</translation>
        </message>
        <message>
            <source>Remove the selected treatment or object</source>
            <translation>Usuń wybraną okładzinę lub obiekt</translation>
        </message>
    </context>
    <context>
        <name>CAcusticDlgModel</name>
        <message>
            <source>Treatment &amp;&amp; Windows:</source>
            <translation>Okładzina &amp;&amp; okna:</translation>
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
            <translation>Wyniki szczegółowe</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Drukuj...</translation>
        </message>
        <message>
            <source>Print the report with a page header</source>
            <translation>Drukuj raport z nagłówkiem strony</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Kopiuj do schowka</translation>
        </message>
        <message>
            <source>Copy the selected text, or the whole report, to the clipboard</source>
            <translation>Kopiuj zaznaczony tekst lub cały raport do schowka</translation>
        </message>
        <message>
            <source>Change &amp;font...</source>
            <translation>Zmień &amp;czcionkę...</translation>
        </message>
        <message>
            <source>Choose the font of the report</source>
            <translation>Wybierz czcionkę raportu</translation>
        </message>
        <message>
            <source>Sa&amp;ve As...</source>
            <translation>Zapisz &amp;jako...</translation>
        </message>
        <message>
            <source>Save the report as rich text or plain text</source>
            <translation>Zapisz raport jako tekst sformatowany lub zwykły</translation>
        </message>
        <message>
            <source>S&amp;hort</source>
            <translation>&amp;Skrócony</translation>
        </message>
        <message>
            <source>Show the report without the materials used</source>
            <translation>Pokaż raport bez użytych materiałów</translation>
        </message>
        <message>
            <source>The report could not be printed.</source>
            <translation>Nie można wydrukować raportu.</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt||</source>
            <translation>Format RTF (*.rtf)|*.rtf|Pliki tekstowe (*.txt)|*.txt||</translation>
        </message>
        <message>
            <source>Save Acoustic Report</source>
            <translation>Zapisz raport akustyczny</translation>
        </message>
        <message>
            <source>The report could not be saved as %1.
%2</source>
            <translation>Nie można zapisać raportu jako %1.
%2</translation>
        </message>
    </context>
    <context>
        <name>CAdressPP</name>
        <message>
            <source>The country of the address</source>
            <translation>Kraj adresu</translation>
        </message>
        <message>
            <source>S&amp;how this information in the results forms</source>
            <translation>&amp;Pokaż te dane w formularzach wyników</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>Zmień &amp;czcionkę ...</translation>
        </message>
        <message>
            <source>Choose the font in which the address is printed</source>
            <translation>Wybierz czcionkę, którą drukowany jest adres</translation>
        </message>
        <message>
            <source>Address Font</source>
            <translation>Czcionka adresu</translation>
        </message>
        <message>
            <source>Company &amp;Name:</source>
            <translation>&amp;Nazwa firmy:</translation>
        </message>
        <message>
            <source>C&amp;ontact Name:</source>
            <translation>&amp;Osoba kontaktowa:</translation>
        </message>
        <message>
            <source>&amp;Street Address:</source>
            <translation>&amp;Ulica i numer:</translation>
        </message>
        <message>
            <source>&amp;Town &amp;&amp; Post Code:</source>
            <translation>&amp;Miejscowość &amp;&amp; kod:</translation>
        </message>
        <message>
            <source>Co&amp;untry:</source>
            <translation>&amp;Kraj:</translation>
        </message>
        <message>
            <source>Tel/Fa&amp;x:</source>
            <translation>Tel./&amp;faks:</translation>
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
            <translation>Grubość linii %1</translation>
        </message>
    </context>
    <context>
        <name>CAnnotationTools</name>
        <message>
            <source>&amp;Move</source>
            <translation>P&amp;rzesuń</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>Przesuń &amp;punkt</translation>
        </message>
        <message>
            <source>Co&amp;lor</source>
            <translation>K&amp;olor</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>Zmień &amp;tekst</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Kopiuj</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Usuń</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Dodaj do &amp;galerii</translation>
        </message>
    </context>
    <context>
        <name>CArchiveException</name>
        <message>
            <source>damaged acoustic data: state %1</source>
            <translation>uszkodzone dane akustyczne: stan %1</translation>
        </message>
        <message>
            <source>column outline exceeds the acoustic data left</source>
            <translation>obrys słupa przekracza pozostałe dane akustyczne</translation>
        </message>
        <message>
            <source>a count of rooms in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>liczba pomieszczeń w danych akustycznych (%1), ujemna lub przekraczająca pozostałe dane</translation>
        </message>
        <message>
            <source>a room or column point in the acoustic data that is not a number</source>
            <translation>punkt pomieszczenia lub słupa w danych akustycznych, który nie jest liczbą</translation>
        </message>
        <message>
            <source>a material's surface, share or absorption value in the acoustic data that is not a number</source>
            <translation>powierzchnia, udział lub wartość pochłaniania materiału w danych akustycznych, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a count of materials in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>liczba materiałów w danych akustycznych (%1), ujemna lub przekraczająca pozostałe dane</translation>
        </message>
        <message>
            <source>a room height or floor area in the acoustic data that is not a number</source>
            <translation>wysokość lub powierzchnia podłogi pomieszczenia w danych akustycznych, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a count of outline points in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>liczba punktów obrysu w danych akustycznych (%1), ujemna lub przekraczająca pozostałe dane</translation>
        </message>
        <message>
            <source>a count of wall openings in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>liczba otworów w ścianach w danych akustycznych (%1), ujemna lub przekraczająca pozostałe dane</translation>
        </message>
        <message>
            <source>damaged wall openings in the acoustic data</source>
            <translation>uszkodzone otwory w ścianach w danych akustycznych</translation>
        </message>
        <message>
            <source>a count of columns in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>liczba słupów w danych akustycznych (%1), ujemna lub przekraczająca pozostałe dane</translation>
        </message>
        <message>
            <source>damaged annotations: the space count differs from the project's</source>
            <translation>uszkodzone adnotacje: liczba pomieszczeń różni się od liczby w projekcie</translation>
        </message>
        <message>
            <source>damaged annotations: more shapes than the bytes left</source>
            <translation>uszkodzone adnotacje: więcej kształtów niż pozostałych bajtów</translation>
        </message>
        <message>
            <source>damaged annotations: bytes after the last shape</source>
            <translation>uszkodzone adnotacje: bajty po ostatnim kształcie</translation>
        </message>
        <message>
            <source>damaged shape: unknown kind</source>
            <translation>uszkodzony kształt: nieznany rodzaj</translation>
        </message>
        <message>
            <source>damaged shape: pen width other than 1, 4 or 7</source>
            <translation>uszkodzony kształt: grubość pióra inna niż 1, 4 lub 7</translation>
        </message>
        <message>
            <source>damaged shape: more points than the bytes left</source>
            <translation>uszkodzony kształt: więcej punktów niż pozostałych bajtów</translation>
        </message>
        <message>
            <source>damaged shape: a point count the kind cannot have</source>
            <translation>uszkodzony kształt: liczba punktów, której ten rodzaj nie może mieć</translation>
        </message>
        <message>
            <source>damaged shape: a coordinate that is not a number</source>
            <translation>uszkodzony kształt: współrzędna, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a surface per carton that is not a number</source>
            <translation>powierzchnia na karton, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a carton weight that is not a number</source>
            <translation>waga kartonu, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a grid line's end point that is not a number</source>
            <translation>punkt końcowy linii rusztu, który nie jest liczbą</translation>
        </message>
        <message>
            <source>a cell corner that is not a number</source>
            <translation>narożnik komórki, który nie jest liczbą</translation>
        </message>
        <message>
            <source>an item price, discount or installation time that is not a number</source>
            <translation>cena, rabat lub czas montażu pozycji, które nie są liczbą</translation>
        </message>
        <message>
            <source>a grid component's exposed width that is not a number</source>
            <translation>szerokość widoczna profilu rusztu, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a grid component's stock length that is not a number</source>
            <translation>długość handlowa profilu rusztu, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a grid component's height that is not a number</source>
            <translation>wysokość profilu rusztu, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a grid component's thickness that is not a number</source>
            <translation>grubość profilu rusztu, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a custom module width that is not a number</source>
            <translation>szerokość niestandardowego modułu, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a custom module length that is not a number</source>
            <translation>długość niestandardowego modułu, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a minimum border size that is not a number</source>
            <translation>minimalny rozmiar brzegu, który nie jest liczbą</translation>
        </message>
        <message>
            <source>a channel shift that is not a number</source>
            <translation>przesunięcie ceowników, które nie jest liczbą</translation>
        </message>
        <message>
            <source>a channel distance that is not a number</source>
            <translation>rozstaw ceowników, który nie jest liczbą</translation>
        </message>
        <message>
            <source>a largest channel border that is not a number</source>
            <translation>największy brzeg ceowników, który nie jest liczbą</translation>
        </message>
        <message>
            <source>a plenum depth that is not a number</source>
            <translation>wysokość przestrzeni międzystropowej, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a ceiling area that is not a number</source>
            <translation>powierzchnia sufitu, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a main-runner stock length of 0, below 0 or not a number</source>
            <translation>długość handlowa profilu głównego równa 0, mniejsza od 0 lub niebędąca liczbą</translation>
        </message>
        <message>
            <source>a trim stock length that is not a number</source>
            <translation>długość handlowa kątownika przyściennego, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a chosen panel with a side below 1 mm</source>
            <translation>wybrana płyta o boku poniżej 1 mm</translation>
        </message>
        <message>
            <source>a hanger distance below 0 or not a number</source>
            <translation>rozstaw wieszaków poniżej 0 lub niebędący liczbą</translation>
        </message>
        <message>
            <source>a hanger distance that is not a number</source>
            <translation>rozstaw wieszaków, który nie jest liczbą</translation>
        </message>
        <message>
            <source>a largest distance of a hanger to the wall that is not a number</source>
            <translation>największa odległość wieszaka od ściany, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a hanger gauge that is not a number</source>
            <translation>grubość wieszaka, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a hanger mark that is not a number</source>
            <translation>znacznik wieszaka, który nie jest liczbą</translation>
        </message>
        <message>
            <source>a panel size that is not a number or below 0</source>
            <translation>rozmiar płyty, który nie jest liczbą lub jest mniejszy od 0</translation>
        </message>
        <message>
            <source>a panel thickness that is not a number</source>
            <translation>grubość płyty, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a panel's sound absorption that is not a number</source>
            <translation>pochłanianie dźwięku płyty, które nie jest liczbą</translation>
        </message>
        <message>
            <source>a panel's sound attenuation that is not a number</source>
            <translation>tłumienie dźwięku płyty, które nie jest liczbą</translation>
        </message>
        <message>
            <source>a panel's light reflectance that is not a number</source>
            <translation>odbicie światła płyty, które nie jest liczbą</translation>
        </message>
        <message>
            <source>a trim gauge that is not a number</source>
            <translation>grubość kątownika przyściennego, która nie jest liczbą</translation>
        </message>
        <message>
            <source>a service with type code 0</source>
            <translation>kombinacja płyty i oprawy o kodzie typu 0</translation>
        </message>
        <message>
            <source>a service element that is null or repeated</source>
            <translation>element kombinacji płyty i oprawy, który jest pusty lub powtórzony</translation>
        </message>
        <message>
            <source>two services with the same type code</source>
            <translation>dwie kombinacje płyty i oprawy o tym samym kodzie typu</translation>
        </message>
        <message>
            <source>a dimension line point that is not a number</source>
            <translation>punkt linii wymiarowej, który nie jest liczbą</translation>
        </message>
        <message>
            <source>legend corner is not a finite number</source>
            <translation>narożnik legendy nie jest skończoną liczbą</translation>
        </message>
        <message>
            <source>an outline corner that is not a number</source>
            <translation>narożnik obrysu, który nie jest liczbą</translation>
        </message>
        <message>
            <source>a drawing offset that is not a number</source>
            <translation>przesunięcie rysunku, które nie jest liczbą</translation>
        </message>
        <message>
            <source>unexpected end of file</source>
            <translation>nieoczekiwany koniec pliku</translation>
        </message>
        <message>
            <source>count %1 exceeds the data left</source>
            <translation>liczba %1 przekracza pozostałe dane</translation>
        </message>
        <message>
            <source>string length %1 exceeds the data left</source>
            <translation>długość tekstu %1 przekracza pozostałe dane</translation>
        </message>
        <message>
            <source>a class name of %1 characters</source>
            <translation>nazwa klasy o długości %1 znaków</translation>
        </message>
        <message>
            <source>unknown class "%1"</source>
            <translation>nieznana klasa „%1”</translation>
        </message>
        <message>
            <source>class "%1" stored with schema %2</source>
            <translation>klasa „%1” zapisana ze schematem %2</translation>
        </message>
        <message>
            <source>a class index %1 never stored</source>
            <translation>indeks klasy %1, który nigdy nie został zapisany</translation>
        </message>
        <message>
            <source>an object index %1 never stored or no longer held</source>
            <translation>indeks obiektu %1, który nigdy nie został zapisany lub nie jest już dostępny</translation>
        </message>
        <message>
            <source>unexpected class "%1"</source>
            <translation>nieoczekiwana klasa „%1”</translation>
        </message>
        <message>
            <source>objects nested too deeply</source>
            <translation>zbyt głęboko zagnieżdżone obiekty</translation>
        </message>
        <message>
            <source>a null object where one is required</source>
            <translation>pusty obiekt tam, gdzie obiekt jest wymagany</translation>
        </message>
        <message>
            <source>a repeated object where a new one is required</source>
            <translation>powtórzony obiekt tam, gdzie wymagany jest nowy</translation>
        </message>
        <message>
            <source>bytes after the last record that are not an extension block</source>
            <translation>bajty po ostatnim rekordzie, które nie są blokiem rozszerzeń</translation>
        </message>
        <message>
            <source>bytes after the extension block</source>
            <translation>bajty po bloku rozszerzeń</translation>
        </message>
        <message>
            <source>damaged project settings: a cost value that is not a number</source>
            <translation>uszkodzone ustawienia projektu: wartość kosztu, która nie jest liczbą</translation>
        </message>
        <message>
            <source>damaged project settings: a value that is not a number</source>
            <translation>uszkodzone ustawienia projektu: wartość, która nie jest liczbą</translation>
        </message>
    </context>
    <context>
        <name>CBaseMatDlg</name>
        <message>
            <source>Basic Surface Material</source>
            <translation>Podstawowy materiał powierzchni</translation>
        </message>
        <message>
            <source>Material of the surface</source>
            <translation>Materiał powierzchni</translation>
        </message>
    </context>
    <context>
        <name>CCarton</name>
        <message>
            <source>No product record to read the packaging from.</source>
            <translation>Brak rekordu produktu, z którego można odczytać opakowanie.</translation>
        </message>
        <message>
            <source>The product record has no field %1; the packaging is left as it was.</source>
            <translation>Rekord produktu nie ma pola %1; opakowanie pozostaje bez zmian.</translation>
        </message>
    </context>
    <context>
        <name>CCeilingCostProp</name>
        <message>
            <source>Ceiling Cost Settings Default Values</source>
            <translation>Koszty sufitu – wartości domyślne</translation>
        </message>
        <message>
            <source>Labour cost of a carpenter per hour</source>
            <translation>Koszt robocizny montażysty za godzinę</translation>
        </message>
        <message>
            <source>Labour cost of a foreman per hour</source>
            <translation>Koszt robocizny brygadzisty za godzinę</translation>
        </message>
        <message>
            <source>Labour cost of a non-skilled worker per hour</source>
            <translation>Koszt robocizny pracownika niewykwalifikowanego za godzinę</translation>
        </message>
        <message>
            <source>Waste added to the material, in percent</source>
            <translation>Odpad doliczany do materiału, w procentach</translation>
        </message>
        <message>
            <source>Attic stock, in percent</source>
            <translation>Zapas materiału, w procentach</translation>
        </message>
        <message>
            <source>Overhead on labour, in percent</source>
            <translation>Narzut na robociznę, w procentach</translation>
        </message>
        <message>
            <source>Overhead on material, in percent</source>
            <translation>Narzut na materiał, w procentach</translation>
        </message>
        <message>
            <source>Profit, in percent</source>
            <translation>Zysk, w procentach</translation>
        </message>
        <message>
            <source>Labour Cost (Rate Per Hour)</source>
            <translation>Koszt robocizny (stawka godzinowa)</translation>
        </message>
        <message>
            <source>&amp;Carpenter</source>
            <translation>&amp;Montażysta</translation>
        </message>
        <message>
            <source>F&amp;oreman</source>
            <translation>&amp;Brygadzista</translation>
        </message>
        <message>
            <source>&amp;Non-Skilled</source>
            <translation>&amp;Niewykwalifikowany</translation>
        </message>
        <message>
            <source>Other Settings (in %)</source>
            <translation>Inne ustawienia (w %)</translation>
        </message>
        <message>
            <source>&amp;Waste (%)</source>
            <translation>&amp;Odpad (%)</translation>
        </message>
        <message>
            <source>&amp;Attic Stock (%)</source>
            <translation>&amp;Zapas (%)</translation>
        </message>
        <message>
            <source>Overhead and Profit Settings</source>
            <translation>Narzuty i zysk</translation>
        </message>
        <message>
            <source>Overhead on &amp;Labour (%)</source>
            <translation>Narzut na &amp;robociznę (%)</translation>
        </message>
        <message>
            <source>Overhead on &amp;Material (%)</source>
            <translation>Narzut na ma&amp;teriał (%)</translation>
        </message>
        <message>
            <source>&amp;Profit (%)</source>
            <translation>Z&amp;ysk (%)</translation>
        </message>
        <message>
            <source>The values set in this dialog affect only new projects. To change these values in the current project, edit them directly in the results forms.</source>
            <translation>Wartości ustawione w tym oknie dotyczą tylko nowych projektów. Aby zmienić je w bieżącym projekcie, edytuj je bezpośrednio w formularzach wyników.</translation>
        </message>
    </context>
    <context>
        <name>CColorData</name>
        <message>
            <source>There are no colour variants in table %1.</source>
            <translation>W tabeli %1 nie ma wariantów kolorystycznych.</translation>
        </message>
    </context>
    <context>
        <name>CColumns</name>
        <message>
            <source>The walls of column %1 of %2 cross each other.</source>
            <translation>Ściany słupa %1 z %2 przecinają się.</translation>
        </message>
        <message>
            <source>Column %1 of %2 stands outside the room or crosses its walls.</source>
            <translation>Słup %1 z %2 stoi poza pomieszczeniem lub przecina jego ściany.</translation>
        </message>
        <message>
            <source>Column %1 of %2 overlaps column %3.</source>
            <translation>Słup %1 z %2 zachodzi na słup %3.</translation>
        </message>
    </context>
    <context>
        <name>CCommandLine</name>
        <message>
            <source>Quantora: no display to show the window on (DISPLAY is not set). Printing needs none: see Quantora --help.
</source>
            <translation>Quantora: brak ekranu, na którym można pokazać okno (zmienna DISPLAY nie jest ustawiona). Drukowanie go nie wymaga: zob. Quantora --help.
</translation>
        </message>
        <message>
            <source>--print-to needs the name of the PDF file to print into.</source>
            <translation>--print-to wymaga nazwy pliku PDF, do którego ma być drukowane.</translation>
        </message>
        <message>
            <source>Unknown option "%1".</source>
            <translation>Nieznana opcja „%1”.</translation>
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
            <translation>Użycie: Quantora [PLIK]
        Quantora --print PLIK
        Quantora --print-to WYJŚCIE.pdf PLIK

Projektuje sufity podwieszane. Bez PLIKU rozpoczyna się nowy projekt.

  PLIK                     projekt (.quantora) do otwarcia
  --print PLIK             drukuje arkusz rysunku z PLIKU na drukarce domyślnej
  --print-to WYJŚCIE PLIK  drukuje arkusz rysunku z PLIKU do pliku PDF WYJŚCIE
  -h, --help               pokazuje ten tekst

Drukowanie nie wymaga okna ani ekranu; program kończy działanie po
wydrukowaniu arkusza ze statusem 0 albo 1, gdy nie udało się go wydrukować.
</translation>
        </message>
    </context>
    <context>
        <name>CCostRange</name>
        <message>
            <source>Please enter a number above %1 and up to %2.</source>
            <translation>Wprowadź liczbę większą od %1 i nie większą niż %2.</translation>
        </message>
        <message>
            <source>Please enter a number from %1 to %2.</source>
            <translation>Wprowadź liczbę od %1 do %2.</translation>
        </message>
        <message>
            <source>Some values of "%1" lay outside their ranges and were brought to the nearest value allowed:
%2</source>
            <translation>Niektóre wartości w „%1” wykraczały poza swój zakres i zostały ustawione na najbliższą dozwoloną wartość:
%2</translation>
        </message>
        <message>
            <source>Some values of the program's settings lay outside their ranges and were brought to the nearest value allowed:
%1</source>
            <translation>Niektóre wartości ustawień programu wykraczały poza swój zakres i zostały ustawione na najbliższą dozwoloną wartość:
%1</translation>
        </message>
        <message>
            <source>Some values of the program's settings were no numbers, and their defaults are used:
%1</source>
            <translation>Niektóre wartości ustawień programu nie były liczbami; używane są ich wartości domyślne:
%1</translation>
        </message>
    </context>
    <context>
        <name>CCurrencyProp</name>
        <message>
            <source>Tax Settings</source>
            <translation>Ustawienia podatku</translation>
        </message>
        <message>
            <source>Tax on labour, in percent</source>
            <translation>Podatek od robocizny, w procentach</translation>
        </message>
        <message>
            <source>Tax on components other than panels, in percent</source>
            <translation>Podatek od elementów innych niż płyty, w procentach</translation>
        </message>
        <message>
            <source>Tax on panels, in percent</source>
            <translation>Podatek od płyt, w procentach</translation>
        </message>
        <message>
            <source>Tax Default Values (%)</source>
            <translation>Domyślne stawki podatku (%)</translation>
        </message>
        <message>
            <source>&amp;Labour:</source>
            <translation>&amp;Robocizna:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Inne elementy:</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Płyty:</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReport</name>
        <message>
            <source>Guide Specification</source>
            <translation>Specyfikacja techniczna</translation>
        </message>
        <message>
            <source>The guide specification; you may edit it before printing or exporting</source>
            <translation>Specyfikacja techniczna; można ją edytować przed wydrukiem lub eksportem</translation>
        </message>
        <message>
            <source>The template the text is made from</source>
            <translation>Szablon, z którego powstaje tekst</translation>
        </message>
        <message>
            <source>&amp;Template name</source>
            <translation>&amp;Nazwa szablonu</translation>
        </message>
        <message>
            <source>The product range offered when selecting items</source>
            <translation>Asortyment produktów oferowany przy wyborze pozycji</translation>
        </message>
        <message>
            <source>T&amp;ype</source>
            <translation>&amp;Typ</translation>
        </message>
        <message>
            <source>&amp;Select Items From Database</source>
            <translation>&amp;Wybierz pozycje z bazy danych</translation>
        </message>
        <message>
            <source>Choose other products for this guide specification</source>
            <translation>Wybierz inne produkty do tej specyfikacji</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Drukuj...</translation>
        </message>
        <message>
            <source>Print the text with a page header</source>
            <translation>Drukuj tekst z nagłówkiem strony</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Kopiuj do schowka</translation>
        </message>
        <message>
            <source>Copy the selection, or the whole text when nothing is selected</source>
            <translation>Kopiuj zaznaczenie lub cały tekst, gdy nic nie jest zaznaczone</translation>
        </message>
        <message>
            <source>&amp;Export ...</source>
            <translation>&amp;Eksportuj ...</translation>
        </message>
        <message>
            <source>Save the text as an RTF or a plain-text file</source>
            <translation>Zapisz tekst jako plik RTF lub zwykły plik tekstowy</translation>
        </message>
        <message>
            <source>Change &amp;font ...</source>
            <translation>Zmień &amp;czcionkę ...</translation>
        </message>
        <message>
            <source>Set the face and size of the whole text</source>
            <translation>Ustaw krój i rozmiar całego tekstu</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf);;Text Files (*.txt)</source>
            <translation>Format RTF (*.rtf);;Pliki tekstowe (*.txt)</translation>
        </message>
        <message>
            <source>Export Guide Specification</source>
            <translation>Eksport specyfikacji technicznej</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Nie można zapisać pliku %1: %2</translation>
        </message>
        <message>
            <source>Guide Specification Font</source>
            <translation>Czcionka specyfikacji technicznej</translation>
        </message>
        <message>
            <source>The page is too small to print on.</source>
            <translation>Strona jest za mała do drukowania.</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReportWarning</name>
        <message>
            <source>Guide Specification Not Available</source>
            <translation>Specyfikacja techniczna niedostępna</translation>
        </message>
    </context>
    <context>
        <name>CDlgDimLineProp</name>
        <message>
            <source>Dimension Line Properties</source>
            <translation>Właściwości linii wymiarowej</translation>
        </message>
        <message>
            <source>Text &amp;above dimension line</source>
            <translation>Tekst &amp;nad linią wymiarową</translation>
        </message>
        <message>
            <source>Text &amp;below dimension line</source>
            <translation>Tekst &amp;pod linią wymiarową</translation>
        </message>
        <message>
            <source>The length stands above the line</source>
            <translation>Długość stoi nad linią</translation>
        </message>
        <message>
            <source>The length stands below the line</source>
            <translation>Długość stoi pod linią</translation>
        </message>
        <message>
            <source>How the lines to the measured points are drawn</source>
            <translation>Sposób rysowania linii do mierzonych punktów</translation>
        </message>
        <message>
            <source>&amp;Side Lines:</source>
            <translation>&amp;Linie pomocnicze:</translation>
        </message>
    </context>
    <context>
        <name>CDlgEditCeilings</name>
        <message>
            <source>Insert Corner</source>
            <translation>Wstaw narożnik</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Przesuń narożnik</translation>
        </message>
        <message>
            <source>Displacement across, %1</source>
            <translation>Przesunięcie w poziomie, %1</translation>
        </message>
        <message>
            <source>Displacement up, %1</source>
            <translation>Przesunięcie w pionie, %1</translation>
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
            <translation>Użyj &amp;myszy</translation>
        </message>
        <message>
            <source>Place the corner with the mouse in the drawing; a click ends</source>
            <translation>Umieść narożnik myszą na rysunku; kliknięcie kończy</translation>
        </message>
    </context>
    <context>
        <name>CDlgEmailConfig</name>
        <message>
            <source>E-mail Configuration</source>
            <translation>Konfiguracja poczty e-mail</translation>
        </message>
        <message>
            <source>Sender</source>
            <translation>Nadawca</translation>
        </message>
        <message>
            <source>How the server checks who you are</source>
            <translation>Jak serwer sprawdza, kim jesteś</translation>
        </message>
        <message>
            <source>&amp;Authentication Method</source>
            <translation>Metoda &amp;uwierzytelniania</translation>
        </message>
        <message>
            <source>&amp;Username</source>
            <translation>&amp;Nazwa użytkownika</translation>
        </message>
        <message>
            <source>Kept in the desktop's password store, never written to the settings file; without such a store only until the program ends</source>
            <translation>Przechowywane w magazynie haseł pulpitu, nigdy nie zapisywane w pliku ustawień; bez takiego magazynu tylko do zamknięcia programu</translation>
        </message>
        <message>
            <source>&amp;Password</source>
            <translation>&amp;Hasło</translation>
        </message>
        <message>
            <source>Server</source>
            <translation>Serwer</translation>
        </message>
        <message>
            <source>Name or address of the SMTP server</source>
            <translation>Nazwa lub adres serwera SMTP</translation>
        </message>
        <message>
            <source>&amp;Host Name/Address</source>
            <translation>Nazwa/&amp;adres hosta</translation>
        </message>
        <message>
            <source>25, 587 (STARTTLS) or 465 (TLS)</source>
            <translation>25, 587 (STARTTLS) lub 465 (TLS)</translation>
        </message>
        <message>
            <source>P&amp;ort Number</source>
            <translation>Numer p&amp;ortu</translation>
        </message>
        <message>
            <source>Misc</source>
            <translation>Różne</translation>
        </message>
        <message>
            <source>Local address to send from</source>
            <translation>Adres lokalny, z którego wysyłać</translation>
        </message>
        <message>
            <source>&amp;Bind To</source>
            <translation>&amp;Powiąż z</translation>
        </message>
        <message>
            <source>&amp;Encoding</source>
            <translation>&amp;Kodowanie</translation>
        </message>
        <message>
            <source>Message P&amp;riority</source>
            <translation>P&amp;riorytet wiadomości</translation>
        </message>
        <message>
            <source>Send all messages &amp;MIME encoded</source>
            <translation>Wysyłaj wszystkie wiadomości w kodowaniu &amp;MIME</translation>
        </message>
        <message>
            <source>Auto-&amp;connect to the Internet</source>
            <translation>Automatycznie łącz z &amp;Internetem</translation>
        </message>
    </context>
    <context>
        <name>CDlgGrid</name>
        <message>
            <source>Min. size of border panel</source>
            <translation>Min. wymiar płyty brzegowej</translation>
        </message>
        <message>
            <source>Grid &amp; Panels</source>
            <translation>Ruszt &amp; płyty</translation>
        </message>
        <message>
            <source>Panel Type</source>
            <translation>Typ płyt</translation>
        </message>
        <message>
            <source>&amp;TILE</source>
            <translation>&amp;PŁYTY</translation>
        </message>
        <message>
            <source>&amp;PLANKS</source>
            <translation>P&amp;ANELE</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Jednostki</translation>
        </message>
        <message>
            <source>&amp;Metric</source>
            <translation>&amp;Metryczne</translation>
        </message>
        <message>
            <source>&amp;Imperial</source>
            <translation>&amp;Calowe</translation>
        </message>
        <message>
            <source>Edge Detail</source>
            <translation>Rodzaj krawędzi</translation>
        </message>
        <message>
            <source>Module size</source>
            <translation>Wymiar modułu</translation>
        </message>
        <message>
            <source>&amp;Custom</source>
            <translation>&amp;Niestandardowy</translation>
        </message>
        <message>
            <source>Hangers next to MR co&amp;nnection</source>
            <translation>Wieszaki przy łąc&amp;zniku PG</translation>
        </message>
        <message>
            <source>Hangers spaced &amp;evenly</source>
            <translation>Wieszaki &amp;równomiernie</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Odległość:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Maks. do śc&amp;iany:</translation>
        </message>
        <message>
            <source>Max. &amp;border:</source>
            <translation>Maks. &amp;brzeg:</translation>
        </message>
        <message>
            <source>Dist&amp;ance:</source>
            <translation>Odl&amp;egłość:</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in x</source>
            <translation>Najmniejsza szerokość płyty brzegowej w osi x</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in y</source>
            <translation>Najmniejsza szerokość płyty brzegowej w osi y</translation>
        </message>
        <message>
            <source>&amp;x:</source>
            <translation>w osi &amp;x:</translation>
        </message>
        <message>
            <source>&amp;y:</source>
            <translation>&amp;w osi y:</translation>
        </message>
        <message>
            <source>Grid angle in degrees, 0 to 180</source>
            <translation>Kąt rusztu w stopniach, od 0 do 180</translation>
        </message>
        <message>
            <source>&amp;Grid angle:</source>
            <translation>&amp;Kąt rusztu:</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Podgląd</translation>
        </message>
        <message>
            <source>G&amp;uide spec ...</source>
            <translation>Spec&amp;yfikacja ...</translation>
        </message>
        <message>
            <source>Apply the choice and write the guide specification</source>
            <translation>Zastosuj wybór i utwórz specyfikację</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Wprowadź liczbę całkowitą od 0 do 180.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Wprowadź liczbę.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEdit</name>
        <message>
            <source>Grid Edit</source>
            <translation>Edycja rusztu</translation>
        </message>
        <message>
            <source>Moving (%1)</source>
            <translation>Przesuwanie (%1)</translation>
        </message>
        <message>
            <source>&amp;Main runners:</source>
            <translation>Profile &amp;główne:</translation>
        </message>
        <message>
            <source>&amp;Cross Sections:</source>
            <translation>Profile &amp;poprzeczne:</translation>
        </message>
        <message>
            <source>&amp;Secondary Grid:</source>
            <translation>Ruszt &amp;wtórny:</translation>
        </message>
        <message>
            <source>Grid &amp;angle:</source>
            <translation>&amp;Kąt rusztu:</translation>
        </message>
        <message>
            <source>&amp;Lights:</source>
            <translation>Op&amp;rawy:</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Wieszaki (%1)</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Odległość:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Maks. do ś&amp;ciany:</translation>
        </message>
        <message>
            <source>Show &amp;border</source>
            <translation>Pokaż &amp;brzeg</translation>
        </message>
        <message>
            <source>Border panels (%1)</source>
            <translation>Płyty brzegowe (%1)</translation>
        </message>
        <message>
            <source>Bottom:</source>
            <translation>Dół:</translation>
        </message>
        <message>
            <source>Left:</source>
            <translation>Lewo:</translation>
        </message>
        <message>
            <source>Top:</source>
            <translation>Góra:</translation>
        </message>
        <message>
            <source>Right:</source>
            <translation>Prawo:</translation>
        </message>
        <message>
            <source>Lay the grid out with these values</source>
            <translation>Rozmieść ruszt z tymi wartościami</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEditModel</name>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Wprowadź liczbę całkowitą od 0 do 180.</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and %1.</source>
            <translation>Wprowadź liczbę całkowitą od 0 do %1.</translation>
        </message>
        <message>
            <source>The hanger distance must lie between %1 and %2 %3.</source>
            <translation>Rozstaw wieszaków musi wynosić od %1 do %2 %3.</translation>
        </message>
        <message>
            <source>The hanger distance to the wall must lie between %1 and %2 %3.</source>
            <translation>Odległość wieszaków od ściany musi wynosić od %1 do %2 %3.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridModel</name>
        <message>
            <source>Choose an edge detail first.</source>
            <translation>Najpierw wybierz rodzaj krawędzi.</translation>
        </message>
        <message>
            <source>Area (%1)</source>
            <translation>Powierzchnia (%1)</translation>
        </message>
        <message>
            <source>Plenum Depth (%1)</source>
            <translation>Wysokość przestrzeni międzystropowej (%1)</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Wieszaki (%1)</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfo</name>
        <message>
            <source>Help</source>
            <translation>Pomoc</translation>
        </message>
        <message>
            <source>For advice on ceiling systems and on this program, please contact the sales office of your country.

United Kingdom and Ireland: +44 20 0000 0000
Benelux: +31 20 000 0000
North America: +1 800 000 0000</source>
            <translation>Aby uzyskać poradę dotyczącą systemów sufitowych i tego programu, skontaktuj się z biurem sprzedaży w swoim kraju.

Wielka Brytania i Irlandia: +44 20 0000 0000
Benelux: +31 20 000 0000
Ameryka Północna: +1 800 000 0000</translation>
        </message>
        <message>
            <source>&amp;Open PDF Help file</source>
            <translation>&amp;Otwórz plik pomocy PDF</translation>
        </message>
        <message>
            <source>Open the user manual in the program language</source>
            <translation>Otwórz instrukcję obsługi w języku programu</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfoModel</name>
        <message>
            <source>The user manual was not found:
 %1</source>
            <translation>Nie znaleziono podręcznika użytkownika:
 %1</translation>
        </message>
        <message>
            <source>The user manual could not be opened. Is a PDF viewer installed?
 %1</source>
            <translation>Nie można otworzyć podręcznika użytkownika. Czy zainstalowano przeglądarkę PDF?
 %1</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewShape</name>
        <message>
            <source>New Polygonal Shape (%1)</source>
            <translation>Nowy kształt wielokątny (%1)</translation>
        </message>
        <message>
            <source>The next corner, measured from the last corner:</source>
            <translation>Następny narożnik, mierzony od ostatniego narożnika:</translation>
        </message>
        <message>
            <source>Offset of the next corner across, from the last corner</source>
            <translation>Przesunięcie następnego narożnika w poziomie, od ostatniego narożnika</translation>
        </message>
        <message>
            <source>Offset of the next corner up, from the last corner</source>
            <translation>Przesunięcie następnego narożnika w pionie, od ostatniego narożnika</translation>
        </message>
        <message>
            <source>Length of the next wall, from the last corner</source>
            <translation>Długość następnej ściany, od ostatniego narożnika</translation>
        </message>
        <message>
            <source>Direction of the next wall from the last corner, degrees clockwise from the right</source>
            <translation>Kierunek następnej ściany od ostatniego narożnika, w stopniach zgodnie z ruchem wskazówek zegara od prawej</translation>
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
            <translation>&amp;Odległość:</translation>
        </message>
        <message>
            <source>An&amp;gle:</source>
            <translation>&amp;Kąt:</translation>
        </message>
        <message>
            <source>Disable &amp;mouse</source>
            <translation>Wyłącz &amp;mysz</translation>
        </message>
        <message>
            <source>&amp;Add point</source>
            <translation>&amp;Dodaj punkt</translation>
        </message>
        <message>
            <source>A&amp;pply</source>
            <translation>&amp;Zastosuj</translation>
        </message>
        <message>
            <source>&amp;Remove last</source>
            <translation>&amp;Usuń ostatni</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>Zakoń&amp;cz</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatCeiling</name>
        <message>
            <source>Surface%1:</source>
            <translation>Powierzchnia %1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Powierzchnia całkowita %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Powierzchnia dostępna %1:</translation>
        </message>
        <message>
            <source>Ceiling Treatment Selection</source>
            <translation>Wybór okładziny sufitu</translation>
        </message>
        <message>
            <source>Area of the ceiling the product covers</source>
            <translation>Powierzchnia sufitu pokryta produktem</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Procent:</translation>
        </message>
        <message>
            <source>Show best first</source>
            <translation>Najlepsze najpierw</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatment</name>
        <message>
            <source>Surface %1:</source>
            <translation>Powierzchnia %1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Powierzchnia całkowita %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Powierzchnia dostępna %1:</translation>
        </message>
        <message>
            <source>Absorption Characteristics</source>
            <translation>Charakterystyka pochłaniania</translation>
        </message>
        <message>
            <source>Freq. (Hz) :</source>
            <translation>Częst. (Hz):</translation>
        </message>
        <message>
            <source>Coefficients:</source>
            <translation>Współczynniki:</translation>
        </message>
        <message>
            <source>NRC</source>
            <translation>NRC</translation>
        </message>
        <message>
            <source>Material from the acoustic database</source>
            <translation>Materiał z bazy akustycznej</translation>
        </message>
        <message>
            <source>Number of objects</source>
            <translation>Liczba obiektów</translation>
        </message>
        <message>
            <source>Area the material covers</source>
            <translation>Powierzchnia pokryta materiałem</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Procent:</translation>
        </message>
    </context>
    <context>
        <name>CDlgRectShape</name>
        <message>
            <source>The room is too large: width and depth can be at most %1 %2.</source>
            <translation>Pomieszczenie jest za duże: szerokość i głębokość mogą wynosić najwyżej %1 %2.</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Kształt prostokątny</translation>
        </message>
        <message>
            <source>Shape dimensions (%1)</source>
            <translation>Wymiary kształtu (%1)</translation>
        </message>
        <message>
            <source>Width of the room</source>
            <translation>Szerokość pomieszczenia</translation>
        </message>
        <message>
            <source>Depth of the room</source>
            <translation>Głębokość pomieszczenia</translation>
        </message>
        <message>
            <source>&amp;Width:</source>
            <translation>&amp;Szerokość:</translation>
        </message>
        <message>
            <source>&amp;Depth:</source>
            <translation>&amp;Głębokość:</translation>
        </message>
        <message>
            <source>Width and depth must be numbers greater than 0.</source>
            <translation>Szerokość i głębokość muszą być liczbami większymi od 0.</translation>
        </message>
    </context>
    <context>
        <name>CDlgRotate</name>
        <message>
            <source>Rotate Column</source>
            <translation>Obróć słup</translation>
        </message>
        <message>
            <source>Angle of the turn in whole degrees; the column follows as you change it</source>
            <translation>Kąt obrotu w pełnych stopniach; słup obraca się podczas zmiany</translation>
        </message>
        <message>
            <source>&amp;Angle:</source>
            <translation>&amp;Kąt:</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGS</name>
        <message>
            <source>Select Ceiling System</source>
            <translation>Wybór systemu sufitowego</translation>
        </message>
        <message>
            <source>&amp;Available Systems</source>
            <translation>&amp;Dostępne systemy</translation>
        </message>
        <message>
            <source>Change the items of this system</source>
            <translation>Zmień pozycje tego systemu</translation>
        </message>
        <message>
            <source>Save these items as a new predefined system</source>
            <translation>Zapisz te pozycje jako nowy system predefiniowany</translation>
        </message>
        <message>
            <source>Delete the chosen predefined system</source>
            <translation>Usuń wybrany system predefiniowany</translation>
        </message>
        <message>
            <source>Current settings</source>
            <translation>Bieżące ustawienia</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Powierzchnia</translation>
        </message>
        <message>
            <source>Items included in the selected system</source>
            <translation>Pozycje zawarte w wybranym systemie</translation>
        </message>
        <message>
            <source>New Predefined System</source>
            <translation>Nowy system predefiniowany</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Nazwa:</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Wprowadź liczbę.</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGSModel</name>
        <message>
            <source>The ceiling system file "%1" cannot be deleted.
%2</source>
            <translation>Nie można usunąć pliku systemu sufitowego „%1”.
%2</translation>
        </message>
    </context>
    <context>
        <name>CDlgSendEmail</name>
        <message>
            <source>Send by E-mail</source>
            <translation>Wyślij e-mailem</translation>
        </message>
        <message>
            <source>&amp;From:</source>
            <translation>&amp;Od:</translation>
        </message>
        <message>
            <source>Several addresses are separated by commas or semicolons</source>
            <translation>Kilka adresów oddziela się przecinkami lub średnikami</translation>
        </message>
        <message>
            <source>&amp;To:</source>
            <translation>&amp;Do:</translation>
        </message>
        <message>
            <source>&amp;Cc:</source>
            <translation>D&amp;W:</translation>
        </message>
        <message>
            <source>Receives the message without being named in it</source>
            <translation>Otrzymuje wiadomość, nie będąc w niej wymieniony</translation>
        </message>
        <message>
            <source>&amp;Bcc:</source>
            <translation>&amp;UDW:</translation>
        </message>
        <message>
            <source>File(s):</source>
            <translation>Plik(i):</translation>
        </message>
        <message>
            <source>&amp;Subject:</source>
            <translation>&amp;Temat:</translation>
        </message>
        <message>
            <source>B&amp;ody:</source>
            <translation>T&amp;reść:</translation>
        </message>
        <message>
            <source>S&amp;end</source>
            <translation>W&amp;yślij</translation>
        </message>
        <message>
            <source>Co&amp;nfigure ...</source>
            <translation>&amp;Konfiguruj ...</translation>
        </message>
        <message>
            <source>Server, account and message settings</source>
            <translation>Ustawienia serwera, konta i wiadomości</translation>
        </message>
        <message>
            <source>The settings could not be saved.</source>
            <translation>Nie można zapisać ustawień.</translation>
        </message>
        <message>
            <source>The desktop has no password store that can keep the password. It is kept until the program ends and must be entered again after the next start.</source>
            <translation>Pulpit nie ma magazynu haseł, w którym można przechować hasło. Hasło jest przechowywane do zamknięcia programu i po następnym uruchomieniu trzeba je wprowadzić ponownie.</translation>
        </message>
    </context>
    <context>
        <name>CDlgStartUpMenu</name>
        <message>
            <source>&amp;Open Existing Project ...</source>
            <translation>&amp;Otwórz istniejący projekt ...</translation>
        </message>
        <message>
            <source>E&amp;xit Application</source>
            <translation>&amp;Zakończ program</translation>
        </message>
        <message>
            <source>&amp;Check for new product data now</source>
            <translation>&amp;Sprawdź teraz nowe dane produktów</translation>
        </message>
        <message>
            <source>Use the "&amp;Select Ceiling System" dialog to choose from predefined systems</source>
            <translation>Użyj okna „&amp;Wybór systemu sufitowego”, aby wybrać z systemów predefiniowanych</translation>
        </message>
        <message>
            <source>&amp;Do not show this start-up menu next time</source>
            <translation>&amp;Nie pokazuj tego menu startowego następnym razem</translation>
        </message>
        <message>
            <source>Disable &amp;Wizard assistant</source>
            <translation>Wyłącz &amp;kreatora</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateInterval</name>
        <message>
            <source>Internet Data File Update</source>
            <translation>Aktualizacja pliku danych przez Internet</translation>
        </message>
        <message>
            <source>&amp;Check for new data files now</source>
            <translation>&amp;Sprawdź teraz nowe pliki danych</translation>
        </message>
        <message>
            <source>Remind me &amp;tomorrow</source>
            <translation>Przypomnij &amp;jutro</translation>
        </message>
        <message>
            <source>Remind me in one &amp;week</source>
            <translation>Przypomnij za &amp;tydzień</translation>
        </message>
        <message>
            <source>Remind me in one &amp;month</source>
            <translation>Przypomnij za &amp;miesiąc</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateIntervalModel</name>
        <message>
            <source>Your product data is more than %1 days old. Would you like to check the Internet for a new version?</source>
            <translation>Dane produktów mają ponad %1 dni. Czy sprawdzić w Internecie, czy jest nowa wersja?</translation>
        </message>
    </context>
    <context>
        <name>CDxfImportDlg</name>
        <message>
            <source>DXF Import: Layer and Scale</source>
            <translation>Import DXF: warstwa i skala</translation>
        </message>
        <message>
            <source>Select a layer to import:</source>
            <translation>Wybierz warstwę do importu:</translation>
        </message>
        <message>
            <source>Please specify the layer from which you would like to import a room space. Only closed polygonal spaces are imported.</source>
            <translation>Wskaż warstwę, z której chcesz zaimportować pomieszczenie. Importowane są tylko zamknięte obrysy wielokątne.</translation>
        </message>
        <message>
            <source>The layer whose closed outlines become rooms</source>
            <translation>Warstwa, której zamknięte obrysy stają się pomieszczeniami</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and inches. This value is used during the import.</source>
            <translation>Pliki DXF nie zawierają informacji o jednostkach, dlatego należy tu podać stosunek jednostek DXF do cali. Wartość ta jest używana podczas importu.</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and millimetres. This value is used during the import.</source>
            <translation>Pliki DXF nie zawierają informacji o jednostkach, dlatego należy tu podać stosunek jednostek DXF do milimetrów. Wartość ta jest używana podczas importu.</translation>
        </message>
        <message>
            <source>1 &amp;unit  =</source>
            <translation>1 &amp;jednostka  =</translation>
        </message>
        <message>
            <source>How long one drawing unit is</source>
            <translation>Długość jednej jednostki rysunku</translation>
        </message>
        <message>
            <source>inches</source>
            <translation>cale</translation>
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
                <numerusform>%n linia warstwy nie zamyka żadnego konturu i została pominięta: jej końce nie stykają się z końcami innych linii w granicach 0,01 mm.</numerusform>
                <numerusform>%n linie warstwy nie zamykają żadnego konturu i zostały pominięte: ich końce nie stykają się z końcami innych linii w granicach 0,01 mm.</numerusform>
                <numerusform>%n linii warstwy nie zamyka żadnego konturu i zostało pominiętych: ich końce nie stykają się z końcami innych linii w granicach 0,01 mm.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer have no length and were left out: their ends lie within 0.01 mm of each other, or so far from the origin that the drawing's numbers cannot tell them apart.</source>
            <translation>
                <numerusform>%n linia warstwy nie ma długości i została pominięta: jej końce leżą w odległości do 0,01 mm od siebie albo tak daleko od początku układu, że liczby rysunku nie pozwalają ich rozróżnić.</numerusform>
                <numerusform>%n linie warstwy nie mają długości i zostały pominięte: ich końce leżą w odległości do 0,01 mm od siebie albo tak daleko od początku układu, że liczby rysunku nie pozwalają ich rozróżnić.</numerusform>
                <numerusform>%n linii warstwy nie ma długości i zostało pominiętych: ich końce leżą w odległości do 0,01 mm od siebie albo tak daleko od początku układu, że liczby rysunku nie pozwalają ich rozróżnić.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie far from the rest of the layer, more than %1 km from the plan's origin across or up once the layer is placed, farther than a ceiling plan can hold.</source>
            <translation>
                <numerusform>Pominięto %n kontur warstwy: leży daleko od reszty warstwy, dalej niż %1 km od początku planu w poziomie lub w pionie po umieszczeniu warstwy, więcej niż może objąć plan sufitu.</numerusform>
                <numerusform>Pominięto %n kontury warstwy: leżą daleko od reszty warstwy, dalej niż %1 km od początku planu w poziomie lub w pionie po umieszczeniu warstwy, więcej niż może objąć plan sufitu.</numerusform>
                <numerusform>Pominięto %n konturów warstwy: leżą daleko od reszty warstwy, dalej niż %1 km od początku planu w poziomie lub w pionie po umieszczeniu warstwy, więcej niż może objąć plan sufitu.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they have corners so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>Pominięto %n kontur warstwy: ma wierzchołki tak daleko od początku rysunku, że ich liczby nie mieszczą już całych milimetrów, i nie można go umieścić.</numerusform>
                <numerusform>Pominięto %n kontury warstwy: mają wierzchołki tak daleko od początku rysunku, że ich liczby nie mieszczą już całych milimetrów, i nie można ich umieścić.</numerusform>
                <numerusform>Pominięto %n konturów warstwy: mają wierzchołki tak daleko od początku rysunku, że ich liczby nie mieszczą już całych milimetrów, i nie można ich umieścić.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer were left out: they reach so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>Pominięto %n linię warstwy: sięga tak daleko od początku rysunku, że jej liczby nie mieszczą już całych milimetrów, i nie można jej umieścić.</numerusform>
                <numerusform>Pominięto %n linie warstwy: sięgają tak daleko od początku rysunku, że ich liczby nie mieszczą już całych milimetrów, i nie można ich umieścić.</numerusform>
                <numerusform>Pominięto %n linii warstwy: sięgają tak daleko od początku rysunku, że ich liczby nie mieszczą już całych milimetrów, i nie można ich umieścić.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they are larger than a ceiling plan can hold, more than %1 km across or up.</source>
            <translation>
                <numerusform>Pominięto %n kontur warstwy: jest większy, niż może objąć plan sufitu, ponad %1 km w poziomie lub w pionie.</numerusform>
                <numerusform>Pominięto %n kontury warstwy: są większe, niż może objąć plan sufitu, ponad %1 km w poziomie lub w pionie.</numerusform>
                <numerusform>Pominięto %n konturów warstwy: są większe, niż może objąć plan sufitu, ponad %1 km w poziomie lub w pionie.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer cross themselves or enclose no area and were left out.</source>
            <translation>
                <numerusform>Pominięto %n kontur warstwy: przecina sam siebie lub nie obejmuje żadnej powierzchni.</numerusform>
                <numerusform>Pominięto %n kontury warstwy: przecinają same siebie lub nie obejmują żadnej powierzchni.</numerusform>
                <numerusform>Pominięto %n konturów warstwy: przecinają same siebie lub nie obejmują żadnej powierzchni.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie inside a column, where no ceiling is laid.</source>
            <translation>
                <numerusform>Pominięto %n kontur warstwy: leży wewnątrz słupa, gdzie nie układa się sufitu.</numerusform>
                <numerusform>Pominięto %n kontury warstwy: leżą wewnątrz słupów, gdzie nie układa się sufitu.</numerusform>
                <numerusform>Pominięto %n konturów warstwy: leżą wewnątrz słupów, gdzie nie układa się sufitu.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they repeat another outline of the layer, corner for corner.</source>
            <translation>
                <numerusform>Pominięto %n kontur warstwy: powtarza inny kontur warstwy wierzchołek po wierzchołku.</numerusform>
                <numerusform>Pominięto %n kontury warstwy: powtarzają inne kontury warstwy wierzchołek po wierzchołku.</numerusform>
                <numerusform>Pominięto %n konturów warstwy: powtarzają inne kontury warstwy wierzchołek po wierzchołku.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they touch, cross or hold a column already in the plan, which an import never changes.</source>
            <translation>
                <numerusform>Pominięto %n kontur warstwy: dotyka, przecina lub obejmuje słup, który już jest w planie, a import nigdy go nie zmienia.</numerusform>
                <numerusform>Pominięto %n kontury warstwy: dotykają, przecinają lub obejmują słupy, które już są w planie, a import nigdy ich nie zmienia.</numerusform>
                <numerusform>Pominięto %n konturów warstwy: dotykają, przecinają lub obejmują słupy, które już są w planie, a import nigdy ich nie zmienia.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they meet a column of their room at least as large only at a point, or enclose an area with it, and cannot be joined with it into one column.</source>
            <translation>
                <numerusform>Pominięto %n kontur warstwy: styka się z co najmniej tak samo dużym słupem swojego pomieszczenia tylko w jednym punkcie lub zamyka z nim jakąś powierzchnię i nie da się go połączyć z nim w jeden słup.</numerusform>
                <numerusform>Pominięto %n kontury warstwy: stykają się z co najmniej tak samo dużym słupem swojego pomieszczenia tylko w jednym punkcie lub zamykają z nim jakąś powierzchnię i nie da się ich połączyć z nim w jeden słup.</numerusform>
                <numerusform>Pominięto %n konturów warstwy: stykają się z co najmniej tak samo dużym słupem swojego pomieszczenia tylko w jednym punkcie lub zamykają z nim jakąś powierzchnię i nie da się ich połączyć z nim w jeden słup.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer touch, overlap or cross another column of their room and were joined with it into one column.</source>
            <translation>
                <numerusform>%n kontur warstwy dotyka, zachodzi na lub przecina inny słup swojego pomieszczenia i połączono go z nim w jeden słup.</numerusform>
                <numerusform>%n kontury warstwy dotykają, zachodzą na lub przecinają inny słup swojego pomieszczenia i połączono je z nim w jeden słup.</numerusform>
                <numerusform>%n konturów warstwy dotyka, zachodzi na lub przecina inny słup swojego pomieszczenia i połączono je z nim w jeden słup.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layer reaches more than %1 km from the drawing's origin, farther than a ceiling plan can hold: it was moved by %2 across and %3 up.</source>
            <translation>Warstwa sięga dalej niż %1 km od początku rysunku, więcej niż może objąć plan sufitu: przesunięto ją o %2 w poziomie i o %3 w pionie.</translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying within %1 of it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n inna warstwa tego rysunku, leżąca w odległości do %1 od niej, jest przesuwana tak samo, więc warstwy importowane jedna po drugiej zachowują swoje położenie.</numerusform>
                <numerusform>%n inne warstwy tego rysunku, leżące w odległości do %1 od niej, są przesuwane tak samo, więc warstwy importowane jedna po drugiej zachowują swoje położenie.</numerusform>
                <numerusform>%n innych warstw tego rysunku, leżących w odległości do %1 od niej, jest przesuwanych tak samo, więc warstwy importowane jedna po drugiej zachowują swoje położenie.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying inside it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n inna warstwa tego rysunku, leżąca wewnątrz niej, jest przesuwana tak samo, więc warstwy importowane jedna po drugiej zachowują swoje położenie.</numerusform>
                <numerusform>%n inne warstwy tego rysunku, leżące wewnątrz niej, są przesuwane tak samo, więc warstwy importowane jedna po drugiej zachowują swoje położenie.</numerusform>
                <numerusform>%n innych warstw tego rysunku, leżących wewnątrz niej, jest przesuwanych tak samo, więc warstwy importowane jedna po drugiej zachowują swoje położenie.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The layer was moved by %2 across and %3 up with %n other layer(s) of this drawing, lying within %4 of it, which reach more than %1 km from the drawing's origin, farther than a ceiling plan can hold: so layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>Warstwę przesunięto o %2 w poziomie i o %3 w pionie razem z %n inną warstwą tego rysunku, leżącą w odległości do %4 od niej, która sięga dalej niż %1 km od początku rysunku, więcej niż może objąć plan sufitu: dzięki temu warstwy importowane jedna po drugiej zachowują swoje położenie.</numerusform>
                <numerusform>Warstwę przesunięto o %2 w poziomie i o %3 w pionie razem z %n innymi warstwami tego rysunku, leżącymi w odległości do %4 od niej, które sięgają dalej niż %1 km od początku rysunku, więcej niż może objąć plan sufitu: dzięki temu warstwy importowane jedna po drugiej zachowują swoje położenie.</numerusform>
                <numerusform>Warstwę przesunięto o %2 w poziomie i o %3 w pionie razem z %n innymi warstwami tego rysunku, leżącymi w odległości do %4 od niej, które sięgają dalej niż %1 km od początku rysunku, więcej niż może objąć plan sufitu: dzięki temu warstwy importowane jedna po drugiej zachowują swoje położenie.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its rooms lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>Warstwy tego rysunku leżą dalej od siebie, niż może objąć plan sufitu: ta warstwa nie może zachować swojego położenia obok nich wszystkich i przesunięto ją o %1 w poziomie i o %2 w pionie, z dala od pomieszczeń, które już są w planie, i od innych warstw rysunku. Jej pomieszczenia leżą od %3 do %4 w poziomie i od %5 do %6 w pionie.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its columns lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>Warstwy tego rysunku leżą dalej od siebie, niż może objąć plan sufitu: ta warstwa nie może zachować swojego położenia obok nich wszystkich i przesunięto ją o %1 w poziomie i o %2 w pionie, z dala od pomieszczeń, które już są w planie, i od innych warstw rysunku. Jej słupy leżą od %3 do %4 w poziomie i od %5 do %6 w pionie.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its rooms, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>Warstwy tego rysunku leżą dalej od siebie, niż może objąć plan sufitu, a żadne miejsce w planie nie jest wolne od pomieszczeń, które już w nim są, i od innych warstw rysunku: tę warstwę przesunięto o %1 w poziomie i o %2 w pionie, a jej pomieszczenia, od %3 do %4 w poziomie i od %5 do %6 w pionie, mogą leżeć na innych.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its columns, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>Warstwy tego rysunku leżą dalej od siebie, niż może objąć plan sufitu, a żadne miejsce w planie nie jest wolne od pomieszczeń, które już w nim są, i od innych warstw rysunku: tę warstwę przesunięto o %1 w poziomie i o %2 w pionie, a jej słupy, od %3 do %4 w poziomie i od %5 do %6 w pionie, mogą leżeć na innych.</translation>
        </message>
    </context>
    <context>
        <name>CElementPriceModel</name>
        <message>
            <source>pcs</source>
            <translation>szt.</translation>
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
            <translation>Czas montażu (godz./%1):</translation>
        </message>
        <message>
            <source>Inst. &amp;Time (hour/%1):</source>
            <translation>C&amp;zas montażu (godz./%1):</translation>
        </message>
        <message>
            <source>Cost (%1/%2):</source>
            <translation>Koszt (%1/%2):</translation>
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
            <translation>Długość handlowa jednej sztuki</translation>
        </message>
        <message>
            <source>The product of this element</source>
            <translation>Produkt tego elementu</translation>
        </message>
        <message>
            <source>Prod&amp;uct:</source>
            <translation>Prod&amp;ukt:</translation>
        </message>
        <message>
            <source>The colour of the chosen product</source>
            <translation>Kolor wybranego produktu</translation>
        </message>
        <message>
            <source>C&amp;olour:</source>
            <translation>K&amp;olor:</translation>
        </message>
        <message>
            <source>ID Number:</source>
            <translation>Numer ID:</translation>
        </message>
        <message>
            <source>Width of the visible face</source>
            <translation>Szerokość widocznej półki</translation>
        </message>
        <message>
            <source>Face:</source>
            <translation>Półka:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Długość:</translation>
        </message>
        <message>
            <source>Data sheet:</source>
            <translation>Karta techniczna:</translation>
        </message>
        <message>
            <source>Price and installation</source>
            <translation>Cena i montaż</translation>
        </message>
        <message>
            <source>Price per unit before the discount</source>
            <translation>Cena jednostkowa przed rabatem</translation>
        </message>
        <message>
            <source>Discount in percent</source>
            <translation>Rabat w procentach</translation>
        </message>
        <message>
            <source>Installation time in hours per unit</source>
            <translation>Czas montażu w godzinach na jednostkę</translation>
        </message>
        <message>
            <source>&amp;Discount (%):</source>
            <translation>&amp;Rabat (%):</translation>
        </message>
        <message>
            <source>Carpenter rate:</source>
            <translation>Stawka montażysty:</translation>
        </message>
        <message>
            <source>&amp;Restore Default Values</source>
            <translation>Przywróć wartości &amp;domyślne</translation>
        </message>
        <message>
            <source>Catalogue price and installation time, no discount</source>
            <translation>Cena katalogowa i czas montażu, bez rabatu</translation>
        </message>
    </context>
    <context>
        <name>CEmailMessage</name>
        <message>
            <source>The address "%1" is valid, but this mail server cannot take addresses with characters beyond ASCII before the @ (it does not offer SMTPUTF8). Use another address or another server.</source>
            <translation>Adres „%1” jest poprawny, ale ten serwer poczty nie przyjmuje adresów ze znakami spoza ASCII przed @ (nie obsługuje SMTPUTF8). Użyj innego adresu lub innego serwera.</translation>
        </message>
    </context>
    <context>
        <name>CGeneralProp</name>
        <message>
            <source>General</source>
            <translation>Ogólne</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Jednostki</translation>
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
            <translation>&amp;cale</translation>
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
            <translation>Krok rysowania w poziomie, w jednostce wyświetlania</translation>
        </message>
        <message>
            <source>Drawing step up, in the display unit</source>
            <translation>Krok rysowania w pionie, w jednostce wyświetlania</translation>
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
            <translation>&amp;Ukryj menu startowe</translation>
        </message>
        <message>
            <source>Start without the start-up menu</source>
            <translation>Uruchamiaj bez menu startowego</translation>
        </message>
        <message>
            <source>Enable/Disable Wizard Assistant</source>
            <translation>Włącz/wyłącz kreatora</translation>
        </message>
        <message>
            <source>Create Dimension Lines</source>
            <translation>Tworzenie linii wymiarowych</translation>
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation>&amp;Automatycznie</translation>
        </message>
        <message>
            <source>Create the dimension lines of new rooms automatically</source>
            <translation>Automatycznie twórz linie wymiarowe nowych pomieszczeń</translation>
        </message>
        <message>
            <source>Result's grid font</source>
            <translation>Czcionka tabeli wyników</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>&amp;Zmień...</translation>
        </message>
        <message>
            <source>Choose the font of the results grid</source>
            <translation>Wybierz czcionkę tabeli wyników</translation>
        </message>
        <message>
            <source>Current Font:</source>
            <translation>Bieżąca czcionka:</translation>
        </message>
        <message>
            <source>Results Grid Font</source>
            <translation>Czcionka tabeli wyników</translation>
        </message>
    </context>
    <context>
        <name>CGeneralPropModel</name>
        <message>
            <source>The step must be greater than 0.</source>
            <translation>Krok musi być większy od 0.</translation>
        </message>
    </context>
    <context>
        <name>CGridCutting</name>
        <message>
            <source>The stock length of the %1 (%2) is too short to cut the grid lines into pieces. The lines are left uncut; please check the %1 of the ceiling system.</source>
            <translation>Długość handlowa elementu %1 (%2) jest za mała, aby pociąć linie rusztu na odcinki. Linie pozostają niepocięte; sprawdź %1 systemu sufitowego.</translation>
        </message>
        <message>
            <source>main runner</source>
            <translation>profil główny</translation>
        </message>
        <message>
            <source>channel</source>
            <translation>ceownik</translation>
        </message>
    </context>
    <context>
        <name>CGridLayout</name>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column lies more than %1 %2 from the origin of the drawing, across or up. So far out the layout cannot place its lines and cells to the millimetre; the ceiling system is kept as it is.</source>
            <translation>Nie można rozmieścić rusztu: narożnik pomieszczenia lub słupa leży w poziomie lub w pionie dalej niż %1 %2 od początku układu rysunku. Tak daleko rozmieszczenie nie może umieścić linii i pól z dokładnością do milimetra; system sufitowy pozostaje bez zmian.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column is not a number. Check the outline of the ceiling system; it is kept as it is.</source>
            <translation>Nie można rozmieścić rusztu: narożnik pomieszczenia lub słupa nie jest liczbą. Sprawdź obrys systemu sufitowego; system sufitowy pozostaje bez zmian.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the room is too large for the size of its module, or lies too far from the origin of the drawing. Check the module and the outline of the ceiling system.</source>
            <translation>Nie można rozmieścić rusztu: pomieszczenie jest za duże dla wymiaru modułu lub leży za daleko od początku układu rysunku. Sprawdź moduł i obrys systemu sufitowego.</translation>
        </message>
        <message>
            <source>Main and cross lines still meet at their ends after the grid was shifted %1 times by one millimetre. The last layout is kept; change the grid shift to move the lines apart.</source>
            <translation>Linie główne i poprzeczne nadal stykają się końcami po %1 przesunięciach rusztu o jeden milimetr. Zachowano ostatni układ; zmień przesunięcie rusztu, aby rozsunąć linie.</translation>
        </message>
        <message>
            <source>Not every panel cell of the room could be traced. The panel count of this ceiling system is incomplete.</source>
            <translation>Nie udało się wyznaczyć wszystkich pól płyt pomieszczenia. Liczba płyt tego systemu sufitowego jest niepełna.</translation>
        </message>
    </context>
    <context>
        <name>CGridSystem</name>
        <message>
            <source>Ceiling area, mm²</source>
            <translation>Powierzchnia sufitu, mm²</translation>
        </message>
        <message>
            <source>Distance between hangers, mm</source>
            <translation>Odstęp między wieszakami, mm</translation>
        </message>
        <message>
            <source>Largest distance of a hanger to the wall, mm</source>
            <translation>Największa odległość wieszaka od ściany, mm</translation>
        </message>
    </context>
    <context>
        <name>CGridSystemFile</name>
        <message>
            <source>The ceiling system file "%1" cannot be read.</source>
            <translation>Nie można odczytać pliku systemu sufitowego „%1”.</translation>
        </message>
        <message>
            <source>The ceiling system file "%1" was not written: it would hold a value that cannot be read back (%2).</source>
            <translation>Nie zapisano pliku systemu sufitowego „%1”: zawierałby wartość, której nie można ponownie odczytać (%2).</translation>
        </message>
        <message>
            <source>bytes after the record</source>
            <translation>bajty po rekordzie</translation>
        </message>
        <message>
            <source>values outside their ranges</source>
            <translation>wartości poza swoimi zakresami</translation>
        </message>
        <message>
            <source>values no ceiling system holds</source>
            <translation>wartości, których nie zawiera żaden system sufitowy</translation>
        </message>
        <message>
            <source>The file is damaged or incomplete (%1).</source>
            <translation>Plik jest uszkodzony lub niekompletny (%1).</translation>
        </message>
    </context>
    <context>
        <name>CHangersProp</name>
        <message>
            <source>Tick the accessories that go with this hanger</source>
            <translation>Zaznacz akcesoria należące do tego wieszaka</translation>
        </message>
        <message>
            <source>Select a ticked accessory to edit its price, discount and installation time</source>
            <translation>Wybierz zaznaczone akcesorium, aby edytować jego cenę, rabat i czas montażu</translation>
        </message>
        <message>
            <source>&amp;Accessories for this hanger:</source>
            <translation>&amp;Akcesoria do tego wieszaka:</translation>
        </message>
        <message>
            <source>Length Min:</source>
            <translation>Długość min.:</translation>
        </message>
        <message>
            <source>Length Max:</source>
            <translation>Długość maks.:</translation>
        </message>
    </context>
    <context>
        <name>CHttpClient</name>
        <message>
            <source>The server could not be found.</source>
            <translation>Nie znaleziono serwera.</translation>
        </message>
        <message>
            <source>The server could not be reached.</source>
            <translation>Nie można połączyć się z serwerem.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>Serwer nie odpowiedział na czas.</translation>
        </message>
        <message>
            <source>The connection to the server broke off before the transfer was complete.</source>
            <translation>Połączenie z serwerem zostało przerwane przed zakończeniem przesyłania.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>Nie udało się nawiązać bezpiecznego połączenia z serwerem.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>Nie udało się zrozumieć odpowiedzi serwera.</translation>
        </message>
        <message>
            <source>The transfer failed.</source>
            <translation>Przesyłanie nie powiodło się.</translation>
        </message>
    </context>
    <context>
        <name>CLanguageProp</name>
        <message>
            <source>Regional Settings</source>
            <translation>Ustawienia regionalne</translation>
        </message>
        <message>
            <source>The language of the program; it changes when the options are confirmed</source>
            <translation>Język programu; zmienia się po zatwierdzeniu opcji</translation>
        </message>
        <message>
            <source>The country whose product database is used</source>
            <translation>Kraj, którego baza produktów jest używana</translation>
        </message>
        <message>
            <source>Program &amp;Language:</source>
            <translation>&amp;Język programu:</translation>
        </message>
        <message>
            <source>&amp;Country Data File:</source>
            <translation>Plik danych &amp;kraju:</translation>
        </message>
        <message>
            <source>Local Currency</source>
            <translation>Waluta lokalna</translation>
        </message>
        <message>
            <source>1 EUR  =</source>
            <translation>1 EUR  =</translation>
        </message>
        <message>
            <source>Units of the local currency for one unit of the data file's currency</source>
            <translation>Jednostki waluty lokalnej za jedną jednostkę waluty pliku danych</translation>
        </message>
        <message>
            <source>Code of the local currency</source>
            <translation>Kod waluty lokalnej</translation>
        </message>
        <message>
            <source>Applied to the Country Data File</source>
            <translation>Stosowany do pliku danych kraju</translation>
        </message>
        <message>
            <source>Global Discount</source>
            <translation>Rabat ogólny</translation>
        </message>
        <message>
            <source>Discount on panels, in percent</source>
            <translation>Rabat na płyty, w procentach</translation>
        </message>
        <message>
            <source>Discount on components other than panels, in percent</source>
            <translation>Rabat na elementy inne niż płyty, w procentach</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Płyty:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Inne elementy:</translation>
        </message>
        <message>
            <source>Used when reading prices from the original database file</source>
            <translation>Używane przy odczycie cen z oryginalnego pliku bazy danych</translation>
        </message>
    </context>
    <context>
        <name>CLanguagePropModel</name>
        <message>
            <source>The settings database names the data files "%1" and "%2" for this country. Only file names without a folder are accepted; the data files in use are kept.</source>
            <translation>Baza ustawień podaje dla tego kraju pliki danych „%1” i „%2”. Akceptowane są tylko nazwy plików bez folderu; używane pliki danych pozostają bez zmian.</translation>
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
            <translation>Bieżąca czcionka:</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>Zmień &amp;czcionkę ...</translation>
        </message>
        <message>
            <source>Choose the font of the legend text</source>
            <translation>Wybierz czcionkę tekstu legendy</translation>
        </message>
        <message>
            <source>Legend Font</source>
            <translation>Czcionka legendy</translation>
        </message>
    </context>
    <context>
        <name>CLineGeneration</name>
        <message>
            <source>The grid cannot be laid out: the room is too large for the spacing of its lines.</source>
            <translation>Nie można rozmieścić rusztu: pomieszczenie jest za duże dla rozstawu jego linii.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module width and the band of the main runner must give the main lines a spacing above 0.</source>
            <translation>Nie można rozmieścić rusztu: szerokość modułu i półka profilu głównego muszą dawać rozstaw linii głównych większy od 0.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module length must give the cross lines a spacing above 0.</source>
            <translation>Nie można rozmieścić rusztu: długość modułu musi dawać rozstaw linii poprzecznych większy od 0.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the channel distance must be above 0.</source>
            <translation>Nie można rozmieścić rusztu: rozstaw ceowników musi być większy od 0.</translation>
        </message>
    </context>
    <context>
        <name>CMainFrame</name>
        <message>
            <source>Open</source>
            <translation>Otwórz</translation>
        </message>
    </context>
    <context>
        <name>CModulePreview</name>
        <message>
            <source>One module of the grid, turned by the grid angle</source>
            <translation>Jeden moduł rusztu, obrócony o kąt rusztu</translation>
        </message>
    </context>
    <context>
        <name>COptionField</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Wprowadź liczbę.</translation>
        </message>
        <message>
            <source>Please enter a positive integer.</source>
            <translation>Wprowadź dodatnią liczbę całkowitą.</translation>
        </message>
    </context>
    <context>
        <name>CPaintGalleryDlg</name>
        <message>
            <source>Quantora Gallery</source>
            <translation>Galeria Quantora</translation>
        </message>
        <message>
            <source>&amp;Insert</source>
            <translation>&amp;Wstaw</translation>
        </message>
        <message>
            <source>Insert the shape at the origin of the plan</source>
            <translation>Wstaw kształt w początku układu rzutu</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Usuń</translation>
        </message>
        <message>
            <source>Remove the shape from the gallery</source>
            <translation>Usuń kształt z galerii</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Zakończ</translation>
        </message>
    </context>
    <context>
        <name>CPanelsProp</name>
        <message>
            <source>List only the panels of this product range</source>
            <translation>Pokazuj tylko płyty tego asortymentu</translation>
        </message>
        <message>
            <source>T&amp;ype:</source>
            <translation>T&amp;yp:</translation>
        </message>
        <message>
            <source>Sound Absorption:</source>
            <translation>Pochłanianie dźwięku:</translation>
        </message>
        <message>
            <source>Sound absorption coefficient of the panel</source>
            <translation>Współczynnik pochłaniania dźwięku płyty</translation>
        </message>
        <message>
            <source>Sound Attenuation:</source>
            <translation>Tłumienie dźwięku:</translation>
        </message>
        <message>
            <source>Sound attenuation of the panel in dB</source>
            <translation>Tłumienie dźwięku płyty w dB</translation>
        </message>
        <message>
            <source>Light Reflectance:</source>
            <translation>Odbicie światła:</translation>
        </message>
        <message>
            <source>Light reflectance of the panel's surface</source>
            <translation>Współczynnik odbicia światła powierzchni płyty</translation>
        </message>
    </context>
    <context>
        <name>CProfile</name>
        <message>
            <source>The setting %1 in "%2" is "%3", not a whole number from %4 to %5.</source>
            <translation>Ustawienie %1 w „%2” ma wartość „%3”, która nie jest liczbą całkowitą od %4 do %5.</translation>
        </message>
        <message>
            <source>The setting %1 of %2 in "%3" is "%4", not a whole number from %5 to %6.</source>
            <translation>Ustawienie %1 w sekcji %2 pliku „%3” ma wartość „%4”, która nie jest liczbą całkowitą od %5 do %6.</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPP</name>
        <message>
            <source>Basic Info</source>
            <translation>Podstawowe dane</translation>
        </message>
        <message>
            <source>The name of the project, as the reports show it</source>
            <translation>Nazwa projektu, jak pokazują ją raporty</translation>
        </message>
        <message>
            <source>Project &amp;Name:</source>
            <translation>&amp;Nazwa projektu:</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>&amp;Data:</translation>
        </message>
        <message>
            <source>&amp;Set a date</source>
            <translation>&amp;Ustaw datę</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPPModel</name>
        <message>
            <source>The project's date "%1" cannot be read as a date. It is kept as it is unless you change the date.</source>
            <translation>Daty projektu „%1” nie można odczytać jako daty. Pozostaje bez zmian, dopóki nie zmienisz daty.</translation>
        </message>
        <message>
            <source>The project's date "%1" can be read as more than one day:
%2
It is kept as it is unless you set a date.</source>
            <translation>Datę projektu „%1” można odczytać jako więcej niż jeden dzień:
%2
Pozostaje bez zmian, dopóki nie ustawisz daty.</translation>
        </message>
    </context>
    <context>
        <name>CPropertySheet</name>
        <message>
            <source>&amp;Apply</source>
            <translation>&amp;Zastosuj</translation>
        </message>
        <message>
            <source>Store the changes and keep the window open</source>
            <translation>Zapisz zmiany i pozostaw okno otwarte</translation>
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Wstecz</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;Dalej &gt;</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>Zakoń&amp;cz</translation>
        </message>
    </context>
    <context>
        <name>CQtSoundPlayer</name>
        <message>
            <source>The sounds cannot be played: %1</source>
            <translation>Nie można odtworzyć dźwięków: %1</translation>
        </message>
        <message>
            <source>No sound output device is available.</source>
            <translation>Brak dostępnego urządzenia wyjścia dźwięku.</translation>
        </message>
        <message>
            <source>The sound file %1 cannot be played: it is not a WAV file that the sound system can decode.</source>
            <translation>Nie można odtworzyć pliku dźwiękowego %1: nie jest to plik WAV, który system dźwięku potrafi zdekodować.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraApp</name>
        <message>
            <source>%1 The default %2 is used.</source>
            <translation>%1 Używana jest wartość domyślna %2.</translation>
        </message>
        <message>
            <source>The settings database names the data file "%1" for %2. Only a file name without a folder is accepted; the data files in use are kept.</source>
            <translation>Baza ustawień podaje dla %2 plik danych „%1”. Akceptowana jest tylko nazwa pliku bez folderu; używane pliki danych pozostają bez zmian.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraDoc</name>
        <message>
            <source>The previous state of the project could not be restored: %1</source>
            <translation>Nie można przywrócić poprzedniego stanu projektu: %1</translation>
        </message>
        <message>
            <source>The project "%1" cannot be opened: %2</source>
            <translation>Nie można otworzyć projektu „%1”: %2</translation>
        </message>
        <message>
            <source>The project "%1" cannot be read: the file is damaged or incomplete (%2).</source>
            <translation>Nie można odczytać projektu „%1”: plik jest uszkodzony lub niekompletny (%2).</translation>
        </message>
        <message>
            <source>The saved hours and extraordinary costs of the project "%1" could not be read; they are set to 0.</source>
            <translation>Nie można odczytać zapisanych godzin i kosztów nadzwyczajnych projektu „%1”; ustawiono je na 0.</translation>
        </message>
        <message>
            <source>project space %1 of %2 by %3 %4 across and %5 %4 up</source>
            <translation>przestrzeń projektu %1 z %2 o %3 %4 w poziomie i %5 %4 w pionie</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. Each of these project spaces has been moved as a whole (rooms, columns, dimension lines and annotations) by whole metres, so that it lies within that distance: %4. The file changes only when the project is saved.</source>
            <translation>Projekt „%1” narysowano w poziomie lub w pionie dalej niż %2 %3 od początku układu rysunku, gdzie nie można rozmieścić rusztu. Każdą z tych przestrzeni projektu przesunięto w całości (pomieszczenia, słupy, linie wymiarowe i adnotacje) o pełne metry, tak aby leżała w tej odległości: %4. Plik zmieni się dopiero po zapisaniu projektu.</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. It has been moved as a whole (rooms, columns, dimension lines and annotations) by %4 %3 across and %5 %3 up, so that it lies within that distance. The file changes only when the project is saved.</source>
            <translation>Projekt „%1” narysowano w poziomie lub w pionie dalej niż %2 %3 od początku układu rysunku, gdzie nie można rozmieścić rusztu. Przesunięto go w całości (pomieszczenia, słupy, linie wymiarowe i adnotacje) o %4 %3 w poziomie i %5 %3 w pionie, tak aby leżał w tej odległości. Plik zmieni się dopiero po zapisaniu projektu.</translation>
        </message>
        <message>
            <source>The project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the project is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>Projekt „%1” jest za szeroki dla rysunku: jego pomieszczenia i słupy zajmują %4 %3 w poziomie i %5 %3 w pionie, a ruszt można rozmieścić tylko w odległości %2 %3 od początku układu rysunku, w każdym kierunku. Żadne przesunięcie nie umieści ich wszystkich w tej odległości, dlatego projekt pozostaje tam, gdzie ma go plik, a jego systemy sufitowe z narożnikiem poza tą odległością nie są rozmieszczane.</translation>
        </message>
        <message>
            <source>Project space %6 of %7 of the project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the space is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>Przestrzeń projektu %6 z %7 projektu „%1” jest za szeroka dla rysunku: jej pomieszczenia i słupy zajmują %4 %3 w poziomie i %5 %3 w pionie, a ruszt można rozmieścić tylko w odległości %2 %3 od początku układu rysunku, w każdym kierunku. Żadne przesunięcie nie umieści ich wszystkich w tej odległości, dlatego przestrzeń pozostaje tam, gdzie ma ją plik, a jej systemy sufitowe z narożnikiem poza tą odległością nie są rozmieszczane.</translation>
        </message>
        <message>
            <source>The project was not saved to "%1": it holds a value that could not be read back (%2). The file is left as it was.</source>
            <translation>Projekt nie został zapisany w „%1”: zawiera wartość, której nie można by ponownie odczytać (%2). Plik pozostaje bez zmian.</translation>
        </message>
        <message>
            <source>The project could not be saved to "%1": %2</source>
            <translation>Nie można zapisać projektu w „%1”: %2</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Bez nazwy</translation>
        </message>
        <message>
            <source>The area must be a number from 0 to %1.</source>
            <translation>Powierzchnia musi być liczbą od 0 do %1.</translation>
        </message>
        <message>
            <source>Quantora Files (*.quantora)</source>
            <translation>Pliki Quantora (*.quantora)</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Zapisz jako</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Zapisać zmiany w %1?</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraView</name>
        <message>
            <source>Print Setup</source>
            <translation>Ustawienia wydruku</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Export ceiling system as XML</source>
            <translation>Eksportuj system sufitowy jako XML</translation>
        </message>
        <message>
            <source>XML files (*.xml)</source>
            <translation>Pliki XML (*.xml)</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nowy</translation>
        </message>
    </context>
    <context>
        <name>CReportProp</name>
        <message>
            <source>Paths</source>
            <translation>Ścieżki</translation>
        </message>
        <message>
            <source>Report Template Source Path</source>
            <translation>Ścieżka szablonów raportów</translation>
        </message>
        <message>
            <source>Folder of the guide-specification templates</source>
            <translation>Folder szablonów specyfikacji</translation>
        </message>
        <message>
            <source>&amp;Path:</source>
            <translation>Ś&amp;cieżka:</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Przeglądaj...</translation>
        </message>
        <message>
            <source>Choose the folder of the guide-specification templates</source>
            <translation>Wybierz folder szablonów specyfikacji</translation>
        </message>
        <message>
            <source>Current Report Template:</source>
            <translation>Bieżący szablon raportu:</translation>
        </message>
    </context>
    <context>
        <name>CResultsGrid</name>
        <message>
            <source>Ceiling Quantora Results</source>
            <translation>Wyniki Ceiling Quantora</translation>
        </message>
    </context>
    <context>
        <name>CResultsView</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Wprowadź liczbę.</translation>
        </message>
        <message>
            <source>Text File (*.txt);;HTML Format (*.html)</source>
            <translation>Plik tekstowy (*.txt);;Format HTML (*.html)</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Eksport wyników</translation>
        </message>
    </context>
    <context>
        <name>CReverberationPanel</name>
        <message>
            <source> Reverberation Time </source>
            <translation> Czas pogłosu </translation>
        </message>
        <message>
            <source>&amp;Freq.:</source>
            <translation>&amp;Częst.:</translation>
        </message>
        <message>
            <source>Octave band (Hz) of the times shown</source>
            <translation>Pasmo oktawowe (Hz) pokazanych czasów</translation>
        </message>
        <message>
            <source>With&amp;out Treatm.</source>
            <translation>&amp;Bez okładz.</translation>
        </message>
        <message>
            <source> Apply &amp;Treatm.</source>
            <translation> Z &amp;okładz.</translation>
        </message>
        <message>
            <source>Compute the reverberation time without treatment</source>
            <translation>Oblicz czas pogłosu bez okładziny</translation>
        </message>
        <message>
            <source>Compute the reverberation time with treatment</source>
            <translation>Oblicz czas pogłosu z okładziną</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time without treatment sounds</source>
            <translation>Posłuchaj, jak brzmi pomieszczenie z czasem dla 500 Hz bez okładziny</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time with treatment sounds</source>
            <translation>Posłuchaj, jak brzmi pomieszczenie z czasem dla 500 Hz z okładziną</translation>
        </message>
        <message>
            <source>Play the demonstration without treatment</source>
            <translation>Odtwórz demonstrację bez okładziny</translation>
        </message>
        <message>
            <source>Play the demonstration with treatment</source>
            <translation>Odtwórz demonstrację z okładziną</translation>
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
            <translation>Uchwyt wieszaka</translation>
        </message>
        <message>
            <source>Z-Section Clip</source>
            <translation>Klips profilu Z</translation>
        </message>
        <message>
            <source>Main Runner Connectors</source>
            <translation>Łączniki profili głównych</translation>
        </message>
        <message>
            <source>Wall Connector</source>
            <translation>Łącznik przyścienny</translation>
        </message>
        <message>
            <source>MR &lt;-&gt; Spring Bar Connector</source>
            <translation>Łącznik PG &lt;-&gt; listwa sprężysta</translation>
        </message>
        <message>
            <source>Spring Bar Connector</source>
            <translation>Łącznik listwy sprężystej</translation>
        </message>
        <message>
            <source>Plug-in Clip</source>
            <translation>Klips wtykowy</translation>
        </message>
        <message>
            <source>Security Clip</source>
            <translation>Klips zabezpieczający</translation>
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
            <translation>Akcesoria</translation>
        </message>
        <message>
            <source>This project keeps the currency it was made in, %1, and its ceiling items are priced in %1. The product data are now used in %2, so the items of this project cannot be chosen from them. A new project takes %2.</source>
            <translation>Ten projekt zachowuje walutę, w której został utworzony, %1, a ceny jego elementów sufitu są podane w %1. Dane produktów są teraz używane w %2, więc elementów tego projektu nie można z nich wybrać. Nowy projekt użyje %2.</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Płyty</translation>
        </message>
        <message>
            <source>Hangers</source>
            <translation>Wieszaki</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Kątowniki przyścienne</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Oprawa</translation>
        </message>
    </context>
    <context>
        <name>CServices</name>
        <message>
            <source>No more than 255 different panel and light combinations can be placed in one space. Use one of the combinations already placed.</source>
            <translation>W jednym pomieszczeniu można umieścić najwyżej 255 różnych kombinacji płyt i opraw. Użyj jednej z już umieszczonych kombinacji.</translation>
        </message>
    </context>
    <context>
        <name>CSmtpSender</name>
        <message>
            <source>The server did not accept the user name or the password.</source>
            <translation>Serwer nie przyjął nazwy użytkownika lub hasła.</translation>
        </message>
        <message>
            <source>The server offers no encrypted connection, which the message needs.</source>
            <translation>Serwer nie oferuje połączenia szyfrowanego, którego wymaga wiadomość.</translation>
        </message>
        <message>
            <source>The server refused to go on.</source>
            <translation>Serwer odmówił dalszej pracy.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>Nie udało się zrozumieć odpowiedzi serwera.</translation>
        </message>
        <message>
            <source>The SMTP server could not be found.</source>
            <translation>Nie znaleziono serwera SMTP.</translation>
        </message>
        <message>
            <source>The SMTP server could not be reached.</source>
            <translation>Nie można połączyć się z serwerem SMTP.</translation>
        </message>
        <message>
            <source>The local address to send from (Bind To) cannot be used.</source>
            <translation>Nie można użyć lokalnego adresu, z którego ma być wysłana wiadomość (Bind To).</translation>
        </message>
        <message>
            <source>The SMTP server stopped answering.</source>
            <translation>Serwer SMTP przestał odpowiadać.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>Nie udało się nawiązać bezpiecznego połączenia z serwerem.</translation>
        </message>
        <message>
            <source>The server refused the message.</source>
            <translation>Serwer odrzucił wiadomość.</translation>
        </message>
        <message>
            <source>The connection to the server broke off.</source>
            <translation>Połączenie z serwerem zostało przerwane.</translation>
        </message>
        <message>
            <source>The message could not be sent.</source>
            <translation>Nie udało się wysłać wiadomości.</translation>
        </message>
        <message>
            <source>%1 (server: %2)</source>
            <translation>%1 (serwer: %2)</translation>
        </message>
    </context>
    <context>
        <name>CSplashWnd</name>
        <message>
            <source>Suspended ceiling planning</source>
            <translation>Projektowanie sufitów podwieszanych</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Wersja</translation>
        </message>
    </context>
    <context>
        <name>CTakeoff</name>
        <message>
            <source>%1 not laid out</source>
            <translation>%1: nie rozmieszczono</translation>
        </message>
        <message>
            <source>Ceiling system</source>
            <translation>System sufitowy</translation>
        </message>
    </context>
    <context>
        <name>CTextDlgModel</name>
        <message>
            <source>New Gallery Item</source>
            <translation>Nowy element galerii</translation>
        </message>
        <message>
            <source>Text Annotation</source>
            <translation>Adnotacja tekstowa</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nazwa:</translation>
        </message>
        <message>
            <source>Type the name of the new gallery item:</source>
            <translation>Wpisz nazwę nowego elementu galerii:</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Tekst:</translation>
        </message>
        <message>
            <source>Enter a text and press OK, or press Cancel.</source>
            <translation>Wpisz tekst i naciśnij OK albo naciśnij Anuluj.</translation>
        </message>
        <message>
            <source>A ceiling system name cannot contain "/", "\", ".." or control characters, cannot begin with a dot and has at most %1 characters.</source>
            <translation>Nazwa systemu sufitowego nie może zawierać znaków „/”, „\”, „..” ani znaków sterujących, nie może zaczynać się od kropki i może mieć najwyżej %1 znaków.</translation>
        </message>
        <message>
            <source>A file with this name already exists. Enter another name.</source>
            <translation>Plik o tej nazwie już istnieje. Wpisz inną nazwę.</translation>
        </message>
    </context>
    <context>
        <name>CWebDownload</name>
        <message>
            <source>Update Product Data via Internet</source>
            <translation>Aktualizacja danych produktów przez Internet</translation>
        </message>
        <message>
            <source>Checking for product data updates ...</source>
            <translation>Sprawdzanie aktualizacji danych produktów ...</translation>
        </message>
        <message>
            <source>Steps of the check</source>
            <translation>Etapy sprawdzania</translation>
        </message>
        <message>
            <source>Data of the current file received</source>
            <translation>Odebrane dane bieżącego pliku</translation>
        </message>
        <message>
            <source>Stop the check; files downloaded so far are discarded</source>
            <translation>Zatrzymaj sprawdzanie; pobrane dotąd pliki zostaną odrzucone</translation>
        </message>
        <message>
            <source>Cancelling ...</source>
            <translation>Anulowanie ...</translation>
        </message>
    </context>
    <context>
        <name>CZoomBox</name>
        <message>
            <source>Graphic Zoom</source>
            <translation>Powiększenie grafiki</translation>
        </message>
        <message>
            <source>Text Zoom</source>
            <translation>Powiększenie tekstu</translation>
        </message>
        <message>
            <source>Zoom of the drawing in percent</source>
            <translation>Powiększenie rysunku w procentach</translation>
        </message>
        <message>
            <source>Size of the results text in percent</source>
            <translation>Rozmiar tekstu wyników w procentach</translation>
        </message>
    </context>
    <context>
        <name>Command</name>
        <message>
            <source>The command could not be completed.</source>
            <translation>Nie można wykonać polecenia.</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>&amp;Linia</translation>
        </message>
        <message>
            <source>Draw a line</source>
            <translation>Narysuj linię</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Linia</translation>
        </message>
        <message>
            <source>&amp;Rectangle</source>
            <translation>&amp;Prostokąt</translation>
        </message>
        <message>
            <source>Draw a rectangle</source>
            <translation>Narysuj prostokąt</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>Prostokąt</translation>
        </message>
        <message>
            <source>R&amp;ound Rectangle</source>
            <translation>Prostokąt z&amp;aokrąglony</translation>
        </message>
        <message>
            <source>Draw a rectangle with round corners</source>
            <translation>Narysuj prostokąt o zaokrąglonych narożnikach</translation>
        </message>
        <message>
            <source>Round Rectangle</source>
            <translation>Prostokąt zaokrąglony</translation>
        </message>
        <message>
            <source>&amp;Circle</source>
            <translation>&amp;Okrąg</translation>
        </message>
        <message>
            <source>Draw a circle from its centre</source>
            <translation>Narysuj okrąg od środka</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Okrąg</translation>
        </message>
        <message>
            <source>&amp;Arrow</source>
            <translation>&amp;Strzałka</translation>
        </message>
        <message>
            <source>Draw an arrow</source>
            <translation>Narysuj strzałkę</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>Strzałka</translation>
        </message>
        <message>
            <source>&amp;Double Arrow</source>
            <translation>Po&amp;dwójna strzałka</translation>
        </message>
        <message>
            <source>Draw an arrow with two heads</source>
            <translation>Narysuj strzałkę z dwoma grotami</translation>
        </message>
        <message>
            <source>Double Arrow</source>
            <translation>Podwójna strzałka</translation>
        </message>
        <message>
            <source>&amp;Text</source>
            <translation>&amp;Tekst</translation>
        </message>
        <message>
            <source>Write a text on the plan</source>
            <translation>Napisz tekst na rysunku</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Tekst</translation>
        </message>
        <message>
            <source>&amp;Polygon</source>
            <translation>&amp;Wielokąt</translation>
        </message>
        <message>
            <source>Draw a line through several points; the right button ends it</source>
            <translation>Narysuj linię przez kilka punktów; prawy przycisk ją kończy</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>Wielokąt</translation>
        </message>
        <message>
            <source>&amp;Gallery ...</source>
            <translation>&amp;Galeria ...</translation>
        </message>
        <message>
            <source>Insert a shape kept in the gallery</source>
            <translation>Wstaw kształt zapisany w galerii</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galeria</translation>
        </message>
        <message>
            <source>&amp;1</source>
            <translation>&amp;1</translation>
        </message>
        <message>
            <source>Thin line</source>
            <translation>Cienka linia</translation>
        </message>
        <message>
            <source>Line weight 1</source>
            <translation>Grubość linii 1</translation>
        </message>
        <message>
            <source>&amp;2</source>
            <translation>&amp;2</translation>
        </message>
        <message>
            <source>Medium line</source>
            <translation>Średnia linia</translation>
        </message>
        <message>
            <source>Line weight 2</source>
            <translation>Grubość linii 2</translation>
        </message>
        <message>
            <source>&amp;3</source>
            <translation>&amp;3</translation>
        </message>
        <message>
            <source>Thick line</source>
            <translation>Gruba linia</translation>
        </message>
        <message>
            <source>Line weight 3</source>
            <translation>Grubość linii 3</translation>
        </message>
        <message>
            <source>&amp;Move</source>
            <translation>P&amp;rzesuń</translation>
        </message>
        <message>
            <source>Move the shape with the mouse</source>
            <translation>Przesuń kształt myszą</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>Przesuń &amp;punkt</translation>
        </message>
        <message>
            <source>Move the polygon's point with the mouse</source>
            <translation>Przesuń punkt wielokąta myszą</translation>
        </message>
        <message>
            <source>Co&amp;lour</source>
            <translation>K&amp;olor</translation>
        </message>
        <message>
            <source>Choose the shape's colour</source>
            <translation>Wybierz kolor kształtu</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>Zmień &amp;tekst</translation>
        </message>
        <message>
            <source>Change the text</source>
            <translation>Zmień tekst</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Kopiuj</translation>
        </message>
        <message>
            <source>Copy the shape</source>
            <translation>Kopiuj kształt</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Usuń</translation>
        </message>
        <message>
            <source>Delete the shape</source>
            <translation>Usuń kształt</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Dodaj do &amp;galerii</translation>
        </message>
        <message>
            <source>Keep the shape in the gallery</source>
            <translation>Zapisz kształt w galerii</translation>
        </message>
        <message>
            <source>&amp;Export Results...</source>
            <translation>&amp;Eksportuj wyniki...</translation>
        </message>
        <message>
            <source>Save the results page as text or HTML</source>
            <translation>Zapisz stronę wyników jako tekst lub HTML</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Eksport wyników</translation>
        </message>
        <message>
            <source>Print Active Results Page</source>
            <translation>Drukuj aktywną stronę wyników</translation>
        </message>
        <message>
            <source>Print the results page shown</source>
            <translation>Drukuj pokazaną stronę wyników</translation>
        </message>
        <message>
            <source>Send By E&amp;mail...</source>
            <translation>Wyślij e-&amp;mailem...</translation>
        </message>
        <message>
            <source>Send the results page by e-mail</source>
            <translation>Wyślij stronę wyników e-mailem</translation>
        </message>
        <message>
            <source>Send By Email</source>
            <translation>Wyślij e-mailem</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nowy</translation>
        </message>
        <message>
            <source>Create a new project</source>
            <translation>Utwórz nowy projekt</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nowy</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Otwórz...</translation>
        </message>
        <message>
            <source>Open an existing project</source>
            <translation>Otwórz istniejący projekt</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Otwórz</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Otwórz ten projekt</translation>
        </message>
        <message>
            <source>&amp;4</source>
            <translation>&amp;4</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>Za&amp;kończ</translation>
        </message>
        <message>
            <source>Quit the application; prompts to save projects</source>
            <translation>Zakończ program; pyta o zapisanie projektów</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Zakończ</translation>
        </message>
        <message>
            <source>&amp;About Ceiling Quantora from Korvandel...</source>
            <translation>&amp;O programie Ceiling Quantora firmy Korvandel...</translation>
        </message>
        <message>
            <source>Display program information, version number and copyright</source>
            <translation>Wyświetl informacje o programie, numer wersji i prawa autorskie</translation>
        </message>
        <message>
            <source>About</source>
            <translation>O programie</translation>
        </message>
        <message>
            <source>Help &amp;Topics</source>
            <translation>&amp;Tematy pomocy</translation>
        </message>
        <message>
            <source>List Help topics</source>
            <translation>Lista tematów pomocy</translation>
        </message>
        <message>
            <source>Help Topics</source>
            <translation>Tematy pomocy</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Pomoc</translation>
        </message>
        <message>
            <source>Display help for the current task or command</source>
            <translation>Wyświetl pomoc do bieżącego zadania lub polecenia</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Pomoc</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>&amp;Pasek narzędzi</translation>
        </message>
        <message>
            <source>Show or hide the toolbar</source>
            <translation>Pokaż lub ukryj pasek narzędzi</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Pasek narzędzi</translation>
        </message>
        <message>
            <source>&amp;OnDraw</source>
            <translation>Wi&amp;dok</translation>
        </message>
        <message>
            <source>Show or hide the OnDraw toolbar</source>
            <translation>Pokaż lub ukryj pasek Widok</translation>
        </message>
        <message>
            <source>Too&amp;ls</source>
            <translation>&amp;Narzędzia</translation>
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation>Pokaż lub ukryj pasek Narzędzia</translation>
        </message>
        <message>
            <source>&amp;Edit Point</source>
            <translation>&amp;Edycja punktu</translation>
        </message>
        <message>
            <source>Show or hide the Edit Point toolbar</source>
            <translation>Pokaż lub ukryj pasek Edycja punktu</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Edycja &amp;rzędu rusztu</translation>
        </message>
        <message>
            <source>Show or hide the Edit Grid Row toolbar</source>
            <translation>Pokaż lub ukryj pasek Edycja rzędu rusztu</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>Po&amp;większenie</translation>
        </message>
        <message>
            <source>Show or hide the Zoom toolbar</source>
            <translation>Pokaż lub ukryj pasek Powiększenie</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>W&amp;yniki</translation>
        </message>
        <message>
            <source>Show or hide the Results toolbar</source>
            <translation>Pokaż lub ukryj pasek Wyniki</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Słupy</translation>
        </message>
        <message>
            <source>Show or hide the Columns toolbar</source>
            <translation>Pokaż lub ukryj pasek Słupy</translation>
        </message>
        <message>
            <source>&amp;Dimlines</source>
            <translation>Wy&amp;miary</translation>
        </message>
        <message>
            <source>Show or hide the Dimlines toolbar</source>
            <translation>Pokaż lub ukryj pasek Wymiary</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>Ma&amp;lowanie</translation>
        </message>
        <message>
            <source>Show or hide the Paint toolbar</source>
            <translation>Pokaż lub ukryj pasek Malowanie</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>Pasek &amp;stanu</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>Pokaż lub ukryj pasek stanu</translation>
        </message>
        <message>
            <source>Status Bar</source>
            <translation>Pasek stanu</translation>
        </message>
        <message>
            <source>Ne&amp;xt Pane</source>
            <translation>&amp;Następny panel</translation>
        </message>
        <message>
            <source>Switch to the next window pane</source>
            <translation>Przełącz na następny panel okna</translation>
        </message>
        <message>
            <source>Next Pane</source>
            <translation>Następny panel</translation>
        </message>
        <message>
            <source>Pre&amp;vious Pane</source>
            <translation>Pop&amp;rzedni panel</translation>
        </message>
        <message>
            <source>Switch back to the previous window pane</source>
            <translation>Wróć do poprzedniego panelu okna</translation>
        </message>
        <message>
            <source>Previous Pane</source>
            <translation>Poprzedni panel</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>Za&amp;mknij</translation>
        </message>
        <message>
            <source>Close the active project</source>
            <translation>Zamknij aktywny projekt</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Zapisz</translation>
        </message>
        <message>
            <source>Save the active project</source>
            <translation>Zapisz aktywny projekt</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Zapisz &amp;jako...</translation>
        </message>
        <message>
            <source>Save the active project with a new name</source>
            <translation>Zapisz aktywny projekt pod nową nazwą</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Zapisz jako</translation>
        </message>
        <message>
            <source>Page Set&amp;up...</source>
            <translation>&amp;Ustawienia strony...</translation>
        </message>
        <message>
            <source>Change the printing margins and the printer</source>
            <translation>Zmień marginesy wydruku i drukarkę</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Ustawienia strony</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>Ustawienia wyd&amp;ruku...</translation>
        </message>
        <message>
            <source>Change the printer and printing options</source>
            <translation>Zmień drukarkę i opcje drukowania</translation>
        </message>
        <message>
            <source>Print Setup</source>
            <translation>Ustawienia wydruku</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Drukuj...</translation>
        </message>
        <message>
            <source>Print the drawing</source>
            <translation>Drukuj rysunek</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drukuj</translation>
        </message>
        <message>
            <source>Print &amp;Direct</source>
            <translation>Drukuj &amp;bezpośrednio</translation>
        </message>
        <message>
            <source>Print the drawing without asking</source>
            <translation>Drukuj rysunek bez pytania</translation>
        </message>
        <message>
            <source>Print Direct</source>
            <translation>Drukuj bezpośrednio</translation>
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation>Podgląd &amp;wydruku</translation>
        </message>
        <message>
            <source>Show the printed pages</source>
            <translation>Pokaż drukowane strony</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <translation>Podgląd wydruku</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Cofnij</translation>
        </message>
        <message>
            <source>Undo the last change</source>
            <translation>Cofnij ostatnią zmianę</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Cofnij</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Ponów</translation>
        </message>
        <message>
            <source>Redo the change undone last</source>
            <translation>Ponów ostatnio cofniętą zmianę</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Ponów</translation>
        </message>
        <message>
            <source>Drawing &amp;Step On/Off</source>
            <translation>Kr&amp;ok rysowania wł./wył.</translation>
        </message>
        <message>
            <source>Show the drawing step and snap to it</source>
            <translation>Pokaż krok rysowania i przyciągaj do niego</translation>
        </message>
        <message>
            <source>Drawing Step</source>
            <translation>Krok rysowania</translation>
        </message>
        <message>
            <source>Draw Shap&amp;e</source>
            <translation>Rysuj &amp;kształt</translation>
        </message>
        <message>
            <source>Show room outlines and columns</source>
            <translation>Pokaż obrysy pomieszczeń i słupy</translation>
        </message>
        <message>
            <source>Draw Shape</source>
            <translation>Rysuj kształt</translation>
        </message>
        <message>
            <source>Draw Secondary Grid/Spacer &amp;Bar</source>
            <translation>Rysuj r&amp;uszt wtórny/dystanse</translation>
        </message>
        <message>
            <source>Show the secondary grid</source>
            <translation>Pokaż ruszt wtórny</translation>
        </message>
        <message>
            <source>Draw Secondary Grid</source>
            <translation>Rysuj ruszt wtórny</translation>
        </message>
        <message>
            <source>Draw &amp;Main Runners</source>
            <translation>Rysuj profile &amp;główne</translation>
        </message>
        <message>
            <source>Show the main runners</source>
            <translation>Pokaż profile główne</translation>
        </message>
        <message>
            <source>Draw Main Runners</source>
            <translation>Rysuj profile główne</translation>
        </message>
        <message>
            <source>Draw &amp;Long Cross Tees</source>
            <translation>Rysuj &amp;długie profile poprzeczne</translation>
        </message>
        <message>
            <source>Show the long cross tees</source>
            <translation>Pokaż długie profile poprzeczne</translation>
        </message>
        <message>
            <source>Draw Long Cross Tees</source>
            <translation>Rysuj długie profile poprzeczne</translation>
        </message>
        <message>
            <source>Draw S&amp;hort Cross Tees</source>
            <translation>Rysuj k&amp;rótkie profile poprzeczne</translation>
        </message>
        <message>
            <source>Show the short cross tees</source>
            <translation>Pokaż krótkie profile poprzeczne</translation>
        </message>
        <message>
            <source>Draw Short Cross Tees</source>
            <translation>Rysuj krótkie profile poprzeczne</translation>
        </message>
        <message>
            <source>Draw &amp;Dimensions</source>
            <translation>Rysuj wy&amp;miary</translation>
        </message>
        <message>
            <source>Show the dimension lines</source>
            <translation>Pokaż linie wymiarowe</translation>
        </message>
        <message>
            <source>Draw Dimensions</source>
            <translation>Rysuj wymiary</translation>
        </message>
        <message>
            <source>Draw H&amp;angers</source>
            <translation>Rysuj wiesz&amp;aki</translation>
        </message>
        <message>
            <source>Show the hangers</source>
            <translation>Pokaż wieszaki</translation>
        </message>
        <message>
            <source>Draw Hangers</source>
            <translation>Rysuj wieszaki</translation>
        </message>
        <message>
            <source>Draw &amp;Cells</source>
            <translation>Rysuj &amp;pola</translation>
        </message>
        <message>
            <source>Show the panel cells</source>
            <translation>Pokaż pola płyt</translation>
        </message>
        <message>
            <source>Draw Cells</source>
            <translation>Rysuj pola</translation>
        </message>
        <message>
            <source>&amp;Graphics/Text Results</source>
            <translation>Wyniki gra&amp;fika/tekst</translation>
        </message>
        <message>
            <source>Switch between the drawing and the results</source>
            <translation>Przełączaj między rysunkiem a wynikami</translation>
        </message>
        <message>
            <source>Graphics/Text</source>
            <translation>Grafika/tekst</translation>
        </message>
        <message>
            <source>&amp;Centre drawings</source>
            <translation>&amp;Wyśrodkuj rysunki</translation>
        </message>
        <message>
            <source>Centre the drawing in the window</source>
            <translation>Wyśrodkuj rysunek w oknie</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Wyśrodkuj</translation>
        </message>
        <message>
            <source>Zoom &amp;in</source>
            <translation>Powięk&amp;sz</translation>
        </message>
        <message>
            <source>Enlarge the drawing</source>
            <translation>Powiększ rysunek</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Powiększ</translation>
        </message>
        <message>
            <source>Zoom &amp;out</source>
            <translation>Po&amp;mniejsz</translation>
        </message>
        <message>
            <source>Reduce the drawing</source>
            <translation>Pomniejsz rysunek</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Pomniejsz</translation>
        </message>
        <message>
            <source>C&amp;ustom zoom</source>
            <translation>Powiększenie &amp;niestandardowe</translation>
        </message>
        <message>
            <source>Drag a rectangle to fill the window with</source>
            <translation>Przeciągnij prostokąt, który ma wypełnić okno</translation>
        </message>
        <message>
            <source>Custom zoom</source>
            <translation>Powiększenie niestandardowe</translation>
        </message>
        <message>
            <source>&amp;Best Fit</source>
            <translation>&amp;Dopasuj</translation>
        </message>
        <message>
            <source>Fit the whole drawing into the window</source>
            <translation>Dopasuj cały rysunek do okna</translation>
        </message>
        <message>
            <source>Best Fit</source>
            <translation>Dopasuj</translation>
        </message>
        <message>
            <source>1:1&amp;00</source>
            <translation>1:1&amp;00</translation>
        </message>
        <message>
            <source>Draw at the scale 1:100</source>
            <translation>Rysuj w skali 1:100</translation>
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
            <translation>Rysuj w skali 1:50</translation>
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
            <translation>Rysuj w skali 1:25</translation>
        </message>
        <message>
            <source>1:25</source>
            <translation>1:25</translation>
        </message>
        <message>
            <source>&amp;Detailed</source>
            <translation>&amp;Szczegółowe</translation>
        </message>
        <message>
            <source>Results page Detailed</source>
            <translation>Strona wyników Szczegółowe</translation>
        </message>
        <message>
            <source>Detailed</source>
            <translation>Szczegółowe</translation>
        </message>
        <message>
            <source>&amp;Overhead and Profit</source>
            <translation>&amp;Narzuty i zysk</translation>
        </message>
        <message>
            <source>Results page Overhead and Profit</source>
            <translation>Strona wyników Narzuty i zysk</translation>
        </message>
        <message>
            <source>Overhead and Profit</source>
            <translation>Narzuty i zysk</translation>
        </message>
        <message>
            <source>&amp;Waste</source>
            <translation>&amp;Odpad</translation>
        </message>
        <message>
            <source>Results page Waste</source>
            <translation>Strona wyników Odpad</translation>
        </message>
        <message>
            <source>Waste</source>
            <translation>Odpad</translation>
        </message>
        <message>
            <source>Order &amp;Form</source>
            <translation>&amp;Formularz zamówienia</translation>
        </message>
        <message>
            <source>Results page Order Form</source>
            <translation>Strona wyników Formularz zamówienia</translation>
        </message>
        <message>
            <source>Order Form</source>
            <translation>Formularz zamówienia</translation>
        </message>
        <message>
            <source>&amp;Global Results</source>
            <translation>Wyniki &amp;zbiorcze</translation>
        </message>
        <message>
            <source>Results of every open project</source>
            <translation>Wyniki wszystkich otwartych projektów</translation>
        </message>
        <message>
            <source>Global Results</source>
            <translation>Wyniki zbiorcze</translation>
        </message>
        <message>
            <source>Export ceiling system as X&amp;ML</source>
            <translation>Eksportuj system sufitowy jako X&amp;ML</translation>
        </message>
        <message>
            <source>Write the active ceiling system as an XML file</source>
            <translation>Zapisz aktywny system sufitowy jako plik XML</translation>
        </message>
        <message>
            <source>Export XML</source>
            <translation>Eksport XML</translation>
        </message>
        <message>
            <source>&amp;Change From/To Main Runner</source>
            <translation>&amp;Zmień na/z profilu głównego</translation>
        </message>
        <message>
            <source>Swap the selected row between main runner and cross tee</source>
            <translation>Przełącz wybrany rząd między profilem głównym a profilem poprzecznym</translation>
        </message>
        <message>
            <source>Main Runner</source>
            <translation>Profil główny</translation>
        </message>
        <message>
            <source>Change &amp;type</source>
            <translation>Zmień &amp;typ</translation>
        </message>
        <message>
            <source>Change panels or lights of the selected cells</source>
            <translation>Zmień płyty lub oprawy wybranych pól</translation>
        </message>
        <message>
            <source>Change type</source>
            <translation>Zmień typ</translation>
        </message>
        <message>
            <source>&amp;Area ...</source>
            <translation>&amp;Powierzchnia ...</translation>
        </message>
        <message>
            <source>A room given by its area alone</source>
            <translation>Pomieszczenie określone tylko powierzchnią</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Powierzchnia</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>&amp;Nowy...</translation>
        </message>
        <message>
            <source>Grid and panels of the room</source>
            <translation>Ruszt i płyty pomieszczenia</translation>
        </message>
        <message>
            <source>New Grid</source>
            <translation>Nowy ruszt</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edytuj</translation>
        </message>
        <message>
            <source>Edit the laid-out grid</source>
            <translation>Edytuj rozmieszczony ruszt</translation>
        </message>
        <message>
            <source>Edit Grid</source>
            <translation>Edytuj ruszt</translation>
        </message>
        <message>
            <source>Ceiling &amp;Items...</source>
            <translation>&amp;Elementy sufitu...</translation>
        </message>
        <message>
            <source>The items of the active ceiling system</source>
            <translation>Elementy aktywnego systemu sufitowego</translation>
        </message>
        <message>
            <source>Ceiling Items</source>
            <translation>Elementy sufitu</translation>
        </message>
        <message>
            <source>Guide sp&amp;ec ...</source>
            <translation>Spe&amp;cyfikacja ...</translation>
        </message>
        <message>
            <source>The guide specification of the ceiling system</source>
            <translation>Specyfikacja techniczna systemu sufitowego</translation>
        </message>
        <message>
            <source>Guide spec</source>
            <translation>Specyfikacja</translation>
        </message>
        <message>
            <source>&amp;Acoustic...</source>
            <translation>&amp;Akustyka...</translation>
        </message>
        <message>
            <source>The reverberation time of the room</source>
            <translation>Czas pogłosu pomieszczenia</translation>
        </message>
        <message>
            <source>Acoustic</source>
            <translation>Akustyka</translation>
        </message>
        <message>
            <source>Create Panels</source>
            <translation>Utwórz płyty</translation>
        </message>
        <message>
            <source>Create panels in the cells</source>
            <translation>Utwórz płyty w polach</translation>
        </message>
        <message>
            <source>Context &amp;Help</source>
            <translation>Pomoc &amp;kontekstowa</translation>
        </message>
        <message>
            <source>Help on what is clicked next</source>
            <translation>Pomoc dla elementu klikniętego jako następny</translation>
        </message>
        <message>
            <source>Context Help</source>
            <translation>Pomoc kontekstowa</translation>
        </message>
        <message>
            <source>&amp;Predefined Systems ...</source>
            <translation>Systemy &amp;predefiniowane ...</translation>
        </message>
        <message>
            <source>Apply or store a predefined ceiling system</source>
            <translation>Zastosuj lub zapisz predefiniowany system sufitowy</translation>
        </message>
        <message>
            <source>Predefined Systems</source>
            <translation>Systemy predefiniowane</translation>
        </message>
        <message>
            <source>Pro&amp;ject Details ...</source>
            <translation>&amp;Dane projektu ...</translation>
        </message>
        <message>
            <source>Project name, date and customer</source>
            <translation>Nazwa projektu, data i klient</translation>
        </message>
        <message>
            <source>Project Details</source>
            <translation>Dane projektu</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <translation>&amp;Opcje...</translation>
        </message>
        <message>
            <source>Program options</source>
            <translation>Opcje programu</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opcje</translation>
        </message>
        <message>
            <source>Internet &amp;Update ...</source>
            <translation>Akt&amp;ualizacja przez Internet ...</translation>
        </message>
        <message>
            <source>Update the product data via Internet</source>
            <translation>Aktualizuj dane produktów przez Internet</translation>
        </message>
        <message>
            <source>Internet Update</source>
            <translation>Aktualizacja przez Internet</translation>
        </message>
        <message>
            <source>Korvandel &amp;Web Site</source>
            <translation>&amp;Witryna Korvandel</translation>
        </message>
        <message>
            <source>Open the manufacturer's web site</source>
            <translation>Otwórz witrynę internetową producenta</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>Witryna</translation>
        </message>
        <message>
            <source>Show the results dialog</source>
            <translation>Pokaż okno wyników</translation>
        </message>
        <message>
            <source>Cancel tool</source>
            <translation>Anuluj narzędzie</translation>
        </message>
        <message>
            <source>Give up the tool in progress</source>
            <translation>Przerwij używane narzędzie</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Point edit ended</source>
            <translation>Zakończono edycję punktu</translation>
        </message>
        <message>
            <source>Zoom box</source>
            <translation>Ramka powiększenia</translation>
        </message>
        <message>
            <source>Outline finished</source>
            <translation>Obrys zakończony</translation>
        </message>
        <message>
            <source>Auto-scroll ended</source>
            <translation>Zakończono autoprzewijanie</translation>
        </message>
        <message>
            <source>Repaint</source>
            <translation>Odśwież</translation>
        </message>
        <message>
            <source>Last corner removed</source>
            <translation>Usunięto ostatni narożnik</translation>
        </message>
        <message>
            <source>Start-up menu</source>
            <translation>Menu startowe</translation>
        </message>
        <message>
            <source>&amp;Polygonal...</source>
            <translation>&amp;Wielokątny...</translation>
        </message>
        <message>
            <source>A new room drawn corner by corner</source>
            <translation>Nowe pomieszczenie rysowane narożnik po narożniku</translation>
        </message>
        <message>
            <source>Polygonal Shape</source>
            <translation>Kształt wielokątny</translation>
        </message>
        <message>
            <source>&amp;Rectangular...</source>
            <translation>P&amp;rostokątny...</translation>
        </message>
        <message>
            <source>A new rectangular room</source>
            <translation>Nowe pomieszczenie prostokątne</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Kształt prostokątny</translation>
        </message>
        <message>
            <source>Delete the active room</source>
            <translation>Usuń aktywne pomieszczenie</translation>
        </message>
        <message>
            <source>Delete Room</source>
            <translation>Usuń pomieszczenie</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>W &amp;górę</translation>
        </message>
        <message>
            <source>The active room one place later</source>
            <translation>Aktywne pomieszczenie o jedno miejsce dalej</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>W górę</translation>
        </message>
        <message>
            <source>Move Do&amp;wn</source>
            <translation>W &amp;dół</translation>
        </message>
        <message>
            <source>The active room one place earlier</source>
            <translation>Aktywne pomieszczenie o jedno miejsce wcześniej</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>W dół</translation>
        </message>
        <message>
            <source>&amp;Move ...</source>
            <translation>&amp;Przesuń ...</translation>
        </message>
        <message>
            <source>Move the selected corner</source>
            <translation>Przesuń wybrany narożnik</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Przesuń narożnik</translation>
        </message>
        <message>
            <source>&amp;Insert ...</source>
            <translation>&amp;Wstaw ...</translation>
        </message>
        <message>
            <source>Insert a corner after the selected one</source>
            <translation>Wstaw narożnik za wybranym</translation>
        </message>
        <message>
            <source>Insert Corner</source>
            <translation>Wstaw narożnik</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Usuń</translation>
        </message>
        <message>
            <source>Remove the selected corner</source>
            <translation>Usuń wybrany narożnik</translation>
        </message>
        <message>
            <source>Remove Corner</source>
            <translation>Usuń narożnik</translation>
        </message>
        <message>
            <source>&amp;Adjust grid</source>
            <translation>&amp;Dopasuj siatkę</translation>
        </message>
        <message>
            <source>The drawing step starts at the selected corner</source>
            <translation>Krok rysowania zaczyna się w wybranym narożniku</translation>
        </message>
        <message>
            <source>Adjust grid</source>
            <translation>Dopasuj siatkę</translation>
        </message>
        <message>
            <source>&amp;Enable/Disable Perimeter</source>
            <translation>Włącz/wyłącz &amp;kątownik przyścienny</translation>
        </message>
        <message>
            <source>Perimeter trim on or off for the selected wall</source>
            <translation>Kątownik przyścienny włączony lub wyłączony dla wybranej ściany</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Kątownik przyścienny</translation>
        </message>
        <message>
            <source>&amp;Dim Shape Parallel</source>
            <translation>W&amp;ymiaruj równolegle do obrysu</translation>
        </message>
        <message>
            <source>Dimension lines along the outline</source>
            <translation>Linie wymiarowe wzdłuż obrysu</translation>
        </message>
        <message>
            <source>Dim Shape Parallel</source>
            <translation>Wymiaruj równolegle do obrysu</translation>
        </message>
        <message>
            <source>Dim Grid Parallel</source>
            <translation>Wymiaruj równolegle do rusztu</translation>
        </message>
        <message>
            <source>&amp;Undimension Corner</source>
            <translation>Usuń wymiar &amp;narożnika</translation>
        </message>
        <message>
            <source>Remove the dimensioning of the corner</source>
            <translation>Usuń wymiarowanie narożnika</translation>
        </message>
        <message>
            <source>Undimension Corner</source>
            <translation>Usuń wymiar narożnika</translation>
        </message>
        <message>
            <source>&amp;Rectangular</source>
            <translation>&amp;Prostokątny</translation>
        </message>
        <message>
            <source>A new rectangular column</source>
            <translation>Nowy słup prostokątny</translation>
        </message>
        <message>
            <source>Rectangular Column</source>
            <translation>Słup prostokątny</translation>
        </message>
        <message>
            <source>R&amp;ounded</source>
            <translation>&amp;Okrągły</translation>
        </message>
        <message>
            <source>A new rounded column</source>
            <translation>Nowy słup okrągły</translation>
        </message>
        <message>
            <source>Rounded Column</source>
            <translation>Słup okrągły</translation>
        </message>
        <message>
            <source>&amp;Polygonal</source>
            <translation>&amp;Wielokątny</translation>
        </message>
        <message>
            <source>A new polygonal column</source>
            <translation>Nowy słup wielokątny</translation>
        </message>
        <message>
            <source>Polygonal Column</source>
            <translation>Słup wielokątny</translation>
        </message>
        <message>
            <source>Con&amp;vert to polygon</source>
            <translation>Kon&amp;wertuj na wielokąt</translation>
        </message>
        <message>
            <source>The selected column becomes polygonal</source>
            <translation>Wybrany słup staje się wielokątny</translation>
        </message>
        <message>
            <source>Convert to polygon</source>
            <translation>Konwertuj na wielokąt</translation>
        </message>
        <message>
            <source>Move the selected column</source>
            <translation>Przesuń wybrany słup</translation>
        </message>
        <message>
            <source>Move Column</source>
            <translation>Przesuń słup</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>O&amp;bróć</translation>
        </message>
        <message>
            <source>Rotate the selected column</source>
            <translation>Obróć wybrany słup</translation>
        </message>
        <message>
            <source>Rotate Column</source>
            <translation>Obróć słup</translation>
        </message>
        <message>
            <source>Delete the selected column</source>
            <translation>Usuń wybrany słup</translation>
        </message>
        <message>
            <source>Delete Column</source>
            <translation>Usuń słup</translation>
        </message>
        <message>
            <source>Copy the selected column or shape</source>
            <translation>Kopiuj wybrany słup lub kształt</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopiuj</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>Wy&amp;tnij</translation>
        </message>
        <message>
            <source>Cut the selected column</source>
            <translation>Wytnij wybrany słup</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Wytnij</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>Wkl&amp;ej</translation>
        </message>
        <message>
            <source>Paste the copied column or shape</source>
            <translation>Wklej skopiowany słup lub kształt</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Wklej</translation>
        </message>
        <message>
            <source>D&amp;XF Import ...</source>
            <translation>Import D&amp;XF ...</translation>
        </message>
        <message>
            <source>Rooms from a DXF drawing</source>
            <translation>Pomieszczenia z rysunku DXF</translation>
        </message>
        <message>
            <source>DXF Import</source>
            <translation>Import DXF</translation>
        </message>
        <message>
            <source>&amp;Horizontal</source>
            <translation>&amp;Poziomy</translation>
        </message>
        <message>
            <source>A new horizontal dimension line</source>
            <translation>Nowa pozioma linia wymiarowa</translation>
        </message>
        <message>
            <source>Horizontal Dimension</source>
            <translation>Wymiar poziomy</translation>
        </message>
        <message>
            <source>&amp;Vertical</source>
            <translation>P&amp;ionowy</translation>
        </message>
        <message>
            <source>A new vertical dimension line</source>
            <translation>Nowa pionowa linia wymiarowa</translation>
        </message>
        <message>
            <source>Vertical Dimension</source>
            <translation>Wymiar pionowy</translation>
        </message>
        <message>
            <source>&amp;Slant</source>
            <translation>&amp;Ukośny</translation>
        </message>
        <message>
            <source>A new slanted dimension line</source>
            <translation>Nowa ukośna linia wymiarowa</translation>
        </message>
        <message>
            <source>Slant Dimension</source>
            <translation>Wymiar ukośny</translation>
        </message>
        <message>
            <source>Move the selected dimension line</source>
            <translation>Przesuń wybraną linię wymiarową</translation>
        </message>
        <message>
            <source>Move Dimension</source>
            <translation>Przesuń wymiar</translation>
        </message>
        <message>
            <source>&amp;Auto Create</source>
            <translation>&amp;Automatycznie</translation>
        </message>
        <message>
            <source>Dimension lines along the walls</source>
            <translation>Linie wymiarowe wzdłuż ścian</translation>
        </message>
        <message>
            <source>Wall Dimensions</source>
            <translation>Wymiary ścian</translation>
        </message>
        <message>
            <source>Delete the selected dimension line</source>
            <translation>Usuń wybraną linię wymiarową</translation>
        </message>
        <message>
            <source>Delete Dimension</source>
            <translation>Usuń wymiar</translation>
        </message>
        <message>
            <source>&amp;Properties</source>
            <translation>&amp;Właściwości</translation>
        </message>
        <message>
            <source>Properties of the selected dimension line</source>
            <translation>Właściwości wybranej linii wymiarowej</translation>
        </message>
        <message>
            <source>Dimension Properties</source>
            <translation>Właściwości wymiaru</translation>
        </message>
        <message>
            <source>Delete A&amp;ll</source>
            <translation>Usuń wszy&amp;stkie</translation>
        </message>
        <message>
            <source>Delete every dimension line</source>
            <translation>Usuń wszystkie linie wymiarowe</translation>
        </message>
        <message>
            <source>Delete All Dimensions</source>
            <translation>Usuń wszystkie wymiary</translation>
        </message>
        <message>
            <source>&amp;New Legend</source>
            <translation>&amp;Nowa legenda</translation>
        </message>
        <message>
            <source>Place a new legend</source>
            <translation>Umieść nową legendę</translation>
        </message>
        <message>
            <source>New Legend</source>
            <translation>Nowa legenda</translation>
        </message>
        <message>
            <source>Move the legend</source>
            <translation>Przesuń legendę</translation>
        </message>
        <message>
            <source>Move Legend</source>
            <translation>Przesuń legendę</translation>
        </message>
        <message>
            <source>Resi&amp;ze</source>
            <translation>Zmień &amp;rozmiar</translation>
        </message>
        <message>
            <source>Resize the legend</source>
            <translation>Zmień rozmiar legendy</translation>
        </message>
        <message>
            <source>Resize Legend</source>
            <translation>Zmień rozmiar legendy</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation>&amp;Właściwości...</translation>
        </message>
        <message>
            <source>Properties of the legend</source>
            <translation>Właściwości legendy</translation>
        </message>
        <message>
            <source>Legend Properties</source>
            <translation>Właściwości legendy</translation>
        </message>
        <message>
            <source>Remove the legend</source>
            <translation>Usuń legendę</translation>
        </message>
        <message>
            <source>Remove Legend</source>
            <translation>Usuń legendę</translation>
        </message>
    </context>
    <context>
        <name>DatabaseCheck</name>
        <message>
            <source>It is not a database the program can read.</source>
            <translation>To nie jest baza danych, którą program potrafi odczytać.</translation>
        </message>
    </context>
    <context>
        <name>DrawingLimit</name>
        <message>
            <source>The corner lies outside the drawing: a corner can lie at most %1 %2 from the origin, across and up.</source>
            <translation>Narożnik leży poza rysunkiem: narożnik może leżeć najwyżej %1 %2 od początku układu, w poziomie i w pionie.</translation>
        </message>
        <message>
            <source>X and Y must be numbers.</source>
            <translation>X i Y muszą być liczbami.</translation>
        </message>
    </context>
    <context>
        <name>IUserInterface</name>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Plik</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edycja</translation>
        </message>
        <message>
            <source>Edit R&amp;oom Corner</source>
            <translation>Edycja &amp;narożnika pomieszczenia</translation>
        </message>
        <message>
            <source>Edit Peri&amp;meter</source>
            <translation>Edycja kąto&amp;wnika przyściennego</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Edycja &amp;rzędu rusztu</translation>
        </message>
        <message>
            <source>Edit Pa&amp;nel</source>
            <translation>Edycja płyt&amp;y</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Widok</translation>
        </message>
        <message>
            <source>&amp;Toolbars</source>
            <translation>Paski &amp;narzędzi</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>Po&amp;większenie</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Narzędzia</translation>
        </message>
        <message>
            <source>&amp;Shape</source>
            <translation>&amp;Kształt</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nowy</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Słupy</translation>
        </message>
        <message>
            <source>&amp;Dimensions</source>
            <translation>&amp;Wymiary</translation>
        </message>
        <message>
            <source>Ceiling &amp;Grid</source>
            <translation>&amp;Ruszt sufitu</translation>
        </message>
        <message>
            <source>Create &amp;Legend</source>
            <translation>Utwórz &amp;legendę</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>W&amp;yniki</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>&amp;Malowanie</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>Pomo&amp;c</translation>
        </message>
    </context>
    <context>
        <name>OnlineCommands</name>
        <message>
            <source>No web server is set up for this installation, so the web site cannot be shown.</source>
            <translation>Dla tej instalacji nie skonfigurowano serwera WWW, więc nie można wyświetlić witryny.</translation>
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
            <translation>Rysunki DXF (*.dxf);;Wszystkie pliki (*)</translation>
        </message>
        <message>
            <source>A modular light takes the place of the panel; the light is removed.</source>
            <translation>Oprawa modułowa zajmuje miejsce płyty; oprawa zostaje usunięta.</translation>
        </message>
    </context>
    <context>
        <name>CStringTable</name>
        <message>
            <source>135</source>
            <extracomment>Incompatible data file version.</extracomment>
            <translation>Niezgodna wersja pliku danych.</translation>
        </message>
        <message>
            <source>137</source>
            <extracomment>Short Cross Sections</extracomment>
            <translation>Krótkie profile poprzeczne</translation>
        </message>
        <message>
            <source>138</source>
            <extracomment>All data in this project will be lost.</extracomment>
            <translation>Wszystkie dane w tym projekcie zostaną utracone.</translation>
        </message>
        <message>
            <source>140</source>
            <extracomment>User Address</extracomment>
            <translation>Adres użytkownika</translation>
        </message>
        <message>
            <source>141</source>
            <extracomment>Long Cross Sections</extracomment>
            <translation>Długie profile poprzeczne</translation>
        </message>
        <message>
            <source>142</source>
            <extracomment>The grid items have different colours. Do you really want items of different colours?</extracomment>
            <translation>Elementy rusztu mają różne kolory. Czy na pewno chcesz elementy w różnych kolorach?</translation>
        </message>
        <message>
            <source>145</source>
            <extracomment>An anti-corrosive grid should be used: select a grid with a resistance of 100% RH.</extracomment>
            <translation>Należy użyć rusztu antykorozyjnego: wybierz ruszt o odporności 100% RH.</translation>
        </message>
        <message>
            <source>148</source>
            <extracomment>Ceiling Items</extracomment>
            <translation>Elementy sufitu</translation>
        </message>
        <message>
            <source>149</source>
            <extracomment>Main Runners</extracomment>
            <translation>Profile główne</translation>
        </message>
        <message>
            <source>150</source>
            <extracomment>Program Options</extracomment>
            <translation>Opcje programu</translation>
        </message>
        <message>
            <source>152</source>
            <extracomment>The data file does not exist. Please select the correct source data file in the Options dialog box.</extracomment>
            <translation>Plik danych nie istnieje. Wybierz właściwy plik danych źródłowych w oknie Opcje.</translation>
        </message>
        <message>
            <source>153</source>
            <extracomment>There is no active ceiling system. Double-click in the room shape you want to activate.</extracomment>
            <translation>Brak aktywnego systemu sufitowego. Kliknij dwukrotnie w obrysie pomieszczenia, który chcesz aktywować.</translation>
        </message>
        <message>
            <source>155</source>
            <extracomment>Main Channels</extracomment>
            <translation>Ceowniki główne</translation>
        </message>
        <message>
            <source>156</source>
            <extracomment>Panels</extracomment>
            <translation>Płyty</translation>
        </message>
        <message>
            <source>157</source>
            <extracomment>Hangers</extracomment>
            <translation>Wieszaki</translation>
        </message>
        <message>
            <source>158</source>
            <extracomment>Accessories</extracomment>
            <translation>Akcesoria</translation>
        </message>
        <message>
            <source>159</source>
            <extracomment>Wedges</extracomment>
            <translation>Kliny</translation>
        </message>
        <message>
            <source>160</source>
            <extracomment>Hanger Bracket</extracomment>
            <translation>Uchwyt wieszaka</translation>
        </message>
        <message>
            <source>162</source>
            <extracomment>Z Section</extracomment>
            <translation>Profil Z</translation>
        </message>
        <message>
            <source>163</source>
            <extracomment>Noggin Tee</extracomment>
            <translation>Profil rozporowy</translation>
        </message>
        <message>
            <source>164</source>
            <extracomment>Spacer Bar</extracomment>
            <translation>Dystans</translation>
        </message>
        <message>
            <source>165</source>
            <extracomment>Z section Clip</extracomment>
            <translation>Klips profilu Z</translation>
        </message>
        <message>
            <source>166</source>
            <extracomment>Main Runner Connectors</extracomment>
            <translation>Łączniki profili głównych</translation>
        </message>
        <message>
            <source>167</source>
            <extracomment>- new system -</extracomment>
            <translation>- nowy system -</translation>
        </message>
        <message>
            <source>168</source>
            <extracomment>Hook-on 5mm bevel</extracomment>
            <translation>Zawieszana, faza 5mm</translation>
        </message>
        <message>
            <source>169</source>
            <extracomment>Hook-on 3mm bevel</extracomment>
            <translation>Zawieszana, faza 3mm</translation>
        </message>
        <message>
            <source>170</source>
            <extracomment>Spring Bar</extracomment>
            <translation>Listwa sprężysta</translation>
        </message>
        <message>
            <source>171</source>
            <extracomment>MR &lt;-&gt; Spring Bar Connector</extracomment>
            <translation>Łącznik PG &lt;-&gt; listwa sprężysta</translation>
        </message>
        <message>
            <source>172</source>
            <extracomment>Spring Bar Connector</extracomment>
            <translation>Łącznik listwy sprężystej</translation>
        </message>
        <message>
            <source>173</source>
            <extracomment>Plug-in Clip</extracomment>
            <translation>Klips wtykowy</translation>
        </message>
        <message>
            <source>174</source>
            <extracomment>Security Clip</extracomment>
            <translation>Klips zabezpieczający</translation>
        </message>
        <message>
            <source>175</source>
            <extracomment>Ceiling System</extracomment>
            <translation>System sufitowy</translation>
        </message>
        <message>
            <source>177</source>
            <extracomment>Do you really want to delete this grid system?</extracomment>
            <translation>Czy na pewno chcesz usunąć ten system rusztu?</translation>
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
            <translation>Szybkie menu startowe</translation>
        </message>
        <message>
            <source>548</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s</extracomment>
            <translation>Podczas wysyłania wiadomości wystąpił błąd. Błąd: %d
Opis: %s</translation>
        </message>
        <message>
            <source>549</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s, Response: %s</extracomment>
            <translation>Podczas wysyłania wiadomości wystąpił błąd. Błąd: %d
Opis: %s, odpowiedź: %s</translation>
        </message>
        <message>
            <source>2002</source>
            <extracomment>OnDraw</extracomment>
            <translation>Widok</translation>
        </message>
        <message>
            <source>2003</source>
            <extracomment>Tools</extracomment>
            <translation>Narzędzia</translation>
        </message>
        <message>
            <source>2004</source>
            <extracomment>Edit Point</extracomment>
            <translation>Edycja punktu</translation>
        </message>
        <message>
            <source>2005</source>
            <extracomment>Edit Grid Row</extracomment>
            <translation>Edycja rzędu rusztu</translation>
        </message>
        <message>
            <source>2006</source>
            <extracomment>Zoom</extracomment>
            <translation>Powiększenie</translation>
        </message>
        <message>
            <source>2007</source>
            <extracomment>Results</extracomment>
            <translation>Wyniki</translation>
        </message>
        <message>
            <source>2008</source>
            <extracomment>Toolbar</extracomment>
            <translation>Pasek narzędzi</translation>
        </message>
        <message>
            <source>2009</source>
            <extracomment>Columns</extracomment>
            <translation>Słupy</translation>
        </message>
        <message>
            <source>2010</source>
            <extracomment>Dimlines</extracomment>
            <translation>Wymiary</translation>
        </message>
        <message>
            <source>2011</source>
            <extracomment>Paint</extracomment>
            <translation>Malowanie</translation>
        </message>
        <message>
            <source>17669</source>
            <extracomment>Nr.</extracomment>
            <translation>Nr</translation>
        </message>
        <message>
            <source>17670</source>
            <extracomment>Description</extracomment>
            <translation>Opis</translation>
        </message>
        <message>
            <source>17671</source>
            <extracomment>Item no.</extracomment>
            <translation>Nr poz.</translation>
        </message>
        <message>
            <source>17672</source>
            <extracomment>pcs</extracomment>
            <translation>szt.</translation>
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
            <translation>Razem</translation>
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
            <translation>Powierzchnia całkowita :</translation>
        </message>
        <message>
            <source>17683</source>
            <extracomment>Layout of Korvandel ceiling: </extracomment>
            <translation>Układ sufitu Korvandel: </translation>
        </message>
        <message>
            <source>17684</source>
            <extracomment>Out of shape!</extracomment>
            <translation>Poza obrysem!</translation>
        </message>
        <message>
            <source>17685</source>
            <extracomment>There are more cells with this ID. Do you want to change only the active cell?</extracomment>
            <translation>Jest więcej pól o tym ID. Czy zmienić tylko aktywne pole?</translation>
        </message>
        <message>
            <source>17686</source>
            <extracomment>Do you want to update your data with the current selection?</extracomment>
            <translation>Czy zaktualizować dane zgodnie z bieżącym wyborem?</translation>
        </message>
        <message>
            <source>17687</source>
            <extracomment>Labour</extracomment>
            <translation>Robocizna</translation>
        </message>
        <message>
            <source>17690</source>
            <extracomment>mm</extracomment>
            <translation>mm</translation>
        </message>
        <message>
            <source>17691</source>
            <extracomment>Material</extracomment>
            <translation>Materiał</translation>
        </message>
        <message>
            <source>17692</source>
            <extracomment>Rate/h</extracomment>
            <translation>Stawka/h</translation>
        </message>
        <message>
            <source>17693</source>
            <extracomment>Quantity</extracomment>
            <translation>Ilość</translation>
        </message>
        <message>
            <source>17694</source>
            <extracomment>Extra Labour</extracomment>
            <translation>Dodatkowa robocizna</translation>
        </message>
        <message>
            <source>17695</source>
            <extracomment>Direct Cost</extracomment>
            <translation>Koszt bezpośredni</translation>
        </message>
        <message>
            <source>17696</source>
            <extracomment>Non-Skilled</extracomment>
            <translation>Niewykwalifikowany</translation>
        </message>
        <message>
            <source>17697</source>
            <extracomment>Foreman</extracomment>
            <translation>Brygadzista</translation>
        </message>
        <message>
            <source>17698</source>
            <extracomment>Overhead Labour %</extracomment>
            <translation>Narzut na robociznę %</translation>
        </message>
        <message>
            <source>17699</source>
            <extracomment>Overhead Material %</extracomment>
            <translation>Narzut na materiał %</translation>
        </message>
        <message>
            <source>17700</source>
            <extracomment>Break Even Cost</extracomment>
            <translation>Koszt progowy</translation>
        </message>
        <message>
            <source>17701</source>
            <extracomment>Profit %</extracomment>
            <translation>Zysk %</translation>
        </message>
        <message>
            <source>17702</source>
            <extracomment>Total Installation Cost</extracomment>
            <translation>Całkowity koszt montażu</translation>
        </message>
        <message>
            <source>17703</source>
            <extracomment>Extraordinary Cost</extracomment>
            <translation>Koszty nadzwyczajne</translation>
        </message>
        <message>
            <source>17704</source>
            <extracomment>Material and Carpenter Labour</extracomment>
            <translation>Materiał i robocizna montażysty</translation>
        </message>
        <message>
            <source>17705</source>
            <extracomment>This file will be converted to the new version.</extracomment>
            <translation>Ten plik zostanie przekonwertowany do nowej wersji.</translation>
        </message>
        <message>
            <source>17707</source>
            <extracomment>The database currency is not compatible. Please select another data market or define an exchange rate for this currency in Options.</extracomment>
            <translation>Waluta bazy danych jest niezgodna. Wybierz inny rynek danych lub zdefiniuj kurs wymiany dla tej waluty w Opcjach.</translation>
        </message>
        <message>
            <source>17708</source>
            <extracomment>Customer Info</extracomment>
            <translation>Dane klienta</translation>
        </message>
        <message>
            <source>17709</source>
            <extracomment>Attic Stock (%)</extracomment>
            <translation>Zapas (%)</translation>
        </message>
        <message>
            <source>17710</source>
            <extracomment>Carpenter Labour</extracomment>
            <translation>Robocizna montażysty</translation>
        </message>
        <message>
            <source>17711</source>
            <extracomment>Tax</extracomment>
            <translation>Podatek</translation>
        </message>
        <message>
            <source>17712</source>
            <extracomment>On Panels</extracomment>
            <translation>Od płyt</translation>
        </message>
        <message>
            <source>17713</source>
            <extracomment>Other</extracomment>
            <translation>Inne</translation>
        </message>
        <message>
            <source>17714</source>
            <extracomment>On Labour</extracomment>
            <translation>Od robocizny</translation>
        </message>
        <message>
            <source>17715</source>
            <extracomment>Street Address</extracomment>
            <translation>Ulica i numer</translation>
        </message>
        <message>
            <source>17716</source>
            <extracomment>City &amp; Zip Code</extracomment>
            <translation>Miejscowość &amp; kod pocztowy</translation>
        </message>
        <message>
            <source>17717</source>
            <extracomment>Phone</extracomment>
            <translation>Telefon</translation>
        </message>
        <message>
            <source>17718</source>
            <extracomment>Email</extracomment>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>17719</source>
            <extracomment>Supplier</extracomment>
            <translation>Dostawca</translation>
        </message>
        <message>
            <source>17720</source>
            <extracomment>Client</extracomment>
            <translation>Klient</translation>
        </message>
        <message>
            <source>17723</source>
            <extracomment>Only Surface</extracomment>
            <translation>Tylko powierzchnia</translation>
        </message>
        <message>
            <source>17724</source>
            <extracomment>Rectangular Shape</extracomment>
            <translation>Kształt prostokątny</translation>
        </message>
        <message>
            <source>17725</source>
            <extracomment>Polygonal Shape</extracomment>
            <translation>Kształt wielokątny</translation>
        </message>
        <message>
            <source>17726</source>
            <extracomment>Guide spec</extracomment>
            <translation>Specyfikacja</translation>
        </message>
        <message>
            <source>17727</source>
            <extracomment>Acoustic</extracomment>
            <translation>Akustyka</translation>
        </message>
        <message>
            <source>17728</source>
            <extracomment>Professional Mode</extracomment>
            <translation>Tryb profesjonalny</translation>
        </message>
        <message>
            <source>17729</source>
            <extracomment>All</extracomment>
            <translation>Wszystko</translation>
        </message>
        <message>
            <source>17730</source>
            <extracomment>Wall Connector</extracomment>
            <translation>Łącznik przyścienny</translation>
        </message>
        <message>
            <source>18455</source>
            <extracomment>The lines intersect.</extracomment>
            <translation>Linie się przecinają.</translation>
        </message>
        <message>
            <source>18458</source>
            <extracomment>You have to add one more point.</extracomment>
            <translation>Musisz dodać jeszcze jeden punkt.</translation>
        </message>
        <message>
            <source>18459</source>
            <extracomment>At least the minimum number of points has to be set.</extracomment>
            <translation>Należy ustawić co najmniej minimalną liczbę punktów.</translation>
        </message>
        <message>
            <source>18462</source>
            <extracomment>The value is too large. The old value is restored.</extracomment>
            <translation>Wartość jest za duża. Przywrócono poprzednią wartość.</translation>
        </message>
        <message>
            <source>18463</source>
            <extracomment>Too many lights.</extracomment>
            <translation>Za dużo opraw.</translation>
        </message>
        <message>
            <source>18464</source>
            <extracomment>The column you have created lies inside another column. This is not allowed.</extracomment>
            <translation>Utworzony słup leży wewnątrz innego słupa. Jest to niedozwolone.</translation>
        </message>
        <message>
            <source>18466</source>
            <extracomment>You can add a new shape or replace the current shape. Do you want to add a new shape?</extracomment>
            <translation>Możesz dodać nowy kształt lub zastąpić bieżący. Czy dodać nowy kształt?</translation>
        </message>
        <message>
            <source>18467</source>
            <extracomment>Project Details</extracomment>
            <translation>Dane projektu</translation>
        </message>
        <message>
            <source>18468</source>
            <extracomment>Move the column to its new position</extracomment>
            <translation>Przesuń słup w nowe położenie</translation>
        </message>
        <message>
            <source>18469</source>
            <extracomment>Ready</extracomment>
            <translation>Gotowy</translation>
        </message>
        <message>
            <source>18470</source>
            <extracomment>Move the mouse to choose the distance of the dimension line</extracomment>
            <translation>Przesuń mysz, aby wybrać odległość linii wymiarowej</translation>
        </message>
        <message>
            <source>18471</source>
            <extracomment>Set the second point</extracomment>
            <translation>Wskaż drugi punkt</translation>
        </message>
        <message>
            <source>18472</source>
            <extracomment>Click the reference point</extracomment>
            <translation>Kliknij punkt odniesienia</translation>
        </message>
        <message>
            <source>18473</source>
            <extracomment>Set the first point</extracomment>
            <translation>Wskaż pierwszy punkt</translation>
        </message>
        <message>
            <source>18474</source>
            <extracomment>To add a new grid system type with preselected data, you have to create one first. In the main program window, click "New Grid" and select all the required information.</extracomment>
            <translation>Aby dodać nowy typ systemu rusztu z wstępnie wybranymi danymi, musisz go najpierw utworzyć. W oknie głównym programu kliknij „Nowy ruszt” i wybierz wszystkie wymagane informacje.</translation>
        </message>
        <message>
            <source>18475</source>
            <extracomment>DATE</extracomment>
            <translation>DATA</translation>
        </message>
        <message>
            <source>18476</source>
            <extracomment>REQUESTED DATE OF DELIVERY</extracomment>
            <translation>WYMAGANA DATA DOSTAWY</translation>
        </message>
        <message>
            <source>18477</source>
            <extracomment>ORDER NUMBER</extracomment>
            <translation>NUMER ZAMÓWIENIA</translation>
        </message>
        <message>
            <source>18478</source>
            <extracomment>DELIVERY ADDRESS</extracomment>
            <translation>ADRES DOSTAWY</translation>
        </message>
        <message>
            <source>18479</source>
            <extracomment>METHOD OF PAYMENT</extracomment>
            <translation>SPOSÓB PŁATNOŚCI</translation>
        </message>
        <message>
            <source>18480</source>
            <extracomment>METHOD OF TRANSPORT</extracomment>
            <translation>SPOSÓB TRANSPORTU</translation>
        </message>
        <message>
            <source>18481</source>
            <extracomment>ORDERED BY</extracomment>
            <translation>ZAMAWIAJĄCY</translation>
        </message>
        <message>
            <source>18482</source>
            <extracomment>PREPAYMENT</extracomment>
            <translation>PRZEDPŁATA</translation>
        </message>
        <message>
            <source>18483</source>
            <extracomment>ON CREDIT</extracomment>
            <translation>NA KREDYT</translation>
        </message>
        <message>
            <source>18484</source>
            <extracomment>PICK-UP</extracomment>
            <translation>ODBIÓR WŁASNY</translation>
        </message>
        <message>
            <source>18486</source>
            <extracomment>You placed lights in the grid layout graphically. The number of lights does not match the value entered before in the Grid Edit dialog box. It will be synchronized with the graphic layout.</extracomment>
            <translation>Oprawy zostały rozmieszczone w układzie rusztu graficznie. Liczba opraw nie zgadza się z wartością wprowadzoną wcześniej w oknie Edycja rusztu. Zostanie ona zsynchronizowana z układem graficznym.</translation>
        </message>
        <message>
            <source>18495</source>
            <extracomment>The product data were updated successfully.</extracomment>
            <translation>Dane produktów zostały pomyślnie zaktualizowane.</translation>
        </message>
        <message>
            <source>18497</source>
            <extracomment>Error: only URLs beginning with https:// can be used.</extracomment>
            <translation>Błąd: można używać tylko adresów URL zaczynających się od https://.</translation>
        </message>
        <message>
            <source>18500</source>
            <extracomment>Calculating results ...</extracomment>
            <translation>Obliczanie wyników ...</translation>
        </message>
        <message>
            <source>18501</source>
            <extracomment>Creating panels ...</extracomment>
            <translation>Tworzenie płyt ...</translation>
        </message>
        <message>
            <source>18502</source>
            <extracomment>Processing ...</extracomment>
            <translation>Przetwarzanie ...</translation>
        </message>
        <message>
            <source>18505</source>
            <extracomment>Client:</extracomment>
            <translation>Klient:</translation>
        </message>
        <message>
            <source>18506</source>
            <extracomment>Contact:</extracomment>
            <translation>Kontakt:</translation>
        </message>
        <message>
            <source>18511</source>
            <extracomment>Contact your Korvandel technical office for the text of this guide specification.</extracomment>
            <translation>Po tekst tej specyfikacji technicznej zwróć się do działu technicznego Korvandel.</translation>
        </message>
        <message>
            <source>18512</source>
            <extracomment>Korvandel</extracomment>
            <translation>Korvandel</translation>
        </message>
        <message>
            <source>18513</source>
            <extracomment>Project Details</extracomment>
            <translation>Dane projektu</translation>
        </message>
        <message>
            <source>18516</source>
            <extracomment>You are running Quantora for the first time. Please select the program language and the country of the database file.</extracomment>
            <translation>Uruchamiasz program Quantora po raz pierwszy. Wybierz język programu i kraj pliku bazy danych.</translation>
        </message>
        <message>
            <source>18517</source>
            <extracomment>You can insert a column only in the active shape. Double-click the room to activate it.</extracomment>
            <translation>Słup można wstawić tylko w aktywnym kształcie. Kliknij dwukrotnie pomieszczenie, aby je aktywować.</translation>
        </message>
        <message>
            <source>18518</source>
            <extracomment>A column cannot lie inside another column.</extracomment>
            <translation>Słup nie może leżeć wewnątrz innego słupa.</translation>
        </message>
        <message>
            <source>18519</source>
            <extracomment>Detailed</extracomment>
            <translation>Szczegółowe</translation>
        </message>
        <message>
            <source>18520</source>
            <extracomment>New Ceiling System Name</extracomment>
            <translation>Nazwa nowego systemu sufitowego</translation>
        </message>
        <message>
            <source>18521</source>
            <extracomment>Detailed results</extracomment>
            <translation>Wyniki szczegółowe</translation>
        </message>
        <message>
            <source>18522</source>
            <extracomment>Overhead and Profit</extracomment>
            <translation>Narzuty i zysk</translation>
        </message>
        <message>
            <source>18523</source>
            <extracomment>Waste Results</extracomment>
            <translation>Wyniki odpadu</translation>
        </message>
        <message>
            <source>18524</source>
            <extracomment>Order Form</extracomment>
            <translation>Formularz zamówienia</translation>
        </message>
        <message>
            <source>18526</source>
            <extracomment>English UK</extracomment>
            <translation>Angielski (Wielka Brytania)</translation>
        </message>
        <message>
            <source>18527</source>
            <extracomment>English US</extracomment>
            <translation>Angielski (USA)</translation>
        </message>
        <message>
            <source>18528</source>
            <extracomment>Spanish</extracomment>
            <translation>Hiszpański</translation>
        </message>
        <message>
            <source>18529</source>
            <extracomment>German</extracomment>
            <translation>Niemiecki</translation>
        </message>
        <message>
            <source>18530</source>
            <extracomment>French</extracomment>
            <translation>Francuski</translation>
        </message>
        <message>
            <source>18531</source>
            <extracomment>Russian</extracomment>
            <translation>Rosyjski</translation>
        </message>
        <message>
            <source>18532</source>
            <extracomment>Polish</extracomment>
            <translation>Polski</translation>
        </message>
        <message>
            <source>18533</source>
            <extracomment>Chinese</extracomment>
            <translation>Chiński</translation>
        </message>
        <message>
            <source>18534</source>
            <extracomment>Quantora: Results for Labour Cost Calculations - </extracomment>
            <translation>Quantora: wyniki kalkulacji kosztów robocizny - </translation>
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
            <translation>Wartość</translation>
        </message>
        <message>
            <source>18545</source>
            <extracomment>( Main )</extracomment>
            <translation>( Główny )</translation>
        </message>
        <message>
            <source>18546</source>
            <extracomment>( Secondary )</extracomment>
            <translation>( Wtórny )</translation>
        </message>
        <message>
            <source>18547</source>
            <extracomment>( Channel )</extracomment>
            <translation>( Ceownik )</translation>
        </message>
        <message>
            <source>18548</source>
            <extracomment>Properties</extracomment>
            <translation>Właściwości</translation>
        </message>
        <message>
            <source>18549</source>
            <extracomment>Arabic (Windows)</extracomment>
            <translation>Arabski (Windows)</translation>
        </message>
        <message>
            <source>18550</source>
            <extracomment>Baltic (Windows)</extracomment>
            <translation>Bałtycki (Windows)</translation>
        </message>
        <message>
            <source>18551</source>
            <extracomment>Central European (ISO)</extracomment>
            <translation>Środkowoeuropejski (ISO)</translation>
        </message>
        <message>
            <source>18552</source>
            <extracomment>Central European (Windows)</extracomment>
            <translation>Środkowoeuropejski (Windows)</translation>
        </message>
        <message>
            <source>18553</source>
            <extracomment>Chinese Simplified (GB2312)</extracomment>
            <translation>Chiński uproszczony (GB2312)</translation>
        </message>
        <message>
            <source>18554</source>
            <extracomment>Chinese Simplified (HZ)</extracomment>
            <translation>Chiński uproszczony (HZ)</translation>
        </message>
        <message>
            <source>18555</source>
            <extracomment>Chinese Traditional (Big5)</extracomment>
            <translation>Chiński tradycyjny (Big5)</translation>
        </message>
        <message>
            <source>18556</source>
            <extracomment>Cyrillic (KOI8-R)</extracomment>
            <translation>Cyrylica (KOI8-R)</translation>
        </message>
        <message>
            <source>18557</source>
            <extracomment>Cyrillic (Windows)</extracomment>
            <translation>Cyrylica (Windows)</translation>
        </message>
        <message>
            <source>18558</source>
            <extracomment>Greek (Windows)</extracomment>
            <translation>Grecki (Windows)</translation>
        </message>
        <message>
            <source>18559</source>
            <extracomment>Hebrew (Windows)</extracomment>
            <translation>Hebrajski (Windows)</translation>
        </message>
        <message>
            <source>18560</source>
            <extracomment>Japanese (JIS)</extracomment>
            <translation>Japoński (JIS)</translation>
        </message>
        <message>
            <source>18561</source>
            <extracomment>Korean</extracomment>
            <translation>Koreański</translation>
        </message>
        <message>
            <source>18562</source>
            <extracomment>Korean (EUC)</extracomment>
            <translation>Koreański (EUC)</translation>
        </message>
        <message>
            <source>18563</source>
            <extracomment>Latin 9 (ISO)</extracomment>
            <translation>Łaciński 9 (ISO)</translation>
        </message>
        <message>
            <source>18564</source>
            <extracomment>Thai (Windows)</extracomment>
            <translation>Tajski (Windows)</translation>
        </message>
        <message>
            <source>18565</source>
            <extracomment>Turkish (Windows)</extracomment>
            <translation>Turecki (Windows)</translation>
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
            <translation>Wietnamski (Windows)</translation>
        </message>
        <message>
            <source>18569</source>
            <extracomment>Western European (ISO)</extracomment>
            <translation>Zachodnioeuropejski (ISO)</translation>
        </message>
        <message>
            <source>18570</source>
            <extracomment>Western European (Windows)</extracomment>
            <translation>Zachodnioeuropejski (Windows)</translation>
        </message>
        <message>
            <source>18571</source>
            <extracomment>None</extracomment>
            <translation>Brak</translation>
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
            <translation>Nie zdefiniowano</translation>
        </message>
        <message>
            <source>18576</source>
            <extracomment>Low</extracomment>
            <translation>Niski</translation>
        </message>
        <message>
            <source>18577</source>
            <extracomment>Normal</extracomment>
            <translation>Normalny</translation>
        </message>
        <message>
            <source>18578</source>
            <extracomment>High</extracomment>
            <translation>Wysoki</translation>
        </message>
        <message>
            <source>18579</source>
            <extracomment>ANY_IP_ADDRESS</extracomment>
            <translation>ANY_IP_ADDRESS</translation>
        </message>
        <message>
            <source>18580</source>
            <extracomment>Please specify a valid SMTP host.</extracomment>
            <translation>Podaj prawidłowy host SMTP.</translation>
        </message>
        <message>
            <source>18581</source>
            <extracomment>Please specify a valid user name.</extracomment>
            <translation>Podaj prawidłową nazwę użytkownika.</translation>
        </message>
        <message>
            <source>18582</source>
            <extracomment>You need to configure your settings first.</extracomment>
            <translation>Najpierw musisz skonfigurować ustawienia.</translation>
        </message>
        <message>
            <source>18585</source>
            <extracomment>Dorado</extracomment>
            <translation>Dorado</translation>
        </message>
        <message>
            <source>18586</source>
            <extracomment>The operation was not completed successfully. Please check your Internet connection and firewall settings and try again.</extracomment>
            <translation>Operacja nie została pomyślnie zakończona. Sprawdź połączenie internetowe i ustawienia zapory, a następnie spróbuj ponownie.</translation>
        </message>
        <message>
            <source>18588</source>
            <extracomment>Hold down clip</extracomment>
            <translation>Klips dociskowy</translation>
        </message>
        <message>
            <source>18589</source>
            <extracomment>Dutch</extracomment>
            <translation>Niderlandzki</translation>
        </message>
        <message>
            <source>18590</source>
            <extracomment>The data file does not exist. Would you like to download it from the Internet?</extracomment>
            <translation>Plik danych nie istnieje. Czy chcesz go pobrać z Internetu?</translation>
        </message>
        <message>
            <source>18591</source>
            <extracomment>There are currently no ceiling systems available for the selected country. Please go to the Tools/Options menu and select another country on the Regional Settings tab.</extracomment>
            <translation>Dla wybranego kraju nie ma obecnie dostępnych systemów sufitowych. Przejdź do menu Narzędzia/Opcje i na karcie Ustawienia regionalne wybierz inny kraj.</translation>
        </message>
        <message>
            <source>18592</source>
            <extracomment>Page %d of %d</extracomment>
            <translation>Strona %d z %d</translation>
        </message>
        <message>
            <source>18593</source>
            <extracomment>Italian</extracomment>
            <translation>Włoski</translation>
        </message>
        <message>
            <source>18594</source>
            <extracomment>None</extracomment>
            <translation>Brak</translation>
        </message>
        <message>
            <source>18595</source>
            <extracomment>Solid</extracomment>
            <translation>Ciągła</translation>
        </message>
        <message>
            <source>18596</source>
            <extracomment>Dashed</extracomment>
            <translation>Kreskowa</translation>
        </message>
        <message>
            <source>18597</source>
            <extracomment>A non-corrosive hanger has been selected. This hanger is only available in the standard length.</extracomment>
            <translation>Wybrano wieszak antykorozyjny. Ten wieszak jest dostępny tylko w standardowej długości.</translation>
        </message>
        <message>
            <source>18598</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. Select a different hanger, decrease the plenum depth or select a connection that extends the hanger, if one is available. Click Yes to change the selection or No to continue.</extracomment>
            <translation>Wysokość przestrzeni nad sufitem jest większa niż maksymalna długość wybranego wieszaka. Wybierz inny wieszak, zmniejsz wysokość przestrzeni lub wybierz łącznik przedłużający wieszak, jeśli jest dostępny. Kliknij Tak, aby zmienić wybór, lub Nie, aby kontynuować.</translation>
        </message>
        <message>
            <source>18599</source>
            <extracomment>Important Notices:</extracomment>
            <translation>Ważne uwagi:</translation>
        </message>
        <message>
            <source>18601</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. You should change your selection.</extracomment>
            <translation>Wysokość przestrzeni nad sufitem jest większa niż maksymalna długość wybranego wieszaka. Należy zmienić wybór.</translation>
        </message>
        <message>
            <source>18602</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora firmy Korvandel</translation>
        </message>
        <message>
            <source>18611</source>
            <extracomment>This file is not a Quantora project.</extracomment>
            <translation>Ten plik nie jest projektem Quantora.</translation>
        </message>
        <message>
            <source>32839</source>
            <extracomment>The points of a dimension line cannot be equal. Set the second point again.</extracomment>
            <translation>Punkty linii wymiarowej nie mogą być takie same. Wskaż ponownie drugi punkt.</translation>
        </message>
        <message>
            <source>32860</source>
            <extracomment>Order to</extracomment>
            <translation>Zamówienie do</translation>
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
            <translation>Kliknij tutaj, aby obliczyć czas pogłosu pomieszczenia.</translation>
        </message>
        <message>
            <source>32880</source>
            <extracomment>Click here if you want to create a guide specification for a suspended ceiling system.</extracomment>
            <translation>Kliknij tutaj, aby utworzyć specyfikację techniczną systemu sufitu podwieszanego.</translation>
        </message>
        <message>
            <source>32881</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling without drawing the room's shape.</extracomment>
            <translation>Kliknij tutaj, aby obliczyć ilość wszystkich elementów sufitu bez rysowania kształtu pomieszczenia.</translation>
        </message>
        <message>
            <source>32882</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a rectangular room.</extracomment>
            <translation>Kliknij tutaj, aby obliczyć ilość wszystkich elementów potrzebnych do sufitu pomieszczenia prostokątnego.</translation>
        </message>
        <message>
            <source>32883</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a polygonal room.</extracomment>
            <translation>Kliknij tutaj, aby obliczyć ilość wszystkich elementów potrzebnych do sufitu pomieszczenia wielokątnego.</translation>
        </message>
        <message>
            <source>32884</source>
            <extracomment>Click here if you want to use all the program's features without any automatic assistance - Professional Mode.</extracomment>
            <translation>Kliknij tutaj, aby korzystać ze wszystkich funkcji programu bez automatycznej pomocy – tryb profesjonalny.</translation>
        </message>
        <message>
            <source>32885</source>
            <extracomment>Company Name</extracomment>
            <translation>Nazwa firmy</translation>
        </message>
        <message>
            <source>32886</source>
            <extracomment>Tel./Fax.</extracomment>
            <translation>Tel./faks</translation>
        </message>
        <message>
            <source>32887</source>
            <extracomment>Product name</extracomment>
            <translation>Nazwa produktu</translation>
        </message>
        <message>
            <source>32888</source>
            <extracomment>Product code</extracomment>
            <translation>Kod produktu</translation>
        </message>
        <message>
            <source>32889</source>
            <extracomment>sf./feet</extracomment>
            <translation>ft²/ft</translation>
        </message>
        <message>
            <source>32891</source>
            <extracomment>Comments:</extracomment>
            <translation>Uwagi:</translation>
        </message>
        <message>
            <source>32894</source>
            <extracomment>Cross Sections</extracomment>
            <translation>Profile poprzeczne</translation>
        </message>
        <message>
            <source>32895</source>
            <extracomment>Perimeter Trims</extracomment>
            <translation>Kątowniki przyścienne</translation>
        </message>
        <message>
            <source>32896</source>
            <extracomment>Lights</extracomment>
            <translation>Oprawy</translation>
        </message>
        <message>
            <source>32897</source>
            <extracomment>An error occurred during the import.</extracomment>
            <translation>Podczas importu wystąpił błąd.</translation>
        </message>
        <message>
            <source>32898</source>
            <extracomment>The imported shape is too small. Do you still want to import this shape?</extracomment>
            <translation>Importowany kształt jest za mały. Czy mimo to chcesz go zaimportować?</translation>
        </message>
        <message>
            <source>32899</source>
            <extracomment>Nothing to import in layer %s.</extracomment>
            <translation>Brak danych do importu w warstwie %s.</translation>
        </message>
        <message>
            <source>32900</source>
            <extracomment>You did not set the area. The area is 0. Do you still want to close this dialog?</extracomment>
            <translation>Nie ustawiono powierzchni. Powierzchnia wynosi 0. Czy mimo to chcesz zamknąć to okno?</translation>
        </message>
        <message>
            <source>32901</source>
            <extracomment>You have to create a shape before using the acoustic module.</extracomment>
            <translation>Przed użyciem modułu akustycznego musisz utworzyć kształt.</translation>
        </message>
        <message>
            <source>32902</source>
            <extracomment>The data are not compatible. Do you want to synchronize the data?</extracomment>
            <translation>Dane są niezgodne. Czy chcesz zsynchronizować dane?</translation>
        </message>
        <message>
            <source>32903</source>
            <extracomment>Spot Light</extracomment>
            <translation>Oprawa punktowa</translation>
        </message>
        <message>
            <source>32904</source>
            <extracomment>Modular Light</extracomment>
            <translation>Oprawa modułowa</translation>
        </message>
        <message>
            <source>32905</source>
            <extracomment>(none)</extracomment>
            <translation>(brak)</translation>
        </message>
        <message>
            <source>32906</source>
            <extracomment>The lines do not intersect.</extracomment>
            <translation>Linie się nie przecinają.</translation>
        </message>
        <message>
            <source>32907</source>
            <extracomment>Legend</extracomment>
            <translation>Legenda</translation>
        </message>
        <message>
            <source>32908</source>
            <extracomment>Semi-concealed H2J2</extracomment>
            <translation>Półukryty H2J2</translation>
        </message>
        <message>
            <source>32909</source>
            <extracomment>Semi-concealed QV2</extracomment>
            <translation>Półukryty QV2</translation>
        </message>
        <message>
            <source>32910</source>
            <extracomment>Secondary Grid</extracomment>
            <translation>Ruszt wtórny</translation>
        </message>
        <message>
            <source>32911</source>
            <extracomment>Primary Grid</extracomment>
            <translation>Ruszt główny</translation>
        </message>
        <message>
            <source>32912</source>
            <extracomment>The distance between hangers is too large; the maximum distance is:</extracomment>
            <translation>Odległość między wieszakami jest za duża; maksymalna odległość wynosi:</translation>
        </message>
        <message>
            <source>32915</source>
            <extracomment>The selected hanger is not compatible with this plenum depth. You have to select a new hanger.</extracomment>
            <translation>Wybrany wieszak nie pasuje do tej wysokości przestrzeni nad sufitem. Musisz wybrać nowy wieszak.</translation>
        </message>
        <message>
            <source>32916</source>
            <extracomment>A new product data file is available. Choose OK to update, or Cancel to skip the update.</extracomment>
            <translation>Dostępny jest nowy plik danych produktów. Wybierz OK, aby zaktualizować, lub Anuluj, aby pominąć aktualizację.</translation>
        </message>
        <message>
            <source>32917</source>
            <extracomment>No new product data file is available. Your product data file is up to date.</extracomment>
            <translation>Brak nowego pliku danych produktów. Twój plik danych produktów jest aktualny.</translation>
        </message>
        <message>
            <source>32918</source>
            <extracomment>A new version of Ceiling Quantora is available. Do you want to go to the download page?</extracomment>
            <translation>Dostępna jest nowa wersja Ceiling Quantora. Czy chcesz przejść do strony pobierania?</translation>
        </message>
        <message>
            <source>32919</source>
            <extracomment>The custom panel size is out of range. Possible values are between %.2f and %.2f.</extracomment>
            <translation>Niestandardowy rozmiar płyty jest poza zakresem. Możliwe wartości mieszczą się między %.2f a %.2f.</translation>
        </message>
        <message>
            <source>32920</source>
            <extracomment>Pounds</extracomment>
            <translation>Funty</translation>
        </message>
        <message>
            <source>32921</source>
            <extracomment>No data available for the current selection.</extracomment>
            <translation>Brak danych dla bieżącego wyboru.</translation>
        </message>
        <message>
            <source>32922</source>
            <extracomment>The hanger distance is too small. A larger hanger distance has to be set.</extracomment>
            <translation>Odległość wieszaków jest za mała. Należy ustawić większą odległość wieszaków.</translation>
        </message>
        <message>
            <source>32923</source>
            <extracomment>Length is less than or equal to 2 x width</extracomment>
            <translation>Długość mniejsza lub równa 2 x szerokość</translation>
        </message>
        <message>
            <source>32924</source>
            <extracomment>Length is greater than 2 x width</extracomment>
            <translation>Długość większa niż 2 x szerokość</translation>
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
            <translation>Aby uzyskać pomoc, naciśnij F1</translation>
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
            <translation>Nie wybrano żadnej pozycji.</translation>
        </message>
        <message>
            <source>3</source>
            <extracomment>The file is corrupt.</extracomment>
            <translation>Plik jest uszkodzony.</translation>
        </message>
        <message>
            <source>4</source>
            <extracomment>You cannot modify the base material.</extracomment>
            <translation>Nie można zmienić materiału podstawowego.</translation>
        </message>
        <message>
            <source>5</source>
            <extracomment>Invalid count.</extracomment>
            <translation>Nieprawidłowa liczba.</translation>
        </message>
        <message>
            <source>6</source>
            <extracomment>Invalid length.</extracomment>
            <translation>Nieprawidłowa długość.</translation>
        </message>
        <message>
            <source>7</source>
            <extracomment>This selection already exists.</extracomment>
            <translation>Ten wybór już istnieje.</translation>
        </message>
        <message>
            <source>8</source>
            <extracomment>This material is already selected with a different surface value.
Do you want to update it with the surface you selected?</extracomment>
            <translation>Ten materiał jest już wybrany z inną wartością powierzchni.
Czy zaktualizować go do wybranej powierzchni?</translation>
        </message>
        <message>
            <source>9</source>
            <extracomment>The total is over 100%.</extracomment>
            <translation>Suma przekracza 100%.</translation>
        </message>
        <message>
            <source>10</source>
            <extracomment>Out of memory: the data cannot be initialized.</extracomment>
            <translation>Brak pamięci: nie można zainicjować danych.</translation>
        </message>
        <message>
            <source>11</source>
            <extracomment>No material selected for wall no. %d.</extracomment>
            <translation>Nie wybrano materiału dla ściany nr %d.</translation>
        </message>
        <message>
            <source>12</source>
            <extracomment>No material selected for the floor.</extracomment>
            <translation>Nie wybrano materiału dla podłogi.</translation>
        </message>
        <message>
            <source>13</source>
            <extracomment>No material selected for the ceiling.</extracomment>
            <translation>Nie wybrano materiału dla sufitu.</translation>
        </message>
        <message>
            <source>15</source>
            <extracomment>The height is not valid.</extracomment>
            <translation>Wysokość jest nieprawidłowa.</translation>
        </message>
        <message>
            <source>17</source>
            <extracomment>Acoustic Report</extracomment>
            <translation>Raport akustyczny</translation>
        </message>
        <message>
            <source>18</source>
            <extracomment>Ceiling</extracomment>
            <translation>Sufit</translation>
        </message>
        <message>
            <source>19</source>
            <extracomment>Floor</extracomment>
            <translation>Podłoga</translation>
        </message>
        <message>
            <source>20</source>
            <extracomment>Walls</extracomment>
            <translation>Ściany</translation>
        </message>
        <message>
            <source>21</source>
            <extracomment>Wall no.</extracomment>
            <translation>Ściana nr</translation>
        </message>
        <message>
            <source>22</source>
            <extracomment>Material</extracomment>
            <translation>Materiał</translation>
        </message>
        <message>
            <source>23</source>
            <extracomment>Surface </extracomment>
            <translation>Powierzchnia </translation>
        </message>
        <message>
            <source>24</source>
            <extracomment>Objects</extracomment>
            <translation>Obiekty</translation>
        </message>
        <message>
            <source>25</source>
            <extracomment>Reverberation Time (in seconds)</extracomment>
            <translation>Czas pogłosu (w sekundach)</translation>
        </message>
        <message>
            <source>26</source>
            <extracomment>Frequency (Hz)     :</extracomment>
            <translation>Częstotliwość (Hz) :</translation>
        </message>
        <message>
            <source>27</source>
            <extracomment>Recommended RT     :</extracomment>
            <translation>Zalecany RT        :</translation>
        </message>
        <message>
            <source>28</source>
            <extracomment>RT  Without Treatm.:</extracomment>
            <translation>RT bez okładziny   :</translation>
        </message>
        <message>
            <source>29</source>
            <extracomment>RT With Treatment  :</extracomment>
            <translation>RT z okładziną     :</translation>
        </message>
        <message>
            <source>30</source>
            <extracomment>Sound Reduction(dB):</extracomment>
            <translation>Redukcja dźw. (dB) :</translation>
        </message>
        <message>
            <source>31</source>
            <extracomment>Height of the room :</extracomment>
            <translation>Wysokość pomieszcz.:</translation>
        </message>
        <message>
            <source>32</source>
            <extracomment>Volume of the room :</extracomment>
            <translation>Kubatura pomieszcz.:</translation>
        </message>
        <message>
            <source>33</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, m²)</extracomment>
            <translation>Średnia równoważna powierzchnia pochłaniania pomieszczenia (250-2000Hz, m²)</translation>
        </message>
        <message>
            <source>36</source>
            <extracomment>Materials used</extracomment>
            <translation>Użyte materiały</translation>
        </message>
        <message>
            <source>37</source>
            <extracomment>Area(m2)</extracomment>
            <translation>Powierzchnia(m2)</translation>
        </message>
        <message>
            <source>38</source>
            <extracomment>Name</extracomment>
            <translation>Nazwa</translation>
        </message>
        <message>
            <source>39</source>
            <extracomment> Basic Surf.: </extracomment>
            <translation> Pow. podst.: </translation>
        </message>
        <message>
            <source>40</source>
            <extracomment> Treatment:</extracomment>
            <translation> Okładzina:</translation>
        </message>
        <message>
            <source>44</source>
            <extracomment>Number</extracomment>
            <translation>Liczba</translation>
        </message>
        <message>
            <source>46</source>
            <extracomment>Number:</extracomment>
            <translation>Liczba:</translation>
        </message>
        <message>
            <source>47</source>
            <extracomment>No treatment selected.</extracomment>
            <translation>Nie wybrano okładziny.</translation>
        </message>
        <message>
            <source>48</source>
            <extracomment>List of objects in the room:</extracomment>
            <translation>Lista obiektów w pomieszczeniu:</translation>
        </message>
        <message>
            <source>49</source>
            <extracomment>New Object</extracomment>
            <translation>Nowy obiekt</translation>
        </message>
        <message>
            <source>50</source>
            <extracomment>Edit Treatment</extracomment>
            <translation>Edytuj okładzinę</translation>
        </message>
        <message>
            <source>51</source>
            <extracomment>Edit Object</extracomment>
            <translation>Edytuj obiekt</translation>
        </message>
        <message>
            <source>52</source>
            <extracomment>New Treatment</extracomment>
            <translation>Nowa okładzina</translation>
        </message>
        <message>
            <source>53</source>
            <extracomment>This program, which uses the Sabine formula to calculate reverberation times, should be considered as giving indicative results only.  It is intended to be used for acoustically non-critical spaces such as offices, classrooms, restaurants, meeting rooms etc with volumes less than about 500m3. For other larger or more critical situations the specialist advice of an acoustician is recommended.</extracomment>
            <translation>Ten program, który oblicza czas pogłosu wzorem Sabine’a, należy traktować jako dający wyłącznie wyniki orientacyjne. Jest przeznaczony do pomieszczeń niekrytycznych akustycznie, takich jak biura, sale lekcyjne, restauracje, sale konferencyjne itp. o kubaturze mniejszej niż ok. 500 m³. W innych, większych lub bardziej wymagających przypadkach zaleca się konsultację specjalisty akustyka.</translation>
        </message>
        <message>
            <source>54</source>
            <extracomment>Average Alpha S    :</extracomment>
            <translation>Średnie alfa S     :</translation>
        </message>
        <message>
            <source>55</source>
            <extracomment>Building</extracomment>
            <translation>Budynek</translation>
        </message>
        <message>
            <source>56</source>
            <extracomment>Room no.</extracomment>
            <translation>Pomieszczenie nr</translation>
        </message>
        <message>
            <source>59</source>
            <extracomment>Columns</extracomment>
            <translation>Słupy</translation>
        </message>
        <message>
            <source>60</source>
            <extracomment>Column no.</extracomment>
            <translation>Słup nr</translation>
        </message>
        <message>
            <source>62</source>
            <extracomment>The selected material is already used as a treatment material.</extracomment>
            <translation>Wybrany materiał jest już używany jako materiał okładziny.</translation>
        </message>
        <message>
            <source>63</source>
            <extracomment>No material selected for column %d.</extracomment>
            <translation>Nie wybrano materiału dla słupa %d.</translation>
        </message>
        <message>
            <source>64</source>
            <extracomment> Windows:</extracomment>
            <translation> Okna:</translation>
        </message>
        <message>
            <source>65</source>
            <extracomment> Doors:</extracomment>
            <translation> Drzwi:</translation>
        </message>
        <message>
            <source>66</source>
            <extracomment> Other material:</extracomment>
            <translation> Inny materiał:</translation>
        </message>
        <message>
            <source>67</source>
            <extracomment>RT - Reverberation time</extracomment>
            <translation>RT – czas pogłosu</translation>
        </message>
        <message>
            <source>68</source>
            <extracomment>Important Notice</extracomment>
            <translation>Ważna uwaga</translation>
        </message>
        <message>
            <source>69</source>
            <extracomment>Acoustic</extracomment>
            <translation>Akustyka</translation>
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
            <translation>Powierzchnia(ft²)</translation>
        </message>
        <message>
            <source>79</source>
            <extracomment>Saving the chart failed.
Please check the destination and try again.</extracomment>
            <translation>Nie udało się zapisać wykresu.
Sprawdź miejsce docelowe i spróbuj ponownie.</translation>
        </message>
        <message>
            <source>80</source>
            <extracomment>RT (difference)</extracomment>
            <translation>RT (różnica)</translation>
        </message>
        <message>
            <source>81</source>
            <extracomment>Reverberation Time without and with treatment</extracomment>
            <translation>Czas pogłosu bez okładziny i z okładziną</translation>
        </message>
        <message>
            <source>82</source>
            <extracomment>Frequency in Hz</extracomment>
            <translation>Częstotliwość w Hz</translation>
        </message>
        <message>
            <source>83</source>
            <extracomment>Reverberation time in seconds</extracomment>
            <translation>Czas pogłosu w sekundach</translation>
        </message>
        <message>
            <source>84</source>
            <extracomment>Min-Max</extracomment>
            <translation>Min.-maks.</translation>
        </message>
        <message>
            <source>85</source>
            <extracomment>w/o Treat.</extracomment>
            <translation>bez okł.</translation>
        </message>
        <message>
            <source>86</source>
            <extracomment>w. Treat.</extracomment>
            <translation>z okł.</translation>
        </message>
        <message>
            <source>87</source>
            <extracomment>Hz: %s, RT: %0.2f</extracomment>
            <translation>Hz: %s, RT: %0.2f</translation>
        </message>
        <message>
            <source>88</source>
            <extracomment>Resulting Reverberation Time (RT) with applied treatment; the value shown in brackets is the difference between this and the recommended (average) value.</extracomment>
            <translation>Wynikowy czas pogłosu (RT) z zastosowaną okładziną; wartość w nawiasach to różnica między nim a wartością zalecaną (średnią).</translation>
        </message>
        <message>
            <source>89</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, sf)</extracomment>
            <translation>Średnia równoważna powierzchnia pochłaniania pomieszczenia (250-2000Hz, ft²)</translation>
        </message>
        <message>
            <source>90</source>
            <extracomment>The room absorbs no sound at %s: the reverberation time cannot be computed.</extracomment>
            <translation>Pomieszczenie nie pochłania dźwięku przy %s: nie można obliczyć czasu pogłosu.</translation>
        </message>
        <message>
            <source>91</source>
            <extracomment>The volume of the room is not above 0: the reverberation time cannot be computed.</extracomment>
            <translation>Kubatura pomieszczenia nie jest większa od 0: nie można obliczyć czasu pogłosu.</translation>
        </message>
        <message>
            <source>92</source>
            <extracomment>The material "%s" is not in the acoustic database.</extracomment>
            <translation>Materiału „%s” nie ma w bazie akustycznej.</translation>
        </message>
        <message>
            <source>17731</source>
            <extracomment>- without treatment and without objects:</extracomment>
            <translation>- bez okładziny i bez obiektów:</translation>
        </message>
        <message>
            <source>17732</source>
            <extracomment>- with treatment and without objects:</extracomment>
            <translation>- z okładziną i bez obiektów:</translation>
        </message>
        <message>
            <source>17733</source>
            <extracomment>- without treatment and with objects:</extracomment>
            <translation>- bez okładziny i z obiektami:</translation>
        </message>
        <message>
            <source>17734</source>
            <extracomment>- with treatment and with objects:</extracomment>
            <translation>- z okładziną i z obiektami:</translation>
        </message>
        <message>
            <source>17735</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora firmy Korvandel</translation>
        </message>
    </context>
</TS>
