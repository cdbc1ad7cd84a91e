<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_GB">
    <context>
        <name>AcousticRoomType</name>
        <message>
            <source>Office</source>
            <translation>Oficina</translation>
        </message>
        <message>
            <source>Classroom</source>
            <translation>Aula</translation>
        </message>
        <message>
            <source>Conference room</source>
            <translation>Sala de reuniones</translation>
        </message>
        <message>
            <source>Open-plan office</source>
            <translation>Oficina diáfana</translation>
        </message>
        <message>
            <source>Restaurant</source>
            <translation>Restaurante</translation>
        </message>
        <message>
            <source>Sports hall</source>
            <translation>Pabellón deportivo</translation>
        </message>
        <message>
            <source>Concert hall</source>
            <translation>Sala de conciertos</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlg</name>
        <message>
            <source>About Ceiling Quantora</source>
            <translation>Acerca de Ceiling Quantora</translation>
        </message>
        <message>
            <source>Ceiling Quantora Version %1
Copyright © 2005-XXXX Quantora</source>
            <translation>Ceiling Quantora versión %1
Copyright © 2005-XXXX Quantora</translation>
        </message>
    </context>
    <context>
        <name>CAboutDlgModel</name>
        <message>
            <source>Version %1</source>
            <translation>Versión %1</translation>
        </message>
        <message>
            <source>All rights reserved.</source>
            <translation>Todos los derechos reservados.</translation>
        </message>
        <message>
            <source>Suspended ceiling planning and take-off</source>
            <translation>Planificación y mediciones de falsos techos</translation>
        </message>
        <message>
            <source>Programmed by </source>
            <translation>Programado por </translation>
        </message>
        <message>
            <source>The Quantora developers</source>
            <translation>Los desarrolladores de Quantora</translation>
        </message>
        <message>
            <source>Built with the Qt toolkit</source>
            <translation>Creado con el kit de herramientas Qt</translation>
        </message>
        <message>
            <source>and other contributors</source>
            <translation>y otros colaboradores</translation>
        </message>
        <message>
            <source>SQLite is in the public domain</source>
            <translation>SQLite es de dominio público</translation>
        </message>
        <message>
            <source>Thanks to </source>
            <translation>Gracias a </translation>
        </message>
        <message>
            <source>The ceiling systems division</source>
            <translation>La división de sistemas de techos</translation>
        </message>
        <message>
            <source>everyone who tested and reported</source>
            <translation>todos los que han probado y notificado errores</translation>
        </message>
        <message>
            <source>our planners</source>
            <translation>nuestros proyectistas</translation>
        </message>
        <message>
            <source>our installers</source>
            <translation>nuestros montadores</translation>
        </message>
        <message>
            <source>our customers</source>
            <translation>nuestros clientes</translation>
        </message>
        <message>
            <source>Build ID: %1</source>
            <translation>ID de compilación: %1</translation>
        </message>
    </context>
    <context>
        <name>CAcousticGraph</name>
        <message>
            <source>Graphical Results</source>
            <translation>Resultados gráficos</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Copiar al portapapeles</translation>
        </message>
        <message>
            <source>Copy the chart to the clipboard as a picture</source>
            <translation>Copia el gráfico al portapapeles como imagen</translation>
        </message>
        <message>
            <source>&amp;Print ...</source>
            <translation>&amp;Imprimir ...</translation>
        </message>
        <message>
            <source>Print the chart on one page with a header</source>
            <translation>Imprime el gráfico en una página con encabezado</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Guardar</translation>
        </message>
        <message>
            <source>Save the chart as a BMP, JPEG, GIF or PNG picture</source>
            <translation>Guarda el gráfico como imagen BMP, JPEG, GIF o PNG</translation>
        </message>
        <message>
            <source>The chart could not be printed.</source>
            <translation>No se ha podido imprimir el gráfico.</translation>
        </message>
        <message>
            <source>Bitmap Image (*.bmp)|*.bmp|JPEG Image (*.jpg)|*.jpg|GIF Image (*.gif)|*.gif|PNG Image (*.png)|*.png||</source>
            <translation>Imagen de mapa de bits (*.bmp)|*.bmp|Imagen JPEG (*.jpg)|*.jpg|Imagen GIF (*.gif)|*.gif|Imagen PNG (*.png)|*.png||</translation>
        </message>
        <message>
            <source>Save Chart</source>
            <translation>Guardar gráfico</translation>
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
            <translation>Ventana de datos</translation>
        </message>
        <message>
            <source>&amp;Structure</source>
            <translation>Est&amp;ructura</translation>
        </message>
        <message>
            <source>Rooms and their surfaces</source>
            <translation>Locales y sus superficies</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>Local</translation>
        </message>
        <message>
            <source>Height of the room</source>
            <translation>Altura del local</translation>
        </message>
        <message>
            <source>&amp;Height %1:</source>
            <translation>A&amp;ltura %1:</translation>
        </message>
        <message>
            <source>Volume %1:</source>
            <translation>Volumen %1:</translation>
        </message>
        <message>
            <source>&amp;Clear all selections</source>
            <translation>&amp;Borrar todas las selecciones</translation>
        </message>
        <message>
            <source>Remove every material, door and window of the room</source>
            <translation>Quita todos los materiales, puertas y ventanas del local</translation>
        </message>
        <message>
            <source>Use of the room</source>
            <translation>Uso del local</translation>
        </message>
        <message>
            <source>Ty&amp;pe:</source>
            <translation>Ti&amp;po:</translation>
        </message>
        <message>
            <source>Recommended for 500Hz:</source>
            <translation>Recomendado a 500Hz:</translation>
        </message>
        <message>
            <source>Basic Surface</source>
            <translation>Superficie básica</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Choose the basic material</source>
            <translation>Elige el material básico</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Change the selected material, window or door</source>
            <translation>Cambia el material, la ventana o la puerta seleccionada</translation>
        </message>
        <message>
            <source>Add a window</source>
            <translation>Añadir una ventana</translation>
        </message>
        <message>
            <source>Add a door</source>
            <translation>Añadir una puerta</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Remove the selected window or door</source>
            <translation>Quita la ventana o puerta seleccionada</translation>
        </message>
        <message>
            <source>Full area:</source>
            <translation>Superficie total:</translation>
        </message>
        <message>
            <source>Add a treatment or object</source>
            <translation>Añadir un tratamiento u objeto</translation>
        </message>
        <message>
            <source>Change the selected treatment or object</source>
            <translation>Cambia el tratamiento u objeto seleccionado</translation>
        </message>
        <message>
            <source>Remove the selected treatment or object</source>
            <translation>Quita el tratamiento u objeto seleccionado</translation>
        </message>
    </context>
    <context>
        <name>CAcusticDlgModel</name>
        <message>
            <source>Treatment &amp;&amp; Windows:</source>
            <translation>Tratamiento &amp;&amp; ventanas:</translation>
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
            <translation>Resultados detallados</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimir...</translation>
        </message>
        <message>
            <source>Print the report with a page header</source>
            <translation>Imprime el informe con encabezado de página</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Copiar al portapapeles</translation>
        </message>
        <message>
            <source>Copy the selected text, or the whole report, to the clipboard</source>
            <translation>Copia el texto seleccionado, o todo el informe, al portapapeles</translation>
        </message>
        <message>
            <source>Change &amp;font...</source>
            <translation>Cambiar &amp;fuente...</translation>
        </message>
        <message>
            <source>Choose the font of the report</source>
            <translation>Elige la fuente del informe</translation>
        </message>
        <message>
            <source>Sa&amp;ve As...</source>
            <translation>Guardar co&amp;mo...</translation>
        </message>
        <message>
            <source>Save the report as rich text or plain text</source>
            <translation>Guarda el informe como texto enriquecido o texto sin formato</translation>
        </message>
        <message>
            <source>S&amp;hort</source>
            <translation>&amp;Resumido</translation>
        </message>
        <message>
            <source>Show the report without the materials used</source>
            <translation>Muestra el informe sin los materiales utilizados</translation>
        </message>
        <message>
            <source>The report could not be printed.</source>
            <translation>No se ha podido imprimir el informe.</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt||</source>
            <translation>Formato de texto enriquecido (*.rtf)|*.rtf|Archivos de texto (*.txt)|*.txt||</translation>
        </message>
        <message>
            <source>Save Acoustic Report</source>
            <translation>Guardar informe acústico</translation>
        </message>
        <message>
            <source>The report could not be saved as %1.
%2</source>
            <translation>No se ha podido guardar el informe como %1.
%2</translation>
        </message>
    </context>
    <context>
        <name>CAdressPP</name>
        <message>
            <source>The country of the address</source>
            <translation>País de la dirección</translation>
        </message>
        <message>
            <source>S&amp;how this information in the results forms</source>
            <translation>&amp;Mostrar esta información en los formularios de resultados</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>Cambiar &amp;fuente ...</translation>
        </message>
        <message>
            <source>Choose the font in which the address is printed</source>
            <translation>Elige la fuente con la que se imprime la dirección</translation>
        </message>
        <message>
            <source>Address Font</source>
            <translation>Fuente de la dirección</translation>
        </message>
        <message>
            <source>Company &amp;Name:</source>
            <translation>&amp;Nombre de la empresa:</translation>
        </message>
        <message>
            <source>C&amp;ontact Name:</source>
            <translation>Persona de &amp;contacto:</translation>
        </message>
        <message>
            <source>&amp;Street Address:</source>
            <translation>&amp;Dirección:</translation>
        </message>
        <message>
            <source>&amp;Town &amp;&amp; Post Code:</source>
            <translation>&amp;Población &amp;&amp; C.P.:</translation>
        </message>
        <message>
            <source>Co&amp;untry:</source>
            <translation>P&amp;aís:</translation>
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
            <translation>Grosor de línea %1</translation>
        </message>
    </context>
    <context>
        <name>CAnnotationTools</name>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Mover</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>Mover &amp;punto</translation>
        </message>
        <message>
            <source>Co&amp;lor</source>
            <translation>Co&amp;lor</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>Cambiar &amp;texto</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copiar</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Eliminar</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Añadir a la &amp;galería</translation>
        </message>
    </context>
    <context>
        <name>CArchiveException</name>
        <message>
            <source>damaged acoustic data: state %1</source>
            <translation>datos acústicos dañados: estado %1</translation>
        </message>
        <message>
            <source>column outline exceeds the acoustic data left</source>
            <translation>el contorno del pilar supera los datos acústicos restantes</translation>
        </message>
        <message>
            <source>a count of rooms in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>un recuento de locales en los datos acústicos (%1) negativo o superior a los datos restantes</translation>
        </message>
        <message>
            <source>a room or column point in the acoustic data that is not a number</source>
            <translation>un punto de sala o de pilar en los datos acústicos que no es un número</translation>
        </message>
        <message>
            <source>a material's surface, share or absorption value in the acoustic data that is not a number</source>
            <translation>una superficie, una proporción o un valor de absorción de un material en los datos acústicos que no es un número</translation>
        </message>
        <message>
            <source>a count of materials in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>un recuento de materiales en los datos acústicos (%1) negativo o superior a los datos restantes</translation>
        </message>
        <message>
            <source>a room height or floor area in the acoustic data that is not a number</source>
            <translation>una altura o superficie de suelo de sala en los datos acústicos que no es un número</translation>
        </message>
        <message>
            <source>a count of outline points in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>un recuento de puntos del contorno en los datos acústicos (%1) negativo o superior a los datos restantes</translation>
        </message>
        <message>
            <source>a count of wall openings in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>un recuento de aberturas de pared en los datos acústicos (%1) negativo o superior a los datos restantes</translation>
        </message>
        <message>
            <source>damaged wall openings in the acoustic data</source>
            <translation>aberturas de pared dañadas en los datos acústicos</translation>
        </message>
        <message>
            <source>a count of columns in the acoustic data (%1) that is negative or exceeds the data left</source>
            <translation>un recuento de pilares en los datos acústicos (%1) negativo o superior a los datos restantes</translation>
        </message>
        <message>
            <source>damaged annotations: the space count differs from the project's</source>
            <translation>anotaciones dañadas: el número de locales difiere del del proyecto</translation>
        </message>
        <message>
            <source>damaged annotations: more shapes than the bytes left</source>
            <translation>anotaciones dañadas: más formas que bytes restantes</translation>
        </message>
        <message>
            <source>damaged annotations: bytes after the last shape</source>
            <translation>anotaciones dañadas: bytes después de la última forma</translation>
        </message>
        <message>
            <source>damaged shape: unknown kind</source>
            <translation>forma dañada: tipo desconocido</translation>
        </message>
        <message>
            <source>damaged shape: pen width other than 1, 4 or 7</source>
            <translation>forma dañada: grosor de lápiz distinto de 1, 4 o 7</translation>
        </message>
        <message>
            <source>damaged shape: more points than the bytes left</source>
            <translation>forma dañada: más puntos que bytes restantes</translation>
        </message>
        <message>
            <source>damaged shape: a point count the kind cannot have</source>
            <translation>forma dañada: un número de puntos que el tipo no puede tener</translation>
        </message>
        <message>
            <source>damaged shape: a coordinate that is not a number</source>
            <translation>forma dañada: una coordenada que no es un número</translation>
        </message>
        <message>
            <source>a surface per carton that is not a number</source>
            <translation>una superficie por caja que no es un número</translation>
        </message>
        <message>
            <source>a carton weight that is not a number</source>
            <translation>un peso de caja que no es un número</translation>
        </message>
        <message>
            <source>a grid line's end point that is not a number</source>
            <translation>un extremo de una línea de perfilería que no es un número</translation>
        </message>
        <message>
            <source>a cell corner that is not a number</source>
            <translation>una esquina de celda que no es un número</translation>
        </message>
        <message>
            <source>an item price, discount or installation time that is not a number</source>
            <translation>un precio, descuento o tiempo de instalación de un artículo que no es un número</translation>
        </message>
        <message>
            <source>a grid component's exposed width that is not a number</source>
            <translation>una anchura vista de un perfil de la perfilería que no es un número</translation>
        </message>
        <message>
            <source>a grid component's stock length that is not a number</source>
            <translation>una longitud comercial de un perfil de la perfilería que no es un número</translation>
        </message>
        <message>
            <source>a grid component's height that is not a number</source>
            <translation>una altura de un perfil de la perfilería que no es un número</translation>
        </message>
        <message>
            <source>a grid component's thickness that is not a number</source>
            <translation>un espesor de un perfil de la perfilería que no es un número</translation>
        </message>
        <message>
            <source>a custom module width that is not a number</source>
            <translation>una anchura de módulo personalizada que no es un número</translation>
        </message>
        <message>
            <source>a custom module length that is not a number</source>
            <translation>una longitud de módulo personalizada que no es un número</translation>
        </message>
        <message>
            <source>a minimum border size that is not a number</source>
            <translation>un tamaño mínimo de borde que no es un número</translation>
        </message>
        <message>
            <source>a channel shift that is not a number</source>
            <translation>un desplazamiento de los canales que no es un número</translation>
        </message>
        <message>
            <source>a channel distance that is not a number</source>
            <translation>una distancia entre canales que no es un número</translation>
        </message>
        <message>
            <source>a largest channel border that is not a number</source>
            <translation>un borde máximo de los canales que no es un número</translation>
        </message>
        <message>
            <source>a plenum depth that is not a number</source>
            <translation>una altura del plénum que no es un número</translation>
        </message>
        <message>
            <source>a ceiling area that is not a number</source>
            <translation>una superficie de techo que no es un número</translation>
        </message>
        <message>
            <source>a main-runner stock length of 0, below 0 or not a number</source>
            <translation>una longitud comercial del perfil primario de 0, inferior a 0 o que no es un número</translation>
        </message>
        <message>
            <source>a trim stock length that is not a number</source>
            <translation>una longitud comercial del angular perimetral que no es un número</translation>
        </message>
        <message>
            <source>a chosen panel with a side below 1 mm</source>
            <translation>una placa elegida con un lado inferior a 1 mm</translation>
        </message>
        <message>
            <source>a hanger distance below 0 or not a number</source>
            <translation>una distancia entre cuelgues inferior a 0 o que no es un número</translation>
        </message>
        <message>
            <source>a hanger distance that is not a number</source>
            <translation>una distancia entre cuelgues que no es un número</translation>
        </message>
        <message>
            <source>a largest distance of a hanger to the wall that is not a number</source>
            <translation>una distancia máxima de un cuelgue a la pared que no es un número</translation>
        </message>
        <message>
            <source>a hanger gauge that is not a number</source>
            <translation>un calibre de cuelgue que no es un número</translation>
        </message>
        <message>
            <source>a hanger mark that is not a number</source>
            <translation>una marca de cuelgue que no es un número</translation>
        </message>
        <message>
            <source>a panel size that is not a number or below 0</source>
            <translation>un tamaño de placa que no es un número o es inferior a 0</translation>
        </message>
        <message>
            <source>a panel thickness that is not a number</source>
            <translation>un espesor de placa que no es un número</translation>
        </message>
        <message>
            <source>a panel's sound absorption that is not a number</source>
            <translation>una absorción acústica de una placa que no es un número</translation>
        </message>
        <message>
            <source>a panel's sound attenuation that is not a number</source>
            <translation>una atenuación acústica de una placa que no es un número</translation>
        </message>
        <message>
            <source>a panel's light reflectance that is not a number</source>
            <translation>una reflexión luminosa de una placa que no es un número</translation>
        </message>
        <message>
            <source>a trim gauge that is not a number</source>
            <translation>un calibre del angular perimetral que no es un número</translation>
        </message>
        <message>
            <source>a service with type code 0</source>
            <translation>una combinación de placa y luminaria con el código de tipo 0</translation>
        </message>
        <message>
            <source>a service element that is null or repeated</source>
            <translation>un elemento de una combinación de placa y luminaria nulo o repetido</translation>
        </message>
        <message>
            <source>two services with the same type code</source>
            <translation>dos combinaciones de placa y luminaria con el mismo código de tipo</translation>
        </message>
        <message>
            <source>a dimension line point that is not a number</source>
            <translation>un punto de una línea de cota que no es un número</translation>
        </message>
        <message>
            <source>legend corner is not a finite number</source>
            <translation>la esquina de la leyenda no es un número finito</translation>
        </message>
        <message>
            <source>an outline corner that is not a number</source>
            <translation>una esquina del contorno que no es un número</translation>
        </message>
        <message>
            <source>a drawing offset that is not a number</source>
            <translation>un desplazamiento del dibujo que no es un número</translation>
        </message>
        <message>
            <source>unexpected end of file</source>
            <translation>fin de archivo inesperado</translation>
        </message>
        <message>
            <source>count %1 exceeds the data left</source>
            <translation>el recuento %1 supera los datos restantes</translation>
        </message>
        <message>
            <source>string length %1 exceeds the data left</source>
            <translation>la longitud de texto %1 supera los datos restantes</translation>
        </message>
        <message>
            <source>a class name of %1 characters</source>
            <translation>un nombre de clase de %1 caracteres</translation>
        </message>
        <message>
            <source>unknown class "%1"</source>
            <translation>clase desconocida «%1»</translation>
        </message>
        <message>
            <source>class "%1" stored with schema %2</source>
            <translation>clase «%1» guardada con el esquema %2</translation>
        </message>
        <message>
            <source>a class index %1 never stored</source>
            <translation>un índice de clase %1 nunca guardado</translation>
        </message>
        <message>
            <source>an object index %1 never stored or no longer held</source>
            <translation>un índice de objeto %1 nunca guardado o ya no disponible</translation>
        </message>
        <message>
            <source>unexpected class "%1"</source>
            <translation>clase inesperada «%1»</translation>
        </message>
        <message>
            <source>objects nested too deeply</source>
            <translation>objetos anidados a demasiada profundidad</translation>
        </message>
        <message>
            <source>a null object where one is required</source>
            <translation>un objeto nulo donde se requiere uno</translation>
        </message>
        <message>
            <source>a repeated object where a new one is required</source>
            <translation>un objeto repetido donde se requiere uno nuevo</translation>
        </message>
        <message>
            <source>bytes after the last record that are not an extension block</source>
            <translation>bytes después del último registro que no son un bloque de extensión</translation>
        </message>
        <message>
            <source>bytes after the extension block</source>
            <translation>bytes después del bloque de extensión</translation>
        </message>
        <message>
            <source>damaged project settings: a cost value that is not a number</source>
            <translation>ajustes del proyecto dañados: un valor de coste que no es un número</translation>
        </message>
        <message>
            <source>damaged project settings: a value that is not a number</source>
            <translation>ajustes del proyecto dañados: un valor que no es un número</translation>
        </message>
    </context>
    <context>
        <name>CBaseMatDlg</name>
        <message>
            <source>Basic Surface Material</source>
            <translation>Material base de la superficie</translation>
        </message>
        <message>
            <source>Material of the surface</source>
            <translation>Material de la superficie</translation>
        </message>
    </context>
    <context>
        <name>CCarton</name>
        <message>
            <source>No product record to read the packaging from.</source>
            <translation>No hay ningún registro de producto del que leer el embalaje.</translation>
        </message>
        <message>
            <source>The product record has no field %1; the packaging is left as it was.</source>
            <translation>El registro de producto no tiene el campo %1; el embalaje queda como estaba.</translation>
        </message>
    </context>
    <context>
        <name>CCeilingCostProp</name>
        <message>
            <source>Ceiling Cost Settings Default Values</source>
            <translation>Valores predeterminados de costes del techo</translation>
        </message>
        <message>
            <source>Labour cost of a carpenter per hour</source>
            <translation>Coste de mano de obra de un montador por hora</translation>
        </message>
        <message>
            <source>Labour cost of a foreman per hour</source>
            <translation>Coste de mano de obra de un encargado por hora</translation>
        </message>
        <message>
            <source>Labour cost of a non-skilled worker per hour</source>
            <translation>Coste de mano de obra de un peón por hora</translation>
        </message>
        <message>
            <source>Waste added to the material, in percent</source>
            <translation>Desperdicio añadido al material, en porcentaje</translation>
        </message>
        <message>
            <source>Attic stock, in percent</source>
            <translation>Material de reserva, en porcentaje</translation>
        </message>
        <message>
            <source>Overhead on labour, in percent</source>
            <translation>Gastos generales sobre mano de obra, en porcentaje</translation>
        </message>
        <message>
            <source>Overhead on material, in percent</source>
            <translation>Gastos generales sobre material, en porcentaje</translation>
        </message>
        <message>
            <source>Profit, in percent</source>
            <translation>Beneficio, en porcentaje</translation>
        </message>
        <message>
            <source>Labour Cost (Rate Per Hour)</source>
            <translation>Mano de obra (precio por hora)</translation>
        </message>
        <message>
            <source>&amp;Carpenter</source>
            <translation>M&amp;ontador</translation>
        </message>
        <message>
            <source>F&amp;oreman</source>
            <translation>&amp;Encargado</translation>
        </message>
        <message>
            <source>&amp;Non-Skilled</source>
            <translation>&amp;Peón</translation>
        </message>
        <message>
            <source>Other Settings (in %)</source>
            <translation>Otros ajustes (en %)</translation>
        </message>
        <message>
            <source>&amp;Waste (%)</source>
            <translation>&amp;Desperdicio (%)</translation>
        </message>
        <message>
            <source>&amp;Attic Stock (%)</source>
            <translation>&amp;Reserva (%)</translation>
        </message>
        <message>
            <source>Overhead and Profit Settings</source>
            <translation>Gastos generales y beneficio</translation>
        </message>
        <message>
            <source>Overhead on &amp;Labour (%)</source>
            <translation>G.G. sobre &amp;mano de obra (%)</translation>
        </message>
        <message>
            <source>Overhead on &amp;Material (%)</source>
            <translation>G.G. sobre m&amp;aterial (%)</translation>
        </message>
        <message>
            <source>&amp;Profit (%)</source>
            <translation>&amp;Beneficio (%)</translation>
        </message>
        <message>
            <source>The values set in this dialog affect only new projects. To change these values in the current project, edit them directly in the results forms.</source>
            <translation>Los valores fijados en este diálogo solo afectan a los proyectos nuevos. Para cambiar estos valores en el proyecto actual, edítelos directamente en los formularios de resultados.</translation>
        </message>
    </context>
    <context>
        <name>CColorData</name>
        <message>
            <source>There are no colour variants in table %1.</source>
            <translation>No hay variantes de color en la tabla %1.</translation>
        </message>
    </context>
    <context>
        <name>CColumns</name>
        <message>
            <source>The walls of column %1 of %2 cross each other.</source>
            <translation>Las paredes del pilar %1 de %2 se cruzan.</translation>
        </message>
        <message>
            <source>Column %1 of %2 stands outside the room or crosses its walls.</source>
            <translation>El pilar %1 de %2 está fuera del local o cruza sus paredes.</translation>
        </message>
        <message>
            <source>Column %1 of %2 overlaps column %3.</source>
            <translation>El pilar %1 de %2 se solapa con el pilar %3.</translation>
        </message>
    </context>
    <context>
        <name>CCommandLine</name>
        <message>
            <source>Quantora: no display to show the window on (DISPLAY is not set). Printing needs none: see Quantora --help.
</source>
            <translation>Quantora: no hay ninguna pantalla en la que mostrar la ventana (DISPLAY no está definida). Para imprimir no hace falta: véase Quantora --help.
</translation>
        </message>
        <message>
            <source>--print-to needs the name of the PDF file to print into.</source>
            <translation>--print-to necesita el nombre del archivo PDF en el que imprimir.</translation>
        </message>
        <message>
            <source>Unknown option "%1".</source>
            <translation>Opción desconocida «%1».</translation>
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
            <translation>Uso: Quantora [ARCHIVO]
     Quantora --print ARCHIVO
     Quantora --print-to SALIDA.pdf ARCHIVO

Planifica techos suspendidos. Sin ARCHIVO se empieza un proyecto nuevo.

  ARCHIVO                    el proyecto (.quantora) que se abre
  --print ARCHIVO            imprime la hoja de dibujo de ARCHIVO en la impresora predeterminada
  --print-to SALIDA ARCHIVO  imprime la hoja de dibujo de ARCHIVO en el archivo PDF SALIDA
  -h, --help                 muestra este texto

Para imprimir no hacen falta ventana ni pantalla; el programa termina cuando
la hoja se ha impreso, con estado 0, o con 1 si no se ha podido imprimir.
</translation>
        </message>
    </context>
    <context>
        <name>CCostRange</name>
        <message>
            <source>Please enter a number above %1 and up to %2.</source>
            <translation>Introduzca un número mayor que %1 y no mayor que %2.</translation>
        </message>
        <message>
            <source>Please enter a number from %1 to %2.</source>
            <translation>Introduzca un número entre %1 y %2.</translation>
        </message>
        <message>
            <source>Some values of "%1" lay outside their ranges and were brought to the nearest value allowed:
%2</source>
            <translation>Algunos valores de «%1» estaban fuera de su rango y se han ajustado al valor permitido más cercano:
%2</translation>
        </message>
        <message>
            <source>Some values of the program's settings lay outside their ranges and were brought to the nearest value allowed:
%1</source>
            <translation>Algunos valores de la configuración del programa estaban fuera de su rango y se han ajustado al valor permitido más cercano:
%1</translation>
        </message>
        <message>
            <source>Some values of the program's settings were no numbers, and their defaults are used:
%1</source>
            <translation>Algunos valores de la configuración del programa no eran números; se usan sus valores predeterminados:
%1</translation>
        </message>
    </context>
    <context>
        <name>CCurrencyProp</name>
        <message>
            <source>Tax Settings</source>
            <translation>Ajustes de impuestos</translation>
        </message>
        <message>
            <source>Tax on labour, in percent</source>
            <translation>Impuesto sobre mano de obra, en porcentaje</translation>
        </message>
        <message>
            <source>Tax on components other than panels, in percent</source>
            <translation>Impuesto sobre componentes distintos de las placas, en porcentaje</translation>
        </message>
        <message>
            <source>Tax on panels, in percent</source>
            <translation>Impuesto sobre placas, en porcentaje</translation>
        </message>
        <message>
            <source>Tax Default Values (%)</source>
            <translation>Impuestos predeterminados (%)</translation>
        </message>
        <message>
            <source>&amp;Labour:</source>
            <translation>&amp;Mano de obra:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Otros componentes:</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Placas:</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReport</name>
        <message>
            <source>Guide Specification</source>
            <translation>Memoria descriptiva</translation>
        </message>
        <message>
            <source>The guide specification; you may edit it before printing or exporting</source>
            <translation>La memoria descriptiva; puede editarla antes de imprimir o exportar</translation>
        </message>
        <message>
            <source>The template the text is made from</source>
            <translation>La plantilla a partir de la cual se genera el texto</translation>
        </message>
        <message>
            <source>&amp;Template name</source>
            <translation>Nombre de &amp;plantilla</translation>
        </message>
        <message>
            <source>The product range offered when selecting items</source>
            <translation>La gama de productos ofrecida al seleccionar elementos</translation>
        </message>
        <message>
            <source>T&amp;ype</source>
            <translation>&amp;Tipo</translation>
        </message>
        <message>
            <source>&amp;Select Items From Database</source>
            <translation>&amp;Seleccionar elementos de la base de datos</translation>
        </message>
        <message>
            <source>Choose other products for this guide specification</source>
            <translation>Elige otros productos para esta memoria descriptiva</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimir...</translation>
        </message>
        <message>
            <source>Print the text with a page header</source>
            <translation>Imprime el texto con encabezado de página</translation>
        </message>
        <message>
            <source>&amp;Copy to Clipboard</source>
            <translation>&amp;Copiar al portapapeles</translation>
        </message>
        <message>
            <source>Copy the selection, or the whole text when nothing is selected</source>
            <translation>Copia la selección, o todo el texto si no hay nada seleccionado</translation>
        </message>
        <message>
            <source>&amp;Export ...</source>
            <translation>&amp;Exportar ...</translation>
        </message>
        <message>
            <source>Save the text as an RTF or a plain-text file</source>
            <translation>Guarda el texto como archivo RTF o de texto sin formato</translation>
        </message>
        <message>
            <source>Change &amp;font ...</source>
            <translation>Cambiar &amp;fuente ...</translation>
        </message>
        <message>
            <source>Set the face and size of the whole text</source>
            <translation>Define el tipo y el tamaño de todo el texto</translation>
        </message>
        <message>
            <source>Rich Text Format (*.rtf);;Text Files (*.txt)</source>
            <translation>Formato de texto enriquecido (*.rtf);;Archivos de texto (*.txt)</translation>
        </message>
        <message>
            <source>Export Guide Specification</source>
            <translation>Exportar memoria descriptiva</translation>
        </message>
        <message>
            <source>The file %1 could not be written: %2</source>
            <translation>No se ha podido escribir el archivo %1: %2</translation>
        </message>
        <message>
            <source>Guide Specification Font</source>
            <translation>Fuente de la memoria descriptiva</translation>
        </message>
        <message>
            <source>The page is too small to print on.</source>
            <translation>La página es demasiado pequeña para imprimir.</translation>
        </message>
    </context>
    <context>
        <name>CDlgCeilingReportWarning</name>
        <message>
            <source>Guide Specification Not Available</source>
            <translation>Memoria descriptiva no disponible</translation>
        </message>
    </context>
    <context>
        <name>CDlgDimLineProp</name>
        <message>
            <source>Dimension Line Properties</source>
            <translation>Propiedades de la línea de cota</translation>
        </message>
        <message>
            <source>Text &amp;above dimension line</source>
            <translation>Texto &amp;sobre la línea de cota</translation>
        </message>
        <message>
            <source>Text &amp;below dimension line</source>
            <translation>Texto &amp;bajo la línea de cota</translation>
        </message>
        <message>
            <source>The length stands above the line</source>
            <translation>La longitud se sitúa sobre la línea</translation>
        </message>
        <message>
            <source>The length stands below the line</source>
            <translation>La longitud se sitúa bajo la línea</translation>
        </message>
        <message>
            <source>How the lines to the measured points are drawn</source>
            <translation>Cómo se dibujan las líneas hacia los puntos medidos</translation>
        </message>
        <message>
            <source>&amp;Side Lines:</source>
            <translation>Líneas &amp;laterales:</translation>
        </message>
    </context>
    <context>
        <name>CDlgEditCeilings</name>
        <message>
            <source>Insert Corner</source>
            <translation>Insertar esquina</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Mover esquina</translation>
        </message>
        <message>
            <source>Displacement across, %1</source>
            <translation>Desplazamiento horizontal, %1</translation>
        </message>
        <message>
            <source>Displacement up, %1</source>
            <translation>Desplazamiento vertical, %1</translation>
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
            <translation>Usar &amp;ratón</translation>
        </message>
        <message>
            <source>Place the corner with the mouse in the drawing; a click ends</source>
            <translation>Sitúa la esquina con el ratón en el dibujo; un clic termina</translation>
        </message>
    </context>
    <context>
        <name>CDlgEmailConfig</name>
        <message>
            <source>E-mail Configuration</source>
            <translation>Configuración del correo electrónico</translation>
        </message>
        <message>
            <source>Sender</source>
            <translation>Remitente</translation>
        </message>
        <message>
            <source>How the server checks who you are</source>
            <translation>Cómo comprueba el servidor su identidad</translation>
        </message>
        <message>
            <source>&amp;Authentication Method</source>
            <translation>Método de &amp;autenticación</translation>
        </message>
        <message>
            <source>&amp;Username</source>
            <translation>&amp;Usuario</translation>
        </message>
        <message>
            <source>Kept in the desktop's password store, never written to the settings file; without such a store only until the program ends</source>
            <translation>Se guarda en el almacén de contraseñas del escritorio, nunca en el archivo de ajustes; sin dicho almacén, solo hasta que se cierra el programa</translation>
        </message>
        <message>
            <source>&amp;Password</source>
            <translation>&amp;Contraseña</translation>
        </message>
        <message>
            <source>Server</source>
            <translation>Servidor</translation>
        </message>
        <message>
            <source>Name or address of the SMTP server</source>
            <translation>Nombre o dirección del servidor SMTP</translation>
        </message>
        <message>
            <source>&amp;Host Name/Address</source>
            <translation>Nombre/dirección del &amp;host</translation>
        </message>
        <message>
            <source>25, 587 (STARTTLS) or 465 (TLS)</source>
            <translation>25, 587 (STARTTLS) o 465 (TLS)</translation>
        </message>
        <message>
            <source>P&amp;ort Number</source>
            <translation>Número de &amp;puerto</translation>
        </message>
        <message>
            <source>Misc</source>
            <translation>Varios</translation>
        </message>
        <message>
            <source>Local address to send from</source>
            <translation>Dirección local desde la que enviar</translation>
        </message>
        <message>
            <source>&amp;Bind To</source>
            <translation>&amp;Vincular a</translation>
        </message>
        <message>
            <source>&amp;Encoding</source>
            <translation>Co&amp;dificación</translation>
        </message>
        <message>
            <source>Message P&amp;riority</source>
            <translation>P&amp;rioridad del mensaje</translation>
        </message>
        <message>
            <source>Send all messages &amp;MIME encoded</source>
            <translation>Enviar todos los mensajes con codificación &amp;MIME</translation>
        </message>
        <message>
            <source>Auto-&amp;connect to the Internet</source>
            <translation>Co&amp;nectar automáticamente a Internet</translation>
        </message>
    </context>
    <context>
        <name>CDlgGrid</name>
        <message>
            <source>Min. size of border panel</source>
            <translation>Tamaño mín. de placa de borde</translation>
        </message>
        <message>
            <source>Grid &amp; Panels</source>
            <translation>Perfilería &amp; placas</translation>
        </message>
        <message>
            <source>Panel Type</source>
            <translation>Tipo de placa</translation>
        </message>
        <message>
            <source>&amp;TILE</source>
            <translation>&amp;PLACA</translation>
        </message>
        <message>
            <source>&amp;PLANKS</source>
            <translation>&amp;LAMAS</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Unidades</translation>
        </message>
        <message>
            <source>&amp;Metric</source>
            <translation>&amp;Métricas</translation>
        </message>
        <message>
            <source>&amp;Imperial</source>
            <translation>&amp;Imperiales</translation>
        </message>
        <message>
            <source>Edge Detail</source>
            <translation>Tipo de canto</translation>
        </message>
        <message>
            <source>Module size</source>
            <translation>Tamaño de módulo</translation>
        </message>
        <message>
            <source>&amp;Custom</source>
            <translation>Pe&amp;rsonalizado</translation>
        </message>
        <message>
            <source>Hangers next to MR co&amp;nnection</source>
            <translation>Cuelgues junto a la u&amp;nión de perfiles primarios</translation>
        </message>
        <message>
            <source>Hangers spaced &amp;evenly</source>
            <translation>Cuelgues &amp;equidistantes</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Distancia:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Má&amp;x. a pared:</translation>
        </message>
        <message>
            <source>Max. &amp;border:</source>
            <translation>&amp;Borde máx.:</translation>
        </message>
        <message>
            <source>Dist&amp;ance:</source>
            <translation>Dist&amp;ancia:</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in x</source>
            <translation>Ancho mínimo de una placa de borde en x</translation>
        </message>
        <message>
            <source>Smallest width of a border panel in y</source>
            <translation>Ancho mínimo de una placa de borde en y</translation>
        </message>
        <message>
            <source>&amp;x:</source>
            <translation>an&amp;cho en x:</translation>
        </message>
        <message>
            <source>&amp;y:</source>
            <translation>ancho en &amp;y:</translation>
        </message>
        <message>
            <source>Grid angle in degrees, 0 to 180</source>
            <translation>Ángulo de la perfilería en grados, de 0 a 180</translation>
        </message>
        <message>
            <source>&amp;Grid angle:</source>
            <translation>Án&amp;gulo de perfilería:</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vista previa</translation>
        </message>
        <message>
            <source>G&amp;uide spec ...</source>
            <translation>Memoria descrip&amp;tiva ...</translation>
        </message>
        <message>
            <source>Apply the choice and write the guide specification</source>
            <translation>Aplica la elección y redacta la memoria descriptiva</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Introduzca un número entero entre 0 y 180.</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Introduzca un número.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEdit</name>
        <message>
            <source>Grid Edit</source>
            <translation>Edición de perfilería</translation>
        </message>
        <message>
            <source>Moving (%1)</source>
            <translation>Desplazamiento (%1)</translation>
        </message>
        <message>
            <source>&amp;Main runners:</source>
            <translation>Perfiles &amp;primarios:</translation>
        </message>
        <message>
            <source>&amp;Cross Sections:</source>
            <translation>Perfiles &amp;secundarios:</translation>
        </message>
        <message>
            <source>&amp;Secondary Grid:</source>
            <translation>Perfilería se&amp;cundaria:</translation>
        </message>
        <message>
            <source>Grid &amp;angle:</source>
            <translation>Á&amp;ngulo de perfilería:</translation>
        </message>
        <message>
            <source>&amp;Lights:</source>
            <translation>&amp;Luminarias:</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Cuelgues (%1)</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Distancia:</translation>
        </message>
        <message>
            <source>Max to &amp;wall:</source>
            <translation>Má&amp;x. a pared:</translation>
        </message>
        <message>
            <source>Show &amp;border</source>
            <translation>Mostrar &amp;borde</translation>
        </message>
        <message>
            <source>Border panels (%1)</source>
            <translation>Placas de borde (%1)</translation>
        </message>
        <message>
            <source>Bottom:</source>
            <translation>Abajo:</translation>
        </message>
        <message>
            <source>Left:</source>
            <translation>Izquierda:</translation>
        </message>
        <message>
            <source>Top:</source>
            <translation>Arriba:</translation>
        </message>
        <message>
            <source>Right:</source>
            <translation>Derecha:</translation>
        </message>
        <message>
            <source>Lay the grid out with these values</source>
            <translation>Replantea la perfilería con estos valores</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridEditModel</name>
        <message>
            <source>Please enter an integer between 0 and 180.</source>
            <translation>Introduzca un número entero entre 0 y 180.</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and %1.</source>
            <translation>Introduzca un número entero entre 0 y %1.</translation>
        </message>
        <message>
            <source>The hanger distance must lie between %1 and %2 %3.</source>
            <translation>La distancia entre cuelgues debe estar entre %1 y %2 %3.</translation>
        </message>
        <message>
            <source>The hanger distance to the wall must lie between %1 and %2 %3.</source>
            <translation>La distancia de los cuelgues a la pared debe estar entre %1 y %2 %3.</translation>
        </message>
    </context>
    <context>
        <name>CDlgGridModel</name>
        <message>
            <source>Choose an edge detail first.</source>
            <translation>Elija primero un tipo de canto.</translation>
        </message>
        <message>
            <source>Area (%1)</source>
            <translation>Superficie (%1)</translation>
        </message>
        <message>
            <source>Plenum Depth (%1)</source>
            <translation>Altura del plénum (%1)</translation>
        </message>
        <message>
            <source>Hangers (%1)</source>
            <translation>Cuelgues (%1)</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfo</name>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>For advice on ceiling systems and on this program, please contact the sales office of your country.

United Kingdom and Ireland: +44 20 0000 0000
Benelux: +31 20 000 0000
North America: +1 800 000 0000</source>
            <translation>Para asesoramiento sobre sistemas de techo y sobre este programa, póngase en contacto con la oficina comercial de su país.

Reino Unido e Irlanda: +44 20 0000 0000
Benelux: +31 20 000 0000
Norteamérica: +1 800 000 0000</translation>
        </message>
        <message>
            <source>&amp;Open PDF Help file</source>
            <translation>&amp;Abrir archivo de ayuda PDF</translation>
        </message>
        <message>
            <source>Open the user manual in the program language</source>
            <translation>Abre el manual de usuario en el idioma del programa</translation>
        </message>
    </context>
    <context>
        <name>CDlgHelpInfoModel</name>
        <message>
            <source>The user manual was not found:
 %1</source>
            <translation>No se encontró el manual del usuario:
 %1</translation>
        </message>
        <message>
            <source>The user manual could not be opened. Is a PDF viewer installed?
 %1</source>
            <translation>No se pudo abrir el manual del usuario. ¿Hay un visor de PDF instalado?
 %1</translation>
        </message>
    </context>
    <context>
        <name>CDlgNewShape</name>
        <message>
            <source>New Polygonal Shape (%1)</source>
            <translation>Nueva forma poligonal (%1)</translation>
        </message>
        <message>
            <source>The next corner, measured from the last corner:</source>
            <translation>La siguiente esquina, medida desde la última esquina:</translation>
        </message>
        <message>
            <source>Offset of the next corner across, from the last corner</source>
            <translation>Desplazamiento horizontal de la siguiente esquina, desde la última esquina</translation>
        </message>
        <message>
            <source>Offset of the next corner up, from the last corner</source>
            <translation>Desplazamiento vertical de la siguiente esquina, desde la última esquina</translation>
        </message>
        <message>
            <source>Length of the next wall, from the last corner</source>
            <translation>Longitud de la siguiente pared, desde la última esquina</translation>
        </message>
        <message>
            <source>Direction of the next wall from the last corner, degrees clockwise from the right</source>
            <translation>Dirección de la siguiente pared desde la última esquina, en grados en sentido horario desde la derecha</translation>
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
            <translation>&amp;Distancia:</translation>
        </message>
        <message>
            <source>An&amp;gle:</source>
            <translation>Án&amp;gulo:</translation>
        </message>
        <message>
            <source>Disable &amp;mouse</source>
            <translation>Desactivar &amp;ratón</translation>
        </message>
        <message>
            <source>&amp;Add point</source>
            <translation>&amp;Añadir punto</translation>
        </message>
        <message>
            <source>A&amp;pply</source>
            <translation>A&amp;plicar</translation>
        </message>
        <message>
            <source>&amp;Remove last</source>
            <translation>&amp;Quitar último</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Terminar</translation>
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
            <translation>Superficie total %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Superficie disponible %1:</translation>
        </message>
        <message>
            <source>Ceiling Treatment Selection</source>
            <translation>Selección de tratamiento del techo</translation>
        </message>
        <message>
            <source>Area of the ceiling the product covers</source>
            <translation>Superficie del techo que cubre el producto</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Porcentaje:</translation>
        </message>
        <message>
            <source>Show best first</source>
            <translation>Mostrar primero los mejores</translation>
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
            <translation>Superficie total %1:</translation>
        </message>
        <message>
            <source>Available surf. %1:</source>
            <translation>Superficie disponible %1:</translation>
        </message>
        <message>
            <source>Absorption Characteristics</source>
            <translation>Características de absorción</translation>
        </message>
        <message>
            <source>Freq. (Hz) :</source>
            <translation>Frec. (Hz):</translation>
        </message>
        <message>
            <source>Coefficients:</source>
            <translation>Coeficientes:</translation>
        </message>
        <message>
            <source>NRC</source>
            <translation>NRC</translation>
        </message>
        <message>
            <source>Material from the acoustic database</source>
            <translation>Material de la base de datos acústica</translation>
        </message>
        <message>
            <source>Number of objects</source>
            <translation>Número de objetos</translation>
        </message>
        <message>
            <source>Area the material covers</source>
            <translation>Superficie que cubre el material</translation>
        </message>
        <message>
            <source>Percent:</source>
            <translation>Porcentaje:</translation>
        </message>
    </context>
    <context>
        <name>CDlgRectShape</name>
        <message>
            <source>The room is too large: width and depth can be at most %1 %2.</source>
            <translation>La sala es demasiado grande: el ancho y el fondo pueden ser como máximo de %1 %2.</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Forma rectangular</translation>
        </message>
        <message>
            <source>Shape dimensions (%1)</source>
            <translation>Dimensiones de la forma (%1)</translation>
        </message>
        <message>
            <source>Width of the room</source>
            <translation>Anchura del local</translation>
        </message>
        <message>
            <source>Depth of the room</source>
            <translation>Profundidad del local</translation>
        </message>
        <message>
            <source>&amp;Width:</source>
            <translation>&amp;Anchura:</translation>
        </message>
        <message>
            <source>&amp;Depth:</source>
            <translation>&amp;Profundidad:</translation>
        </message>
        <message>
            <source>Width and depth must be numbers greater than 0.</source>
            <translation>La anchura y la profundidad deben ser números mayores que 0.</translation>
        </message>
    </context>
    <context>
        <name>CDlgRotate</name>
        <message>
            <source>Rotate Column</source>
            <translation>Girar pilar</translation>
        </message>
        <message>
            <source>Angle of the turn in whole degrees; the column follows as you change it</source>
            <translation>Ángulo de giro en grados enteros; el pilar lo sigue al cambiarlo</translation>
        </message>
        <message>
            <source>&amp;Angle:</source>
            <translation>Án&amp;gulo:</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGS</name>
        <message>
            <source>Select Ceiling System</source>
            <translation>Seleccionar sistema de techo</translation>
        </message>
        <message>
            <source>&amp;Available Systems</source>
            <translation>Sistemas &amp;disponibles</translation>
        </message>
        <message>
            <source>Change the items of this system</source>
            <translation>Cambia los elementos de este sistema</translation>
        </message>
        <message>
            <source>Save these items as a new predefined system</source>
            <translation>Guarda estos elementos como nuevo sistema predefinido</translation>
        </message>
        <message>
            <source>Delete the chosen predefined system</source>
            <translation>Elimina el sistema predefinido elegido</translation>
        </message>
        <message>
            <source>Current settings</source>
            <translation>Ajustes actuales</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Superficie</translation>
        </message>
        <message>
            <source>Items included in the selected system</source>
            <translation>Elementos incluidos en el sistema seleccionado</translation>
        </message>
        <message>
            <source>New Predefined System</source>
            <translation>Nuevo sistema predefinido</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <translation>&amp;Nombre:</translation>
        </message>
        <message>
            <source>Please enter a number.</source>
            <translation>Introduzca un número.</translation>
        </message>
    </context>
    <context>
        <name>CDlgSelectGSModel</name>
        <message>
            <source>The ceiling system file "%1" cannot be deleted.
%2</source>
            <translation>No se puede eliminar el archivo de sistema de techo «%1».
%2</translation>
        </message>
    </context>
    <context>
        <name>CDlgSendEmail</name>
        <message>
            <source>Send by E-mail</source>
            <translation>Enviar por correo electrónico</translation>
        </message>
        <message>
            <source>&amp;From:</source>
            <translation>&amp;De:</translation>
        </message>
        <message>
            <source>Several addresses are separated by commas or semicolons</source>
            <translation>Varias direcciones se separan con comas o puntos y comas</translation>
        </message>
        <message>
            <source>&amp;To:</source>
            <translation>&amp;Para:</translation>
        </message>
        <message>
            <source>&amp;Cc:</source>
            <translation>&amp;CC:</translation>
        </message>
        <message>
            <source>Receives the message without being named in it</source>
            <translation>Recibe el mensaje sin figurar en él</translation>
        </message>
        <message>
            <source>&amp;Bcc:</source>
            <translation>CC&amp;O:</translation>
        </message>
        <message>
            <source>File(s):</source>
            <translation>Archivo(s):</translation>
        </message>
        <message>
            <source>&amp;Subject:</source>
            <translation>&amp;Asunto:</translation>
        </message>
        <message>
            <source>B&amp;ody:</source>
            <translation>C&amp;uerpo:</translation>
        </message>
        <message>
            <source>S&amp;end</source>
            <translation>&amp;Enviar</translation>
        </message>
        <message>
            <source>Co&amp;nfigure ...</source>
            <translation>Co&amp;nfigurar ...</translation>
        </message>
        <message>
            <source>Server, account and message settings</source>
            <translation>Ajustes del servidor, la cuenta y los mensajes</translation>
        </message>
        <message>
            <source>The settings could not be saved.</source>
            <translation>No se han podido guardar los ajustes.</translation>
        </message>
        <message>
            <source>The desktop has no password store that can keep the password. It is kept until the program ends and must be entered again after the next start.</source>
            <translation>El escritorio no tiene un almacén de contraseñas que pueda guardar la contraseña. Se guarda hasta que se cierra el programa y habrá que introducirla de nuevo tras el próximo inicio.</translation>
        </message>
    </context>
    <context>
        <name>CDlgStartUpMenu</name>
        <message>
            <source>&amp;Open Existing Project ...</source>
            <translation>&amp;Abrir proyecto existente ...</translation>
        </message>
        <message>
            <source>E&amp;xit Application</source>
            <translation>Sa&amp;lir de la aplicación</translation>
        </message>
        <message>
            <source>&amp;Check for new product data now</source>
            <translation>&amp;Buscar nuevos datos de producto ahora</translation>
        </message>
        <message>
            <source>Use the "&amp;Select Ceiling System" dialog to choose from predefined systems</source>
            <translation>Use el diálogo "&amp;Seleccionar sistema de techo" para elegir entre sistemas predefinidos</translation>
        </message>
        <message>
            <source>&amp;Do not show this start-up menu next time</source>
            <translation>&amp;No mostrar este menú de inicio la próxima vez</translation>
        </message>
        <message>
            <source>Disable &amp;Wizard assistant</source>
            <translation>&amp;Desactivar asistente</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateInterval</name>
        <message>
            <source>Internet Data File Update</source>
            <translation>Actualización de archivos de datos por Internet</translation>
        </message>
        <message>
            <source>&amp;Check for new data files now</source>
            <translation>&amp;Buscar nuevos archivos de datos ahora</translation>
        </message>
        <message>
            <source>Remind me &amp;tomorrow</source>
            <translation>Recordármelo &amp;mañana</translation>
        </message>
        <message>
            <source>Remind me in one &amp;week</source>
            <translation>Recordármelo dentro de una &amp;semana</translation>
        </message>
        <message>
            <source>Remind me in one &amp;month</source>
            <translation>Recordármelo dentro de un m&amp;es</translation>
        </message>
    </context>
    <context>
        <name>CDlgUpdateIntervalModel</name>
        <message>
            <source>Your product data is more than %1 days old. Would you like to check the Internet for a new version?</source>
            <translation>Sus datos de producto tienen más de %1 días. ¿Desea buscar una versión nueva en Internet?</translation>
        </message>
    </context>
    <context>
        <name>CDxfImportDlg</name>
        <message>
            <source>DXF Import: Layer and Scale</source>
            <translation>Importación DXF: capa y escala</translation>
        </message>
        <message>
            <source>Select a layer to import:</source>
            <translation>Seleccione una capa para importar:</translation>
        </message>
        <message>
            <source>Please specify the layer from which you would like to import a room space. Only closed polygonal spaces are imported.</source>
            <translation>Indique la capa desde la que desea importar un local. Solo se importan los espacios poligonales cerrados.</translation>
        </message>
        <message>
            <source>The layer whose closed outlines become rooms</source>
            <translation>La capa cuyos contornos cerrados se convierten en locales</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and inches. This value is used during the import.</source>
            <translation>Como los archivos DXF no incluyen información sobre las unidades, debe indicar aquí la relación entre las unidades DXF y las pulgadas. Este valor se usa durante la importación.</translation>
        </message>
        <message>
            <source>Because DXF files do not include information about units, you have to specify here the ratio between DXF units and millimetres. This value is used during the import.</source>
            <translation>Como los archivos DXF no incluyen información sobre las unidades, debe indicar aquí la relación entre las unidades DXF y los milímetros. Este valor se usa durante la importación.</translation>
        </message>
        <message>
            <source>1 &amp;unit  =</source>
            <translation>1 &amp;unidad  =</translation>
        </message>
        <message>
            <source>How long one drawing unit is</source>
            <translation>Longitud de una unidad de dibujo</translation>
        </message>
        <message>
            <source>inches</source>
            <translation>pulgadas</translation>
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
                <numerusform>%n línea de la capa no cierra ningún contorno y se ha omitido: sus extremos no coinciden con los de ninguna otra línea a menos de 0,01 mm.</numerusform>
                <numerusform>%n líneas de la capa no cierran ningún contorno y se han omitido: sus extremos no coinciden con los de ninguna otra línea a menos de 0,01 mm.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer have no length and were left out: their ends lie within 0.01 mm of each other, or so far from the origin that the drawing's numbers cannot tell them apart.</source>
            <translation>
                <numerusform>%n línea de la capa no tiene longitud y se ha omitido: sus extremos están a menos de 0,01 mm entre sí, o tan lejos del origen que los números del dibujo no pueden distinguirlos.</numerusform>
                <numerusform>%n líneas de la capa no tienen longitud y se han omitido: sus extremos están a menos de 0,01 mm entre sí, o tan lejos del origen que los números del dibujo no pueden distinguirlos.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie far from the rest of the layer, more than %1 km from the plan's origin across or up once the layer is placed, farther than a ceiling plan can hold.</source>
            <translation>
                <numerusform>Se ha omitido %n contorno de la capa: está lejos del resto de la capa, a más de %1 km del origen del plano en horizontal o en vertical una vez colocada la capa, más de lo que admite un plano de techo.</numerusform>
                <numerusform>Se han omitido %n contornos de la capa: están lejos del resto de la capa, a más de %1 km del origen del plano en horizontal o en vertical una vez colocada la capa, más de lo que admite un plano de techo.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they have corners so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>Se ha omitido %n contorno de la capa: tiene vértices tan lejos del origen del dibujo que sus números ya no contienen milímetros enteros, y no se puede colocar.</numerusform>
                <numerusform>Se han omitido %n contornos de la capa: tienen vértices tan lejos del origen del dibujo que sus números ya no contienen milímetros enteros, y no se pueden colocar.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n line(s) of the layer were left out: they reach so far from the drawing's origin that their numbers hold no whole millimetres, and cannot be placed.</source>
            <translation>
                <numerusform>Se ha omitido %n línea de la capa: llega tan lejos del origen del dibujo que sus números ya no contienen milímetros enteros, y no se puede colocar.</numerusform>
                <numerusform>Se han omitido %n líneas de la capa: llegan tan lejos del origen del dibujo que sus números ya no contienen milímetros enteros, y no se pueden colocar.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they are larger than a ceiling plan can hold, more than %1 km across or up.</source>
            <translation>
                <numerusform>Se ha omitido %n contorno de la capa: es más grande de lo que admite un plano de techo, más de %1 km en horizontal o en vertical.</numerusform>
                <numerusform>Se han omitido %n contornos de la capa: son más grandes de lo que admite un plano de techo, más de %1 km en horizontal o en vertical.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer cross themselves or enclose no area and were left out.</source>
            <translation>
                <numerusform>Se ha omitido %n contorno de la capa: se cruza consigo mismo o no encierra ninguna superficie.</numerusform>
                <numerusform>Se han omitido %n contornos de la capa: se cruzan consigo mismos o no encierran ninguna superficie.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they lie inside a column, where no ceiling is laid.</source>
            <translation>
                <numerusform>Se ha omitido %n contorno de la capa: está dentro de un pilar, donde no se coloca techo.</numerusform>
                <numerusform>Se han omitido %n contornos de la capa: están dentro de pilares, donde no se coloca techo.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they repeat another outline of the layer, corner for corner.</source>
            <translation>
                <numerusform>Se ha omitido %n contorno de la capa: repite otro contorno de la capa, vértice por vértice.</numerusform>
                <numerusform>Se han omitido %n contornos de la capa: repiten otros contornos de la capa, vértice por vértice.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they touch, cross or hold a column already in the plan, which an import never changes.</source>
            <translation>
                <numerusform>Se ha omitido %n contorno de la capa: toca, cruza o contiene un pilar que ya está en el plano, y una importación nunca lo modifica.</numerusform>
                <numerusform>Se han omitido %n contornos de la capa: tocan, cruzan o contienen pilares que ya están en el plano, y una importación nunca los modifica.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer were left out: they meet a column of their room at least as large only at a point, or enclose an area with it, and cannot be joined with it into one column.</source>
            <translation>
                <numerusform>Se ha omitido %n contorno de la capa: solo toca en un punto un pilar de su sala al menos igual de grande, o encierra una superficie con él, y no puede unirse con él en un solo pilar.</numerusform>
                <numerusform>Se han omitido %n contornos de la capa: solo tocan en un punto un pilar de su sala al menos igual de grande, o encierran una superficie con él, y no pueden unirse con él en un solo pilar.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n outline(s) of the layer touch, overlap or cross another column of their room and were joined with it into one column.</source>
            <translation>
                <numerusform>%n contorno de la capa toca, solapa o cruza otro pilar de su sala y se ha unido con él en un solo pilar.</numerusform>
                <numerusform>%n contornos de la capa tocan, solapan o cruzan otro pilar de su sala y se han unido con él en un solo pilar.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layer reaches more than %1 km from the drawing's origin, farther than a ceiling plan can hold: it was moved by %2 across and %3 up.</source>
            <translation>La capa se extiende a más de %1 km del origen del dibujo, más de lo que admite un plano de techo: se ha desplazado %2 en horizontal y %3 en vertical.</translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying within %1 of it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n capa más de este dibujo, situada a menos de %1 de ella, se desplaza igual, de modo que las capas importadas una tras otra conservan su posición.</numerusform>
                <numerusform>%n capas más de este dibujo, situadas a menos de %1 de ella, se desplazan igual, de modo que las capas importadas una tras otra conservan su posición.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n other layer(s) of this drawing, lying inside it, are moved alike, so that layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>%n capa más de este dibujo, situada dentro de ella, se desplaza igual, de modo que las capas importadas una tras otra conservan su posición.</numerusform>
                <numerusform>%n capas más de este dibujo, situadas dentro de ella, se desplazan igual, de modo que las capas importadas una tras otra conservan su posición.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The layer was moved by %2 across and %3 up with %n other layer(s) of this drawing, lying within %4 of it, which reach more than %1 km from the drawing's origin, farther than a ceiling plan can hold: so layers imported one after the other keep their places.</source>
            <translation>
                <numerusform>La capa se ha desplazado %2 en horizontal y %3 en vertical junto con %n capa más de este dibujo, situada a menos de %4 de ella, que se extiende a más de %1 km del origen del dibujo, más de lo que admite un plano de techo: así las capas importadas una tras otra conservan su posición.</numerusform>
                <numerusform>La capa se ha desplazado %2 en horizontal y %3 en vertical junto con %n capas más de este dibujo, situadas a menos de %4 de ella, que se extienden a más de %1 km del origen del dibujo, más de lo que admite un plano de techo: así las capas importadas una tras otra conservan su posición.</numerusform>
            </translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its rooms lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>Las capas de este dibujo están más separadas de lo que admite un plano de techo: esta capa no puede conservar su posición junto a todas ellas y se ha desplazado %1 en horizontal y %2 en vertical, apartada de las salas que ya están en el plano y de las demás capas del dibujo. Sus salas van de %3 a %4 en horizontal y de %5 a %6 en vertical.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold: this layer cannot keep its place beside all of them and was moved by %1 across and %2 up, clear of the rooms already in the plan and of the drawing's other layers. Its columns lie from %3 to %4 across and from %5 to %6 up.</source>
            <translation>Las capas de este dibujo están más separadas de lo que admite un plano de techo: esta capa no puede conservar su posición junto a todas ellas y se ha desplazado %1 en horizontal y %2 en vertical, apartada de las salas que ya están en el plano y de las demás capas del dibujo. Sus pilares van de %3 a %4 en horizontal y de %5 a %6 en vertical.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its rooms, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>Las capas de este dibujo están más separadas de lo que admite un plano de techo, y ningún lugar del plano está libre de las salas que ya contiene y de las demás capas del dibujo: esta capa se ha desplazado %1 en horizontal y %2 en vertical, y sus salas, de %3 a %4 en horizontal y de %5 a %6 en vertical, pueden quedar sobre otras.</translation>
        </message>
        <message>
            <source>The layers of this drawing lie farther apart than one ceiling plan can hold, and no place within the plan is clear of the rooms already in it and of the drawing's other layers: this layer was moved by %1 across and %2 up, and its columns, from %3 to %4 across and from %5 to %6 up, may lie over others.</source>
            <translation>Las capas de este dibujo están más separadas de lo que admite un plano de techo, y ningún lugar del plano está libre de las salas que ya contiene y de las demás capas del dibujo: esta capa se ha desplazado %1 en horizontal y %2 en vertical, y sus pilares, de %3 a %4 en horizontal y de %5 a %6 en vertical, pueden quedar sobre otros.</translation>
        </message>
    </context>
    <context>
        <name>CElementPriceModel</name>
        <message>
            <source>pcs</source>
            <translation>uds.</translation>
        </message>
        <message>
            <source>Price (%1/%2):</source>
            <translation>Precio (%1/%2):</translation>
        </message>
        <message>
            <source>&amp;Price (%1/%2):</source>
            <translation>&amp;Precio (%1/%2):</translation>
        </message>
        <message>
            <source>Inst. Time (hour/%1):</source>
            <translation>Tiempo de montaje (h/%1):</translation>
        </message>
        <message>
            <source>Inst. &amp;Time (hour/%1):</source>
            <translation>Tiempo de &amp;montaje (h/%1):</translation>
        </message>
        <message>
            <source>Cost (%1/%2):</source>
            <translation>Coste (%1/%2):</translation>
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
            <translation>pie</translation>
        </message>
        <message>
            <source>sf.</source>
            <translation>pie²</translation>
        </message>
    </context>
    <context>
        <name>CElementPropPage</name>
        <message>
            <source>Stock length of one piece</source>
            <translation>Longitud comercial de una pieza</translation>
        </message>
        <message>
            <source>The product of this element</source>
            <translation>El producto de este elemento</translation>
        </message>
        <message>
            <source>Prod&amp;uct:</source>
            <translation>Prod&amp;ucto:</translation>
        </message>
        <message>
            <source>The colour of the chosen product</source>
            <translation>El color del producto elegido</translation>
        </message>
        <message>
            <source>C&amp;olour:</source>
            <translation>C&amp;olor:</translation>
        </message>
        <message>
            <source>ID Number:</source>
            <translation>Número de ID:</translation>
        </message>
        <message>
            <source>Width of the visible face</source>
            <translation>Ancho de la cara vista</translation>
        </message>
        <message>
            <source>Face:</source>
            <translation>Cara vista:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Longitud:</translation>
        </message>
        <message>
            <source>Data sheet:</source>
            <translation>Ficha técnica:</translation>
        </message>
        <message>
            <source>Price and installation</source>
            <translation>Precio e instalación</translation>
        </message>
        <message>
            <source>Price per unit before the discount</source>
            <translation>Precio unitario antes del descuento</translation>
        </message>
        <message>
            <source>Discount in percent</source>
            <translation>Descuento en porcentaje</translation>
        </message>
        <message>
            <source>Installation time in hours per unit</source>
            <translation>Tiempo de instalación en horas por unidad</translation>
        </message>
        <message>
            <source>&amp;Discount (%):</source>
            <translation>&amp;Descuento (%):</translation>
        </message>
        <message>
            <source>Carpenter rate:</source>
            <translation>Tarifa montador:</translation>
        </message>
        <message>
            <source>&amp;Restore Default Values</source>
            <translation>&amp;Restablecer valores predeterminados</translation>
        </message>
        <message>
            <source>Catalogue price and installation time, no discount</source>
            <translation>Precio de catálogo y tiempo de instalación, sin descuento</translation>
        </message>
    </context>
    <context>
        <name>CEmailMessage</name>
        <message>
            <source>The address "%1" is valid, but this mail server cannot take addresses with characters beyond ASCII before the @ (it does not offer SMTPUTF8). Use another address or another server.</source>
            <translation>La dirección «%1» es válida, pero este servidor de correo no admite direcciones con caracteres fuera de ASCII antes de la @ (no ofrece SMTPUTF8). Use otra dirección u otro servidor.</translation>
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
            <translation>Unidades</translation>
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
            <translation>&amp;pulgadas</translation>
        </message>
        <message>
            <source>feet</source>
            <translation>pies</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Paso</translation>
        </message>
        <message>
            <source>Drawing step across, in the display unit</source>
            <translation>Paso de dibujo horizontal, en la unidad de pantalla</translation>
        </message>
        <message>
            <source>Drawing step up, in the display unit</source>
            <translation>Paso de dibujo vertical, en la unidad de pantalla</translation>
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
            <translation>&amp;Ocultar menú de inicio</translation>
        </message>
        <message>
            <source>Start without the start-up menu</source>
            <translation>Iniciar sin el menú de inicio</translation>
        </message>
        <message>
            <source>Enable/Disable Wizard Assistant</source>
            <translation>Activar/desactivar asistente</translation>
        </message>
        <message>
            <source>Create Dimension Lines</source>
            <translation>Crear líneas de cota</translation>
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation>&amp;Automático</translation>
        </message>
        <message>
            <source>Create the dimension lines of new rooms automatically</source>
            <translation>Crea automáticamente las líneas de cota de los nuevos locales</translation>
        </message>
        <message>
            <source>Result's grid font</source>
            <translation>Fuente de la tabla de resultados</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>&amp;Cambiar...</translation>
        </message>
        <message>
            <source>Choose the font of the results grid</source>
            <translation>Elige la fuente de la tabla de resultados</translation>
        </message>
        <message>
            <source>Current Font:</source>
            <translation>Fuente actual:</translation>
        </message>
        <message>
            <source>Results Grid Font</source>
            <translation>Fuente de la tabla de resultados</translation>
        </message>
    </context>
    <context>
        <name>CGeneralPropModel</name>
        <message>
            <source>The step must be greater than 0.</source>
            <translation>El paso debe ser mayor que 0.</translation>
        </message>
    </context>
    <context>
        <name>CGridCutting</name>
        <message>
            <source>The stock length of the %1 (%2) is too short to cut the grid lines into pieces. The lines are left uncut; please check the %1 of the ceiling system.</source>
            <translation>La longitud comercial del perfil «%1» (%2) es demasiado corta para cortar las líneas de perfilería en piezas. Las líneas quedan sin cortar; compruebe el perfil «%1» del sistema de techo.</translation>
        </message>
        <message>
            <source>main runner</source>
            <translation>perfil primario</translation>
        </message>
        <message>
            <source>channel</source>
            <translation>canal</translation>
        </message>
    </context>
    <context>
        <name>CGridLayout</name>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column lies more than %1 %2 from the origin of the drawing, across or up. So far out the layout cannot place its lines and cells to the millimetre; the ceiling system is kept as it is.</source>
            <translation>No se puede replantear la perfilería: una esquina del local o de un pilar está a más de %1 %2 del origen del dibujo, en horizontal o en vertical. Tan lejos, el replanteo no puede situar sus líneas y celdas al milímetro; el sistema de techo se conserva tal como está.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: a corner of the room or of a column is not a number. Check the outline of the ceiling system; it is kept as it is.</source>
            <translation>No se puede replantear la perfilería: una esquina del local o de un pilar no es un número. Compruebe el contorno del sistema de techo; el sistema de techo se conserva tal como está.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the room is too large for the size of its module, or lies too far from the origin of the drawing. Check the module and the outline of the ceiling system.</source>
            <translation>No se puede replantear la perfilería: el local es demasiado grande para el tamaño de su módulo o está demasiado lejos del origen del dibujo. Compruebe el módulo y el contorno del sistema de techo.</translation>
        </message>
        <message>
            <source>Main and cross lines still meet at their ends after the grid was shifted %1 times by one millimetre. The last layout is kept; change the grid shift to move the lines apart.</source>
            <translation>Las líneas primarias y secundarias siguen coincidiendo en sus extremos tras desplazar la perfilería %1 veces un milímetro. Se conserva el último replanteo; cambie el desplazamiento de la perfilería para separar las líneas.</translation>
        </message>
        <message>
            <source>Not every panel cell of the room could be traced. The panel count of this ceiling system is incomplete.</source>
            <translation>No se han podido trazar todas las celdas de placa del local. El recuento de placas de este sistema de techo está incompleto.</translation>
        </message>
    </context>
    <context>
        <name>CGridSystem</name>
        <message>
            <source>Ceiling area, mm²</source>
            <translation>Superficie del techo, mm²</translation>
        </message>
        <message>
            <source>Distance between hangers, mm</source>
            <translation>Distancia entre cuelgues, mm</translation>
        </message>
        <message>
            <source>Largest distance of a hanger to the wall, mm</source>
            <translation>Distancia máxima de un cuelgue a la pared, mm</translation>
        </message>
    </context>
    <context>
        <name>CGridSystemFile</name>
        <message>
            <source>The ceiling system file "%1" cannot be read.</source>
            <translation>No se puede leer el archivo de sistema de techo «%1».</translation>
        </message>
        <message>
            <source>The ceiling system file "%1" was not written: it would hold a value that cannot be read back (%2).</source>
            <translation>No se escribió el archivo de sistema de techo «%1»: contendría un valor que no se puede volver a leer (%2).</translation>
        </message>
        <message>
            <source>bytes after the record</source>
            <translation>bytes después del registro</translation>
        </message>
        <message>
            <source>values outside their ranges</source>
            <translation>valores fuera de sus intervalos</translation>
        </message>
        <message>
            <source>values no ceiling system holds</source>
            <translation>valores que ningún sistema de techo contiene</translation>
        </message>
        <message>
            <source>The file is damaged or incomplete (%1).</source>
            <translation>El archivo está dañado o incompleto (%1).</translation>
        </message>
    </context>
    <context>
        <name>CHangersProp</name>
        <message>
            <source>Tick the accessories that go with this hanger</source>
            <translation>Marque los accesorios que acompañan a este cuelgue</translation>
        </message>
        <message>
            <source>Select a ticked accessory to edit its price, discount and installation time</source>
            <translation>Seleccione un accesorio marcado para editar su precio, descuento y tiempo de instalación</translation>
        </message>
        <message>
            <source>&amp;Accessories for this hanger:</source>
            <translation>&amp;Accesorios para este cuelgue:</translation>
        </message>
        <message>
            <source>Length Min:</source>
            <translation>Longitud mín.:</translation>
        </message>
        <message>
            <source>Length Max:</source>
            <translation>Longitud máx.:</translation>
        </message>
    </context>
    <context>
        <name>CHttpClient</name>
        <message>
            <source>The server could not be found.</source>
            <translation>No se ha encontrado el servidor.</translation>
        </message>
        <message>
            <source>The server could not be reached.</source>
            <translation>No se ha podido conectar con el servidor.</translation>
        </message>
        <message>
            <source>The server did not answer in time.</source>
            <translation>El servidor no ha respondido a tiempo.</translation>
        </message>
        <message>
            <source>The connection to the server broke off before the transfer was complete.</source>
            <translation>La conexión con el servidor se ha interrumpido antes de completar la transferencia.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>No se ha podido establecer una conexión segura con el servidor.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>No se ha podido interpretar la respuesta del servidor.</translation>
        </message>
        <message>
            <source>The transfer failed.</source>
            <translation>La transferencia ha fallado.</translation>
        </message>
    </context>
    <context>
        <name>CLanguageProp</name>
        <message>
            <source>Regional Settings</source>
            <translation>Configuración regional</translation>
        </message>
        <message>
            <source>The language of the program; it changes when the options are confirmed</source>
            <translation>El idioma del programa; cambia al confirmar las opciones</translation>
        </message>
        <message>
            <source>The country whose product database is used</source>
            <translation>El país cuya base de datos de productos se utiliza</translation>
        </message>
        <message>
            <source>Program &amp;Language:</source>
            <translation>&amp;Idioma del programa:</translation>
        </message>
        <message>
            <source>&amp;Country Data File:</source>
            <translation>&amp;Archivo de datos del país:</translation>
        </message>
        <message>
            <source>Local Currency</source>
            <translation>Moneda local</translation>
        </message>
        <message>
            <source>1 EUR  =</source>
            <translation>1 EUR  =</translation>
        </message>
        <message>
            <source>Units of the local currency for one unit of the data file's currency</source>
            <translation>Unidades de la moneda local por unidad de la moneda del archivo de datos</translation>
        </message>
        <message>
            <source>Code of the local currency</source>
            <translation>Código de la moneda local</translation>
        </message>
        <message>
            <source>Applied to the Country Data File</source>
            <translation>Se aplica al archivo de datos del país</translation>
        </message>
        <message>
            <source>Global Discount</source>
            <translation>Descuento global</translation>
        </message>
        <message>
            <source>Discount on panels, in percent</source>
            <translation>Descuento sobre placas, en porcentaje</translation>
        </message>
        <message>
            <source>Discount on components other than panels, in percent</source>
            <translation>Descuento sobre componentes distintos de las placas, en porcentaje</translation>
        </message>
        <message>
            <source>&amp;Panels:</source>
            <translation>&amp;Placas:</translation>
        </message>
        <message>
            <source>&amp;Other Components:</source>
            <translation>&amp;Otros componentes:</translation>
        </message>
        <message>
            <source>Used when reading prices from the original database file</source>
            <translation>Se usa al leer los precios del archivo de base de datos original</translation>
        </message>
    </context>
    <context>
        <name>CLanguagePropModel</name>
        <message>
            <source>The settings database names the data files "%1" and "%2" for this country. Only file names without a folder are accepted; the data files in use are kept.</source>
            <translation>La base de datos de configuración indica los archivos de datos «%1» y «%2» para este país. Solo se aceptan nombres de archivo sin carpeta; se conservan los archivos de datos en uso.</translation>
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
            <translation>Leyenda</translation>
        </message>
        <message>
            <source>Current font:</source>
            <translation>Fuente actual:</translation>
        </message>
        <message>
            <source>Change &amp;Font ...</source>
            <translation>Cambiar &amp;fuente ...</translation>
        </message>
        <message>
            <source>Choose the font of the legend text</source>
            <translation>Elige la fuente del texto de la leyenda</translation>
        </message>
        <message>
            <source>Legend Font</source>
            <translation>Fuente de la leyenda</translation>
        </message>
    </context>
    <context>
        <name>CLineGeneration</name>
        <message>
            <source>The grid cannot be laid out: the room is too large for the spacing of its lines.</source>
            <translation>No se puede replantear la perfilería: el local es demasiado grande para la separación de sus líneas.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module width and the band of the main runner must give the main lines a spacing above 0.</source>
            <translation>No se puede replantear la perfilería: la anchura del módulo y el ala del perfil primario deben dar a las líneas primarias una separación mayor que 0.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the module length must give the cross lines a spacing above 0.</source>
            <translation>No se puede replantear la perfilería: la longitud del módulo debe dar a las líneas secundarias una separación mayor que 0.</translation>
        </message>
        <message>
            <source>The grid cannot be laid out: the channel distance must be above 0.</source>
            <translation>No se puede replantear la perfilería: la distancia entre canales debe ser mayor que 0.</translation>
        </message>
    </context>
    <context>
        <name>CMainFrame</name>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
    </context>
    <context>
        <name>CModulePreview</name>
        <message>
            <source>One module of the grid, turned by the grid angle</source>
            <translation>Un módulo de la perfilería, girado según el ángulo de la perfilería</translation>
        </message>
    </context>
    <context>
        <name>COptionField</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Introduzca un número.</translation>
        </message>
        <message>
            <source>Please enter a positive integer.</source>
            <translation>Introduzca un número entero positivo.</translation>
        </message>
    </context>
    <context>
        <name>CPaintGalleryDlg</name>
        <message>
            <source>Quantora Gallery</source>
            <translation>Galería de Quantora</translation>
        </message>
        <message>
            <source>&amp;Insert</source>
            <translation>&amp;Insertar</translation>
        </message>
        <message>
            <source>Insert the shape at the origin of the plan</source>
            <translation>Inserta la forma en el origen del plano</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Eliminar</translation>
        </message>
        <message>
            <source>Remove the shape from the gallery</source>
            <translation>Quita la forma de la galería</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Salir</translation>
        </message>
    </context>
    <context>
        <name>CPanelsProp</name>
        <message>
            <source>List only the panels of this product range</source>
            <translation>Listar solo las placas de esta gama de productos</translation>
        </message>
        <message>
            <source>T&amp;ype:</source>
            <translation>T&amp;ipo:</translation>
        </message>
        <message>
            <source>Sound Absorption:</source>
            <translation>Absorción acústica:</translation>
        </message>
        <message>
            <source>Sound absorption coefficient of the panel</source>
            <translation>Coeficiente de absorción acústica de la placa</translation>
        </message>
        <message>
            <source>Sound Attenuation:</source>
            <translation>Atenuación acústica:</translation>
        </message>
        <message>
            <source>Sound attenuation of the panel in dB</source>
            <translation>Atenuación acústica de la placa en dB</translation>
        </message>
        <message>
            <source>Light Reflectance:</source>
            <translation>Reflexión luminosa:</translation>
        </message>
        <message>
            <source>Light reflectance of the panel's surface</source>
            <translation>Reflexión luminosa de la superficie de la placa</translation>
        </message>
    </context>
    <context>
        <name>CProfile</name>
        <message>
            <source>The setting %1 in "%2" is "%3", not a whole number from %4 to %5.</source>
            <translation>El ajuste %1 de «%2» es «%3», que no es un número entero de %4 a %5.</translation>
        </message>
        <message>
            <source>The setting %1 of %2 in "%3" is "%4", not a whole number from %5 to %6.</source>
            <translation>El ajuste %1 de la sección %2 de «%3» es «%4», que no es un número entero de %5 a %6.</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPP</name>
        <message>
            <source>Basic Info</source>
            <translation>Datos básicos</translation>
        </message>
        <message>
            <source>The name of the project, as the reports show it</source>
            <translation>El nombre del proyecto, tal como aparece en los informes</translation>
        </message>
        <message>
            <source>Project &amp;Name:</source>
            <translation>&amp;Nombre del proyecto:</translation>
        </message>
        <message>
            <source>&amp;Date:</source>
            <translation>&amp;Fecha:</translation>
        </message>
        <message>
            <source>&amp;Set a date</source>
            <translation>&amp;Establecer una fecha</translation>
        </message>
    </context>
    <context>
        <name>CProjectDetailsPPModel</name>
        <message>
            <source>The project's date "%1" cannot be read as a date. It is kept as it is unless you change the date.</source>
            <translation>La fecha del proyecto «%1» no se puede leer como fecha. Se conserva tal cual mientras no cambie la fecha.</translation>
        </message>
        <message>
            <source>The project's date "%1" can be read as more than one day:
%2
It is kept as it is unless you set a date.</source>
            <translation>La fecha del proyecto «%1» se puede leer como más de un día:
%2
Se conserva tal cual mientras no establezca una fecha.</translation>
        </message>
    </context>
    <context>
        <name>CPropertySheet</name>
        <message>
            <source>&amp;Apply</source>
            <translation>&amp;Aplicar</translation>
        </message>
        <message>
            <source>Store the changes and keep the window open</source>
            <translation>Guarda los cambios y mantiene la ventana abierta</translation>
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <translation>&lt; A&amp;trás</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;Siguiente &gt;</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Finalizar</translation>
        </message>
    </context>
    <context>
        <name>CQtSoundPlayer</name>
        <message>
            <source>The sounds cannot be played: %1</source>
            <translation>No se pueden reproducir los sonidos: %1</translation>
        </message>
        <message>
            <source>No sound output device is available.</source>
            <translation>No hay ningún dispositivo de salida de sonido disponible.</translation>
        </message>
        <message>
            <source>The sound file %1 cannot be played: it is not a WAV file that the sound system can decode.</source>
            <translation>No se puede reproducir el archivo de sonido %1: no es un archivo WAV que el sistema de sonido pueda decodificar.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraApp</name>
        <message>
            <source>%1 The default %2 is used.</source>
            <translation>%1 Se usa el valor predeterminado %2.</translation>
        </message>
        <message>
            <source>The settings database names the data file "%1" for %2. Only a file name without a folder is accepted; the data files in use are kept.</source>
            <translation>La base de datos de configuración indica el archivo de datos «%1» para %2. Solo se acepta un nombre de archivo sin carpeta; se conservan los archivos de datos en uso.</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraDoc</name>
        <message>
            <source>The previous state of the project could not be restored: %1</source>
            <translation>No se pudo restaurar el estado anterior del proyecto: %1</translation>
        </message>
        <message>
            <source>The project "%1" cannot be opened: %2</source>
            <translation>No se puede abrir el proyecto «%1»: %2</translation>
        </message>
        <message>
            <source>The project "%1" cannot be read: the file is damaged or incomplete (%2).</source>
            <translation>No se puede leer el proyecto «%1»: el archivo está dañado o incompleto (%2).</translation>
        </message>
        <message>
            <source>The saved hours and extraordinary costs of the project "%1" could not be read; they are set to 0.</source>
            <translation>No se pudieron leer las horas y los costes extraordinarios guardados del proyecto «%1»; se ponen a 0.</translation>
        </message>
        <message>
            <source>project space %1 of %2 by %3 %4 across and %5 %4 up</source>
            <translation>el espacio del proyecto %1 de %2, %3 %4 en horizontal y %5 %4 en vertical</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. Each of these project spaces has been moved as a whole (rooms, columns, dimension lines and annotations) by whole metres, so that it lies within that distance: %4. The file changes only when the project is saved.</source>
            <translation>El proyecto «%1» se dibujó a más de %2 %3 del origen del dibujo, en horizontal o en vertical, donde no se puede replantear la perfilería. Cada uno de estos espacios del proyecto se ha desplazado en bloque (locales, pilares, líneas de cota y anotaciones) un número entero de metros, de modo que quede dentro de esa distancia: %4. El archivo solo cambia cuando se guarda el proyecto.</translation>
        </message>
        <message>
            <source>The project "%1" was drawn more than %2 %3 from the origin of the drawing, across or up, where the grid cannot be laid out. It has been moved as a whole (rooms, columns, dimension lines and annotations) by %4 %3 across and %5 %3 up, so that it lies within that distance. The file changes only when the project is saved.</source>
            <translation>El proyecto «%1» se dibujó a más de %2 %3 del origen del dibujo, en horizontal o en vertical, donde no se puede replantear la perfilería. Se ha desplazado en bloque (locales, pilares, líneas de cota y anotaciones) %4 %3 en horizontal y %5 %3 en vertical, de modo que quede dentro de esa distancia. El archivo solo cambia cuando se guarda el proyecto.</translation>
        </message>
        <message>
            <source>The project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the project is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>El proyecto «%1» es demasiado extenso para el dibujo: sus locales y pilares abarcan %4 %3 en horizontal y %5 %3 en vertical, y la perfilería solo se puede replantear a menos de %2 %3 del origen del dibujo, en cada sentido. Ningún desplazamiento los lleva a todos dentro de esa distancia, por lo que el proyecto se queda donde lo tiene el archivo, y sus sistemas de techo con una esquina más allá de esa distancia no se replantean.</translation>
        </message>
        <message>
            <source>Project space %6 of %7 of the project "%1" is too wide for the drawing: its rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out only within %2 %3 of the origin of the drawing, either way. No move brings all of them within that distance, so the space is kept where the file has it, and its ceiling systems with a corner beyond that distance are not laid out.</source>
            <translation>El espacio %6 de %7 del proyecto «%1» es demasiado extenso para el dibujo: sus locales y pilares abarcan %4 %3 en horizontal y %5 %3 en vertical, y la perfilería solo se puede replantear a menos de %2 %3 del origen del dibujo, en cada sentido. Ningún desplazamiento los lleva a todos dentro de esa distancia, por lo que el espacio se queda donde lo tiene el archivo, y sus sistemas de techo con una esquina más allá de esa distancia no se replantean.</translation>
        </message>
        <message>
            <source>The project was not saved to "%1": it holds a value that could not be read back (%2). The file is left as it was.</source>
            <translation>El proyecto no se guardó en «%1»: contiene un valor que no se podría volver a leer (%2). El archivo queda como estaba.</translation>
        </message>
        <message>
            <source>The project could not be saved to "%1": %2</source>
            <translation>No se pudo guardar el proyecto en «%1»: %2</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>The area must be a number from 0 to %1.</source>
            <translation>La superficie debe ser un número entre 0 y %1.</translation>
        </message>
        <message>
            <source>Quantora Files (*.quantora)</source>
            <translation>Archivos de Quantora (*.quantora)</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Guardar como</translation>
        </message>
        <message>
            <source>Save changes to %1?</source>
            <translation>¿Guardar los cambios en %1?</translation>
        </message>
    </context>
    <context>
        <name>CQuantoraView</name>
        <message>
            <source>Print Setup</source>
            <translation>Configurar impresión</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Export ceiling system as XML</source>
            <translation>Exportar sistema de techo como XML</translation>
        </message>
        <message>
            <source>XML files (*.xml)</source>
            <translation>Archivos XML (*.xml)</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nuevo</translation>
        </message>
    </context>
    <context>
        <name>CReportProp</name>
        <message>
            <source>Paths</source>
            <translation>Rutas</translation>
        </message>
        <message>
            <source>Report Template Source Path</source>
            <translation>Ruta de origen de las plantillas de informe</translation>
        </message>
        <message>
            <source>Folder of the guide-specification templates</source>
            <translation>Carpeta de las plantillas de memoria descriptiva</translation>
        </message>
        <message>
            <source>&amp;Path:</source>
            <translation>&amp;Ruta:</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>E&amp;xaminar...</translation>
        </message>
        <message>
            <source>Choose the folder of the guide-specification templates</source>
            <translation>Elige la carpeta de las plantillas de memoria descriptiva</translation>
        </message>
        <message>
            <source>Current Report Template:</source>
            <translation>Plantilla de informe actual:</translation>
        </message>
    </context>
    <context>
        <name>CResultsGrid</name>
        <message>
            <source>Ceiling Quantora Results</source>
            <translation>Resultados de Ceiling Quantora</translation>
        </message>
    </context>
    <context>
        <name>CResultsView</name>
        <message>
            <source>Please enter a number.</source>
            <translation>Introduzca un número.</translation>
        </message>
        <message>
            <source>Text File (*.txt);;HTML Format (*.html)</source>
            <translation>Archivo de texto (*.txt);;Formato HTML (*.html)</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Exportar resultados</translation>
        </message>
    </context>
    <context>
        <name>CReverberationPanel</name>
        <message>
            <source> Reverberation Time </source>
            <translation> Tiempo de reverberación </translation>
        </message>
        <message>
            <source>&amp;Freq.:</source>
            <translation>&amp;Frec.:</translation>
        </message>
        <message>
            <source>Octave band (Hz) of the times shown</source>
            <translation>Banda de octava (Hz) de los tiempos mostrados</translation>
        </message>
        <message>
            <source>With&amp;out Treatm.</source>
            <translation>&amp;Sin tratam.</translation>
        </message>
        <message>
            <source> Apply &amp;Treatm.</source>
            <translation> Aplicar &amp;tratam.</translation>
        </message>
        <message>
            <source>Compute the reverberation time without treatment</source>
            <translation>Calcula el tiempo de reverberación sin tratamiento</translation>
        </message>
        <message>
            <source>Compute the reverberation time with treatment</source>
            <translation>Calcula el tiempo de reverberación con tratamiento</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time without treatment sounds</source>
            <translation>Escuche cómo suena un local con el tiempo a 500 Hz sin tratamiento</translation>
        </message>
        <message>
            <source>Hear how a room with the 500 Hz time with treatment sounds</source>
            <translation>Escuche cómo suena un local con el tiempo a 500 Hz con tratamiento</translation>
        </message>
        <message>
            <source>Play the demonstration without treatment</source>
            <translation>Reproduce la demostración sin tratamiento</translation>
        </message>
        <message>
            <source>Play the demonstration with treatment</source>
            <translation>Reproduce la demostración con tratamiento</translation>
        </message>
    </context>
    <context>
        <name>CSelectPropertySheetModel</name>
        <message>
            <source>Wedges</source>
            <translation>Cuñas</translation>
        </message>
        <message>
            <source>Hanger Bracket</source>
            <translation>Soporte de cuelgue</translation>
        </message>
        <message>
            <source>Z-Section Clip</source>
            <translation>Clip de perfil Z</translation>
        </message>
        <message>
            <source>Main Runner Connectors</source>
            <translation>Empalmes de perfil primario</translation>
        </message>
        <message>
            <source>Wall Connector</source>
            <translation>Conector de pared</translation>
        </message>
        <message>
            <source>MR &lt;-&gt; Spring Bar Connector</source>
            <translation>Conector primario &lt;-&gt; perfil resorte</translation>
        </message>
        <message>
            <source>Spring Bar Connector</source>
            <translation>Conector de perfil resorte</translation>
        </message>
        <message>
            <source>Plug-in Clip</source>
            <translation>Clip enchufable</translation>
        </message>
        <message>
            <source>Security Clip</source>
            <translation>Clip de seguridad</translation>
        </message>
        <message>
            <source>C&amp;W Wedges</source>
            <translation>Cuñas C&amp;W</translation>
        </message>
        <message>
            <source>L Wedges</source>
            <translation>Cuñas L</translation>
        </message>
        <message>
            <source>Accessories</source>
            <translation>Accesorios</translation>
        </message>
        <message>
            <source>This project keeps the currency it was made in, %1, and its ceiling items are priced in %1. The product data are now used in %2, so the items of this project cannot be chosen from them. A new project takes %2.</source>
            <translation>Este proyecto conserva la moneda en la que se creó, %1, y sus elementos de techo tienen precios en %1. Los datos de productos se usan ahora en %2, por lo que los elementos de este proyecto no pueden elegirse de ellos. Un proyecto nuevo usa %2.</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Placas</translation>
        </message>
        <message>
            <source>Hangers</source>
            <translation>Cuelgues</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Angulares perimetrales</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Luminaria</translation>
        </message>
    </context>
    <context>
        <name>CServices</name>
        <message>
            <source>No more than 255 different panel and light combinations can be placed in one space. Use one of the combinations already placed.</source>
            <translation>En un espacio no se pueden colocar más de 255 combinaciones distintas de placas y luminarias. Use una de las combinaciones ya colocadas.</translation>
        </message>
    </context>
    <context>
        <name>CSmtpSender</name>
        <message>
            <source>The server did not accept the user name or the password.</source>
            <translation>El servidor no ha aceptado el nombre de usuario o la contraseña.</translation>
        </message>
        <message>
            <source>The server offers no encrypted connection, which the message needs.</source>
            <translation>El servidor no ofrece una conexión cifrada, que el mensaje necesita.</translation>
        </message>
        <message>
            <source>The server refused to go on.</source>
            <translation>El servidor se ha negado a continuar.</translation>
        </message>
        <message>
            <source>The server's answer could not be understood.</source>
            <translation>No se ha podido interpretar la respuesta del servidor.</translation>
        </message>
        <message>
            <source>The SMTP server could not be found.</source>
            <translation>No se ha encontrado el servidor SMTP.</translation>
        </message>
        <message>
            <source>The SMTP server could not be reached.</source>
            <translation>No se ha podido conectar con el servidor SMTP.</translation>
        </message>
        <message>
            <source>The local address to send from (Bind To) cannot be used.</source>
            <translation>No se puede usar la dirección local desde la que enviar (Bind To).</translation>
        </message>
        <message>
            <source>The SMTP server stopped answering.</source>
            <translation>El servidor SMTP ha dejado de responder.</translation>
        </message>
        <message>
            <source>No secure connection to the server could be made.</source>
            <translation>No se ha podido establecer una conexión segura con el servidor.</translation>
        </message>
        <message>
            <source>The server refused the message.</source>
            <translation>El servidor ha rechazado el mensaje.</translation>
        </message>
        <message>
            <source>The connection to the server broke off.</source>
            <translation>La conexión con el servidor se ha interrumpido.</translation>
        </message>
        <message>
            <source>The message could not be sent.</source>
            <translation>No se ha podido enviar el mensaje.</translation>
        </message>
        <message>
            <source>%1 (server: %2)</source>
            <translation>%1 (servidor: %2)</translation>
        </message>
    </context>
    <context>
        <name>CSplashWnd</name>
        <message>
            <source>Suspended ceiling planning</source>
            <translation>Planificación de falsos techos</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versión</translation>
        </message>
    </context>
    <context>
        <name>CTakeoff</name>
        <message>
            <source>%1 not laid out</source>
            <translation>%1 sin replantear</translation>
        </message>
        <message>
            <source>Ceiling system</source>
            <translation>Sistema de techo</translation>
        </message>
    </context>
    <context>
        <name>CTextDlgModel</name>
        <message>
            <source>New Gallery Item</source>
            <translation>Nuevo elemento de la galería</translation>
        </message>
        <message>
            <source>Text Annotation</source>
            <translation>Anotación de texto</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nombre:</translation>
        </message>
        <message>
            <source>Type the name of the new gallery item:</source>
            <translation>Escriba el nombre del nuevo elemento de la galería:</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Texto:</translation>
        </message>
        <message>
            <source>Enter a text and press OK, or press Cancel.</source>
            <translation>Escriba un texto y pulse Aceptar, o pulse Cancelar.</translation>
        </message>
        <message>
            <source>A ceiling system name cannot contain "/", "\", ".." or control characters, cannot begin with a dot and has at most %1 characters.</source>
            <translation>El nombre de un sistema de techo no puede contener «/», «\», «..» ni caracteres de control, no puede empezar por un punto y tiene como máximo %1 caracteres.</translation>
        </message>
        <message>
            <source>A file with this name already exists. Enter another name.</source>
            <translation>Ya existe un archivo con este nombre. Escriba otro nombre.</translation>
        </message>
    </context>
    <context>
        <name>CWebDownload</name>
        <message>
            <source>Update Product Data via Internet</source>
            <translation>Actualizar datos de producto por Internet</translation>
        </message>
        <message>
            <source>Checking for product data updates ...</source>
            <translation>Buscando actualizaciones de datos de producto ...</translation>
        </message>
        <message>
            <source>Steps of the check</source>
            <translation>Pasos de la comprobación</translation>
        </message>
        <message>
            <source>Data of the current file received</source>
            <translation>Datos del archivo actual recibidos</translation>
        </message>
        <message>
            <source>Stop the check; files downloaded so far are discarded</source>
            <translation>Detiene la comprobación; se descartan los archivos descargados hasta ahora</translation>
        </message>
        <message>
            <source>Cancelling ...</source>
            <translation>Cancelando ...</translation>
        </message>
    </context>
    <context>
        <name>CZoomBox</name>
        <message>
            <source>Graphic Zoom</source>
            <translation>Zoom gráfico</translation>
        </message>
        <message>
            <source>Text Zoom</source>
            <translation>Zoom de texto</translation>
        </message>
        <message>
            <source>Zoom of the drawing in percent</source>
            <translation>Zoom del dibujo en porcentaje</translation>
        </message>
        <message>
            <source>Size of the results text in percent</source>
            <translation>Tamaño del texto de resultados en porcentaje</translation>
        </message>
    </context>
    <context>
        <name>Command</name>
        <message>
            <source>The command could not be completed.</source>
            <translation>No se ha podido completar el comando.</translation>
        </message>
        <message>
            <source>&amp;Line</source>
            <translation>&amp;Línea</translation>
        </message>
        <message>
            <source>Draw a line</source>
            <translation>Dibujar una línea</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Línea</translation>
        </message>
        <message>
            <source>&amp;Rectangle</source>
            <translation>&amp;Rectángulo</translation>
        </message>
        <message>
            <source>Draw a rectangle</source>
            <translation>Dibujar un rectángulo</translation>
        </message>
        <message>
            <source>Rectangle</source>
            <translation>Rectángulo</translation>
        </message>
        <message>
            <source>R&amp;ound Rectangle</source>
            <translation>Rectángulo red&amp;ondeado</translation>
        </message>
        <message>
            <source>Draw a rectangle with round corners</source>
            <translation>Dibujar un rectángulo con esquinas redondeadas</translation>
        </message>
        <message>
            <source>Round Rectangle</source>
            <translation>Rectángulo redondeado</translation>
        </message>
        <message>
            <source>&amp;Circle</source>
            <translation>&amp;Círculo</translation>
        </message>
        <message>
            <source>Draw a circle from its centre</source>
            <translation>Dibujar un círculo desde su centro</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Círculo</translation>
        </message>
        <message>
            <source>&amp;Arrow</source>
            <translation>&amp;Flecha</translation>
        </message>
        <message>
            <source>Draw an arrow</source>
            <translation>Dibujar una flecha</translation>
        </message>
        <message>
            <source>Arrow</source>
            <translation>Flecha</translation>
        </message>
        <message>
            <source>&amp;Double Arrow</source>
            <translation>Flecha &amp;doble</translation>
        </message>
        <message>
            <source>Draw an arrow with two heads</source>
            <translation>Dibujar una flecha con dos puntas</translation>
        </message>
        <message>
            <source>Double Arrow</source>
            <translation>Flecha doble</translation>
        </message>
        <message>
            <source>&amp;Text</source>
            <translation>&amp;Texto</translation>
        </message>
        <message>
            <source>Write a text on the plan</source>
            <translation>Escribir un texto en el plano</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>&amp;Polygon</source>
            <translation>&amp;Polígono</translation>
        </message>
        <message>
            <source>Draw a line through several points; the right button ends it</source>
            <translation>Dibujar una línea por varios puntos; el botón derecho la termina</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>Polígono</translation>
        </message>
        <message>
            <source>&amp;Gallery ...</source>
            <translation>&amp;Galería ...</translation>
        </message>
        <message>
            <source>Insert a shape kept in the gallery</source>
            <translation>Insertar una forma guardada en la galería</translation>
        </message>
        <message>
            <source>Gallery</source>
            <translation>Galería</translation>
        </message>
        <message>
            <source>&amp;1</source>
            <translation>&amp;1</translation>
        </message>
        <message>
            <source>Thin line</source>
            <translation>Línea fina</translation>
        </message>
        <message>
            <source>Line weight 1</source>
            <translation>Grosor de línea 1</translation>
        </message>
        <message>
            <source>&amp;2</source>
            <translation>&amp;2</translation>
        </message>
        <message>
            <source>Medium line</source>
            <translation>Línea media</translation>
        </message>
        <message>
            <source>Line weight 2</source>
            <translation>Grosor de línea 2</translation>
        </message>
        <message>
            <source>&amp;3</source>
            <translation>&amp;3</translation>
        </message>
        <message>
            <source>Thick line</source>
            <translation>Línea gruesa</translation>
        </message>
        <message>
            <source>Line weight 3</source>
            <translation>Grosor de línea 3</translation>
        </message>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Mover</translation>
        </message>
        <message>
            <source>Move the shape with the mouse</source>
            <translation>Mover la forma con el ratón</translation>
        </message>
        <message>
            <source>Move &amp;point</source>
            <translation>Mover &amp;punto</translation>
        </message>
        <message>
            <source>Move the polygon's point with the mouse</source>
            <translation>Mover el punto del polígono con el ratón</translation>
        </message>
        <message>
            <source>Co&amp;lour</source>
            <translation>Co&amp;lor</translation>
        </message>
        <message>
            <source>Choose the shape's colour</source>
            <translation>Elegir el color de la forma</translation>
        </message>
        <message>
            <source>Change &amp;text</source>
            <translation>Cambiar &amp;texto</translation>
        </message>
        <message>
            <source>Change the text</source>
            <translation>Cambiar el texto</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copiar</translation>
        </message>
        <message>
            <source>Copy the shape</source>
            <translation>Copiar la forma</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Eliminar</translation>
        </message>
        <message>
            <source>Delete the shape</source>
            <translation>Eliminar la forma</translation>
        </message>
        <message>
            <source>Add to &amp;gallery</source>
            <translation>Añadir a la &amp;galería</translation>
        </message>
        <message>
            <source>Keep the shape in the gallery</source>
            <translation>Guardar la forma en la galería</translation>
        </message>
        <message>
            <source>&amp;Export Results...</source>
            <translation>&amp;Exportar resultados...</translation>
        </message>
        <message>
            <source>Save the results page as text or HTML</source>
            <translation>Guarda la página de resultados como texto o HTML</translation>
        </message>
        <message>
            <source>Export Results</source>
            <translation>Exportar resultados</translation>
        </message>
        <message>
            <source>Print Active Results Page</source>
            <translation>Imprimir página de resultados activa</translation>
        </message>
        <message>
            <source>Print the results page shown</source>
            <translation>Imprime la página de resultados mostrada</translation>
        </message>
        <message>
            <source>Send By E&amp;mail...</source>
            <translation>Enviar por co&amp;rreo electrónico...</translation>
        </message>
        <message>
            <source>Send the results page by e-mail</source>
            <translation>Envía la página de resultados por correo electrónico</translation>
        </message>
        <message>
            <source>Send By Email</source>
            <translation>Enviar por correo electrónico</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>Create a new project</source>
            <translation>Crea un proyecto nuevo</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nuevo</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Abrir...</translation>
        </message>
        <message>
            <source>Open an existing project</source>
            <translation>Abre un proyecto existente</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Abre este proyecto</translation>
        </message>
        <message>
            <source>&amp;4</source>
            <translation>&amp;4</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Quit the application; prompts to save projects</source>
            <translation>Sale de la aplicación; pide guardar los proyectos</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>&amp;About Ceiling Quantora from Korvandel...</source>
            <translation>&amp;Acerca de Ceiling Quantora de Korvandel...</translation>
        </message>
        <message>
            <source>Display program information, version number and copyright</source>
            <translation>Muestra información del programa, número de versión y copyright</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>Help &amp;Topics</source>
            <translation>&amp;Temas de ayuda</translation>
        </message>
        <message>
            <source>List Help topics</source>
            <translation>Lista los temas de ayuda</translation>
        </message>
        <message>
            <source>Help Topics</source>
            <translation>Temas de ayuda</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>A&amp;yuda</translation>
        </message>
        <message>
            <source>Display help for the current task or command</source>
            <translation>Muestra la ayuda de la tarea o el comando actual</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>&amp;Toolbar</source>
            <translation>&amp;Barra de herramientas</translation>
        </message>
        <message>
            <source>Show or hide the toolbar</source>
            <translation>Muestra u oculta la barra de herramientas</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Barra de herramientas</translation>
        </message>
        <message>
            <source>&amp;OnDraw</source>
            <translation>&amp;Visualización</translation>
        </message>
        <message>
            <source>Show or hide the OnDraw toolbar</source>
            <translation>Muestra u oculta la barra Visualización</translation>
        </message>
        <message>
            <source>Too&amp;ls</source>
            <translation>&amp;Herramientas</translation>
        </message>
        <message>
            <source>Show or hide the Tools toolbar</source>
            <translation>Muestra u oculta la barra Herramientas</translation>
        </message>
        <message>
            <source>&amp;Edit Point</source>
            <translation>&amp;Editar punto</translation>
        </message>
        <message>
            <source>Show or hide the Edit Point toolbar</source>
            <translation>Muestra u oculta la barra Editar punto</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Editar &amp;fila de perfilería</translation>
        </message>
        <message>
            <source>Show or hide the Edit Grid Row toolbar</source>
            <translation>Muestra u oculta la barra Editar fila de perfilería</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zoom</translation>
        </message>
        <message>
            <source>Show or hide the Zoom toolbar</source>
            <translation>Muestra u oculta la barra Zoom</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>&amp;Resultados</translation>
        </message>
        <message>
            <source>Show or hide the Results toolbar</source>
            <translation>Muestra u oculta la barra Resultados</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Pilares</translation>
        </message>
        <message>
            <source>Show or hide the Columns toolbar</source>
            <translation>Muestra u oculta la barra Pilares</translation>
        </message>
        <message>
            <source>&amp;Dimlines</source>
            <translation>&amp;Cotas</translation>
        </message>
        <message>
            <source>Show or hide the Dimlines toolbar</source>
            <translation>Muestra u oculta la barra Cotas</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>P&amp;intar</translation>
        </message>
        <message>
            <source>Show or hide the Paint toolbar</source>
            <translation>Muestra u oculta la barra Pintar</translation>
        </message>
        <message>
            <source>&amp;Status Bar</source>
            <translation>Barra de e&amp;stado</translation>
        </message>
        <message>
            <source>Show or hide the status bar</source>
            <translation>Muestra u oculta la barra de estado</translation>
        </message>
        <message>
            <source>Status Bar</source>
            <translation>Barra de estado</translation>
        </message>
        <message>
            <source>Ne&amp;xt Pane</source>
            <translation>Panel si&amp;guiente</translation>
        </message>
        <message>
            <source>Switch to the next window pane</source>
            <translation>Pasa al siguiente panel de la ventana</translation>
        </message>
        <message>
            <source>Next Pane</source>
            <translation>Panel siguiente</translation>
        </message>
        <message>
            <source>Pre&amp;vious Pane</source>
            <translation>Panel an&amp;terior</translation>
        </message>
        <message>
            <source>Switch back to the previous window pane</source>
            <translation>Vuelve al panel anterior de la ventana</translation>
        </message>
        <message>
            <source>Previous Pane</source>
            <translation>Panel anterior</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Cerrar</translation>
        </message>
        <message>
            <source>Close the active project</source>
            <translation>Cierra el proyecto activo</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Guardar</translation>
        </message>
        <message>
            <source>Save the active project</source>
            <translation>Guarda el proyecto activo</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>Guardar c&amp;omo...</translation>
        </message>
        <message>
            <source>Save the active project with a new name</source>
            <translation>Guarda el proyecto activo con otro nombre</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Guardar como</translation>
        </message>
        <message>
            <source>Page Set&amp;up...</source>
            <translation>Configurar &amp;página...</translation>
        </message>
        <message>
            <source>Change the printing margins and the printer</source>
            <translation>Cambia los márgenes de impresión y la impresora</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Configurar página</translation>
        </message>
        <message>
            <source>P&amp;rint Setup...</source>
            <translation>Configurar imp&amp;resión...</translation>
        </message>
        <message>
            <source>Change the printer and printing options</source>
            <translation>Cambia la impresora y las opciones de impresión</translation>
        </message>
        <message>
            <source>Print Setup</source>
            <translation>Configurar impresión</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Imprimir...</translation>
        </message>
        <message>
            <source>Print the drawing</source>
            <translation>Imprime el dibujo</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Print &amp;Direct</source>
            <translation>Imprimir &amp;directo</translation>
        </message>
        <message>
            <source>Print the drawing without asking</source>
            <translation>Imprime el dibujo sin preguntar</translation>
        </message>
        <message>
            <source>Print Direct</source>
            <translation>Imprimir directo</translation>
        </message>
        <message>
            <source>Print Pre&amp;view</source>
            <translation>&amp;Vista preliminar</translation>
        </message>
        <message>
            <source>Show the printed pages</source>
            <translation>Muestra las páginas impresas</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <translation>Vista preliminar</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Deshacer</translation>
        </message>
        <message>
            <source>Undo the last change</source>
            <translation>Deshace el último cambio</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Deshacer</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Rehacer</translation>
        </message>
        <message>
            <source>Redo the change undone last</source>
            <translation>Rehace el último cambio deshecho</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rehacer</translation>
        </message>
        <message>
            <source>Drawing &amp;Step On/Off</source>
            <translation>Pa&amp;so de dibujo sí/no</translation>
        </message>
        <message>
            <source>Show the drawing step and snap to it</source>
            <translation>Muestra el paso de dibujo y lo usa para el ajuste</translation>
        </message>
        <message>
            <source>Drawing Step</source>
            <translation>Paso de dibujo</translation>
        </message>
        <message>
            <source>Draw Shap&amp;e</source>
            <translation>Dibujar &amp;forma</translation>
        </message>
        <message>
            <source>Show room outlines and columns</source>
            <translation>Muestra los contornos de los locales y los pilares</translation>
        </message>
        <message>
            <source>Draw Shape</source>
            <translation>Dibujar forma</translation>
        </message>
        <message>
            <source>Draw Secondary Grid/Spacer &amp;Bar</source>
            <translation>Dibujar perfilería secundaria/se&amp;parador</translation>
        </message>
        <message>
            <source>Show the secondary grid</source>
            <translation>Muestra la perfilería secundaria</translation>
        </message>
        <message>
            <source>Draw Secondary Grid</source>
            <translation>Dibujar perfilería secundaria</translation>
        </message>
        <message>
            <source>Draw &amp;Main Runners</source>
            <translation>Dibujar perfiles pri&amp;marios</translation>
        </message>
        <message>
            <source>Show the main runners</source>
            <translation>Muestra los perfiles primarios</translation>
        </message>
        <message>
            <source>Draw Main Runners</source>
            <translation>Dibujar perfiles primarios</translation>
        </message>
        <message>
            <source>Draw &amp;Long Cross Tees</source>
            <translation>Dibujar perfiles secundarios &amp;largos</translation>
        </message>
        <message>
            <source>Show the long cross tees</source>
            <translation>Muestra los perfiles secundarios largos</translation>
        </message>
        <message>
            <source>Draw Long Cross Tees</source>
            <translation>Dibujar perfiles secundarios largos</translation>
        </message>
        <message>
            <source>Draw S&amp;hort Cross Tees</source>
            <translation>Dibujar perfiles secundarios c&amp;ortos</translation>
        </message>
        <message>
            <source>Show the short cross tees</source>
            <translation>Muestra los perfiles secundarios cortos</translation>
        </message>
        <message>
            <source>Draw Short Cross Tees</source>
            <translation>Dibujar perfiles secundarios cortos</translation>
        </message>
        <message>
            <source>Draw &amp;Dimensions</source>
            <translation>Dibujar co&amp;tas</translation>
        </message>
        <message>
            <source>Show the dimension lines</source>
            <translation>Muestra las líneas de cota</translation>
        </message>
        <message>
            <source>Draw Dimensions</source>
            <translation>Dibujar cotas</translation>
        </message>
        <message>
            <source>Draw H&amp;angers</source>
            <translation>Dibujar c&amp;uelgues</translation>
        </message>
        <message>
            <source>Show the hangers</source>
            <translation>Muestra los cuelgues</translation>
        </message>
        <message>
            <source>Draw Hangers</source>
            <translation>Dibujar cuelgues</translation>
        </message>
        <message>
            <source>Draw &amp;Cells</source>
            <translation>Dibujar c&amp;eldas</translation>
        </message>
        <message>
            <source>Show the panel cells</source>
            <translation>Muestra las celdas de placa</translation>
        </message>
        <message>
            <source>Draw Cells</source>
            <translation>Dibujar celdas</translation>
        </message>
        <message>
            <source>&amp;Graphics/Text Results</source>
            <translation>Resultados &amp;gráficos/texto</translation>
        </message>
        <message>
            <source>Switch between the drawing and the results</source>
            <translation>Alterna entre el dibujo y los resultados</translation>
        </message>
        <message>
            <source>Graphics/Text</source>
            <translation>Gráfico/texto</translation>
        </message>
        <message>
            <source>&amp;Centre drawings</source>
            <translation>&amp;Centrar dibujos</translation>
        </message>
        <message>
            <source>Centre the drawing in the window</source>
            <translation>Centra el dibujo en la ventana</translation>
        </message>
        <message>
            <source>Centre</source>
            <translation>Centrar</translation>
        </message>
        <message>
            <source>Zoom &amp;in</source>
            <translation>&amp;Ampliar</translation>
        </message>
        <message>
            <source>Enlarge the drawing</source>
            <translation>Amplía el dibujo</translation>
        </message>
        <message>
            <source>Zoom in</source>
            <translation>Ampliar</translation>
        </message>
        <message>
            <source>Zoom &amp;out</source>
            <translation>&amp;Reducir</translation>
        </message>
        <message>
            <source>Reduce the drawing</source>
            <translation>Reduce el dibujo</translation>
        </message>
        <message>
            <source>Zoom out</source>
            <translation>Reducir</translation>
        </message>
        <message>
            <source>C&amp;ustom zoom</source>
            <translation>Zoom &amp;personalizado</translation>
        </message>
        <message>
            <source>Drag a rectangle to fill the window with</source>
            <translation>Arrastre un rectángulo para llenar la ventana con él</translation>
        </message>
        <message>
            <source>Custom zoom</source>
            <translation>Zoom personalizado</translation>
        </message>
        <message>
            <source>&amp;Best Fit</source>
            <translation>A&amp;justar</translation>
        </message>
        <message>
            <source>Fit the whole drawing into the window</source>
            <translation>Ajusta todo el dibujo a la ventana</translation>
        </message>
        <message>
            <source>Best Fit</source>
            <translation>Ajustar</translation>
        </message>
        <message>
            <source>1:1&amp;00</source>
            <translation>1:1&amp;00</translation>
        </message>
        <message>
            <source>Draw at the scale 1:100</source>
            <translation>Dibuja a escala 1:100</translation>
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
            <translation>Dibuja a escala 1:50</translation>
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
            <translation>Dibuja a escala 1:25</translation>
        </message>
        <message>
            <source>1:25</source>
            <translation>1:25</translation>
        </message>
        <message>
            <source>&amp;Detailed</source>
            <translation>&amp;Detallado</translation>
        </message>
        <message>
            <source>Results page Detailed</source>
            <translation>Página de resultados Detallado</translation>
        </message>
        <message>
            <source>Detailed</source>
            <translation>Detallado</translation>
        </message>
        <message>
            <source>&amp;Overhead and Profit</source>
            <translation>Gastos generales y &amp;beneficio</translation>
        </message>
        <message>
            <source>Results page Overhead and Profit</source>
            <translation>Página de resultados Gastos generales y beneficio</translation>
        </message>
        <message>
            <source>Overhead and Profit</source>
            <translation>Gastos generales y beneficio</translation>
        </message>
        <message>
            <source>&amp;Waste</source>
            <translation>De&amp;sperdicio</translation>
        </message>
        <message>
            <source>Results page Waste</source>
            <translation>Página de resultados Desperdicio</translation>
        </message>
        <message>
            <source>Waste</source>
            <translation>Desperdicio</translation>
        </message>
        <message>
            <source>Order &amp;Form</source>
            <translation>Hoja de &amp;pedido</translation>
        </message>
        <message>
            <source>Results page Order Form</source>
            <translation>Página de resultados Hoja de pedido</translation>
        </message>
        <message>
            <source>Order Form</source>
            <translation>Hoja de pedido</translation>
        </message>
        <message>
            <source>&amp;Global Results</source>
            <translation>Resultados &amp;globales</translation>
        </message>
        <message>
            <source>Results of every open project</source>
            <translation>Resultados de todos los proyectos abiertos</translation>
        </message>
        <message>
            <source>Global Results</source>
            <translation>Resultados globales</translation>
        </message>
        <message>
            <source>Export ceiling system as X&amp;ML</source>
            <translation>Exportar &amp;sistema de techo como XML</translation>
        </message>
        <message>
            <source>Write the active ceiling system as an XML file</source>
            <translation>Escribe el sistema de techo activo como archivo XML</translation>
        </message>
        <message>
            <source>Export XML</source>
            <translation>Exportar XML</translation>
        </message>
        <message>
            <source>&amp;Change From/To Main Runner</source>
            <translation>&amp;Cambiar de/a perfil primario</translation>
        </message>
        <message>
            <source>Swap the selected row between main runner and cross tee</source>
            <translation>Cambia la fila seleccionada entre perfil primario y perfil secundario</translation>
        </message>
        <message>
            <source>Main Runner</source>
            <translation>Perfil primario</translation>
        </message>
        <message>
            <source>Change &amp;type</source>
            <translation>Cambiar &amp;tipo</translation>
        </message>
        <message>
            <source>Change panels or lights of the selected cells</source>
            <translation>Cambia las placas o luminarias de las celdas seleccionadas</translation>
        </message>
        <message>
            <source>Change type</source>
            <translation>Cambiar tipo</translation>
        </message>
        <message>
            <source>&amp;Area ...</source>
            <translation>&amp;Superficie ...</translation>
        </message>
        <message>
            <source>A room given by its area alone</source>
            <translation>Un local definido solo por su superficie</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Superficie</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>&amp;Nueva...</translation>
        </message>
        <message>
            <source>Grid and panels of the room</source>
            <translation>Perfilería y placas del local</translation>
        </message>
        <message>
            <source>New Grid</source>
            <translation>Nueva perfilería</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Editar</translation>
        </message>
        <message>
            <source>Edit the laid-out grid</source>
            <translation>Edita la perfilería replanteada</translation>
        </message>
        <message>
            <source>Edit Grid</source>
            <translation>Editar perfilería</translation>
        </message>
        <message>
            <source>Ceiling &amp;Items...</source>
            <translation>&amp;Elementos del techo...</translation>
        </message>
        <message>
            <source>The items of the active ceiling system</source>
            <translation>Los elementos del sistema de techo activo</translation>
        </message>
        <message>
            <source>Ceiling Items</source>
            <translation>Elementos del techo</translation>
        </message>
        <message>
            <source>Guide sp&amp;ec ...</source>
            <translation>&amp;Memoria descriptiva ...</translation>
        </message>
        <message>
            <source>The guide specification of the ceiling system</source>
            <translation>La memoria descriptiva del sistema de techo</translation>
        </message>
        <message>
            <source>Guide spec</source>
            <translation>Memoria descriptiva</translation>
        </message>
        <message>
            <source>&amp;Acoustic...</source>
            <translation>&amp;Acústica...</translation>
        </message>
        <message>
            <source>The reverberation time of the room</source>
            <translation>El tiempo de reverberación del local</translation>
        </message>
        <message>
            <source>Acoustic</source>
            <translation>Acústica</translation>
        </message>
        <message>
            <source>Create Panels</source>
            <translation>Crear placas</translation>
        </message>
        <message>
            <source>Create panels in the cells</source>
            <translation>Crea placas en las celdas</translation>
        </message>
        <message>
            <source>Context &amp;Help</source>
            <translation>Ayuda &amp;contextual</translation>
        </message>
        <message>
            <source>Help on what is clicked next</source>
            <translation>Ayuda sobre lo que se pulse a continuación</translation>
        </message>
        <message>
            <source>Context Help</source>
            <translation>Ayuda contextual</translation>
        </message>
        <message>
            <source>&amp;Predefined Systems ...</source>
            <translation>Sistemas pre&amp;definidos ...</translation>
        </message>
        <message>
            <source>Apply or store a predefined ceiling system</source>
            <translation>Aplica o guarda un sistema de techo predefinido</translation>
        </message>
        <message>
            <source>Predefined Systems</source>
            <translation>Sistemas predefinidos</translation>
        </message>
        <message>
            <source>Pro&amp;ject Details ...</source>
            <translation>Datos del pro&amp;yecto ...</translation>
        </message>
        <message>
            <source>Project name, date and customer</source>
            <translation>Nombre del proyecto, fecha y cliente</translation>
        </message>
        <message>
            <source>Project Details</source>
            <translation>Datos del proyecto</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <translation>&amp;Opciones...</translation>
        </message>
        <message>
            <source>Program options</source>
            <translation>Opciones del programa</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opciones</translation>
        </message>
        <message>
            <source>Internet &amp;Update ...</source>
            <translation>Act&amp;ualización por Internet ...</translation>
        </message>
        <message>
            <source>Update the product data via Internet</source>
            <translation>Actualiza los datos de producto por Internet</translation>
        </message>
        <message>
            <source>Internet Update</source>
            <translation>Actualización por Internet</translation>
        </message>
        <message>
            <source>Korvandel &amp;Web Site</source>
            <translation>Sitio &amp;web de Korvandel</translation>
        </message>
        <message>
            <source>Open the manufacturer's web site</source>
            <translation>Abre el sitio web del fabricante</translation>
        </message>
        <message>
            <source>Web Site</source>
            <translation>Sitio web</translation>
        </message>
        <message>
            <source>Show the results dialog</source>
            <translation>Muestra el diálogo de resultados</translation>
        </message>
        <message>
            <source>Cancel tool</source>
            <translation>Cancelar herramienta</translation>
        </message>
        <message>
            <source>Give up the tool in progress</source>
            <translation>Abandona la herramienta en curso</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Point edit ended</source>
            <translation>Edición de punto terminada</translation>
        </message>
        <message>
            <source>Zoom box</source>
            <translation>Recuadro de zoom</translation>
        </message>
        <message>
            <source>Outline finished</source>
            <translation>Contorno terminado</translation>
        </message>
        <message>
            <source>Auto-scroll ended</source>
            <translation>Desplazamiento automático terminado</translation>
        </message>
        <message>
            <source>Repaint</source>
            <translation>Redibujar</translation>
        </message>
        <message>
            <source>Last corner removed</source>
            <translation>Última esquina quitada</translation>
        </message>
        <message>
            <source>Start-up menu</source>
            <translation>Menú de inicio</translation>
        </message>
        <message>
            <source>&amp;Polygonal...</source>
            <translation>&amp;Poligonal...</translation>
        </message>
        <message>
            <source>A new room drawn corner by corner</source>
            <translation>Un nuevo local dibujado esquina a esquina</translation>
        </message>
        <message>
            <source>Polygonal Shape</source>
            <translation>Forma poligonal</translation>
        </message>
        <message>
            <source>&amp;Rectangular...</source>
            <translation>&amp;Rectangular...</translation>
        </message>
        <message>
            <source>A new rectangular room</source>
            <translation>Un nuevo local rectangular</translation>
        </message>
        <message>
            <source>Rectangular Shape</source>
            <translation>Forma rectangular</translation>
        </message>
        <message>
            <source>Delete the active room</source>
            <translation>Elimina el local activo</translation>
        </message>
        <message>
            <source>Delete Room</source>
            <translation>Eliminar local</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>S&amp;ubir</translation>
        </message>
        <message>
            <source>The active room one place later</source>
            <translation>El local activo un puesto más adelante</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Move Do&amp;wn</source>
            <translation>Ba&amp;jar</translation>
        </message>
        <message>
            <source>The active room one place earlier</source>
            <translation>El local activo un puesto más atrás</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Bajar</translation>
        </message>
        <message>
            <source>&amp;Move ...</source>
            <translation>&amp;Mover ...</translation>
        </message>
        <message>
            <source>Move the selected corner</source>
            <translation>Mueve la esquina seleccionada</translation>
        </message>
        <message>
            <source>Move Corner</source>
            <translation>Mover esquina</translation>
        </message>
        <message>
            <source>&amp;Insert ...</source>
            <translation>&amp;Insertar ...</translation>
        </message>
        <message>
            <source>Insert a corner after the selected one</source>
            <translation>Inserta una esquina después de la seleccionada</translation>
        </message>
        <message>
            <source>Insert Corner</source>
            <translation>Insertar esquina</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Quitar</translation>
        </message>
        <message>
            <source>Remove the selected corner</source>
            <translation>Quita la esquina seleccionada</translation>
        </message>
        <message>
            <source>Remove Corner</source>
            <translation>Quitar esquina</translation>
        </message>
        <message>
            <source>&amp;Adjust grid</source>
            <translation>A&amp;justar rejilla</translation>
        </message>
        <message>
            <source>The drawing step starts at the selected corner</source>
            <translation>El paso de dibujo empieza en la esquina seleccionada</translation>
        </message>
        <message>
            <source>Adjust grid</source>
            <translation>Ajustar rejilla</translation>
        </message>
        <message>
            <source>&amp;Enable/Disable Perimeter</source>
            <translation>Activar/desactivar &amp;angular perimetral</translation>
        </message>
        <message>
            <source>Perimeter trim on or off for the selected wall</source>
            <translation>Angular perimetral activado o desactivado para la pared seleccionada</translation>
        </message>
        <message>
            <source>Perimeter</source>
            <translation>Angular perimetral</translation>
        </message>
        <message>
            <source>&amp;Dim Shape Parallel</source>
            <translation>&amp;Acotar forma en paralelo</translation>
        </message>
        <message>
            <source>Dimension lines along the outline</source>
            <translation>Líneas de cota a lo largo del contorno</translation>
        </message>
        <message>
            <source>Dim Shape Parallel</source>
            <translation>Acotar forma en paralelo</translation>
        </message>
        <message>
            <source>Dim Grid Parallel</source>
            <translation>Acotar perfilería en paralelo</translation>
        </message>
        <message>
            <source>&amp;Undimension Corner</source>
            <translation>&amp;Desacotar esquina</translation>
        </message>
        <message>
            <source>Remove the dimensioning of the corner</source>
            <translation>Quita el acotado de la esquina</translation>
        </message>
        <message>
            <source>Undimension Corner</source>
            <translation>Desacotar esquina</translation>
        </message>
        <message>
            <source>&amp;Rectangular</source>
            <translation>&amp;Rectangular</translation>
        </message>
        <message>
            <source>A new rectangular column</source>
            <translation>Un nuevo pilar rectangular</translation>
        </message>
        <message>
            <source>Rectangular Column</source>
            <translation>Pilar rectangular</translation>
        </message>
        <message>
            <source>R&amp;ounded</source>
            <translation>Re&amp;dondo</translation>
        </message>
        <message>
            <source>A new rounded column</source>
            <translation>Un nuevo pilar redondo</translation>
        </message>
        <message>
            <source>Rounded Column</source>
            <translation>Pilar redondo</translation>
        </message>
        <message>
            <source>&amp;Polygonal</source>
            <translation>&amp;Poligonal</translation>
        </message>
        <message>
            <source>A new polygonal column</source>
            <translation>Un nuevo pilar poligonal</translation>
        </message>
        <message>
            <source>Polygonal Column</source>
            <translation>Pilar poligonal</translation>
        </message>
        <message>
            <source>Con&amp;vert to polygon</source>
            <translation>Con&amp;vertir en polígono</translation>
        </message>
        <message>
            <source>The selected column becomes polygonal</source>
            <translation>El pilar seleccionado pasa a ser poligonal</translation>
        </message>
        <message>
            <source>Convert to polygon</source>
            <translation>Convertir en polígono</translation>
        </message>
        <message>
            <source>Move the selected column</source>
            <translation>Mueve el pilar seleccionado</translation>
        </message>
        <message>
            <source>Move Column</source>
            <translation>Mover pilar</translation>
        </message>
        <message>
            <source>R&amp;otate</source>
            <translation>&amp;Girar</translation>
        </message>
        <message>
            <source>Rotate the selected column</source>
            <translation>Gira el pilar seleccionado</translation>
        </message>
        <message>
            <source>Rotate Column</source>
            <translation>Girar pilar</translation>
        </message>
        <message>
            <source>Delete the selected column</source>
            <translation>Elimina el pilar seleccionado</translation>
        </message>
        <message>
            <source>Delete Column</source>
            <translation>Eliminar pilar</translation>
        </message>
        <message>
            <source>Copy the selected column or shape</source>
            <translation>Copia el pilar o la forma seleccionada</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>Cor&amp;tar</translation>
        </message>
        <message>
            <source>Cut the selected column</source>
            <translation>Corta el pilar seleccionado</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>&amp;Pegar</translation>
        </message>
        <message>
            <source>Paste the copied column or shape</source>
            <translation>Pega el pilar o la forma copiada</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>D&amp;XF Import ...</source>
            <translation>Importación D&amp;XF ...</translation>
        </message>
        <message>
            <source>Rooms from a DXF drawing</source>
            <translation>Locales a partir de un dibujo DXF</translation>
        </message>
        <message>
            <source>DXF Import</source>
            <translation>Importación DXF</translation>
        </message>
        <message>
            <source>&amp;Horizontal</source>
            <translation>&amp;Horizontal</translation>
        </message>
        <message>
            <source>A new horizontal dimension line</source>
            <translation>Una nueva línea de cota horizontal</translation>
        </message>
        <message>
            <source>Horizontal Dimension</source>
            <translation>Cota horizontal</translation>
        </message>
        <message>
            <source>&amp;Vertical</source>
            <translation>&amp;Vertical</translation>
        </message>
        <message>
            <source>A new vertical dimension line</source>
            <translation>Una nueva línea de cota vertical</translation>
        </message>
        <message>
            <source>Vertical Dimension</source>
            <translation>Cota vertical</translation>
        </message>
        <message>
            <source>&amp;Slant</source>
            <translation>&amp;Inclinada</translation>
        </message>
        <message>
            <source>A new slanted dimension line</source>
            <translation>Una nueva línea de cota inclinada</translation>
        </message>
        <message>
            <source>Slant Dimension</source>
            <translation>Cota inclinada</translation>
        </message>
        <message>
            <source>Move the selected dimension line</source>
            <translation>Mueve la línea de cota seleccionada</translation>
        </message>
        <message>
            <source>Move Dimension</source>
            <translation>Mover cota</translation>
        </message>
        <message>
            <source>&amp;Auto Create</source>
            <translation>Crear &amp;automáticamente</translation>
        </message>
        <message>
            <source>Dimension lines along the walls</source>
            <translation>Líneas de cota a lo largo de las paredes</translation>
        </message>
        <message>
            <source>Wall Dimensions</source>
            <translation>Cotas de paredes</translation>
        </message>
        <message>
            <source>Delete the selected dimension line</source>
            <translation>Elimina la línea de cota seleccionada</translation>
        </message>
        <message>
            <source>Delete Dimension</source>
            <translation>Eliminar cota</translation>
        </message>
        <message>
            <source>&amp;Properties</source>
            <translation>&amp;Propiedades</translation>
        </message>
        <message>
            <source>Properties of the selected dimension line</source>
            <translation>Propiedades de la línea de cota seleccionada</translation>
        </message>
        <message>
            <source>Dimension Properties</source>
            <translation>Propiedades de cota</translation>
        </message>
        <message>
            <source>Delete A&amp;ll</source>
            <translation>Eliminar &amp;todas</translation>
        </message>
        <message>
            <source>Delete every dimension line</source>
            <translation>Elimina todas las líneas de cota</translation>
        </message>
        <message>
            <source>Delete All Dimensions</source>
            <translation>Eliminar todas las cotas</translation>
        </message>
        <message>
            <source>&amp;New Legend</source>
            <translation>&amp;Nueva leyenda</translation>
        </message>
        <message>
            <source>Place a new legend</source>
            <translation>Coloca una nueva leyenda</translation>
        </message>
        <message>
            <source>New Legend</source>
            <translation>Nueva leyenda</translation>
        </message>
        <message>
            <source>Move the legend</source>
            <translation>Mueve la leyenda</translation>
        </message>
        <message>
            <source>Move Legend</source>
            <translation>Mover leyenda</translation>
        </message>
        <message>
            <source>Resi&amp;ze</source>
            <translation>&amp;Redimensionar</translation>
        </message>
        <message>
            <source>Resize the legend</source>
            <translation>Cambia el tamaño de la leyenda</translation>
        </message>
        <message>
            <source>Resize Legend</source>
            <translation>Redimensionar leyenda</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation>&amp;Propiedades...</translation>
        </message>
        <message>
            <source>Properties of the legend</source>
            <translation>Propiedades de la leyenda</translation>
        </message>
        <message>
            <source>Legend Properties</source>
            <translation>Propiedades de leyenda</translation>
        </message>
        <message>
            <source>Remove the legend</source>
            <translation>Quita la leyenda</translation>
        </message>
        <message>
            <source>Remove Legend</source>
            <translation>Quitar leyenda</translation>
        </message>
    </context>
    <context>
        <name>DatabaseCheck</name>
        <message>
            <source>It is not a database the program can read.</source>
            <translation>No es una base de datos que el programa pueda leer.</translation>
        </message>
    </context>
    <context>
        <name>DrawingLimit</name>
        <message>
            <source>The corner lies outside the drawing: a corner can lie at most %1 %2 from the origin, across and up.</source>
            <translation>La esquina queda fuera del dibujo: una esquina puede estar como máximo a %1 %2 del origen, en horizontal y en vertical.</translation>
        </message>
        <message>
            <source>X and Y must be numbers.</source>
            <translation>X e Y deben ser números.</translation>
        </message>
    </context>
    <context>
        <name>IUserInterface</name>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edición</translation>
        </message>
        <message>
            <source>Edit R&amp;oom Corner</source>
            <translation>Editar es&amp;quina del local</translation>
        </message>
        <message>
            <source>Edit Peri&amp;meter</source>
            <translation>Editar &amp;angular perimetral</translation>
        </message>
        <message>
            <source>Edit &amp;Grid Row</source>
            <translation>Editar &amp;fila de perfilería</translation>
        </message>
        <message>
            <source>Edit Pa&amp;nel</source>
            <translation>Editar p&amp;laca</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ver</translation>
        </message>
        <message>
            <source>&amp;Toolbars</source>
            <translation>&amp;Barras de herramientas</translation>
        </message>
        <message>
            <source>&amp;Zoom</source>
            <translation>&amp;Zoom</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Herramientas</translation>
        </message>
        <message>
            <source>&amp;Shape</source>
            <translation>&amp;Forma</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>&amp;Columns</source>
            <translation>&amp;Pilares</translation>
        </message>
        <message>
            <source>&amp;Dimensions</source>
            <translation>&amp;Cotas</translation>
        </message>
        <message>
            <source>Ceiling &amp;Grid</source>
            <translation>Perfilería del &amp;techo</translation>
        </message>
        <message>
            <source>Create &amp;Legend</source>
            <translation>Crear &amp;leyenda</translation>
        </message>
        <message>
            <source>&amp;Results</source>
            <translation>&amp;Resultados</translation>
        </message>
        <message>
            <source>&amp;Paint</source>
            <translation>P&amp;intar</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>A&amp;yuda</translation>
        </message>
    </context>
    <context>
        <name>OnlineCommands</name>
        <message>
            <source>No web server is set up for this installation, so the web site cannot be shown.</source>
            <translation>No hay ningún servidor web configurado para esta instalación, por lo que no se puede mostrar el sitio web.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>DXF Import</source>
            <translation>Importación DXF</translation>
        </message>
        <message>
            <source>DXF drawings (*.dxf);;All files (*)</source>
            <translation>Dibujos DXF (*.dxf);;Todos los archivos (*)</translation>
        </message>
        <message>
            <source>A modular light takes the place of the panel; the light is removed.</source>
            <translation>Una luminaria modular ocupa el lugar de la placa; se quita la luminaria.</translation>
        </message>
    </context>
    <context>
        <name>CStringTable</name>
        <message>
            <source>135</source>
            <extracomment>Incompatible data file version.</extracomment>
            <translation>Versión de archivo de datos incompatible.</translation>
        </message>
        <message>
            <source>137</source>
            <extracomment>Short Cross Sections</extracomment>
            <translation>Secundarios cortos</translation>
        </message>
        <message>
            <source>138</source>
            <extracomment>All data in this project will be lost.</extracomment>
            <translation>Se perderán todos los datos de este proyecto.</translation>
        </message>
        <message>
            <source>140</source>
            <extracomment>User Address</extracomment>
            <translation>Dirección del usuario</translation>
        </message>
        <message>
            <source>141</source>
            <extracomment>Long Cross Sections</extracomment>
            <translation>Secundarios largos</translation>
        </message>
        <message>
            <source>142</source>
            <extracomment>The grid items have different colours. Do you really want items of different colours?</extracomment>
            <translation>Los elementos de perfilería tienen colores distintos. ¿Desea realmente elementos de colores distintos?</translation>
        </message>
        <message>
            <source>145</source>
            <extracomment>An anti-corrosive grid should be used: select a grid with a resistance of 100% RH.</extracomment>
            <translation>Debe usarse perfilería anticorrosión: seleccione una perfilería con una resistencia del 100% HR.</translation>
        </message>
        <message>
            <source>148</source>
            <extracomment>Ceiling Items</extracomment>
            <translation>Elementos del techo</translation>
        </message>
        <message>
            <source>149</source>
            <extracomment>Main Runners</extracomment>
            <translation>Perfiles primarios</translation>
        </message>
        <message>
            <source>150</source>
            <extracomment>Program Options</extracomment>
            <translation>Opciones del programa</translation>
        </message>
        <message>
            <source>152</source>
            <extracomment>The data file does not exist. Please select the correct source data file in the Options dialog box.</extracomment>
            <translation>El archivo de datos no existe. Seleccione el archivo de datos de origen correcto en el diálogo Opciones.</translation>
        </message>
        <message>
            <source>153</source>
            <extracomment>There is no active ceiling system. Double-click in the room shape you want to activate.</extracomment>
            <translation>No hay ningún sistema de techo activo. Haga doble clic en la forma del local que desea activar.</translation>
        </message>
        <message>
            <source>155</source>
            <extracomment>Main Channels</extracomment>
            <translation>Canales principales</translation>
        </message>
        <message>
            <source>156</source>
            <extracomment>Panels</extracomment>
            <translation>Placas</translation>
        </message>
        <message>
            <source>157</source>
            <extracomment>Hangers</extracomment>
            <translation>Cuelgues</translation>
        </message>
        <message>
            <source>158</source>
            <extracomment>Accessories</extracomment>
            <translation>Accesorios</translation>
        </message>
        <message>
            <source>159</source>
            <extracomment>Wedges</extracomment>
            <translation>Cuñas</translation>
        </message>
        <message>
            <source>160</source>
            <extracomment>Hanger Bracket</extracomment>
            <translation>Soporte de cuelgue</translation>
        </message>
        <message>
            <source>162</source>
            <extracomment>Z Section</extracomment>
            <translation>Perfil Z</translation>
        </message>
        <message>
            <source>163</source>
            <extracomment>Noggin Tee</extracomment>
            <translation>Perfil travesaño</translation>
        </message>
        <message>
            <source>164</source>
            <extracomment>Spacer Bar</extracomment>
            <translation>Separador</translation>
        </message>
        <message>
            <source>165</source>
            <extracomment>Z section Clip</extracomment>
            <translation>Clip de perfil Z</translation>
        </message>
        <message>
            <source>166</source>
            <extracomment>Main Runner Connectors</extracomment>
            <translation>Empalmes de perfil primario</translation>
        </message>
        <message>
            <source>167</source>
            <extracomment>- new system -</extracomment>
            <translation>- nuevo sistema -</translation>
        </message>
        <message>
            <source>168</source>
            <extracomment>Hook-on 5mm bevel</extracomment>
            <translation>Enganche bisel 5mm</translation>
        </message>
        <message>
            <source>169</source>
            <extracomment>Hook-on 3mm bevel</extracomment>
            <translation>Enganche bisel 3mm</translation>
        </message>
        <message>
            <source>170</source>
            <extracomment>Spring Bar</extracomment>
            <translation>Perfil resorte</translation>
        </message>
        <message>
            <source>171</source>
            <extracomment>MR &lt;-&gt; Spring Bar Connector</extracomment>
            <translation>Conector primario &lt;-&gt; perfil resorte</translation>
        </message>
        <message>
            <source>172</source>
            <extracomment>Spring Bar Connector</extracomment>
            <translation>Conector de perfil resorte</translation>
        </message>
        <message>
            <source>173</source>
            <extracomment>Plug-in Clip</extracomment>
            <translation>Clip enchufable</translation>
        </message>
        <message>
            <source>174</source>
            <extracomment>Security Clip</extracomment>
            <translation>Clip de seguridad</translation>
        </message>
        <message>
            <source>175</source>
            <extracomment>Ceiling System</extracomment>
            <translation>Sistema de techo</translation>
        </message>
        <message>
            <source>177</source>
            <extracomment>Do you really want to delete this grid system?</extracomment>
            <translation>¿Desea realmente eliminar este sistema de perfilería?</translation>
        </message>
        <message>
            <source>178</source>
            <extracomment>C&amp;W Wedges</extracomment>
            <translation>Cuñas C&amp;W</translation>
        </message>
        <message>
            <source>179</source>
            <extracomment>L Wedges</extracomment>
            <translation>Cuñas L</translation>
        </message>
        <message>
            <source>195</source>
            <extracomment>Fast Start-up Menu</extracomment>
            <translation>Menú de inicio rápido</translation>
        </message>
        <message>
            <source>548</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s</extracomment>
            <translation>Se ha producido un error al enviar el mensaje. Error: %d
Descripción: %s</translation>
        </message>
        <message>
            <source>549</source>
            <extracomment>An error occurred while sending the message. Error: %d
Description: %s, Response: %s</extracomment>
            <translation>Se ha producido un error al enviar el mensaje. Error: %d
Descripción: %s, respuesta: %s</translation>
        </message>
        <message>
            <source>2002</source>
            <extracomment>OnDraw</extracomment>
            <translation>Visualización</translation>
        </message>
        <message>
            <source>2003</source>
            <extracomment>Tools</extracomment>
            <translation>Herramientas</translation>
        </message>
        <message>
            <source>2004</source>
            <extracomment>Edit Point</extracomment>
            <translation>Editar punto</translation>
        </message>
        <message>
            <source>2005</source>
            <extracomment>Edit Grid Row</extracomment>
            <translation>Editar fila de perfilería</translation>
        </message>
        <message>
            <source>2006</source>
            <extracomment>Zoom</extracomment>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>2007</source>
            <extracomment>Results</extracomment>
            <translation>Resultados</translation>
        </message>
        <message>
            <source>2008</source>
            <extracomment>Toolbar</extracomment>
            <translation>Barra de herramientas</translation>
        </message>
        <message>
            <source>2009</source>
            <extracomment>Columns</extracomment>
            <translation>Pilares</translation>
        </message>
        <message>
            <source>2010</source>
            <extracomment>Dimlines</extracomment>
            <translation>Cotas</translation>
        </message>
        <message>
            <source>2011</source>
            <extracomment>Paint</extracomment>
            <translation>Pintar</translation>
        </message>
        <message>
            <source>17669</source>
            <extracomment>Nr.</extracomment>
            <translation>N.º</translation>
        </message>
        <message>
            <source>17670</source>
            <extracomment>Description</extracomment>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>17671</source>
            <extracomment>Item no.</extracomment>
            <translation>N.º art.</translation>
        </message>
        <message>
            <source>17672</source>
            <extracomment>pcs</extracomment>
            <translation>uds.</translation>
        </message>
        <message>
            <source>17673</source>
            <extracomment>Cart.</extracomment>
            <translation>Caj.</translation>
        </message>
        <message>
            <source>17674</source>
            <extracomment>kg</extracomment>
            <translation>kg</translation>
        </message>
        <message>
            <source>17675</source>
            <extracomment>Nett pr.</extracomment>
            <translation>P. neto</translation>
        </message>
        <message>
            <source>17677</source>
            <extracomment>Gross pr.</extracomment>
            <translation>P. bruto</translation>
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
            <translation>Desperdicio (%)</translation>
        </message>
        <message>
            <source>17682</source>
            <extracomment>Total Surface :</extracomment>
            <translation>Superficie total :</translation>
        </message>
        <message>
            <source>17683</source>
            <extracomment>Layout of Korvandel ceiling: </extracomment>
            <translation>Replanteo del techo Korvandel: </translation>
        </message>
        <message>
            <source>17684</source>
            <extracomment>Out of shape!</extracomment>
            <translation>¡Fuera de la forma!</translation>
        </message>
        <message>
            <source>17685</source>
            <extracomment>There are more cells with this ID. Do you want to change only the active cell?</extracomment>
            <translation>Hay más celdas con este ID. ¿Desea cambiar solo la celda activa?</translation>
        </message>
        <message>
            <source>17686</source>
            <extracomment>Do you want to update your data with the current selection?</extracomment>
            <translation>¿Desea actualizar sus datos con la selección actual?</translation>
        </message>
        <message>
            <source>17687</source>
            <extracomment>Labour</extracomment>
            <translation>Mano de obra</translation>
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
            <translation>Tarifa/h</translation>
        </message>
        <message>
            <source>17693</source>
            <extracomment>Quantity</extracomment>
            <translation>Cantidad</translation>
        </message>
        <message>
            <source>17694</source>
            <extracomment>Extra Labour</extracomment>
            <translation>Mano de obra extra</translation>
        </message>
        <message>
            <source>17695</source>
            <extracomment>Direct Cost</extracomment>
            <translation>Coste directo</translation>
        </message>
        <message>
            <source>17696</source>
            <extracomment>Non-Skilled</extracomment>
            <translation>Peón</translation>
        </message>
        <message>
            <source>17697</source>
            <extracomment>Foreman</extracomment>
            <translation>Encargado</translation>
        </message>
        <message>
            <source>17698</source>
            <extracomment>Overhead Labour %</extracomment>
            <translation>G.G. mano de obra %</translation>
        </message>
        <message>
            <source>17699</source>
            <extracomment>Overhead Material %</extracomment>
            <translation>G.G. material %</translation>
        </message>
        <message>
            <source>17700</source>
            <extracomment>Break Even Cost</extracomment>
            <translation>Coste de equilibrio</translation>
        </message>
        <message>
            <source>17701</source>
            <extracomment>Profit %</extracomment>
            <translation>Beneficio %</translation>
        </message>
        <message>
            <source>17702</source>
            <extracomment>Total Installation Cost</extracomment>
            <translation>Coste total de instalación</translation>
        </message>
        <message>
            <source>17703</source>
            <extracomment>Extraordinary Cost</extracomment>
            <translation>Coste extraordinario</translation>
        </message>
        <message>
            <source>17704</source>
            <extracomment>Material and Carpenter Labour</extracomment>
            <translation>Material y mano de obra de montador</translation>
        </message>
        <message>
            <source>17705</source>
            <extracomment>This file will be converted to the new version.</extracomment>
            <translation>Este archivo se convertirá a la nueva versión.</translation>
        </message>
        <message>
            <source>17707</source>
            <extracomment>The database currency is not compatible. Please select another data market or define an exchange rate for this currency in Options.</extracomment>
            <translation>La moneda de la base de datos no es compatible. Seleccione otro mercado de datos o defina un tipo de cambio para esta moneda en Opciones.</translation>
        </message>
        <message>
            <source>17708</source>
            <extracomment>Customer Info</extracomment>
            <translation>Datos del cliente</translation>
        </message>
        <message>
            <source>17709</source>
            <extracomment>Attic Stock (%)</extracomment>
            <translation>Reserva (%)</translation>
        </message>
        <message>
            <source>17710</source>
            <extracomment>Carpenter Labour</extracomment>
            <translation>Mano de obra de montador</translation>
        </message>
        <message>
            <source>17711</source>
            <extracomment>Tax</extracomment>
            <translation>Impuesto</translation>
        </message>
        <message>
            <source>17712</source>
            <extracomment>On Panels</extracomment>
            <translation>Sobre placas</translation>
        </message>
        <message>
            <source>17713</source>
            <extracomment>Other</extracomment>
            <translation>Otros</translation>
        </message>
        <message>
            <source>17714</source>
            <extracomment>On Labour</extracomment>
            <translation>Sobre mano de obra</translation>
        </message>
        <message>
            <source>17715</source>
            <extracomment>Street Address</extracomment>
            <translation>Dirección</translation>
        </message>
        <message>
            <source>17716</source>
            <extracomment>City &amp; Zip Code</extracomment>
            <translation>Población y C.P.</translation>
        </message>
        <message>
            <source>17717</source>
            <extracomment>Phone</extracomment>
            <translation>Teléfono</translation>
        </message>
        <message>
            <source>17718</source>
            <extracomment>Email</extracomment>
            <translation>Correo electrónico</translation>
        </message>
        <message>
            <source>17719</source>
            <extracomment>Supplier</extracomment>
            <translation>Proveedor</translation>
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
            <translation>Forma rectangular</translation>
        </message>
        <message>
            <source>17725</source>
            <extracomment>Polygonal Shape</extracomment>
            <translation>Forma poligonal</translation>
        </message>
        <message>
            <source>17726</source>
            <extracomment>Guide spec</extracomment>
            <translation>Memoria descriptiva</translation>
        </message>
        <message>
            <source>17727</source>
            <extracomment>Acoustic</extracomment>
            <translation>Acústica</translation>
        </message>
        <message>
            <source>17728</source>
            <extracomment>Professional Mode</extracomment>
            <translation>Modo profesional</translation>
        </message>
        <message>
            <source>17729</source>
            <extracomment>All</extracomment>
            <translation>Todo</translation>
        </message>
        <message>
            <source>17730</source>
            <extracomment>Wall Connector</extracomment>
            <translation>Conector de pared</translation>
        </message>
        <message>
            <source>18455</source>
            <extracomment>The lines intersect.</extracomment>
            <translation>Las líneas se cortan.</translation>
        </message>
        <message>
            <source>18458</source>
            <extracomment>You have to add one more point.</extracomment>
            <translation>Debe añadir un punto más.</translation>
        </message>
        <message>
            <source>18459</source>
            <extracomment>At least the minimum number of points has to be set.</extracomment>
            <translation>Debe fijarse al menos el número mínimo de puntos.</translation>
        </message>
        <message>
            <source>18462</source>
            <extracomment>The value is too large. The old value is restored.</extracomment>
            <translation>El valor es demasiado grande. Se restablece el valor anterior.</translation>
        </message>
        <message>
            <source>18463</source>
            <extracomment>Too many lights.</extracomment>
            <translation>Demasiadas luminarias.</translation>
        </message>
        <message>
            <source>18464</source>
            <extracomment>The column you have created lies inside another column. This is not allowed.</extracomment>
            <translation>El pilar que ha creado está dentro de otro pilar. Esto no está permitido.</translation>
        </message>
        <message>
            <source>18466</source>
            <extracomment>You can add a new shape or replace the current shape. Do you want to add a new shape?</extracomment>
            <translation>Puede añadir una forma nueva o sustituir la forma actual. ¿Desea añadir una forma nueva?</translation>
        </message>
        <message>
            <source>18467</source>
            <extracomment>Project Details</extracomment>
            <translation>Datos del proyecto</translation>
        </message>
        <message>
            <source>18468</source>
            <extracomment>Move the column to its new position</extracomment>
            <translation>Mueva el pilar a su nueva posición</translation>
        </message>
        <message>
            <source>18469</source>
            <extracomment>Ready</extracomment>
            <translation>Listo</translation>
        </message>
        <message>
            <source>18470</source>
            <extracomment>Move the mouse to choose the distance of the dimension line</extracomment>
            <translation>Mueva el ratón para elegir la distancia de la línea de cota</translation>
        </message>
        <message>
            <source>18471</source>
            <extracomment>Set the second point</extracomment>
            <translation>Fije el segundo punto</translation>
        </message>
        <message>
            <source>18472</source>
            <extracomment>Click the reference point</extracomment>
            <translation>Haga clic en el punto de referencia</translation>
        </message>
        <message>
            <source>18473</source>
            <extracomment>Set the first point</extracomment>
            <translation>Fije el primer punto</translation>
        </message>
        <message>
            <source>18474</source>
            <extracomment>To add a new grid system type with preselected data, you have to create one first. In the main program window, click "New Grid" and select all the required information.</extracomment>
            <translation>Para añadir un nuevo tipo de sistema de perfilería con datos preseleccionados, primero debe crear uno. En la ventana principal del programa, pulse "Nueva perfilería" y seleccione todos los datos necesarios.</translation>
        </message>
        <message>
            <source>18475</source>
            <extracomment>DATE</extracomment>
            <translation>FECHA</translation>
        </message>
        <message>
            <source>18476</source>
            <extracomment>REQUESTED DATE OF DELIVERY</extracomment>
            <translation>FECHA DE ENTREGA SOLICITADA</translation>
        </message>
        <message>
            <source>18477</source>
            <extracomment>ORDER NUMBER</extracomment>
            <translation>NÚMERO DE PEDIDO</translation>
        </message>
        <message>
            <source>18478</source>
            <extracomment>DELIVERY ADDRESS</extracomment>
            <translation>DIRECCIÓN DE ENTREGA</translation>
        </message>
        <message>
            <source>18479</source>
            <extracomment>METHOD OF PAYMENT</extracomment>
            <translation>FORMA DE PAGO</translation>
        </message>
        <message>
            <source>18480</source>
            <extracomment>METHOD OF TRANSPORT</extracomment>
            <translation>MEDIO DE TRANSPORTE</translation>
        </message>
        <message>
            <source>18481</source>
            <extracomment>ORDERED BY</extracomment>
            <translation>PEDIDO POR</translation>
        </message>
        <message>
            <source>18482</source>
            <extracomment>PREPAYMENT</extracomment>
            <translation>PAGO ANTICIPADO</translation>
        </message>
        <message>
            <source>18483</source>
            <extracomment>ON CREDIT</extracomment>
            <translation>A CRÉDITO</translation>
        </message>
        <message>
            <source>18484</source>
            <extracomment>PICK-UP</extracomment>
            <translation>RECOGIDA</translation>
        </message>
        <message>
            <source>18486</source>
            <extracomment>You placed lights in the grid layout graphically. The number of lights does not match the value entered before in the Grid Edit dialog box. It will be synchronized with the graphic layout.</extracomment>
            <translation>Ha colocado luminarias gráficamente en el replanteo de la perfilería. El número de luminarias no coincide con el valor introducido antes en el diálogo Edición de perfilería. Se sincronizará con el replanteo gráfico.</translation>
        </message>
        <message>
            <source>18495</source>
            <extracomment>The product data were updated successfully.</extracomment>
            <translation>Los datos de producto se han actualizado correctamente.</translation>
        </message>
        <message>
            <source>18497</source>
            <extracomment>Error: only URLs beginning with https:// can be used.</extracomment>
            <translation>Error: solo se pueden usar URL que empiecen por https://.</translation>
        </message>
        <message>
            <source>18500</source>
            <extracomment>Calculating results ...</extracomment>
            <translation>Calculando resultados ...</translation>
        </message>
        <message>
            <source>18501</source>
            <extracomment>Creating panels ...</extracomment>
            <translation>Creando placas ...</translation>
        </message>
        <message>
            <source>18502</source>
            <extracomment>Processing ...</extracomment>
            <translation>Procesando ...</translation>
        </message>
        <message>
            <source>18505</source>
            <extracomment>Client:</extracomment>
            <translation>Cliente:</translation>
        </message>
        <message>
            <source>18506</source>
            <extracomment>Contact:</extracomment>
            <translation>Contacto:</translation>
        </message>
        <message>
            <source>18511</source>
            <extracomment>Contact your Korvandel technical office for the text of this guide specification.</extracomment>
            <translation>Póngase en contacto con su oficina técnica Korvandel para obtener el texto de esta memoria descriptiva.</translation>
        </message>
        <message>
            <source>18512</source>
            <extracomment>Korvandel</extracomment>
            <translation>Korvandel</translation>
        </message>
        <message>
            <source>18513</source>
            <extracomment>Project Details</extracomment>
            <translation>Datos del proyecto</translation>
        </message>
        <message>
            <source>18516</source>
            <extracomment>You are running Quantora for the first time. Please select the program language and the country of the database file.</extracomment>
            <translation>Está ejecutando Quantora por primera vez. Seleccione el idioma del programa y el país del archivo de base de datos.</translation>
        </message>
        <message>
            <source>18517</source>
            <extracomment>You can insert a column only in the active shape. Double-click the room to activate it.</extracomment>
            <translation>Solo puede insertar un pilar en la forma activa. Haga doble clic en el local para activarlo.</translation>
        </message>
        <message>
            <source>18518</source>
            <extracomment>A column cannot lie inside another column.</extracomment>
            <translation>Un pilar no puede estar dentro de otro pilar.</translation>
        </message>
        <message>
            <source>18519</source>
            <extracomment>Detailed</extracomment>
            <translation>Detallado</translation>
        </message>
        <message>
            <source>18520</source>
            <extracomment>New Ceiling System Name</extracomment>
            <translation>Nombre del nuevo sistema de techo</translation>
        </message>
        <message>
            <source>18521</source>
            <extracomment>Detailed results</extracomment>
            <translation>Resultados detallados</translation>
        </message>
        <message>
            <source>18522</source>
            <extracomment>Overhead and Profit</extracomment>
            <translation>Gastos generales y beneficio</translation>
        </message>
        <message>
            <source>18523</source>
            <extracomment>Waste Results</extracomment>
            <translation>Resultados de desperdicio</translation>
        </message>
        <message>
            <source>18524</source>
            <extracomment>Order Form</extracomment>
            <translation>Hoja de pedido</translation>
        </message>
        <message>
            <source>18526</source>
            <extracomment>English UK</extracomment>
            <translation>Inglés (Reino Unido)</translation>
        </message>
        <message>
            <source>18527</source>
            <extracomment>English US</extracomment>
            <translation>Inglés (EE. UU.)</translation>
        </message>
        <message>
            <source>18528</source>
            <extracomment>Spanish</extracomment>
            <translation>Español</translation>
        </message>
        <message>
            <source>18529</source>
            <extracomment>German</extracomment>
            <translation>Alemán</translation>
        </message>
        <message>
            <source>18530</source>
            <extracomment>French</extracomment>
            <translation>Francés</translation>
        </message>
        <message>
            <source>18531</source>
            <extracomment>Russian</extracomment>
            <translation>Ruso</translation>
        </message>
        <message>
            <source>18532</source>
            <extracomment>Polish</extracomment>
            <translation>Polaco</translation>
        </message>
        <message>
            <source>18533</source>
            <extracomment>Chinese</extracomment>
            <translation>Chino</translation>
        </message>
        <message>
            <source>18534</source>
            <extracomment>Quantora: Results for Labour Cost Calculations - </extracomment>
            <translation>Quantora: Resultados del cálculo de costes de mano de obra - </translation>
        </message>
        <message>
            <source>18535</source>
            <extracomment>m2</extracomment>
            <translation>m2</translation>
        </message>
        <message>
            <source>18536</source>
            <extracomment>ft.</extracomment>
            <translation>pie</translation>
        </message>
        <message>
            <source>18537</source>
            <extracomment>sf.</extracomment>
            <translation>pie²</translation>
        </message>
        <message>
            <source>18538</source>
            <extracomment>in.</extracomment>
            <translation>pulg.</translation>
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
            <translation>Valor</translation>
        </message>
        <message>
            <source>18545</source>
            <extracomment>( Main )</extracomment>
            <translation>( Primario )</translation>
        </message>
        <message>
            <source>18546</source>
            <extracomment>( Secondary )</extracomment>
            <translation>( Secundario )</translation>
        </message>
        <message>
            <source>18547</source>
            <extracomment>( Channel )</extracomment>
            <translation>( Canal )</translation>
        </message>
        <message>
            <source>18548</source>
            <extracomment>Properties</extracomment>
            <translation>Propiedades</translation>
        </message>
        <message>
            <source>18549</source>
            <extracomment>Arabic (Windows)</extracomment>
            <translation>Árabe (Windows)</translation>
        </message>
        <message>
            <source>18550</source>
            <extracomment>Baltic (Windows)</extracomment>
            <translation>Báltico (Windows)</translation>
        </message>
        <message>
            <source>18551</source>
            <extracomment>Central European (ISO)</extracomment>
            <translation>Centroeuropeo (ISO)</translation>
        </message>
        <message>
            <source>18552</source>
            <extracomment>Central European (Windows)</extracomment>
            <translation>Centroeuropeo (Windows)</translation>
        </message>
        <message>
            <source>18553</source>
            <extracomment>Chinese Simplified (GB2312)</extracomment>
            <translation>Chino simplificado (GB2312)</translation>
        </message>
        <message>
            <source>18554</source>
            <extracomment>Chinese Simplified (HZ)</extracomment>
            <translation>Chino simplificado (HZ)</translation>
        </message>
        <message>
            <source>18555</source>
            <extracomment>Chinese Traditional (Big5)</extracomment>
            <translation>Chino tradicional (Big5)</translation>
        </message>
        <message>
            <source>18556</source>
            <extracomment>Cyrillic (KOI8-R)</extracomment>
            <translation>Cirílico (KOI8-R)</translation>
        </message>
        <message>
            <source>18557</source>
            <extracomment>Cyrillic (Windows)</extracomment>
            <translation>Cirílico (Windows)</translation>
        </message>
        <message>
            <source>18558</source>
            <extracomment>Greek (Windows)</extracomment>
            <translation>Griego (Windows)</translation>
        </message>
        <message>
            <source>18559</source>
            <extracomment>Hebrew (Windows)</extracomment>
            <translation>Hebreo (Windows)</translation>
        </message>
        <message>
            <source>18560</source>
            <extracomment>Japanese (JIS)</extracomment>
            <translation>Japonés (JIS)</translation>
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
            <translation>Latín 9 (ISO)</translation>
        </message>
        <message>
            <source>18564</source>
            <extracomment>Thai (Windows)</extracomment>
            <translation>Tailandés (Windows)</translation>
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
            <translation>Europeo occidental (ISO)</translation>
        </message>
        <message>
            <source>18570</source>
            <extracomment>Western European (Windows)</extracomment>
            <translation>Europeo occidental (Windows)</translation>
        </message>
        <message>
            <source>18571</source>
            <extracomment>None</extracomment>
            <translation>Ninguno</translation>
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
            <translation>Sin definir</translation>
        </message>
        <message>
            <source>18576</source>
            <extracomment>Low</extracomment>
            <translation>Baja</translation>
        </message>
        <message>
            <source>18577</source>
            <extracomment>Normal</extracomment>
            <translation>Normal</translation>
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
            <translation>Indique un host SMTP válido.</translation>
        </message>
        <message>
            <source>18581</source>
            <extracomment>Please specify a valid user name.</extracomment>
            <translation>Indique un nombre de usuario válido.</translation>
        </message>
        <message>
            <source>18582</source>
            <extracomment>You need to configure your settings first.</extracomment>
            <translation>Primero debe configurar sus ajustes.</translation>
        </message>
        <message>
            <source>18585</source>
            <extracomment>Dorado</extracomment>
            <translation>Dorado</translation>
        </message>
        <message>
            <source>18586</source>
            <extracomment>The operation was not completed successfully. Please check your Internet connection and firewall settings and try again.</extracomment>
            <translation>La operación no ha finalizado correctamente. Compruebe su conexión a Internet y la configuración del cortafuegos e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>18588</source>
            <extracomment>Hold down clip</extracomment>
            <translation>Clip de sujeción</translation>
        </message>
        <message>
            <source>18589</source>
            <extracomment>Dutch</extracomment>
            <translation>Neerlandés</translation>
        </message>
        <message>
            <source>18590</source>
            <extracomment>The data file does not exist. Would you like to download it from the Internet?</extracomment>
            <translation>El archivo de datos no existe. ¿Desea descargarlo de Internet?</translation>
        </message>
        <message>
            <source>18591</source>
            <extracomment>There are currently no ceiling systems available for the selected country. Please go to the Tools/Options menu and select another country on the Regional Settings tab.</extracomment>
            <translation>Actualmente no hay sistemas de techo disponibles para el país seleccionado. Vaya al menú Herramientas/Opciones y seleccione otro país en la pestaña Configuración regional.</translation>
        </message>
        <message>
            <source>18592</source>
            <extracomment>Page %d of %d</extracomment>
            <translation>Página %d de %d</translation>
        </message>
        <message>
            <source>18593</source>
            <extracomment>Italian</extracomment>
            <translation>Italiano</translation>
        </message>
        <message>
            <source>18594</source>
            <extracomment>None</extracomment>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>18595</source>
            <extracomment>Solid</extracomment>
            <translation>Continua</translation>
        </message>
        <message>
            <source>18596</source>
            <extracomment>Dashed</extracomment>
            <translation>Discontinua</translation>
        </message>
        <message>
            <source>18597</source>
            <extracomment>A non-corrosive hanger has been selected. This hanger is only available in the standard length.</extracomment>
            <translation>Se ha seleccionado un cuelgue anticorrosión. Este cuelgue solo está disponible en longitud estándar.</translation>
        </message>
        <message>
            <source>18598</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. Select a different hanger, decrease the plenum depth or select a connection that extends the hanger, if one is available. Click Yes to change the selection or No to continue.</extracomment>
            <translation>La altura del plénum es mayor que la longitud máxima del cuelgue seleccionado. Seleccione otro cuelgue, reduzca la altura del plénum o seleccione un empalme que alargue el cuelgue, si existe. Pulse Sí para cambiar la selección o No para continuar.</translation>
        </message>
        <message>
            <source>18599</source>
            <extracomment>Important Notices:</extracomment>
            <translation>Avisos importantes:</translation>
        </message>
        <message>
            <source>18601</source>
            <extracomment>The plenum depth is greater than the maximum length of the selected hanger. You should change your selection.</extracomment>
            <translation>La altura del plénum es mayor que la longitud máxima del cuelgue seleccionado. Debería cambiar su selección.</translation>
        </message>
        <message>
            <source>18602</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora de Korvandel</translation>
        </message>
        <message>
            <source>18611</source>
            <extracomment>This file is not a Quantora project.</extracomment>
            <translation>Este archivo no es un proyecto de Quantora.</translation>
        </message>
        <message>
            <source>32839</source>
            <extracomment>The points of a dimension line cannot be equal. Set the second point again.</extracomment>
            <translation>Los puntos de una línea de cota no pueden coincidir. Fije de nuevo el segundo punto.</translation>
        </message>
        <message>
            <source>32860</source>
            <extracomment>Order to</extracomment>
            <translation>Pedido a</translation>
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
            <translation>Pulse aquí si desea calcular el tiempo de reverberación de un local.</translation>
        </message>
        <message>
            <source>32880</source>
            <extracomment>Click here if you want to create a guide specification for a suspended ceiling system.</extracomment>
            <translation>Pulse aquí si desea crear una memoria descriptiva para un sistema de falso techo.</translation>
        </message>
        <message>
            <source>32881</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling without drawing the room's shape.</extracomment>
            <translation>Pulse aquí si desea calcular la cantidad de todos los elementos necesarios para el techo sin dibujar la forma del local.</translation>
        </message>
        <message>
            <source>32882</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a rectangular room.</extracomment>
            <translation>Pulse aquí si desea calcular la cantidad de todos los elementos necesarios para el techo de un local rectangular.</translation>
        </message>
        <message>
            <source>32883</source>
            <extracomment>Click here if you want to calculate the quantity of all items needed for the ceiling of a polygonal room.</extracomment>
            <translation>Pulse aquí si desea calcular la cantidad de todos los elementos necesarios para el techo de un local poligonal.</translation>
        </message>
        <message>
            <source>32884</source>
            <extracomment>Click here if you want to use all the program's features without any automatic assistance - Professional Mode.</extracomment>
            <translation>Pulse aquí si desea usar todas las funciones del programa sin asistencia automática: modo profesional.</translation>
        </message>
        <message>
            <source>32885</source>
            <extracomment>Company Name</extracomment>
            <translation>Nombre de la empresa</translation>
        </message>
        <message>
            <source>32886</source>
            <extracomment>Tel./Fax.</extracomment>
            <translation>Tel./Fax</translation>
        </message>
        <message>
            <source>32887</source>
            <extracomment>Product name</extracomment>
            <translation>Nombre del producto</translation>
        </message>
        <message>
            <source>32888</source>
            <extracomment>Product code</extracomment>
            <translation>Código del producto</translation>
        </message>
        <message>
            <source>32889</source>
            <extracomment>sf./feet</extracomment>
            <translation>pie²/pie</translation>
        </message>
        <message>
            <source>32891</source>
            <extracomment>Comments:</extracomment>
            <translation>Comentarios:</translation>
        </message>
        <message>
            <source>32894</source>
            <extracomment>Cross Sections</extracomment>
            <translation>Perfiles secundarios</translation>
        </message>
        <message>
            <source>32895</source>
            <extracomment>Perimeter Trims</extracomment>
            <translation>Angulares perimetrales</translation>
        </message>
        <message>
            <source>32896</source>
            <extracomment>Lights</extracomment>
            <translation>Luminarias</translation>
        </message>
        <message>
            <source>32897</source>
            <extracomment>An error occurred during the import.</extracomment>
            <translation>Se ha producido un error durante la importación.</translation>
        </message>
        <message>
            <source>32898</source>
            <extracomment>The imported shape is too small. Do you still want to import this shape?</extracomment>
            <translation>La forma importada es demasiado pequeña. ¿Desea importarla de todos modos?</translation>
        </message>
        <message>
            <source>32899</source>
            <extracomment>Nothing to import in layer %s.</extracomment>
            <translation>No hay nada que importar en la capa %s.</translation>
        </message>
        <message>
            <source>32900</source>
            <extracomment>You did not set the area. The area is 0. Do you still want to close this dialog?</extracomment>
            <translation>No ha introducido la superficie. La superficie es 0. ¿Desea cerrar este diálogo de todos modos?</translation>
        </message>
        <message>
            <source>32901</source>
            <extracomment>You have to create a shape before using the acoustic module.</extracomment>
            <translation>Debe crear una forma antes de usar el módulo acústico.</translation>
        </message>
        <message>
            <source>32902</source>
            <extracomment>The data are not compatible. Do you want to synchronize the data?</extracomment>
            <translation>Los datos no son compatibles. ¿Desea sincronizar los datos?</translation>
        </message>
        <message>
            <source>32903</source>
            <extracomment>Spot Light</extracomment>
            <translation>Foco</translation>
        </message>
        <message>
            <source>32904</source>
            <extracomment>Modular Light</extracomment>
            <translation>Luminaria modular</translation>
        </message>
        <message>
            <source>32905</source>
            <extracomment>(none)</extracomment>
            <translation>(ninguno)</translation>
        </message>
        <message>
            <source>32906</source>
            <extracomment>The lines do not intersect.</extracomment>
            <translation>Las líneas no se cortan.</translation>
        </message>
        <message>
            <source>32907</source>
            <extracomment>Legend</extracomment>
            <translation>Leyenda</translation>
        </message>
        <message>
            <source>32908</source>
            <extracomment>Semi-concealed H2J2</extracomment>
            <translation>Semioculto H2J2</translation>
        </message>
        <message>
            <source>32909</source>
            <extracomment>Semi-concealed QV2</extracomment>
            <translation>Semioculto QV2</translation>
        </message>
        <message>
            <source>32910</source>
            <extracomment>Secondary Grid</extracomment>
            <translation>Perfilería secundaria</translation>
        </message>
        <message>
            <source>32911</source>
            <extracomment>Primary Grid</extracomment>
            <translation>Perfilería primaria</translation>
        </message>
        <message>
            <source>32912</source>
            <extracomment>The distance between hangers is too large; the maximum distance is:</extracomment>
            <translation>La distancia entre cuelgues es demasiado grande; la distancia máxima es:</translation>
        </message>
        <message>
            <source>32915</source>
            <extracomment>The selected hanger is not compatible with this plenum depth. You have to select a new hanger.</extracomment>
            <translation>El cuelgue seleccionado no es compatible con esta altura de plénum. Debe seleccionar otro cuelgue.</translation>
        </message>
        <message>
            <source>32916</source>
            <extracomment>A new product data file is available. Choose OK to update, or Cancel to skip the update.</extracomment>
            <translation>Hay un nuevo archivo de datos de producto disponible. Elija Aceptar para actualizar o Cancelar para omitir la actualización.</translation>
        </message>
        <message>
            <source>32917</source>
            <extracomment>No new product data file is available. Your product data file is up to date.</extracomment>
            <translation>No hay ningún archivo de datos de producto nuevo. Su archivo de datos de producto está actualizado.</translation>
        </message>
        <message>
            <source>32918</source>
            <extracomment>A new version of Ceiling Quantora is available. Do you want to go to the download page?</extracomment>
            <translation>Hay una nueva versión de Ceiling Quantora disponible. ¿Desea ir a la página de descarga?</translation>
        </message>
        <message>
            <source>32919</source>
            <extracomment>The custom panel size is out of range. Possible values are between %.2f and %.2f.</extracomment>
            <translation>El tamaño personalizado de las placas está fuera de rango. Los valores posibles están entre %.2f y %.2f.</translation>
        </message>
        <message>
            <source>32920</source>
            <extracomment>Pounds</extracomment>
            <translation>Libras</translation>
        </message>
        <message>
            <source>32921</source>
            <extracomment>No data available for the current selection.</extracomment>
            <translation>No hay datos disponibles para la selección actual.</translation>
        </message>
        <message>
            <source>32922</source>
            <extracomment>The hanger distance is too small. A larger hanger distance has to be set.</extracomment>
            <translation>La distancia entre cuelgues es demasiado pequeña. Debe fijarse una distancia mayor.</translation>
        </message>
        <message>
            <source>32923</source>
            <extracomment>Length is less than or equal to 2 x width</extracomment>
            <translation>La longitud es menor o igual que 2 x anchura</translation>
        </message>
        <message>
            <source>32924</source>
            <extracomment>Length is greater than 2 x width</extracomment>
            <translation>La longitud es mayor que 2 x anchura</translation>
        </message>
        <message>
            <source>32940</source>
            <extracomment>sq.in./inches</extracomment>
            <translation>pulg²/pulg.</translation>
        </message>
        <message>
            <source>57344</source>
            <extracomment>Ceiling Quantora</extracomment>
            <translation>Ceiling Quantora</translation>
        </message>
        <message>
            <source>57345</source>
            <extracomment>For Help, press F1</extracomment>
            <translation>Para obtener ayuda, pulse F1</translation>
        </message>
        <message>
            <source>59137</source>
            <extracomment>CAP</extracomment>
            <translation>MAY</translation>
        </message>
        <message>
            <source>59138</source>
            <extracomment>NUM</extracomment>
            <translation>NUM</translation>
        </message>
        <message>
            <source>59139</source>
            <extracomment>SCRL</extracomment>
            <translation>DES</translation>
        </message>
    </context>
    <context>
        <name>CAcousticStrings</name>
        <message>
            <source>1</source>
            <extracomment>No item selected.</extracomment>
            <translation>No hay ningún elemento seleccionado.</translation>
        </message>
        <message>
            <source>3</source>
            <extracomment>The file is corrupt.</extracomment>
            <translation>El archivo está dañado.</translation>
        </message>
        <message>
            <source>4</source>
            <extracomment>You cannot modify the base material.</extracomment>
            <translation>No puede modificar el material básico.</translation>
        </message>
        <message>
            <source>5</source>
            <extracomment>Invalid count.</extracomment>
            <translation>Cantidad no válida.</translation>
        </message>
        <message>
            <source>6</source>
            <extracomment>Invalid length.</extracomment>
            <translation>Longitud no válida.</translation>
        </message>
        <message>
            <source>7</source>
            <extracomment>This selection already exists.</extracomment>
            <translation>Esta selección ya existe.</translation>
        </message>
        <message>
            <source>8</source>
            <extracomment>This material is already selected with a different surface value.
Do you want to update it with the surface you selected?</extracomment>
            <translation>Este material ya está seleccionado con otro valor de superficie.
¿Desea actualizarlo con la superficie que ha seleccionado?</translation>
        </message>
        <message>
            <source>9</source>
            <extracomment>The total is over 100%.</extracomment>
            <translation>El total supera el 100%.</translation>
        </message>
        <message>
            <source>10</source>
            <extracomment>Out of memory: the data cannot be initialized.</extracomment>
            <translation>Memoria insuficiente: no se pueden inicializar los datos.</translation>
        </message>
        <message>
            <source>11</source>
            <extracomment>No material selected for wall no. %d.</extracomment>
            <translation>No hay material seleccionado para la pared n.º %d.</translation>
        </message>
        <message>
            <source>12</source>
            <extracomment>No material selected for the floor.</extracomment>
            <translation>No hay material seleccionado para el suelo.</translation>
        </message>
        <message>
            <source>13</source>
            <extracomment>No material selected for the ceiling.</extracomment>
            <translation>No hay material seleccionado para el techo.</translation>
        </message>
        <message>
            <source>15</source>
            <extracomment>The height is not valid.</extracomment>
            <translation>La altura no es válida.</translation>
        </message>
        <message>
            <source>17</source>
            <extracomment>Acoustic Report</extracomment>
            <translation>Informe acústico</translation>
        </message>
        <message>
            <source>18</source>
            <extracomment>Ceiling</extracomment>
            <translation>Techo</translation>
        </message>
        <message>
            <source>19</source>
            <extracomment>Floor</extracomment>
            <translation>Suelo</translation>
        </message>
        <message>
            <source>20</source>
            <extracomment>Walls</extracomment>
            <translation>Paredes</translation>
        </message>
        <message>
            <source>21</source>
            <extracomment>Wall no.</extracomment>
            <translation>Pared n.º</translation>
        </message>
        <message>
            <source>22</source>
            <extracomment>Material</extracomment>
            <translation>Material</translation>
        </message>
        <message>
            <source>23</source>
            <extracomment>Surface </extracomment>
            <translation>Superficie </translation>
        </message>
        <message>
            <source>24</source>
            <extracomment>Objects</extracomment>
            <translation>Objetos</translation>
        </message>
        <message>
            <source>25</source>
            <extracomment>Reverberation Time (in seconds)</extracomment>
            <translation>Tiempo de reverberación (en segundos)</translation>
        </message>
        <message>
            <source>26</source>
            <extracomment>Frequency (Hz)     :</extracomment>
            <translation>Frecuencia (Hz)    :</translation>
        </message>
        <message>
            <source>27</source>
            <extracomment>Recommended RT     :</extracomment>
            <translation>TR recomendado     :</translation>
        </message>
        <message>
            <source>28</source>
            <extracomment>RT  Without Treatm.:</extracomment>
            <translation>TR sin tratam.     :</translation>
        </message>
        <message>
            <source>29</source>
            <extracomment>RT With Treatment  :</extracomment>
            <translation>TR con tratamiento :</translation>
        </message>
        <message>
            <source>30</source>
            <extracomment>Sound Reduction(dB):</extracomment>
            <translation>Reducción son. (dB):</translation>
        </message>
        <message>
            <source>31</source>
            <extracomment>Height of the room :</extracomment>
            <translation>Altura del local   :</translation>
        </message>
        <message>
            <source>32</source>
            <extracomment>Volume of the room :</extracomment>
            <translation>Volumen del local  :</translation>
        </message>
        <message>
            <source>33</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, m²)</extracomment>
            <translation>Superficie media de absorción equivalente del local (250-2000Hz, m²)</translation>
        </message>
        <message>
            <source>36</source>
            <extracomment>Materials used</extracomment>
            <translation>Materiales utilizados</translation>
        </message>
        <message>
            <source>37</source>
            <extracomment>Area(m2)</extracomment>
            <translation>Superficie(m2)</translation>
        </message>
        <message>
            <source>38</source>
            <extracomment>Name</extracomment>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>39</source>
            <extracomment> Basic Surf.: </extracomment>
            <translation> Superf. básica: </translation>
        </message>
        <message>
            <source>40</source>
            <extracomment> Treatment:</extracomment>
            <translation> Tratamiento:</translation>
        </message>
        <message>
            <source>44</source>
            <extracomment>Number</extracomment>
            <translation>Número</translation>
        </message>
        <message>
            <source>46</source>
            <extracomment>Number:</extracomment>
            <translation>Número:</translation>
        </message>
        <message>
            <source>47</source>
            <extracomment>No treatment selected.</extracomment>
            <translation>No hay ningún tratamiento seleccionado.</translation>
        </message>
        <message>
            <source>48</source>
            <extracomment>List of objects in the room:</extracomment>
            <translation>Lista de objetos del local:</translation>
        </message>
        <message>
            <source>49</source>
            <extracomment>New Object</extracomment>
            <translation>Nuevo objeto</translation>
        </message>
        <message>
            <source>50</source>
            <extracomment>Edit Treatment</extracomment>
            <translation>Editar tratamiento</translation>
        </message>
        <message>
            <source>51</source>
            <extracomment>Edit Object</extracomment>
            <translation>Editar objeto</translation>
        </message>
        <message>
            <source>52</source>
            <extracomment>New Treatment</extracomment>
            <translation>Nuevo tratamiento</translation>
        </message>
        <message>
            <source>53</source>
            <extracomment>This program, which uses the Sabine formula to calculate reverberation times, should be considered as giving indicative results only.  It is intended to be used for acoustically non-critical spaces such as offices, classrooms, restaurants, meeting rooms etc with volumes less than about 500m3. For other larger or more critical situations the specialist advice of an acoustician is recommended.</extracomment>
            <translation>Este programa, que utiliza la fórmula de Sabine para calcular los tiempos de reverberación, debe considerarse solo orientativo. Está pensado para espacios acústicamente no críticos, como oficinas, aulas, restaurantes, salas de reuniones, etc., con volúmenes inferiores a unos 500 m³. Para otras situaciones más grandes o críticas se recomienda el asesoramiento especializado de un acústico.</translation>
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
            <translation>Local n.º</translation>
        </message>
        <message>
            <source>59</source>
            <extracomment>Columns</extracomment>
            <translation>Pilares</translation>
        </message>
        <message>
            <source>60</source>
            <extracomment>Column no.</extracomment>
            <translation>Pilar n.º</translation>
        </message>
        <message>
            <source>62</source>
            <extracomment>The selected material is already used as a treatment material.</extracomment>
            <translation>El material seleccionado ya se usa como material de tratamiento.</translation>
        </message>
        <message>
            <source>63</source>
            <extracomment>No material selected for column %d.</extracomment>
            <translation>No hay material seleccionado para el pilar %d.</translation>
        </message>
        <message>
            <source>64</source>
            <extracomment> Windows:</extracomment>
            <translation> Ventanas:</translation>
        </message>
        <message>
            <source>65</source>
            <extracomment> Doors:</extracomment>
            <translation> Puertas:</translation>
        </message>
        <message>
            <source>66</source>
            <extracomment> Other material:</extracomment>
            <translation> Otro material:</translation>
        </message>
        <message>
            <source>67</source>
            <extracomment>RT - Reverberation time</extracomment>
            <translation>TR - Tiempo de reverberación</translation>
        </message>
        <message>
            <source>68</source>
            <extracomment>Important Notice</extracomment>
            <translation>Aviso importante</translation>
        </message>
        <message>
            <source>69</source>
            <extracomment>Acoustic</extracomment>
            <translation>Acústica</translation>
        </message>
        <message>
            <source>71</source>
            <extracomment>(m3)</extracomment>
            <translation>(m3)</translation>
        </message>
        <message>
            <source>73</source>
            <extracomment>(sf)</extracomment>
            <translation>(pie²)</translation>
        </message>
        <message>
            <source>74</source>
            <extracomment>(m2)</extracomment>
            <translation>(m2)</translation>
        </message>
        <message>
            <source>75</source>
            <extracomment>(cu.ft.)</extracomment>
            <translation>(pie³)</translation>
        </message>
        <message>
            <source>76</source>
            <extracomment>(ft)</extracomment>
            <translation>(pie)</translation>
        </message>
        <message>
            <source>77</source>
            <extracomment>(m)</extracomment>
            <translation>(m)</translation>
        </message>
        <message>
            <source>78</source>
            <extracomment>Area(sf)</extracomment>
            <translation>Superficie(pie²)</translation>
        </message>
        <message>
            <source>79</source>
            <extracomment>Saving the chart failed.
Please check the destination and try again.</extracomment>
            <translation>No se ha podido guardar el gráfico.
Compruebe el destino e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>80</source>
            <extracomment>RT (difference)</extracomment>
            <translation>TR (diferencia)</translation>
        </message>
        <message>
            <source>81</source>
            <extracomment>Reverberation Time without and with treatment</extracomment>
            <translation>Tiempo de reverberación sin y con tratamiento</translation>
        </message>
        <message>
            <source>82</source>
            <extracomment>Frequency in Hz</extracomment>
            <translation>Frecuencia en Hz</translation>
        </message>
        <message>
            <source>83</source>
            <extracomment>Reverberation time in seconds</extracomment>
            <translation>Tiempo de reverberación en segundos</translation>
        </message>
        <message>
            <source>84</source>
            <extracomment>Min-Max</extracomment>
            <translation>Mín-Máx</translation>
        </message>
        <message>
            <source>85</source>
            <extracomment>w/o Treat.</extracomment>
            <translation>Sin tratam.</translation>
        </message>
        <message>
            <source>86</source>
            <extracomment>w. Treat.</extracomment>
            <translation>Con tratam.</translation>
        </message>
        <message>
            <source>87</source>
            <extracomment>Hz: %s, RT: %0.2f</extracomment>
            <translation>Hz: %s, TR: %0.2f</translation>
        </message>
        <message>
            <source>88</source>
            <extracomment>Resulting Reverberation Time (RT) with applied treatment; the value shown in brackets is the difference between this and the recommended (average) value.</extracomment>
            <translation>Tiempo de reverberación (TR) resultante con el tratamiento aplicado; el valor entre paréntesis es la diferencia entre este y el valor recomendado (medio).</translation>
        </message>
        <message>
            <source>89</source>
            <extracomment>Average equivalent absorption area of the room (250-2000Hz, sf)</extracomment>
            <translation>Superficie media de absorción equivalente del local (250-2000Hz, pie²)</translation>
        </message>
        <message>
            <source>90</source>
            <extracomment>The room absorbs no sound at %s: the reverberation time cannot be computed.</extracomment>
            <translation>El local no absorbe sonido a %s: no se puede calcular el tiempo de reverberación.</translation>
        </message>
        <message>
            <source>91</source>
            <extracomment>The volume of the room is not above 0: the reverberation time cannot be computed.</extracomment>
            <translation>El volumen del local no es mayor que 0: no se puede calcular el tiempo de reverberación.</translation>
        </message>
        <message>
            <source>92</source>
            <extracomment>The material "%s" is not in the acoustic database.</extracomment>
            <translation>El material "%s" no está en la base de datos acústica.</translation>
        </message>
        <message>
            <source>17731</source>
            <extracomment>- without treatment and without objects:</extracomment>
            <translation>- sin tratamiento y sin objetos:</translation>
        </message>
        <message>
            <source>17732</source>
            <extracomment>- with treatment and without objects:</extracomment>
            <translation>- con tratamiento y sin objetos:</translation>
        </message>
        <message>
            <source>17733</source>
            <extracomment>- without treatment and with objects:</extracomment>
            <translation>- sin tratamiento y con objetos:</translation>
        </message>
        <message>
            <source>17734</source>
            <extracomment>- with treatment and with objects:</extracomment>
            <translation>- con tratamiento y con objetos:</translation>
        </message>
        <message>
            <source>17735</source>
            <extracomment>Ceiling Quantora from Korvandel</extracomment>
            <translation>Ceiling Quantora de Korvandel</translation>
        </message>
    </context>
</TS>
