<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AlbumPicture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be used: %2.</source>
        <translation>No se puede usar la imagen «%1»: %2.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacía</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or WebP picture</source>
        <translation>no es una imagen JPEG, PNG ni WebP</translation>
    </message>
    <message>
        <source>its header claims %1 x %2 pixels, more than a picture may have</source>
        <translation>su cabecera indica %1 x %2 píxeles, más de los que puede tener una imagen</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está cortada</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>está dañada (%1)</translation>
    </message>
</context>
<context>
    <name>AlbumTags</name>
    <message>
        <source>not a music file with tags</source>
        <translation>no es un archivo de música con etiquetas</translation>
    </message>
    <message>
        <source>its tags are too large</source>
        <translation>sus etiquetas son demasiado grandes</translation>
    </message>
    <message>
        <source>its tags cannot be read</source>
        <translation>no se pueden leer sus etiquetas</translation>
    </message>
    <message>
        <source>Various Artists</source>
        <translation>Varios artistas</translation>
    </message>
</context>
<context>
    <name>BookletPlan</name>
    <message>
        <source>A booklet page of the index layout holds no track line</source>
        <translation>Una página del folleto del diseño de índice no contiene ninguna línea de pista</translation>
    </message>
</context>
<context>
    <name>BookletText</name>
    <message>
        <source>Cannot create a temporary file in the folder &quot;%1&quot;</source>
        <translation>No se puede crear un archivo temporal en la carpeta «%1»</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; may be written to by every user and has no sticky bit: another user could replace the temporary file there. Set TMPDIR to a folder of your own.</source>
        <translation>Todos los usuarios pueden escribir en la carpeta temporal «%1» y esta no tiene el bit sticky: otro usuario podría reemplazar allí el archivo temporal. Establezca TMPDIR a una carpeta propia.</translation>
    </message>
</context>
<context>
    <name>CardTracks</name>
    <message numerus="yes">
        <source>… and %n more tracks</source>
        <translation>
            <numerusform>… y %n pista más</numerusform>
            <numerusform>… y %n pistas más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoverFolders</name>
    <message>
        <source>… and %1 more folders</source>
        <translation>… y %1 carpetas más</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>An error occurred without a description</source>
        <translation>Se produjo un error sin descripción</translation>
    </message>
    <message>
        <source>An unexpected error of unknown kind occurred</source>
        <translation>Se produjo un error inesperado de tipo desconocido</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>No installed font can draw the text of this layout (font &quot;%1&quot;): it would print as black boxes. Install the package %2 and start Lyrandel again.</source>
        <translation>Ningún tipo de letra instalado puede dibujar el texto de este diseño (tipo de letra «%1»): se imprimiría como cuadros negros. Instale el paquete %2 e inicie Lyrandel de nuevo.</translation>
    </message>
</context>
<context>
    <name>LineText</name>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation>Una lista de líneas no puede contener tantos bytes</translation>
    </message>
</context>
<context>
    <name>PageGeometry</name>
    <message>
        <source>The paper &quot;%1&quot; (%2 x %3 mm) is too small for %4 (%5 x %6 mm).</source>
        <translation>El papel «%1» (%2 x %3 mm) es demasiado pequeño para %4 (%5 x %6 mm).</translation>
    </message>
    <message>
        <source>two booklet pages side by side</source>
        <translation>dos páginas del folleto una al lado de otra</translation>
    </message>
    <message>
        <source>the booklet cover</source>
        <translation>la portada del folleto</translation>
    </message>
    <message>
        <source>the tray card</source>
        <translation>la contraportada</translation>
    </message>
    <message>
        <source> (%1 x %2 mm)</source>
        <translation> (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot;%3. Nothing was printed: choose one of its papers on the printer page.</source>
        <translation>La impresora «%1» no tiene el papel «%2»%3. No se imprimió nada: elija uno de sus papeles en la página de la impresora.</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
</context>
<context>
    <name>TDirectoryListBox</name>
    <message>
        <source>Cannot read the folder &quot;%1&quot;: %2</source>
        <translation>No se puede leer la carpeta «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>You need Microsoft&apos;s HTML Help to read this Help File. You can get it by installing the latest version of Internet Explorer.</source>
        <translation>Necesita la Ayuda HTML de Microsoft para leer este archivo de ayuda. Puede obtenerla instalando la última versión de Internet Explorer.</translation>
    </message>
    <message>
        <source>Or alternatively you can preview the print by pressing the Preview button
below. (You can print from the preview screen.)</source>
        <translation>También puede ver una vista previa de la impresión con el botón
Vista previa de abajo. (Puede imprimir desde la vista previa.)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Select the drive and starting directory that contains your music files.
You can also change the default extension from *.mp3 if you wish.

Click the Next button when you are ready and your selection will be
scanned for eligible files. This may take a few seconds.</source>
        <translation>Seleccione la unidad y la carpeta de inicio con sus archivos de música.
También puede cambiar la extensión predeterminada *.mp3 si lo desea.

Pulse Siguiente cuando esté listo y se buscarán en su selección los
archivos adecuados. Esto puede tardar unos segundos.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File Mask</source>
        <translation>Máscara de archivos</translation>
    </message>
    <message>
        <source>The following eligible files have been located. Click Next to continue.</source>
        <translation>Se encontraron los siguientes archivos. Pulse Siguiente para continuar.</translation>
    </message>
    <message>
        <source>Check the Sequence Number Option if you want sequence numbers to be 
printed for each track. Most stand-alone devices that play MP3 files 
contained on a CD play them in sequence number order and allow you to 
navigate directly to a particular track if you know the sequence number .</source>
        <translation>Marque la opción de números de orden si quiere imprimir un número de
orden para cada pista. La mayoría de los reproductores de MP3 en CD
los reproducen en el orden de estos números y permiten ir directamente
a una pista concreta si conoce su número de orden.</translation>
    </message>
    <message>
        <source>Print Sequence Numbers</source>
        <translation>Imprimir números</translation>
    </message>
    <message>
        <source>Now select the Printer and the paper size you will be using to print your
booklet.</source>
        <translation>Seleccione ahora la impresora y el tamaño de papel que usará para
imprimir su folleto.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>Then press the Next button to continue.</source>
        <translation>Después pulse el botón Siguiente para continuar.</translation>
    </message>
    <message>
        <source>You can now print the fronts of the pages of your CD Jewel Case insert 
booklet containing a list of all the eligible tracks on your CD by pressing 
the Print Fronts button below.</source>
        <translation>Ahora puede imprimir las caras delanteras de las páginas del folleto de la
caja de su CD, con la lista de todas las pistas del CD, pulsando el botón
Imprimir caras delanteras de abajo.</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Fronts</source>
        <translation>Imprimir caras delanteras del folleto</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Fronts</source>
        <translation>Vista previa de caras delanteras del folleto</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the backs
of the pages of your insert booklet..</source>
        <translation>Una vez impresas, pulse el botón Siguiente para pasar a imprimir las caras
traseras de las páginas de su folleto.</translation>
    </message>
    <message>
        <source>Now reverse and reinsert the pages to print the backs of the pages of your 
CD Jewel Case insert booklet containing the list of all the eligible tracks on
your CD by pressing the Print Backs button below. You must reinsert the 
pages so that the page containing track 1 prints first.</source>
        <translation>Ahora dé la vuelta a las hojas y vuelva a introducirlas para imprimir las
caras traseras del folleto de la caja de su CD, con la lista de todas las
pistas, pulsando el botón Imprimir caras traseras de abajo. Coloque las
hojas de modo que la página que contiene la pista 1 se imprima primero.</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Backs</source>
        <translation>Imprimir caras traseras del folleto</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Backs</source>
        <translation>Vista previa de caras traseras del folleto</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print a cover for
your track list insert booklet.</source>
        <translation>Una vez impresas, pulse el botón Siguiente para pasar a imprimir una
portada para el folleto con la lista de pistas.</translation>
    </message>
    <message>
        <source>The following eligible folders have been located. Click Next to continue.</source>
        <translation>Se encontraron las siguientes carpetas. Pulse Siguiente para continuar.</translation>
    </message>
    <message>
        <source>Enter the name you want to assign to this CD, and details of the artist. 
What you enter here will appear on the front cover and on the spine of
the CD. </source>
        <translation>Escriba el nombre que quiere dar a este CD y los datos del artista.
Lo que escriba aquí aparecerá en la portada y en el lomo
del CD.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>You can now print your CD Jewel Case insert cover by pressing the Print 
button below.</source>
        <translation>Ahora puede imprimir la portada del folleto de la caja de su CD pulsando el
botón Imprimir de abajo.</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Cover</source>
        <translation>Imprimir portada del folleto</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Cover</source>
        <translation>Vista previa de la portada del folleto</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the back 
and spine for the CD Jewel Case.</source>
        <translation>Una vez impresa, pulse el botón Siguiente para pasar a imprimir la trasera
y los lomos de la caja del CD.</translation>
    </message>
    <message>
        <source>You can now print your CD Jewel Case back and spine by pressing the Print 
button below.</source>
        <translation>Ahora puede imprimir la trasera y los lomos de la caja del CD pulsando el
botón Imprimir de abajo.</translation>
    </message>
    <message>
        <source>Print Back and Spine</source>
        <translation>Imprimir trasera y lomos</translation>
    </message>
    <message>
        <source>Preview Back and Spine</source>
        <translation>Vista previa de trasera y lomos</translation>
    </message>
    <message>
        <source>Once printed you can press the Close button to exit, or if you want to process
another CD you can press the &quot;New CD&quot; button to jump back to the start.</source>
        <translation>Una vez impresa, pulse Cerrar para salir o, si quiere preparar otro CD,
pulse el botón «Nuevo CD» para volver al principio.</translation>
    </message>
    <message>
        <source>New CD</source>
        <translation>Nuevo CD</translation>
    </message>
    <message>
        <source>Eligible files</source>
        <translation>Archivos encontrados</translation>
    </message>
    <message>
        <source>Eligible folders</source>
        <translation>Carpetas encontradas</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has gone: it is no longer installed. The list of printers has been filled again; choose a printer on the printer page.</source>
        <translation>La impresora «%1» ya no está: ya no está instalada. Se ha vuelto a rellenar la lista de impresoras; elija una impresora en la página de la impresora.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Impresora predeterminada</translation>
    </message>
    <message>
        <source>Printed without it</source>
        <translation>Impreso sin imagen</translation>
    </message>
    <message>
        <source>Looking for one...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>No se encontró ninguna</translation>
    </message>
    <message>
        <source>Choose the Album&apos;s Picture</source>
        <translation>Elegir la imagen del álbum</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Elegir &amp;imagen...</translation>
    </message>
    <message>
        <source>Print &amp;without picture</source>
        <translation>Imprimir si&amp;n imagen</translation>
    </message>
    <message>
        <source>Album picture</source>
        <translation>Imagen del álbum</translation>
    </message>
    <message>
        <source>From the tags of
%1</source>
        <translation>De las etiquetas de
%1</translation>
    </message>
    <message>
        <source>From the file
%1</source>
        <translation>Del archivo
%1</translation>
    </message>
    <message>
        <source>Booklet backs</source>
        <translation>Folleto caras traseras</translation>
    </message>
    <message>
        <source>Booklet fronts</source>
        <translation>Folleto caras delanteras</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Tray card</source>
        <translation>Contraportada</translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>The folder list cannot hold this many folders</source>
        <translation>La lista de carpetas no puede contener tantas carpetas</translation>
    </message>
</context>
<context>
    <name>hh</name>
    <message>
        <source>Cannot prepare the start of the help viewer.</source>
        <translation>No se puede preparar el inicio del visor de ayuda.</translation>
    </message>
    <message>
        <source>The Exec line has an unterminated double quote: %1</source>
        <translation>La línea Exec tiene una comilla doble sin cerrar: %1</translation>
    </message>
    <message>
        <source>The Exec line has an unterminated single quote: %1</source>
        <translation>La línea Exec tiene una comilla simple sin cerrar: %1</translation>
    </message>
    <message>
        <source>The Exec line names no program.</source>
        <translation>La línea Exec no indica ningún programa.</translation>
    </message>
    <message>
        <source>Cannot start the help viewer %1: %2</source>
        <translation>No se puede iniciar el visor de ayuda %1: %2</translation>
    </message>
</context>
<context>
    <name>packed</name>
    <message>
        <source>A line is too long for a line list</source>
        <translation>Una línea es demasiado larga para una lista de líneas</translation>
    </message>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation>Una lista de líneas no puede contener tantos bytes</translation>
    </message>
</context>
<context>
    <name>ppArchive</name>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation>No se puede escribir el archivo de archivado: no hay ningún nombre de archivo</translation>
    </message>
    <message>
        <source>Cannot write the archive file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo de archivado «%1»: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>ppDevices</name>
    <message>
        <source>CUPS status 0x%1</source>
        <translation>Estado de CUPS 0x%1</translation>
    </message>
    <message>
        <source>The print server &quot;%1&quot; cannot be reached. Nothing was printed.</source>
        <translation>No se puede acceder al servidor de impresión «%1». No se imprimió nada.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used. Nothing was printed.</source>
        <translation>No se puede usar la impresora «%1». No se imprimió nada.</translation>
    </message>
    <message>
        <source>No printer is installed. Nothing was printed.</source>
        <translation>No hay ninguna impresora instalada. No se imprimió nada.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot; (%3 x %4 mm). Nothing was printed.</source>
        <translation>La impresora «%1» no tiene el papel «%2» (%3 x %4 mm). No se imprimió nada.</translation>
    </message>
    <message>
        <source>No file name was given for the PDF file.</source>
        <translation>No se indicó ningún nombre para el archivo PDF.</translation>
    </message>
    <message>
        <source>The report has no pages to write to &quot;%1&quot;.</source>
        <translation>El informe no tiene páginas que escribir en «%1».</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo PDF «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.</source>
        <translation>No se puede escribir el archivo PDF «%1».</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
</context>
<context>
    <name>ppGenerator</name>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 MiB of drawn objects and text. Use fewer tracks, shorter names or a layout with fewer objects.</source>
        <translation>El informe «%1» es demasiado grande para maquetarlo: sus páginas contendrían más de %2 MiB de objetos dibujados y texto. Use menos pistas, nombres más cortos o un diseño con menos objetos.</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 drawn objects. Use fewer tracks or a layout with fewer objects.</source>
        <translation>El informe «%1» es demasiado grande para maquetarlo: sus páginas contendrían más de %2 objetos dibujados. Use menos pistas o un diseño con menos objetos.</translation>
    </message>
    <message>
        <source>The report cannot be laid out: not even one detail row fits into a column between the top margin and the bottom margin</source>
        <translation>No se puede maquetar el informe: ni siquiera una fila de detalle cabe en una columna entre el margen superior y el margen inferior</translation>
    </message>
</context>
<context>
    <name>ppPreviewWindow</name>
    <message>
        <source>This page cannot be shown: %1</source>
        <translation>No se puede mostrar esta página: %1</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Page view</source>
        <translation>Vista de página</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ppReport</name>
    <message>
        <source>The report &quot;%1&quot; is already running: a second run cannot start inside the first</source>
        <translation>El informe «%1» ya se está ejecutando: no puede empezar una segunda ejecución dentro de la primera</translation>
    </message>
    <message>
        <source>Column positions: %1 texts but %2 values</source>
        <translation>Posiciones de columna: %1 textos pero %2 valores</translation>
    </message>
    <message>
        <source>Unknown device type &quot;%1&quot;</source>
        <translation>Tipo de dispositivo desconocido «%1»</translation>
    </message>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation>No se puede escribir el archivo de archivado: no hay ningún nombre de archivo</translation>
    </message>
    <message>
        <source>No output is registered for the device type &quot;%1&quot;</source>
        <translation>No hay ninguna salida registrada para el tipo de dispositivo «%1»</translation>
    </message>
    <message>
        <source>The layout of the report &quot;%1&quot; cannot be cleared while the report is running</source>
        <translation>El diseño del informe «%1» no se puede vaciar mientras el informe se ejecuta</translation>
    </message>
    <message>
        <source>The layout of the report &quot;%1&quot; cannot be replaced while the report is running</source>
        <translation>El diseño del informe «%1» no se puede reemplazar mientras el informe se ejecuta</translation>
    </message>
</context>
<context>
    <name>ppTemplate</name>
    <message>
        <source>the caption of %1</source>
        <translation>el título de %1</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt; holds the character %3, which XML cannot carry</source>
        <translation>el atributo «%1» de &lt;%2&gt; contiene el carácter %3, que XML no puede representar</translation>
    </message>
    <message>
        <source>unknown attribute &quot;%1&quot; of &lt;%2&gt;</source>
        <translation>atributo desconocido «%1» de &lt;%2&gt;</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>«%1» no es un número entero</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 está fuera del intervalo (%2 a %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>«%1» no es ni true ni false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» no es uno de %2</translation>
    </message>
    <message>
        <source>the data pipeline &quot;%1&quot; is not known</source>
        <translation>no se conoce la canalización de datos «%1»</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt;: %3</source>
        <translation>atributo «%1» de &lt;%2&gt;: %3</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: line %2, column %3: %4</source>
        <translation>No se puede leer la plantilla «%1»: línea %2, columna %3: %4</translation>
    </message>
    <message>
        <source>an entity reference is not allowed</source>
        <translation>no se permite una referencia a entidad</translation>
    </message>
    <message>
        <source>a processing instruction is not allowed</source>
        <translation>no se permite una instrucción de procesamiento</translation>
    </message>
    <message>
        <source>the file ends too early (%1)</source>
        <translation>el archivo termina demasiado pronto (%1)</translation>
    </message>
    <message>
        <source>unexpected text</source>
        <translation>texto inesperado</translation>
    </message>
    <message>
        <source>a document type declaration is not allowed</source>
        <translation>no se permite una declaración de tipo de documento</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>el archivo termina demasiado pronto</translation>
    </message>
    <message>
        <source>unexpected content</source>
        <translation>contenido inesperado</translation>
    </message>
    <message>
        <source>the text of &lt;%1&gt; is longer than %2 characters</source>
        <translation>el texto de &lt;%1&gt; tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>the text of &lt;notes&gt; holds the character %1, which XML cannot carry</source>
        <translation>el texto de &lt;notes&gt; contiene el carácter %1, que XML no puede representar</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; inside a text</source>
        <translation>elemento desconocido &lt;%1&gt; dentro de un texto</translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; is not supported: templates are UTF-8</source>
        <translation>no se admite la codificación «%1»: las plantillas son UTF-8</translation>
    </message>
    <message>
        <source>the file holds no report layout (%1)</source>
        <translation>el archivo no contiene ningún diseño de informe (%1)</translation>
    </message>
    <message>
        <source>the file holds no report layout</source>
        <translation>el archivo no contiene ningún diseño de informe</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, not &lt;report&gt;</source>
        <translation>el elemento raíz es &lt;%1&gt;, no &lt;report&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; appears twice</source>
        <translation>&lt;%1&gt; aparece dos veces</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;report&gt;</source>
        <translation>elemento desconocido &lt;%1&gt; en &lt;report&gt;</translation>
    </message>
    <message>
        <source>unexpected text after &lt;/report&gt;</source>
        <translation>texto inesperado después de &lt;/report&gt;</translation>
    </message>
    <message>
        <source>unexpected content after &lt;/report&gt;</source>
        <translation>contenido inesperado después de &lt;/report&gt;</translation>
    </message>
    <message>
        <source>&lt;report&gt; has no attribute &quot;version&quot;</source>
        <translation>&lt;report&gt; no tiene el atributo «version»</translation>
    </message>
    <message>
        <source>format version &quot;%1&quot; is not supported (expected %2)</source>
        <translation>no se admite la versión de formato «%1» (se esperaba %2)</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;printerSetup&gt;</source>
        <translation>elemento desconocido &lt;%1&gt; en &lt;printerSetup&gt;</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;columnPositions&gt;</source>
        <translation>elemento desconocido &lt;%1&gt; en &lt;columnPositions&gt;</translation>
    </message>
    <message>
        <source>more than %1 column positions</source>
        <translation>más de %1 posiciones de columna</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;position&gt;</source>
        <translation>elemento desconocido &lt;%1&gt; en &lt;position&gt;</translation>
    </message>
    <message>
        <source>more than %1 objects in one band</source>
        <translation>más de %1 objetos en una banda</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in a band</source>
        <translation>elemento desconocido &lt;%1&gt; en una banda</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;%2&gt;</source>
        <translation>elemento desconocido &lt;%1&gt; en &lt;%2&gt;</translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 holds the character %2, which XML cannot carry</source>
        <translation>No se puede guardar el diseño: %1 contiene el carácter %2, que XML no puede representar</translation>
    </message>
    <message>
        <source>attribute %1</source>
        <translation>el atributo %1</translation>
    </message>
    <message>
        <source>The layout cannot be saved: attribute %1 is &quot;%2&quot;, which templates cannot hold</source>
        <translation>No se puede guardar el diseño: el atributo %1 es «%2», que las plantillas no pueden contener</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>las notas</translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 is a %2, which templates cannot hold</source>
        <translation>No se puede guardar el diseño: %1 es un %2, que las plantillas no pueden contener</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is larger than %2 bytes</source>
        <translation>No se puede leer la plantilla «%1»: el archivo ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is not UTF-8 text</source>
        <translation>No se puede leer la plantilla «%1»: el archivo no es texto UTF-8</translation>
    </message>
    <message>
        <source>The layout cannot be saved: the XML writer failed</source>
        <translation>No se puede guardar el diseño: falló el escritor de XML</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>No se encontró el archivo: </translation>
    </message>
    <message>
        <source>Cannot open the template &quot;%1&quot;: %2</source>
        <translation>No se puede abrir la plantilla «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: %2</source>
        <translation>No se puede leer la plantilla «%1»: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot write the template &quot;%1&quot;: %2</source>
        <translation>No se puede escribir la plantilla «%1»: %2</translation>
    </message>
    <message>
        <source>no file name is set</source>
        <translation>no hay ningún nombre de archivo</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has no attribute &quot;%2&quot;</source>
        <translation>&lt;%1&gt; no tiene el atributo «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of the form #rrggbb or #aarrggbb</source>
        <translation>«%1» no es un color de la forma #rrggbb o #aarrggbb</translation>
    </message>
</context>
<context>
    <name>ppTextFit</name>
    <message>
        <source>A text box that wraps or shrinks can only be laid out with the font system of a graphical application</source>
        <translation>Un cuadro de texto que se ajusta o se reduce solo puede maquetarse con el sistema de tipos de letra de una aplicación gráfica</translation>
    </message>
</context>
</TS>
