<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AlbumPicture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be used: %2.</source>
        <translation>Non è possibile usare l&apos;immagine «%1»: %2.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuota</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or WebP picture</source>
        <translation>non è un&apos;immagine JPEG, PNG o WebP</translation>
    </message>
    <message>
        <source>its header claims %1 x %2 pixels, more than a picture may have</source>
        <translation>la sua intestazione indica %1 x %2 pixel, più di quanti un&apos;immagine possa averne</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>è troncata</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>è danneggiata (%1)</translation>
    </message>
</context>
<context>
    <name>AlbumTags</name>
    <message>
        <source>not a music file with tags</source>
        <translation>non è un file musicale con tag</translation>
    </message>
    <message>
        <source>its tags are too large</source>
        <translation>i suoi tag sono troppo grandi</translation>
    </message>
    <message>
        <source>its tags cannot be read</source>
        <translation>i suoi tag non possono essere letti</translation>
    </message>
    <message>
        <source>Various Artists</source>
        <translation>Artisti vari</translation>
    </message>
</context>
<context>
    <name>BookletPlan</name>
    <message>
        <source>A booklet page of the index layout holds no track line</source>
        <translation>Una pagina del libretto del layout a indice non contiene alcuna riga di traccia</translation>
    </message>
</context>
<context>
    <name>BookletText</name>
    <message>
        <source>Cannot create a temporary file in the folder &quot;%1&quot;</source>
        <translation>Impossibile creare un file temporaneo nella cartella «%1»</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; may be written to by every user and has no sticky bit: another user could replace the temporary file there. Set TMPDIR to a folder of your own.</source>
        <translation>La cartella temporanea «%1» è scrivibile da tutti gli utenti e non ha lo sticky bit: un altro utente potrebbe sostituirvi il file temporaneo. Imposta TMPDIR su una cartella tua.</translation>
    </message>
</context>
<context>
    <name>CardTracks</name>
    <message numerus="yes">
        <source>… and %n more tracks</source>
        <translation>
            <numerusform>… e altra %n traccia</numerusform>
            <numerusform>… e altre %n tracce</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoverFolders</name>
    <message>
        <source>… and %1 more folders</source>
        <translation>… e altre %1 cartelle</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>An error occurred without a description</source>
        <translation>Si è verificato un errore senza descrizione</translation>
    </message>
    <message>
        <source>An unexpected error of unknown kind occurred</source>
        <translation>Si è verificato un errore imprevisto di tipo sconosciuto</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>No installed font can draw the text of this layout (font &quot;%1&quot;): it would print as black boxes. Install the package %2 and start Lyrandel again.</source>
        <translation>Nessun carattere installato può disegnare il testo di questo layout (carattere «%1»): verrebbe stampato come riquadri neri. Installa il pacchetto %2 e riavvia Lyrandel.</translation>
    </message>
</context>
<context>
    <name>LineText</name>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation>Un elenco di righe non può contenere così tanti byte</translation>
    </message>
</context>
<context>
    <name>PageGeometry</name>
    <message>
        <source>The paper &quot;%1&quot; (%2 x %3 mm) is too small for %4 (%5 x %6 mm).</source>
        <translation>La carta «%1» (%2 x %3 mm) è troppo piccola per %4 (%5 x %6 mm).</translation>
    </message>
    <message>
        <source>two booklet pages side by side</source>
        <translation>due pagine del libretto affiancate</translation>
    </message>
    <message>
        <source>the booklet cover</source>
        <translation>la copertina del libretto</translation>
    </message>
    <message>
        <source>the tray card</source>
        <translation>il retro della custodia</translation>
    </message>
    <message>
        <source> (%1 x %2 mm)</source>
        <translation> (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot;%3. Nothing was printed: choose one of its papers on the printer page.</source>
        <translation>La stampante «%1» non ha la carta «%2»%3. Non è stato stampato nulla: scegli uno dei suoi formati di carta nella pagina della stampante.</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>supera %1 MB</translation>
    </message>
</context>
<context>
    <name>TDirectoryListBox</name>
    <message>
        <source>Cannot read the folder &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere la cartella «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>You need Microsoft&apos;s HTML Help to read this Help File. You can get it by installing the latest version of Internet Explorer.</source>
        <translation>Per leggere questo file della guida serve la Guida HTML di Microsoft. Puoi ottenerla installando l&apos;ultima versione di Internet Explorer.</translation>
    </message>
    <message>
        <source>Or alternatively you can preview the print by pressing the Preview button
below. (You can print from the preview screen.)</source>
        <translation>In alternativa puoi vedere l&apos;anteprima di stampa con il pulsante Anteprima
qui sotto. (Puoi stampare dalla finestra di anteprima.)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Select the drive and starting directory that contains your music files.
You can also change the default extension from *.mp3 if you wish.

Click the Next button when you are ready and your selection will be
scanned for eligible files. This may take a few seconds.</source>
        <translation>Seleziona l&apos;unità e la cartella iniziale che contiene i tuoi file musicali.
Se vuoi, puoi anche cambiare l&apos;estensione predefinita *.mp3.

Fai clic su Avanti quando sei pronto: nella selezione verranno cercati
i file adatti. L&apos;operazione può richiedere qualche secondo.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File Mask</source>
        <translation>Filtro file</translation>
    </message>
    <message>
        <source>The following eligible files have been located. Click Next to continue.</source>
        <translation>Sono stati trovati i seguenti file. Fai clic su Avanti per continuare.</translation>
    </message>
    <message>
        <source>Check the Sequence Number Option if you want sequence numbers to be 
printed for each track. Most stand-alone devices that play MP3 files 
contained on a CD play them in sequence number order and allow you to 
navigate directly to a particular track if you know the sequence number .</source>
        <translation>Seleziona l&apos;opzione dei numeri progressivi se vuoi stampare un numero
progressivo per ogni traccia. La maggior parte dei lettori MP3 da CD
riproduce i file nell&apos;ordine di questi numeri e permette di passare
direttamente a una traccia se ne conosci il numero progressivo.</translation>
    </message>
    <message>
        <source>Print Sequence Numbers</source>
        <translation>Stampa numeri</translation>
    </message>
    <message>
        <source>Now select the Printer and the paper size you will be using to print your
booklet.</source>
        <translation>Seleziona ora la stampante e il formato di carta che userai per stampare
il libretto.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Formato carta</translation>
    </message>
    <message>
        <source>Then press the Next button to continue.</source>
        <translation>Poi fai clic sul pulsante Avanti per continuare.</translation>
    </message>
    <message>
        <source>You can now print the fronts of the pages of your CD Jewel Case insert 
booklet containing a list of all the eligible tracks on your CD by pressing 
the Print Fronts button below.</source>
        <translation>Ora puoi stampare i fronti delle pagine del libretto per la custodia del
CD, con l&apos;elenco di tutte le tracce del CD, facendo clic sul pulsante
Stampa fronti qui sotto.</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Fronts</source>
        <translation>Stampa fronti delle pagine del libretto</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Fronts</source>
        <translation>Anteprima fronti delle pagine del libretto</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the backs
of the pages of your insert booklet..</source>
        <translation>Dopo la stampa fai clic sul pulsante Avanti per passare alla stampa dei
retri delle pagine del libretto.</translation>
    </message>
    <message>
        <source>Now reverse and reinsert the pages to print the backs of the pages of your 
CD Jewel Case insert booklet containing the list of all the eligible tracks on
your CD by pressing the Print Backs button below. You must reinsert the 
pages so that the page containing track 1 prints first.</source>
        <translation>Ora gira e reinserisci i fogli per stampare i retri delle pagine del libretto
per la custodia del CD, con l&apos;elenco di tutte le tracce del CD, facendo clic
sul pulsante Stampa retri qui sotto. Reinserisci i fogli in modo che la
pagina con la traccia 1 venga stampata per prima.</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Backs</source>
        <translation>Stampa retri delle pagine del libretto</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Backs</source>
        <translation>Anteprima retri delle pagine del libretto</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print a cover for
your track list insert booklet.</source>
        <translation>Dopo la stampa fai clic sul pulsante Avanti per passare alla stampa di una
copertina per il libretto con l&apos;elenco delle tracce.</translation>
    </message>
    <message>
        <source>The following eligible folders have been located. Click Next to continue.</source>
        <translation>Sono state trovate le seguenti cartelle. Fai clic su Avanti per continuare.</translation>
    </message>
    <message>
        <source>Enter the name you want to assign to this CD, and details of the artist. 
What you enter here will appear on the front cover and on the spine of
the CD. </source>
        <translation>Inserisci il nome che vuoi dare a questo CD e i dati dell&apos;artista.
Ciò che inserisci qui comparirà sulla copertina e sul dorso
del CD.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>You can now print your CD Jewel Case insert cover by pressing the Print 
button below.</source>
        <translation>Ora puoi stampare la copertina del libretto per la custodia del CD facendo
clic sul pulsante Stampa qui sotto.</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Cover</source>
        <translation>Stampa copertina del libretto</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Cover</source>
        <translation>Anteprima copertina del libretto</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the back 
and spine for the CD Jewel Case.</source>
        <translation>Dopo la stampa fai clic sul pulsante Avanti per passare alla stampa del
retro e dei dorsi della custodia del CD.</translation>
    </message>
    <message>
        <source>You can now print your CD Jewel Case back and spine by pressing the Print 
button below.</source>
        <translation>Ora puoi stampare il retro e i dorsi della custodia del CD facendo clic sul
pulsante Stampa qui sotto.</translation>
    </message>
    <message>
        <source>Print Back and Spine</source>
        <translation>Stampa retro e dorsi</translation>
    </message>
    <message>
        <source>Preview Back and Spine</source>
        <translation>Anteprima retro e dorsi</translation>
    </message>
    <message>
        <source>Once printed you can press the Close button to exit, or if you want to process
another CD you can press the &quot;New CD&quot; button to jump back to the start.</source>
        <translation>Dopo la stampa fai clic su Chiudi per uscire oppure, per preparare un altro
CD, fai clic sul pulsante «Nuovo CD» per tornare all&apos;inizio.</translation>
    </message>
    <message>
        <source>New CD</source>
        <translation>Nuovo CD</translation>
    </message>
    <message>
        <source>Eligible files</source>
        <translation>File trovati</translation>
    </message>
    <message>
        <source>Eligible folders</source>
        <translation>Cartelle trovate</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has gone: it is no longer installed. The list of printers has been filled again; choose a printer on the printer page.</source>
        <translation>La stampante «%1» non c&apos;è più: non è più installata. L&apos;elenco delle stampanti è stato riempito di nuovo; scegli una stampante nella pagina della stampante.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Stampante predefinita</translation>
    </message>
    <message>
        <source>Printed without it</source>
        <translation>Stampato senza immagine</translation>
    </message>
    <message>
        <source>Looking for one...</source>
        <translation>Ricerca in corso...</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>Nessuna trovata</translation>
    </message>
    <message>
        <source>Choose the Album&apos;s Picture</source>
        <translation>Scegli l&apos;immagine dell&apos;album</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Scegli i&amp;mmagine...</translation>
    </message>
    <message>
        <source>Print &amp;without picture</source>
        <translation>Stampa &amp;senza immagine</translation>
    </message>
    <message>
        <source>Album picture</source>
        <translation>Immagine dell&apos;album</translation>
    </message>
    <message>
        <source>From the tags of
%1</source>
        <translation>Dai tag di
%1</translation>
    </message>
    <message>
        <source>From the file
%1</source>
        <translation>Dal file
%1</translation>
    </message>
    <message>
        <source>Booklet backs</source>
        <translation>Libretto retri</translation>
    </message>
    <message>
        <source>Booklet fronts</source>
        <translation>Libretto fronti</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Copertina</translation>
    </message>
    <message>
        <source>Tray card</source>
        <translation>Retro della custodia</translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>The folder list cannot hold this many folders</source>
        <translation>L&apos;elenco delle cartelle non può contenere così tante cartelle</translation>
    </message>
</context>
<context>
    <name>hh</name>
    <message>
        <source>Cannot prepare the start of the help viewer.</source>
        <translation>Impossibile preparare l&apos;avvio del visualizzatore della guida.</translation>
    </message>
    <message>
        <source>The Exec line has an unterminated double quote: %1</source>
        <translation>La riga Exec ha una virgoletta doppia non chiusa: %1</translation>
    </message>
    <message>
        <source>The Exec line has an unterminated single quote: %1</source>
        <translation>La riga Exec ha una virgoletta singola non chiusa: %1</translation>
    </message>
    <message>
        <source>The Exec line names no program.</source>
        <translation>La riga Exec non indica alcun programma.</translation>
    </message>
    <message>
        <source>Cannot start the help viewer %1: %2</source>
        <translation>Impossibile avviare il visualizzatore della guida %1: %2</translation>
    </message>
</context>
<context>
    <name>packed</name>
    <message>
        <source>A line is too long for a line list</source>
        <translation>Una riga è troppo lunga per un elenco di righe</translation>
    </message>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation>Un elenco di righe non può contenere così tanti byte</translation>
    </message>
</context>
<context>
    <name>ppArchive</name>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation>Impossibile scrivere il file di archivio: non è impostato alcun nome di file</translation>
    </message>
    <message>
        <source>Cannot write the archive file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file di archivio «%1»: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>è un collegamento simbolico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
</context>
<context>
    <name>ppDevices</name>
    <message>
        <source>CUPS status 0x%1</source>
        <translation>Stato CUPS 0x%1</translation>
    </message>
    <message>
        <source>The print server &quot;%1&quot; cannot be reached. Nothing was printed.</source>
        <translation>Il server di stampa «%1» non è raggiungibile. Non è stato stampato nulla.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used. Nothing was printed.</source>
        <translation>La stampante «%1» non può essere usata. Non è stato stampato nulla.</translation>
    </message>
    <message>
        <source>No printer is installed. Nothing was printed.</source>
        <translation>Nessuna stampante installata. Non è stato stampato nulla.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot; (%3 x %4 mm). Nothing was printed.</source>
        <translation>La stampante «%1» non ha la carta «%2» (%3 x %4 mm). Non è stato stampato nulla.</translation>
    </message>
    <message>
        <source>No file name was given for the PDF file.</source>
        <translation>Non è stato indicato alcun nome per il file PDF.</translation>
    </message>
    <message>
        <source>The report has no pages to write to &quot;%1&quot;.</source>
        <translation>Il report non ha pagine da scrivere in «%1».</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file PDF «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.</source>
        <translation>Impossibile scrivere il file PDF «%1».</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
</context>
<context>
    <name>ppGenerator</name>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 MiB of drawn objects and text. Use fewer tracks, shorter names or a layout with fewer objects.</source>
        <translation>Il report «%1» è troppo grande per essere impaginato: le sue pagine conterrebbero più di %2 MiB di oggetti disegnati e testo. Usa meno tracce, nomi più brevi o un layout con meno oggetti.</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 drawn objects. Use fewer tracks or a layout with fewer objects.</source>
        <translation>Il report «%1» è troppo grande per essere impaginato: le sue pagine conterrebbero più di %2 oggetti disegnati. Usa meno tracce o un layout con meno oggetti.</translation>
    </message>
    <message>
        <source>The report cannot be laid out: not even one detail row fits into a column between the top margin and the bottom margin</source>
        <translation>Il report non può essere impaginato: nemmeno una riga di dettaglio entra in una colonna tra il margine superiore e il margine inferiore</translation>
    </message>
</context>
<context>
    <name>ppPreviewWindow</name>
    <message>
        <source>This page cannot be shown: %1</source>
        <translation>Impossibile mostrare questa pagina: %1</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ultima</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Pagina intera</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Larghezza pagina</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Page view</source>
        <translation>Vista pagina</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ppReport</name>
    <message>
        <source>The report &quot;%1&quot; is already running: a second run cannot start inside the first</source>
        <translation>Il report «%1» è già in esecuzione: non è possibile avviare una seconda esecuzione dentro la prima</translation>
    </message>
    <message>
        <source>Column positions: %1 texts but %2 values</source>
        <translation>Posizioni delle colonne: %1 testi ma %2 valori</translation>
    </message>
    <message>
        <source>Unknown device type &quot;%1&quot;</source>
        <translation>Tipo di dispositivo sconosciuto «%1»</translation>
    </message>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation>Impossibile scrivere il file di archivio: non è impostato alcun nome di file</translation>
    </message>
    <message>
        <source>No output is registered for the device type &quot;%1&quot;</source>
        <translation>Nessuna uscita registrata per il tipo di dispositivo «%1»</translation>
    </message>
    <message>
        <source>The layout of the report &quot;%1&quot; cannot be cleared while the report is running</source>
        <translation>Il layout del report «%1» non può essere svuotato mentre il report è in esecuzione</translation>
    </message>
    <message>
        <source>The layout of the report &quot;%1&quot; cannot be replaced while the report is running</source>
        <translation>Il layout del report «%1» non può essere sostituito mentre il report è in esecuzione</translation>
    </message>
</context>
<context>
    <name>ppTemplate</name>
    <message>
        <source>the caption of %1</source>
        <translation>la didascalia di %1</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt; holds the character %3, which XML cannot carry</source>
        <translation>l&apos;attributo «%1» di &lt;%2&gt; contiene il carattere %3, che XML non può rappresentare</translation>
    </message>
    <message>
        <source>unknown attribute &quot;%1&quot; of &lt;%2&gt;</source>
        <translation>attributo sconosciuto «%1» di &lt;%2&gt;</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>supera i %1 caratteri</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>«%1» non è un numero intero</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 è fuori intervallo (da %2 a %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» non è un numero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>«%1» non è né true né false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» non è tra %2</translation>
    </message>
    <message>
        <source>the data pipeline &quot;%1&quot; is not known</source>
        <translation>la pipeline di dati «%1» non è nota</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt;: %3</source>
        <translation>attributo «%1» di &lt;%2&gt;: %3</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: line %2, column %3: %4</source>
        <translation>Impossibile leggere il modello «%1»: riga %2, colonna %3: %4</translation>
    </message>
    <message>
        <source>an entity reference is not allowed</source>
        <translation>un riferimento a entità non è consentito</translation>
    </message>
    <message>
        <source>a processing instruction is not allowed</source>
        <translation>un&apos;istruzione di elaborazione non è consentita</translation>
    </message>
    <message>
        <source>the file ends too early (%1)</source>
        <translation>il file termina troppo presto (%1)</translation>
    </message>
    <message>
        <source>unexpected text</source>
        <translation>testo inatteso</translation>
    </message>
    <message>
        <source>a document type declaration is not allowed</source>
        <translation>una dichiarazione del tipo di documento non è consentita</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>il file termina troppo presto</translation>
    </message>
    <message>
        <source>unexpected content</source>
        <translation>contenuto inatteso</translation>
    </message>
    <message>
        <source>the text of &lt;%1&gt; is longer than %2 characters</source>
        <translation>il testo di &lt;%1&gt; supera i %2 caratteri</translation>
    </message>
    <message>
        <source>the text of &lt;notes&gt; holds the character %1, which XML cannot carry</source>
        <translation>il testo di &lt;notes&gt; contiene il carattere %1, che XML non può rappresentare</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; inside a text</source>
        <translation>elemento sconosciuto &lt;%1&gt; in un testo</translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; is not supported: templates are UTF-8</source>
        <translation>la codifica «%1» non è supportata: i modelli sono in UTF-8</translation>
    </message>
    <message>
        <source>the file holds no report layout (%1)</source>
        <translation>il file non contiene alcun layout di report (%1)</translation>
    </message>
    <message>
        <source>the file holds no report layout</source>
        <translation>il file non contiene alcun layout di report</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, not &lt;report&gt;</source>
        <translation>l&apos;elemento radice è &lt;%1&gt;, non &lt;report&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; appears twice</source>
        <translation>&lt;%1&gt; compare due volte</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;report&gt;</source>
        <translation>elemento sconosciuto &lt;%1&gt; in &lt;report&gt;</translation>
    </message>
    <message>
        <source>unexpected text after &lt;/report&gt;</source>
        <translation>testo inatteso dopo &lt;/report&gt;</translation>
    </message>
    <message>
        <source>unexpected content after &lt;/report&gt;</source>
        <translation>contenuto inatteso dopo &lt;/report&gt;</translation>
    </message>
    <message>
        <source>&lt;report&gt; has no attribute &quot;version&quot;</source>
        <translation>&lt;report&gt; non ha l&apos;attributo «version»</translation>
    </message>
    <message>
        <source>format version &quot;%1&quot; is not supported (expected %2)</source>
        <translation>la versione di formato «%1» non è supportata (attesa %2)</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;printerSetup&gt;</source>
        <translation>elemento sconosciuto &lt;%1&gt; in &lt;printerSetup&gt;</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;columnPositions&gt;</source>
        <translation>elemento sconosciuto &lt;%1&gt; in &lt;columnPositions&gt;</translation>
    </message>
    <message>
        <source>more than %1 column positions</source>
        <translation>più di %1 posizioni di colonna</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;position&gt;</source>
        <translation>elemento sconosciuto &lt;%1&gt; in &lt;position&gt;</translation>
    </message>
    <message>
        <source>more than %1 objects in one band</source>
        <translation>più di %1 oggetti in una banda</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in a band</source>
        <translation>elemento sconosciuto &lt;%1&gt; in una banda</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;%2&gt;</source>
        <translation>elemento sconosciuto &lt;%1&gt; in &lt;%2&gt;</translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 holds the character %2, which XML cannot carry</source>
        <translation>Impossibile salvare il layout: %1 contiene il carattere %2, che XML non può rappresentare</translation>
    </message>
    <message>
        <source>attribute %1</source>
        <translation>l&apos;attributo %1</translation>
    </message>
    <message>
        <source>The layout cannot be saved: attribute %1 is &quot;%2&quot;, which templates cannot hold</source>
        <translation>Impossibile salvare il layout: l&apos;attributo %1 vale «%2», che i modelli non possono contenere</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>le note</translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 is a %2, which templates cannot hold</source>
        <translation>Impossibile salvare il layout: %1 è un %2, che i modelli non possono contenere</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is larger than %2 bytes</source>
        <translation>Impossibile leggere il modello «%1»: il file supera i %2 byte</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is not UTF-8 text</source>
        <translation>Impossibile leggere il modello «%1»: il file non è testo UTF-8</translation>
    </message>
    <message>
        <source>The layout cannot be saved: the XML writer failed</source>
        <translation>Impossibile salvare il layout: la scrittura XML non è riuscita</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>File non trovato: </translation>
    </message>
    <message>
        <source>Cannot open the template &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire il modello «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il modello «%1»: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>Cannot write the template &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il modello «%1»: %2</translation>
    </message>
    <message>
        <source>no file name is set</source>
        <translation>non è impostato alcun nome di file</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has no attribute &quot;%2&quot;</source>
        <translation>&lt;%1&gt; non ha l&apos;attributo «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of the form #rrggbb or #aarrggbb</source>
        <translation>«%1» non è un colore nella forma #rrggbb o #aarrggbb</translation>
    </message>
</context>
<context>
    <name>ppTextFit</name>
    <message>
        <source>A text box that wraps or shrinks can only be laid out with the font system of a graphical application</source>
        <translation>Una casella di testo che va a capo o si riduce può essere impaginata solo con il sistema dei caratteri di un&apos;applicazione grafica</translation>
    </message>
</context>
</TS>
