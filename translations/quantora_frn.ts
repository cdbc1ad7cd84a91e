<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
    <context>
        <name>AcousticRoomType</name>
        <message>
            <source>Office</source>
            <translation>Bureau</translation>
        </message>
        <message>
            <source>Classroom</source>
            <translation>Salle de classe</translation>
        </message>
        <message>
            <source>Conference room</source>
            <translation>Salle de conférence</translation>
        </message>
        <message>
            <source>Open-plan office</source>
            <translation>Bureau paysager</translation>
        </message>
        <message>
            <source>Restaurant</source>
            <translation>Restaurant</translation>
        </message>
        <message>
            <source>Sports hall</source>
            <translation>Salle de sport</translation>
        </message>
        <message>
            <source>Concert hall</source>
            <translation>Salle de concert</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlg</name>
        <message>
            <source>About Ceiling Quantora</source>
            <translation>À propos de Ceiling Quantora</translation>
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
            <translation>Tous droits réservés.</translation>
        </message>
        <message>
            <source>Suspended ceiling planning and take-off</source>
            <translation>Calepinage et métré de plafonds suspendus</translation>
        </message>
        <message>
            <source>Programmed by </source>
            <translation>Programmé par </translation>
        </message>
        <message>
            <source>The Quantora developers</source>
            <translation>Les développeurs de Quantora</translation>
        </message>
        <message>
            <source>Built with the Qt toolkit</source>
            <translation>Réalisé avec la boîte à outils Qt</translation>
        </message>
        <message>
            <source>and other contributors</source>
            <translation>et d'autres contributeurs</translation>
        </message>
        <message>
            <source>SQLite is in the public domain</source>
            <translation>SQLite est dans le domaine public</translation>
        </message>
        <message>
            <source>Thanks to </source>
            <translation>Merci à </translation>
        </message>
        <message>
            <source>The ceiling systems division</source>
            <translation>La division Systèmes de plafonds</translation>
        </message>
        <message>
            <source>everyone who tested and reported</source>
            <translation>tous ceux qui ont testé et signalé des problèmes</translation>
        </message>
        <message>
            <source>our planners</source>
            <translation>nos projeteurs</translation>
        </message>
        <message>
            <source>our installers</source>
            <translation>nos poseurs</translation>
        </message>
        <message>
            <source>our customers</source>
            <translation>nos clients</translation>
        </message>
        <message>
            <source>Build ID: %1</source>
            <translation>ID de version : %1</translation>
        </message>
    </context>
    <context>
        <name>CAcousticGraph</name>
        <message>
            <source>Graphical Results</source>
            <translation>Résultats graphiques</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Copier dans le presse-papiers</translation>
        </message>
        <message>
            <source>Copy the chart to the clipboard as a picture</source>
            <translation>Copier le graphique dans le presse-papiers comme image</translation>
        </message>
        <message>
            <source>&amp;Print ...</source>
            <translation>&amp;Imprimer ...</translation>
        </message>
        <message>
            <source>Print the chart on one page with a header</source>
            <translation>Imprimer le graphique sur une page avec un en-tête</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Enregistrer</translation>
        </message>
        <message>
            <source>Save the chart as a BMP, JPEG, GIF or PNG picture</source>
            <translation>Enregistrer le graphique en image BMP, JPEG, GIF ou PNG</translation>
        </message>
        <message>
            <source>The chart could not be printed.</source>
            <translation>Le graphique n'a pas pu être imprimé.</translation>
        </message>
        <message>
            <source>Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif|PNG Image (*.png)|*.png||</source>
            <translation>Image bitmap (*.bmp)|*.bmp|Image JPEG (*.jpg)|*.jpg|Image GIF (*.gif)|*.gif|Image PNG (*.png)|*.png||</translation>
        </message>
        <message>
            <source>Save Chart</source>
            <translation>Enregistrer le graphique</translation>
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
            <translation>Fenêtre de données</translation>
        </message>
        <message>
            <source>&amp;Structure</source>
            <translation>&amp;Structure</translation>
        </message>
        <message>
            <source>Rooms and their surfaces</source>
            <translation>Locaux et leurs surfaces</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Local</translation>
        </message>
        <message>
            <source>Height of the room</source>
            <translation>Hauteur du local</translation>
        </message>
        <message>
            <source>&amp;Height %1:</source>
            <translation>&amp;Hauteur %1 :</translation>
        </message>
        <message>
            <source>Volume %1:</source>
            <translation>Volume %1 :</translation>
        </message>
        <message>
            <source>&amp;Clear all selections</source>
            <translation>&amp;Effacer toutes les sélections</translation>
        </message>
        <message>
            <source>Remove every material, door and window of the room</source>
            <translation>Retirer tous les matériaux, portes et fenêtres du local</translation>
        </message>
        <message>
            <source>Use of the room</source>
            <translation>Usage du local</translation>
        </message>
        <message>
            <source>Ty&amp;pe:</source>
            <translation>Ty&amp;pe :</translation>
        </message>
        <message>
            <source>Recommended for 500Hz:</source>
            <translation>Recommandé pour 500Hz :</translation>
        </message>
        <message>
            <source>Basic Surface</source>
            <translation>Surface de base</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Choose the basic material</source>
            <translation>Choisir le matériau de base</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Change the selected material, window or door</source>
            <translation>Modifier le matériau, la fenêtre ou la porte sélectionné(e)</translation>
        </message>
        <message>
            <source>Add a window</source>
            <translation>Ajouter une fenêtre</translation>
        </message>
        <message>
            <source>Add a door</source>
            <translation>Ajouter une porte</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Remove the selected window or door</source>
            <translation>Retirer la fenêtre ou la porte sélectionnée</translation>
        </message>
        <message>
            <source>Full area:</source>
            <translation>Surface totale :</translation>
        </message>
        <message>
            <source>Add a treatment or object</source>
            <translation>Ajouter un traitement ou un objet</translation>
        </message>
        <message>
            <source>Change the selected treatment or object</source>
            <translation>Modifier le traitement ou l'objet sélectionné</translation>
        </message>
        <message>
            <source>Remove the selected treatment or object</source>
            <translation>Retirer le traitement ou l'objet sélectionné</translation>
        </message>
    </context>
    <context>
        <name>CAcusticDlgModel</name>
        <message>
            <source>Treatment &amp;&amp; Windows:</source>
            <translation>Traitement &amp;&amp; fenêtres :</translation>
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
            <translation>Résultats détaillés</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimer...</translation>
        </message>
        <message>
            <source>Print the report with a page header</source>
            <translation>Imprimer le rapport avec un en-tête de page</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Copier dans le presse-papiers</translation>
        </message>
        <message>
            <source>Copy the selected text, or the whole report, to the clipboard</source>
            <translation>Copier le texte sélectionné, ou tout le rapport, dans le presse-papiers</translation>
        </message>
        <message>
            <source>Change &amp;font...</source>
            <translation>Changer la &amp;police...</translation>
        </message>
        <message>
            <source>Choose the font of the report</source>
            <translation>Choisir la police du rapport</translation>
        </message>
        <message>
            <source>Sa&amp;ve As...</source>
            <translation>Enre&amp;gistrer sous...</translation>
        </message>
        <message>
            <source>Save the report as rich text or plain text</source>
            <translation>Enregistrer le rapport en texte enrichi ou en texte brut</translation>
        </message>
        <message>
            <source>S&amp;hort</source>
            <translation>A&amp;brégé</translation>
        </message>
        <message>
            <source>Show the report without the materials used</source>
            <translation>Afficher le rapport sans les matériaux utilisés</translation>
        </message>
        <message>
            <source>The report could not be printed.</source>
            <translation>Le rapport n'a pas pu être imprimé.</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt||</source>
            <translation>Rich Text Format (*.rtf)|*.rtf|Fichiers texte (*.txt)|*.txt||</translation>
        </message>
        <message>
            <source>Save Acoustic Report</source>
            <translation>Enregistrer le rapport acoustique</translation>
        </message>
        <message>
            <source>The report could not be saved as %1.
%2</source>
            <translation>Le rapport n'a pas pu être enregistré sous %1.
%2</translation>
        </message>
    </context>
    <context>
        <name>CAdressPP</name>
        <message>
            <source>The country of the address</source>
            <translation>Le pays de l'adresse</translation>
        </message>
        <message>
            <source>S&amp;how this information in the results forms</source>
            <translation>&amp;Afficher ces informations dans les formulaires de résultats</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>Changer la &amp;police ...</translation>
        </message>
        <message>
            <source>Choose the font in which the address is printed</source>
            <translation>Choisir la police d'impression de l'adresse</translation>
        </message>
        <message>
            <source>Address Font</source>
            <translation>Police de l'adresse</translation>
        </message>
        <message>
            <source>Company &amp;Name:</source>
            <translation>&amp;Nom de la société :</translation>
        </message>
        <message>
            <source>C&amp;ontact Name:</source>
            <translation>Nom du c&amp;ontact :</translation>
        </message>
        <message>
            <source>&amp;Street Address:</source>
            <translation>&amp;Rue :</translation>
        </message>
        <message>
            <source>&amp;Town &amp;&amp; Post Code:</source>
            <translation>&amp;Code postal &amp;&amp; ville :</translation>
        </message>
        <message>
            <source>Co&amp;untry:</source>
            <translation>Pa&amp;ys :</translation>
        </message>
        <message>
            <source>Tel/Fa&amp;x:</source>
            <translation>Tél/Fa&amp;x :</translation>
        </message>
        <message>
            <source>&amp;e-mail:</source>
            <translation>&amp;E-mail :</translation>
        </message>
    </context>
    <context>
        <name>CAnnotationMenu</name>
        <message>
            <source>Line weight %1</source>
            <translation>Épaisseur de trait %1</translation>
        </message>
    </context>
    <context>
        <name>CAnnotationTools</name>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Déplacer</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>Déplacer le &amp;point</translation>
        </message>
        <message>
            <source>Co&amp;lor</source>
            <translation>C&amp;ouleur</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>Modifier le &amp;texte</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copier</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>Supprim&amp;er</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Ajouter à la &amp;galerie</translation>
        </message>
    </context>
    <context>
        <name>CArchiveException</name>
        <message>
            <source>damaged acoustic data: state %1</source>
            <translation>données acoustiques endommagées : état %1</translation>
        </message>
        <message>
            <source>column outline exceeds the acoustic data left</source>
            <translation>le contour du poteau dépasse les données acoustiques restantes</translation>
        </message>
        <message>
            <source>a count of rooms in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>un nombre de locaux dans les données acoustiques (%1) négatif ou supérieur aux données restantes</translation>
        </message>
        <message>
            <source>a room or column point in the acoustic data that is not a number</source>
            <translation>un point de pièce ou de poteau dans les données acoustiques qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a material's surface, share or absorption value in the acoustic data that is not a number</source>
            <translation>une surface, une part ou une valeur d'absorption d'un matériau dans les données acoustiques qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a count of materials in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>un nombre de matériaux dans les données acoustiques (%1) négatif ou supérieur aux données restantes</translation>
        </message>
        <message>
            <source>a room height or floor area in the acoustic data that is not a number</source>
            <translation>une hauteur ou une surface au sol de pièce dans les données acoustiques qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a count of outline points in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>un nombre de points du contour dans les données acoustiques (%1) négatif ou supérieur aux données restantes</translation>
        </message>
        <message>
            <source>a count of wall openings in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>un nombre d'ouvertures de mur dans les données acoustiques (%1) négatif ou supérieur aux données restantes</translation>
        </message>
        <message>
            <source>damaged wall openings in the acoustic data</source>
            <translation>ouvertures de mur endommagées dans les données acoustiques</translation>
        </message>
        <message>
            <source>a count of columns in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>un nombre de poteaux dans les données acoustiques (%1) négatif ou supérieur aux données restantes</translation>
        </message>
        <message>
            <source>damaged annotations: the space count differs from the project's</source>
            <translation>annotations endommagées : le nombre de locaux diffère de celui du projet</translation>
        </message>
        <message>
            <source>damaged annotations: more shapes than the bytes left</source>
            <translation>annotations endommagées : plus de formes que d'octets restants</translation>
        </message>
        <message>
            <source>damaged annotations: bytes after the last shape</source>
            <translation>annotations endommagées : des octets après la dernière forme</translation>
        </message>
        <message>
            <source>damaged shape: unknown kind</source>
            <translation>forme endommagée : type inconnu</translation>
        </message>
        <message>
            <source>damaged shape: pen width other than 1, 4 or 7</source>
            <translation>forme endommagée : épaisseur de trait autre que 1, 4 ou 7</translation>
        </message>
        <message>
            <source>damaged shape: more points than the bytes left</source>
            <translation>forme endommagée : plus de points que d'octets restants</translation>
        </message>
        <message>
            <source>damaged shape: a point count the kind cannot have</source>
            <translation>forme endommagée : un nombre de points que ce type ne peut pas avoir</translation>
        </message>
        <message>
            <source>damaged shape: a coordinate that is not a number</source>
            <translation>forme endommagée : une coordonnée qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a surface per carton that is not a number</source>
            <translation>une surface par carton qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a carton weight that is not a number</source>
            <translation>un poids de carton qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a grid line's end point that is not a number</source>
            <translation>une extrémité d'une ligne d'ossature qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a cell corner that is not a number</source>
            <translation>un angle de cellule qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>an item price, discount or installation time that is not a number</source>
            <translation>un prix, une remise ou un temps de pose d'article qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a grid component's exposed width that is not a number</source>
            <translation>une largeur visible d'un profilé d'ossature qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a grid component's stock length that is not a number</source>
            <translation>une longueur commerciale d'un profilé d'ossature qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a grid component's height that is not a number</source>
            <translation>une hauteur d'un profilé d'ossature qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a grid component's thickness that is not a number</source>
            <translation>une épaisseur d'un profilé d'ossature qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a custom module width that is not a number</source>
            <translation>une largeur de module personnalisée qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a custom module length that is not a number</source>
            <translation>une longueur de module personnalisée qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a minimum border size that is not a number</source>
            <translation>une taille de rive minimale qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a channel shift that is not a number</source>
            <translation>un décalage des rails qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a channel distance that is not a number</source>
            <translation>un entraxe des rails qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a largest channel border that is not a number</source>
            <translation>une rive maximale des rails qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a plenum depth that is not a number</source>
            <translation>une hauteur de plénum qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a ceiling area that is not a number</source>
            <translation>une surface de plafond qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a main-runner stock length of 0, below 0 or not a number</source>
            <translation>une longueur commerciale du porteur de 0, inférieure à 0 ou qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a trim stock length that is not a number</source>
            <translation>une longueur commerciale de la cornière de rive qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a chosen panel with a side below 1 mm</source>
            <translation>une dalle choisie dont un côté mesure moins de 1 mm</translation>
        </message>
        <message>
            <source>a hanger distance below 0 or not a number</source>
            <translation>un entraxe des suspentes inférieur à 0 ou qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a hanger distance that is not a number</source>
            <translation>un entraxe des suspentes qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a largest distance of a hanger to the wall that is not a number</source>
            <translation>une distance maximale d'une suspente au mur qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a hanger gauge that is not a number</source>
            <translation>un diamètre de suspente qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a hanger mark that is not a number</source>
            <translation>un repère de suspente qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a panel size that is not a number or below 0</source>
            <translation>une taille de dalle qui n'est pas un nombre ou inférieure à 0</translation>
        </message>
        <message>
            <source>a panel thickness that is not a number</source>
            <translation>une épaisseur de dalle qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a panel's sound absorption that is not a number</source>
            <translation>une absorption acoustique d'une dalle qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a panel's sound attenuation that is not a number</source>
            <translation>une atténuation acoustique d'une dalle qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a panel's light reflectance that is not a number</source>
            <translation>une réflexion lumineuse d'une dalle qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a trim gauge that is not a number</source>
            <translation>une épaisseur de la cornière de rive qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a service with type code 0</source>
            <translation>une combinaison de dalle et de luminaire avec le code de type 0</translation>
        </message>
        <message>
            <source>a service element that is null or repeated</source>
            <translation>un élément d'une combinaison de dalle et de luminaire nul ou répété</translation>
        </message>
        <message>
            <source>two services with the same type code</source>
            <translation>deux combinaisons de dalle et de luminaire avec le même code de type</translation>
        </message>
        <message>
            <source>a dimension line point that is not a number</source>
            <translation>un point d'une cote qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>legend corner is not a finite number</source>
            <translation>l'angle de la légende n'est pas un nombre fini</translation>
        </message>
        <message>
            <source>an outline corner that is not a number</source>
            <translation>un angle du contour qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>a drawing offset that is not a number</source>
            <translation>un décalage du dessin qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>unexpected end of file</source>
            <translation>fin de fichier inattendue</translation>
        </message>
        <message>
            <source>count %1 exceeds the data left</source>
            <translation>le nombre %1 dépasse les données restantes</translation>
        </message>
        <message>
            <source>string length %1 exceeds the data left</source>
            <translation>la longueur de texte %1 dépasse les données restantes</translation>
        </message>
        <message>
            <source>a class name of %1 characters</source>
            <translation>un nom de classe de %1 caractères</translation>
        </message>
        <message>
            <source>unknown class "%1"</source>
            <translation>classe inconnue « %1 »</translation>
        </message>
        <message>
            <source>class "%1" stored with schema %2</source>
            <translation>classe « %1 » enregistrée avec le schéma %2</translation>
        </message>
        <message>
            <source>a class index %1 never stored</source>
            <translation>un index de classe %1 jamais enregistré</translation>
        </message>
        <message>
            <source>an object index %1 never stored or no longer held</source>
            <translation>un index d'objet %1 jamais enregistré ou qui n'est plus disponible</translation>
        </message>
        <message>
            <source>unexpected class "%1"</source>
            <translation>classe inattendue « %1 »</translation>
        </message>
        <message>
            <source>objects nested too deeply</source>
            <translation>objets imbriqués trop profondément</translation>
        </message>
        <message>
            <source>a null object where one is required</source>
            <translation>un objet nul là où un objet est requis</translation>
        </message>
        <message>
            <source>a repeated object where a new one is required</source>
            <translation>un objet répété là où un nouvel objet est requis</translation>
        </message>
        <message>
            <source>bytes after the last record that are not an extension block</source>
            <translation>des octets après le dernier enregistrement qui ne sont pas un bloc d'extension</translation>
        </message>
        <message>
            <source>bytes after the extension block</source>
            <translation>des octets après le bloc d'extension</translation>
        </message>
        <message>
            <source>damaged project settings: a cost value that is not a number</source>
            <translation>paramètres du projet endommagés : une valeur de coût qui n'est pas un nombre</translation>
        </message>
        <message>
            <source>damaged project settings: a value that is not a number</source>
            <translation>paramètres du projet endommagés : une valeur qui n'est pas un nombre</translation>
        </message>
    </context>
    <context>
        <name>CBaseMatDlg</name>
        <message>
            <source>Basic Surface Material</source>
            <translation>Matériau de base de la surface</translation>
        </message>
        <message>
            <source>Material of the surface</source>
            <translation>Matériau de la surface</translation>
        </message>
    </context>
    <context>
        <name>CCarton</name>
        <message>
            <source>No product record to read the packaging from.</source>
            <translation>Aucune fiche produit pour lire le conditionnement.</translation>
        </message>
        <message>
            <source>The product record has no field %1; the packaging is left as it was.</source>
            <translation>La fiche produit n'a pas de champ %1 ; le conditionnement reste inchangé.</translation>
        </message>
    </context>
    <context>
        <name>CCeilingCostProp</name>
        <message>
            <source>Ceiling Cost Settings Default Values</source>
            <translation>Valeurs par défaut des coûts du plafond</translation>
        </message>
        <message>
            <source>Labour cost of a carpenter per hour</source>
            <translation>Coût horaire de main-d'œuvre d'un poseur</translation>
        </message>
        <message>
            <source>Labour cost of a foreman per hour</source>
            <translation>Coût horaire de main-d'œuvre d'un chef d'équipe</translation>
        </message>
        <message>
            <source>Labour cost of a non-skilled worker per hour</source>
            <translation>Coût horaire de main-d'œuvre d'un manœuvre</translation>
        </message>
        <message>
            <source>Waste added to the material, in percent</source>
            <translation>Chutes ajoutées au matériau, en pourcentage</translation>
        </message>
        <message>
            <source>Attic stock, in percent</source>
            <translation>Stock de réserve, en pourcentage</translation>
        </message>
        <message>
            <source>Overhead on labour, in percent</source>
            <translation>Frais généraux sur main-d'œuvre, en pourcentage</translation>
        </message>
        <message>
            <source>Overhead on material, in percent</source>
            <translation>Frais généraux sur matériau, en pourcentage</translation>
        </message>
        <message>
            <source>Profit, in percent</source>
            <translation>Bénéfice, en pourcentage</translation>
        </message>
        <message>
            <source>Labour Cost (Rate Per Hour)</source>
            <translation>Main-d'œuvre (taux horaire)</translation>
        </message>
        <message>
            <source>&amp;Carpenter</source>
            <translation>Pos&amp;eur</translation>
        </message>
        <message>
            <source>F&amp;oreman</source>
            <translation>&amp;Chef d'équipe</translation>
        </message>
        <message>
            <source>&amp;Non-Skilled</source>
            <translation>Ma&amp;nœuvre</translation>
        </message>
        <message>
            <source>Other Settings (in %)</source>
            <translation>Autres paramètres (en %)</translation>
        </message>
        <message>
            <source>&amp;Waste (%)</source>
            <translation>C&amp;hutes (%)</translation>
        </message>
        <message>
            <source>&amp;Attic Stock (%)</source>
            <translation>&amp;Stock de réserve (%)</translation>
        </message>
        <message>
            <source>Overhead and Profit Settings</source>
            <translation>Frais généraux et bénéfice</translation>
        </message>
        <message>
            <source>Overhead on &amp;Labour (%)</source>
            <translation>F.G. sur &amp;main-d'œuvre (%)</translation>
        </message>
        <message>
            <source>Overhead on &amp;Material (%)</source>
            <translation>F.G. sur matéria&amp;u (%)</translation>
        </message>
        <message>
            <source>&amp;Profit (%)</source>
            <translation>&amp;Bénéfice (%)</translation>
        </message>
        <message>
            <source>The values set in this dialog affect only new projects. To change these values in the current project, edit them directly in the results forms.</source>
            <translation>Les valeurs définies dans cette boîte de dialogue ne s'appliquent qu'aux nouveaux projets. Pour modifier ces valeurs dans le projet en cours, modifiez-les directement dans les formulaires de résultats.</translation>
        </message>
    </context>
    <context>
        <name>CColorData</name>
        <message>
            <source>There are no colour variants in table %1.</source>
            <translation>Il n'y a pas de variantes de couleur dans la table %1.</translation>
        </message>
    </context>
    <context>
        <name>CColumns</name>
        <message>
            <source>The walls of column %1 of %2 cross each other.</source>
            <translation>Les murs du poteau %1 sur %2 se croisent.</translation>
        </message>
        <message>
            <source>Column %1 of %2 stands outside the room or crosses its walls.</source>
            <translation>Le poteau %1 sur %2 se trouve hors du local ou traverse ses murs.</translation>
        </message>
        <message>
            <source>Column %1 of %2 overlaps column %3.</source>
            <translation>Le poteau %1 sur %2 chevauche le poteau %3.</translation>
        </message>
    </context>
    <context>
        <name>CCommandLine</name>
        <message>
            <source>Quantora: no display to show the window on (DISPLAY is not set). Printing needs none: see Quantora --help.
</source>
            <translation>Quantora : aucun écran pour afficher la fenêtre (DISPLAY n'est pas défini). L'impression n'en a pas besoin : voir Quantora --help.
</translation>
        </message>
        <message>
            <source>--print-to needs the name of the PDF file to print into.</source>
            <translation>--print-to attend le nom du fichier PDF dans lequel imprimer.</translation>
        </message>
        <message>
            <source>Unknown option "%1".</source>
            <translation>Option inconnue « %1 ».</translation>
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
            <translation>Utilisation : Quantora [FICHIER]
              Quantora --print FICHIER
              Quantora --print-to SORTIE.pdf FICHIER

Planifie des plafonds suspendus. Sans FICHIER, un nouveau projet est commencé.

  FICHIER                    le projet (.quantora) à ouvrir
  --print FICHIER            imprime la page de dessin de FICHIER sur l'imprimante par défaut
  --print-to SORTIE FICHIER  imprime la page de dessin de FICHIER dans le fichier PDF SORTIE
  -h, --help                 affiche ce texte

L'impression n'a besoin ni de fenêtre ni d'écran ; le programme se termine
lorsque la page est imprimée, avec le code 0, ou 1 si elle n'a pas pu l'être.
</translation>
        </message>
    </context>
    <context>
        <name>CCostRange</name>
        <message>
            <source>Please enter a number above %1 and up to %2.</source>
            <translation>Veuillez saisir un nombre supérieur à %1 et au plus égal à %2.</translation>
        </message>
        <message>
            <source>Please enter a number from %1 to %2.</source>
            <translation>Veuillez saisir un nombre entre %1 et %2.</translation>
        </message>
        <message>
            <source>Some values of "%1" lay outside their ranges and were brought to the nearest value allowed:
%2</source>
            <translation>Certaines valeurs de « %1 » étaient hors de leurs plages et ont été ramenées à la valeur autorisée la plus proche :
%2</translation>
        </message>
        <message>
            <source>Some values of the program's settings lay outside their ranges and were brought to the nearest value allowed:
%1</source>
            <translation>Certaines valeurs des paramètres du programme étaient hors de leurs plages et ont été ramenées à la valeur autorisée la plus proche :
%1</translation>
        </message>
        <message>
            <source>Some values of the program's settings were no numbers, and their defaults are used:
%1</source>
            <translation>Certaines valeurs des paramètres du programme n'étaient pas des nombres ; leurs valeurs par défaut sont utilisées :
%1</translation>
        </message>
    </context>
    <context>
        <name>CCurrencyProp</name>
        <message>
            <source>Tax Settings</source>
            <translation>Paramètres de TVA</translation>
        </message>
        <message>
            <source>Tax on labour, in percent</source>
            <translation>TVA sur la main-d'œuvre, en pourcentage</translation>
        </message>
        <message>
            <source>Tax on components other than panels, in percent</source>
            <translation>TVA sur les composants autres que les dalles, en pourcentage</translation>
        </message>
        <message>
            <source>Tax on panels, in percent</source>
            <translation>TVA sur les dalles, en pourcentage</translation>
        </message>
        <message>
            <source>Tax Default Values (%)</source>
            <translation>Taux de TVA par défaut (%)</translation>
        </message>
        <message>
            <source>&amp;Labour:</source>
            <translation>&amp;Main-d'œuvre :</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Autres composants :</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Dalles :</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReport</name>
        <message>
            <source>Guide Specification</source>
            <translation>Descriptif</translation>
        </message>
        <message>
            <source>The guide specification; you may edit it before printing or exporting</source>
            <translation>Le descriptif ; vous pouvez le modifier avant de l'imprimer ou de l'exporter</translation>
        </message>
        <message>
            <source>The template the text is made from</source>
            <translation>Le modèle à partir duquel le texte est créé</translation>
        </message>
        <message>
            <source>&amp;Template name</source>
            <translation>Nom du &amp;modèle</translation>
        </message>
        <message>
            <source>The product range offered when selecting items</source>
            <translation>La gamme de produits proposée lors du choix des articles</translation>
        </message>
        <message>
            <source>T&amp;ype</source>
            <translation>T&amp;ype</translation>
        </message>
        <message>
            <source>&amp;Select Items From Database</source>
            <translation>&amp;Sélectionner les articles dans la base</translation>
        </message>
        <message>
            <source>Choose other products for this guide specification</source>
            <translation>Choisir d'autres produits pour ce descriptif</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimer...</translation>
        </message>
        <message>
            <source>Print the text with a page header</source>
            <translation>Imprimer le texte avec un en-tête de page</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Copier dans le presse-papiers</translation>
        </message>
        <message>
            <source>Copy the selection, or the whole text when nothing is selected</source>
            <translation>Copier la sélection, ou tout le texte si rien n'est sélectionné</translation>
        </message>
        <message>
            <source>&amp;Export ...</source>
            <translation>&amp;Exporter ...</translation>
        </message>
        <message>
            <source>Save the text as an RTF or a plain-text file</source>
            <translation>Enregistrer le texte en fichier RTF ou texte brut</translation>
        </message>
        <message>
            <source>Change &amp;font ...</source>
            <translation>Changer la &amp;police ...</translation>
        </message>
        <message>
            <source>Set the face and size of the whole text</source>
            <translation>Définir la police et la taille de tout le texte</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf);;Text Files (*.txt)</source>
            <translation>Rich Text Format (*.rtf);;Fichiers texte (*.txt)</translation>
        </message>
        <message>
            <source>Export Guide Specification</source>
            <translation>Exporter le descriptif</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>Le fichier %1 n'a pas pu être écrit : %2</translation>
        </message>
        <message>
            <source>Guide Specification Font</source>
            <translation>Police du descriptif</translation>
        </message>
        <message>
            <source>The page is too small to print on.</source>
            <translation>La page est trop petite pour imprimer.</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReportWarning</name>
        <message>
            <source>Guide Specification Not Available</source>
            <translation>Descriptif non disponible</translation>
        </message>
    </context>
    <context>
        <name>CDlgDimLineProp</name>
        <message>
            <source>Dimension Line Properties</source>
            <translation>Propriétés de la ligne de cote</translation>
        </message>
        <message>
            <source>Text &amp;above dimension line</source>
            <translation>Texte &amp;au-dessus de la cote</translation>
        </message>
        <message>
            <source>Text &amp;below dimension line</source>
            <translation>Texte en &amp;dessous de la cote</translation>
        </message>
        <message>
            <source>The length stands above the line</source>
            <translation>La longueur figure au-dessus de la ligne</translation>
        </message>
        <message>
            <source>The length stands below the line</source>
            <translation>La longueur figure en dessous de la ligne</translation>
        </message>
        <message>
            <source>How the lines to the measured points are drawn</source>
            <translation>Mode de tracé des lignes vers les points mesurés</translation>
        </message>
        <message>
            <source>&amp;Side Lines:</source>
            <translation>&amp;Lignes d'attache :</translation>
        </message>
    </context>
    <context>
        <name>CDlgEditCeilings</name>
        <message>
            <source>Insert Corner</source>
            <translation>Insérer un angle</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Déplacer l'angle</translation>
        </message>
        <message>
            <source>Displacement across, %1</source>
            <translation>Décalage horizontal, %1</translation>
        </message>
        <message>
            <source>Displacement up, %1</source>
            <translation>Décalage vers le haut, %1</translation>
        </message>
        <message>
            <source>&amp;X:</source>
            <translation>&amp;X :</translation>
        </message>
        <message>
            <source>&amp;Y:</source>
            <translation>&amp;Y :</translation>
        </message>
        <message>
            <source>Use &amp;Mouse</source>
            <translation>Utiliser la &amp;souris</translation>
        </message>
        <message>
            <source>Place the corner with the mouse in the drawing; a click ends</source>
            <translation>Placer l'angle avec la souris dans le dessin ; un clic termine</translation>
        </message>
    </context>
    <context>
        <name>CDlgEmailConfig</name>
        <message>
            <source>E-mail Configuration</source>
            <translation>Configuration de l'e-mail</translation>
        </message>
        <message>
            <source>Sender</source>
            <translation>Expéditeur</translation>
        </message>
        <message>
            <source>How the server checks who you are</source>
            <translation>Comment le serveur vérifie votre identité</translation>
        </message>
        <message>
            <source>&amp;Authentication Method</source>
            <translation>Méthode d'&amp;authentification</translation>
        </message>
        <message>
            <source>&amp;Username</source>
            <translation>Nom d'&amp;utilisateur</translation>
        </message>
        <message>
            <source>Kept in the desktop's password store, never written to the settings file; without such a store only until the program ends</source>
            <translation>Conservé dans le trousseau de mots de passe du bureau, jamais dans le fichier de paramètres ; sans trousseau, seulement jusqu'à la fermeture du programme</translation>
        </message>
        <message>
            <source>&amp;Password</source>
            <translation>Mot de &amp;passe</translation>
        </message>
        <message>
            <source>Server</source>
            <translation>Serveur</translation>
        </message>
        <message>
            <source>Name or address of the SMTP server</source>
            <translation>Nom ou adresse du serveur SMTP</translation>
        </message>
        <message>
            <source>&amp;Host Name/Address</source>
            <translation>Nom d'&amp;hôte/Adresse</translation>
        </message>
        <message>
            <source>25, 587 (STARTTLS) or 465 (TLS)</source>
            <translation>25, 587 (STARTTLS) ou 465 (TLS)</translation>
        </message>
        <message>
            <source>P&amp;ort Number</source>
            <translation>Numéro de p&amp;ort</translation>
        </message>
        <message>
            <source>Misc</source>
            <translation>Divers</translation>
        </message>
        <message>
            <source>Local address to send from</source>
            <translation>Adresse locale d'envoi</translation>
        </message>
        <message>
            <source>&amp;Bind To</source>
            <translation>&amp;Lier à</translation>
        </message>
        <message>
            <source>&amp;Encoding</source>
            <translation>&amp;Encodage</translation>
        </message>
        <message>
            <source>Message P&amp;riority</source>
            <translation>P&amp;riorité du message</translation>
        </message>
        <message>
            <source>Send all messages &amp;MIME encoded</source>
            <translation>Envoyer tous les messages encodés &amp;MIME</translation>
        </message>
        <message>
            <source>Auto-&amp;connect to the Internet</source>
            <translation>&amp;Connexion automatique à Internet</translation>
        </message>
    </context>
    <context>
        <name>CDlgGrid</name>
        <message>
            <source>Min. size of border panel</source>
            <translation>Taille min. de la dalle de rive</translation>
        </message>
        <message>
            <source>Grid &amp; Panels</source>
            <translation>Ossature &amp; dalles</translation>
        </message>
        <message>
            <source>Panel Type</source>
            <translation>Type de dalle</translation>
        </message>
        <message>
            <source>&amp;TILE</source>
            <translation>DA&amp;LLE</translation>
        </message>
        <message>
            <source>&amp;PLANKS</source>
            <translation>LAM&amp;ES</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Unités</translation>
        </message>
        <message>
            <source>&amp;Metric</source>
            <translation>&amp;Métrique</translation>
        </message>
        <message>
            <source>&amp;Imperial</source>
            <translation>&amp;Impérial</translation>
        </message>
        <message>
            <source>Edge Detail</source>
            <translation>Type de bord</translation>
        </message>
        <message>
            <source>Module size</source>
            <translation>Taille du module</translation>
        </message>
        <message>
            <source>&amp;Custom</source>
            <translation>&amp;Personnalisé</translation>
        </message>
        <message>
            <source>Hangers next to MR co&amp;nnection</source>
            <translation>Suspentes près de la &amp;jonction porteurs</translation>
        </message>
        <message>
            <source>Hangers spaced &amp;evenly</source>
            <translation>Suspentes réparties &amp;uniformément</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Distance :</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Max. au mu&amp;r :</translation>
        </message>
        <message>
            <source>Max. &amp;border:</source>
            <translation>&amp;Coupe de rive max. :</translation>
        </message>
        <message>
            <source>Dist&amp;ance:</source>
            <translation>Dist&amp;ance :</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in x</source>
            <translation>Largeur minimale d'une dalle de rive en x</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in y</source>
            <translation>Largeur minimale d'une dalle de rive en y</translation>
        </message>
        <message>
            <source>&amp;x:</source>
            <translation>&amp;x :</translation>
        </message>
        <message>
            <source>&amp;y:</source>
            <translation>&amp;y :</translation>
        </message>
        <message>
            <source>Grid angle in degrees, 0 to 180</source>
            <translation>Angle de l'ossature en degrés, de 0 à 180</translation>
        </message>
        <message>
            <source>&amp;Grid angle:</source>
            <translation>Angle de l'&amp;ossature :</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Aperçu</translation>
        </message>
        <message>
            <source>G&amp;uide spec ...</source>
            <translation>Descrip&amp;tif ...</translation>
        </message>
        <message>
            <source>Apply the choice and write the guide specification</source>
            <translation>Appliquer le choix et rédiger le descriptif</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Veuillez saisir un entier entre 0 et 180.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Veuillez saisir un nombre.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEdit</name>
        <message>
            <source>Grid Edit</source>
            <translation>Modification de l'ossature</translation>
        </message>
        <message>
            <source>Moving (%1)</source>
            <translation>Déplacement (%1)</translation>
        </message>
        <message>
            <source>&amp;Main runners:</source>
            <translation>&amp;Porteurs :</translation>
        </message>
        <message>
            <source>&amp;Cross Sections:</source>
            <translation>&amp;Entretoises :</translation>
        </message>
        <message>
            <source>&amp;Secondary Grid:</source>
            <translation>Ossature &amp;secondaire :</translation>
        </message>
        <message>
            <source>Grid &amp;angle:</source>
            <translation>&amp;Angle de l'ossature :</translation>
        </message>
        <message>
            <source>&amp;Lights:</source>
            <translation>&amp;Luminaires :</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Suspentes (%1)</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Distance :</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Max. au &amp;mur :</translation>
        </message>
        <message>
            <source>Show &amp;border</source>
            <translation>Afficher le &amp;bord</translation>
        </message>
        <message>
            <source>Border panels (%1)</source>
            <translation>Dalles de rive (%1)</translation>
        </message>
        <message>
            <source>Bottom:</source>
            <translation>Bas :</translation>
        </message>
        <message>
            <source>Left:</source>
            <translation>Gauche :</translation>
        </message>
        <message>
            <source>Top:</source>
            <translation>Haut :</translation>
        </message>
        <message>
            <source>Right:</source>
            <translation>Droite :</translation>
        </message>
        <message>
            <source>Lay the grid out with these values</source>
            <translation>Poser l'ossature avec ces valeurs</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEditModel</name>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Veuillez saisir un entier entre 0 et 180.</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and %1.</source>
            <translation>Veuillez saisir un entier entre 0 et %1.</translation>
        </message>
        <message>
            <source>The hanger distance must lie between %1 and %2 %3.</source>
            <translation>L'entraxe des suspentes doit être compris entre %1 et %2 %3.</translation>
        </message>
        <message>
            <source>The hanger distance to the wall must lie between %1 and %2 %3.</source>
            <translation>La distance des suspentes au mur doit être comprise entre %1 et %2 %3.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridModel</name>
        <message>
            <source>Choose an edge detail first.</source>
            <translation>Choisissez d'abord un type de bord.</translation>
        </message>
        <message>
            <source>Area (%1)</source>
            <translation>Surface (%1)</translation>
        </message>
        <message>
            <source>Plenum Depth (%1)</source>
            <translation>Hauteur de plénum (%1)</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Suspentes (%1)</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfo</name>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>For advice on ceiling systems and on this program, please contact the sales office of your country.

United Kingdom and Ireland: +44 20 0000 0000
Benelux: +31 20 000 0000
North America: +1 800 000 0000</source>
            <translation>Pour tout conseil sur les systèmes de plafond et sur ce programme, veuillez contacter le bureau commercial de votre pays.

Royaume-Uni et Irlande : +44 20 0000 0000
Benelux : +31 20 000 0000
Amérique du Nord : +1 800 000 0000</translation>
        </message>
        <message>
            <source>&amp;Open PDF Help file</source>
            <translation>&amp;Ouvrir le fichier d'aide PDF</translation>
        </message>
        <message>
            <source>Open the user manual in the program language</source>
            <translation>Ouvrir le manuel d'utilisation dans la langue du programme</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfoModel</name>
        <message>
            <source>The user manual was not found:
 %1</source>
            <translation>Le manuel d'utilisation est introuvable :
 %1</translation>
        </message>
        <message>
            <source>The user manual could not be opened. Is a PDF viewer installed?
 %1</source>
            <translation>Impossible d'ouvrir le manuel d'utilisation. Un lecteur PDF est-il installé ?
 %1</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewShape</name>
        <message>
            <source>New Polygonal Shape (%1)</source>
            <translation>Nouvelle forme polygonale (%1)</translation>
        </message>
        <message>
            <source>The next corner, measured from the last corner:</source>
            <translation>L'angle suivant, mesuré depuis le dernier angle :</translation>
        </message>
        <message>
            <source>Offset of the next corner across, from the last corner</source>
            <translation>Décalage horizontal de l'angle suivant, depuis le dernier angle</translation>
        </message>
        <message>
            <source>Offset of the next corner up, from the last corner</source>
            <translation>Décalage vers le haut de l'angle suivant, depuis le dernier angle</translation>
        </message>
        <message>
            <source>Length of the next wall, from the last corner</source>
            <translation>Longueur du mur suivant, depuis le dernier angle</translation>
        </message>
        <message>
            <source>Direction of the next wall from the last corner, degrees clockwise from the right</source>
            <translation>Direction du mur suivant depuis le dernier angle, en degrés dans le sens horaire depuis la droite</translation>
        </message>
        <message>
            <source>&amp;X:</source>
            <translation>&amp;X :</translation>
        </message>
        <message>
            <source>&amp;Y:</source>
            <translation>&amp;Y :</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Distance :</translation>
        </message>
        <message>
            <source>An&amp;gle:</source>
            <translation>An&amp;gle :</translation>
        </message>
        <message>
            <source>Disable &amp;mouse</source>
            <translation>Désactiver la &amp;souris</translation>
        </message>
        <message>
            <source>&amp;Add point</source>
            <translation>&amp;Ajouter un point</translation>
        </message>
        <message>
            <source>A&amp;pply</source>
            <translation>A&amp;ppliquer</translation>
        </message>
        <message>
            <source>&amp;Remove last</source>
            <translation>&amp;Retirer le dernier</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Terminer</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatCeiling</name>
        <message>
            <source>Surface%1:</source>
            <translation>Surface %1 :</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Surface totale %1 :</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Surface disponible %1 :</translation>
        </message>
        <message>
            <source>Ceiling Treatment Selection</source>
            <translation>Sélection du traitement de plafond</translation>
        </message>
        <message>
            <source>Area of the ceiling the product covers</source>
            <translation>Surface du plafond couverte par le produit</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Pourcentage :</translation>
        </message>
        <message>
            <source>Show best first</source>
            <translation>Afficher les meilleurs d'abord</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewTreatment</name>
        <message>
            <source>Surface %1:</source>
            <translation>Surface %1 :</translation>
        </message>
        <message>
            <source>Total surface %1:</source>
            <translation>Surface totale %1 :</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Surface disponible %1 :</translation>
        </message>
        <message>
            <source>Absorption Characteristics</source>
            <translation>Caractéristiques d'absorption</translation>
        </message>
        <message>
            <source>Freq. (Hz) :</source>
            <translation>Fréq. (Hz) :</translation>
        </message>
        <message>
            <source>Coefficients:</source>
            <translation>Coefficients :</translation>
        </message>
        <message>
            <source>NRC</source>
            <translation>NRC</translation>
        </message>
        <message>
            <source>Material from the acoustic database</source>
            <translation>Matériau de la base de données acoustique</translation>
        </message>
        <message>
            <source>Number of objects</source>
            <translation>Nombre d'objets</translation>
        </message>
        <message>
            <source>Area the material covers</source>
            <translation>Surface couverte par le matériau</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Pourcentage :</translation>
        </message>
    </context>
    <context>
        <name>CDlgRectShape</name>
        <message>
            <source>The room is too large: width and depth can be at most %1 %2.</source>
            <translation>La pièce est trop grande : la largeur et la profondeur ne peuvent dépasser %1 %2.</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Forme rectangulaire</translation>
        </message>
        <message>
            <source>Shape dimensions (%1)</source>
            <translation>Dimensions de la forme (%1)</translation>
        </message>
        <message>
            <source>Width of the room</source>
            <translation>Largeur du local</translation>
        </message>
        <message>
            <source>Depth of the room</source>
            <translation>Profondeur du local</translation>
        </message>
        <message>
            <source>&amp;Width:</source>
            <translation>&amp;Largeur :</translation>
        </message>
        <message>
            <source>&amp;Depth:</source>
            <translation>&amp;Profondeur :</translation>
        </message>
        <message>
            <source>Width and depth must be numbers greater than 0.</source>
            <translation>La largeur et la profondeur doivent être des nombres supérieurs à 0.</translation>
        </message>
    </context>
    <context>
        <name>CDlgRotate</name>
        <message>
            <source>Rotate Column</source>
            <translation>Tourner le poteau</translation>
        </message>
        <message>
            <source>Angle of the turn in whole degrees; the column follows as you change it</source>
            <translation>Angle de rotation en degrés entiers ; le poteau suit la modification</translation>
        </message>
        <message>
            <source>&amp;Angle:</source>
            <translation>&amp;Angle :</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGS</name>
        <message>
            <source>Select Ceiling System</source>
            <translation>Sélection du système de plafond</translation>
        </message>
        <message>
            <source>&amp;Available Systems</source>
            <translation>Systèmes &amp;disponibles</translation>
        </message>
        <message>
            <source>Change the items of this system</source>
            <translation>Modifier les articles de ce système</translation>
        </message>
        <message>
            <source>Save these items as a new predefined system</source>
            <translation>Enregistrer ces articles comme nouveau système prédéfini</translation>
        </message>
        <message>
            <source>Delete the chosen predefined system</source>
            <translation>Supprimer le système prédéfini choisi</translation>
        </message>
        <message>
            <source>Current settings</source>
            <translation>Paramètres actuels</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Surface</translation>
        </message>
        <message>
            <source>Items included in the selected system</source>
            <translation>Articles inclus dans le système sélectionné</translation>
        </message>
        <message>
            <source>New Predefined System</source>
            <translation>Nouveau système prédéfini</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Nom :</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Veuillez saisir un nombre.</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGSModel</name>
        <message>
            <source>The ceiling system file "%1" cannot be deleted.
%2</source>
            <translation>Impossible de supprimer le fichier de système de plafond « %1 ».
%2</translation>
        </message>
    </context>
    <context>
        <name>CDlgSendEmail</name>
        <message>
            <source>Send by E-mail</source>
            <translation>Envoyer par e-mail</translation>
        </message>
        <message>
            <source>&amp;From:</source>
            <translation>&amp;De :</translation>
        </message>
        <message>
            <source>Several addresses are separated by commas or semicolons</source>
            <translation>Séparez plusieurs adresses par des virgules ou des points-virgules</translation>
        </message>
        <message>
            <source>&amp;To:</source>
            <translation>&amp;À :</translation>
        </message>
        <message>
            <source>&amp;Cc:</source>
            <translation>&amp;Cc :</translation>
        </message>
        <message>
            <source>Receives the message without being named in it</source>
            <translation>Reçoit le message sans y être nommé</translation>
        </message>
        <message>
            <source>&amp;Bcc:</source>
            <translation>Cc&amp;i :</translation>
        </message>
        <message>
            <source>File(s):</source>
            <translation>Fichier(s) :</translation>
        </message>
        <message>
            <source>&amp;Subject:</source>
            <translation>&amp;Objet :</translation>
        </message>
        <message>
            <source>B&amp;ody:</source>
            <translation>&amp;Message :</translation>
        </message>
        <message>
            <source>S&amp;end</source>
            <translation>&amp;Envoyer</translation>
        </message>
        <message>
            <source>Co&amp;nfigure ...</source>
            <translation>Con&amp;figurer ...</translation>
        </message>
        <message>
            <source>Server, account and message settings</source>
            <translation>Paramètres du serveur, du compte et des messages</translation>
        </message>
        <message>
            <source>The settings could not be saved.</source>
            <translation>Les paramètres n'ont pas pu être enregistrés.</translation>
        </message>
        <message>
            <source>The desktop has no password store that can keep the password. It is kept until the program ends and must be entered again after the next start.</source>
            <translation>Le bureau n'a pas de trousseau pouvant conserver le mot de passe. Il est conservé jusqu'à la fermeture du programme et devra être ressaisi au prochain démarrage.</translation>
        </message>
    </context>
    <context>
        <name>CDlgStartUpMenu</name>
        <message>
            <source>&amp;Open Existing Project ...</source>
            <translation>&amp;Ouvrir un projet existant ...</translation>
        </message>
        <message>
            <source>E&amp;xit Application</source>
            <translation>&amp;Quitter l'application</translation>
        </message>
        <message>
            <source>&amp;Check for new product data now</source>
            <translation>&amp;Rechercher de nouvelles données produits maintenant</translation>
        </message>
        <message>
            <source>Use the "&amp;Select Ceiling System" dialog to choose from predefined systems</source>
            <translation>Utiliser la boîte « &amp;Sélection du système de plafond » pour choisir parmi les systèmes prédéfinis</translation>
        </message>
        <message>
            <source>&amp;Do not show this start-up menu next time</source>
            <translation>Ne &amp;pas afficher ce menu de démarrage la prochaine fois</translation>
        </message>
        <message>
            <source>Disable &amp;Wizard assistant</source>
            <translation>Désactiver l'&amp;assistant</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateInterval</name>
        <message>
            <source>Internet Data File Update</source>
            <translation>Mise à jour des fichiers de données par Internet</translation>
        </message>
        <message>
            <source>&amp;Check for new data files now</source>
            <translation>&amp;Rechercher de nouveaux fichiers de données maintenant</translation>
        </message>
        <message>
            <source>Remind me &amp;tomorrow</source>
            <translation>Me le rappeler &amp;demain</translation>
        </message>
        <message>
            <source>Remind me in one &amp;week</source>
            <translation>Me le rappeler dans une &amp;semaine</translation>
        </message>
        <message>
            <source>Remind me in one &amp;month</source>
            <translation>Me le rappeler dans un &amp;mois</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateIntervalModel</name>
        <message>
            <source>Your product data is more than %1 days old. Would you like to check the Internet for a new version?</source>
            <translation>Vos données produits datent de plus de %1 jours. Voulez-vous rechercher une nouvelle version sur Internet ?</translation>
        </message>
    </context>
    <context>
        <name>CDxfImportDlg</name>
        <message>
            <source>DXF Import: Layer and Scale</source>
            <translation>Import DXF : calque et échelle</translation>
        </message>
        <message>
            <source>Select a layer to import:</source>
            <translation>Sélectionnez un calque à importer :</translation>
        </message>
        <message>
            <source>Please specify the layer from which you would like to import a room space. Only closed polygonal spaces are imported.</source>
            <translation>Veuillez indiquer le calque à partir duquel vous souhaitez importer un local. Seules les surfaces polygonales fermées sont importées.</translation>
        </message>
        <message>
            <source>The layer whose closed outlines become rooms</source>
            <translation>Le calque dont les contours fermés deviennent des locaux</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and inches. This value is used during the import.</source>
            <translation>Comme les fichiers DXF ne contiennent pas d'information sur les unités, vous devez indiquer ici le rapport entre les unités DXF et les pouces. Cette valeur est utilisée lors de l'import.</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and millimetres. This value is used during the import.</source>
            <translation>Comme les fichiers DXF ne contiennent pas d'information sur les unités, vous devez indiquer ici le rapport entre les unités DXF et les millimètres. Cette valeur est utilisée lors de l'import.</translation>
        </message>
        <message>
            <source>1 &amp;unit  =</source>
            <translation>1 &amp;unité  =</translation>
        </message>
        <message>
            <source>How long one drawing unit is</source>
            <translation>Longueur d'une unité de dessin</translation>
        </message>
        <message>
            <source>inches</source>
            <translation>pouces</translation>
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
                <numerusform>%n ligne du calque ne ferme aucun contour et a été ignorée : ses extrémités ne rejoignent celles d'aucune autre ligne à moins de 0,01 mm.</numerusform>
                <numerusform>%n lignes du calque ne ferment aucun contour et ont été ignorées : leurs extrémités ne rejoignent celles d'aucune autre ligne à moins de 0,01 mm.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer have no length and were left out: their ends lie within 0.01 mm of each other, or so far from the origin that the drawing's numbers cannot tell them apart.</source>
            <translation>
                <numerusform>%n ligne du calque n'a aucune longueur et a été ignorée : ses extrémités sont à moins de 0,01 mm l'une de l'autre, ou si loin de l'origine que les nombres du dessin ne peuvent pas les distinguer.</numerusform>
                <numerusform>%n lignes du calque n'ont aucune longueur et ont été ignorées : leurs extrémités sont à moins de 0,01 mm l'une de l'autre, ou si loin de l'origine que les nombres du dessin ne peuvent pas les distinguer.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie far from the rest of the layer, more than %1 km from the plan's origin across or up once the layer is placed, farther than a ceiling plan can hold.</source>
            <translation>
                <numerusform>%n contour du calque a été ignoré : il se trouve loin du reste du calque, à plus de %1 km de l'origine du plan en largeur ou en hauteur une fois le calque placé, plus qu'un plan de plafond ne peut contenir.</numerusform>
                <numerusform>%n contours du calque ont été ignorés : ils se trouvent loin du reste du calque, à plus de %1 km de l'origine du plan en largeur ou en hauteur une fois le calque placé, plus qu'un plan de plafond ne peut contenir.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they have corners so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>%n contour du calque a été ignoré : il a des sommets si loin de l'origine du dessin que leurs nombres ne tiennent plus de millimètres entiers, et il ne peut être placé.</numerusform>
                <numerusform>%n contours du calque ont été ignorés : ils ont des sommets si loin de l'origine du dessin que leurs nombres ne tiennent plus de millimètres entiers, et ils ne peuvent être placés.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer were left out: they reach so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>%n ligne du calque a été ignorée : elle s'étend si loin de l'origine du dessin que ses nombres ne tiennent plus de millimètres entiers, et elle ne peut être placée.</numerusform>
                <numerusform>%n lignes du calque ont été ignorées : elles s'étendent si loin de l'origine du dessin que leurs nombres ne tiennent plus de millimètres entiers, et elles ne peuvent être placées.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they are larger than a ceiling plan can hold, more than %1 km across or up.</source>
            <translation>
                <numerusform>%n contour du calque a été ignoré : il est plus grand qu'un plan de plafond ne peut contenir, plus de %1 km en largeur ou en hauteur.</numerusform>
                <numerusform>%n contours du calque ont été ignorés : ils sont plus grands qu'un plan de plafond ne peut contenir, plus de %1 km en largeur ou en hauteur.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer cross themselves or enclose no area and were left out.</source>
            <translation>
                <numerusform>%n contour du calque se croise lui-même ou n'entoure aucune surface et a été ignoré.</numerusform>
                <numerusform>%n contours du calque se croisent eux-mêmes ou n'entourent aucune surface et ont été ignorés.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie inside a column, where no ceiling is laid.</source>
            <translation>
                <numerusform>%n contour du calque a été ignoré : il se trouve dans un poteau, où aucun plafond n'est posé.</numerusform>
                <numerusform>%n contours du calque ont été ignorés : ils se trouvent dans des poteaux, où aucun plafond n'est posé.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they repeat another outline of the layer, corner for corner.</source>
            <translation>
                <numerusform>%n contour du calque a été ignoré : il répète un autre contour du calque, coin pour coin.</numerusform>
                <numerusform>%n contours du calque ont été ignorés : ils répètent d'autres contours du calque, coin pour coin.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they touch, cross or hold a column already in the plan, which an import never changes.</source>
            <translation>
                <numerusform>%n contour du calque a été ignoré : il touche, croise ou contient un poteau déjà dans le plan, qu'une importation ne modifie jamais.</numerusform>
                <numerusform>%n contours du calque ont été ignorés : ils touchent, croisent ou contiennent des poteaux déjà dans le plan, qu'une importation ne modifie jamais.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they meet a column of their room at least as large only at a point, or enclose an area with it, and cannot be joined with it into one column.</source>
            <translation>
                <numerusform>%n contour du calque a été ignoré : il ne rejoint un poteau de sa pièce au moins aussi grand qu'en un point, ou enferme une surface avec lui, et ne peut être réuni avec lui en un seul poteau.</numerusform>
                <numerusform>%n contours du calque ont été ignorés : ils ne rejoignent un poteau de leur pièce au moins aussi grand qu'en un point, ou enferment une surface avec lui, et ne peuvent être réunis avec lui en un seul poteau.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer touch, overlap or cross another column of their room and were joined with it into one column.</source>
            <translation>
                <numerusform>%n contour du calque touche, chevauche ou croise un autre poteau de sa pièce et a été réuni avec lui en un seul poteau.</numerusform>
                <numerusform>%n contours du calque touchent, chevauchent ou croisent un autre poteau de leur pièce et ont été réunis avec lui en un seul poteau.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layer reaches more than %1 km from the drawing's origin, farther than a ceiling plan can hold: it was moved by %2 across and %3 up.</source>
            <translation>Le calque s'étend à plus de %1 km de l'origine du dessin, plus qu'un plan de plafond ne peut contenir : il a été déplacé de %2 en largeur et de %3 en hauteur.</translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying within %1 of it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n autre calque de ce dessin, situé à moins de %1 de lui, est déplacé de la même façon, afin que les calques importés l'un après l'autre gardent leur place.</numerusform>
                <numerusform>%n autres calques de ce dessin, situés à moins de %1 de lui, sont déplacés de la même façon, afin que les calques importés l'un après l'autre gardent leur place.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying inside it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n autre calque de ce dessin, situé à l'intérieur de celui-ci, est déplacé de la même façon, afin que les calques importés l'un après l'autre gardent leur place.</numerusform>
                <numerusform>%n autres calques de ce dessin, situés à l'intérieur de celui-ci, sont déplacés de la même façon, afin que les calques importés l'un après l'autre gardent leur place.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The layer was moved by %2 across and %3 up with %n other layer(s) of this drawing, lying within %4 of it, which reach more than %1 km from the drawing's origin, farther than a ceiling plan can hold: so layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>Le calque a été déplacé de %2 en largeur et de %3 en hauteur avec %n autre calque de ce dessin, situé à moins de %4 de lui, qui s'étend à plus de %1 km de l'origine du dessin, plus qu'un plan de plafond ne peut contenir : ainsi les calques importés l'un après l'autre gardent leur place.</numerusform>
                <numerusform>Le calque a été déplacé de %2 en largeur et de %3 en hauteur avec %n autres calques de ce dessin, situés à moins de %4 de lui, qui s'étendent à plus de %1 km de l'origine du dessin, plus qu'un plan de plafond ne peut contenir : ainsi les calques importés l'un après l'autre gardent leur place.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its rooms lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>Les calques de ce dessin sont plus éloignés les uns des autres qu'un plan de plafond ne peut contenir : ce calque ne peut garder sa place à côté de tous et a été déplacé de %1 en largeur et de %2 en hauteur, à l'écart des pièces déjà dans le plan et des autres calques du dessin. Ses pièces vont de %3 à %4 en largeur et de %5 à %6 en hauteur.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its columns lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>Les calques de ce dessin sont plus éloignés les uns des autres qu'un plan de plafond ne peut contenir : ce calque ne peut garder sa place à côté de tous et a été déplacé de %1 en largeur et de %2 en hauteur, à l'écart des pièces déjà dans le plan et des autres calques du dessin. Ses poteaux vont de %3 à %4 en largeur et de %5 à %6 en hauteur.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its rooms, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>Les calques de ce dessin sont plus éloignés les uns des autres qu'un plan de plafond ne peut contenir, et aucune place dans le plan n'est libre des pièces qui y sont déjà et des autres calques du dessin : ce calque a été déplacé de %1 en largeur et de %2 en hauteur, et ses pièces, de %3 à %4 en largeur et de %5 à %6 en hauteur, peuvent recouvrir d'autres pièces.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its columns, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>Les calques de ce dessin sont plus éloignés les uns des autres qu'un plan de plafond ne peut contenir, et aucune place dans le plan n'est libre des pièces qui y sont déjà et des autres calques du dessin : ce calque a été déplacé de %1 en largeur et de %2 en hauteur, et ses poteaux, de %3 à %4 en largeur et de %5 à %6 en hauteur, peuvent recouvrir d'autres pièces ou poteaux.</translation>
        </message>
    </context>
    <context>
        <name>CElementPriceModel</name>
        <message>
            <source>pcs</source>
            <translation>pces</translation>
        </message>
        <message>
            <source>Price (%1/%2):</source>
            <translation>Prix (%1/%2) :</translation>
        </message>
        <message>
            <source>&amp;Price (%1/%2):</source>
            <translation>&amp;Prix (%1/%2) :</translation>
        </message>
        <message>
            <source>Inst. Time (hour/%1):</source>
            <translation>Temps de pose (h/%1) :</translation>
        </message>
        <message>
            <source>Inst. &amp;Time (hour/%1):</source>
            <translation>&amp;Temps de pose (h/%1) :</translation>
        </message>
        <message>
            <source>Cost (%1/%2):</source>
            <translation>Coût (%1/%2) :</translation>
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
            <translation>pi</translation>
        </message>
        <message>
            <source>sf.</source>
            <translation>pi²</translation>
        </message>
    </context>
    <context>
        <name>CElementPropPage</name>
        <message>
            <source>Stock length of one piece</source>
            <translation>Longueur commerciale d'une pièce</translation>
        </message>
        <message>
            <source>The product of this element</source>
            <translation>Le produit de cet élément</translation>
        </message>
        <message>
            <source>Prod&amp;uct:</source>
            <translation>Produ&amp;it :</translation>
        </message>
        <message>
            <source>The colour of the chosen product</source>
            <translation>La couleur du produit choisi</translation>
        </message>
        <message>
            <source>C&amp;olour:</source>
            <translation>C&amp;ouleur :</translation>
        </message>
        <message>
            <source>ID Number:</source>
            <translation>Numéro ID :</translation>
        </message>
        <message>
            <source>Width of the visible face</source>
            <translation>Largeur de la semelle visible</translation>
        </message>
        <message>
            <source>Face:</source>
            <translation>Semelle :</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Longueur :</translation>
        </message>
        <message>
            <source>Data sheet:</source>
            <translation>Fiche technique :</translation>
        </message>
        <message>
            <source>Price and installation</source>
            <translation>Prix et pose</translation>
        </message>
        <message>
            <source>Price per unit before the discount</source>
            <translation>Prix unitaire avant remise</translation>
        </message>
        <message>
            <source>Discount in percent</source>
            <translation>Remise en pourcentage</translation>
        </message>
        <message>
            <source>Installation time in hours per unit</source>
            <translation>Temps de pose en heures par unité</translation>
        </message>
        <message>
            <source>&amp;Discount (%):</source>
            <translation>&amp;Remise (%) :</translation>
        </message>
        <message>
            <source>Carpenter rate:</source>
            <translation>Taux poseur :</translation>
        </message>
        <message>
            <source>&amp;Restore Default Values</source>
            <translation>Rétablir les valeurs par &amp;défaut</translation>
        </message>
        <message>
            <source>Catalogue price and installation time, no discount</source>
            <translation>Prix catalogue et temps de pose, sans remise</translation>
        </message>
    </context>
    <context>
        <name>CEmailMessage</name>
        <message>
            <source>The address "%1" is valid, but this mail server cannot take addresses with characters beyond ASCII before the @ (it does not offer SMTPUTF8). Use another address or another server.</source>
            <translation>L'adresse « %1 » est valide, mais ce serveur de messagerie n'accepte pas d'adresses contenant des caractères hors ASCII avant le @ (il ne propose pas SMTPUTF8). Utilisez une autre adresse ou un autre serveur.</translation>
        </message>
    </context>
    <context>
        <name>CGeneralProp</name>
        <message>
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Unités</translation>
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
            <translation>&amp;pouces</translation>
        </message>
        <message>
            <source>feet</source>
            <translation>pieds</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Pas</translation>
        </message>
        <message>
            <source>Drawing step across, in the display unit</source>
            <translation>Pas de dessin horizontal, dans l'unité d'affichage</translation>
        </message>
        <message>
            <source>Drawing step up, in the display unit</source>
            <translation>Pas de dessin vertical, dans l'unité d'affichage</translation>
        </message>
        <message>
            <source>&amp;x:</source>
            <translation>&amp;x :</translation>
        </message>
        <message>
            <source>&amp;y:</source>
            <translation>&amp;y :</translation>
        </message>
        <message>
            <source>&amp;Hide Start-up Menu</source>
            <translation>Masquer le menu de &amp;démarrage</translation>
        </message>
        <message>
            <source>Start without the start-up menu</source>
            <translation>Démarrer sans le menu de démarrage</translation>
        </message>
        <message>
            <source>Enable/Disable Wizard Assistant</source>
            <translation>Activer/désactiver l'assistant</translation>
        </message>
        <message>
            <source>Create Dimension Lines</source>
            <translation>Création des cotes</translation>
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation>&amp;Automatique</translation>
        </message>
        <message>
            <source>Create the dimension lines of new rooms automatically</source>
            <translation>Créer automatiquement les cotes des nouveaux locaux</translation>
        </message>
        <message>
            <source>Result's grid font</source>
            <translation>Police du tableau de résultats</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>&amp;Changer...</translation>
        </message>
        <message>
            <source>Choose the font of the results grid</source>
            <translation>Choisir la police du tableau de résultats</translation>
        </message>
        <message>
            <source>Current Font:</source>
            <translation>Police actuelle :</translation>
        </message>
        <message>
            <source>Results Grid Font</source>
            <translation>Police du tableau de résultats</translation>
        </message>
    </context>
    <context>
        <name>CGeneralPropModel</name>
        <message>
            <source>The step must be greater than 0.</source>
            <translation>Le pas doit être supérieur à 0.</translation>
        </message>
    </context>
    <context>
        <name>CGridCutting</name>
        <message>
            <source>The stock length of the %1 (%2) is too short to cut the grid lines into pieces. The lines are left uncut; please check the %1 of the ceiling system.</source>
            <translation>La longueur commerciale du profilé « %1 » (%2) est trop courte pour couper les lignes de l'ossature en morceaux. Les lignes restent non coupées ; veuillez vérifier le profilé « %1 » du système de plafond.</translation>
        </message>
        <message>
            <source>main runner</source>
            <translation>porteur</translation>
        </message>
        <message>
            <source>channel</source>
            <translation>rail</translation>
        </message>
    </context>
    <context>
        <name>CGridLayout</name>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column lies more than %1 %2 from the origin of the drawing, across or up. So far out the layout cannot place its lines and cells to the millimetre; the ceiling system is kept as it is.</source>
            <translation>L'ossature ne peut pas être posée : un angle du local ou d'un poteau se trouve à plus de %1 %2 de l'origine du dessin, horizontalement ou verticalement. Si loin, la pose ne peut pas placer ses lignes et ses cellules au millimètre près ; le système de plafond est conservé tel quel.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column is not a number. Check the outline of the ceiling system; it is kept as it is.</source>
            <translation>L'ossature ne peut pas être posée : un angle du local ou d'un poteau n'est pas un nombre. Vérifiez le contour du système de plafond ; il est conservé tel quel.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the room is too large for the size of its module, or lies too far from the origin of the drawing. Check the module and the outline of the ceiling system.</source>
            <translation>L'ossature ne peut pas être posée : le local est trop grand pour la taille de son module, ou se trouve trop loin de l'origine du dessin. Vérifiez le module et le contour du système de plafond.</translation>
        </message>
        <message>
            <source>Main and cross lines still meet at their ends after the grid was shifted %1 times by one millimetre. The last layout is kept; change the grid shift to move the lines apart.</source>
            <translation>Les lignes principales et transversales se rejoignent encore à leurs extrémités après %1 décalages de l'ossature d'un millimètre. La dernière pose est conservée ; modifiez le décalage de l'ossature pour écarter les lignes.</translation>
        </message>
        <message>
            <source>Not every panel cell of the room could be traced. The panel count of this ceiling system is incomplete.</source>
            <translation>Toutes les cellules de dalles du local n'ont pas pu être tracées. Le nombre de dalles de ce système de plafond est incomplet.</translation>
        </message>
    </context>
    <context>
        <name>CGridSystem</name>
        <message>
            <source>Ceiling area, mm²</source>
            <translation>Surface du plafond, mm²</translation>
        </message>
        <message>
            <source>Distance between hangers, mm</source>
            <translation>Distance entre les suspentes, mm</translation>
        </message>
        <message>
            <source>Largest distance of a hanger to the wall, mm</source>
            <translation>Distance maximale d’une suspente au mur, mm</translation>
        </message>
    </context>
    <context>
        <name>CGridSystemFile</name>
        <message>
            <source>The ceiling system file "%1" cannot be read.</source>
            <translation>Impossible de lire le fichier de système de plafond « %1 ».</translation>
        </message>
        <message>
            <source>The ceiling system file "%1" was not written: it would hold a value that cannot be read back (%2).</source>
            <translation>Le fichier de système de plafond « %1 » n'a pas été écrit : il contiendrait une valeur qui ne peut pas être relue (%2).</translation>
        </message>
        <message>
            <source>bytes after the record</source>
            <translation>des octets après l'enregistrement</translation>
        </message>
        <message>
            <source>values outside their ranges</source>
            <translation>des valeurs hors de leurs plages</translation>
        </message>
        <message>
            <source>values no ceiling system holds</source>
            <translation>des valeurs qu'aucun système de plafond ne contient</translation>
        </message>
        <message>
            <source>The file is damaged or incomplete (%1).</source>
            <translation>Le fichier est endommagé ou incomplet (%1).</translation>
        </message>
    </context>
    <context>
        <name>CHangersProp</name>
        <message>
            <source>Tick the accessories that go with this hanger</source>
            <translation>Cocher les accessoires qui vont avec cette suspente</translation>
        </message>
        <message>
            <source>Select a ticked accessory to edit its price, discount and installation time</source>
            <translation>Sélectionner un accessoire coché pour modifier son prix, sa remise et son temps de pose</translation>
        </message>
        <message>
            <source>&amp;Accessories for this hanger:</source>
            <translation>&amp;Accessoires pour cette suspente :</translation>
        </message>
        <message>
            <source>Length Min:</source>
            <translation>Longueur min. :</translation>
        </message>
        <message>
            <source>Length Max:</source>
            <translation>Longueur max. :</translation>
        </message>
    </context>
    <context>
        <name>CHttpClient</name>
        <message>
            <source>The server could not be found.</source>
            <translation>Le serveur est introuvable.</translation>
        </message>
        <message>
            <source>The server could not be reached.</source>
            <translation>Le serveur est injoignable.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>Le serveur n'a pas répondu à temps.</translation>
        </message>
        <message>
            <source>The connection to the server broke off before the transfer was complete.</source>
            <translation>La connexion au serveur a été interrompue avant la fin du transfert.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>Impossible d'établir une connexion sécurisée avec le serveur.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>La réponse du serveur est incompréhensible.</translation>
        </message>
        <message>
            <source>The transfer failed.</source>
            <translation>Le transfert a échoué.</translation>
        </message>
    </context>
    <context>
        <name>CLanguageProp</name>
        <message>
            <source>Regional Settings</source>
            <translation>Paramètres régionaux</translation>
        </message>
        <message>
            <source>The language of the program; it changes when the options are confirmed</source>
            <translation>La langue du programme ; elle change dès que les options sont validées</translation>
        </message>
        <message>
            <source>The country whose product database is used</source>
            <translation>Le pays dont la base de données produits est utilisée</translation>
        </message>
        <message>
            <source>Program &amp;Language:</source>
            <translation>&amp;Langue du programme :</translation>
        </message>
        <message>
            <source>&amp;Country Data File:</source>
            <translation>&amp;Fichier de données pays :</translation>
        </message>
        <message>
            <source>Local Currency</source>
            <translation>Monnaie locale</translation>
        </message>
        <message>
            <source>1 EUR  =</source>
            <translation>1 EUR  =</translation>
        </message>
        <message>
            <source>Units of the local currency for one unit of the data file's currency</source>
            <translation>Unités de la monnaie locale pour une unité de la monnaie du fichier de données</translation>
        </message>
        <message>
            <source>Code of the local currency</source>
            <translation>Code de la monnaie locale</translation>
        </message>
        <message>
            <source>Applied to the Country Data File</source>
            <translation>Appliqué au fichier de données pays</translation>
        </message>
        <message>
            <source>Global Discount</source>
            <translation>Remise globale</translation>
        </message>
        <message>
            <source>Discount on panels, in percent</source>
            <translation>Remise sur les dalles, en pourcentage</translation>
        </message>
        <message>
            <source>Discount on components other than panels, in percent</source>
            <translation>Remise sur les composants autres que les dalles, en pourcentage</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Dalles :</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Autres composants :</translation>
        </message>
        <message>
            <source>Used when reading prices from the original database file</source>
            <translation>Utilisé lors de la lecture des prix depuis le fichier de base de données d'origine</translation>
        </message>
    </context>
    <context>
        <name>CLanguagePropModel</name>
        <message>
            <source>The settings database names the data files "%1" and "%2" for this country. Only file names without a folder are accepted; the data files in use are kept.</source>
            <translation>La base de paramètres indique les fichiers de données « %1 » et « %2 » pour ce pays. Seuls des noms de fichier sans dossier sont acceptés ; les fichiers de données en service sont conservés.</translation>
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
            <translation>Légende</translation>
        </message>
        <message>
            <source>Current font:</source>
            <translation>Police actuelle :</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>Changer la &amp;police ...</translation>
        </message>
        <message>
            <source>Choose the font of the legend text</source>
            <translation>Choisir la police du texte de la légende</translation>
        </message>
        <message>
            <source>Legend Font</source>
            <translation>Police de la légende</translation>
        </message>
    </context>
    <context>
        <name>CLineGeneration</name>
        <message>
            <source>The grid cannot be laid out: the room is too large for the spacing of its lines.</source>
            <translation>L'ossature ne peut pas être posée : le local est trop grand pour l'espacement de ses lignes.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module width and the band of the main runner must give the main lines a spacing above 0.</source>
            <translation>L'ossature ne peut pas être posée : la largeur du module et la semelle du porteur doivent donner aux lignes principales un espacement supérieur à 0.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module length must give the cross lines a spacing above 0.</source>
            <translation>L'ossature ne peut pas être posée : la longueur du module doit donner aux lignes transversales un espacement supérieur à 0.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the channel distance must be above 0.</source>
            <translation>L'ossature ne peut pas être posée : l'entraxe des rails doit être supérieur à 0.</translation>
        </message>
    </context>
    <context>
        <name>CMainFrame</name>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
    </context>
    <context>
        <name>CModulePreview</name>
        <message>
            <source>One module of the grid, turned by the grid angle</source>
            <translation>Un module de l'ossature, tourné de l'angle de l'ossature</translation>
        </message>
    </context>
    <context>
        <name>COptionField</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Veuillez saisir un nombre.</translation>
        </message>
        <message>
            <source>Please enter a positive integer.</source>
            <translation>Veuillez saisir un entier positif.</translation>
        </message>
    </context>
    <context>
        <name>CPaintGalleryDlg</name>
        <message>
            <source>Quantora Gallery</source>
            <translation>Galerie Quantora</translation>
        </message>
        <message>
            <source>&amp;Insert</source>
            <translation>&amp;Insérer</translation>
        </message>
        <message>
            <source>Insert the shape at the origin of the plan</source>
            <translation>Insérer la forme à l'origine du plan</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Supprimer</translation>
        </message>
        <message>
            <source>Remove the shape from the gallery</source>
            <translation>Retirer la forme de la galerie</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
    </context>
    <context>
        <name>CPanelsProp</name>
        <message>
            <source>List only the panels of this product range</source>
            <translation>Lister uniquement les dalles de cette gamme de produits</translation>
        </message>
        <message>
            <source>T&amp;ype:</source>
            <translation>T&amp;ype :</translation>
        </message>
        <message>
            <source>Sound Absorption:</source>
            <translation>Absorption acoustique :</translation>
        </message>
        <message>
            <source>Sound absorption coefficient of the panel</source>
            <translation>Coefficient d'absorption acoustique de la dalle</translation>
        </message>
        <message>
            <source>Sound Attenuation:</source>
            <translation>Atténuation acoustique :</translation>
        </message>
        <message>
            <source>Sound attenuation of the panel in dB</source>
            <translation>Atténuation acoustique de la dalle en dB</translation>
        </message>
        <message>
            <source>Light Reflectance:</source>
            <translation>Réflexion lumineuse :</translation>
        </message>
        <message>
            <source>Light reflectance of the panel's surface</source>
            <translation>Réflexion lumineuse de la surface de la dalle</translation>
        </message>
    </context>
    <context>
        <name>CProfile</name>
        <message>
            <source>The setting %1 in "%2" is "%3", not a whole number from %4 to %5.</source>
            <translation>Le paramètre %1 dans « %2 » vaut « %3 », qui n'est pas un nombre entier de %4 à %5.</translation>
        </message>
        <message>
            <source>The setting %1 of %2 in "%3" is "%4", not a whole number from %5 to %6.</source>
            <translation>Le paramètre %1 de la section %2 dans « %3 » vaut « %4 », qui n'est pas un nombre entier de %5 à %6.</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPP</name>
        <message>
            <source>Basic Info</source>
            <translation>Infos de base</translation>
        </message>
        <message>
            <source>The name of the project, as the reports show it</source>
            <translation>Le nom du projet, tel que l'affichent les rapports</translation>
        </message>
        <message>
            <source>Project &amp;Name:</source>
            <translation>&amp;Nom du projet :</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>&amp;Date :</translation>
        </message>
        <message>
            <source>&amp;Set a date</source>
            <translation>&amp;Fixer une date</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPPModel</name>
        <message>
            <source>The project's date "%1" cannot be read as a date. It is kept as it is unless you change the date.</source>
            <translation>La date « %1 » du projet ne peut pas être lue comme une date. Elle est conservée telle quelle tant que vous ne modifiez pas la date.</translation>
        </message>
        <message>
            <source>The project's date "%1" can be read as more than one day:
%2
It is kept as it is unless you set a date.</source>
            <translation>La date « %1 » du projet peut être lue comme plus d'un jour :
%2
Elle est conservée telle quelle tant que vous ne fixez pas de date.</translation>
        </message>
    </context>
    <context>
        <name>CPropertySheet</name>
        <message>
            <source>&amp;Apply</source>
            <translation>&amp;Appliquer</translation>
        </message>
        <message>
            <source>Store the changes and keep the window open</source>
            <translation>Enregistrer les modifications et garder la fenêtre ouverte</translation>
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Précédent</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;Suivant &gt;</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Terminer</translation>
        </message>
    </context>
    <context>
        <name>CQtSoundPlayer</name>
        <message>
            <source>The sounds cannot be played: %1</source>
            <translation>Impossible de lire les sons : %1</translation>
        </message>
        <message>
            <source>No sound output device is available.</source>
            <translation>Aucun périphérique de sortie audio n'est disponible.</translation>
        </message>
        <message>
            <source>The sound file %1 cannot be played: it is not a WAV file that the sound system can decode.</source>
            <translation>Le fichier audio %1 ne peut pas être lu : ce n'est pas un fichier WAV que le système audio peut décoder.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraApp</name>
        <message>
            <source>%1 The default %2 is used.</source>
            <translation>%1 La valeur par défaut %2 est utilisée.</translation>
        </message>
        <message>
            <source>The settings database names the data file "%1" for %2. Only a file name without a folder is accepted; the data files in use are kept.</source>
            <translation>La base de paramètres indique le fichier de données « %1 » pour %2. Seul un nom de fichier sans dossier est accepté ; les fichiers de données en service sont conservés.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraDoc</name>
        <message>
            <source>The previous state of the project could not be restored: %1</source>
            <translation>Impossible de rétablir l'état précédent du projet : %1</translation>
        </message>
        <message>
            <source>The project "%1" cannot be opened: %2</source>
            <translation>Impossible d'ouvrir le projet « %1 » : %2</translation>
        </message>
        <message>
            <source>The project "%1" cannot be read: the file is damaged or incomplete (%2).</source>
            <translation>Impossible de lire le projet « %1 » : le fichier est endommagé ou incomplet (%2).</translation>
        </message>
        <message>
            <source>The saved hours and extraordinary costs of the project "%1" could not be read; they are set to 0.</source>
            <translation>Les heures et frais exceptionnels enregistrés du projet « %1 » sont illisibles ; ils sont mis à 0.</translation>
        </message>
        <message>
            <source>project space %1 of %2 by %3 %4 across and %5 %4 up</source>
            <translation>l'espace du projet %1 sur %2 de %3 %4 horizontalement et de %5 %4 verticalement</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. Each of these project spaces has been moved as a whole (rooms, columns, dimension lines and annotations) by whole metres, so that it lies within that distance: %4. The file changes only when the project is saved.</source>
            <translation>Le projet « %1 » a été dessiné à plus de %2 %3 de l'origine du dessin, horizontalement ou verticalement, là où l'ossature ne peut pas être posée. Chacun de ces espaces du projet a été déplacé d'un seul bloc (locaux, poteaux, lignes de cote et annotations) d'un nombre entier de mètres, de sorte qu'il se trouve en deçà de cette distance : %4. Le fichier ne change que lorsque le projet est enregistré.</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. It has been moved as a whole (rooms, columns, dimension lines and annotations) by %4 %3 across and %5 %3 up, so that it lies within that distance. The file changes only when the project is saved.</source>
            <translation>Le projet « %1 » a été dessiné à plus de %2 %3 de l'origine du dessin, horizontalement ou verticalement, là où l'ossature ne peut pas être posée. Il a été déplacé d'un seul bloc (locaux, poteaux, lignes de cote et annotations) de %4 %3 horizontalement et de %5 %3 verticalement, de sorte qu'il se trouve en deçà de cette distance. Le fichier ne change que lorsque le projet est enregistré.</translation>
        </message>
        <message>
            <source>The project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the project is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>Le projet « %1 » est trop étendu pour le dessin : ses locaux et poteaux s'étendent sur %4 %3 horizontalement et %5 %3 verticalement, et l'ossature ne peut être posée qu'à moins de %2 %3 de l'origine du dessin, dans chaque sens. Aucun déplacement ne les ramène tous en deçà de cette distance : le projet reste donc là où le fichier le place, et ses systèmes de plafond ayant un angle au-delà de cette distance ne sont pas posés.</translation>
        </message>
        <message>
            <source>Project space %6 of %7 of the project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the space is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>L'espace %6 sur %7 du projet « %1 » est trop étendu pour le dessin : ses locaux et poteaux s'étendent sur %4 %3 horizontalement et %5 %3 verticalement, et l'ossature ne peut être posée qu'à moins de %2 %3 de l'origine du dessin, dans chaque sens. Aucun déplacement ne les ramène tous en deçà de cette distance : l'espace reste donc là où le fichier le place, et ses systèmes de plafond ayant un angle au-delà de cette distance ne sont pas posés.</translation>
        </message>
        <message>
            <source>The project was not saved to "%1": it holds a value that could not be read back (%2). The file is left as it was.</source>
            <translation>Le projet n'a pas été enregistré dans « %1 » : il contient une valeur qui ne pourrait pas être relue (%2). Le fichier reste inchangé.</translation>
        </message>
        <message>
            <source>The project could not be saved to "%1": %2</source>
            <translation>Impossible d'enregistrer le projet dans « %1 » : %2</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Sans titre</translation>
        </message>
        <message>
            <source>The area must be a number from 0 to %1.</source>
            <translation>La surface doit être un nombre entre 0 et %1.</translation>
        </message>
        <message>
            <source>Quantora Files (*.quantora)</source>
            <translation>Fichiers Quantora (*.quantora)</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Enregistrer sous</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>Enregistrer les modifications de %1 ?</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraView</name>
        <message>
            <source>Print Setup</source>
            <translation>Configuration de l'impression</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Export ceiling system as XML</source>
            <translation>Exporter le système de plafond en XML</translation>
        </message>
        <message>
            <source>XML files (*.xml)</source>
            <translation>Fichiers XML (*.xml)</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nouveau</translation>
        </message>
    </context>
    <context>
        <name>CReportProp</name>
        <message>
            <source>Paths</source>
            <translation>Chemins</translation>
        </message>
        <message>
            <source>Report Template Source Path</source>
            <translation>Chemin source des modèles de rapport</translation>
        </message>
        <message>
            <source>Folder of the guide-specification templates</source>
            <translation>Dossier des modèles de descriptif</translation>
        </message>
        <message>
            <source>&amp;Path:</source>
            <translation>&amp;Chemin :</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Parcourir...</translation>
        </message>
        <message>
            <source>Choose the folder of the guide-specification templates</source>
            <translation>Choisir le dossier des modèles de descriptif</translation>
        </message>
        <message>
            <source>Current Report Template:</source>
            <translation>Modèle de rapport actuel :</translation>
        </message>
    </context>
    <context>
        <name>CResultsGrid</name>
        <message>
            <source>Ceiling Quantora Results</source>
            <translation>Résultats de Ceiling Quantora</translation>
        </message>
    </context>
    <context>
        <name>CResultsView</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Veuillez saisir un nombre.</translation>
        </message>
        <message>
            <source>Text File (*.txt);;HTML Format (*.html)</source>
            <translation>Fichier texte (*.txt);;Format HTML (*.html)</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Exporter les résultats</translation>
        </message>
    </context>
    <context>
        <name>CReverberationPanel</name>
        <message>
            <source> Reverberation Time </source>
            <translation> Temps de réverbération </translation>
        </message>
        <message>
            <source>&amp;Freq.:</source>
            <translation>&amp;Fréq. :</translation>
        </message>
        <message>
            <source>Octave band (Hz) of the times shown</source>
            <translation>Bande d'octave (Hz) des temps affichés</translation>
        </message>
        <message>
            <source>With&amp;out Treatm.</source>
            <translation>Sa&amp;ns traitement</translation>
        </message>
        <message>
            <source> Apply &amp;Treatm.</source>
            <translation> Avec &amp;traitement</translation>
        </message>
        <message>
            <source>Compute the reverberation time without treatment</source>
            <translation>Calculer le temps de réverbération sans traitement</translation>
        </message>
        <message>
            <source>Compute the reverberation time with treatment</source>
            <translation>Calculer le temps de réverbération avec traitement</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time without treatment sounds</source>
            <translation>Écouter comment sonne un local ayant le temps à 500 Hz sans traitement</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time with treatment sounds</source>
            <translation>Écouter comment sonne un local ayant le temps à 500 Hz avec traitement</translation>
        </message>
        <message>
            <source>Play the demonstration without treatment</source>
            <translation>Lire la démonstration sans traitement</translation>
        </message>
        <message>
            <source>Play the demonstration with treatment</source>
            <translation>Lire la démonstration avec traitement</translation>
        </message>
    </context>
    <context>
        <name>CSelectPropertySheetModel</name>
        <message>
            <source>Wedges</source>
            <translation>Cales</translation>
        </message>
        <message>
            <source>Hanger Bracket</source>
            <translation>Étrier de suspente</translation>
        </message>
        <message>
            <source>Z-Section Clip</source>
            <translation>Clip profilé Z</translation>
        </message>
        <message>
            <source>Main Runner Connectors</source>
            <translation>Éclisses de porteurs</translation>
        </message>
        <message>
            <source>Wall Connector</source>
            <translation>Raccord mural</translation>
        </message>
        <message>
            <source>MR &lt;-&gt; Spring Bar Connector</source>
            <translation>Raccord porteur &lt;-&gt; rail à ressort</translation>
        </message>
        <message>
            <source>Spring Bar Connector</source>
            <translation>Raccord de rail à ressort</translation>
        </message>
        <message>
            <source>Plug-in Clip</source>
            <translation>Clip enfichable</translation>
        </message>
        <message>
            <source>Security Clip</source>
            <translation>Clip de sécurité</translation>
        </message>
        <message>
            <source>C&amp;W Wedges</source>
            <translation>Cales C&amp;W</translation>
        </message>
        <message>
            <source>L Wedges</source>
            <translation>Cales L</translation>
        </message>
        <message>
            <source>Accessories</source>
            <translation>Accessoires</translation>
        </message>
        <message>
            <source>This project keeps the currency it was made in, %1, and its ceiling items are priced in %1. The product data are now used in %2, so the items of this project cannot be chosen from them. A new project takes %2.</source>
            <translation>Ce projet conserve la devise dans laquelle il a été créé, %1, et ses éléments de plafond sont chiffrés en %1. Les données produits sont désormais utilisées en %2 : les éléments de ce projet ne peuvent donc pas y être choisis. Un nouveau projet utilise %2.</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Dalles</translation>
        </message>
        <message>
            <source>Hangers</source>
            <translation>Suspentes</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Cornières de rive</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Luminaire</translation>
        </message>
    </context>
    <context>
        <name>CServices</name>
        <message>
            <source>No more than 255 different panel and light combinations can be placed in one space. Use one of the combinations already placed.</source>
            <translation>Un même espace ne peut pas contenir plus de 255 combinaisons différentes de dalles et de luminaires. Utilisez une des combinaisons déjà placées.</translation>
        </message>
    </context>
    <context>
        <name>CSmtpSender</name>
        <message>
            <source>The server did not accept the user name or the password.</source>
            <translation>Le serveur n'a pas accepté le nom d'utilisateur ou le mot de passe.</translation>
        </message>
        <message>
            <source>The server offers no encrypted connection, which the message needs.</source>
            <translation>Le serveur ne propose pas de connexion chiffrée, dont le message a besoin.</translation>
        </message>
        <message>
            <source>The server refused to go on.</source>
            <translation>Le serveur a refusé de continuer.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>La réponse du serveur est incompréhensible.</translation>
        </message>
        <message>
            <source>The SMTP server could not be found.</source>
            <translation>Le serveur SMTP est introuvable.</translation>
        </message>
        <message>
            <source>The SMTP server could not be reached.</source>
            <translation>Le serveur SMTP est injoignable.</translation>
        </message>
        <message>
            <source>The local address to send from (Bind To) cannot be used.</source>
            <translation>L'adresse locale d'envoi (Bind To) ne peut pas être utilisée.</translation>
        </message>
        <message>
            <source>The SMTP server stopped answering.</source>
            <translation>Le serveur SMTP ne répond plus.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>Impossible d'établir une connexion sécurisée avec le serveur.</translation>
        </message>
        <message>
            <source>The server refused the message.</source>
            <translation>Le serveur a refusé le message.</translation>
        </message>
        <message>
            <source>The connection to the server broke off.</source>
            <translation>La connexion au serveur a été interrompue.</translation>
        </message>
        <message>
            <source>The message could not be sent.</source>
            <translation>Le message n'a pas pu être envoyé.</translation>
        </message>
        <message>
            <source>%1 (server: %2)</source>
            <translation>%1 (serveur : %2)</translation>
        </message>
    </context>
    <context>
        <name>CSplashWnd</name>
        <message>
            <source>Suspended ceiling planning</source>
            <translation>Calepinage de plafonds suspendus</translation>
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
            <translation>%1 non posé</translation>
        </message>
        <message>
            <source>Ceiling system</source>
            <translation>Système de plafond</translation>
        </message>
    </context>
    <context>
        <name>CTextDlgModel</name>
        <message>
            <source>New Gallery Item</source>
            <translation>Nouvel élément de galerie</translation>
        </message>
        <message>
            <source>Text Annotation</source>
            <translation>Annotation de texte</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nom :</translation>
        </message>
        <message>
            <source>Type the name of the new gallery item:</source>
            <translation>Saisissez le nom du nouvel élément de galerie :</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Texte :</translation>
        </message>
        <message>
            <source>Enter a text and press OK, or press Cancel.</source>
            <translation>Saisissez un texte et cliquez sur OK, ou cliquez sur Annuler.</translation>
        </message>
        <message>
            <source>A ceiling system name cannot contain "/", "\", ".." or control characters, cannot begin with a dot and has at most %1 characters.</source>
            <translation>Le nom d’un système de plafond ne peut contenir ni « / », ni « \ », ni « .. », ni caractères de contrôle, ne peut pas commencer par un point et compte au plus %1 caractères.</translation>
        </message>
        <message>
            <source>A file with this name already exists. Enter another name.</source>
            <translation>Un fichier portant ce nom existe déjà. Saisissez un autre nom.</translation>
        </message>
    </context>
    <context>
        <name>CWebDownload</name>
        <message>
            <source>Update Product Data via Internet</source>
            <translation>Mise à jour des données produits par Internet</translation>
        </message>
        <message>
            <source>Checking for product data updates ...</source>
            <translation>Recherche de mises à jour des données produits ...</translation>
        </message>
        <message>
            <source>Steps of the check</source>
            <translation>Étapes de la vérification</translation>
        </message>
        <message>
            <source>Data of the current file received</source>
            <translation>Données reçues du fichier en cours</translation>
        </message>
        <message>
            <source>Stop the check; files downloaded so far are discarded</source>
            <translation>Arrêter la vérification ; les fichiers déjà téléchargés sont abandonnés</translation>
        </message>
        <message>
            <source>Cancelling ...</source>
            <translation>Annulation ...</translation>
        </message>
    </context>
    <context>
        <name>CZoomBox</name>
        <message>
            <source>Graphic Zoom</source>
            <translation>Zoom graphique</translation>
        </message>
        <message>
            <source>Text Zoom</source>
            <translation>Zoom texte</translation>
        </message>
        <message>
            <source>Zoom of the drawing in percent</source>
            <translation>Zoom du dessin en pourcentage</translation>
        </message>
        <message>
            <source>Size of the results text in percent</source>
            <translation>Taille du texte des résultats en pourcentage</translation>
        </message>
    </context>
    <context>
        <name>Command</name>
        <message>
            <source>The command could not be completed.</source>
            <translation>La commande n'a pas pu être exécutée.</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>&amp;Ligne</translation>
        </message>
        <message>
            <source>Draw a line</source>
            <translation>Tracer une ligne</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Ligne</translation>
        </message>
        <message>
            <source>&amp;Rectangle</source>
            <translation>&amp;Rectangle</translation>
        </message>
        <message>
            <source>Draw a rectangle</source>
            <translation>Tracer un rectangle</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>Rectangle</translation>
        </message>
        <message>
            <source>R&amp;ound Rectangle</source>
            <translation>Rectangle arrond&amp;i</translation>
        </message>
        <message>
            <source>Draw a rectangle with round corners</source>
            <translation>Tracer un rectangle aux coins arrondis</translation>
        </message>
        <message>
            <source>Round Rectangle</source>
            <translation>Rectangle arrondi</translation>
        </message>
        <message>
            <source>&amp;Circle</source>
            <translation>&amp;Cercle</translation>
        </message>
        <message>
            <source>Draw a circle from its centre</source>
            <translation>Tracer un cercle à partir de son centre</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Cercle</translation>
        </message>
        <message>
            <source>&amp;Arrow</source>
            <translation>&amp;Flèche</translation>
        </message>
        <message>
            <source>Draw an arrow</source>
            <translation>Tracer une flèche</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>Flèche</translation>
        </message>
        <message>
            <source>&amp;Double Arrow</source>
            <translation>&amp;Double flèche</translation>
        </message>
        <message>
            <source>Draw an arrow with two heads</source>
            <translation>Tracer une flèche à deux pointes</translation>
        </message>
        <message>
            <source>Double Arrow</source>
            <translation>Double flèche</translation>
        </message>
        <message>
            <source>&amp;Text</source>
            <translation>&amp;Texte</translation>
        </message>
        <message>
            <source>Write a text on the plan</source>
            <translation>Écrire un texte sur le plan</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>&amp;Polygon</source>
            <translation>&amp;Polygone</translation>
        </message>
        <message>
            <source>Draw a line through several points; the right button ends it</source>
            <translation>Tracer une ligne par plusieurs points ; le bouton droit la termine</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>Polygone</translation>
        </message>
        <message>
            <source>&amp;Gallery ...</source>
            <translation>&amp;Galerie ...</translation>
        </message>
        <message>
            <source>Insert a shape kept in the gallery</source>
            <translation>Insérer une forme conservée dans la galerie</translation>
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
            <translation>Trait fin</translation>
        </message>
        <message>
            <source>Line weight 1</source>
            <translation>Épaisseur de trait 1</translation>
        </message>
        <message>
            <source>&amp;2</source>
            <translation>&amp;2</translation>
        </message>
        <message>
            <source>Medium line</source>
            <translation>Trait moyen</translation>
        </message>
        <message>
            <source>Line weight 2</source>
            <translation>Épaisseur de trait 2</translation>
        </message>
        <message>
            <source>&amp;3</source>
            <translation>&amp;3</translation>
        </message>
        <message>
            <source>Thick line</source>
            <translation>Trait épais</translation>
        </message>
        <message>
            <source>Line weight 3</source>
            <translation>Épaisseur de trait 3</translation>
        </message>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Déplacer</translation>
        </message>
        <message>
            <source>Move the shape with the mouse</source>
            <translation>Déplacer la forme avec la souris</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>Déplacer le &amp;point</translation>
        </message>
        <message>
            <source>Move the polygon's point with the mouse</source>
            <translation>Déplacer le point du polygone avec la souris</translation>
        </message>
        <message>
            <source>Co&amp;lour</source>
            <translation>C&amp;ouleur</translation>
        </message>
        <message>
            <source>Choose the shape's colour</source>
            <translation>Choisir la couleur de la forme</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>Modifier le &amp;texte</translation>
        </message>
        <message>
            <source>Change the text</source>
            <translation>Modifier le texte</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copier</translation>
        </message>
        <message>
            <source>Copy the shape</source>
            <translation>Copier la forme</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>Supprim&amp;er</translation>
        </message>
        <message>
            <source>Delete the shape</source>
            <translation>Supprimer la forme</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Ajouter à la &amp;galerie</translation>
        </message>
        <message>
            <source>Keep the shape in the gallery</source>
            <translation>Conserver la forme dans la galerie</translation>
        </message>
        <message>
            <source>&amp;Export Results...</source>
            <translation>&amp;Exporter les résultats...</translation>
        </message>
        <message>
            <source>Save the results page as text or HTML</source>
            <translation>Enregistrer la page de résultats en texte ou en HTML</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Exporter les résultats</translation>
        </message>
        <message>
            <source>Print Active Results Page</source>
            <translation>Imprimer la page de résultats active</translation>
        </message>
        <message>
            <source>Print the results page shown</source>
            <translation>Imprimer la page de résultats affichée</translation>
        </message>
        <message>
            <source>Send By E&amp;mail...</source>
            <translation>Envoyer par e-&amp;mail...</translation>
        </message>
        <message>
            <source>Send the results page by e-mail</source>
            <translation>Envoyer la page de résultats par e-mail</translation>
        </message>
        <message>
            <source>Send By Email</source>
            <translation>Envoyer par e-mail</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nouveau</translation>
        </message>
        <message>
            <source>Create a new project</source>
            <translation>Créer un nouveau projet</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nouveau</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Ouvrir...</translation>
        </message>
        <message>
            <source>Open an existing project</source>
            <translation>Ouvrir un projet existant</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Ouvrir ce projet</translation>
        </message>
        <message>
            <source>&amp;4</source>
            <translation>&amp;4</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Quit the application; prompts to save projects</source>
            <translation>Quitter l'application ; propose d'enregistrer les projets</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>&amp;About Ceiling Quantora from Korvandel...</source>
            <translation>À &amp;propos de Ceiling Quantora de Korvandel...</translation>
        </message>
        <message>
            <source>Display program information, version number and copyright</source>
            <translation>Afficher les informations sur le programme, le numéro de version et le copyright</translation>
        </message>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Help &amp;Topics</source>
            <translation>&amp;Rubriques d'aide</translation>
        </message>
        <message>
            <source>List Help topics</source>
            <translation>Lister les rubriques d'aide</translation>
        </message>
        <message>
            <source>Help Topics</source>
            <translation>Rubriques d'aide</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>Display help for the current task or command</source>
            <translation>Afficher l'aide sur la tâche ou la commande en cours</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>&amp;Barre d'outils</translation>
        </message>
        <message>
            <source>Show or hide the toolbar</source>
            <translation>Afficher ou masquer la barre d'outils</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Barre d'outils</translation>
        </message>
        <message>
            <source>&amp;OnDraw</source>
            <translation>&amp;Affichage</translation>
        </message>
        <message>
            <source>Show or hide the OnDraw toolbar</source>
            <translation>Afficher ou masquer la barre d'outils Affichage</translation>
        </message>
        <message>
            <source>Too&amp;ls</source>
            <translation>O&amp;utils</translation>
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation>Afficher ou masquer la barre d'outils Outils</translation>
        </message>
        <message>
            <source>&amp;Edit Point</source>
            <translation>Modifier le &amp;point</translation>
        </message>
        <message>
            <source>Show or hide the Edit Point toolbar</source>
            <translation>Afficher ou masquer la barre d'outils Modifier le point</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Modifier la rangée d'o&amp;ssature</translation>
        </message>
        <message>
            <source>Show or hide the Edit Grid Row toolbar</source>
            <translation>Afficher ou masquer la barre d'outils Modifier la rangée d'ossature</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zoom</translation>
        </message>
        <message>
            <source>Show or hide the Zoom toolbar</source>
            <translation>Afficher ou masquer la barre d'outils Zoom</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>&amp;Résultats</translation>
        </message>
        <message>
            <source>Show or hide the Results toolbar</source>
            <translation>Afficher ou masquer la barre d'outils Résultats</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>Po&amp;teaux</translation>
        </message>
        <message>
            <source>Show or hide the Columns toolbar</source>
            <translation>Afficher ou masquer la barre d'outils Poteaux</translation>
        </message>
        <message>
            <source>&amp;Dimlines</source>
            <translation>&amp;Cotes</translation>
        </message>
        <message>
            <source>Show or hide the Dimlines toolbar</source>
            <translation>Afficher ou masquer la barre d'outils Cotes</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>&amp;Dessin</translation>
        </message>
        <message>
            <source>Show or hide the Paint toolbar</source>
            <translation>Afficher ou masquer la barre d'outils Dessin</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>Barre d'é&amp;tat</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>Afficher ou masquer la barre d'état</translation>
        </message>
        <message>
            <source>Status Bar</source>
            <translation>Barre d'état</translation>
        </message>
        <message>
            <source>Ne&amp;xt Pane</source>
            <translation>Volet &amp;suivant</translation>
        </message>
        <message>
            <source>Switch to the next window pane</source>
            <translation>Passer au volet suivant de la fenêtre</translation>
        </message>
        <message>
            <source>Next Pane</source>
            <translation>Volet suivant</translation>
        </message>
        <message>
            <source>Pre&amp;vious Pane</source>
            <translation>Volet &amp;précédent</translation>
        </message>
        <message>
            <source>Switch back to the previous window pane</source>
            <translation>Revenir au volet précédent de la fenêtre</translation>
        </message>
        <message>
            <source>Previous Pane</source>
            <translation>Volet précédent</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>Close the active project</source>
            <translation>Fermer le projet actif</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Enregistrer</translation>
        </message>
        <message>
            <source>Save the active project</source>
            <translation>Enregistrer le projet actif</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Enregistrer &amp;sous...</translation>
        </message>
        <message>
            <source>Save the active project with a new name</source>
            <translation>Enregistrer le projet actif sous un nouveau nom</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Enregistrer sous</translation>
        </message>
        <message>
            <source>Page Set&amp;up...</source>
            <translation>&amp;Mise en page...</translation>
        </message>
        <message>
            <source>Change the printing margins and the printer</source>
            <translation>Modifier les marges d'impression et l'imprimante</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Mise en page</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>&amp;Configuration de l'impression...</translation>
        </message>
        <message>
            <source>Change the printer and printing options</source>
            <translation>Modifier l'imprimante et les options d'impression</translation>
        </message>
        <message>
            <source>Print Setup</source>
            <translation>Configuration de l'impression</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimer...</translation>
        </message>
        <message>
            <source>Print the drawing</source>
            <translation>Imprimer le dessin</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Print &amp;Direct</source>
            <translation>Impression &amp;directe</translation>
        </message>
        <message>
            <source>Print the drawing without asking</source>
            <translation>Imprimer le dessin sans confirmation</translation>
        </message>
        <message>
            <source>Print Direct</source>
            <translation>Impression directe</translation>
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation>&amp;Aperçu avant impression</translation>
        </message>
        <message>
            <source>Show the printed pages</source>
            <translation>Afficher les pages imprimées</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <translation>Aperçu avant impression</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Annuler</translation>
        </message>
        <message>
            <source>Undo the last change</source>
            <translation>Annuler la dernière modification</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Rétablir</translation>
        </message>
        <message>
            <source>Redo the change undone last</source>
            <translation>Rétablir la dernière modification annulée</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rétablir</translation>
        </message>
        <message>
            <source>Drawing &amp;Step On/Off</source>
            <translation>&amp;Pas de dessin oui/non</translation>
        </message>
        <message>
            <source>Show the drawing step and snap to it</source>
            <translation>Afficher le pas de dessin et s'y accrocher</translation>
        </message>
        <message>
            <source>Drawing Step</source>
            <translation>Pas de dessin</translation>
        </message>
        <message>
            <source>Draw Shap&amp;e</source>
            <translation>Afficher la &amp;forme</translation>
        </message>
        <message>
            <source>Show room outlines and columns</source>
            <translation>Afficher les contours des locaux et les poteaux</translation>
        </message>
        <message>
            <source>Draw Shape</source>
            <translation>Afficher la forme</translation>
        </message>
        <message>
            <source>Draw Secondary Grid/Spacer &amp;Bar</source>
            <translation>Afficher l'oss&amp;ature secondaire/la barre d'écartement</translation>
        </message>
        <message>
            <source>Show the secondary grid</source>
            <translation>Afficher l'ossature secondaire</translation>
        </message>
        <message>
            <source>Draw Secondary Grid</source>
            <translation>Afficher l'ossature secondaire</translation>
        </message>
        <message>
            <source>Draw &amp;Main Runners</source>
            <translation>Afficher les &amp;porteurs</translation>
        </message>
        <message>
            <source>Show the main runners</source>
            <translation>Afficher les porteurs</translation>
        </message>
        <message>
            <source>Draw Main Runners</source>
            <translation>Afficher les porteurs</translation>
        </message>
        <message>
            <source>Draw &amp;Long Cross Tees</source>
            <translation>Afficher les entretoises &amp;longues</translation>
        </message>
        <message>
            <source>Show the long cross tees</source>
            <translation>Afficher les entretoises longues</translation>
        </message>
        <message>
            <source>Draw Long Cross Tees</source>
            <translation>Afficher les entretoises longues</translation>
        </message>
        <message>
            <source>Draw S&amp;hort Cross Tees</source>
            <translation>Afficher les entretoises &amp;courtes</translation>
        </message>
        <message>
            <source>Show the short cross tees</source>
            <translation>Afficher les entretoises courtes</translation>
        </message>
        <message>
            <source>Draw Short Cross Tees</source>
            <translation>Afficher les entretoises courtes</translation>
        </message>
        <message>
            <source>Draw &amp;Dimensions</source>
            <translation>Afficher les c&amp;otes</translation>
        </message>
        <message>
            <source>Show the dimension lines</source>
            <translation>Afficher les lignes de cote</translation>
        </message>
        <message>
            <source>Draw Dimensions</source>
            <translation>Afficher les cotes</translation>
        </message>
        <message>
            <source>Draw H&amp;angers</source>
            <translation>Afficher les &amp;suspentes</translation>
        </message>
        <message>
            <source>Show the hangers</source>
            <translation>Afficher les suspentes</translation>
        </message>
        <message>
            <source>Draw Hangers</source>
            <translation>Afficher les suspentes</translation>
        </message>
        <message>
            <source>Draw &amp;Cells</source>
            <translation>Afficher les cell&amp;ules</translation>
        </message>
        <message>
            <source>Show the panel cells</source>
            <translation>Afficher les cellules de dalles</translation>
        </message>
        <message>
            <source>Draw Cells</source>
            <translation>Afficher les cellules</translation>
        </message>
        <message>
            <source>&amp;Graphics/Text Results</source>
            <translation>Résultats &amp;graphiques/texte</translation>
        </message>
        <message>
            <source>Switch between the drawing and the results</source>
            <translation>Basculer entre le dessin et les résultats</translation>
        </message>
        <message>
            <source>Graphics/Text</source>
            <translation>Graphique/Texte</translation>
        </message>
        <message>
            <source>&amp;Centre drawings</source>
            <translation>Ce&amp;ntrer les dessins</translation>
        </message>
        <message>
            <source>Centre the drawing in the window</source>
            <translation>Centrer le dessin dans la fenêtre</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Centrer</translation>
        </message>
        <message>
            <source>Zoom &amp;in</source>
            <translation>Zoom a&amp;vant</translation>
        </message>
        <message>
            <source>Enlarge the drawing</source>
            <translation>Agrandir le dessin</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Zoom avant</translation>
        </message>
        <message>
            <source>Zoom &amp;out</source>
            <translation>Zoom a&amp;rrière</translation>
        </message>
        <message>
            <source>Reduce the drawing</source>
            <translation>Réduire le dessin</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Zoom arrière</translation>
        </message>
        <message>
            <source>C&amp;ustom zoom</source>
            <translation>Zoom &amp;personnalisé</translation>
        </message>
        <message>
            <source>Drag a rectangle to fill the window with</source>
            <translation>Tracer un rectangle dont le contenu remplira la fenêtre</translation>
        </message>
        <message>
            <source>Custom zoom</source>
            <translation>Zoom personnalisé</translation>
        </message>
        <message>
            <source>&amp;Best Fit</source>
            <translation>&amp;Ajuster à la fenêtre</translation>
        </message>
        <message>
            <source>Fit the whole drawing into the window</source>
            <translation>Ajuster tout le dessin à la fenêtre</translation>
        </message>
        <message>
            <source>Best Fit</source>
            <translation>Ajuster</translation>
        </message>
        <message>
            <source>1:1&amp;00</source>
            <translation>1:1&amp;00</translation>
        </message>
        <message>
            <source>Draw at the scale 1:100</source>
            <translation>Dessiner à l'échelle 1:100</translation>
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
            <translation>Dessiner à l'échelle 1:50</translation>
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
            <translation>Dessiner à l'échelle 1:25</translation>
        </message>
        <message>
            <source>1:25</source>
            <translation>1:25</translation>
        </message>
        <message>
            <source>&amp;Detailed</source>
            <translation>&amp;Détaillé</translation>
        </message>
        <message>
            <source>Results page Detailed</source>
            <translation>Page de résultats Détaillé</translation>
        </message>
        <message>
            <source>Detailed</source>
            <translation>Détaillé</translation>
        </message>
        <message>
            <source>&amp;Overhead and Profit</source>
            <translation>&amp;Frais généraux et bénéfice</translation>
        </message>
        <message>
            <source>Results page Overhead and Profit</source>
            <translation>Page de résultats Frais généraux et bénéfice</translation>
        </message>
        <message>
            <source>Overhead and Profit</source>
            <translation>Frais généraux et bénéfice</translation>
        </message>
        <message>
            <source>&amp;Waste</source>
            <translation>&amp;Chutes</translation>
        </message>
        <message>
            <source>Results page Waste</source>
            <translation>Page de résultats Chutes</translation>
        </message>
        <message>
            <source>Waste</source>
            <translation>Chutes</translation>
        </message>
        <message>
            <source>Order &amp;Form</source>
            <translation>&amp;Bon de commande</translation>
        </message>
        <message>
            <source>Results page Order Form</source>
            <translation>Page de résultats Bon de commande</translation>
        </message>
        <message>
            <source>Order Form</source>
            <translation>Bon de commande</translation>
        </message>
        <message>
            <source>&amp;Global Results</source>
            <translation>Résultats &amp;globaux</translation>
        </message>
        <message>
            <source>Results of every open project</source>
            <translation>Résultats de tous les projets ouverts</translation>
        </message>
        <message>
            <source>Global Results</source>
            <translation>Résultats globaux</translation>
        </message>
        <message>
            <source>Export ceiling system as X&amp;ML</source>
            <translation>E&amp;xporter le système de plafond en XML</translation>
        </message>
        <message>
            <source>Write the active ceiling system as an XML file</source>
            <translation>Écrire le système de plafond actif dans un fichier XML</translation>
        </message>
        <message>
            <source>Export XML</source>
            <translation>Exporter en XML</translation>
        </message>
        <message>
            <source>&amp;Change From/To Main Runner</source>
            <translation>&amp;Basculer porteur/entretoise</translation>
        </message>
        <message>
            <source>Swap the selected row between main runner and cross tee</source>
            <translation>Basculer la rangée sélectionnée entre porteur et entretoise</translation>
        </message>
        <message>
            <source>Main Runner</source>
            <translation>Porteur</translation>
        </message>
        <message>
            <source>Change &amp;type</source>
            <translation>Changer le &amp;type</translation>
        </message>
        <message>
            <source>Change panels or lights of the selected cells</source>
            <translation>Changer les dalles ou les luminaires des cellules sélectionnées</translation>
        </message>
        <message>
            <source>Change type</source>
            <translation>Changer le type</translation>
        </message>
        <message>
            <source>&amp;Area ...</source>
            <translation>&amp;Surface ...</translation>
        </message>
        <message>
            <source>A room given by its area alone</source>
            <translation>Un local défini uniquement par sa surface</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Surface</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>&amp;Nouvelle...</translation>
        </message>
        <message>
            <source>Grid and panels of the room</source>
            <translation>Ossature et dalles du local</translation>
        </message>
        <message>
            <source>New Grid</source>
            <translation>Nouvelle ossature</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Modifier</translation>
        </message>
        <message>
            <source>Edit the laid-out grid</source>
            <translation>Modifier l'ossature posée</translation>
        </message>
        <message>
            <source>Edit Grid</source>
            <translation>Modifier l'ossature</translation>
        </message>
        <message>
            <source>Ceiling &amp;Items...</source>
            <translation>&amp;Articles du plafond...</translation>
        </message>
        <message>
            <source>The items of the active ceiling system</source>
            <translation>Les articles du système de plafond actif</translation>
        </message>
        <message>
            <source>Ceiling Items</source>
            <translation>Articles du plafond</translation>
        </message>
        <message>
            <source>Guide sp&amp;ec ...</source>
            <translation>D&amp;escriptif ...</translation>
        </message>
        <message>
            <source>The guide specification of the ceiling system</source>
            <translation>Le descriptif du système de plafond</translation>
        </message>
        <message>
            <source>Guide spec</source>
            <translation>Descriptif</translation>
        </message>
        <message>
            <source>&amp;Acoustic...</source>
            <translation>Aco&amp;ustique...</translation>
        </message>
        <message>
            <source>The reverberation time of the room</source>
            <translation>Le temps de réverbération du local</translation>
        </message>
        <message>
            <source>Acoustic</source>
            <translation>Acoustique</translation>
        </message>
        <message>
            <source>Create Panels</source>
            <translation>Créer les dalles</translation>
        </message>
        <message>
            <source>Create panels in the cells</source>
            <translation>Créer les dalles dans les cellules</translation>
        </message>
        <message>
            <source>Context &amp;Help</source>
            <translation>Aide &amp;contextuelle</translation>
        </message>
        <message>
            <source>Help on what is clicked next</source>
            <translation>Aide sur l'élément cliqué ensuite</translation>
        </message>
        <message>
            <source>Context Help</source>
            <translation>Aide contextuelle</translation>
        </message>
        <message>
            <source>&amp;Predefined Systems ...</source>
            <translation>S&amp;ystèmes prédéfinis ...</translation>
        </message>
        <message>
            <source>Apply or store a predefined ceiling system</source>
            <translation>Appliquer ou enregistrer un système de plafond prédéfini</translation>
        </message>
        <message>
            <source>Predefined Systems</source>
            <translation>Systèmes prédéfinis</translation>
        </message>
        <message>
            <source>Pro&amp;ject Details ...</source>
            <translation>&amp;Détails du projet ...</translation>
        </message>
        <message>
            <source>Project name, date and customer</source>
            <translation>Nom du projet, date et client</translation>
        </message>
        <message>
            <source>Project Details</source>
            <translation>Détails du projet</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <translation>&amp;Options...</translation>
        </message>
        <message>
            <source>Program options</source>
            <translation>Options du programme</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Internet &amp;Update ...</source>
            <translation>&amp;Mise à jour Internet ...</translation>
        </message>
        <message>
            <source>Update the product data via Internet</source>
            <translation>Mettre à jour les données produits par Internet</translation>
        </message>
        <message>
            <source>Internet Update</source>
            <translation>Mise à jour Internet</translation>
        </message>
        <message>
            <source>Korvandel &amp;Web Site</source>
            <translation>Site &amp;Web Korvandel</translation>
        </message>
        <message>
            <source>Open the manufacturer's web site</source>
            <translation>Ouvrir le site Web du fabricant</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>Site Web</translation>
        </message>
        <message>
            <source>Show the results dialog</source>
            <translation>Afficher la boîte de dialogue des résultats</translation>
        </message>
        <message>
            <source>Cancel tool</source>
            <translation>Annuler l'outil</translation>
        </message>
        <message>
            <source>Give up the tool in progress</source>
            <translation>Abandonner l'outil en cours</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Point edit ended</source>
            <translation>Modification de point terminée</translation>
        </message>
        <message>
            <source>Zoom box</source>
            <translation>Cadre de zoom</translation>
        </message>
        <message>
            <source>Outline finished</source>
            <translation>Contour terminé</translation>
        </message>
        <message>
            <source>Auto-scroll ended</source>
            <translation>Défilement automatique terminé</translation>
        </message>
        <message>
            <source>Repaint</source>
            <translation>Redessiner</translation>
        </message>
        <message>
            <source>Last corner removed</source>
            <translation>Dernier angle retiré</translation>
        </message>
        <message>
            <source>Start-up menu</source>
            <translation>Menu de démarrage</translation>
        </message>
        <message>
            <source>&amp;Polygonal...</source>
            <translation>&amp;Polygonale...</translation>
        </message>
        <message>
            <source>A new room drawn corner by corner</source>
            <translation>Un nouveau local dessiné angle par angle</translation>
        </message>
        <message>
            <source>Polygonal Shape</source>
            <translation>Forme polygonale</translation>
        </message>
        <message>
            <source>&amp;Rectangular...</source>
            <translation>&amp;Rectangulaire...</translation>
        </message>
        <message>
            <source>A new rectangular room</source>
            <translation>Un nouveau local rectangulaire</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Forme rectangulaire</translation>
        </message>
        <message>
            <source>Delete the active room</source>
            <translation>Supprimer le local actif</translation>
        </message>
        <message>
            <source>Delete Room</source>
            <translation>Supprimer le local</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>&amp;Monter</translation>
        </message>
        <message>
            <source>The active room one place later</source>
            <translation>Le local actif une place plus loin</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Monter</translation>
        </message>
        <message>
            <source>Move Do&amp;wn</source>
            <translation>&amp;Descendre</translation>
        </message>
        <message>
            <source>The active room one place earlier</source>
            <translation>Le local actif une place plus tôt</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Descendre</translation>
        </message>
        <message>
            <source>&amp;Move ...</source>
            <translation>&amp;Déplacer ...</translation>
        </message>
        <message>
            <source>Move the selected corner</source>
            <translation>Déplacer l'angle sélectionné</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Déplacer l'angle</translation>
        </message>
        <message>
            <source>&amp;Insert ...</source>
            <translation>&amp;Insérer ...</translation>
        </message>
        <message>
            <source>Insert a corner after the selected one</source>
            <translation>Insérer un angle après l'angle sélectionné</translation>
        </message>
        <message>
            <source>Insert Corner</source>
            <translation>Insérer un angle</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Retirer</translation>
        </message>
        <message>
            <source>Remove the selected corner</source>
            <translation>Retirer l'angle sélectionné</translation>
        </message>
        <message>
            <source>Remove Corner</source>
            <translation>Retirer l'angle</translation>
        </message>
        <message>
            <source>&amp;Adjust grid</source>
            <translation>A&amp;juster l'ossature</translation>
        </message>
        <message>
            <source>The drawing step starts at the selected corner</source>
            <translation>Le pas de dessin commence à l'angle sélectionné</translation>
        </message>
        <message>
            <source>Adjust grid</source>
            <translation>Ajuster l'ossature</translation>
        </message>
        <message>
            <source>&amp;Enable/Disable Perimeter</source>
            <translation>Activer/désactiver la &amp;rive</translation>
        </message>
        <message>
            <source>Perimeter trim on or off for the selected wall</source>
            <translation>Cornière de rive activée ou désactivée pour le mur sélectionné</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Rive</translation>
        </message>
        <message>
            <source>&amp;Dim Shape Parallel</source>
            <translation>Coter la forme en &amp;parallèle</translation>
        </message>
        <message>
            <source>Dimension lines along the outline</source>
            <translation>Cotes le long du contour</translation>
        </message>
        <message>
            <source>Dim Shape Parallel</source>
            <translation>Coter la forme en parallèle</translation>
        </message>
        <message>
            <source>Dim Grid Parallel</source>
            <translation>Coter l'ossature en parallèle</translation>
        </message>
        <message>
            <source>&amp;Undimension Corner</source>
            <translation>Supprimer la cote d'&amp;angle</translation>
        </message>
        <message>
            <source>Remove the dimensioning of the corner</source>
            <translation>Supprimer la cotation de l'angle</translation>
        </message>
        <message>
            <source>Undimension Corner</source>
            <translation>Supprimer la cote d'angle</translation>
        </message>
        <message>
            <source>&amp;Rectangular</source>
            <translation>&amp;Rectangulaire</translation>
        </message>
        <message>
            <source>A new rectangular column</source>
            <translation>Un nouveau poteau rectangulaire</translation>
        </message>
        <message>
            <source>Rectangular Column</source>
            <translation>Poteau rectangulaire</translation>
        </message>
        <message>
            <source>R&amp;ounded</source>
            <translation>R&amp;ond</translation>
        </message>
        <message>
            <source>A new rounded column</source>
            <translation>Un nouveau poteau rond</translation>
        </message>
        <message>
            <source>Rounded Column</source>
            <translation>Poteau rond</translation>
        </message>
        <message>
            <source>&amp;Polygonal</source>
            <translation>&amp;Polygonal</translation>
        </message>
        <message>
            <source>A new polygonal column</source>
            <translation>Un nouveau poteau polygonal</translation>
        </message>
        <message>
            <source>Polygonal Column</source>
            <translation>Poteau polygonal</translation>
        </message>
        <message>
            <source>Con&amp;vert to polygon</source>
            <translation>Con&amp;vertir en polygone</translation>
        </message>
        <message>
            <source>The selected column becomes polygonal</source>
            <translation>Le poteau sélectionné devient polygonal</translation>
        </message>
        <message>
            <source>Convert to polygon</source>
            <translation>Convertir en polygone</translation>
        </message>
        <message>
            <source>Move the selected column</source>
            <translation>Déplacer le poteau sélectionné</translation>
        </message>
        <message>
            <source>Move Column</source>
            <translation>Déplacer le poteau</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>&amp;Tourner</translation>
        </message>
        <message>
            <source>Rotate the selected column</source>
            <translation>Faire pivoter le poteau sélectionné</translation>
        </message>
        <message>
            <source>Rotate Column</source>
            <translation>Tourner le poteau</translation>
        </message>
        <message>
            <source>Delete the selected column</source>
            <translation>Supprimer le poteau sélectionné</translation>
        </message>
        <message>
            <source>Delete Column</source>
            <translation>Supprimer le poteau</translation>
        </message>
        <message>
            <source>Copy the selected column or shape</source>
            <translation>Copier le poteau ou la forme sélectionné(e)</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>Co&amp;uper</translation>
        </message>
        <message>
            <source>Cut the selected column</source>
            <translation>Couper le poteau sélectionné</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>C&amp;oller</translation>
        </message>
        <message>
            <source>Paste the copied column or shape</source>
            <translation>Coller le poteau ou la forme copié(e)</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>D&amp;XF Import ...</source>
            <translation>&amp;Import DXF ...</translation>
        </message>
        <message>
            <source>Rooms from a DXF drawing</source>
            <translation>Locaux à partir d'un dessin DXF</translation>
        </message>
        <message>
            <source>DXF Import</source>
            <translation>Import DXF</translation>
        </message>
        <message>
            <source>&amp;Horizontal</source>
            <translation>&amp;Horizontale</translation>
        </message>
        <message>
            <source>A new horizontal dimension line</source>
            <translation>Une nouvelle cote horizontale</translation>
        </message>
        <message>
            <source>Horizontal Dimension</source>
            <translation>Cote horizontale</translation>
        </message>
        <message>
            <source>&amp;Vertical</source>
            <translation>&amp;Verticale</translation>
        </message>
        <message>
            <source>A new vertical dimension line</source>
            <translation>Une nouvelle cote verticale</translation>
        </message>
        <message>
            <source>Vertical Dimension</source>
            <translation>Cote verticale</translation>
        </message>
        <message>
            <source>&amp;Slant</source>
            <translation>&amp;Oblique</translation>
        </message>
        <message>
            <source>A new slanted dimension line</source>
            <translation>Une nouvelle cote oblique</translation>
        </message>
        <message>
            <source>Slant Dimension</source>
            <translation>Cote oblique</translation>
        </message>
        <message>
            <source>Move the selected dimension line</source>
            <translation>Déplacer la cote sélectionnée</translation>
        </message>
        <message>
            <source>Move Dimension</source>
            <translation>Déplacer la cote</translation>
        </message>
        <message>
            <source>&amp;Auto Create</source>
            <translation>Création &amp;automatique</translation>
        </message>
        <message>
            <source>Dimension lines along the walls</source>
            <translation>Cotes le long des murs</translation>
        </message>
        <message>
            <source>Wall Dimensions</source>
            <translation>Cotes des murs</translation>
        </message>
        <message>
            <source>Delete the selected dimension line</source>
            <translation>Supprimer la cote sélectionnée</translation>
        </message>
        <message>
            <source>Delete Dimension</source>
            <translation>Supprimer la cote</translation>
        </message>
        <message>
            <source>&amp;Properties</source>
            <translation>&amp;Propriétés</translation>
        </message>
        <message>
            <source>Properties of the selected dimension line</source>
            <translation>Propriétés de la cote sélectionnée</translation>
        </message>
        <message>
            <source>Dimension Properties</source>
            <translation>Propriétés de la cote</translation>
        </message>
        <message>
            <source>Delete A&amp;ll</source>
            <translation>&amp;Tout supprimer</translation>
        </message>
        <message>
            <source>Delete every dimension line</source>
            <translation>Supprimer toutes les cotes</translation>
        </message>
        <message>
            <source>Delete All Dimensions</source>
            <translation>Supprimer toutes les cotes</translation>
        </message>
        <message>
            <source>&amp;New Legend</source>
            <translation>&amp;Nouvelle légende</translation>
        </message>
        <message>
            <source>Place a new legend</source>
            <translation>Placer une nouvelle légende</translation>
        </message>
        <message>
            <source>New Legend</source>
            <translation>Nouvelle légende</translation>
        </message>
        <message>
            <source>Move the legend</source>
            <translation>Déplacer la légende</translation>
        </message>
        <message>
            <source>Move Legend</source>
            <translation>Déplacer la légende</translation>
        </message>
        <message>
            <source>Resi&amp;ze</source>
            <translation>&amp;Redimensionner</translation>
        </message>
        <message>
            <source>Resize the legend</source>
            <translation>Redimensionner la légende</translation>
        </message>
        <message>
            <source>Resize Legend</source>
            <translation>Redimensionner la légende</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation>&amp;Propriétés...</translation>
        </message>
        <message>
            <source>Properties of the legend</source>
            <translation>Propriétés de la légende</translation>
        </message>
        <message>
            <source>Legend Properties</source>
            <translation>Propriétés de la légende</translation>
        </message>
        <message>
            <source>Remove the legend</source>
            <translation>Retirer la légende</translation>
        </message>
        <message>
            <source>Remove Legend</source>
            <translation>Retirer la légende</translation>
        </message>
    </context>
    <context>
        <name>DatabaseCheck</name>
        <message>
            <source>It is not a database the program can read.</source>
            <translation>Ce n'est pas une base de données que le programme sait lire.</translation>
        </message>
    </context>
    <context>
        <name>DrawingLimit</name>
        <message>
            <source>The corner lies outside the drawing: a corner can lie at most %1 %2 from the origin, across and up.</source>
            <translation>L'angle est hors du dessin : un angle peut se trouver au plus à %1 %2 de l'origine, horizontalement et verticalement.</translation>
        </message>
        <message>
            <source>X and Y must be numbers.</source>
            <translation>X et Y doivent être des nombres.</translation>
        </message>
    </context>
    <context>
        <name>IUserInterface</name>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Édition</translation>
        </message>
        <message>
            <source>Edit R&amp;oom Corner</source>
            <translation>Modifier l'an&amp;gle du local</translation>
        </message>
        <message>
            <source>Edit Peri&amp;meter</source>
            <translation>Modifier la r&amp;ive</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Modifier la rangée d'o&amp;ssature</translation>
        </message>
        <message>
            <source>Edit Pa&amp;nel</source>
            <translation>Modifier la &amp;dalle</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Affichage</translation>
        </message>
        <message>
            <source>&amp;Toolbars</source>
            <translation>&amp;Barres d'outils</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zoom</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>O&amp;utils</translation>
        </message>
        <message>
            <source>&amp;Shape</source>
            <translation>Fo&amp;rme</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nouveau</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Poteaux</translation>
        </message>
        <message>
            <source>&amp;Dimensions</source>
            <translation>&amp;Cotes</translation>
        </message>
        <message>
            <source>Ceiling &amp;Grid</source>
            <translation>Ossature du pla&amp;fond</translation>
        </message>
        <message>
            <source>Create &amp;Legend</source>
            <translation>Créer une &amp;légende</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>&amp;Résultats</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>&amp;Dessin</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>A&amp;ide</translation>
        </message>
    </context>
    <context>
        <name>OnlineCommands</name>
        <message>
            <source>No web server is set up for this installation, so the web site cannot be shown.</source>
            <translation>Aucun serveur web n'est configuré pour cette installation ; le site web ne peut donc pas être affiché.</translation>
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
            <translation>Dessins DXF (*.dxf);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>A modular light takes the place of the panel; the light is removed.</source>
            <translation>Un luminaire modulaire prend la place de la dalle ; le luminaire est retiré.</translation>
        </message>
    </context>
    <context>
        <name>CStringTable</name>
        <message>
            <source>135</source>
            <extracomment>Incompatible data file version.</extracomment>
            <translation>Version du fichier de données incompatible.</translation>
        </message>
        <message>
            <source>137</source>
            <extracomment>Short Cross Sections</extracomment>
            <translation>Entretoises courtes</translation>
        </message>
        <message>
            <source>138</source>
            <extracomment>All data in this project will be lost.</extracomment>
            <translation>Toutes les données de ce projet seront perdues.</translation>
        </message>
        <message>
            <source>140</source>
            <extracomment>User Address</extracomment>
            <translation>Adresse de l'utilisateur</translation>
        </message>
        <message>
            <source>141</source>
            <extracomment>Long Cross Sections</extracomment>
            <translation>Entretoises longues</translation>
        </message>
        <message>
            <source>142</source>
            <extracomment>The grid items have different colours. Do you really want items of different colours?</extracomment>
            <translation>Les éléments d'ossature ont des couleurs différentes. Voulez-vous vraiment des éléments de couleurs différentes ?</translation>
        </message>
        <message>
            <source>145</source>
            <extracomment>An anti-corrosive grid should be used: select a grid with a resistance of 100% RH.</extracomment>
            <translation>Une ossature anticorrosion doit être utilisée : choisissez une ossature résistant à 100 % HR.</translation>
        </message>
        <message>
            <source>148</source>
            <extracomment>Ceiling Items</extracomment>
            <translation>Articles du plafond</translation>
        </message>
        <message>
            <source>149</source>
            <extracomment>Main Runners</extracomment>
            <translation>Porteurs</translation>
        </message>
        <message>
            <source>150</source>
            <extracomment>Program Options</extracomment>
            <translation>Options du programme</translation>
        </message>
        <message>
            <source>152</source>
            <extracomment>The data file does not exist. Please select the correct source data file in the Options dialog box.</extracomment>
            <translation>Le fichier de données n'existe pas. Veuillez sélectionner le bon fichier de données source dans la boîte Options.</translation>
        </message>
        <message>
            <source>153</source>
            <extracomment>There is no active ceiling system. Double-click in the room shape you want to activate.</extracomment>
            <translation>Il n'y a aucun système de plafond actif. Double-cliquez dans la forme du local à activer.</translation>
        </message>
        <message>
            <source>155</source>
            <extracomment>Main Channels</extracomment>
            <translation>Rails principaux</translation>
        </message>
        <message>
            <source>156</source>
            <extracomment>Panels</extracomment>
            <translation>Dalles</translation>
        </message>
        <message>
            <source>157</source>
            <extracomment>Hangers</extracomment>
            <translation>Suspentes</translation>
        </message>
        <message>
            <source>158</source>
            <extracomment>Accessories</extracomment>
            <translation>Accessoires</translation>
        </message>
        <message>
            <source>159</source>
            <extracomment>Wedges</extracomment>
            <translation>Cales</translation>
        </message>
        <message>
            <source>160</source>
            <extracomment>Hanger Bracket</extracomment>
            <translation>Étrier de suspente</translation>
        </message>
        <message>
            <source>162</source>
            <extracomment>Z Section</extracomment>
            <translation>Profil Z</translation>
        </message>
        <message>
            <source>163</source>
            <extracomment>Noggin Tee</extracomment>
            <translation>Entretoise intermédiaire</translation>
        </message>
        <message>
            <source>164</source>
            <extracomment>Spacer Bar</extracomment>
            <translation>Barre d'écartement</translation>
        </message>
        <message>
            <source>165</source>
            <extracomment>Z section Clip</extracomment>
            <translation>Clip pour profil Z</translation>
        </message>
        <message>
            <source>166</source>
            <extracomment>Main Runner Connectors</extracomment>
            <translation>Éclisses de porteurs</translation>
        </message>
        <message>
            <source>167</source>
            <extracomment>- new system -</extracomment>
            <translation>- nouveau système -</translation>
        </message>
        <message>
            <source>168</source>
            <extracomment>Hook-on 5mm bevel</extracomment>
            <translation>Bord accroché biseau 5mm</translation>
        </message>
        <message>
            <source>169</source>
            <extracomment>Hook-on 3mm bevel</extracomment>
            <translation>Bord accroché biseau 3mm</translation>
        </message>
        <message>
            <source>170</source>
            <extracomment>Spring Bar</extracomment>
            <translation>Rail à ressort</translation>
        </message>
        <message>
            <source>171</source>
            <extracomment>MR &lt;-&gt; Spring Bar Connector</extracomment>
            <translation>Raccord porteur &lt;-&gt; rail à ressort</translation>
        </message>
        <message>
            <source>172</source>
            <extracomment>Spring Bar Connector</extracomment>
            <translation>Raccord de rail à ressort</translation>
        </message>
        <message>
            <source>173</source>
            <extracomment>Plug-in Clip</extracomment>
            <translation>Clip enfichable</translation>
        </message>
        <message>
            <source>174</source>
            <extracomment>Security Clip</extracomment>
            <translation>Clip de sécurité</translation>
        </message>
        <message>
            <source>175</source>
            <extracomment>Ceiling System</extracomment>
            <translation>Système de plafond</translation>
        </message>
        <message>
            <source>177</source>
            <extracomment>Do you really want to delete this grid system?</extracomment>
            <translation>Voulez-vous vraiment supprimer ce système d'ossature ?</translation>
        </message>
        <message>
            <source>178</source>
            <extracomment>C&amp;W Wedges</extracomment>
            <translation>Cales C&amp;W</translation>
        </message>
        <message>
            <source>179</source>
            <extracomment>L Wedges</extracomment>
            <translation>Cales L</translation>
        </message>
        <message>
            <source>195</source>
            <extracomment>Fast Start-up Menu</extracomment>
            <translation>Menu de démarrage rapide</translation>
        </message>
        <message>
            <source>548</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s</extracomment>
            <translation>Une erreur s'est produite lors de l'envoi du message. Erreur : %d
Description : %s</translation>
        </message>
        <message>
            <source>549</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s, Response: %s</extracomment>
            <translation>Une erreur s'est produite lors de l'envoi du message. Erreur : %d
Description : %s, réponse : %s</translation>
        </message>
        <message>
            <source>2002</source>
            <extracomment>OnDraw</extracomment>
            <translation>Affichage</translation>
        </message>
        <message>
            <source>2003</source>
            <extracomment>Tools</extracomment>
            <translation>Outils</translation>
        </message>
        <message>
            <source>2004</source>
            <extracomment>Edit Point</extracomment>
            <translation>Modifier le point</translation>
        </message>
        <message>
            <source>2005</source>
            <extracomment>Edit Grid Row</extracomment>
            <translation>Modifier la rangée d'ossature</translation>
        </message>
        <message>
            <source>2006</source>
            <extracomment>Zoom</extracomment>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>2007</source>
            <extracomment>Results</extracomment>
            <translation>Résultats</translation>
        </message>
        <message>
            <source>2008</source>
            <extracomment>Toolbar</extracomment>
            <translation>Barre d'outils</translation>
        </message>
        <message>
            <source>2009</source>
            <extracomment>Columns</extracomment>
            <translation>Poteaux</translation>
        </message>
        <message>
            <source>2010</source>
            <extracomment>Dimlines</extracomment>
            <translation>Cotes</translation>
        </message>
        <message>
            <source>2011</source>
            <extracomment>Paint</extracomment>
            <translation>Dessin</translation>
        </message>
        <message>
            <source>17669</source>
            <extracomment>Nr.</extracomment>
            <translation>N°</translation>
        </message>
        <message>
            <source>17670</source>
            <extracomment>Description</extracomment>
            <translation>Désignation</translation>
        </message>
        <message>
            <source>17671</source>
            <extracomment>Item no.</extracomment>
            <translation>Réf. article</translation>
        </message>
        <message>
            <source>17672</source>
            <extracomment>pcs</extracomment>
            <translation>pces</translation>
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
            <translation>Px net</translation>
        </message>
        <message>
            <source>17677</source>
            <extracomment>Gross pr.</extracomment>
            <translation>Px brut</translation>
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
            <translation>Chutes (%)</translation>
        </message>
        <message>
            <source>17682</source>
            <extracomment>Total Surface :</extracomment>
            <translation>Surface totale :</translation>
        </message>
        <message>
            <source>17683</source>
            <extracomment>Layout of Korvandel ceiling: </extracomment>
            <translation>Calepinage du plafond Korvandel : </translation>
        </message>
        <message>
            <source>17684</source>
            <extracomment>Out of shape!</extracomment>
            <translation>Hors de la forme !</translation>
        </message>
        <message>
            <source>17685</source>
            <extracomment>There are more cells with this ID. Do you want to change only the active cell?</extracomment>
            <translation>Plusieurs cellules ont cet ID. Voulez-vous modifier uniquement la cellule active ?</translation>
        </message>
        <message>
            <source>17686</source>
            <extracomment>Do you want to update your data with the current selection?</extracomment>
            <translation>Voulez-vous mettre à jour vos données avec la sélection actuelle ?</translation>
        </message>
        <message>
            <source>17687</source>
            <extracomment>Labour</extracomment>
            <translation>Main-d'œuvre</translation>
        </message>
        <message>
            <source>17690</source>
            <extracomment>mm</extracomment>
            <translation>mm</translation>
        </message>
        <message>
            <source>17691</source>
            <extracomment>Material</extracomment>
            <translation>Matériau</translation>
        </message>
        <message>
            <source>17692</source>
            <extracomment>Rate/h</extracomment>
            <translation>Taux/h</translation>
        </message>
        <message>
            <source>17693</source>
            <extracomment>Quantity</extracomment>
            <translation>Quantité</translation>
        </message>
        <message>
            <source>17694</source>
            <extracomment>Extra Labour</extracomment>
            <translation>Main-d'œuvre suppl.</translation>
        </message>
        <message>
            <source>17695</source>
            <extracomment>Direct Cost</extracomment>
            <translation>Coût direct</translation>
        </message>
        <message>
            <source>17696</source>
            <extracomment>Non-Skilled</extracomment>
            <translation>Manœuvre</translation>
        </message>
        <message>
            <source>17697</source>
            <extracomment>Foreman</extracomment>
            <translation>Chef d'équipe</translation>
        </message>
        <message>
            <source>17698</source>
            <extracomment>Overhead Labour %</extracomment>
            <translation>Frais généraux main-d'œuvre %</translation>
        </message>
        <message>
            <source>17699</source>
            <extracomment>Overhead Material %</extracomment>
            <translation>Frais généraux matériau %</translation>
        </message>
        <message>
            <source>17700</source>
            <extracomment>Break Even Cost</extracomment>
            <translation>Prix de revient</translation>
        </message>
        <message>
            <source>17701</source>
            <extracomment>Profit %</extracomment>
            <translation>Bénéfice %</translation>
        </message>
        <message>
            <source>17702</source>
            <extracomment>Total Installation Cost</extracomment>
            <translation>Coût total de pose</translation>
        </message>
        <message>
            <source>17703</source>
            <extracomment>Extraordinary Cost</extracomment>
            <translation>Coûts exceptionnels</translation>
        </message>
        <message>
            <source>17704</source>
            <extracomment>Material and Carpenter Labour</extracomment>
            <translation>Matériau et main-d'œuvre de pose</translation>
        </message>
        <message>
            <source>17705</source>
            <extracomment>This file will be converted to the new version.</extracomment>
            <translation>Ce fichier va être converti à la nouvelle version.</translation>
        </message>
        <message>
            <source>17707</source>
            <extracomment>The database currency is not compatible. Please select another data market or define an exchange rate for this currency in Options.</extracomment>
            <translation>La monnaie de la base de données n'est pas compatible. Veuillez choisir un autre marché de données ou définir un taux de change pour cette monnaie dans Options.</translation>
        </message>
        <message>
            <source>17708</source>
            <extracomment>Customer Info</extracomment>
            <translation>Infos client</translation>
        </message>
        <message>
            <source>17709</source>
            <extracomment>Attic Stock (%)</extracomment>
            <translation>Stock de réserve (%)</translation>
        </message>
        <message>
            <source>17710</source>
            <extracomment>Carpenter Labour</extracomment>
            <translation>Main-d'œuvre de pose</translation>
        </message>
        <message>
            <source>17711</source>
            <extracomment>Tax</extracomment>
            <translation>TVA</translation>
        </message>
        <message>
            <source>17712</source>
            <extracomment>On Panels</extracomment>
            <translation>Sur dalles</translation>
        </message>
        <message>
            <source>17713</source>
            <extracomment>Other</extracomment>
            <translation>Autres</translation>
        </message>
        <message>
            <source>17714</source>
            <extracomment>On Labour</extracomment>
            <translation>Sur main-d'œuvre</translation>
        </message>
        <message>
            <source>17715</source>
            <extracomment>Street Address</extracomment>
            <translation>Rue</translation>
        </message>
        <message>
            <source>17716</source>
            <extracomment>City &amp; Zip Code</extracomment>
            <translation>Code postal &amp; ville</translation>
        </message>
        <message>
            <source>17717</source>
            <extracomment>Phone</extracomment>
            <translation>Téléphone</translation>
        </message>
        <message>
            <source>17718</source>
            <extracomment>Email</extracomment>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>17719</source>
            <extracomment>Supplier</extracomment>
            <translation>Fournisseur</translation>
        </message>
        <message>
            <source>17720</source>
            <extracomment>Client</extracomment>
            <translation>Client</translation>
        </message>
        <message>
            <source>17723</source>
            <extracomment>Only Surface</extracomment>
            <translation>Surface seule</translation>
        </message>
        <message>
            <source>17724</source>
            <extracomment>Rectangular Shape</extracomment>
            <translation>Forme rectangulaire</translation>
        </message>
        <message>
            <source>17725</source>
            <extracomment>Polygonal Shape</extracomment>
            <translation>Forme polygonale</translation>
        </message>
        <message>
            <source>17726</source>
            <extracomment>Guide spec</extracomment>
            <translation>Descriptif</translation>
        </message>
        <message>
            <source>17727</source>
            <extracomment>Acoustic</extracomment>
            <translation>Acoustique</translation>
        </message>
        <message>
            <source>17728</source>
            <extracomment>Professional Mode</extracomment>
            <translation>Mode professionnel</translation>
        </message>
        <message>
            <source>17729</source>
            <extracomment>All</extracomment>
            <translation>Tous</translation>
        </message>
        <message>
            <source>17730</source>
            <extracomment>Wall Connector</extracomment>
            <translation>Raccord mural</translation>
        </message>
        <message>
            <source>18455</source>
            <extracomment>The lines intersect.</extracomment>
            <translation>Les lignes se coupent.</translation>
        </message>
        <message>
            <source>18458</source>
            <extracomment>You have to add one more point.</extracomment>
            <translation>Vous devez ajouter un point de plus.</translation>
        </message>
        <message>
            <source>18459</source>
            <extracomment>At least the minimum number of points has to be set.</extracomment>
            <translation>Au moins le nombre minimal de points doit être défini.</translation>
        </message>
        <message>
            <source>18462</source>
            <extracomment>The value is too large. The old value is restored.</extracomment>
            <translation>La valeur est trop grande. L'ancienne valeur est rétablie.</translation>
        </message>
        <message>
            <source>18463</source>
            <extracomment>Too many lights.</extracomment>
            <translation>Trop de luminaires.</translation>
        </message>
        <message>
            <source>18464</source>
            <extracomment>The column you have created lies inside another column. This is not allowed.</extracomment>
            <translation>Le poteau que vous avez créé se trouve à l'intérieur d'un autre poteau. Ce n'est pas admis.</translation>
        </message>
        <message>
            <source>18466</source>
            <extracomment>You can add a new shape or replace the current shape. Do you want to add a new shape?</extracomment>
            <translation>Vous pouvez ajouter une nouvelle forme ou remplacer la forme actuelle. Voulez-vous ajouter une nouvelle forme ?</translation>
        </message>
        <message>
            <source>18467</source>
            <extracomment>Project Details</extracomment>
            <translation>Détails du projet</translation>
        </message>
        <message>
            <source>18468</source>
            <extracomment>Move the column to its new position</extracomment>
            <translation>Déplacez le poteau à sa nouvelle position</translation>
        </message>
        <message>
            <source>18469</source>
            <extracomment>Ready</extracomment>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>18470</source>
            <extracomment>Move the mouse to choose the distance of the dimension line</extracomment>
            <translation>Déplacez la souris pour choisir la distance de la cote</translation>
        </message>
        <message>
            <source>18471</source>
            <extracomment>Set the second point</extracomment>
            <translation>Placez le second point</translation>
        </message>
        <message>
            <source>18472</source>
            <extracomment>Click the reference point</extracomment>
            <translation>Cliquez sur le point de référence</translation>
        </message>
        <message>
            <source>18473</source>
            <extracomment>Set the first point</extracomment>
            <translation>Placez le premier point</translation>
        </message>
        <message>
            <source>18474</source>
            <extracomment>To add a new grid system type with preselected data, you have to create one first. In the main program window, click "New Grid" and select all the required information.</extracomment>
            <translation>Pour ajouter un nouveau type de système d'ossature avec des données présélectionnées, vous devez d'abord en créer un. Dans la fenêtre principale, cliquez sur « Nouvelle ossature » et sélectionnez toutes les informations nécessaires.</translation>
        </message>
        <message>
            <source>18475</source>
            <extracomment>DATE</extracomment>
            <translation>DATE</translation>
        </message>
        <message>
            <source>18476</source>
            <extracomment>REQUESTED DATE OF DELIVERY</extracomment>
            <translation>DATE DE LIVRAISON SOUHAITÉE</translation>
        </message>
        <message>
            <source>18477</source>
            <extracomment>ORDER NUMBER</extracomment>
            <translation>NUMÉRO DE COMMANDE</translation>
        </message>
        <message>
            <source>18478</source>
            <extracomment>DELIVERY ADDRESS</extracomment>
            <translation>ADRESSE DE LIVRAISON</translation>
        </message>
        <message>
            <source>18479</source>
            <extracomment>METHOD OF PAYMENT</extracomment>
            <translation>MODE DE PAIEMENT</translation>
        </message>
        <message>
            <source>18480</source>
            <extracomment>METHOD OF TRANSPORT</extracomment>
            <translation>MODE DE TRANSPORT</translation>
        </message>
        <message>
            <source>18481</source>
            <extracomment>ORDERED BY</extracomment>
            <translation>COMMANDÉ PAR</translation>
        </message>
        <message>
            <source>18482</source>
            <extracomment>PREPAYMENT</extracomment>
            <translation>PAIEMENT D'AVANCE</translation>
        </message>
        <message>
            <source>18483</source>
            <extracomment>ON CREDIT</extracomment>
            <translation>À CRÉDIT</translation>
        </message>
        <message>
            <source>18484</source>
            <extracomment>PICK-UP</extracomment>
            <translation>ENLÈVEMENT</translation>
        </message>
        <message>
            <source>18486</source>
            <extracomment>You placed lights in the grid layout graphically. The number of lights does not match the value entered before in the Grid Edit dialog box. It will be synchronized with the graphic layout.</extracomment>
            <translation>Vous avez placé des luminaires graphiquement dans le calepinage. Le nombre de luminaires ne correspond pas à la valeur saisie précédemment dans la boîte Modification de l'ossature. Il sera synchronisé avec le calepinage graphique.</translation>
        </message>
        <message>
            <source>18495</source>
            <extracomment>The product data were updated successfully.</extracomment>
            <translation>Les données produits ont été mises à jour avec succès.</translation>
        </message>
        <message>
            <source>18497</source>
            <extracomment>Error: only URLs beginning with https:// can be used.</extracomment>
            <translation>Erreur : seules les URL commençant par https:// peuvent être utilisées.</translation>
        </message>
        <message>
            <source>18500</source>
            <extracomment>Calculating results ...</extracomment>
            <translation>Calcul des résultats ...</translation>
        </message>
        <message>
            <source>18501</source>
            <extracomment>Creating panels ...</extracomment>
            <translation>Création des dalles ...</translation>
        </message>
        <message>
            <source>18502</source>
            <extracomment>Processing ...</extracomment>
            <translation>Traitement ...</translation>
        </message>
        <message>
            <source>18505</source>
            <extracomment>Client:</extracomment>
            <translation>Client :</translation>
        </message>
        <message>
            <source>18506</source>
            <extracomment>Contact:</extracomment>
            <translation>Contact :</translation>
        </message>
        <message>
            <source>18511</source>
            <extracomment>Contact your Korvandel technical office for the text of this guide specification.</extracomment>
            <translation>Contactez le bureau technique Korvandel pour obtenir le texte de ce descriptif.</translation>
        </message>
        <message>
            <source>18512</source>
            <extracomment>Korvandel</extracomment>
            <translation>Korvandel</translation>
        </message>
        <message>
            <source>18513</source>
            <extracomment>Project Details</extracomment>
            <translation>Détails du projet</translation>
        </message>
        <message>
            <source>18516</source>
            <extracomment>You are running Quantora for the first time. Please select the program language and the country of the database file.</extracomment>
            <translation>Vous utilisez Quantora pour la première fois. Veuillez choisir la langue du programme et le pays du fichier de base de données.</translation>
        </message>
        <message>
            <source>18517</source>
            <extracomment>You can insert a column only in the active shape. Double-click the room to activate it.</extracomment>
            <translation>Vous ne pouvez insérer un poteau que dans la forme active. Double-cliquez sur le local pour l'activer.</translation>
        </message>
        <message>
            <source>18518</source>
            <extracomment>A column cannot lie inside another column.</extracomment>
            <translation>Un poteau ne peut pas se trouver à l'intérieur d'un autre poteau.</translation>
        </message>
        <message>
            <source>18519</source>
            <extracomment>Detailed</extracomment>
            <translation>Détaillé</translation>
        </message>
        <message>
            <source>18520</source>
            <extracomment>New Ceiling System Name</extracomment>
            <translation>Nom du nouveau système de plafond</translation>
        </message>
        <message>
            <source>18521</source>
            <extracomment>Detailed results</extracomment>
            <translation>Résultats détaillés</translation>
        </message>
        <message>
            <source>18522</source>
            <extracomment>Overhead and Profit</extracomment>
            <translation>Frais généraux et bénéfice</translation>
        </message>
        <message>
            <source>18523</source>
            <extracomment>Waste Results</extracomment>
            <translation>Résultats des chutes</translation>
        </message>
        <message>
            <source>18524</source>
            <extracomment>Order Form</extracomment>
            <translation>Bon de commande</translation>
        </message>
        <message>
            <source>18526</source>
            <extracomment>English UK</extracomment>
            <translation>Anglais UK</translation>
        </message>
        <message>
            <source>18527</source>
            <extracomment>English US</extracomment>
            <translation>Anglais US</translation>
        </message>
        <message>
            <source>18528</source>
            <extracomment>Spanish</extracomment>
            <translation>Espagnol</translation>
        </message>
        <message>
            <source>18529</source>
            <extracomment>German</extracomment>
            <translation>Allemand</translation>
        </message>
        <message>
            <source>18530</source>
            <extracomment>French</extracomment>
            <translation>Français</translation>
        </message>
        <message>
            <source>18531</source>
            <extracomment>Russian</extracomment>
            <translation>Russe</translation>
        </message>
        <message>
            <source>18532</source>
            <extracomment>Polish</extracomment>
            <translation>Polonais</translation>
        </message>
        <message>
            <source>18533</source>
            <extracomment>Chinese</extracomment>
            <translation>Chinois</translation>
        </message>
        <message>
            <source>18534</source>
            <extracomment>Quantora: Results for Labour Cost Calculations - </extracomment>
            <translation>Quantora : Résultats du calcul des coûts de main-d'œuvre - </translation>
        </message>
        <message>
            <source>18535</source>
            <extracomment>m2</extracomment>
            <translation>m2</translation>
        </message>
        <message>
            <source>18536</source>
            <extracomment>ft.</extracomment>
            <translation>pi</translation>
        </message>
        <message>
            <source>18537</source>
            <extracomment>sf.</extracomment>
            <translation>pi²</translation>
        </message>
        <message>
            <source>18538</source>
            <extracomment>in.</extracomment>
            <translation>po</translation>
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
            <translation>Valeur</translation>
        </message>
        <message>
            <source>18545</source>
            <extracomment>( Main )</extracomment>
            <translation>( Principal )</translation>
        </message>
        <message>
            <source>18546</source>
            <extracomment>( Secondary )</extracomment>
            <translation>( Secondaire )</translation>
        </message>
        <message>
            <source>18547</source>
            <extracomment>( Channel )</extracomment>
            <translation>( Rail )</translation>
        </message>
        <message>
            <source>18548</source>
            <extracomment>Properties</extracomment>
            <translation>Propriétés</translation>
        </message>
        <message>
            <source>18549</source>
            <extracomment>Arabic (Windows)</extracomment>
            <translation>Arabe (Windows)</translation>
        </message>
        <message>
            <source>18550</source>
            <extracomment>Baltic (Windows)</extracomment>
            <translation>Balte (Windows)</translation>
        </message>
        <message>
            <source>18551</source>
            <extracomment>Central European (ISO)</extracomment>
            <translation>Europe centrale (ISO)</translation>
        </message>
        <message>
            <source>18552</source>
            <extracomment>Central European (Windows)</extracomment>
            <translation>Europe centrale (Windows)</translation>
        </message>
        <message>
            <source>18553</source>
            <extracomment>Chinese Simplified (GB2312)</extracomment>
            <translation>Chinois simplifié (GB2312)</translation>
        </message>
        <message>
            <source>18554</source>
            <extracomment>Chinese Simplified (HZ)</extracomment>
            <translation>Chinois simplifié (HZ)</translation>
        </message>
        <message>
            <source>18555</source>
            <extracomment>Chinese Traditional (Big5)</extracomment>
            <translation>Chinois traditionnel (Big5)</translation>
        </message>
        <message>
            <source>18556</source>
            <extracomment>Cyrillic (KOI8-R)</extracomment>
            <translation>Cyrillique (KOI8-R)</translation>
        </message>
        <message>
            <source>18557</source>
            <extracomment>Cyrillic (Windows)</extracomment>
            <translation>Cyrillique (Windows)</translation>
        </message>
        <message>
            <source>18558</source>
            <extracomment>Greek (Windows)</extracomment>
            <translation>Grec (Windows)</translation>
        </message>
        <message>
            <source>18559</source>
            <extracomment>Hebrew (Windows)</extracomment>
            <translation>Hébreu (Windows)</translation>
        </message>
        <message>
            <source>18560</source>
            <extracomment>Japanese (JIS)</extracomment>
            <translation>Japonais (JIS)</translation>
        </message>
        <message>
            <source>18561</source>
            <extracomment>Korean</extracomment>
            <translation>Coréen</translation>
        </message>
        <message>
            <source>18562</source>
            <extracomment>Korean (EUC)</extracomment>
            <translation>Coréen (EUC)</translation>
        </message>
        <message>
            <source>18563</source>
            <extracomment>Latin 9 (ISO)</extracomment>
            <translation>Latin 9 (ISO)</translation>
        </message>
        <message>
            <source>18564</source>
            <extracomment>Thai (Windows)</extracomment>
            <translation>Thaï (Windows)</translation>
        </message>
        <message>
            <source>18565</source>
            <extracomment>Turkish (Windows)</extracomment>
            <translation>Turc (Windows)</translation>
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
            <translation>Vietnamien (Windows)</translation>
        </message>
        <message>
            <source>18569</source>
            <extracomment>Western European (ISO)</extracomment>
            <translation>Europe occidentale (ISO)</translation>
        </message>
        <message>
            <source>18570</source>
            <extracomment>Western European (Windows)</extracomment>
            <translation>Europe occidentale (Windows)</translation>
        </message>
        <message>
            <source>18571</source>
            <extracomment>None</extracomment>
            <translation>Aucune</translation>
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
            <translation>Non défini</translation>
        </message>
        <message>
            <source>18576</source>
            <extracomment>Low</extracomment>
            <translation>Basse</translation>
        </message>
        <message>
            <source>18577</source>
            <extracomment>Normal</extracomment>
            <translation>Normale</translation>
        </message>
        <message>
            <source>18578</source>
            <extracomment>High</extracomment>
            <translation>Haute</translation>
        </message>
        <message>
            <source>18579</source>
            <extracomment>ANY_IP_ADDRESS</extracomment>
            <translation>ANY_IP_ADDRESS</translation>
        </message>
        <message>
            <source>18580</source>
            <extracomment>Please specify a valid SMTP host.</extracomment>
            <translation>Veuillez indiquer un hôte SMTP valide.</translation>
        </message>
        <message>
            <source>18581</source>
            <extracomment>Please specify a valid user name.</extracomment>
            <translation>Veuillez indiquer un nom d'utilisateur valide.</translation>
        </message>
        <message>
            <source>18582</source>
            <extracomment>You need to configure your settings first.</extracomment>
            <translation>Vous devez d'abord configurer vos paramètres.</translation>
        </message>
        <message>
            <source>18585</source>
            <extracomment>Dorado</extracomment>
            <translation>Dorado</translation>
        </message>
        <message>
            <source>18586</source>
            <extracomment>The operation was not completed successfully. Please check your Internet connection and firewall settings and try again.</extracomment>
            <translation>L'opération n'a pas abouti. Veuillez vérifier votre connexion Internet et les paramètres du pare-feu, puis réessayer.</translation>
        </message>
        <message>
            <source>18588</source>
            <extracomment>Hold down clip</extracomment>
            <translation>Clip de maintien</translation>
        </message>
        <message>
            <source>18589</source>
            <extracomment>Dutch</extracomment>
            <translation>Néerlandais</translation>
        </message>
        <message>
            <source>18590</source>
            <extracomment>The data file does not exist. Would you like to download it from the Internet?</extracomment>
            <translation>Le fichier de données n'existe pas. Voulez-vous le télécharger depuis Internet ?</translation>
        </message>
        <message>
            <source>18591</source>
            <extracomment>There are currently no ceiling systems available for the selected country. Please go to the Tools/Options menu and select another country on the Regional Settings tab.</extracomment>
            <translation>Aucun système de plafond n'est actuellement disponible pour le pays sélectionné. Veuillez ouvrir le menu Outils/Options et choisir un autre pays dans l'onglet Paramètres régionaux.</translation>
        </message>
        <message>
            <source>18592</source>
            <extracomment>Page %d of %d</extracomment>
            <translation>Page %d sur %d</translation>
        </message>
        <message>
            <source>18593</source>
            <extracomment>Italian</extracomment>
            <translation>Italien</translation>
        </message>
        <message>
            <source>18594</source>
            <extracomment>None</extracomment>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>18595</source>
            <extracomment>Solid</extracomment>
            <translation>Continu</translation>
        </message>
        <message>
            <source>18596</source>
            <extracomment>Dashed</extracomment>
            <translation>Tireté</translation>
        </message>
        <message>
            <source>18597</source>
            <extracomment>A non-corrosive hanger has been selected. This hanger is only available in the standard length.</extracomment>
            <translation>Une suspente anticorrosion a été sélectionnée. Cette suspente n'est disponible qu'en longueur standard.</translation>
        </message>
        <message>
            <source>18598</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. Select a different hanger, decrease the plenum depth or select a connection that extends the hanger, if one is available. Click Yes to change the selection or No to continue.</extracomment>
            <translation>La hauteur du plénum est supérieure à la longueur max. de la suspente sélectionnée. Choisissez une autre suspente, réduisez la hauteur du plénum ou choisissez, s'il en existe un, un raccord qui rallonge la suspente. Cliquez sur Oui pour modifier la sélection ou sur Non pour continuer.</translation>
        </message>
        <message>
            <source>18599</source>
            <extracomment>Important Notices:</extracomment>
            <translation>Remarques importantes :</translation>
        </message>
        <message>
            <source>18601</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. You should change your selection.</extracomment>
            <translation>La hauteur du plénum est supérieure à la longueur max. de la suspente sélectionnée. Vous devriez modifier votre sélection.</translation>
        </message>
        <message>
            <source>18602</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora de Korvandel</translation>
        </message>
        <message>
            <source>18611</source>
            <extracomment>This file is not a Quantora project.</extracomment>
            <translation>Ce fichier n'est pas un projet Quantora.</translation>
        </message>
        <message>
            <source>32839</source>
            <extracomment>The points of a dimension line cannot be equal. Set the second point again.</extracomment>
            <translation>Les points d'une cote ne peuvent pas être identiques. Placez à nouveau le second point.</translation>
        </message>
        <message>
            <source>32860</source>
            <extracomment>Order to</extracomment>
            <translation>Commande à</translation>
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
            <translation>Cliquez ici pour calculer le temps de réverbération d'un local.</translation>
        </message>
        <message>
            <source>32880</source>
            <extracomment>Click here if you want to create a guide specification for a suspended ceiling system.</extracomment>
            <translation>Cliquez ici pour créer un descriptif de système de plafond suspendu.</translation>
        </message>
        <message>
            <source>32881</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling without drawing the room's shape.</extracomment>
            <translation>Cliquez ici pour calculer la quantité de tous les articles nécessaires au plafond sans dessiner la forme du local.</translation>
        </message>
        <message>
            <source>32882</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a rectangular room.</extracomment>
            <translation>Cliquez ici pour calculer la quantité de tous les articles nécessaires au plafond d'un local rectangulaire.</translation>
        </message>
        <message>
            <source>32883</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a polygonal room.</extracomment>
            <translation>Cliquez ici pour calculer la quantité de tous les articles nécessaires au plafond d'un local polygonal.</translation>
        </message>
        <message>
            <source>32884</source>
            <extracomment>Click here if you want to use all the program's features without any automatic assistance - Professional Mode.</extracomment>
            <translation>Cliquez ici pour utiliser toutes les fonctions du programme sans assistance automatique – mode professionnel.</translation>
        </message>
        <message>
            <source>32885</source>
            <extracomment>Company Name</extracomment>
            <translation>Nom de la société</translation>
        </message>
        <message>
            <source>32886</source>
            <extracomment>Tel./Fax.</extracomment>
            <translation>Tél./Fax</translation>
        </message>
        <message>
            <source>32887</source>
            <extracomment>Product name</extracomment>
            <translation>Nom du produit</translation>
        </message>
        <message>
            <source>32888</source>
            <extracomment>Product code</extracomment>
            <translation>Code produit</translation>
        </message>
        <message>
            <source>32889</source>
            <extracomment>sf./feet</extracomment>
            <translation>pi²/pi</translation>
        </message>
        <message>
            <source>32891</source>
            <extracomment>Comments:</extracomment>
            <translation>Commentaires :</translation>
        </message>
        <message>
            <source>32894</source>
            <extracomment>Cross Sections</extracomment>
            <translation>Entretoises</translation>
        </message>
        <message>
            <source>32895</source>
            <extracomment>Perimeter Trims</extracomment>
            <translation>Cornières de rive</translation>
        </message>
        <message>
            <source>32896</source>
            <extracomment>Lights</extracomment>
            <translation>Luminaires</translation>
        </message>
        <message>
            <source>32897</source>
            <extracomment>An error occurred during the import.</extracomment>
            <translation>Une erreur s'est produite lors de l'import.</translation>
        </message>
        <message>
            <source>32898</source>
            <extracomment>The imported shape is too small. Do you still want to import this shape?</extracomment>
            <translation>La forme importée est trop petite. Voulez-vous quand même importer cette forme ?</translation>
        </message>
        <message>
            <source>32899</source>
            <extracomment>Nothing to import in layer %s.</extracomment>
            <translation>Rien à importer dans le calque %s.</translation>
        </message>
        <message>
            <source>32900</source>
            <extracomment>You did not set the area. The area is 0. Do you still want to close this dialog?</extracomment>
            <translation>Vous n'avez pas saisi la surface. La surface est 0. Voulez-vous quand même fermer cette boîte de dialogue ?</translation>
        </message>
        <message>
            <source>32901</source>
            <extracomment>You have to create a shape before using the acoustic module.</extracomment>
            <translation>Vous devez créer une forme avant d'utiliser le module acoustique.</translation>
        </message>
        <message>
            <source>32902</source>
            <extracomment>The data are not compatible. Do you want to synchronize the data?</extracomment>
            <translation>Les données ne sont pas compatibles. Voulez-vous synchroniser les données ?</translation>
        </message>
        <message>
            <source>32903</source>
            <extracomment>Spot Light</extracomment>
            <translation>Spot</translation>
        </message>
        <message>
            <source>32904</source>
            <extracomment>Modular Light</extracomment>
            <translation>Luminaire modulaire</translation>
        </message>
        <message>
            <source>32905</source>
            <extracomment>(none)</extracomment>
            <translation>(aucun)</translation>
        </message>
        <message>
            <source>32906</source>
            <extracomment>The lines do not intersect.</extracomment>
            <translation>Les lignes ne se coupent pas.</translation>
        </message>
        <message>
            <source>32907</source>
            <extracomment>Legend</extracomment>
            <translation>Légende</translation>
        </message>
        <message>
            <source>32908</source>
            <extracomment>Semi-concealed H2J2</extracomment>
            <translation>Semi-apparent H2J2</translation>
        </message>
        <message>
            <source>32909</source>
            <extracomment>Semi-concealed QV2</extracomment>
            <translation>Semi-apparent QV2</translation>
        </message>
        <message>
            <source>32910</source>
            <extracomment>Secondary Grid</extracomment>
            <translation>Ossature secondaire</translation>
        </message>
        <message>
            <source>32911</source>
            <extracomment>Primary Grid</extracomment>
            <translation>Ossature primaire</translation>
        </message>
        <message>
            <source>32912</source>
            <extracomment>The distance between hangers is too large; the maximum distance is:</extracomment>
            <translation>L'entraxe des suspentes est trop grand ; l'entraxe maximal est :</translation>
        </message>
        <message>
            <source>32915</source>
            <extracomment>The selected hanger is not compatible with this plenum depth. You have to select a new hanger.</extracomment>
            <translation>La suspente sélectionnée n'est pas compatible avec cette hauteur de plénum. Vous devez choisir une autre suspente.</translation>
        </message>
        <message>
            <source>32916</source>
            <extracomment>A new product data file is available. Choose OK to update, or Cancel to skip the update.</extracomment>
            <translation>Un nouveau fichier de données produits est disponible. Choisissez OK pour mettre à jour ou Annuler pour ignorer la mise à jour.</translation>
        </message>
        <message>
            <source>32917</source>
            <extracomment>No new product data file is available. Your product data file is up to date.</extracomment>
            <translation>Aucun nouveau fichier de données produits n'est disponible. Votre fichier de données produits est à jour.</translation>
        </message>
        <message>
            <source>32918</source>
            <extracomment>A new version of Ceiling Quantora is available. Do you want to go to the download page?</extracomment>
            <translation>Une nouvelle version de Ceiling Quantora est disponible. Voulez-vous aller à la page de téléchargement ?</translation>
        </message>
        <message>
            <source>32919</source>
            <extracomment>The custom panel size is out of range. Possible values are between %.2f and %.2f.</extracomment>
            <translation>La taille personnalisée des dalles est hors limites. Les valeurs possibles sont comprises entre %.2f et %.2f.</translation>
        </message>
        <message>
            <source>32920</source>
            <extracomment>Pounds</extracomment>
            <translation>Livres</translation>
        </message>
        <message>
            <source>32921</source>
            <extracomment>No data available for the current selection.</extracomment>
            <translation>Aucune donnée disponible pour la sélection actuelle.</translation>
        </message>
        <message>
            <source>32922</source>
            <extracomment>The hanger distance is too small. A larger hanger distance has to be set.</extracomment>
            <translation>L'entraxe des suspentes est trop petit. Un entraxe plus grand doit être défini.</translation>
        </message>
        <message>
            <source>32923</source>
            <extracomment>Length is less than or equal to 2 x width</extracomment>
            <translation>Longueur inférieure ou égale à 2 x largeur</translation>
        </message>
        <message>
            <source>32924</source>
            <extracomment>Length is greater than 2 x width</extracomment>
            <translation>Longueur supérieure à 2 x largeur</translation>
        </message>
        <message>
            <source>32940</source>
            <extracomment>sq.in./inches</extracomment>
            <translation>po²/po</translation>
        </message>
        <message>
            <source>57344</source>
            <extracomment>Ceiling Quantora</extracomment>
            <translation>Ceiling Quantora</translation>
        </message>
        <message>
            <source>57345</source>
            <extracomment>For Help, press F1</extracomment>
            <translation>Pour obtenir de l'aide, appuyez sur F1</translation>
        </message>
        <message>
            <source>59137</source>
            <extracomment>CAP</extracomment>
            <translation>MAJ</translation>
        </message>
        <message>
            <source>59138</source>
            <extracomment>NUM</extracomment>
            <translation>NUM</translation>
        </message>
        <message>
            <source>59139</source>
            <extracomment>SCRL</extracomment>
            <translation>DÉFIL</translation>
        </message>
    </context>
    <context>
        <name>CAcousticStrings</name>
        <message>
            <source>1</source>
            <extracomment>No item selected.</extracomment>
            <translation>Aucun élément sélectionné.</translation>
        </message>
        <message>
            <source>3</source>
            <extracomment>The file is corrupt.</extracomment>
            <translation>Le fichier est endommagé.</translation>
        </message>
        <message>
            <source>4</source>
            <extracomment>You cannot modify the base material.</extracomment>
            <translation>Vous ne pouvez pas modifier le matériau de base.</translation>
        </message>
        <message>
            <source>5</source>
            <extracomment>Invalid count.</extracomment>
            <translation>Nombre non valide.</translation>
        </message>
        <message>
            <source>6</source>
            <extracomment>Invalid length.</extracomment>
            <translation>Longueur non valide.</translation>
        </message>
        <message>
            <source>7</source>
            <extracomment>This selection already exists.</extracomment>
            <translation>Cette sélection existe déjà.</translation>
        </message>
        <message>
            <source>8</source>
            <extracomment>This material is already selected with a different surface value.
Do you want to update it with the surface you selected?</extracomment>
            <translation>Ce matériau est déjà sélectionné avec une autre valeur de surface.
Voulez-vous le mettre à jour avec la surface sélectionnée ?</translation>
        </message>
        <message>
            <source>9</source>
            <extracomment>The total is over 100%.</extracomment>
            <translation>Le total dépasse 100 %.</translation>
        </message>
        <message>
            <source>10</source>
            <extracomment>Out of memory: the data cannot be initialized.</extracomment>
            <translation>Mémoire insuffisante : impossible d'initialiser les données.</translation>
        </message>
        <message>
            <source>11</source>
            <extracomment>No material selected for wall no. %d.</extracomment>
            <translation>Aucun matériau sélectionné pour le mur n° %d.</translation>
        </message>
        <message>
            <source>12</source>
            <extracomment>No material selected for the floor.</extracomment>
            <translation>Aucun matériau sélectionné pour le sol.</translation>
        </message>
        <message>
            <source>13</source>
            <extracomment>No material selected for the ceiling.</extracomment>
            <translation>Aucun matériau sélectionné pour le plafond.</translation>
        </message>
        <message>
            <source>15</source>
            <extracomment>The height is not valid.</extracomment>
            <translation>La hauteur n'est pas valide.</translation>
        </message>
        <message>
            <source>17</source>
            <extracomment>Acoustic Report</extracomment>
            <translation>Rapport acoustique</translation>
        </message>
        <message>
            <source>18</source>
            <extracomment>Ceiling</extracomment>
            <translation>Plafond</translation>
        </message>
        <message>
            <source>19</source>
            <extracomment>Floor</extracomment>
            <translation>Sol</translation>
        </message>
        <message>
            <source>20</source>
            <extracomment>Walls</extracomment>
            <translation>Murs</translation>
        </message>
        <message>
            <source>21</source>
            <extracomment>Wall no.</extracomment>
            <translation>Mur n°</translation>
        </message>
        <message>
            <source>22</source>
            <extracomment>Material</extracomment>
            <translation>Matériau</translation>
        </message>
        <message>
            <source>23</source>
            <extracomment>Surface </extracomment>
            <translation>Surface </translation>
        </message>
        <message>
            <source>24</source>
            <extracomment>Objects</extracomment>
            <translation>Objets</translation>
        </message>
        <message>
            <source>25</source>
            <extracomment>Reverberation Time (in seconds)</extracomment>
            <translation>Temps de réverbération (en secondes)</translation>
        </message>
        <message>
            <source>26</source>
            <extracomment>Frequency (Hz)     :</extracomment>
            <translation>Fréquence (Hz)     :</translation>
        </message>
        <message>
            <source>27</source>
            <extracomment>Recommended RT     :</extracomment>
            <translation>TR recommandé      :</translation>
        </message>
        <message>
            <source>28</source>
            <extracomment>RT  Without Treatm.:</extracomment>
            <translation>TR sans traitement :</translation>
        </message>
        <message>
            <source>29</source>
            <extracomment>RT With Treatment  :</extracomment>
            <translation>TR avec traitement :</translation>
        </message>
        <message>
            <source>30</source>
            <extracomment>Sound Reduction(dB):</extracomment>
            <translation>Réduction son. (dB):</translation>
        </message>
        <message>
            <source>31</source>
            <extracomment>Height of the room :</extracomment>
            <translation>Hauteur du local   :</translation>
        </message>
        <message>
            <source>32</source>
            <extracomment>Volume of the room :</extracomment>
            <translation>Volume du local    :</translation>
        </message>
        <message>
            <source>33</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, m²)</extracomment>
            <translation>Aire d'absorption équivalente moyenne du local (250-2000Hz, m²)</translation>
        </message>
        <message>
            <source>36</source>
            <extracomment>Materials used</extracomment>
            <translation>Matériaux utilisés</translation>
        </message>
        <message>
            <source>37</source>
            <extracomment>Area(m2)</extracomment>
            <translation>Surface(m2)</translation>
        </message>
        <message>
            <source>38</source>
            <extracomment>Name</extracomment>
            <translation>Nom</translation>
        </message>
        <message>
            <source>39</source>
            <extracomment> Basic Surf.: </extracomment>
            <translation> Surf. de base : </translation>
        </message>
        <message>
            <source>40</source>
            <extracomment> Treatment:</extracomment>
            <translation> Traitement :</translation>
        </message>
        <message>
            <source>44</source>
            <extracomment>Number</extracomment>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>46</source>
            <extracomment>Number:</extracomment>
            <translation>Nombre :</translation>
        </message>
        <message>
            <source>47</source>
            <extracomment>No treatment selected.</extracomment>
            <translation>Aucun traitement sélectionné.</translation>
        </message>
        <message>
            <source>48</source>
            <extracomment>List of objects in the room:</extracomment>
            <translation>Liste des objets du local :</translation>
        </message>
        <message>
            <source>49</source>
            <extracomment>New Object</extracomment>
            <translation>Nouvel objet</translation>
        </message>
        <message>
            <source>50</source>
            <extracomment>Edit Treatment</extracomment>
            <translation>Modifier le traitement</translation>
        </message>
        <message>
            <source>51</source>
            <extracomment>Edit Object</extracomment>
            <translation>Modifier l'objet</translation>
        </message>
        <message>
            <source>52</source>
            <extracomment>New Treatment</extracomment>
            <translation>Nouveau traitement</translation>
        </message>
        <message>
            <source>53</source>
            <extracomment>This program, which uses the Sabine formula to calculate reverberation times, should be considered as giving indicative results only.  It is intended to be used for acoustically non-critical spaces such as offices, classrooms, restaurants, meeting rooms etc with volumes less than about 500m3. For other larger or more critical situations the specialist advice of an acoustician is recommended.</extracomment>
            <translation>Ce programme, qui utilise la formule de Sabine pour calculer les temps de réverbération, ne donne que des résultats indicatifs. Il est destiné aux espaces acoustiquement non critiques tels que bureaux, salles de classe, restaurants, salles de réunion, etc. d'un volume inférieur à environ 500 m³. Pour d'autres situations plus vastes ou plus critiques, il est recommandé de faire appel à un acousticien.</translation>
        </message>
        <message>
            <source>54</source>
            <extracomment>Average Alpha S    :</extracomment>
            <translation>Alpha S moyen      :</translation>
        </message>
        <message>
            <source>55</source>
            <extracomment>Building</extracomment>
            <translation>Bâtiment</translation>
        </message>
        <message>
            <source>56</source>
            <extracomment>Room no.</extracomment>
            <translation>Local n°</translation>
        </message>
        <message>
            <source>59</source>
            <extracomment>Columns</extracomment>
            <translation>Poteaux</translation>
        </message>
        <message>
            <source>60</source>
            <extracomment>Column no.</extracomment>
            <translation>Poteau n°</translation>
        </message>
        <message>
            <source>62</source>
            <extracomment>The selected material is already used as a treatment material.</extracomment>
            <translation>Le matériau sélectionné est déjà utilisé comme matériau de traitement.</translation>
        </message>
        <message>
            <source>63</source>
            <extracomment>No material selected for column %d.</extracomment>
            <translation>Aucun matériau sélectionné pour le poteau %d.</translation>
        </message>
        <message>
            <source>64</source>
            <extracomment> Windows:</extracomment>
            <translation> Fenêtres :</translation>
        </message>
        <message>
            <source>65</source>
            <extracomment> Doors:</extracomment>
            <translation> Portes :</translation>
        </message>
        <message>
            <source>66</source>
            <extracomment> Other material:</extracomment>
            <translation> Autre matériau :</translation>
        </message>
        <message>
            <source>67</source>
            <extracomment>RT - Reverberation time</extracomment>
            <translation>TR - Temps de réverbération</translation>
        </message>
        <message>
            <source>68</source>
            <extracomment>Important Notice</extracomment>
            <translation>Remarque importante</translation>
        </message>
        <message>
            <source>69</source>
            <extracomment>Acoustic</extracomment>
            <translation>Acoustique</translation>
        </message>
        <message>
            <source>71</source>
            <extracomment>(m3)</extracomment>
            <translation>(m3)</translation>
        </message>
        <message>
            <source>73</source>
            <extracomment>(sf)</extracomment>
            <translation>(pi²)</translation>
        </message>
        <message>
            <source>74</source>
            <extracomment>(m2)</extracomment>
            <translation>(m2)</translation>
        </message>
        <message>
            <source>75</source>
            <extracomment>(cu.ft.)</extracomment>
            <translation>(pi³)</translation>
        </message>
        <message>
            <source>76</source>
            <extracomment>(ft)</extracomment>
            <translation>(pi)</translation>
        </message>
        <message>
            <source>77</source>
            <extracomment>(m)</extracomment>
            <translation>(m)</translation>
        </message>
        <message>
            <source>78</source>
            <extracomment>Area(sf)</extracomment>
            <translation>Surface(pi²)</translation>
        </message>
        <message>
            <source>79</source>
            <extracomment>Saving the chart failed.
Please check the destination and try again.</extracomment>
            <translation>L'enregistrement du graphique a échoué.
Veuillez vérifier la destination et réessayer.</translation>
        </message>
        <message>
            <source>80</source>
            <extracomment>RT (difference)</extracomment>
            <translation>TR (écart)</translation>
        </message>
        <message>
            <source>81</source>
            <extracomment>Reverberation Time without and with treatment</extracomment>
            <translation>Temps de réverbération sans et avec traitement</translation>
        </message>
        <message>
            <source>82</source>
            <extracomment>Frequency in Hz</extracomment>
            <translation>Fréquence en Hz</translation>
        </message>
        <message>
            <source>83</source>
            <extracomment>Reverberation time in seconds</extracomment>
            <translation>Temps de réverbération en secondes</translation>
        </message>
        <message>
            <source>84</source>
            <extracomment>Min-Max</extracomment>
            <translation>Min-Max</translation>
        </message>
        <message>
            <source>85</source>
            <extracomment>w/o Treat.</extracomment>
            <translation>Non traité</translation>
        </message>
        <message>
            <source>86</source>
            <extracomment>w. Treat.</extracomment>
            <translation>Traité</translation>
        </message>
        <message>
            <source>87</source>
            <extracomment>Hz: %s, RT: %0.2f</extracomment>
            <translation>Hz : %s, TR : %0.2f</translation>
        </message>
        <message>
            <source>88</source>
            <extracomment>Resulting Reverberation Time (RT) with applied treatment; the value shown in brackets is the difference between this and the recommended (average) value.</extracomment>
            <translation>Temps de réverbération (TR) résultant avec le traitement appliqué ; la valeur entre parenthèses est l'écart par rapport à la valeur recommandée (moyenne).</translation>
        </message>
        <message>
            <source>89</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, sf)</extracomment>
            <translation>Aire d'absorption équivalente moyenne du local (250-2000Hz, pi²)</translation>
        </message>
        <message>
            <source>90</source>
            <extracomment>The room absorbs no sound at %s: the reverberation time cannot be computed.</extracomment>
            <translation>Le local n'absorbe aucun son à %s : le temps de réverbération ne peut pas être calculé.</translation>
        </message>
        <message>
            <source>91</source>
            <extracomment>The volume of the room is not above 0: the reverberation time cannot be computed.</extracomment>
            <translation>Le volume du local n'est pas supérieur à 0 : le temps de réverbération ne peut pas être calculé.</translation>
        </message>
        <message>
            <source>92</source>
            <extracomment>The material "%s" is not in the acoustic database.</extracomment>
            <translation>Le matériau « %s » n'est pas dans la base de données acoustique.</translation>
        </message>
        <message>
            <source>17731</source>
            <extracomment>- without treatment and without objects:</extracomment>
            <translation>- sans traitement et sans objets :</translation>
        </message>
        <message>
            <source>17732</source>
            <extracomment>- with treatment and without objects:</extracomment>
            <translation>- avec traitement et sans objets :</translation>
        </message>
        <message>
            <source>17733</source>
            <extracomment>- without treatment and with objects:</extracomment>
            <translation>- sans traitement et avec objets :</translation>
        </message>
        <message>
            <source>17734</source>
            <extracomment>- with treatment and with objects:</extracomment>
            <translation>- avec traitement et avec objets :</translation>
        </message>
        <message>
            <source>17735</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora de Korvandel</translation>
        </message>
    </context>
</TS>
