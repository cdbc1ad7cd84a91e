<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_GB">
    <context>
        <name>AcousticRoomType</name>
        <message>
            <source>Office</source>
            <translation>Ufficio</translation>
        </message>
        <message>
            <source>Classroom</source>
            <translation>Aula scolastica</translation>
        </message>
        <message>
            <source>Conference room</source>
            <translation>Sala riunioni</translation>
        </message>
        <message>
            <source>Open-plan office</source>
            <translation>Open space</translation>
        </message>
        <message>
            <source>Restaurant</source>
            <translation>Ristorante</translation>
        </message>
        <message>
            <source>Sports hall</source>
            <translation>Palestra</translation>
        </message>
        <message>
            <source>Concert hall</source>
            <translation>Sala da concerto</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlg</name>
        <message>
            <source>About Ceiling Quantora</source>
            <translation>Informazioni su Ceiling Quantora</translation>
        </message>
        <message>
            <source>Ceiling Quantora Version %1
Copyright © 2005-XXXX Quantora</source>
            <translation>Ceiling Quantora versione %1
Copyright © 2005-XXXX Quantora</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlgModel</name>
        <message>
            <source>Version %1</source>
            <translation>Versione %1</translation>
        </message>
        <message>
            <source>All rights reserved.</source>
            <translation>Tutti i diritti riservati.</translation>
        </message>
        <message>
            <source>Suspended ceiling planning and take-off</source>
            <translation>Progettazione e computo di controsoffitti</translation>
        </message>
        <message>
            <source>Programmed by </source>
            <translation>Programmazione: </translation>
        </message>
        <message>
            <source>The Quantora developers</source>
            <translation>Gli sviluppatori di Quantora</translation>
        </message>
        <message>
            <source>Built with the Qt toolkit</source>
            <translation>Realizzato con il toolkit Qt</translation>
        </message>
        <message>
            <source>and other contributors</source>
            <translation>e altri collaboratori</translation>
        </message>
        <message>
            <source>SQLite is in the public domain</source>
            <translation>SQLite è di pubblico dominio</translation>
        </message>
        <message>
            <source>Thanks to </source>
            <translation>Ringraziamenti: </translation>
        </message>
        <message>
            <source>The ceiling systems division</source>
            <translation>La divisione sistemi di controsoffitto</translation>
        </message>
        <message>
            <source>everyone who tested and reported</source>
            <translation>tutti coloro che hanno testato e segnalato</translation>
        </message>
        <message>
            <source>our planners</source>
            <translation>i nostri progettisti</translation>
        </message>
        <message>
            <source>our installers</source>
            <translation>i nostri posatori</translation>
        </message>
        <message>
            <source>our customers</source>
            <translation>i nostri clienti</translation>
        </message>
        <message>
            <source>Build ID: %1</source>
            <translation>ID build: %1</translation>
        </message>
    </context>
    <context>
        <name>CAcousticGraph</name>
        <message>
            <source>Graphical Results</source>
            <translation>Risultati grafici</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Copia negli appunti</translation>
        </message>
        <message>
            <source>Copy the chart to the clipboard as a picture</source>
            <translation>Copia il grafico negli appunti come immagine</translation>
        </message>
        <message>
            <source>&amp;Print ...</source>
            <translation>S&amp;tampa ...</translation>
        </message>
        <message>
            <source>Print the chart on one page with a header</source>
            <translation>Stampa il grafico su una pagina con intestazione</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Salva</translation>
        </message>
        <message>
            <source>Save the chart as a BMP, JPEG, GIF or PNG picture</source>
            <translation>Salva il grafico come immagine BMP, JPEG, GIF o PNG</translation>
        </message>
        <message>
            <source>The chart could not be printed.</source>
            <translation>Impossibile stampare il grafico.</translation>
        </message>
        <message>
            <source>Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif|PNG Image (*.png)|*.png||</source>
            <translation>Immagine bitmap (*.bmp)|*.bmp|Immagine JPEG (*.jpg)|*.jpg|Immagine GIF (*.gif)|*.gif|Immagine PNG (*.png)|*.png||</translation>
        </message>
        <message>
            <source>Save Chart</source>
            <translation>Salva grafico</translation>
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
            <translation>Finestra dati</translation>
        </message>
        <message>
            <source>&amp;Structure</source>
            <translation>St&amp;ruttura</translation>
        </message>
        <message>
            <source>Rooms and their surfaces</source>
            <translation>Locali e relative superfici</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Locale</translation>
        </message>
        <message>
            <source>Height of the room</source>
            <translation>Altezza del locale</translation>
        </message>
        <message>
            <source>&amp;Height %1:</source>
            <translation>A&amp;ltezza %1:</translation>
        </message>
        <message>
            <source>Volume %1:</source>
            <translation>Volume %1:</translation>
        </message>
        <message>
            <source>&amp;Clear all selections</source>
            <translation>&amp;Cancella tutte le selezioni</translation>
        </message>
        <message>
            <source>Remove every material, door and window of the room</source>
            <translation>Rimuove tutti i materiali, le porte e le finestre del locale</translation>
        </message>
        <message>
            <source>Use of the room</source>
            <translation>Destinazione d'uso del locale</translation>
        </message>
        <message>
            <source>Ty&amp;pe:</source>
            <translation>Ti&amp;po:</translation>
        </message>
        <message>
            <source>Recommended for 500Hz:</source>
            <translation>Consigliato a 500Hz:</translation>
        </message>
        <message>
            <source>Basic Surface</source>
            <translation>Superficie di base</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>Choose the basic material</source>
            <translation>Sceglie il materiale di base</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Change the selected material, window or door</source>
            <translation>Modifica il materiale, la finestra o la porta selezionata</translation>
        </message>
        <message>
            <source>Add a window</source>
            <translation>Aggiungi una finestra</translation>
        </message>
        <message>
            <source>Add a door</source>
            <translation>Aggiungi una porta</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Rimuovi</translation>
        </message>
        <message>
            <source>Remove the selected window or door</source>
            <translation>Rimuove la finestra o la porta selezionata</translation>
        </message>
        <message>
            <source>Full area:</source>
            <translation>Superficie totale:</translation>
        </message>
        <message>
            <source>Add a treatment or object</source>
            <translation>Aggiungi un trattamento o un oggetto</translation>
        </message>
        <message>
            <source>Change the selected treatment or object</source>
            <translation>Modifica il trattamento o l'oggetto selezionato</translation>
        </message>
        <message>
            <source>Remove the selected treatment or object</source>
            <translation>Rimuove il trattamento o l'oggetto selezionato</translation>
        </message>
    </context>
    <context>
        <name>CAcusticDlgModel</name>
        <message>
            <source>Treatment &amp;&amp; Windows:</source>
            <translation>Trattamento &amp;&amp; finestre:</translation>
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
            <translation>Risultati dettagliati</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>S&amp;tampa...</translation>
        </message>
        <message>
            <source>Print the report with a page header</source>
            <translation>Stampa il rapporto con intestazione di pagina</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Copia negli appunti</translation>
        </message>
        <message>
            <source>Copy the selected text, or the whole report, to the clipboard</source>
            <translation>Copia il testo selezionato, o l'intero rapporto, negli appunti</translation>
        </message>
        <message>
            <source>Change &amp;font...</source>
            <translation>Cambia ca&amp;rattere...</translation>
        </message>
        <message>
            <source>Choose the font of the report</source>
            <translation>Sceglie il carattere del rapporto</translation>
        </message>
        <message>
            <source>Sa&amp;ve As...</source>
            <translation>Sal&amp;va con nome...</translation>
        </message>
        <message>
            <source>Save the report as rich text or plain text</source>
            <translation>Salva il rapporto come RTF o testo semplice</translation>
        </message>
        <message>
            <source>S&amp;hort</source>
            <translation>&amp;Sintetico</translation>
        </message>
        <message>
            <source>Show the report without the materials used</source>
            <translation>Mostra il rapporto senza i materiali usati</translation>
        </message>
        <message>
            <source>The report could not be printed.</source>
            <translation>Impossibile stampare il rapporto.</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt||</source>
            <translation>Rich Text Format (*.rtf)|*.rtf|File di testo (*.txt)|*.txt||</translation>
        </message>
        <message>
            <source>Save Acoustic Report</source>
            <translation>Salva rapporto acustico</translation>
        </message>
        <message>
            <source>The report could not be saved as %1.
%2</source>
            <translation>Impossibile salvare il rapporto come %1.
%2</translation>
        </message>
    </context>
    <context>
        <name>CAdressPP</name>
        <message>
            <source>The country of the address</source>
            <translation>Il paese dell'indirizzo</translation>
        </message>
        <message>
            <source>S&amp;how this information in the results forms</source>
            <translation>&amp;Mostra questi dati nei moduli dei risultati</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>Cambia &amp;carattere ...</translation>
        </message>
        <message>
            <source>Choose the font in which the address is printed</source>
            <translation>Sceglie il carattere con cui viene stampato l'indirizzo</translation>
        </message>
        <message>
            <source>Address Font</source>
            <translation>Carattere dell'indirizzo</translation>
        </message>
        <message>
            <source>Company &amp;Name:</source>
            <translation>&amp;Ragione sociale:</translation>
        </message>
        <message>
            <source>C&amp;ontact Name:</source>
            <translation>Refere&amp;nte:</translation>
        </message>
        <message>
            <source>&amp;Street Address:</source>
            <translation>&amp;Indirizzo:</translation>
        </message>
        <message>
            <source>&amp;Town &amp;&amp; Post Code:</source>
            <translation>Ci&amp;ttà &amp;&amp; CAP:</translation>
        </message>
        <message>
            <source>Co&amp;untry:</source>
            <translation>&amp;Paese:</translation>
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
            <translation>Spessore linea %1</translation>
        </message>
    </context>
    <context>
        <name>CAnnotationTools</name>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Sposta</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>Sposta &amp;punto</translation>
        </message>
        <message>
            <source>Co&amp;lor</source>
            <translation>C&amp;olore</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>&amp;Modifica testo</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copia</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Elimina</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Aggiungi alla &amp;galleria</translation>
        </message>
    </context>
    <context>
        <name>CArchiveException</name>
        <message>
            <source>damaged acoustic data: state %1</source>
            <translation>dati acustici danneggiati: stato %1</translation>
        </message>
        <message>
            <source>column outline exceeds the acoustic data left</source>
            <translation>il contorno del pilastro supera i dati acustici rimanenti</translation>
        </message>
        <message>
            <source>a count of rooms in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>un conteggio di locali nei dati acustici (%1) negativo o superiore ai dati rimanenti</translation>
        </message>
        <message>
            <source>a room or column point in the acoustic data that is not a number</source>
            <translation>un punto di locale o di pilastro nei dati acustici che non è un numero</translation>
        </message>
        <message>
            <source>a material's surface, share or absorption value in the acoustic data that is not a number</source>
            <translation>una superficie, una quota o un valore di assorbimento di un materiale nei dati acustici che non è un numero</translation>
        </message>
        <message>
            <source>a count of materials in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>un conteggio di materiali nei dati acustici (%1) negativo o superiore ai dati rimanenti</translation>
        </message>
        <message>
            <source>a room height or floor area in the acoustic data that is not a number</source>
            <translation>un'altezza o una superficie del pavimento del locale nei dati acustici che non è un numero</translation>
        </message>
        <message>
            <source>a count of outline points in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>un conteggio di punti del contorno nei dati acustici (%1) negativo o superiore ai dati rimanenti</translation>
        </message>
        <message>
            <source>a count of wall openings in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>un conteggio di aperture delle pareti nei dati acustici (%1) negativo o superiore ai dati rimanenti</translation>
        </message>
        <message>
            <source>damaged wall openings in the acoustic data</source>
            <translation>aperture delle pareti danneggiate nei dati acustici</translation>
        </message>
        <message>
            <source>a count of columns in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>un conteggio di pilastri nei dati acustici (%1) negativo o superiore ai dati rimanenti</translation>
        </message>
        <message>
            <source>damaged annotations: the space count differs from the project's</source>
            <translation>annotazioni danneggiate: il numero di locali differisce da quello del progetto</translation>
        </message>
        <message>
            <source>damaged annotations: more shapes than the bytes left</source>
            <translation>annotazioni danneggiate: più forme che byte rimanenti</translation>
        </message>
        <message>
            <source>damaged annotations: bytes after the last shape</source>
            <translation>annotazioni danneggiate: byte dopo l'ultima forma</translation>
        </message>
        <message>
            <source>damaged shape: unknown kind</source>
            <translation>forma danneggiata: tipo sconosciuto</translation>
        </message>
        <message>
            <source>damaged shape: pen width other than 1, 4 or 7</source>
            <translation>forma danneggiata: spessore della penna diverso da 1, 4 o 7</translation>
        </message>
        <message>
            <source>damaged shape: more points than the bytes left</source>
            <translation>forma danneggiata: più punti che byte rimanenti</translation>
        </message>
        <message>
            <source>damaged shape: a point count the kind cannot have</source>
            <translation>forma danneggiata: un numero di punti che il tipo non può avere</translation>
        </message>
        <message>
            <source>damaged shape: a coordinate that is not a number</source>
            <translation>forma danneggiata: una coordinata che non è un numero</translation>
        </message>
        <message>
            <source>a surface per carton that is not a number</source>
            <translation>una superficie per cartone che non è un numero</translation>
        </message>
        <message>
            <source>a carton weight that is not a number</source>
            <translation>un peso del cartone che non è un numero</translation>
        </message>
        <message>
            <source>a grid line's end point that is not a number</source>
            <translation>un estremo di una linea dell'orditura che non è un numero</translation>
        </message>
        <message>
            <source>a cell corner that is not a number</source>
            <translation>un vertice di cella che non è un numero</translation>
        </message>
        <message>
            <source>an item price, discount or installation time that is not a number</source>
            <translation>un prezzo, uno sconto o un tempo di posa di un articolo che non è un numero</translation>
        </message>
        <message>
            <source>a grid component's exposed width that is not a number</source>
            <translation>una larghezza in vista di un profilo dell'orditura che non è un numero</translation>
        </message>
        <message>
            <source>a grid component's stock length that is not a number</source>
            <translation>una lunghezza commerciale di un profilo dell'orditura che non è un numero</translation>
        </message>
        <message>
            <source>a grid component's height that is not a number</source>
            <translation>un'altezza di un profilo dell'orditura che non è un numero</translation>
        </message>
        <message>
            <source>a grid component's thickness that is not a number</source>
            <translation>uno spessore di un profilo dell'orditura che non è un numero</translation>
        </message>
        <message>
            <source>a custom module width that is not a number</source>
            <translation>una larghezza del modulo personalizzata che non è un numero</translation>
        </message>
        <message>
            <source>a custom module length that is not a number</source>
            <translation>una lunghezza del modulo personalizzata che non è un numero</translation>
        </message>
        <message>
            <source>a minimum border size that is not a number</source>
            <translation>una dimensione minima del bordo che non è un numero</translation>
        </message>
        <message>
            <source>a channel shift that is not a number</source>
            <translation>uno spostamento dei canali che non è un numero</translation>
        </message>
        <message>
            <source>a channel distance that is not a number</source>
            <translation>una distanza tra i canali che non è un numero</translation>
        </message>
        <message>
            <source>a largest channel border that is not a number</source>
            <translation>un bordo massimo dei canali che non è un numero</translation>
        </message>
        <message>
            <source>a plenum depth that is not a number</source>
            <translation>un'altezza del plenum che non è un numero</translation>
        </message>
        <message>
            <source>a ceiling area that is not a number</source>
            <translation>una superficie del controsoffitto che non è un numero</translation>
        </message>
        <message>
            <source>a main-runner stock length of 0, below 0 or not a number</source>
            <translation>una lunghezza commerciale del profilo portante di 0, inferiore a 0 o che non è un numero</translation>
        </message>
        <message>
            <source>a trim stock length that is not a number</source>
            <translation>una lunghezza commerciale del profilo perimetrale che non è un numero</translation>
        </message>
        <message>
            <source>a chosen panel with a side below 1 mm</source>
            <translation>un pannello scelto con un lato inferiore a 1 mm</translation>
        </message>
        <message>
            <source>a hanger distance below 0 or not a number</source>
            <translation>un interasse dei pendini inferiore a 0 o che non è un numero</translation>
        </message>
        <message>
            <source>a hanger distance that is not a number</source>
            <translation>un interasse dei pendini che non è un numero</translation>
        </message>
        <message>
            <source>a largest distance of a hanger to the wall that is not a number</source>
            <translation>una distanza massima di un pendino dalla parete che non è un numero</translation>
        </message>
        <message>
            <source>a hanger gauge that is not a number</source>
            <translation>un calibro del pendino che non è un numero</translation>
        </message>
        <message>
            <source>a hanger mark that is not a number</source>
            <translation>un segno del pendino che non è un numero</translation>
        </message>
        <message>
            <source>a panel size that is not a number or below 0</source>
            <translation>una dimensione del pannello che non è un numero o è inferiore a 0</translation>
        </message>
        <message>
            <source>a panel thickness that is not a number</source>
            <translation>uno spessore del pannello che non è un numero</translation>
        </message>
        <message>
            <source>a panel's sound absorption that is not a number</source>
            <translation>un assorbimento acustico di un pannello che non è un numero</translation>
        </message>
        <message>
            <source>a panel's sound attenuation that is not a number</source>
            <translation>un'attenuazione acustica di un pannello che non è un numero</translation>
        </message>
        <message>
            <source>a panel's light reflectance that is not a number</source>
            <translation>una riflessione luminosa di un pannello che non è un numero</translation>
        </message>
        <message>
            <source>a trim gauge that is not a number</source>
            <translation>uno spessore del profilo perimetrale che non è un numero</translation>
        </message>
        <message>
            <source>a service with type code 0</source>
            <translation>una combinazione di pannello e apparecchio di illuminazione con codice di tipo 0</translation>
        </message>
        <message>
            <source>a service element that is null or repeated</source>
            <translation>un elemento di una combinazione di pannello e apparecchio di illuminazione nullo o ripetuto</translation>
        </message>
        <message>
            <source>two services with the same type code</source>
            <translation>due combinazioni di pannello e apparecchio di illuminazione con lo stesso codice di tipo</translation>
        </message>
        <message>
            <source>a dimension line point that is not a number</source>
            <translation>un punto di una linea di quota che non è un numero</translation>
        </message>
        <message>
            <source>legend corner is not a finite number</source>
            <translation>il vertice della legenda non è un numero finito</translation>
        </message>
        <message>
            <source>an outline corner that is not a number</source>
            <translation>un vertice del contorno che non è un numero</translation>
        </message>
        <message>
            <source>a drawing offset that is not a number</source>
            <translation>uno spostamento del disegno che non è un numero</translation>
        </message>
        <message>
            <source>unexpected end of file</source>
            <translation>fine del file inattesa</translation>
        </message>
        <message>
            <source>count %1 exceeds the data left</source>
            <translation>il conteggio %1 supera i dati rimanenti</translation>
        </message>
        <message>
            <source>string length %1 exceeds the data left</source>
            <translation>la lunghezza del testo %1 supera i dati rimanenti</translation>
        </message>
        <message>
            <source>a class name of %1 characters</source>
            <translation>un nome di classe di %1 caratteri</translation>
        </message>
        <message>
            <source>unknown class "%1"</source>
            <translation>classe sconosciuta «%1»</translation>
        </message>
        <message>
            <source>class "%1" stored with schema %2</source>
            <translation>classe «%1» salvata con lo schema %2</translation>
        </message>
        <message>
            <source>a class index %1 never stored</source>
            <translation>un indice di classe %1 mai salvato</translation>
        </message>
        <message>
            <source>an object index %1 never stored or no longer held</source>
            <translation>un indice di oggetto %1 mai salvato o non più disponibile</translation>
        </message>
        <message>
            <source>unexpected class "%1"</source>
            <translation>classe inattesa «%1»</translation>
        </message>
        <message>
            <source>objects nested too deeply</source>
            <translation>oggetti annidati troppo in profondità</translation>
        </message>
        <message>
            <source>a null object where one is required</source>
            <translation>un oggetto nullo dove ne è richiesto uno</translation>
        </message>
        <message>
            <source>a repeated object where a new one is required</source>
            <translation>un oggetto ripetuto dove ne è richiesto uno nuovo</translation>
        </message>
        <message>
            <source>bytes after the last record that are not an extension block</source>
            <translation>byte dopo l'ultimo record che non sono un blocco di estensione</translation>
        </message>
        <message>
            <source>bytes after the extension block</source>
            <translation>byte dopo il blocco di estensione</translation>
        </message>
        <message>
            <source>damaged project settings: a cost value that is not a number</source>
            <translation>impostazioni del progetto danneggiate: un valore di costo che non è un numero</translation>
        </message>
        <message>
            <source>damaged project settings: a value that is not a number</source>
            <translation>impostazioni del progetto danneggiate: un valore che non è un numero</translation>
        </message>
    </context>
    <context>
        <name>CBaseMatDlg</name>
        <message>
            <source>Basic Surface Material</source>
            <translation>Materiale di base della superficie</translation>
        </message>
        <message>
            <source>Material of the surface</source>
            <translation>Materiale della superficie</translation>
        </message>
    </context>
    <context>
        <name>CCarton</name>
        <message>
            <source>No product record to read the packaging from.</source>
            <translation>Nessun record prodotto da cui leggere l'imballo.</translation>
        </message>
        <message>
            <source>The product record has no field %1; the packaging is left as it was.</source>
            <translation>Il record prodotto non ha il campo %1; l'imballo resta invariato.</translation>
        </message>
    </context>
    <context>
        <name>CCeilingCostProp</name>
        <message>
            <source>Ceiling Cost Settings Default Values</source>
            <translation>Valori predefiniti dei costi del controsoffitto</translation>
        </message>
        <message>
            <source>Labour cost of a carpenter per hour</source>
            <translation>Costo orario della manodopera di un posatore</translation>
        </message>
        <message>
            <source>Labour cost of a foreman per hour</source>
            <translation>Costo orario della manodopera di un caposquadra</translation>
        </message>
        <message>
            <source>Labour cost of a non-skilled worker per hour</source>
            <translation>Costo orario della manodopera di un manovale</translation>
        </message>
        <message>
            <source>Waste added to the material, in percent</source>
            <translation>Sfrido aggiunto al materiale, in percentuale</translation>
        </message>
        <message>
            <source>Attic stock, in percent</source>
            <translation>Scorta di magazzino, in percentuale</translation>
        </message>
        <message>
            <source>Overhead on labour, in percent</source>
            <translation>Spese generali sulla manodopera, in percentuale</translation>
        </message>
        <message>
            <source>Overhead on material, in percent</source>
            <translation>Spese generali sul materiale, in percentuale</translation>
        </message>
        <message>
            <source>Profit, in percent</source>
            <translation>Utile, in percentuale</translation>
        </message>
        <message>
            <source>Labour Cost (Rate Per Hour)</source>
            <translation>Costo manodopera (tariffa oraria)</translation>
        </message>
        <message>
            <source>&amp;Carpenter</source>
            <translation>&amp;Posatore</translation>
        </message>
        <message>
            <source>F&amp;oreman</source>
            <translation>Capos&amp;quadra</translation>
        </message>
        <message>
            <source>&amp;Non-Skilled</source>
            <translation>&amp;Manovale</translation>
        </message>
        <message>
            <source>Other Settings (in %)</source>
            <translation>Altre impostazioni (in %)</translation>
        </message>
        <message>
            <source>&amp;Waste (%)</source>
            <translation>&amp;Sfrido (%)</translation>
        </message>
        <message>
            <source>&amp;Attic Stock (%)</source>
            <translation>Sc&amp;orta (%)</translation>
        </message>
        <message>
            <source>Overhead and Profit Settings</source>
            <translation>Spese generali e utile</translation>
        </message>
        <message>
            <source>Overhead on &amp;Labour (%)</source>
            <translation>Spese gen. su mano&amp;dopera (%)</translation>
        </message>
        <message>
            <source>Overhead on &amp;Material (%)</source>
            <translation>Spese gen. su mat&amp;eriale (%)</translation>
        </message>
        <message>
            <source>&amp;Profit (%)</source>
            <translation>&amp;Utile (%)</translation>
        </message>
        <message>
            <source>The values set in this dialog affect only new projects. To change these values in the current project, edit them directly in the results forms.</source>
            <translation>I valori impostati in questa finestra valgono solo per i nuovi progetti. Per cambiarli nel progetto corrente, modificarli direttamente nei moduli dei risultati.</translation>
        </message>
    </context>
    <context>
        <name>CColorData</name>
        <message>
            <source>There are no colour variants in table %1.</source>
            <translation>Nessuna variante di colore nella tabella %1.</translation>
        </message>
    </context>
    <context>
        <name>CColumns</name>
        <message>
            <source>The walls of column %1 of %2 cross each other.</source>
            <translation>Le pareti del pilastro %1 di %2 si incrociano.</translation>
        </message>
        <message>
            <source>Column %1 of %2 stands outside the room or crosses its walls.</source>
            <translation>Il pilastro %1 di %2 si trova fuori dal locale o ne attraversa le pareti.</translation>
        </message>
        <message>
            <source>Column %1 of %2 overlaps column %3.</source>
            <translation>Il pilastro %1 di %2 si sovrappone al pilastro %3.</translation>
        </message>
    </context>
    <context>
        <name>CCommandLine</name>
        <message>
            <source>Quantora: no display to show the window on (DISPLAY is not set). Printing needs none: see Quantora --help.
</source>
            <translation>Quantora: nessuno schermo su cui mostrare la finestra (DISPLAY non è impostata). Per stampare non serve: vedere Quantora --help.
</translation>
        </message>
        <message>
            <source>--print-to needs the name of the PDF file to print into.</source>
            <translation>--print-to richiede il nome del file PDF in cui stampare.</translation>
        </message>
        <message>
            <source>Unknown option "%1".</source>
            <translation>Opzione sconosciuta «%1».</translation>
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
            <translation>Uso: Quantora [FILE]
     Quantora --print FILE
     Quantora --print-to USCITA.pdf FILE

Progetta controsoffitti. Senza FILE viene iniziato un nuovo progetto.

  FILE                    il progetto (.quantora) da aprire
  --print FILE            stampa la pagina di disegno di FILE sulla stampante predefinita
  --print-to USCITA FILE  stampa la pagina di disegno di FILE nel file PDF USCITA
  -h, --help              mostra questo testo

La stampa non richiede finestre né schermo; il programma termina quando la
pagina è stampata, con stato 0, oppure 1 se non è stato possibile stamparla.
</translation>
        </message>
    </context>
    <context>
        <name>CCostRange</name>
        <message>
            <source>Please enter a number above %1 and up to %2.</source>
            <translation>Inserire un numero maggiore di %1 e non superiore a %2.</translation>
        </message>
        <message>
            <source>Please enter a number from %1 to %2.</source>
            <translation>Inserire un numero tra %1 e %2.</translation>
        </message>
        <message>
            <source>Some values of "%1" lay outside their ranges and were brought to the nearest value allowed:
%2</source>
            <translation>Alcuni valori di «%1» erano fuori dai loro intervalli e sono stati portati al valore consentito più vicino:
%2</translation>
        </message>
        <message>
            <source>Some values of the program's settings lay outside their ranges and were brought to the nearest value allowed:
%1</source>
            <translation>Alcuni valori delle impostazioni del programma erano fuori dai loro intervalli e sono stati portati al valore consentito più vicino:
%1</translation>
        </message>
        <message>
            <source>Some values of the program's settings were no numbers, and their defaults are used:
%1</source>
            <translation>Alcuni valori delle impostazioni del programma non erano numeri; vengono usati i loro valori predefiniti:
%1</translation>
        </message>
    </context>
    <context>
        <name>CCurrencyProp</name>
        <message>
            <source>Tax Settings</source>
            <translation>Impostazioni imposte</translation>
        </message>
        <message>
            <source>Tax on labour, in percent</source>
            <translation>Imposta sulla manodopera, in percentuale</translation>
        </message>
        <message>
            <source>Tax on components other than panels, in percent</source>
            <translation>Imposta sui componenti diversi dai pannelli, in percentuale</translation>
        </message>
        <message>
            <source>Tax on panels, in percent</source>
            <translation>Imposta sui pannelli, in percentuale</translation>
        </message>
        <message>
            <source>Tax Default Values (%)</source>
            <translation>Imposte predefinite (%)</translation>
        </message>
        <message>
            <source>&amp;Labour:</source>
            <translation>&amp;Manodopera:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Altri componenti:</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Pannelli:</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReport</name>
        <message>
            <source>Guide Specification</source>
            <translation>Voce di capitolato</translation>
        </message>
        <message>
            <source>The guide specification; you may edit it before printing or exporting</source>
            <translation>La voce di capitolato; è possibile modificarla prima di stamparla o esportarla</translation>
        </message>
        <message>
            <source>The template the text is made from</source>
            <translation>Il modello da cui viene generato il testo</translation>
        </message>
        <message>
            <source>&amp;Template name</source>
            <translation>Nome &amp;modello</translation>
        </message>
        <message>
            <source>The product range offered when selecting items</source>
            <translation>La gamma di prodotti proposta nella selezione degli articoli</translation>
        </message>
        <message>
            <source>T&amp;ype</source>
            <translation>Ti&amp;po</translation>
        </message>
        <message>
            <source>&amp;Select Items From Database</source>
            <translation>&amp;Seleziona articoli dal database</translation>
        </message>
        <message>
            <source>Choose other products for this guide specification</source>
            <translation>Sceglie altri prodotti per questa voce di capitolato</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>S&amp;tampa...</translation>
        </message>
        <message>
            <source>Print the text with a page header</source>
            <translation>Stampa il testo con intestazione di pagina</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Copia negli appunti</translation>
        </message>
        <message>
            <source>Copy the selection, or the whole text when nothing is selected</source>
            <translation>Copia la selezione, o tutto il testo se non è selezionato nulla</translation>
        </message>
        <message>
            <source>&amp;Export ...</source>
            <translation>&amp;Esporta ...</translation>
        </message>
        <message>
            <source>Save the text as an RTF or a plain-text file</source>
            <translation>Salva il testo come file RTF o di testo semplice</translation>
        </message>
        <message>
            <source>Change &amp;font ...</source>
            <translation>Cambia c&amp;arattere ...</translation>
        </message>
        <message>
            <source>Set the face and size of the whole text</source>
            <translation>Imposta tipo e dimensione di tutto il testo</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf);;Text Files (*.txt)</source>
            <translation>Rich Text Format (*.rtf);;File di testo (*.txt)</translation>
        </message>
        <message>
            <source>Export Guide Specification</source>
            <translation>Esporta voce di capitolato</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Impossibile scrivere il file %1: %2</translation>
        </message>
        <message>
            <source>Guide Specification Font</source>
            <translation>Carattere della voce di capitolato</translation>
        </message>
        <message>
            <source>The page is too small to print on.</source>
            <translation>La pagina è troppo piccola per la stampa.</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReportWarning</name>
        <message>
            <source>Guide Specification Not Available</source>
            <translation>Voce di capitolato non disponibile</translation>
        </message>
    </context>
    <context>
        <name>CDlgDimLineProp</name>
        <message>
            <source>Dimension Line Properties</source>
            <translation>Proprietà della linea di quota</translation>
        </message>
        <message>
            <source>Text &amp;above dimension line</source>
            <translation>Testo &amp;sopra la linea di quota</translation>
        </message>
        <message>
            <source>Text &amp;below dimension line</source>
            <translation>Testo s&amp;otto la linea di quota</translation>
        </message>
        <message>
            <source>The length stands above the line</source>
            <translation>La lunghezza sta sopra la linea</translation>
        </message>
        <message>
            <source>The length stands below the line</source>
            <translation>La lunghezza sta sotto la linea</translation>
        </message>
        <message>
            <source>How the lines to the measured points are drawn</source>
            <translation>Come vengono disegnate le linee verso i punti misurati</translation>
        </message>
        <message>
            <source>&amp;Side Lines:</source>
            <translation>&amp;Linee laterali:</translation>
        </message>
    </context>
    <context>
        <name>CDlgEditCeilings</name>
        <message>
            <source>Insert Corner</source>
            <translation>Inserisci vertice</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Sposta vertice</translation>
        </message>
        <message>
            <source>Displacement across, %1</source>
            <translation>Spostamento orizzontale, %1</translation>
        </message>
        <message>
            <source>Displacement up, %1</source>
            <translation>Spostamento verticale, %1</translation>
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
            <translation>Usa &amp;mouse</translation>
        </message>
        <message>
            <source>Place the corner with the mouse in the drawing; a click ends</source>
            <translation>Posiziona il vertice con il mouse nel disegno; un clic termina</translation>
        </message>
    </context>
    <context>
        <name>CDlgEmailConfig</name>
        <message>
            <source>E-mail Configuration</source>
            <translation>Configurazione e-mail</translation>
        </message>
        <message>
            <source>Sender</source>
            <translation>Mittente</translation>
        </message>
        <message>
            <source>How the server checks who you are</source>
            <translation>Come il server verifica la vostra identità</translation>
        </message>
        <message>
            <source>&amp;Authentication Method</source>
            <translation>Metodo di &amp;autenticazione</translation>
        </message>
        <message>
            <source>&amp;Username</source>
            <translation>&amp;Nome utente</translation>
        </message>
        <message>
            <source>Kept in the desktop's password store, never written to the settings file; without such a store only until the program ends</source>
            <translation>Conservata nel portachiavi del desktop, mai scritta nel file delle impostazioni; senza portachiavi solo fino alla chiusura del programma</translation>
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
            <translation>Nome o indirizzo del server SMTP</translation>
        </message>
        <message>
            <source>&amp;Host Name/Address</source>
            <translation>Nome/indirizzo &amp;host</translation>
        </message>
        <message>
            <source>25, 587 (STARTTLS) or 465 (TLS)</source>
            <translation>25, 587 (STARTTLS) o 465 (TLS)</translation>
        </message>
        <message>
            <source>P&amp;ort Number</source>
            <translation>Numero di p&amp;orta</translation>
        </message>
        <message>
            <source>Misc</source>
            <translation>Varie</translation>
        </message>
        <message>
            <source>Local address to send from</source>
            <translation>Indirizzo locale da cui inviare</translation>
        </message>
        <message>
            <source>&amp;Bind To</source>
            <translation>A&amp;ssocia a</translation>
        </message>
        <message>
            <source>&amp;Encoding</source>
            <translation>&amp;Codifica</translation>
        </message>
        <message>
            <source>Message P&amp;riority</source>
            <translation>P&amp;riorità messaggio</translation>
        </message>
        <message>
            <source>Send all messages &amp;MIME encoded</source>
            <translation>Invia tutti i messaggi con codifica &amp;MIME</translation>
        </message>
        <message>
            <source>Auto-&amp;connect to the Internet</source>
            <translation>Connessione a&amp;utomatica a Internet</translation>
        </message>
    </context>
    <context>
        <name>CDlgGrid</name>
        <message>
            <source>Min. size of border panel</source>
            <translation>Dimensione min. del pannello di bordo</translation>
        </message>
        <message>
            <source>Grid &amp; Panels</source>
            <translation>Orditura &amp; pannelli</translation>
        </message>
        <message>
            <source>Panel Type</source>
            <translation>Tipo di pannello</translation>
        </message>
        <message>
            <source>&amp;TILE</source>
            <translation>&amp;PANNELLI</translation>
        </message>
        <message>
            <source>&amp;PLANKS</source>
            <translation>&amp;DOGHE</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Unità</translation>
        </message>
        <message>
            <source>&amp;Metric</source>
            <translation>&amp;Metriche</translation>
        </message>
        <message>
            <source>&amp;Imperial</source>
            <translation>&amp;Imperiali</translation>
        </message>
        <message>
            <source>Edge Detail</source>
            <translation>Tipo di bordo</translation>
        </message>
        <message>
            <source>Module size</source>
            <translation>Dimensione modulo</translation>
        </message>
        <message>
            <source>&amp;Custom</source>
            <translation>Personali&amp;zzata</translation>
        </message>
        <message>
            <source>Hangers next to MR co&amp;nnection</source>
            <translation>Pendini vicino al giu&amp;nto dei portanti</translation>
        </message>
        <message>
            <source>Hangers spaced &amp;evenly</source>
            <translation>Pendini a passo &amp;uniforme</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>Dis&amp;tanza:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Max da pa&amp;rete:</translation>
        </message>
        <message>
            <source>Max. &amp;border:</source>
            <translation>&amp;Bordo max:</translation>
        </message>
        <message>
            <source>Dist&amp;ance:</source>
            <translation>Dist&amp;anza:</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in x</source>
            <translation>Larghezza minima di un pannello di bordo in x</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in y</source>
            <translation>Larghezza minima di un pannello di bordo in y</translation>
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
            <translation>Angolo dell'orditura in gradi, da 0 a 180</translation>
        </message>
        <message>
            <source>&amp;Grid angle:</source>
            <translation>An&amp;golo orditura:</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Anteprima</translation>
        </message>
        <message>
            <source>G&amp;uide spec ...</source>
            <translation>Voce di &amp;capitolato ...</translation>
        </message>
        <message>
            <source>Apply the choice and write the guide specification</source>
            <translation>Applica la scelta e redige la voce di capitolato</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Inserire un numero intero tra 0 e 180.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Inserire un numero.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEdit</name>
        <message>
            <source>Grid Edit</source>
            <translation>Modifica orditura</translation>
        </message>
        <message>
            <source>Moving (%1)</source>
            <translation>Spostamento (%1)</translation>
        </message>
        <message>
            <source>&amp;Main runners:</source>
            <translation>Profili &amp;portanti:</translation>
        </message>
        <message>
            <source>&amp;Cross Sections:</source>
            <translation>Profili &amp;trasversali:</translation>
        </message>
        <message>
            <source>&amp;Secondary Grid:</source>
            <translation>Orditura &amp;secondaria:</translation>
        </message>
        <message>
            <source>Grid &amp;angle:</source>
            <translation>&amp;Angolo orditura:</translation>
        </message>
        <message>
            <source>&amp;Lights:</source>
            <translation>Apparecchi di i&amp;lluminazione:</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Pendini (%1)</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Distanza:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Max da pa&amp;rete:</translation>
        </message>
        <message>
            <source>Show &amp;border</source>
            <translation>Mostra &amp;bordo</translation>
        </message>
        <message>
            <source>Border panels (%1)</source>
            <translation>Pannelli di bordo (%1)</translation>
        </message>
        <message>
            <source>Bottom:</source>
            <translation>Sotto:</translation>
        </message>
        <message>
            <source>Left:</source>
            <translation>Sinistra:</translation>
        </message>
        <message>
            <source>Top:</source>
            <translation>Sopra:</translation>
        </message>
        <message>
            <source>Right:</source>
            <translation>Destra:</translation>
        </message>
        <message>
            <source>Lay the grid out with these values</source>
            <translation>Traccia l'orditura con questi valori</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEditModel</name>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Inserire un numero intero tra 0 e 180.</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and %1.</source>
            <translation>Inserire un numero intero tra 0 e %1.</translation>
        </message>
        <message>
            <source>The hanger distance must lie between %1 and %2 %3.</source>
            <translation>L'interasse dei pendini deve essere compreso tra %1 e %2 %3.</translation>
        </message>
        <message>
            <source>The hanger distance to the wall must lie between %1 and %2 %3.</source>
            <translation>La distanza dei pendini dalla parete deve essere compresa tra %1 e %2 %3.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridModel</name>
        <message>
            <source>Choose an edge detail first.</source>
            <translation>Scegliere prima un tipo di bordo.</translation>
        </message>
        <message>
            <source>Area (%1)</source>
            <translation>Superficie (%1)</translation>
        </message>
        <message>
            <source>Plenum Depth (%1)</source>
            <translation>Altezza plenum (%1)</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Pendini (%1)</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfo</name>
        <message>
            <source>Help</source>
            <translation>Guida</translation>
        </message>
        <message>
            <source>For advice on ceiling systems and on this program, please contact the sales office of your country.

United Kingdom and Ireland: +44 20 0000 0000
Benelux: +31 20 000 0000
North America: +1 800 000 0000</source>
            <translation>Per consulenza sui sistemi di controsoffitto e su questo programma, contattare l'ufficio commerciale del proprio paese.

Regno Unito e Irlanda: +44 20 0000 0000
Benelux: +31 20 000 0000
Nord America: +1 800 000 0000</translation>
        </message>
        <message>
            <source>&amp;Open PDF Help file</source>
            <translation>&amp;Apri file guida PDF</translation>
        </message>
        <message>
            <source>Open the user manual in the program language</source>
            <translation>Apre il manuale utente nella lingua del programma</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfoModel</name>
        <message>
            <source>The user manual was not found:
 %1</source>
            <translation>Manuale utente non trovato:
 %1</translation>
        </message>
        <message>
            <source>The user manual could not be opened. Is a PDF viewer installed?
 %1</source>
            <translation>Impossibile aprire il manuale utente. È installato un visualizzatore PDF?
 %1</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewShape</name>
        <message>
            <source>New Polygonal Shape (%1)</source>
            <translation>Nuova forma poligonale (%1)</translation>
        </message>
        <message>
            <source>The next corner, measured from the last corner:</source>
            <translation>Il vertice successivo, misurato dall'ultimo vertice:</translation>
        </message>
        <message>
            <source>Offset of the next corner across, from the last corner</source>
            <translation>Spostamento orizzontale del vertice successivo, dall'ultimo vertice</translation>
        </message>
        <message>
            <source>Offset of the next corner up, from the last corner</source>
            <translation>Spostamento verticale del vertice successivo, dall'ultimo vertice</translation>
        </message>
        <message>
            <source>Length of the next wall, from the last corner</source>
            <translation>Lunghezza della parete successiva, dall'ultimo vertice</translation>
        </message>
        <message>
            <source>Direction of the next wall from the last corner, degrees clockwise from the right</source>
            <translation>Direzione della parete successiva dall'ultimo vertice, in gradi in senso orario da destra</translation>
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
            <translation>&amp;Distanza:</translation>
        </message>
        <message>
            <source>An&amp;gle:</source>
            <translation>An&amp;golo:</translation>
        </message>
        <message>
            <source>Disable &amp;mouse</source>
            <translation>Disattiva &amp;mouse</translation>
        </message>
        <message>
            <source>&amp;Add point</source>
            <translation>&amp;Aggiungi punto</translation>
        </message>
        <message>
            <source>A&amp;pply</source>
            <translation>A&amp;pplica</translation>
        </message>
        <message>
            <source>&amp;Remove last</source>
            <translation>&amp;Rimuovi ultimo</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Fine</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatCeiling</name>
        <message>
            <source>Surface%1:</source>
            <translation>Superficie %1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Superficie totale %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Superficie disponibile %1:</translation>
        </message>
        <message>
            <source>Ceiling Treatment Selection</source>
            <translation>Selezione del trattamento del soffitto</translation>
        </message>
        <message>
            <source>Area of the ceiling the product covers</source>
            <translation>Superficie del soffitto coperta dal prodotto</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Percentuale:</translation>
        </message>
        <message>
            <source>Show best first</source>
            <translation>Mostra prima i migliori</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatment</name>
        <message>
            <source>Surface %1:</source>
            <translation>Superficie %1:</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Superficie totale %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Superficie disponibile %1:</translation>
        </message>
        <message>
            <source>Absorption Characteristics</source>
            <translation>Caratteristiche di assorbimento</translation>
        </message>
        <message>
            <source>Freq. (Hz) :</source>
            <translation>Freq. (Hz):</translation>
        </message>
        <message>
            <source>Coefficients:</source>
            <translation>Coefficienti:</translation>
        </message>
        <message>
            <source>NRC</source>
            <translation>NRC</translation>
        </message>
        <message>
            <source>Material from the acoustic database</source>
            <translation>Materiale dal database acustico</translation>
        </message>
        <message>
            <source>Number of objects</source>
            <translation>Numero di oggetti</translation>
        </message>
        <message>
            <source>Area the material covers</source>
            <translation>Superficie coperta dal materiale</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Percentuale:</translation>
        </message>
    </context>
    <context>
        <name>CDlgRectShape</name>
        <message>
            <source>The room is too large: width and depth can be at most %1 %2.</source>
            <translation>Il locale è troppo grande: larghezza e profondità possono essere al massimo %1 %2.</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Forma rettangolare</translation>
        </message>
        <message>
            <source>Shape dimensions (%1)</source>
            <translation>Dimensioni della forma (%1)</translation>
        </message>
        <message>
            <source>Width of the room</source>
            <translation>Larghezza del locale</translation>
        </message>
        <message>
            <source>Depth of the room</source>
            <translation>Profondità del locale</translation>
        </message>
        <message>
            <source>&amp;Width:</source>
            <translation>&amp;Larghezza:</translation>
        </message>
        <message>
            <source>&amp;Depth:</source>
            <translation>&amp;Profondità:</translation>
        </message>
        <message>
            <source>Width and depth must be numbers greater than 0.</source>
            <translation>Larghezza e profondità devono essere numeri maggiori di 0.</translation>
        </message>
    </context>
    <context>
        <name>CDlgRotate</name>
        <message>
            <source>Rotate Column</source>
            <translation>Ruota pilastro</translation>
        </message>
        <message>
            <source>Angle of the turn in whole degrees; the column follows as you change it</source>
            <translation>Angolo di rotazione in gradi interi; il pilastro lo segue mentre lo si modifica</translation>
        </message>
        <message>
            <source>&amp;Angle:</source>
            <translation>&amp;Angolo:</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGS</name>
        <message>
            <source>Select Ceiling System</source>
            <translation>Seleziona sistema di controsoffitto</translation>
        </message>
        <message>
            <source>&amp;Available Systems</source>
            <translation>Sistemi &amp;disponibili</translation>
        </message>
        <message>
            <source>Change the items of this system</source>
            <translation>Modifica gli articoli di questo sistema</translation>
        </message>
        <message>
            <source>Save these items as a new predefined system</source>
            <translation>Salva questi articoli come nuovo sistema predefinito</translation>
        </message>
        <message>
            <source>Delete the chosen predefined system</source>
            <translation>Elimina il sistema predefinito scelto</translation>
        </message>
        <message>
            <source>Current settings</source>
            <translation>Impostazioni correnti</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Superficie</translation>
        </message>
        <message>
            <source>Items included in the selected system</source>
            <translation>Articoli compresi nel sistema selezionato</translation>
        </message>
        <message>
            <source>New Predefined System</source>
            <translation>Nuovo sistema predefinito</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Nome:</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Inserire un numero.</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGSModel</name>
        <message>
            <source>The ceiling system file "%1" cannot be deleted.
%2</source>
            <translation>Impossibile eliminare il file del sistema di controsoffitto «%1».
%2</translation>
        </message>
    </context>
    <context>
        <name>CDlgSendEmail</name>
        <message>
            <source>Send by E-mail</source>
            <translation>Invia per e-mail</translation>
        </message>
        <message>
            <source>&amp;From:</source>
            <translation>&amp;Da:</translation>
        </message>
        <message>
            <source>Several addresses are separated by commas or semicolons</source>
            <translation>Più indirizzi si separano con virgole o punti e virgola</translation>
        </message>
        <message>
            <source>&amp;To:</source>
            <translation>&amp;A:</translation>
        </message>
        <message>
            <source>&amp;Cc:</source>
            <translation>&amp;Cc:</translation>
        </message>
        <message>
            <source>Receives the message without being named in it</source>
            <translation>Riceve il messaggio senza esservi nominato</translation>
        </message>
        <message>
            <source>&amp;Bcc:</source>
            <translation>Cc&amp;n:</translation>
        </message>
        <message>
            <source>File(s):</source>
            <translation>File:</translation>
        </message>
        <message>
            <source>&amp;Subject:</source>
            <translation>&amp;Oggetto:</translation>
        </message>
        <message>
            <source>B&amp;ody:</source>
            <translation>&amp;Testo:</translation>
        </message>
        <message>
            <source>S&amp;end</source>
            <translation>&amp;Invia</translation>
        </message>
        <message>
            <source>Co&amp;nfigure ...</source>
            <translation>Con&amp;figura ...</translation>
        </message>
        <message>
            <source>Server, account and message settings</source>
            <translation>Impostazioni di server, account e messaggi</translation>
        </message>
        <message>
            <source>The settings could not be saved.</source>
            <translation>Impossibile salvare le impostazioni.</translation>
        </message>
        <message>
            <source>The desktop has no password store that can keep the password. It is kept until the program ends and must be entered again after the next start.</source>
            <translation>Il desktop non dispone di un portachiavi in cui conservare la password. La password viene conservata fino alla chiusura del programma e dovrà essere reinserita al prossimo avvio.</translation>
        </message>
    </context>
    <context>
        <name>CDlgStartUpMenu</name>
        <message>
            <source>&amp;Open Existing Project ...</source>
            <translation>&amp;Apri progetto esistente ...</translation>
        </message>
        <message>
            <source>E&amp;xit Application</source>
            <translation>&amp;Esci dall'applicazione</translation>
        </message>
        <message>
            <source>&amp;Check for new product data now</source>
            <translation>&amp;Cerca ora nuovi dati prodotto</translation>
        </message>
        <message>
            <source>Use the "&amp;Select Ceiling System" dialog to choose from predefined systems</source>
            <translation>Usare la finestra "&amp;Seleziona sistema di controsoffitto" per scegliere tra i sistemi predefiniti</translation>
        </message>
        <message>
            <source>&amp;Do not show this start-up menu next time</source>
            <translation>&amp;Non mostrare più questo menu di avvio</translation>
        </message>
        <message>
            <source>Disable &amp;Wizard assistant</source>
            <translation>Disattiva procedura &amp;guidata</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateInterval</name>
        <message>
            <source>Internet Data File Update</source>
            <translation>Aggiornamento file di dati via Internet</translation>
        </message>
        <message>
            <source>&amp;Check for new data files now</source>
            <translation>&amp;Cerca ora nuovi file di dati</translation>
        </message>
        <message>
            <source>Remind me &amp;tomorrow</source>
            <translation>Ricordamelo &amp;domani</translation>
        </message>
        <message>
            <source>Remind me in one &amp;week</source>
            <translation>Ricordamelo tra una &amp;settimana</translation>
        </message>
        <message>
            <source>Remind me in one &amp;month</source>
            <translation>Ricordamelo tra un &amp;mese</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateIntervalModel</name>
        <message>
            <source>Your product data is more than %1 days old. Would you like to check the Internet for a new version?</source>
            <translation>I dati dei prodotti hanno più di %1 giorni. Cercare una nuova versione su Internet?</translation>
        </message>
    </context>
    <context>
        <name>CDxfImportDlg</name>
        <message>
            <source>DXF Import: Layer and Scale</source>
            <translation>Importazione DXF: layer e scala</translation>
        </message>
        <message>
            <source>Select a layer to import:</source>
            <translation>Selezionare un layer da importare:</translation>
        </message>
        <message>
            <source>Please specify the layer from which you would like to import a room space. Only closed polygonal spaces are imported.</source>
            <translation>Specificare il layer da cui importare un locale. Vengono importati solo gli spazi poligonali chiusi.</translation>
        </message>
        <message>
            <source>The layer whose closed outlines become rooms</source>
            <translation>Il layer i cui contorni chiusi diventano locali</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and inches. This value is used during the import.</source>
            <translation>Poiché i file DXF non contengono informazioni sulle unità, occorre specificare qui il rapporto tra unità DXF e pollici. Questo valore viene usato durante l'importazione.</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and millimetres. This value is used during the import.</source>
            <translation>Poiché i file DXF non contengono informazioni sulle unità, occorre specificare qui il rapporto tra unità DXF e millimetri. Questo valore viene usato durante l'importazione.</translation>
        </message>
        <message>
            <source>1 &amp;unit  =</source>
            <translation>1 &amp;unità  =</translation>
        </message>
        <message>
            <source>How long one drawing unit is</source>
            <translation>Lunghezza di un'unità di disegno</translation>
        </message>
        <message>
            <source>inches</source>
            <translation>pollici</translation>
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
                <numerusform>%n linea del layer non chiude alcun contorno ed è stata omessa: le sue estremità non incontrano quelle di nessun'altra linea entro 0,01 mm.</numerusform>
                <numerusform>%n linee del layer non chiudono alcun contorno e sono state omesse: le loro estremità non incontrano quelle di nessun'altra linea entro 0,01 mm.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer have no length and were left out: their ends lie within 0.01 mm of each other, or so far from the origin that the drawing's numbers cannot tell them apart.</source>
            <translation>
                <numerusform>%n linea del layer non ha lunghezza ed è stata omessa: le sue estremità distano meno di 0,01 mm l'una dall'altra, o sono così lontane dall'origine che i numeri del disegno non possono distinguerle.</numerusform>
                <numerusform>%n linee del layer non hanno lunghezza e sono state omesse: le loro estremità distano meno di 0,01 mm l'una dall'altra, o sono così lontane dall'origine che i numeri del disegno non possono distinguerle.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie far from the rest of the layer, more than %1 km from the plan's origin across or up once the layer is placed, farther than a ceiling plan can hold.</source>
            <translation>
                <numerusform>%n contorno del layer è stato omesso: si trova lontano dal resto del layer, a più di %1 km dall'origine della pianta in orizzontale o in verticale una volta posizionato il layer, oltre quanto una pianta del controsoffitto può contenere.</numerusform>
                <numerusform>%n contorni del layer sono stati omessi: si trovano lontano dal resto del layer, a più di %1 km dall'origine della pianta in orizzontale o in verticale una volta posizionato il layer, oltre quanto una pianta del controsoffitto può contenere.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they have corners so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>%n contorno del layer è stato omesso: ha vertici così lontani dall'origine del disegno che i loro numeri non contengono più millimetri interi, e non può essere posizionato.</numerusform>
                <numerusform>%n contorni del layer sono stati omessi: hanno vertici così lontani dall'origine del disegno che i loro numeri non contengono più millimetri interi, e non possono essere posizionati.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer were left out: they reach so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>%n linea del layer è stata omessa: si estende così lontano dall'origine del disegno che i suoi numeri non contengono più millimetri interi, e non può essere posizionata.</numerusform>
                <numerusform>%n linee del layer sono state omesse: si estendono così lontano dall'origine del disegno che i loro numeri non contengono più millimetri interi, e non possono essere posizionate.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they are larger than a ceiling plan can hold, more than %1 km across or up.</source>
            <translation>
                <numerusform>%n contorno del layer è stato omesso: è più grande di quanto una pianta del controsoffitto può contenere, più di %1 km in orizzontale o in verticale.</numerusform>
                <numerusform>%n contorni del layer sono stati omessi: sono più grandi di quanto una pianta del controsoffitto può contenere, più di %1 km in orizzontale o in verticale.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer cross themselves or enclose no area and were left out.</source>
            <translation>
                <numerusform>%n contorno del layer si interseca o non racchiude alcuna area ed è stato omesso.</numerusform>
                <numerusform>%n contorni del layer si intersecano o non racchiudono alcuna area e sono stati omessi.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie inside a column, where no ceiling is laid.</source>
            <translation>
                <numerusform>%n contorno del layer è stato omesso: si trova dentro un pilastro, dove non si posa alcun controsoffitto.</numerusform>
                <numerusform>%n contorni del layer sono stati omessi: si trovano dentro pilastri, dove non si posa alcun controsoffitto.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they repeat another outline of the layer, corner for corner.</source>
            <translation>
                <numerusform>%n contorno del layer è stato omesso: ripete un altro contorno del layer, vertice per vertice.</numerusform>
                <numerusform>%n contorni del layer sono stati omessi: ripetono altri contorni del layer, vertice per vertice.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they touch, cross or hold a column already in the plan, which an import never changes.</source>
            <translation>
                <numerusform>%n contorno del layer è stato omesso: tocca, attraversa o contiene un pilastro già presente nella pianta, che un'importazione non modifica mai.</numerusform>
                <numerusform>%n contorni del layer sono stati omessi: toccano, attraversano o contengono pilastri già presenti nella pianta, che un'importazione non modifica mai.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they meet a column of their room at least as large only at a point, or enclose an area with it, and cannot be joined with it into one column.</source>
            <translation>
                <numerusform>%n contorno del layer è stato omesso: tocca solo in un punto un pilastro del suo locale grande almeno quanto lui, o racchiude un'area con esso, e non può essere unito con esso in un solo pilastro.</numerusform>
                <numerusform>%n contorni del layer sono stati omessi: toccano solo in un punto un pilastro del loro locale grande almeno quanto loro, o racchiudono un'area con esso, e non possono essere uniti con esso in un solo pilastro.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer touch, overlap or cross another column of their room and were joined with it into one column.</source>
            <translation>
                <numerusform>%n contorno del layer tocca, si sovrappone a o attraversa un altro pilastro del suo locale ed è stato unito con esso in un solo pilastro.</numerusform>
                <numerusform>%n contorni del layer toccano, si sovrappongono a o attraversano un altro pilastro del loro locale e sono stati uniti con esso in un solo pilastro.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layer reaches more than %1 km from the drawing's origin, farther than a ceiling plan can hold: it was moved by %2 across and %3 up.</source>
            <translation>Il layer si estende a più di %1 km dall'origine del disegno, oltre quanto una pianta del controsoffitto può contenere: è stato spostato di %2 in orizzontale e di %3 in verticale.</translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying within %1 of it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n altro layer di questo disegno, entro %1 da esso, viene spostato allo stesso modo, così i layer importati uno dopo l'altro mantengono la loro posizione.</numerusform>
                <numerusform>Altri %n layer di questo disegno, entro %1 da esso, vengono spostati allo stesso modo, così i layer importati uno dopo l'altro mantengono la loro posizione.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying inside it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n altro layer di questo disegno, al suo interno, viene spostato allo stesso modo, così i layer importati uno dopo l'altro mantengono la loro posizione.</numerusform>
                <numerusform>Altri %n layer di questo disegno, al suo interno, vengono spostati allo stesso modo, così i layer importati uno dopo l'altro mantengono la loro posizione.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The layer was moved by %2 across and %3 up with %n other layer(s) of this drawing, lying within %4 of it, which reach more than %1 km from the drawing's origin, farther than a ceiling plan can hold: so layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>Il layer è stato spostato di %2 in orizzontale e di %3 in verticale insieme a %n altro layer di questo disegno, che si trova entro %4 da esso e si estende a più di %1 km dall'origine del disegno, oltre quanto una pianta del controsoffitto può contenere: così i layer importati uno dopo l'altro mantengono la loro posizione.</numerusform>
                <numerusform>Il layer è stato spostato di %2 in orizzontale e di %3 in verticale insieme ad altri %n layer di questo disegno, che si trovano entro %4 da esso e si estendono a più di %1 km dall'origine del disegno, oltre quanto una pianta del controsoffitto può contenere: così i layer importati uno dopo l'altro mantengono la loro posizione.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its rooms lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>I layer di questo disegno sono più distanti tra loro di quanto una pianta del controsoffitto possa contenere: questo layer non può mantenere la sua posizione accanto a tutti ed è stato spostato di %1 in orizzontale e di %2 in verticale, lontano dai locali già presenti nella pianta e dagli altri layer del disegno. I suoi locali vanno da %3 a %4 in orizzontale e da %5 a %6 in verticale.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its columns lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>I layer di questo disegno sono più distanti tra loro di quanto una pianta del controsoffitto possa contenere: questo layer non può mantenere la sua posizione accanto a tutti ed è stato spostato di %1 in orizzontale e di %2 in verticale, lontano dai locali già presenti nella pianta e dagli altri layer del disegno. I suoi pilastri vanno da %3 a %4 in orizzontale e da %5 a %6 in verticale.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its rooms, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>I layer di questo disegno sono più distanti tra loro di quanto una pianta del controsoffitto possa contenere, e nessun punto della pianta è libero dai locali già presenti e dagli altri layer del disegno: questo layer è stato spostato di %1 in orizzontale e di %2 in verticale, e i suoi locali, da %3 a %4 in orizzontale e da %5 a %6 in verticale, possono sovrapporsi ad altri.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its columns, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>I layer di questo disegno sono più distanti tra loro di quanto una pianta del controsoffitto possa contenere, e nessun punto della pianta è libero dai locali già presenti e dagli altri layer del disegno: questo layer è stato spostato di %1 in orizzontale e di %2 in verticale, e i suoi pilastri, da %3 a %4 in orizzontale e da %5 a %6 in verticale, possono sovrapporsi ad altri.</translation>
        </message>
    </context>
    <context>
        <name>CElementPriceModel</name>
        <message>
            <source>pcs</source>
            <translation>pz</translation>
        </message>
        <message>
            <source>Price (%1/%2):</source>
            <translation>Prezzo (%1/%2):</translation>
        </message>
        <message>
            <source>&amp;Price (%1/%2):</source>
            <translation>&amp;Prezzo (%1/%2):</translation>
        </message>
        <message>
            <source>Inst. Time (hour/%1):</source>
            <translation>Tempo di posa (h/%1):</translation>
        </message>
        <message>
            <source>Inst. &amp;Time (hour/%1):</source>
            <translation>&amp;Tempo di posa (h/%1):</translation>
        </message>
        <message>
            <source>Cost (%1/%2):</source>
            <translation>Costo (%1/%2):</translation>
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
            <translation>Lunghezza commerciale di un pezzo</translation>
        </message>
        <message>
            <source>The product of this element</source>
            <translation>Il prodotto di questo elemento</translation>
        </message>
        <message>
            <source>Prod&amp;uct:</source>
            <translation>Pro&amp;dotto:</translation>
        </message>
        <message>
            <source>The colour of the chosen product</source>
            <translation>Il colore del prodotto scelto</translation>
        </message>
        <message>
            <source>C&amp;olour:</source>
            <translation>C&amp;olore:</translation>
        </message>
        <message>
            <source>ID Number:</source>
            <translation>Codice ID:</translation>
        </message>
        <message>
            <source>Width of the visible face</source>
            <translation>Larghezza della faccia a vista</translation>
        </message>
        <message>
            <source>Face:</source>
            <translation>Faccia a vista:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Lunghezza:</translation>
        </message>
        <message>
            <source>Data sheet:</source>
            <translation>Scheda tecnica:</translation>
        </message>
        <message>
            <source>Price and installation</source>
            <translation>Prezzo e posa</translation>
        </message>
        <message>
            <source>Price per unit before the discount</source>
            <translation>Prezzo unitario prima dello sconto</translation>
        </message>
        <message>
            <source>Discount in percent</source>
            <translation>Sconto in percentuale</translation>
        </message>
        <message>
            <source>Installation time in hours per unit</source>
            <translation>Tempo di posa in ore per unità</translation>
        </message>
        <message>
            <source>&amp;Discount (%):</source>
            <translation>&amp;Sconto (%):</translation>
        </message>
        <message>
            <source>Carpenter rate:</source>
            <translation>Tariffa posatore:</translation>
        </message>
        <message>
            <source>&amp;Restore Default Values</source>
            <translation>&amp;Ripristina valori predefiniti</translation>
        </message>
        <message>
            <source>Catalogue price and installation time, no discount</source>
            <translation>Prezzo di listino e tempo di posa, senza sconto</translation>
        </message>
    </context>
    <context>
        <name>CEmailMessage</name>
        <message>
            <source>The address "%1" is valid, but this mail server cannot take addresses with characters beyond ASCII before the @ (it does not offer SMTPUTF8). Use another address or another server.</source>
            <translation>L'indirizzo «%1» è valido, ma questo server di posta non accetta indirizzi con caratteri non ASCII prima della @ (non offre SMTPUTF8). Usare un altro indirizzo o un altro server.</translation>
        </message>
    </context>
    <context>
        <name>CGeneralProp</name>
        <message>
            <source>General</source>
            <translation>Generale</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Unità</translation>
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
            <translation>&amp;pollici</translation>
        </message>
        <message>
            <source>feet</source>
            <translation>piedi</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Passo</translation>
        </message>
        <message>
            <source>Drawing step across, in the display unit</source>
            <translation>Passo di disegno orizzontale, nell'unità di visualizzazione</translation>
        </message>
        <message>
            <source>Drawing step up, in the display unit</source>
            <translation>Passo di disegno verticale, nell'unità di visualizzazione</translation>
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
            <translation>&amp;Nascondi menu di avvio</translation>
        </message>
        <message>
            <source>Start without the start-up menu</source>
            <translation>Avvia senza il menu di avvio</translation>
        </message>
        <message>
            <source>Enable/Disable Wizard Assistant</source>
            <translation>Attiva/disattiva procedura guidata</translation>
        </message>
        <message>
            <source>Create Dimension Lines</source>
            <translation>Crea linee di quota</translation>
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation>&amp;Automatiche</translation>
        </message>
        <message>
            <source>Create the dimension lines of new rooms automatically</source>
            <translation>Crea automaticamente le linee di quota dei nuovi locali</translation>
        </message>
        <message>
            <source>Result's grid font</source>
            <translation>Carattere della tabella risultati</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>&amp;Cambia...</translation>
        </message>
        <message>
            <source>Choose the font of the results grid</source>
            <translation>Sceglie il carattere della tabella dei risultati</translation>
        </message>
        <message>
            <source>Current Font:</source>
            <translation>Carattere corrente:</translation>
        </message>
        <message>
            <source>Results Grid Font</source>
            <translation>Carattere della tabella risultati</translation>
        </message>
    </context>
    <context>
        <name>CGeneralPropModel</name>
        <message>
            <source>The step must be greater than 0.</source>
            <translation>Il passo deve essere maggiore di 0.</translation>
        </message>
    </context>
    <context>
        <name>CGridCutting</name>
        <message>
            <source>The stock length of the %1 (%2) is too short to cut the grid lines into pieces. The lines are left uncut; please check the %1 of the ceiling system.</source>
            <translation>La lunghezza commerciale del %1 (%2) è troppo corta per tagliare le linee dell'orditura in pezzi. Le linee restano intere; verificare il %1 del sistema di controsoffitto.</translation>
        </message>
        <message>
            <source>main runner</source>
            <translation>profilo portante</translation>
        </message>
        <message>
            <source>channel</source>
            <translation>canale</translation>
        </message>
    </context>
    <context>
        <name>CGridLayout</name>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column lies more than %1 %2 from the origin of the drawing, across or up. So far out the layout cannot place its lines and cells to the millimetre; the ceiling system is kept as it is.</source>
            <translation>Impossibile tracciare l'orditura: un vertice del locale o di un pilastro si trova a più di %1 %2 dall'origine del disegno, in orizzontale o in verticale. Così lontano l'orditura non può collocare linee e celle al millimetro; il sistema di controsoffitto resta invariato.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column is not a number. Check the outline of the ceiling system; it is kept as it is.</source>
            <translation>Impossibile tracciare l'orditura: un vertice del locale o di un pilastro non è un numero. Controllare il contorno del sistema di controsoffitto, che resta invariato.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the room is too large for the size of its module, or lies too far from the origin of the drawing. Check the module and the outline of the ceiling system.</source>
            <translation>Impossibile tracciare l'orditura: il locale è troppo grande per la dimensione del modulo o è troppo lontano dall'origine del disegno. Verificare il modulo e il contorno del sistema di controsoffitto.</translation>
        </message>
        <message>
            <source>Main and cross lines still meet at their ends after the grid was shifted %1 times by one millimetre. The last layout is kept; change the grid shift to move the lines apart.</source>
            <translation>Le linee portanti e trasversali coincidono ancora alle estremità dopo aver spostato l'orditura %1 volte di un millimetro. Si mantiene l'ultimo tracciamento; modificare lo spostamento dell'orditura per separare le linee.</translation>
        </message>
        <message>
            <source>Not every panel cell of the room could be traced. The panel count of this ceiling system is incomplete.</source>
            <translation>Non è stato possibile tracciare tutte le celle di pannello del locale. Il conteggio dei pannelli di questo sistema di controsoffitto è incompleto.</translation>
        </message>
    </context>
    <context>
        <name>CGridSystem</name>
        <message>
            <source>Ceiling area, mm²</source>
            <translation>Superficie del controsoffitto, mm²</translation>
        </message>
        <message>
            <source>Distance between hangers, mm</source>
            <translation>Distanza tra i pendini, mm</translation>
        </message>
        <message>
            <source>Largest distance of a hanger to the wall, mm</source>
            <translation>Distanza massima di un pendino dalla parete, mm</translation>
        </message>
    </context>
    <context>
        <name>CGridSystemFile</name>
        <message>
            <source>The ceiling system file "%1" cannot be read.</source>
            <translation>Impossibile leggere il file del sistema di controsoffitto «%1».</translation>
        </message>
        <message>
            <source>The ceiling system file "%1" was not written: it would hold a value that cannot be read back (%2).</source>
            <translation>Il file del sistema di controsoffitto «%1» non è stato scritto: conterrebbe un valore che non può essere riletto (%2).</translation>
        </message>
        <message>
            <source>bytes after the record</source>
            <translation>byte dopo il record</translation>
        </message>
        <message>
            <source>values outside their ranges</source>
            <translation>valori fuori dai loro intervalli</translation>
        </message>
        <message>
            <source>values no ceiling system holds</source>
            <translation>valori che nessun sistema di controsoffitto contiene</translation>
        </message>
        <message>
            <source>The file is damaged or incomplete (%1).</source>
            <translation>Il file è danneggiato o incompleto (%1).</translation>
        </message>
    </context>
    <context>
        <name>CHangersProp</name>
        <message>
            <source>Tick the accessories that go with this hanger</source>
            <translation>Spuntare gli accessori da abbinare a questo pendino</translation>
        </message>
        <message>
            <source>Select a ticked accessory to edit its price, discount and installation time</source>
            <translation>Selezionare un accessorio spuntato per modificarne prezzo, sconto e tempo di posa</translation>
        </message>
        <message>
            <source>&amp;Accessories for this hanger:</source>
            <translation>&amp;Accessori per questo pendino:</translation>
        </message>
        <message>
            <source>Length Min:</source>
            <translation>Lunghezza min:</translation>
        </message>
        <message>
            <source>Length Max:</source>
            <translation>Lunghezza max:</translation>
        </message>
    </context>
    <context>
        <name>CHttpClient</name>
        <message>
            <source>The server could not be found.</source>
            <translation>Impossibile trovare il server.</translation>
        </message>
        <message>
            <source>The server could not be reached.</source>
            <translation>Impossibile raggiungere il server.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>Il server non ha risposto in tempo.</translation>
        </message>
        <message>
            <source>The connection to the server broke off before the transfer was complete.</source>
            <translation>La connessione al server si è interrotta prima del termine del trasferimento.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>Impossibile stabilire una connessione sicura con il server.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>Impossibile interpretare la risposta del server.</translation>
        </message>
        <message>
            <source>The transfer failed.</source>
            <translation>Il trasferimento non è riuscito.</translation>
        </message>
    </context>
    <context>
        <name>CLanguageProp</name>
        <message>
            <source>Regional Settings</source>
            <translation>Impostazioni internazionali</translation>
        </message>
        <message>
            <source>The language of the program; it changes when the options are confirmed</source>
            <translation>La lingua del programma; cambia alla conferma delle opzioni</translation>
        </message>
        <message>
            <source>The country whose product database is used</source>
            <translation>Il paese di cui si usa il database prodotti</translation>
        </message>
        <message>
            <source>Program &amp;Language:</source>
            <translation>&amp;Lingua del programma:</translation>
        </message>
        <message>
            <source>&amp;Country Data File:</source>
            <translation>File dati &amp;paese:</translation>
        </message>
        <message>
            <source>Local Currency</source>
            <translation>Valuta locale</translation>
        </message>
        <message>
            <source>1 EUR  =</source>
            <translation>1 EUR  =</translation>
        </message>
        <message>
            <source>Units of the local currency for one unit of the data file's currency</source>
            <translation>Unità della valuta locale per un'unità della valuta del file dati</translation>
        </message>
        <message>
            <source>Code of the local currency</source>
            <translation>Codice della valuta locale</translation>
        </message>
        <message>
            <source>Applied to the Country Data File</source>
            <translation>Applicato al file dati del paese</translation>
        </message>
        <message>
            <source>Global Discount</source>
            <translation>Sconto globale</translation>
        </message>
        <message>
            <source>Discount on panels, in percent</source>
            <translation>Sconto sui pannelli, in percentuale</translation>
        </message>
        <message>
            <source>Discount on components other than panels, in percent</source>
            <translation>Sconto sui componenti diversi dai pannelli, in percentuale</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>Pa&amp;nnelli:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Altri componenti:</translation>
        </message>
        <message>
            <source>Used when reading prices from the original database file</source>
            <translation>Usato per leggere i prezzi dal file di database originale</translation>
        </message>
    </context>
    <context>
        <name>CLanguagePropModel</name>
        <message>
            <source>The settings database names the data files "%1" and "%2" for this country. Only file names without a folder are accepted; the data files in use are kept.</source>
            <translation>Il database delle impostazioni indica i file di dati «%1» e «%2» per questo paese. Sono accettati solo nomi di file senza cartella; restano in uso i file di dati attuali.</translation>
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
            <translation>Carattere corrente:</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>Cambia &amp;carattere ...</translation>
        </message>
        <message>
            <source>Choose the font of the legend text</source>
            <translation>Sceglie il carattere del testo della legenda</translation>
        </message>
        <message>
            <source>Legend Font</source>
            <translation>Carattere della legenda</translation>
        </message>
    </context>
    <context>
        <name>CLineGeneration</name>
        <message>
            <source>The grid cannot be laid out: the room is too large for the spacing of its lines.</source>
            <translation>Impossibile tracciare l'orditura: il locale è troppo grande per il passo delle sue linee.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module width and the band of the main runner must give the main lines a spacing above 0.</source>
            <translation>Impossibile tracciare l'orditura: la larghezza del modulo e l'ala del profilo portante devono dare alle linee portanti un passo maggiore di 0.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module length must give the cross lines a spacing above 0.</source>
            <translation>Impossibile tracciare l'orditura: la lunghezza del modulo deve dare alle linee trasversali un passo maggiore di 0.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the channel distance must be above 0.</source>
            <translation>Impossibile tracciare l'orditura: la distanza tra i canali deve essere maggiore di 0.</translation>
        </message>
    </context>
    <context>
        <name>CMainFrame</name>
        <message>
            <source>Open</source>
            <translation>Apri</translation>
        </message>
    </context>
    <context>
        <name>CModulePreview</name>
        <message>
            <source>One module of the grid, turned by the grid angle</source>
            <translation>Un modulo dell'orditura, ruotato dell'angolo dell'orditura</translation>
        </message>
    </context>
    <context>
        <name>COptionField</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Inserire un numero.</translation>
        </message>
        <message>
            <source>Please enter a positive integer.</source>
            <translation>Inserire un numero intero positivo.</translation>
        </message>
    </context>
    <context>
        <name>CPaintGalleryDlg</name>
        <message>
            <source>Quantora Gallery</source>
            <translation>Galleria Quantora</translation>
        </message>
        <message>
            <source>&amp;Insert</source>
            <translation>&amp;Inserisci</translation>
        </message>
        <message>
            <source>Insert the shape at the origin of the plan</source>
            <translation>Inserisce la forma nell'origine della pianta</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Elimina</translation>
        </message>
        <message>
            <source>Remove the shape from the gallery</source>
            <translation>Rimuove la forma dalla galleria</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>E&amp;sci</translation>
        </message>
    </context>
    <context>
        <name>CPanelsProp</name>
        <message>
            <source>List only the panels of this product range</source>
            <translation>Elenca solo i pannelli di questa gamma di prodotti</translation>
        </message>
        <message>
            <source>T&amp;ype:</source>
            <translation>T&amp;ipo:</translation>
        </message>
        <message>
            <source>Sound Absorption:</source>
            <translation>Assorbimento acustico:</translation>
        </message>
        <message>
            <source>Sound absorption coefficient of the panel</source>
            <translation>Coefficiente di assorbimento acustico del pannello</translation>
        </message>
        <message>
            <source>Sound Attenuation:</source>
            <translation>Attenuazione acustica:</translation>
        </message>
        <message>
            <source>Sound attenuation of the panel in dB</source>
            <translation>Attenuazione acustica del pannello in dB</translation>
        </message>
        <message>
            <source>Light Reflectance:</source>
            <translation>Riflessione luminosa:</translation>
        </message>
        <message>
            <source>Light reflectance of the panel's surface</source>
            <translation>Riflessione luminosa della superficie del pannello</translation>
        </message>
    </context>
    <context>
        <name>CProfile</name>
        <message>
            <source>The setting %1 in "%2" is "%3", not a whole number from %4 to %5.</source>
            <translation>L'impostazione %1 in «%2» è «%3», non un numero intero da %4 a %5.</translation>
        </message>
        <message>
            <source>The setting %1 of %2 in "%3" is "%4", not a whole number from %5 to %6.</source>
            <translation>L'impostazione %1 della sezione %2 in «%3» è «%4», non un numero intero da %5 a %6.</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPP</name>
        <message>
            <source>Basic Info</source>
            <translation>Dati di base</translation>
        </message>
        <message>
            <source>The name of the project, as the reports show it</source>
            <translation>Il nome del progetto, come compare nei rapporti</translation>
        </message>
        <message>
            <source>Project &amp;Name:</source>
            <translation>&amp;Nome progetto:</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>&amp;Data:</translation>
        </message>
        <message>
            <source>&amp;Set a date</source>
            <translation>&amp;Imposta una data</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPPModel</name>
        <message>
            <source>The project's date "%1" cannot be read as a date. It is kept as it is unless you change the date.</source>
            <translation>La data del progetto «%1» non può essere letta come data. Resta invariata finché non si modifica la data.</translation>
        </message>
        <message>
            <source>The project's date "%1" can be read as more than one day:
%2
It is kept as it is unless you set a date.</source>
            <translation>La data del progetto «%1» può essere letta come più di un giorno:
%2
Resta invariata finché non si imposta una data.</translation>
        </message>
    </context>
    <context>
        <name>CPropertySheet</name>
        <message>
            <source>&amp;Apply</source>
            <translation>&amp;Applica</translation>
        </message>
        <message>
            <source>Store the changes and keep the window open</source>
            <translation>Salva le modifiche e lascia aperta la finestra</translation>
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Indietro</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>A&amp;vanti &gt;</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Fine</translation>
        </message>
    </context>
    <context>
        <name>CQtSoundPlayer</name>
        <message>
            <source>The sounds cannot be played: %1</source>
            <translation>Impossibile riprodurre i suoni: %1</translation>
        </message>
        <message>
            <source>No sound output device is available.</source>
            <translation>Nessun dispositivo di uscita audio disponibile.</translation>
        </message>
        <message>
            <source>The sound file %1 cannot be played: it is not a WAV file that the sound system can decode.</source>
            <translation>Impossibile riprodurre il file audio %1: non è un file WAV decodificabile dal sistema audio.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraApp</name>
        <message>
            <source>%1 The default %2 is used.</source>
            <translation>%1 Viene usato il valore predefinito %2.</translation>
        </message>
        <message>
            <source>The settings database names the data file "%1" for %2. Only a file name without a folder is accepted; the data files in use are kept.</source>
            <translation>Il database delle impostazioni indica il file di dati «%1» per %2. È accettato solo un nome di file senza cartella; restano in uso i file di dati attuali.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraDoc</name>
        <message>
            <source>The previous state of the project could not be restored: %1</source>
            <translation>Impossibile ripristinare lo stato precedente del progetto: %1</translation>
        </message>
        <message>
            <source>The project "%1" cannot be opened: %2</source>
            <translation>Impossibile aprire il progetto «%1»: %2</translation>
        </message>
        <message>
            <source>The project "%1" cannot be read: the file is damaged or incomplete (%2).</source>
            <translation>Impossibile leggere il progetto «%1»: il file è danneggiato o incompleto (%2).</translation>
        </message>
        <message>
            <source>The saved hours and extraordinary costs of the project "%1" could not be read; they are set to 0.</source>
            <translation>Impossibile leggere le ore e i costi straordinari salvati del progetto «%1»; vengono impostati a 0.</translation>
        </message>
        <message>
            <source>project space %1 of %2 by %3 %4 across and %5 %4 up</source>
            <translation>lo spazio di progetto %1 di %2 di %3 %4 in orizzontale e di %5 %4 in verticale</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. Each of these project spaces has been moved as a whole (rooms, columns, dimension lines and annotations) by whole metres, so that it lies within that distance: %4. The file changes only when the project is saved.</source>
            <translation>Il progetto «%1» è stato disegnato a più di %2 %3 dall'origine del disegno, in orizzontale o in verticale, dove l'orditura non può essere tracciata. Ciascuno di questi spazi di progetto è stato spostato in blocco (locali, pilastri, linee di quota e annotazioni) di un numero intero di metri, in modo che si trovi entro tale distanza: %4. Il file cambia solo quando il progetto viene salvato.</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. It has been moved as a whole (rooms, columns, dimension lines and annotations) by %4 %3 across and %5 %3 up, so that it lies within that distance. The file changes only when the project is saved.</source>
            <translation>Il progetto «%1» è stato disegnato a più di %2 %3 dall'origine del disegno, in orizzontale o in verticale, dove l'orditura non può essere tracciata. È stato spostato in blocco (locali, pilastri, linee di quota e annotazioni) di %4 %3 in orizzontale e di %5 %3 in verticale, in modo che si trovi entro tale distanza. Il file cambia solo quando il progetto viene salvato.</translation>
        </message>
        <message>
            <source>The project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the project is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>Il progetto «%1» è troppo esteso per il disegno: i suoi locali e pilastri si estendono per %4 %3 in orizzontale e %5 %3 in verticale, e l'orditura può essere tracciata solo entro %2 %3 dall'origine del disegno, in ogni direzione. Nessuno spostamento li porta tutti entro tale distanza, quindi il progetto resta dove lo colloca il file e i suoi sistemi di controsoffitto con un vertice oltre tale distanza non vengono tracciati.</translation>
        </message>
        <message>
            <source>Project space %6 of %7 of the project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the space is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>Lo spazio di progetto %6 di %7 del progetto «%1» è troppo esteso per il disegno: i suoi locali e pilastri si estendono per %4 %3 in orizzontale e %5 %3 in verticale, e l'orditura può essere tracciata solo entro %2 %3 dall'origine del disegno, in ogni direzione. Nessuno spostamento li porta tutti entro tale distanza, quindi lo spazio resta dove lo colloca il file e i suoi sistemi di controsoffitto con un vertice oltre tale distanza non vengono tracciati.</translation>
        </message>
        <message>
            <source>The project was not saved to "%1": it holds a value that could not be read back (%2). The file is left as it was.</source>
            <translation>Il progetto non è stato salvato in «%1»: contiene un valore che non potrebbe essere riletto (%2). Il file resta invariato.</translation>
        </message>
        <message>
            <source>The project could not be saved to "%1": %2</source>
            <translation>Impossibile salvare il progetto in «%1»: %2</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Senza titolo</translation>
        </message>
        <message>
            <source>The area must be a number from 0 to %1.</source>
            <translation>La superficie deve essere un numero tra 0 e %1.</translation>
        </message>
        <message>
            <source>Quantora Files (*.quantora)</source>
            <translation>File Quantora (*.quantora)</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Salva con nome</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Salvare le modifiche a %1?</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraView</name>
        <message>
            <source>Print Setup</source>
            <translation>Impostazioni di stampa</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Export ceiling system as XML</source>
            <translation>Esporta sistema di controsoffitto come XML</translation>
        </message>
        <message>
            <source>XML files (*.xml)</source>
            <translation>File XML (*.xml)</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nuovo</translation>
        </message>
    </context>
    <context>
        <name>CReportProp</name>
        <message>
            <source>Paths</source>
            <translation>Percorsi</translation>
        </message>
        <message>
            <source>Report Template Source Path</source>
            <translation>Percorso dei modelli di rapporto</translation>
        </message>
        <message>
            <source>Folder of the guide-specification templates</source>
            <translation>Cartella dei modelli delle voci di capitolato</translation>
        </message>
        <message>
            <source>&amp;Path:</source>
            <translation>&amp;Percorso:</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Sfoglia...</translation>
        </message>
        <message>
            <source>Choose the folder of the guide-specification templates</source>
            <translation>Sceglie la cartella dei modelli delle voci di capitolato</translation>
        </message>
        <message>
            <source>Current Report Template:</source>
            <translation>Modello di rapporto corrente:</translation>
        </message>
    </context>
    <context>
        <name>CResultsGrid</name>
        <message>
            <source>Ceiling Quantora Results</source>
            <translation>Risultati di Ceiling Quantora</translation>
        </message>
    </context>
    <context>
        <name>CResultsView</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Inserire un numero.</translation>
        </message>
        <message>
            <source>Text File (*.txt);;HTML Format (*.html)</source>
            <translation>File di testo (*.txt);;Formato HTML (*.html)</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Esporta risultati</translation>
        </message>
    </context>
    <context>
        <name>CReverberationPanel</name>
        <message>
            <source> Reverberation Time </source>
            <translation> Tempo di riverberazione </translation>
        </message>
        <message>
            <source>&amp;Freq.:</source>
            <translation>&amp;Freq.:</translation>
        </message>
        <message>
            <source>Octave band (Hz) of the times shown</source>
            <translation>Banda d'ottava (Hz) dei tempi mostrati</translation>
        </message>
        <message>
            <source>With&amp;out Treatm.</source>
            <translation>&amp;Senza trattam.</translation>
        </message>
        <message>
            <source> Apply &amp;Treatm.</source>
            <translation> Con &amp;trattam.</translation>
        </message>
        <message>
            <source>Compute the reverberation time without treatment</source>
            <translation>Calcola il tempo di riverberazione senza trattamento</translation>
        </message>
        <message>
            <source>Compute the reverberation time with treatment</source>
            <translation>Calcola il tempo di riverberazione con trattamento</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time without treatment sounds</source>
            <translation>Ascolta come suona un locale con il tempo a 500 Hz senza trattamento</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time with treatment sounds</source>
            <translation>Ascolta come suona un locale con il tempo a 500 Hz con trattamento</translation>
        </message>
        <message>
            <source>Play the demonstration without treatment</source>
            <translation>Riproduce la dimostrazione senza trattamento</translation>
        </message>
        <message>
            <source>Play the demonstration with treatment</source>
            <translation>Riproduce la dimostrazione con trattamento</translation>
        </message>
    </context>
    <context>
        <name>CSelectPropertySheetModel</name>
        <message>
            <source>Wedges</source>
            <translation>Cunei</translation>
        </message>
        <message>
            <source>Hanger Bracket</source>
            <translation>Staffa per pendino</translation>
        </message>
        <message>
            <source>Z-Section Clip</source>
            <translation>Clip per profilo a Z</translation>
        </message>
        <message>
            <source>Main Runner Connectors</source>
            <translation>Giunti per profili portanti</translation>
        </message>
        <message>
            <source>Wall Connector</source>
            <translation>Giunto a parete</translation>
        </message>
        <message>
            <source>MR &lt;-&gt; Spring Bar Connector</source>
            <translation>Giunto portante &lt;-&gt; profilo a molla</translation>
        </message>
        <message>
            <source>Spring Bar Connector</source>
            <translation>Giunto per profilo a molla</translation>
        </message>
        <message>
            <source>Plug-in Clip</source>
            <translation>Clip a innesto</translation>
        </message>
        <message>
            <source>Security Clip</source>
            <translation>Clip di sicurezza</translation>
        </message>
        <message>
            <source>C&amp;W Wedges</source>
            <translation>Cunei C&amp;W</translation>
        </message>
        <message>
            <source>L Wedges</source>
            <translation>Cunei L</translation>
        </message>
        <message>
            <source>Accessories</source>
            <translation>Accessori</translation>
        </message>
        <message>
            <source>This project keeps the currency it was made in, %1, and its ceiling items are priced in %1. The product data are now used in %2, so the items of this project cannot be chosen from them. A new project takes %2.</source>
            <translation>Questo progetto mantiene la valuta in cui è stato creato, %1, e i prezzi dei suoi elementi del controsoffitto sono in %1. I dati dei prodotti ora sono in %2, quindi gli elementi di questo progetto non possono essere scelti da essi. Un nuovo progetto usa %2.</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Pannelli</translation>
        </message>
        <message>
            <source>Hangers</source>
            <translation>Pendini</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Profili perimetrali</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Apparecchio</translation>
        </message>
    </context>
    <context>
        <name>CServices</name>
        <message>
            <source>No more than 255 different panel and light combinations can be placed in one space. Use one of the combinations already placed.</source>
            <translation>In uno spazio non si possono posare più di 255 combinazioni diverse di pannelli e apparecchi di illuminazione. Usare una delle combinazioni già posate.</translation>
        </message>
    </context>
    <context>
        <name>CSmtpSender</name>
        <message>
            <source>The server did not accept the user name or the password.</source>
            <translation>Il server non ha accettato il nome utente o la password.</translation>
        </message>
        <message>
            <source>The server offers no encrypted connection, which the message needs.</source>
            <translation>Il server non offre una connessione cifrata, necessaria per il messaggio.</translation>
        </message>
        <message>
            <source>The server refused to go on.</source>
            <translation>Il server si è rifiutato di proseguire.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>Impossibile interpretare la risposta del server.</translation>
        </message>
        <message>
            <source>The SMTP server could not be found.</source>
            <translation>Impossibile trovare il server SMTP.</translation>
        </message>
        <message>
            <source>The SMTP server could not be reached.</source>
            <translation>Impossibile raggiungere il server SMTP.</translation>
        </message>
        <message>
            <source>The local address to send from (Bind To) cannot be used.</source>
            <translation>Impossibile usare l'indirizzo locale da cui inviare (Bind To).</translation>
        </message>
        <message>
            <source>The SMTP server stopped answering.</source>
            <translation>Il server SMTP ha smesso di rispondere.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>Impossibile stabilire una connessione sicura con il server.</translation>
        </message>
        <message>
            <source>The server refused the message.</source>
            <translation>Il server ha rifiutato il messaggio.</translation>
        </message>
        <message>
            <source>The connection to the server broke off.</source>
            <translation>La connessione al server si è interrotta.</translation>
        </message>
        <message>
            <source>The message could not be sent.</source>
            <translation>Impossibile inviare il messaggio.</translation>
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
            <translation>Progettazione di controsoffitti</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versione</translation>
        </message>
    </context>
    <context>
        <name>CTakeoff</name>
        <message>
            <source>%1 not laid out</source>
            <translation>%1 non tracciato</translation>
        </message>
        <message>
            <source>Ceiling system</source>
            <translation>Sistema di controsoffitto</translation>
        </message>
    </context>
    <context>
        <name>CTextDlgModel</name>
        <message>
            <source>New Gallery Item</source>
            <translation>Nuovo elemento della galleria</translation>
        </message>
        <message>
            <source>Text Annotation</source>
            <translation>Annotazione di testo</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nome:</translation>
        </message>
        <message>
            <source>Type the name of the new gallery item:</source>
            <translation>Digitare il nome del nuovo elemento della galleria:</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Testo:</translation>
        </message>
        <message>
            <source>Enter a text and press OK, or press Cancel.</source>
            <translation>Digitare un testo e premere OK, oppure premere Annulla.</translation>
        </message>
        <message>
            <source>A ceiling system name cannot contain "/", "\", ".." or control characters, cannot begin with a dot and has at most %1 characters.</source>
            <translation>Il nome di un sistema di controsoffitto non può contenere «/», «\», «..» né caratteri di controllo, non può iniziare con un punto e ha al massimo %1 caratteri.</translation>
        </message>
        <message>
            <source>A file with this name already exists. Enter another name.</source>
            <translation>Esiste già un file con questo nome. Digitare un altro nome.</translation>
        </message>
    </context>
    <context>
        <name>CWebDownload</name>
        <message>
            <source>Update Product Data via Internet</source>
            <translation>Aggiorna i dati prodotto via Internet</translation>
        </message>
        <message>
            <source>Checking for product data updates ...</source>
            <translation>Ricerca aggiornamenti dei dati prodotto ...</translation>
        </message>
        <message>
            <source>Steps of the check</source>
            <translation>Fasi della verifica</translation>
        </message>
        <message>
            <source>Data of the current file received</source>
            <translation>Dati del file corrente ricevuti</translation>
        </message>
        <message>
            <source>Stop the check; files downloaded so far are discarded</source>
            <translation>Interrompe la verifica; i file scaricati finora vengono scartati</translation>
        </message>
        <message>
            <source>Cancelling ...</source>
            <translation>Annullamento ...</translation>
        </message>
    </context>
    <context>
        <name>CZoomBox</name>
        <message>
            <source>Graphic Zoom</source>
            <translation>Zoom grafico</translation>
        </message>
        <message>
            <source>Text Zoom</source>
            <translation>Zoom testo</translation>
        </message>
        <message>
            <source>Zoom of the drawing in percent</source>
            <translation>Zoom del disegno in percentuale</translation>
        </message>
        <message>
            <source>Size of the results text in percent</source>
            <translation>Dimensione del testo dei risultati in percentuale</translation>
        </message>
    </context>
    <context>
        <name>Command</name>
        <message>
            <source>The command could not be completed.</source>
            <translation>Impossibile completare il comando.</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>&amp;Linea</translation>
        </message>
        <message>
            <source>Draw a line</source>
            <translation>Disegna una linea</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Linea</translation>
        </message>
        <message>
            <source>&amp;Rectangle</source>
            <translation>&amp;Rettangolo</translation>
        </message>
        <message>
            <source>Draw a rectangle</source>
            <translation>Disegna un rettangolo</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>Rettangolo</translation>
        </message>
        <message>
            <source>R&amp;ound Rectangle</source>
            <translation>Rettangolo arr&amp;otondato</translation>
        </message>
        <message>
            <source>Draw a rectangle with round corners</source>
            <translation>Disegna un rettangolo con gli angoli arrotondati</translation>
        </message>
        <message>
            <source>Round Rectangle</source>
            <translation>Rettangolo arrotondato</translation>
        </message>
        <message>
            <source>&amp;Circle</source>
            <translation>&amp;Cerchio</translation>
        </message>
        <message>
            <source>Draw a circle from its centre</source>
            <translation>Disegna un cerchio dal suo centro</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Cerchio</translation>
        </message>
        <message>
            <source>&amp;Arrow</source>
            <translation>&amp;Freccia</translation>
        </message>
        <message>
            <source>Draw an arrow</source>
            <translation>Disegna una freccia</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>Freccia</translation>
        </message>
        <message>
            <source>&amp;Double Arrow</source>
            <translation>&amp;Doppia freccia</translation>
        </message>
        <message>
            <source>Draw an arrow with two heads</source>
            <translation>Disegna una freccia con due punte</translation>
        </message>
        <message>
            <source>Double Arrow</source>
            <translation>Doppia freccia</translation>
        </message>
        <message>
            <source>&amp;Text</source>
            <translation>&amp;Testo</translation>
        </message>
        <message>
            <source>Write a text on the plan</source>
            <translation>Scrivi un testo sulla pianta</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Testo</translation>
        </message>
        <message>
            <source>&amp;Polygon</source>
            <translation>&amp;Poligono</translation>
        </message>
        <message>
            <source>Draw a line through several points; the right button ends it</source>
            <translation>Disegna una linea per più punti; il tasto destro la termina</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>Poligono</translation>
        </message>
        <message>
            <source>&amp;Gallery ...</source>
            <translation>&amp;Galleria ...</translation>
        </message>
        <message>
            <source>Insert a shape kept in the gallery</source>
            <translation>Inserisci una forma conservata nella galleria</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galleria</translation>
        </message>
        <message>
            <source>&amp;1</source>
            <translation>&amp;1</translation>
        </message>
        <message>
            <source>Thin line</source>
            <translation>Linea sottile</translation>
        </message>
        <message>
            <source>Line weight 1</source>
            <translation>Spessore linea 1</translation>
        </message>
        <message>
            <source>&amp;2</source>
            <translation>&amp;2</translation>
        </message>
        <message>
            <source>Medium line</source>
            <translation>Linea media</translation>
        </message>
        <message>
            <source>Line weight 2</source>
            <translation>Spessore linea 2</translation>
        </message>
        <message>
            <source>&amp;3</source>
            <translation>&amp;3</translation>
        </message>
        <message>
            <source>Thick line</source>
            <translation>Linea spessa</translation>
        </message>
        <message>
            <source>Line weight 3</source>
            <translation>Spessore linea 3</translation>
        </message>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Sposta</translation>
        </message>
        <message>
            <source>Move the shape with the mouse</source>
            <translation>Sposta la forma con il mouse</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>Sposta &amp;punto</translation>
        </message>
        <message>
            <source>Move the polygon's point with the mouse</source>
            <translation>Sposta il punto del poligono con il mouse</translation>
        </message>
        <message>
            <source>Co&amp;lour</source>
            <translation>C&amp;olore</translation>
        </message>
        <message>
            <source>Choose the shape's colour</source>
            <translation>Scegli il colore della forma</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>&amp;Modifica testo</translation>
        </message>
        <message>
            <source>Change the text</source>
            <translation>Modifica il testo</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copia</translation>
        </message>
        <message>
            <source>Copy the shape</source>
            <translation>Copia la forma</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Elimina</translation>
        </message>
        <message>
            <source>Delete the shape</source>
            <translation>Elimina la forma</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Aggiungi alla &amp;galleria</translation>
        </message>
        <message>
            <source>Keep the shape in the gallery</source>
            <translation>Conserva la forma nella galleria</translation>
        </message>
        <message>
            <source>&amp;Export Results...</source>
            <translation>&amp;Esporta risultati...</translation>
        </message>
        <message>
            <source>Save the results page as text or HTML</source>
            <translation>Salva la pagina dei risultati come testo o HTML</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Esporta risultati</translation>
        </message>
        <message>
            <source>Print Active Results Page</source>
            <translation>Stampa pagina risultati attiva</translation>
        </message>
        <message>
            <source>Print the results page shown</source>
            <translation>Stampa la pagina dei risultati visualizzata</translation>
        </message>
        <message>
            <source>Send By E&amp;mail...</source>
            <translation>Invia per e-ma&amp;il...</translation>
        </message>
        <message>
            <source>Send the results page by e-mail</source>
            <translation>Invia la pagina dei risultati per e-mail</translation>
        </message>
        <message>
            <source>Send By Email</source>
            <translation>Invia per e-mail</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nuovo</translation>
        </message>
        <message>
            <source>Create a new project</source>
            <translation>Crea un nuovo progetto</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nuovo</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Apri...</translation>
        </message>
        <message>
            <source>Open an existing project</source>
            <translation>Apre un progetto esistente</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Apri</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Apre questo progetto</translation>
        </message>
        <message>
            <source>&amp;4</source>
            <translation>&amp;4</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>Esc&amp;i</translation>
        </message>
        <message>
            <source>Quit the application; prompts to save projects</source>
            <translation>Chiude l'applicazione; chiede di salvare i progetti</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>&amp;About Ceiling Quantora from Korvandel...</source>
            <translation>&amp;Informazioni su Ceiling Quantora di Korvandel...</translation>
        </message>
        <message>
            <source>Display program information, version number and copyright</source>
            <translation>Mostra informazioni sul programma, numero di versione e copyright</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>Help &amp;Topics</source>
            <translation>&amp;Argomenti della guida</translation>
        </message>
        <message>
            <source>List Help topics</source>
            <translation>Elenca gli argomenti della guida</translation>
        </message>
        <message>
            <source>Help Topics</source>
            <translation>Argomenti della guida</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Guida</translation>
        </message>
        <message>
            <source>Display help for the current task or command</source>
            <translation>Mostra la guida per l'attività o il comando corrente</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Guida</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>&amp;Barra degli strumenti</translation>
        </message>
        <message>
            <source>Show or hide the toolbar</source>
            <translation>Mostra o nasconde la barra degli strumenti</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Barra degli strumenti</translation>
        </message>
        <message>
            <source>&amp;OnDraw</source>
            <translation>&amp;Visualizzazione</translation>
        </message>
        <message>
            <source>Show or hide the OnDraw toolbar</source>
            <translation>Mostra o nasconde la barra Visualizzazione</translation>
        </message>
        <message>
            <source>Too&amp;ls</source>
            <translation>Stru&amp;menti</translation>
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation>Mostra o nasconde la barra Strumenti</translation>
        </message>
        <message>
            <source>&amp;Edit Point</source>
            <translation>Modifica &amp;punto</translation>
        </message>
        <message>
            <source>Show or hide the Edit Point toolbar</source>
            <translation>Mostra o nasconde la barra Modifica punto</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Modifica &amp;fila orditura</translation>
        </message>
        <message>
            <source>Show or hide the Edit Grid Row toolbar</source>
            <translation>Mostra o nasconde la barra Modifica fila orditura</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zoom</translation>
        </message>
        <message>
            <source>Show or hide the Zoom toolbar</source>
            <translation>Mostra o nasconde la barra Zoom</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>&amp;Risultati</translation>
        </message>
        <message>
            <source>Show or hide the Results toolbar</source>
            <translation>Mostra o nasconde la barra Risultati</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>Pil&amp;astri</translation>
        </message>
        <message>
            <source>Show or hide the Columns toolbar</source>
            <translation>Mostra o nasconde la barra Pilastri</translation>
        </message>
        <message>
            <source>&amp;Dimlines</source>
            <translation>&amp;Quote</translation>
        </message>
        <message>
            <source>Show or hide the Dimlines toolbar</source>
            <translation>Mostra o nasconde la barra Quote</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>Pitt&amp;ura</translation>
        </message>
        <message>
            <source>Show or hide the Paint toolbar</source>
            <translation>Mostra o nasconde la barra Pittura</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>Barra di s&amp;tato</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>Mostra o nasconde la barra di stato</translation>
        </message>
        <message>
            <source>Status Bar</source>
            <translation>Barra di stato</translation>
        </message>
        <message>
            <source>Ne&amp;xt Pane</source>
            <translation>Riquadro s&amp;uccessivo</translation>
        </message>
        <message>
            <source>Switch to the next window pane</source>
            <translation>Passa al riquadro successivo della finestra</translation>
        </message>
        <message>
            <source>Next Pane</source>
            <translation>Riquadro successivo</translation>
        </message>
        <message>
            <source>Pre&amp;vious Pane</source>
            <translation>Riquadro &amp;precedente</translation>
        </message>
        <message>
            <source>Switch back to the previous window pane</source>
            <translation>Torna al riquadro precedente della finestra</translation>
        </message>
        <message>
            <source>Previous Pane</source>
            <translation>Riquadro precedente</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Chiudi</translation>
        </message>
        <message>
            <source>Close the active project</source>
            <translation>Chiude il progetto attivo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Salva</translation>
        </message>
        <message>
            <source>Save the active project</source>
            <translation>Salva il progetto attivo</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Salva con n&amp;ome...</translation>
        </message>
        <message>
            <source>Save the active project with a new name</source>
            <translation>Salva il progetto attivo con un nuovo nome</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Salva con nome</translation>
        </message>
        <message>
            <source>Page Set&amp;up...</source>
            <translation>Imposta pa&amp;gina...</translation>
        </message>
        <message>
            <source>Change the printing margins and the printer</source>
            <translation>Modifica i margini di stampa e la stampante</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Imposta pagina</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>Imposta&amp;zioni di stampa...</translation>
        </message>
        <message>
            <source>Change the printer and printing options</source>
            <translation>Modifica la stampante e le opzioni di stampa</translation>
        </message>
        <message>
            <source>Print Setup</source>
            <translation>Impostazioni di stampa</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>S&amp;tampa...</translation>
        </message>
        <message>
            <source>Print the drawing</source>
            <translation>Stampa il disegno</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Stampa</translation>
        </message>
        <message>
            <source>Print &amp;Direct</source>
            <translation>Stampa &amp;diretta</translation>
        </message>
        <message>
            <source>Print the drawing without asking</source>
            <translation>Stampa il disegno senza chiedere</translation>
        </message>
        <message>
            <source>Print Direct</source>
            <translation>Stampa diretta</translation>
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation>Antep&amp;rima di stampa</translation>
        </message>
        <message>
            <source>Show the printed pages</source>
            <translation>Mostra le pagine stampate</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <translation>Anteprima di stampa</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Annulla</translation>
        </message>
        <message>
            <source>Undo the last change</source>
            <translation>Annulla l'ultima modifica</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Ripeti</translation>
        </message>
        <message>
            <source>Redo the change undone last</source>
            <translation>Ripete l'ultima modifica annullata</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Ripeti</translation>
        </message>
        <message>
            <source>Drawing &amp;Step On/Off</source>
            <translation>&amp;Passo di disegno sì/no</translation>
        </message>
        <message>
            <source>Show the drawing step and snap to it</source>
            <translation>Mostra il passo di disegno e vi aggancia</translation>
        </message>
        <message>
            <source>Drawing Step</source>
            <translation>Passo di disegno</translation>
        </message>
        <message>
            <source>Draw Shap&amp;e</source>
            <translation>Disegna &amp;forma</translation>
        </message>
        <message>
            <source>Show room outlines and columns</source>
            <translation>Mostra i contorni dei locali e i pilastri</translation>
        </message>
        <message>
            <source>Draw Shape</source>
            <translation>Disegna forma</translation>
        </message>
        <message>
            <source>Draw Secondary Grid/Spacer &amp;Bar</source>
            <translation>Disegna orditura secondaria/&amp;distanziale</translation>
        </message>
        <message>
            <source>Show the secondary grid</source>
            <translation>Mostra l'orditura secondaria</translation>
        </message>
        <message>
            <source>Draw Secondary Grid</source>
            <translation>Disegna orditura secondaria</translation>
        </message>
        <message>
            <source>Draw &amp;Main Runners</source>
            <translation>Disegna profili p&amp;ortanti</translation>
        </message>
        <message>
            <source>Show the main runners</source>
            <translation>Mostra i profili portanti</translation>
        </message>
        <message>
            <source>Draw Main Runners</source>
            <translation>Disegna profili portanti</translation>
        </message>
        <message>
            <source>Draw &amp;Long Cross Tees</source>
            <translation>Disegna profili trasversali &amp;lunghi</translation>
        </message>
        <message>
            <source>Show the long cross tees</source>
            <translation>Mostra i profili trasversali lunghi</translation>
        </message>
        <message>
            <source>Draw Long Cross Tees</source>
            <translation>Disegna profili trasversali lunghi</translation>
        </message>
        <message>
            <source>Draw S&amp;hort Cross Tees</source>
            <translation>Disegna profili trasversali &amp;corti</translation>
        </message>
        <message>
            <source>Show the short cross tees</source>
            <translation>Mostra i profili trasversali corti</translation>
        </message>
        <message>
            <source>Draw Short Cross Tees</source>
            <translation>Disegna profili trasversali corti</translation>
        </message>
        <message>
            <source>Draw &amp;Dimensions</source>
            <translation>Disegna &amp;quote</translation>
        </message>
        <message>
            <source>Show the dimension lines</source>
            <translation>Mostra le linee di quota</translation>
        </message>
        <message>
            <source>Draw Dimensions</source>
            <translation>Disegna quote</translation>
        </message>
        <message>
            <source>Draw H&amp;angers</source>
            <translation>Disegna pe&amp;ndini</translation>
        </message>
        <message>
            <source>Show the hangers</source>
            <translation>Mostra i pendini</translation>
        </message>
        <message>
            <source>Draw Hangers</source>
            <translation>Disegna pendini</translation>
        </message>
        <message>
            <source>Draw &amp;Cells</source>
            <translation>Disegna c&amp;elle</translation>
        </message>
        <message>
            <source>Show the panel cells</source>
            <translation>Mostra le celle dei pannelli</translation>
        </message>
        <message>
            <source>Draw Cells</source>
            <translation>Disegna celle</translation>
        </message>
        <message>
            <source>&amp;Graphics/Text Results</source>
            <translation>Risultati &amp;grafici/testo</translation>
        </message>
        <message>
            <source>Switch between the drawing and the results</source>
            <translation>Passa tra il disegno e i risultati</translation>
        </message>
        <message>
            <source>Graphics/Text</source>
            <translation>Grafico/testo</translation>
        </message>
        <message>
            <source>&amp;Centre drawings</source>
            <translation>Cen&amp;tra disegni</translation>
        </message>
        <message>
            <source>Centre the drawing in the window</source>
            <translation>Centra il disegno nella finestra</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Centra</translation>
        </message>
        <message>
            <source>Zoom &amp;in</source>
            <translation>Zoom &amp;avanti</translation>
        </message>
        <message>
            <source>Enlarge the drawing</source>
            <translation>Ingrandisce il disegno</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Zoom avanti</translation>
        </message>
        <message>
            <source>Zoom &amp;out</source>
            <translation>Zoom &amp;indietro</translation>
        </message>
        <message>
            <source>Reduce the drawing</source>
            <translation>Riduce il disegno</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Zoom indietro</translation>
        </message>
        <message>
            <source>C&amp;ustom zoom</source>
            <translation>Zoom &amp;personalizzato</translation>
        </message>
        <message>
            <source>Drag a rectangle to fill the window with</source>
            <translation>Trascinare un rettangolo con cui riempire la finestra</translation>
        </message>
        <message>
            <source>Custom zoom</source>
            <translation>Zoom personalizzato</translation>
        </message>
        <message>
            <source>&amp;Best Fit</source>
            <translation>A&amp;datta</translation>
        </message>
        <message>
            <source>Fit the whole drawing into the window</source>
            <translation>Adatta l'intero disegno alla finestra</translation>
        </message>
        <message>
            <source>Best Fit</source>
            <translation>Adatta</translation>
        </message>
        <message>
            <source>1:1&amp;00</source>
            <translation>1:1&amp;00</translation>
        </message>
        <message>
            <source>Draw at the scale 1:100</source>
            <translation>Disegna in scala 1:100</translation>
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
            <translation>Disegna in scala 1:50</translation>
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
            <translation>Disegna in scala 1:25</translation>
        </message>
        <message>
            <source>1:25</source>
            <translation>1:25</translation>
        </message>
        <message>
            <source>&amp;Detailed</source>
            <translation>&amp;Dettagliato</translation>
        </message>
        <message>
            <source>Results page Detailed</source>
            <translation>Pagina risultati Dettagliato</translation>
        </message>
        <message>
            <source>Detailed</source>
            <translation>Dettagliato</translation>
        </message>
        <message>
            <source>&amp;Overhead and Profit</source>
            <translation>&amp;Spese generali e utile</translation>
        </message>
        <message>
            <source>Results page Overhead and Profit</source>
            <translation>Pagina risultati Spese generali e utile</translation>
        </message>
        <message>
            <source>Overhead and Profit</source>
            <translation>Spese generali e utile</translation>
        </message>
        <message>
            <source>&amp;Waste</source>
            <translation>S&amp;frido</translation>
        </message>
        <message>
            <source>Results page Waste</source>
            <translation>Pagina risultati Sfrido</translation>
        </message>
        <message>
            <source>Waste</source>
            <translation>Sfrido</translation>
        </message>
        <message>
            <source>Order &amp;Form</source>
            <translation>&amp;Modulo d'ordine</translation>
        </message>
        <message>
            <source>Results page Order Form</source>
            <translation>Pagina risultati Modulo d'ordine</translation>
        </message>
        <message>
            <source>Order Form</source>
            <translation>Modulo d'ordine</translation>
        </message>
        <message>
            <source>&amp;Global Results</source>
            <translation>Risultati &amp;globali</translation>
        </message>
        <message>
            <source>Results of every open project</source>
            <translation>Risultati di tutti i progetti aperti</translation>
        </message>
        <message>
            <source>Global Results</source>
            <translation>Risultati globali</translation>
        </message>
        <message>
            <source>Export ceiling system as X&amp;ML</source>
            <translation>Esporta &amp;sistema come XML</translation>
        </message>
        <message>
            <source>Write the active ceiling system as an XML file</source>
            <translation>Scrive il sistema di controsoffitto attivo come file XML</translation>
        </message>
        <message>
            <source>Export XML</source>
            <translation>Esporta XML</translation>
        </message>
        <message>
            <source>&amp;Change From/To Main Runner</source>
            <translation>&amp;Cambia da/a profilo portante</translation>
        </message>
        <message>
            <source>Swap the selected row between main runner and cross tee</source>
            <translation>Scambia la fila selezionata tra profilo portante e profilo trasversale</translation>
        </message>
        <message>
            <source>Main Runner</source>
            <translation>Profilo portante</translation>
        </message>
        <message>
            <source>Change &amp;type</source>
            <translation>Cambia &amp;tipo</translation>
        </message>
        <message>
            <source>Change panels or lights of the selected cells</source>
            <translation>Cambia i pannelli o gli apparecchi di illuminazione delle celle selezionate</translation>
        </message>
        <message>
            <source>Change type</source>
            <translation>Cambia tipo</translation>
        </message>
        <message>
            <source>&amp;Area ...</source>
            <translation>&amp;Superficie ...</translation>
        </message>
        <message>
            <source>A room given by its area alone</source>
            <translation>Un locale definito solo dalla sua superficie</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Superficie</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>&amp;Nuova...</translation>
        </message>
        <message>
            <source>Grid and panels of the room</source>
            <translation>Orditura e pannelli del locale</translation>
        </message>
        <message>
            <source>New Grid</source>
            <translation>Nuova orditura</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>Edit the laid-out grid</source>
            <translation>Modifica l'orditura tracciata</translation>
        </message>
        <message>
            <source>Edit Grid</source>
            <translation>Modifica orditura</translation>
        </message>
        <message>
            <source>Ceiling &amp;Items...</source>
            <translation>&amp;Articoli controsoffitto...</translation>
        </message>
        <message>
            <source>The items of the active ceiling system</source>
            <translation>Gli articoli del sistema di controsoffitto attivo</translation>
        </message>
        <message>
            <source>Ceiling Items</source>
            <translation>Articoli controsoffitto</translation>
        </message>
        <message>
            <source>Guide sp&amp;ec ...</source>
            <translation>&amp;Voce di capitolato ...</translation>
        </message>
        <message>
            <source>The guide specification of the ceiling system</source>
            <translation>La voce di capitolato del sistema di controsoffitto</translation>
        </message>
        <message>
            <source>Guide spec</source>
            <translation>Voce di capitolato</translation>
        </message>
        <message>
            <source>&amp;Acoustic...</source>
            <translation>Ac&amp;ustica...</translation>
        </message>
        <message>
            <source>The reverberation time of the room</source>
            <translation>Il tempo di riverberazione del locale</translation>
        </message>
        <message>
            <source>Acoustic</source>
            <translation>Acustica</translation>
        </message>
        <message>
            <source>Create Panels</source>
            <translation>Crea pannelli</translation>
        </message>
        <message>
            <source>Create panels in the cells</source>
            <translation>Crea pannelli nelle celle</translation>
        </message>
        <message>
            <source>Context &amp;Help</source>
            <translation>Guida &amp;contestuale</translation>
        </message>
        <message>
            <source>Help on what is clicked next</source>
            <translation>Guida sull'elemento su cui si fa clic dopo</translation>
        </message>
        <message>
            <source>Context Help</source>
            <translation>Guida contestuale</translation>
        </message>
        <message>
            <source>&amp;Predefined Systems ...</source>
            <translation>Sistemi pre&amp;definiti ...</translation>
        </message>
        <message>
            <source>Apply or store a predefined ceiling system</source>
            <translation>Applica o salva un sistema di controsoffitto predefinito</translation>
        </message>
        <message>
            <source>Predefined Systems</source>
            <translation>Sistemi predefiniti</translation>
        </message>
        <message>
            <source>Pro&amp;ject Details ...</source>
            <translation>Dati pro&amp;getto ...</translation>
        </message>
        <message>
            <source>Project name, date and customer</source>
            <translation>Nome del progetto, data e cliente</translation>
        </message>
        <message>
            <source>Project Details</source>
            <translation>Dati progetto</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <translation>&amp;Opzioni...</translation>
        </message>
        <message>
            <source>Program options</source>
            <translation>Opzioni del programma</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>Internet &amp;Update ...</source>
            <translation>Aggiornamento &amp;Internet ...</translation>
        </message>
        <message>
            <source>Update the product data via Internet</source>
            <translation>Aggiorna i dati prodotto via Internet</translation>
        </message>
        <message>
            <source>Internet Update</source>
            <translation>Aggiornamento Internet</translation>
        </message>
        <message>
            <source>Korvandel &amp;Web Site</source>
            <translation>Sito &amp;web Korvandel</translation>
        </message>
        <message>
            <source>Open the manufacturer's web site</source>
            <translation>Apre il sito web del produttore</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>Sito web</translation>
        </message>
        <message>
            <source>Show the results dialog</source>
            <translation>Mostra la finestra dei risultati</translation>
        </message>
        <message>
            <source>Cancel tool</source>
            <translation>Annulla strumento</translation>
        </message>
        <message>
            <source>Give up the tool in progress</source>
            <translation>Abbandona lo strumento in corso</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Point edit ended</source>
            <translation>Modifica punto terminata</translation>
        </message>
        <message>
            <source>Zoom box</source>
            <translation>Riquadro zoom</translation>
        </message>
        <message>
            <source>Outline finished</source>
            <translation>Contorno completato</translation>
        </message>
        <message>
            <source>Auto-scroll ended</source>
            <translation>Scorrimento automatico terminato</translation>
        </message>
        <message>
            <source>Repaint</source>
            <translation>Ridisegna</translation>
        </message>
        <message>
            <source>Last corner removed</source>
            <translation>Ultimo vertice rimosso</translation>
        </message>
        <message>
            <source>Start-up menu</source>
            <translation>Menu di avvio</translation>
        </message>
        <message>
            <source>&amp;Polygonal...</source>
            <translation>&amp;Poligonale...</translation>
        </message>
        <message>
            <source>A new room drawn corner by corner</source>
            <translation>Un nuovo locale disegnato vertice per vertice</translation>
        </message>
        <message>
            <source>Polygonal Shape</source>
            <translation>Forma poligonale</translation>
        </message>
        <message>
            <source>&amp;Rectangular...</source>
            <translation>&amp;Rettangolare...</translation>
        </message>
        <message>
            <source>A new rectangular room</source>
            <translation>Un nuovo locale rettangolare</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Forma rettangolare</translation>
        </message>
        <message>
            <source>Delete the active room</source>
            <translation>Elimina il locale attivo</translation>
        </message>
        <message>
            <source>Delete Room</source>
            <translation>Elimina locale</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Sposta in &amp;alto</translation>
        </message>
        <message>
            <source>The active room one place later</source>
            <translation>Il locale attivo un posto più avanti</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Sposta in alto</translation>
        </message>
        <message>
            <source>Move Do&amp;wn</source>
            <translation>Sposta in &amp;basso</translation>
        </message>
        <message>
            <source>The active room one place earlier</source>
            <translation>Il locale attivo un posto più indietro</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Sposta in basso</translation>
        </message>
        <message>
            <source>&amp;Move ...</source>
            <translation>&amp;Sposta ...</translation>
        </message>
        <message>
            <source>Move the selected corner</source>
            <translation>Sposta il vertice selezionato</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Sposta vertice</translation>
        </message>
        <message>
            <source>&amp;Insert ...</source>
            <translation>&amp;Inserisci ...</translation>
        </message>
        <message>
            <source>Insert a corner after the selected one</source>
            <translation>Inserisce un vertice dopo quello selezionato</translation>
        </message>
        <message>
            <source>Insert Corner</source>
            <translation>Inserisci vertice</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Rimuovi</translation>
        </message>
        <message>
            <source>Remove the selected corner</source>
            <translation>Rimuove il vertice selezionato</translation>
        </message>
        <message>
            <source>Remove Corner</source>
            <translation>Rimuovi vertice</translation>
        </message>
        <message>
            <source>&amp;Adjust grid</source>
            <translation>&amp;Allinea griglia</translation>
        </message>
        <message>
            <source>The drawing step starts at the selected corner</source>
            <translation>Il passo di disegno parte dal vertice selezionato</translation>
        </message>
        <message>
            <source>Adjust grid</source>
            <translation>Allinea griglia</translation>
        </message>
        <message>
            <source>&amp;Enable/Disable Perimeter</source>
            <translation>Attiva/disattiva &amp;profilo perimetrale</translation>
        </message>
        <message>
            <source>Perimeter trim on or off for the selected wall</source>
            <translation>Profilo perimetrale attivo o no per la parete selezionata</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Profilo perimetrale</translation>
        </message>
        <message>
            <source>&amp;Dim Shape Parallel</source>
            <translation>&amp;Quota forma in parallelo</translation>
        </message>
        <message>
            <source>Dimension lines along the outline</source>
            <translation>Linee di quota lungo il contorno</translation>
        </message>
        <message>
            <source>Dim Shape Parallel</source>
            <translation>Quota forma in parallelo</translation>
        </message>
        <message>
            <source>Dim Grid Parallel</source>
            <translation>Quota orditura in parallelo</translation>
        </message>
        <message>
            <source>&amp;Undimension Corner</source>
            <translation>&amp;Togli quota vertice</translation>
        </message>
        <message>
            <source>Remove the dimensioning of the corner</source>
            <translation>Rimuove la quotatura del vertice</translation>
        </message>
        <message>
            <source>Undimension Corner</source>
            <translation>Togli quota vertice</translation>
        </message>
        <message>
            <source>&amp;Rectangular</source>
            <translation>&amp;Rettangolare</translation>
        </message>
        <message>
            <source>A new rectangular column</source>
            <translation>Un nuovo pilastro rettangolare</translation>
        </message>
        <message>
            <source>Rectangular Column</source>
            <translation>Pilastro rettangolare</translation>
        </message>
        <message>
            <source>R&amp;ounded</source>
            <translation>R&amp;otondo</translation>
        </message>
        <message>
            <source>A new rounded column</source>
            <translation>Un nuovo pilastro rotondo</translation>
        </message>
        <message>
            <source>Rounded Column</source>
            <translation>Pilastro rotondo</translation>
        </message>
        <message>
            <source>&amp;Polygonal</source>
            <translation>&amp;Poligonale</translation>
        </message>
        <message>
            <source>A new polygonal column</source>
            <translation>Un nuovo pilastro poligonale</translation>
        </message>
        <message>
            <source>Polygonal Column</source>
            <translation>Pilastro poligonale</translation>
        </message>
        <message>
            <source>Con&amp;vert to polygon</source>
            <translation>Con&amp;verti in poligono</translation>
        </message>
        <message>
            <source>The selected column becomes polygonal</source>
            <translation>Il pilastro selezionato diventa poligonale</translation>
        </message>
        <message>
            <source>Convert to polygon</source>
            <translation>Converti in poligono</translation>
        </message>
        <message>
            <source>Move the selected column</source>
            <translation>Sposta il pilastro selezionato</translation>
        </message>
        <message>
            <source>Move Column</source>
            <translation>Sposta pilastro</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>R&amp;uota</translation>
        </message>
        <message>
            <source>Rotate the selected column</source>
            <translation>Ruota il pilastro selezionato</translation>
        </message>
        <message>
            <source>Rotate Column</source>
            <translation>Ruota pilastro</translation>
        </message>
        <message>
            <source>Delete the selected column</source>
            <translation>Elimina il pilastro selezionato</translation>
        </message>
        <message>
            <source>Delete Column</source>
            <translation>Elimina pilastro</translation>
        </message>
        <message>
            <source>Copy the selected column or shape</source>
            <translation>Copia il pilastro o la forma selezionata</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>&amp;Taglia</translation>
        </message>
        <message>
            <source>Cut the selected column</source>
            <translation>Taglia il pilastro selezionato</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Taglia</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>&amp;Incolla</translation>
        </message>
        <message>
            <source>Paste the copied column or shape</source>
            <translation>Incolla il pilastro o la forma copiata</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Incolla</translation>
        </message>
        <message>
            <source>D&amp;XF Import ...</source>
            <translation>Importazione D&amp;XF ...</translation>
        </message>
        <message>
            <source>Rooms from a DXF drawing</source>
            <translation>Locali da un disegno DXF</translation>
        </message>
        <message>
            <source>DXF Import</source>
            <translation>Importazione DXF</translation>
        </message>
        <message>
            <source>&amp;Horizontal</source>
            <translation>&amp;Orizzontale</translation>
        </message>
        <message>
            <source>A new horizontal dimension line</source>
            <translation>Una nuova linea di quota orizzontale</translation>
        </message>
        <message>
            <source>Horizontal Dimension</source>
            <translation>Quota orizzontale</translation>
        </message>
        <message>
            <source>&amp;Vertical</source>
            <translation>&amp;Verticale</translation>
        </message>
        <message>
            <source>A new vertical dimension line</source>
            <translation>Una nuova linea di quota verticale</translation>
        </message>
        <message>
            <source>Vertical Dimension</source>
            <translation>Quota verticale</translation>
        </message>
        <message>
            <source>&amp;Slant</source>
            <translation>&amp;Inclinata</translation>
        </message>
        <message>
            <source>A new slanted dimension line</source>
            <translation>Una nuova linea di quota inclinata</translation>
        </message>
        <message>
            <source>Slant Dimension</source>
            <translation>Quota inclinata</translation>
        </message>
        <message>
            <source>Move the selected dimension line</source>
            <translation>Sposta la linea di quota selezionata</translation>
        </message>
        <message>
            <source>Move Dimension</source>
            <translation>Sposta quota</translation>
        </message>
        <message>
            <source>&amp;Auto Create</source>
            <translation>Crea &amp;automaticamente</translation>
        </message>
        <message>
            <source>Dimension lines along the walls</source>
            <translation>Linee di quota lungo le pareti</translation>
        </message>
        <message>
            <source>Wall Dimensions</source>
            <translation>Quote pareti</translation>
        </message>
        <message>
            <source>Delete the selected dimension line</source>
            <translation>Elimina la linea di quota selezionata</translation>
        </message>
        <message>
            <source>Delete Dimension</source>
            <translation>Elimina quota</translation>
        </message>
        <message>
            <source>&amp;Properties</source>
            <translation>&amp;Proprietà</translation>
        </message>
        <message>
            <source>Properties of the selected dimension line</source>
            <translation>Proprietà della linea di quota selezionata</translation>
        </message>
        <message>
            <source>Dimension Properties</source>
            <translation>Proprietà quota</translation>
        </message>
        <message>
            <source>Delete A&amp;ll</source>
            <translation>Elimina &amp;tutte</translation>
        </message>
        <message>
            <source>Delete every dimension line</source>
            <translation>Elimina tutte le linee di quota</translation>
        </message>
        <message>
            <source>Delete All Dimensions</source>
            <translation>Elimina tutte le quote</translation>
        </message>
        <message>
            <source>&amp;New Legend</source>
            <translation>&amp;Nuova legenda</translation>
        </message>
        <message>
            <source>Place a new legend</source>
            <translation>Posiziona una nuova legenda</translation>
        </message>
        <message>
            <source>New Legend</source>
            <translation>Nuova legenda</translation>
        </message>
        <message>
            <source>Move the legend</source>
            <translation>Sposta la legenda</translation>
        </message>
        <message>
            <source>Move Legend</source>
            <translation>Sposta legenda</translation>
        </message>
        <message>
            <source>Resi&amp;ze</source>
            <translation>&amp;Ridimensiona</translation>
        </message>
        <message>
            <source>Resize the legend</source>
            <translation>Ridimensiona la legenda</translation>
        </message>
        <message>
            <source>Resize Legend</source>
            <translation>Ridimensiona legenda</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation>&amp;Proprietà...</translation>
        </message>
        <message>
            <source>Properties of the legend</source>
            <translation>Proprietà della legenda</translation>
        </message>
        <message>
            <source>Legend Properties</source>
            <translation>Proprietà legenda</translation>
        </message>
        <message>
            <source>Remove the legend</source>
            <translation>Rimuove la legenda</translation>
        </message>
        <message>
            <source>Remove Legend</source>
            <translation>Rimuovi legenda</translation>
        </message>
    </context>
    <context>
        <name>DatabaseCheck</name>
        <message>
            <source>It is not a database the program can read.</source>
            <translation>Non è un database che il programma possa leggere.</translation>
        </message>
    </context>
    <context>
        <name>DrawingLimit</name>
        <message>
            <source>The corner lies outside the drawing: a corner can lie at most %1 %2 from the origin, across and up.</source>
            <translation>Il vertice è fuori dal disegno: un vertice può trovarsi al massimo a %1 %2 dall'origine, in orizzontale e in verticale.</translation>
        </message>
        <message>
            <source>X and Y must be numbers.</source>
            <translation>X e Y devono essere numeri.</translation>
        </message>
    </context>
    <context>
        <name>IUserInterface</name>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 esiste già.
Sostituirlo?</translation>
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
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>Edit R&amp;oom Corner</source>
            <translation>Modifica &amp;vertice locale</translation>
        </message>
        <message>
            <source>Edit Peri&amp;meter</source>
            <translation>Modifica profilo perimetra&amp;le</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Modifica &amp;fila orditura</translation>
        </message>
        <message>
            <source>Edit Pa&amp;nel</source>
            <translation>Modifica pa&amp;nnello</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Visualizza</translation>
        </message>
        <message>
            <source>&amp;Toolbars</source>
            <translation>&amp;Barre degli strumenti</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zoom</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>S&amp;trumenti</translation>
        </message>
        <message>
            <source>&amp;Shape</source>
            <translation>&amp;Forma</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nuovo</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Pilastri</translation>
        </message>
        <message>
            <source>&amp;Dimensions</source>
            <translation>&amp;Quote</translation>
        </message>
        <message>
            <source>Ceiling &amp;Grid</source>
            <translation>Orditura &amp;controsoffitto</translation>
        </message>
        <message>
            <source>Create &amp;Legend</source>
            <translation>Crea &amp;legenda</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>&amp;Risultati</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>Pitt&amp;ura</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Guida</translation>
        </message>
    </context>
    <context>
        <name>OnlineCommands</name>
        <message>
            <source>No web server is set up for this installation, so the web site cannot be shown.</source>
            <translation>Per questa installazione non è configurato alcun server web, quindi il sito web non può essere visualizzato.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>DXF Import</source>
            <translation>Importazione DXF</translation>
        </message>
        <message>
            <source>DXF drawings (*.dxf);;All files (*)</source>
            <translation>Disegni DXF (*.dxf);;Tutti i file (*)</translation>
        </message>
        <message>
            <source>A modular light takes the place of the panel; the light is removed.</source>
            <translation>Un apparecchio di illuminazione modulare occupa il posto del pannello; l'apparecchio viene rimosso.</translation>
        </message>
    </context>
    <context>
        <name>CStringTable</name>
        <message>
            <source>135</source>
            <extracomment>Incompatible data file version.</extracomment>
            <translation>Versione del file di dati incompatibile.</translation>
        </message>
        <message>
            <source>137</source>
            <extracomment>Short Cross Sections</extracomment>
            <translation>Trasversali corti</translation>
        </message>
        <message>
            <source>138</source>
            <extracomment>All data in this project will be lost.</extracomment>
            <translation>Tutti i dati di questo progetto andranno persi.</translation>
        </message>
        <message>
            <source>140</source>
            <extracomment>User Address</extracomment>
            <translation>Indirizzo utente</translation>
        </message>
        <message>
            <source>141</source>
            <extracomment>Long Cross Sections</extracomment>
            <translation>Trasversali lunghi</translation>
        </message>
        <message>
            <source>142</source>
            <extracomment>The grid items have different colours. Do you really want items of different colours?</extracomment>
            <translation>Gli articoli dell'orditura hanno colori diversi. Si desidera davvero usare articoli di colori diversi?</translation>
        </message>
        <message>
            <source>145</source>
            <extracomment>An anti-corrosive grid should be used: select a grid with a resistance of 100% RH.</extracomment>
            <translation>Usare un'orditura anticorrosione: selezionare un'orditura con resistenza 100% UR.</translation>
        </message>
        <message>
            <source>148</source>
            <extracomment>Ceiling Items</extracomment>
            <translation>Articoli controsoffitto</translation>
        </message>
        <message>
            <source>149</source>
            <extracomment>Main Runners</extracomment>
            <translation>Profili portanti</translation>
        </message>
        <message>
            <source>150</source>
            <extracomment>Program Options</extracomment>
            <translation>Opzioni del programma</translation>
        </message>
        <message>
            <source>152</source>
            <extracomment>The data file does not exist. Please select the correct source data file in the Options dialog box.</extracomment>
            <translation>Il file di dati non esiste. Selezionare il file di dati di origine corretto nella finestra Opzioni.</translation>
        </message>
        <message>
            <source>153</source>
            <extracomment>There is no active ceiling system. Double-click in the room shape you want to activate.</extracomment>
            <translation>Nessun sistema di controsoffitto attivo. Fare doppio clic nella forma del locale da attivare.</translation>
        </message>
        <message>
            <source>155</source>
            <extracomment>Main Channels</extracomment>
            <translation>Canali principali</translation>
        </message>
        <message>
            <source>156</source>
            <extracomment>Panels</extracomment>
            <translation>Pannelli</translation>
        </message>
        <message>
            <source>157</source>
            <extracomment>Hangers</extracomment>
            <translation>Pendini</translation>
        </message>
        <message>
            <source>158</source>
            <extracomment>Accessories</extracomment>
            <translation>Accessori</translation>
        </message>
        <message>
            <source>159</source>
            <extracomment>Wedges</extracomment>
            <translation>Cunei</translation>
        </message>
        <message>
            <source>160</source>
            <extracomment>Hanger Bracket</extracomment>
            <translation>Staffa per pendino</translation>
        </message>
        <message>
            <source>162</source>
            <extracomment>Z Section</extracomment>
            <translation>Profilo a Z</translation>
        </message>
        <message>
            <source>163</source>
            <extracomment>Noggin Tee</extracomment>
            <translation>Profilo rompitratta</translation>
        </message>
        <message>
            <source>164</source>
            <extracomment>Spacer Bar</extracomment>
            <translation>Distanziale</translation>
        </message>
        <message>
            <source>165</source>
            <extracomment>Z section Clip</extracomment>
            <translation>Clip per profilo a Z</translation>
        </message>
        <message>
            <source>166</source>
            <extracomment>Main Runner Connectors</extracomment>
            <translation>Giunti per profili portanti</translation>
        </message>
        <message>
            <source>167</source>
            <extracomment>- new system -</extracomment>
            <translation>- nuovo sistema -</translation>
        </message>
        <message>
            <source>168</source>
            <extracomment>Hook-on 5mm bevel</extracomment>
            <translation>Aggancio smusso 5mm</translation>
        </message>
        <message>
            <source>169</source>
            <extracomment>Hook-on 3mm bevel</extracomment>
            <translation>Aggancio smusso 3mm</translation>
        </message>
        <message>
            <source>170</source>
            <extracomment>Spring Bar</extracomment>
            <translation>Profilo a molla</translation>
        </message>
        <message>
            <source>171</source>
            <extracomment>MR &lt;-&gt; Spring Bar Connector</extracomment>
            <translation>Giunto portante &lt;-&gt; profilo a molla</translation>
        </message>
        <message>
            <source>172</source>
            <extracomment>Spring Bar Connector</extracomment>
            <translation>Giunto per profilo a molla</translation>
        </message>
        <message>
            <source>173</source>
            <extracomment>Plug-in Clip</extracomment>
            <translation>Clip a innesto</translation>
        </message>
        <message>
            <source>174</source>
            <extracomment>Security Clip</extracomment>
            <translation>Clip di sicurezza</translation>
        </message>
        <message>
            <source>175</source>
            <extracomment>Ceiling System</extracomment>
            <translation>Sistema di controsoffitto</translation>
        </message>
        <message>
            <source>177</source>
            <extracomment>Do you really want to delete this grid system?</extracomment>
            <translation>Eliminare davvero questo sistema di orditura?</translation>
        </message>
        <message>
            <source>178</source>
            <extracomment>C&amp;W Wedges</extracomment>
            <translation>Cunei C&amp;W</translation>
        </message>
        <message>
            <source>179</source>
            <extracomment>L Wedges</extracomment>
            <translation>Cunei L</translation>
        </message>
        <message>
            <source>195</source>
            <extracomment>Fast Start-up Menu</extracomment>
            <translation>Menu di avvio rapido</translation>
        </message>
        <message>
            <source>548</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s</extracomment>
            <translation>Errore durante l'invio del messaggio. Errore: %d
Descrizione: %s</translation>
        </message>
        <message>
            <source>549</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s, Response: %s</extracomment>
            <translation>Errore durante l'invio del messaggio. Errore: %d
Descrizione: %s, Risposta: %s</translation>
        </message>
        <message>
            <source>2002</source>
            <extracomment>OnDraw</extracomment>
            <translation>Visualizzazione</translation>
        </message>
        <message>
            <source>2003</source>
            <extracomment>Tools</extracomment>
            <translation>Strumenti</translation>
        </message>
        <message>
            <source>2004</source>
            <extracomment>Edit Point</extracomment>
            <translation>Modifica punto</translation>
        </message>
        <message>
            <source>2005</source>
            <extracomment>Edit Grid Row</extracomment>
            <translation>Modifica fila orditura</translation>
        </message>
        <message>
            <source>2006</source>
            <extracomment>Zoom</extracomment>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>2007</source>
            <extracomment>Results</extracomment>
            <translation>Risultati</translation>
        </message>
        <message>
            <source>2008</source>
            <extracomment>Toolbar</extracomment>
            <translation>Barra degli strumenti</translation>
        </message>
        <message>
            <source>2009</source>
            <extracomment>Columns</extracomment>
            <translation>Pilastri</translation>
        </message>
        <message>
            <source>2010</source>
            <extracomment>Dimlines</extracomment>
            <translation>Quote</translation>
        </message>
        <message>
            <source>2011</source>
            <extracomment>Paint</extracomment>
            <translation>Pittura</translation>
        </message>
        <message>
            <source>17669</source>
            <extracomment>Nr.</extracomment>
            <translation>N.</translation>
        </message>
        <message>
            <source>17670</source>
            <extracomment>Description</extracomment>
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>17671</source>
            <extracomment>Item no.</extracomment>
            <translation>N. art.</translation>
        </message>
        <message>
            <source>17672</source>
            <extracomment>pcs</extracomment>
            <translation>pz</translation>
        </message>
        <message>
            <source>17673</source>
            <extracomment>Cart.</extracomment>
            <translation>Cart.</translation>
        </message>
        <message>
            <source>17674</source>
            <extracomment>kg</extracomment>
            <translation>kg</translation>
        </message>
        <message>
            <source>17675</source>
            <extracomment>Nett pr.</extracomment>
            <translation>Pr. netto</translation>
        </message>
        <message>
            <source>17677</source>
            <extracomment>Gross pr.</extracomment>
            <translation>Pr. lordo</translation>
        </message>
        <message>
            <source>17678</source>
            <extracomment>Total</extracomment>
            <translation>Totale</translation>
        </message>
        <message>
            <source>17679</source>
            <extracomment>m2/m</extracomment>
            <translation>m2/m</translation>
        </message>
        <message>
            <source>17680</source>
            <extracomment>Waste (%)</extracomment>
            <translation>Sfrido (%)</translation>
        </message>
        <message>
            <source>17682</source>
            <extracomment>Total Surface :</extracomment>
            <translation>Superficie totale :</translation>
        </message>
        <message>
            <source>17683</source>
            <extracomment>Layout of Korvandel ceiling: </extracomment>
            <translation>Schema di posa controsoffitto Korvandel: </translation>
        </message>
        <message>
            <source>17684</source>
            <extracomment>Out of shape!</extracomment>
            <translation>Fuori dalla forma!</translation>
        </message>
        <message>
            <source>17685</source>
            <extracomment>There are more cells with this ID. Do you want to change only the active cell?</extracomment>
            <translation>Ci sono altre celle con questo ID. Modificare solo la cella attiva?</translation>
        </message>
        <message>
            <source>17686</source>
            <extracomment>Do you want to update your data with the current selection?</extracomment>
            <translation>Aggiornare i dati con la selezione corrente?</translation>
        </message>
        <message>
            <source>17687</source>
            <extracomment>Labour</extracomment>
            <translation>Manodopera</translation>
        </message>
        <message>
            <source>17690</source>
            <extracomment>mm</extracomment>
            <translation>mm</translation>
        </message>
        <message>
            <source>17691</source>
            <extracomment>Material</extracomment>
            <translation>Materiale</translation>
        </message>
        <message>
            <source>17692</source>
            <extracomment>Rate/h</extracomment>
            <translation>Tariffa/h</translation>
        </message>
        <message>
            <source>17693</source>
            <extracomment>Quantity</extracomment>
            <translation>Quantità</translation>
        </message>
        <message>
            <source>17694</source>
            <extracomment>Extra Labour</extracomment>
            <translation>Manodopera extra</translation>
        </message>
        <message>
            <source>17695</source>
            <extracomment>Direct Cost</extracomment>
            <translation>Costo diretto</translation>
        </message>
        <message>
            <source>17696</source>
            <extracomment>Non-Skilled</extracomment>
            <translation>Manovale</translation>
        </message>
        <message>
            <source>17697</source>
            <extracomment>Foreman</extracomment>
            <translation>Caposquadra</translation>
        </message>
        <message>
            <source>17698</source>
            <extracomment>Overhead Labour %</extracomment>
            <translation>Spese gen. manodopera %</translation>
        </message>
        <message>
            <source>17699</source>
            <extracomment>Overhead Material %</extracomment>
            <translation>Spese gen. materiale %</translation>
        </message>
        <message>
            <source>17700</source>
            <extracomment>Break Even Cost</extracomment>
            <translation>Costo di pareggio</translation>
        </message>
        <message>
            <source>17701</source>
            <extracomment>Profit %</extracomment>
            <translation>Utile %</translation>
        </message>
        <message>
            <source>17702</source>
            <extracomment>Total Installation Cost</extracomment>
            <translation>Costo totale di posa</translation>
        </message>
        <message>
            <source>17703</source>
            <extracomment>Extraordinary Cost</extracomment>
            <translation>Costi straordinari</translation>
        </message>
        <message>
            <source>17704</source>
            <extracomment>Material and Carpenter Labour</extracomment>
            <translation>Materiale e manodopera posatore</translation>
        </message>
        <message>
            <source>17705</source>
            <extracomment>This file will be converted to the new version.</extracomment>
            <translation>Questo file verrà convertito nella nuova versione.</translation>
        </message>
        <message>
            <source>17707</source>
            <extracomment>The database currency is not compatible. Please select another data market or define an exchange rate for this currency in Options.</extracomment>
            <translation>La valuta del database non è compatibile. Selezionare un altro mercato dati o definire un tasso di cambio per questa valuta in Opzioni.</translation>
        </message>
        <message>
            <source>17708</source>
            <extracomment>Customer Info</extracomment>
            <translation>Dati cliente</translation>
        </message>
        <message>
            <source>17709</source>
            <extracomment>Attic Stock (%)</extracomment>
            <translation>Scorta (%)</translation>
        </message>
        <message>
            <source>17710</source>
            <extracomment>Carpenter Labour</extracomment>
            <translation>Manodopera posatore</translation>
        </message>
        <message>
            <source>17711</source>
            <extracomment>Tax</extracomment>
            <translation>Imposte</translation>
        </message>
        <message>
            <source>17712</source>
            <extracomment>On Panels</extracomment>
            <translation>Sui pannelli</translation>
        </message>
        <message>
            <source>17713</source>
            <extracomment>Other</extracomment>
            <translation>Altro</translation>
        </message>
        <message>
            <source>17714</source>
            <extracomment>On Labour</extracomment>
            <translation>Sulla manodopera</translation>
        </message>
        <message>
            <source>17715</source>
            <extracomment>Street Address</extracomment>
            <translation>Indirizzo</translation>
        </message>
        <message>
            <source>17716</source>
            <extracomment>City &amp; Zip Code</extracomment>
            <translation>Città e CAP</translation>
        </message>
        <message>
            <source>17717</source>
            <extracomment>Phone</extracomment>
            <translation>Telefono</translation>
        </message>
        <message>
            <source>17718</source>
            <extracomment>Email</extracomment>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>17719</source>
            <extracomment>Supplier</extracomment>
            <translation>Fornitore</translation>
        </message>
        <message>
            <source>17720</source>
            <extracomment>Client</extracomment>
            <translation>Cliente</translation>
        </message>
        <message>
            <source>17723</source>
            <extracomment>Only Surface</extracomment>
            <translation>Solo superficie</translation>
        </message>
        <message>
            <source>17724</source>
            <extracomment>Rectangular Shape</extracomment>
            <translation>Forma rettangolare</translation>
        </message>
        <message>
            <source>17725</source>
            <extracomment>Polygonal Shape</extracomment>
            <translation>Forma poligonale</translation>
        </message>
        <message>
            <source>17726</source>
            <extracomment>Guide spec</extracomment>
            <translation>Voce di capitolato</translation>
        </message>
        <message>
            <source>17727</source>
            <extracomment>Acoustic</extracomment>
            <translation>Acustica</translation>
        </message>
        <message>
            <source>17728</source>
            <extracomment>Professional Mode</extracomment>
            <translation>Modalità professionale</translation>
        </message>
        <message>
            <source>17729</source>
            <extracomment>All</extracomment>
            <translation>Tutto</translation>
        </message>
        <message>
            <source>17730</source>
            <extracomment>Wall Connector</extracomment>
            <translation>Giunto a parete</translation>
        </message>
        <message>
            <source>18455</source>
            <extracomment>The lines intersect.</extracomment>
            <translation>Le linee si intersecano.</translation>
        </message>
        <message>
            <source>18458</source>
            <extracomment>You have to add one more point.</extracomment>
            <translation>Occorre aggiungere un altro punto.</translation>
        </message>
        <message>
            <source>18459</source>
            <extracomment>At least the minimum number of points has to be set.</extracomment>
            <translation>Occorre impostare almeno il numero minimo di punti.</translation>
        </message>
        <message>
            <source>18462</source>
            <extracomment>The value is too large. The old value is restored.</extracomment>
            <translation>Il valore è troppo grande. Viene ripristinato il valore precedente.</translation>
        </message>
        <message>
            <source>18463</source>
            <extracomment>Too many lights.</extracomment>
            <translation>Troppi apparecchi di illuminazione.</translation>
        </message>
        <message>
            <source>18464</source>
            <extracomment>The column you have created lies inside another column. This is not allowed.</extracomment>
            <translation>Il pilastro creato si trova all'interno di un altro pilastro. Non è ammesso.</translation>
        </message>
        <message>
            <source>18466</source>
            <extracomment>You can add a new shape or replace the current shape. Do you want to add a new shape?</extracomment>
            <translation>È possibile aggiungere una nuova forma o sostituire quella corrente. Aggiungere una nuova forma?</translation>
        </message>
        <message>
            <source>18467</source>
            <extracomment>Project Details</extracomment>
            <translation>Dati progetto</translation>
        </message>
        <message>
            <source>18468</source>
            <extracomment>Move the column to its new position</extracomment>
            <translation>Spostare il pilastro nella nuova posizione</translation>
        </message>
        <message>
            <source>18469</source>
            <extracomment>Ready</extracomment>
            <translation>Pronto</translation>
        </message>
        <message>
            <source>18470</source>
            <extracomment>Move the mouse to choose the distance of the dimension line</extracomment>
            <translation>Muovere il mouse per scegliere la distanza della linea di quota</translation>
        </message>
        <message>
            <source>18471</source>
            <extracomment>Set the second point</extracomment>
            <translation>Impostare il secondo punto</translation>
        </message>
        <message>
            <source>18472</source>
            <extracomment>Click the reference point</extracomment>
            <translation>Fare clic sul punto di riferimento</translation>
        </message>
        <message>
            <source>18473</source>
            <extracomment>Set the first point</extracomment>
            <translation>Impostare il primo punto</translation>
        </message>
        <message>
            <source>18474</source>
            <extracomment>To add a new grid system type with preselected data, you have to create one first. In the main program window, click "New Grid" and select all the required information.</extracomment>
            <translation>Per aggiungere un nuovo tipo di sistema di orditura con dati preselezionati, occorre prima crearne uno. Nella finestra principale fare clic su "Nuova orditura" e selezionare tutti i dati necessari.</translation>
        </message>
        <message>
            <source>18475</source>
            <extracomment>DATE</extracomment>
            <translation>DATA</translation>
        </message>
        <message>
            <source>18476</source>
            <extracomment>REQUESTED DATE OF DELIVERY</extracomment>
            <translation>DATA DI CONSEGNA RICHIESTA</translation>
        </message>
        <message>
            <source>18477</source>
            <extracomment>ORDER NUMBER</extracomment>
            <translation>NUMERO D'ORDINE</translation>
        </message>
        <message>
            <source>18478</source>
            <extracomment>DELIVERY ADDRESS</extracomment>
            <translation>INDIRIZZO DI CONSEGNA</translation>
        </message>
        <message>
            <source>18479</source>
            <extracomment>METHOD OF PAYMENT</extracomment>
            <translation>MODALITÀ DI PAGAMENTO</translation>
        </message>
        <message>
            <source>18480</source>
            <extracomment>METHOD OF TRANSPORT</extracomment>
            <translation>MEZZO DI TRASPORTO</translation>
        </message>
        <message>
            <source>18481</source>
            <extracomment>ORDERED BY</extracomment>
            <translation>ORDINATO DA</translation>
        </message>
        <message>
            <source>18482</source>
            <extracomment>PREPAYMENT</extracomment>
            <translation>PAGAMENTO ANTICIPATO</translation>
        </message>
        <message>
            <source>18483</source>
            <extracomment>ON CREDIT</extracomment>
            <translation>A CREDITO</translation>
        </message>
        <message>
            <source>18484</source>
            <extracomment>PICK-UP</extracomment>
            <translation>RITIRO</translation>
        </message>
        <message>
            <source>18486</source>
            <extracomment>You placed lights in the grid layout graphically. The number of lights does not match the value entered before in the Grid Edit dialog box. It will be synchronized with the graphic layout.</extracomment>
            <translation>Gli apparecchi di illuminazione sono stati posizionati graficamente nello schema dell'orditura. Il numero di apparecchi non corrisponde al valore inserito prima nella finestra Modifica orditura. Verrà sincronizzato con lo schema grafico.</translation>
        </message>
        <message>
            <source>18495</source>
            <extracomment>The product data were updated successfully.</extracomment>
            <translation>I dati prodotto sono stati aggiornati correttamente.</translation>
        </message>
        <message>
            <source>18497</source>
            <extracomment>Error: only URLs beginning with https:// can be used.</extracomment>
            <translation>Errore: si possono usare solo URL che iniziano con https://.</translation>
        </message>
        <message>
            <source>18500</source>
            <extracomment>Calculating results ...</extracomment>
            <translation>Calcolo dei risultati ...</translation>
        </message>
        <message>
            <source>18501</source>
            <extracomment>Creating panels ...</extracomment>
            <translation>Creazione dei pannelli ...</translation>
        </message>
        <message>
            <source>18502</source>
            <extracomment>Processing ...</extracomment>
            <translation>Elaborazione ...</translation>
        </message>
        <message>
            <source>18505</source>
            <extracomment>Client:</extracomment>
            <translation>Cliente:</translation>
        </message>
        <message>
            <source>18506</source>
            <extracomment>Contact:</extracomment>
            <translation>Referente:</translation>
        </message>
        <message>
            <source>18511</source>
            <extracomment>Contact your Korvandel technical office for the text of this guide specification.</extracomment>
            <translation>Per il testo di questa voce di capitolato contattare l'ufficio tecnico Korvandel.</translation>
        </message>
        <message>
            <source>18512</source>
            <extracomment>Korvandel</extracomment>
            <translation>Korvandel</translation>
        </message>
        <message>
            <source>18513</source>
            <extracomment>Project Details</extracomment>
            <translation>Dati progetto</translation>
        </message>
        <message>
            <source>18516</source>
            <extracomment>You are running Quantora for the first time. Please select the program language and the country of the database file.</extracomment>
            <translation>Quantora viene avviato per la prima volta. Selezionare la lingua del programma e il paese del file di database.</translation>
        </message>
        <message>
            <source>18517</source>
            <extracomment>You can insert a column only in the active shape. Double-click the room to activate it.</extracomment>
            <translation>È possibile inserire un pilastro solo nella forma attiva. Fare doppio clic sul locale per attivarlo.</translation>
        </message>
        <message>
            <source>18518</source>
            <extracomment>A column cannot lie inside another column.</extracomment>
            <translation>Un pilastro non può trovarsi all'interno di un altro pilastro.</translation>
        </message>
        <message>
            <source>18519</source>
            <extracomment>Detailed</extracomment>
            <translation>Dettagliato</translation>
        </message>
        <message>
            <source>18520</source>
            <extracomment>New Ceiling System Name</extracomment>
            <translation>Nome del nuovo sistema di controsoffitto</translation>
        </message>
        <message>
            <source>18521</source>
            <extracomment>Detailed results</extracomment>
            <translation>Risultati dettagliati</translation>
        </message>
        <message>
            <source>18522</source>
            <extracomment>Overhead and Profit</extracomment>
            <translation>Spese generali e utile</translation>
        </message>
        <message>
            <source>18523</source>
            <extracomment>Waste Results</extracomment>
            <translation>Risultati sfrido</translation>
        </message>
        <message>
            <source>18524</source>
            <extracomment>Order Form</extracomment>
            <translation>Modulo d'ordine</translation>
        </message>
        <message>
            <source>18526</source>
            <extracomment>English UK</extracomment>
            <translation>Inglese (Regno Unito)</translation>
        </message>
        <message>
            <source>18527</source>
            <extracomment>English US</extracomment>
            <translation>Inglese (USA)</translation>
        </message>
        <message>
            <source>18528</source>
            <extracomment>Spanish</extracomment>
            <translation>Spagnolo</translation>
        </message>
        <message>
            <source>18529</source>
            <extracomment>German</extracomment>
            <translation>Tedesco</translation>
        </message>
        <message>
            <source>18530</source>
            <extracomment>French</extracomment>
            <translation>Francese</translation>
        </message>
        <message>
            <source>18531</source>
            <extracomment>Russian</extracomment>
            <translation>Russo</translation>
        </message>
        <message>
            <source>18532</source>
            <extracomment>Polish</extracomment>
            <translation>Polacco</translation>
        </message>
        <message>
            <source>18533</source>
            <extracomment>Chinese</extracomment>
            <translation>Cinese</translation>
        </message>
        <message>
            <source>18534</source>
            <extracomment>Quantora: Results for Labour Cost Calculations - </extracomment>
            <translation>Quantora: risultati del calcolo dei costi di manodopera - </translation>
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
            <translation>Tipo</translation>
        </message>
        <message>
            <source>18544</source>
            <extracomment>Value</extracomment>
            <translation>Valore</translation>
        </message>
        <message>
            <source>18545</source>
            <extracomment>( Main )</extracomment>
            <translation>( Portante )</translation>
        </message>
        <message>
            <source>18546</source>
            <extracomment>( Secondary )</extracomment>
            <translation>( Secondario )</translation>
        </message>
        <message>
            <source>18547</source>
            <extracomment>( Channel )</extracomment>
            <translation>( Canale )</translation>
        </message>
        <message>
            <source>18548</source>
            <extracomment>Properties</extracomment>
            <translation>Proprietà</translation>
        </message>
        <message>
            <source>18549</source>
            <extracomment>Arabic (Windows)</extracomment>
            <translation>Arabo (Windows)</translation>
        </message>
        <message>
            <source>18550</source>
            <extracomment>Baltic (Windows)</extracomment>
            <translation>Baltico (Windows)</translation>
        </message>
        <message>
            <source>18551</source>
            <extracomment>Central European (ISO)</extracomment>
            <translation>Europa centrale (ISO)</translation>
        </message>
        <message>
            <source>18552</source>
            <extracomment>Central European (Windows)</extracomment>
            <translation>Europa centrale (Windows)</translation>
        </message>
        <message>
            <source>18553</source>
            <extracomment>Chinese Simplified (GB2312)</extracomment>
            <translation>Cinese semplificato (GB2312)</translation>
        </message>
        <message>
            <source>18554</source>
            <extracomment>Chinese Simplified (HZ)</extracomment>
            <translation>Cinese semplificato (HZ)</translation>
        </message>
        <message>
            <source>18555</source>
            <extracomment>Chinese Traditional (Big5)</extracomment>
            <translation>Cinese tradizionale (Big5)</translation>
        </message>
        <message>
            <source>18556</source>
            <extracomment>Cyrillic (KOI8-R)</extracomment>
            <translation>Cirillico (KOI8-R)</translation>
        </message>
        <message>
            <source>18557</source>
            <extracomment>Cyrillic (Windows)</extracomment>
            <translation>Cirillico (Windows)</translation>
        </message>
        <message>
            <source>18558</source>
            <extracomment>Greek (Windows)</extracomment>
            <translation>Greco (Windows)</translation>
        </message>
        <message>
            <source>18559</source>
            <extracomment>Hebrew (Windows)</extracomment>
            <translation>Ebraico (Windows)</translation>
        </message>
        <message>
            <source>18560</source>
            <extracomment>Japanese (JIS)</extracomment>
            <translation>Giapponese (JIS)</translation>
        </message>
        <message>
            <source>18561</source>
            <extracomment>Korean</extracomment>
            <translation>Coreano</translation>
        </message>
        <message>
            <source>18562</source>
            <extracomment>Korean (EUC)</extracomment>
            <translation>Coreano (EUC)</translation>
        </message>
        <message>
            <source>18563</source>
            <extracomment>Latin 9 (ISO)</extracomment>
            <translation>Latino 9 (ISO)</translation>
        </message>
        <message>
            <source>18564</source>
            <extracomment>Thai (Windows)</extracomment>
            <translation>Thailandese (Windows)</translation>
        </message>
        <message>
            <source>18565</source>
            <extracomment>Turkish (Windows)</extracomment>
            <translation>Turco (Windows)</translation>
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
            <translation>Vietnamita (Windows)</translation>
        </message>
        <message>
            <source>18569</source>
            <extracomment>Western European (ISO)</extracomment>
            <translation>Europa occidentale (ISO)</translation>
        </message>
        <message>
            <source>18570</source>
            <extracomment>Western European (Windows)</extracomment>
            <translation>Europa occidentale (Windows)</translation>
        </message>
        <message>
            <source>18571</source>
            <extracomment>None</extracomment>
            <translation>Nessuno</translation>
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
            <translation>Non definita</translation>
        </message>
        <message>
            <source>18576</source>
            <extracomment>Low</extracomment>
            <translation>Bassa</translation>
        </message>
        <message>
            <source>18577</source>
            <extracomment>Normal</extracomment>
            <translation>Normale</translation>
        </message>
        <message>
            <source>18578</source>
            <extracomment>High</extracomment>
            <translation>Alta</translation>
        </message>
        <message>
            <source>18579</source>
            <extracomment>ANY_IP_ADDRESS</extracomment>
            <translation>ANY_IP_ADDRESS</translation>
        </message>
        <message>
            <source>18580</source>
            <extracomment>Please specify a valid SMTP host.</extracomment>
            <translation>Specificare un host SMTP valido.</translation>
        </message>
        <message>
            <source>18581</source>
            <extracomment>Please specify a valid user name.</extracomment>
            <translation>Specificare un nome utente valido.</translation>
        </message>
        <message>
            <source>18582</source>
            <extracomment>You need to configure your settings first.</extracomment>
            <translation>Occorre prima configurare le impostazioni.</translation>
        </message>
        <message>
            <source>18585</source>
            <extracomment>Dorado</extracomment>
            <translation>Dorado</translation>
        </message>
        <message>
            <source>18586</source>
            <extracomment>The operation was not completed successfully. Please check your Internet connection and firewall settings and try again.</extracomment>
            <translation>L'operazione non è stata completata correttamente. Verificare la connessione a Internet e le impostazioni del firewall e riprovare.</translation>
        </message>
        <message>
            <source>18588</source>
            <extracomment>Hold down clip</extracomment>
            <translation>Clip di fissaggio</translation>
        </message>
        <message>
            <source>18589</source>
            <extracomment>Dutch</extracomment>
            <translation>Olandese</translation>
        </message>
        <message>
            <source>18590</source>
            <extracomment>The data file does not exist. Would you like to download it from the Internet?</extracomment>
            <translation>Il file di dati non esiste. Scaricarlo da Internet?</translation>
        </message>
        <message>
            <source>18591</source>
            <extracomment>There are currently no ceiling systems available for the selected country. Please go to the Tools/Options menu and select another country on the Regional Settings tab.</extracomment>
            <translation>Al momento non ci sono sistemi di controsoffitto disponibili per il paese selezionato. Aprire il menu Strumenti/Opzioni e selezionare un altro paese nella scheda Impostazioni internazionali.</translation>
        </message>
        <message>
            <source>18592</source>
            <extracomment>Page %d of %d</extracomment>
            <translation>Pagina %d di %d</translation>
        </message>
        <message>
            <source>18593</source>
            <extracomment>Italian</extracomment>
            <translation>Italiano</translation>
        </message>
        <message>
            <source>18594</source>
            <extracomment>None</extracomment>
            <translation>Nessuno</translation>
        </message>
        <message>
            <source>18595</source>
            <extracomment>Solid</extracomment>
            <translation>Continua</translation>
        </message>
        <message>
            <source>18596</source>
            <extracomment>Dashed</extracomment>
            <translation>Tratteggiata</translation>
        </message>
        <message>
            <source>18597</source>
            <extracomment>A non-corrosive hanger has been selected. This hanger is only available in the standard length.</extracomment>
            <translation>È stato selezionato un pendino anticorrosione. Questo pendino è disponibile solo in lunghezza standard.</translation>
        </message>
        <message>
            <source>18598</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. Select a different hanger, decrease the plenum depth or select a connection that extends the hanger, if one is available. Click Yes to change the selection or No to continue.</extracomment>
            <translation>L'altezza del plenum supera la lunghezza massima del pendino selezionato. Selezionare un altro pendino, ridurre l'altezza del plenum o selezionare un giunto che prolunghi il pendino, se disponibile. Fare clic su Sì per modificare la selezione o su No per continuare.</translation>
        </message>
        <message>
            <source>18599</source>
            <extracomment>Important Notices:</extracomment>
            <translation>Avvertenze importanti:</translation>
        </message>
        <message>
            <source>18601</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. You should change your selection.</extracomment>
            <translation>L'altezza del plenum supera la lunghezza massima del pendino selezionato. Modificare la selezione.</translation>
        </message>
        <message>
            <source>18602</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora di Korvandel</translation>
        </message>
        <message>
            <source>18611</source>
            <extracomment>This file is not a Quantora project.</extracomment>
            <translation>Questo file non è un progetto Quantora.</translation>
        </message>
        <message>
            <source>32839</source>
            <extracomment>The points of a dimension line cannot be equal. Set the second point again.</extracomment>
            <translation>I punti della linea di quota non possono coincidere. Impostare di nuovo il secondo punto.</translation>
        </message>
        <message>
            <source>32860</source>
            <extracomment>Order to</extracomment>
            <translation>Ordine a</translation>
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
            <translation>Fare clic qui per calcolare il tempo di riverberazione di un locale.</translation>
        </message>
        <message>
            <source>32880</source>
            <extracomment>Click here if you want to create a guide specification for a suspended ceiling system.</extracomment>
            <translation>Fare clic qui per creare una voce di capitolato per un sistema di controsoffitto.</translation>
        </message>
        <message>
            <source>32881</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling without drawing the room's shape.</extracomment>
            <translation>Fare clic qui per calcolare la quantità di tutti gli articoli necessari per il controsoffitto senza disegnare la forma del locale.</translation>
        </message>
        <message>
            <source>32882</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a rectangular room.</extracomment>
            <translation>Fare clic qui per calcolare la quantità di tutti gli articoli necessari per il controsoffitto di un locale rettangolare.</translation>
        </message>
        <message>
            <source>32883</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a polygonal room.</extracomment>
            <translation>Fare clic qui per calcolare la quantità di tutti gli articoli necessari per il controsoffitto di un locale poligonale.</translation>
        </message>
        <message>
            <source>32884</source>
            <extracomment>Click here if you want to use all the program's features without any automatic assistance - Professional Mode.</extracomment>
            <translation>Fare clic qui per usare tutte le funzioni del programma senza assistenza automatica - modalità professionale.</translation>
        </message>
        <message>
            <source>32885</source>
            <extracomment>Company Name</extracomment>
            <translation>Ragione sociale</translation>
        </message>
        <message>
            <source>32886</source>
            <extracomment>Tel./Fax.</extracomment>
            <translation>Tel./Fax</translation>
        </message>
        <message>
            <source>32887</source>
            <extracomment>Product name</extracomment>
            <translation>Nome prodotto</translation>
        </message>
        <message>
            <source>32888</source>
            <extracomment>Product code</extracomment>
            <translation>Codice prodotto</translation>
        </message>
        <message>
            <source>32889</source>
            <extracomment>sf./feet</extracomment>
            <translation>ft²/ft</translation>
        </message>
        <message>
            <source>32891</source>
            <extracomment>Comments:</extracomment>
            <translation>Note:</translation>
        </message>
        <message>
            <source>32894</source>
            <extracomment>Cross Sections</extracomment>
            <translation>Profili trasversali</translation>
        </message>
        <message>
            <source>32895</source>
            <extracomment>Perimeter Trims</extracomment>
            <translation>Profili perimetrali</translation>
        </message>
        <message>
            <source>32896</source>
            <extracomment>Lights</extracomment>
            <translation>Apparecchi di illuminazione</translation>
        </message>
        <message>
            <source>32897</source>
            <extracomment>An error occurred during the import.</extracomment>
            <translation>Si è verificato un errore durante l'importazione.</translation>
        </message>
        <message>
            <source>32898</source>
            <extracomment>The imported shape is too small. Do you still want to import this shape?</extracomment>
            <translation>La forma importata è troppo piccola. Importarla comunque?</translation>
        </message>
        <message>
            <source>32899</source>
            <extracomment>Nothing to import in layer %s.</extracomment>
            <translation>Niente da importare nel layer %s.</translation>
        </message>
        <message>
            <source>32900</source>
            <extracomment>You did not set the area. The area is 0. Do you still want to close this dialog?</extracomment>
            <translation>Non è stata impostata la superficie. La superficie è 0. Chiudere comunque questa finestra?</translation>
        </message>
        <message>
            <source>32901</source>
            <extracomment>You have to create a shape before using the acoustic module.</extracomment>
            <translation>Occorre creare una forma prima di usare il modulo acustico.</translation>
        </message>
        <message>
            <source>32902</source>
            <extracomment>The data are not compatible. Do you want to synchronize the data?</extracomment>
            <translation>I dati non sono compatibili. Sincronizzare i dati?</translation>
        </message>
        <message>
            <source>32903</source>
            <extracomment>Spot Light</extracomment>
            <translation>Faretto</translation>
        </message>
        <message>
            <source>32904</source>
            <extracomment>Modular Light</extracomment>
            <translation>Apparecchio modulare</translation>
        </message>
        <message>
            <source>32905</source>
            <extracomment>(none)</extracomment>
            <translation>(nessuno)</translation>
        </message>
        <message>
            <source>32906</source>
            <extracomment>The lines do not intersect.</extracomment>
            <translation>Le linee non si intersecano.</translation>
        </message>
        <message>
            <source>32907</source>
            <extracomment>Legend</extracomment>
            <translation>Legenda</translation>
        </message>
        <message>
            <source>32908</source>
            <extracomment>Semi-concealed H2J2</extracomment>
            <translation>Semi-nascosto H2J2</translation>
        </message>
        <message>
            <source>32909</source>
            <extracomment>Semi-concealed QV2</extracomment>
            <translation>Semi-nascosto QV2</translation>
        </message>
        <message>
            <source>32910</source>
            <extracomment>Secondary Grid</extracomment>
            <translation>Orditura secondaria</translation>
        </message>
        <message>
            <source>32911</source>
            <extracomment>Primary Grid</extracomment>
            <translation>Orditura primaria</translation>
        </message>
        <message>
            <source>32912</source>
            <extracomment>The distance between hangers is too large; the maximum distance is:</extracomment>
            <translation>La distanza tra i pendini è troppo grande; la distanza massima è:</translation>
        </message>
        <message>
            <source>32915</source>
            <extracomment>The selected hanger is not compatible with this plenum depth. You have to select a new hanger.</extracomment>
            <translation>Il pendino selezionato non è compatibile con questa altezza del plenum. Occorre selezionare un altro pendino.</translation>
        </message>
        <message>
            <source>32916</source>
            <extracomment>A new product data file is available. Choose OK to update, or Cancel to skip the update.</extracomment>
            <translation>È disponibile un nuovo file di dati prodotto. Scegliere OK per aggiornare o Annulla per saltare l'aggiornamento.</translation>
        </message>
        <message>
            <source>32917</source>
            <extracomment>No new product data file is available. Your product data file is up to date.</extracomment>
            <translation>Nessun nuovo file di dati prodotto disponibile. Il file di dati prodotto è aggiornato.</translation>
        </message>
        <message>
            <source>32918</source>
            <extracomment>A new version of Ceiling Quantora is available. Do you want to go to the download page?</extracomment>
            <translation>È disponibile una nuova versione di Ceiling Quantora. Andare alla pagina di download?</translation>
        </message>
        <message>
            <source>32919</source>
            <extracomment>The custom panel size is out of range. Possible values are between %.2f and %.2f.</extracomment>
            <translation>La dimensione personalizzata del pannello è fuori intervallo. I valori possibili sono compresi tra %.2f e %.2f.</translation>
        </message>
        <message>
            <source>32920</source>
            <extracomment>Pounds</extracomment>
            <translation>Libbre</translation>
        </message>
        <message>
            <source>32921</source>
            <extracomment>No data available for the current selection.</extracomment>
            <translation>Nessun dato disponibile per la selezione corrente.</translation>
        </message>
        <message>
            <source>32922</source>
            <extracomment>The hanger distance is too small. A larger hanger distance has to be set.</extracomment>
            <translation>La distanza tra i pendini è troppo piccola. Occorre impostare una distanza maggiore.</translation>
        </message>
        <message>
            <source>32923</source>
            <extracomment>Length is less than or equal to 2 x width</extracomment>
            <translation>La lunghezza è minore o uguale a 2 x larghezza</translation>
        </message>
        <message>
            <source>32924</source>
            <extracomment>Length is greater than 2 x width</extracomment>
            <translation>La lunghezza è maggiore di 2 x larghezza</translation>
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
            <translation>Per la guida, premere F1</translation>
        </message>
        <message>
            <source>59137</source>
            <extracomment>CAP</extracomment>
            <translation>MAIUSC</translation>
        </message>
        <message>
            <source>59138</source>
            <extracomment>NUM</extracomment>
            <translation>NUM</translation>
        </message>
        <message>
            <source>59139</source>
            <extracomment>SCRL</extracomment>
            <translation>SCORR</translation>
        </message>
    </context>
    <context>
        <name>CAcousticStrings</name>
        <message>
            <source>1</source>
            <extracomment>No item selected.</extracomment>
            <translation>Nessun articolo selezionato.</translation>
        </message>
        <message>
            <source>3</source>
            <extracomment>The file is corrupt.</extracomment>
            <translation>Il file è danneggiato.</translation>
        </message>
        <message>
            <source>4</source>
            <extracomment>You cannot modify the base material.</extracomment>
            <translation>Non è possibile modificare il materiale di base.</translation>
        </message>
        <message>
            <source>5</source>
            <extracomment>Invalid count.</extracomment>
            <translation>Quantità non valida.</translation>
        </message>
        <message>
            <source>6</source>
            <extracomment>Invalid length.</extracomment>
            <translation>Lunghezza non valida.</translation>
        </message>
        <message>
            <source>7</source>
            <extracomment>This selection already exists.</extracomment>
            <translation>Questa selezione esiste già.</translation>
        </message>
        <message>
            <source>8</source>
            <extracomment>This material is already selected with a different surface value.
Do you want to update it with the surface you selected?</extracomment>
            <translation>Questo materiale è già selezionato con un altro valore di superficie.
Aggiornarlo con la superficie selezionata?</translation>
        </message>
        <message>
            <source>9</source>
            <extracomment>The total is over 100%.</extracomment>
            <translation>Il totale supera il 100%.</translation>
        </message>
        <message>
            <source>10</source>
            <extracomment>Out of memory: the data cannot be initialized.</extracomment>
            <translation>Memoria insufficiente: impossibile inizializzare i dati.</translation>
        </message>
        <message>
            <source>11</source>
            <extracomment>No material selected for wall no. %d.</extracomment>
            <translation>Nessun materiale selezionato per la parete n. %d.</translation>
        </message>
        <message>
            <source>12</source>
            <extracomment>No material selected for the floor.</extracomment>
            <translation>Nessun materiale selezionato per il pavimento.</translation>
        </message>
        <message>
            <source>13</source>
            <extracomment>No material selected for the ceiling.</extracomment>
            <translation>Nessun materiale selezionato per il soffitto.</translation>
        </message>
        <message>
            <source>15</source>
            <extracomment>The height is not valid.</extracomment>
            <translation>L'altezza non è valida.</translation>
        </message>
        <message>
            <source>17</source>
            <extracomment>Acoustic Report</extracomment>
            <translation>Rapporto acustico</translation>
        </message>
        <message>
            <source>18</source>
            <extracomment>Ceiling</extracomment>
            <translation>Soffitto</translation>
        </message>
        <message>
            <source>19</source>
            <extracomment>Floor</extracomment>
            <translation>Pavimento</translation>
        </message>
        <message>
            <source>20</source>
            <extracomment>Walls</extracomment>
            <translation>Pareti</translation>
        </message>
        <message>
            <source>21</source>
            <extracomment>Wall no.</extracomment>
            <translation>Parete n.</translation>
        </message>
        <message>
            <source>22</source>
            <extracomment>Material</extracomment>
            <translation>Materiale</translation>
        </message>
        <message>
            <source>23</source>
            <extracomment>Surface </extracomment>
            <translation>Superficie </translation>
        </message>
        <message>
            <source>24</source>
            <extracomment>Objects</extracomment>
            <translation>Oggetti</translation>
        </message>
        <message>
            <source>25</source>
            <extracomment>Reverberation Time (in seconds)</extracomment>
            <translation>Tempo di riverberazione (in secondi)</translation>
        </message>
        <message>
            <source>26</source>
            <extracomment>Frequency (Hz)     :</extracomment>
            <translation>Frequenza (Hz)     :</translation>
        </message>
        <message>
            <source>27</source>
            <extracomment>Recommended RT     :</extracomment>
            <translation>TR consigliato     :</translation>
        </message>
        <message>
            <source>28</source>
            <extracomment>RT  Without Treatm.:</extracomment>
            <translation>TR senza trattam.  :</translation>
        </message>
        <message>
            <source>29</source>
            <extracomment>RT With Treatment  :</extracomment>
            <translation>TR con trattamento :</translation>
        </message>
        <message>
            <source>30</source>
            <extracomment>Sound Reduction(dB):</extracomment>
            <translation>Riduz. sonora (dB) :</translation>
        </message>
        <message>
            <source>31</source>
            <extracomment>Height of the room :</extracomment>
            <translation>Altezza del locale :</translation>
        </message>
        <message>
            <source>32</source>
            <extracomment>Volume of the room :</extracomment>
            <translation>Volume del locale  :</translation>
        </message>
        <message>
            <source>33</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, m²)</extracomment>
            <translation>Area di assorbimento equivalente media del locale (250-2000Hz, m²)</translation>
        </message>
        <message>
            <source>36</source>
            <extracomment>Materials used</extracomment>
            <translation>Materiali usati</translation>
        </message>
        <message>
            <source>37</source>
            <extracomment>Area(m2)</extracomment>
            <translation>Superficie(m2)</translation>
        </message>
        <message>
            <source>38</source>
            <extracomment>Name</extracomment>
            <translation>Nome</translation>
        </message>
        <message>
            <source>39</source>
            <extracomment> Basic Surf.: </extracomment>
            <translation> Superf. base: </translation>
        </message>
        <message>
            <source>40</source>
            <extracomment> Treatment:</extracomment>
            <translation> Trattamento:</translation>
        </message>
        <message>
            <source>44</source>
            <extracomment>Number</extracomment>
            <translation>Numero</translation>
        </message>
        <message>
            <source>46</source>
            <extracomment>Number:</extracomment>
            <translation>Numero:</translation>
        </message>
        <message>
            <source>47</source>
            <extracomment>No treatment selected.</extracomment>
            <translation>Nessun trattamento selezionato.</translation>
        </message>
        <message>
            <source>48</source>
            <extracomment>List of objects in the room:</extracomment>
            <translation>Elenco degli oggetti nel locale:</translation>
        </message>
        <message>
            <source>49</source>
            <extracomment>New Object</extracomment>
            <translation>Nuovo oggetto</translation>
        </message>
        <message>
            <source>50</source>
            <extracomment>Edit Treatment</extracomment>
            <translation>Modifica trattamento</translation>
        </message>
        <message>
            <source>51</source>
            <extracomment>Edit Object</extracomment>
            <translation>Modifica oggetto</translation>
        </message>
        <message>
            <source>52</source>
            <extracomment>New Treatment</extracomment>
            <translation>Nuovo trattamento</translation>
        </message>
        <message>
            <source>53</source>
            <extracomment>This program, which uses the Sabine formula to calculate reverberation times, should be considered as giving indicative results only.  It is intended to be used for acoustically non-critical spaces such as offices, classrooms, restaurants, meeting rooms etc with volumes less than about 500m3. For other larger or more critical situations the specialist advice of an acoustician is recommended.</extracomment>
            <translation>Questo programma, che usa la formula di Sabine per calcolare i tempi di riverberazione, fornisce risultati solo indicativi. È pensato per ambienti acusticamente non critici come uffici, aule, ristoranti, sale riunioni ecc. con volumi inferiori a circa 500 m³. Per situazioni più grandi o più critiche si consiglia la consulenza di un tecnico acustico.</translation>
        </message>
        <message>
            <source>54</source>
            <extracomment>Average Alpha S    :</extracomment>
            <translation>Alfa S medio       :</translation>
        </message>
        <message>
            <source>55</source>
            <extracomment>Building</extracomment>
            <translation>Edificio</translation>
        </message>
        <message>
            <source>56</source>
            <extracomment>Room no.</extracomment>
            <translation>Locale n.</translation>
        </message>
        <message>
            <source>59</source>
            <extracomment>Columns</extracomment>
            <translation>Pilastri</translation>
        </message>
        <message>
            <source>60</source>
            <extracomment>Column no.</extracomment>
            <translation>Pilastro n.</translation>
        </message>
        <message>
            <source>62</source>
            <extracomment>The selected material is already used as a treatment material.</extracomment>
            <translation>Il materiale selezionato è già usato come materiale di trattamento.</translation>
        </message>
        <message>
            <source>63</source>
            <extracomment>No material selected for column %d.</extracomment>
            <translation>Nessun materiale selezionato per il pilastro %d.</translation>
        </message>
        <message>
            <source>64</source>
            <extracomment> Windows:</extracomment>
            <translation> Finestre:</translation>
        </message>
        <message>
            <source>65</source>
            <extracomment> Doors:</extracomment>
            <translation> Porte:</translation>
        </message>
        <message>
            <source>66</source>
            <extracomment> Other material:</extracomment>
            <translation> Altro materiale:</translation>
        </message>
        <message>
            <source>67</source>
            <extracomment>RT - Reverberation time</extracomment>
            <translation>TR - Tempo di riverberazione</translation>
        </message>
        <message>
            <source>68</source>
            <extracomment>Important Notice</extracomment>
            <translation>Avvertenza importante</translation>
        </message>
        <message>
            <source>69</source>
            <extracomment>Acoustic</extracomment>
            <translation>Acustica</translation>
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
            <translation>Superficie(ft²)</translation>
        </message>
        <message>
            <source>79</source>
            <extracomment>Saving the chart failed.
Please check the destination and try again.</extracomment>
            <translation>Impossibile salvare il grafico.
Verificare la destinazione e riprovare.</translation>
        </message>
        <message>
            <source>80</source>
            <extracomment>RT (difference)</extracomment>
            <translation>TR (differenza)</translation>
        </message>
        <message>
            <source>81</source>
            <extracomment>Reverberation Time without and with treatment</extracomment>
            <translation>Tempo di riverberazione senza e con trattamento</translation>
        </message>
        <message>
            <source>82</source>
            <extracomment>Frequency in Hz</extracomment>
            <translation>Frequenza in Hz</translation>
        </message>
        <message>
            <source>83</source>
            <extracomment>Reverberation time in seconds</extracomment>
            <translation>Tempo di riverberazione in secondi</translation>
        </message>
        <message>
            <source>84</source>
            <extracomment>Min-Max</extracomment>
            <translation>Min-Max</translation>
        </message>
        <message>
            <source>85</source>
            <extracomment>w/o Treat.</extracomment>
            <translation>Senza tratt.</translation>
        </message>
        <message>
            <source>86</source>
            <extracomment>w. Treat.</extracomment>
            <translation>Con tratt.</translation>
        </message>
        <message>
            <source>87</source>
            <extracomment>Hz: %s, RT: %0.2f</extracomment>
            <translation>Hz: %s, TR: %0.2f</translation>
        </message>
        <message>
            <source>88</source>
            <extracomment>Resulting Reverberation Time (RT) with applied treatment; the value shown in brackets is the difference between this and the recommended (average) value.</extracomment>
            <translation>Tempo di riverberazione (TR) risultante con il trattamento applicato; il valore tra parentesi è la differenza rispetto al valore consigliato (medio).</translation>
        </message>
        <message>
            <source>89</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, sf)</extracomment>
            <translation>Area di assorbimento equivalente media del locale (250-2000Hz, ft²)</translation>
        </message>
        <message>
            <source>90</source>
            <extracomment>The room absorbs no sound at %s: the reverberation time cannot be computed.</extracomment>
            <translation>Il locale non assorbe suono a %s: impossibile calcolare il tempo di riverberazione.</translation>
        </message>
        <message>
            <source>91</source>
            <extracomment>The volume of the room is not above 0: the reverberation time cannot be computed.</extracomment>
            <translation>Il volume del locale non è maggiore di 0: impossibile calcolare il tempo di riverberazione.</translation>
        </message>
        <message>
            <source>92</source>
            <extracomment>The material "%s" is not in the acoustic database.</extracomment>
            <translation>Il materiale "%s" non è nel database acustico.</translation>
        </message>
        <message>
            <source>17731</source>
            <extracomment>- without treatment and without objects:</extracomment>
            <translation>- senza trattamento e senza oggetti:</translation>
        </message>
        <message>
            <source>17732</source>
            <extracomment>- with treatment and without objects:</extracomment>
            <translation>- con trattamento e senza oggetti:</translation>
        </message>
        <message>
            <source>17733</source>
            <extracomment>- without treatment and with objects:</extracomment>
            <translation>- senza trattamento e con oggetti:</translation>
        </message>
        <message>
            <source>17734</source>
            <extracomment>- with treatment and with objects:</extracomment>
            <translation>- con trattamento e con oggetti:</translation>
        </message>
        <message>
            <source>17735</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora di Korvandel</translation>
        </message>
    </context>
</TS>
