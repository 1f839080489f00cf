<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AlbumPicture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be used: %2.</source>
        <translation>Das Bild „%1“ kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>es ist leer</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or WebP picture</source>
        <translation>es ist kein JPEG-, PNG- oder WebP-Bild</translation>
    </message>
    <message>
        <source>its header claims %1 x %2 pixels, more than a picture may have</source>
        <translation>sein Kopf gibt %1 x %2 Pixel an, mehr als ein Bild haben darf</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>es ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>es ist beschädigt (%1)</translation>
    </message>
</context>
<context>
    <name>AlbumTags</name>
    <message>
        <source>not a music file with tags</source>
        <translation>keine Musikdatei mit Tags</translation>
    </message>
    <message>
        <source>its tags are too large</source>
        <translation>seine Tags sind zu groß</translation>
    </message>
    <message>
        <source>its tags cannot be read</source>
        <translation>seine Tags können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Various Artists</source>
        <translation>Verschiedene Interpreten</translation>
    </message>
</context>
<context>
    <name>BookletPlan</name>
    <message>
        <source>A booklet page of the index layout holds no track line</source>
        <translation>Eine Heftseite des Titellisten-Layouts enthält keine Titelzeile</translation>
    </message>
</context>
<context>
    <name>BookletText</name>
    <message>
        <source>Cannot create a temporary file in the folder &quot;%1&quot;</source>
        <translation>Im Ordner „%1“ kann keine temporäre Datei angelegt werden</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; may be written to by every user and has no sticky bit: another user could replace the temporary file there. Set TMPDIR to a folder of your own.</source>
        <translation>Der temporäre Ordner „%1“ ist für alle Benutzer beschreibbar und hat kein Sticky-Bit: Ein anderer Benutzer könnte die temporäre Datei dort ersetzen. Setzen Sie TMPDIR auf einen eigenen Ordner.</translation>
    </message>
</context>
<context>
    <name>CardTracks</name>
    <message numerus="yes">
        <source>… and %n more tracks</source>
        <translation>
            <numerusform>… und %n weiterer Titel</numerusform>
            <numerusform>… und %n weitere Titel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoverFolders</name>
    <message>
        <source>… and %1 more folders</source>
        <translation>… und %1 weitere Ordner</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>An error occurred without a description</source>
        <translation>Ein Fehler ohne Beschreibung ist aufgetreten</translation>
    </message>
    <message>
        <source>An unexpected error of unknown kind occurred</source>
        <translation>Ein unerwarteter Fehler unbekannter Art ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>No installed font can draw the text of this layout (font &quot;%1&quot;): it would print as black boxes. Install the package %2 and start Lyrandel again.</source>
        <translation>Keine installierte Schrift kann den Text dieses Layouts darstellen (Schrift „%1“): Er würde als schwarze Kästchen gedruckt. Installieren Sie das Paket %2 und starten Sie Lyrandel erneut.</translation>
    </message>
</context>
<context>
    <name>LineText</name>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation>Eine Zeilenliste kann nicht so viele Bytes aufnehmen</translation>
    </message>
</context>
<context>
    <name>PageGeometry</name>
    <message>
        <source>The paper &quot;%1&quot; (%2 x %3 mm) is too small for %4 (%5 x %6 mm).</source>
        <translation>Das Papier „%1“ (%2 x %3 mm) ist zu klein für %4 (%5 x %6 mm).</translation>
    </message>
    <message>
        <source>two booklet pages side by side</source>
        <translation>zwei nebeneinanderliegende Heftseiten</translation>
    </message>
    <message>
        <source>the booklet cover</source>
        <translation>das Heft-Deckblatt</translation>
    </message>
    <message>
        <source>the tray card</source>
        <translation>die Rückseitenkarte</translation>
    </message>
    <message>
        <source> (%1 x %2 mm)</source>
        <translation> (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot;%3. Nothing was printed: choose one of its papers on the printer page.</source>
        <translation>Der Drucker „%1“ hat kein Papier „%2“%3. Es wurde nichts gedruckt: Wählen Sie auf der Druckerseite eines seiner Papiere.</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>es ist größer als %1 MB</translation>
    </message>
</context>
<context>
    <name>TDirectoryListBox</name>
    <message>
        <source>Cannot read the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>You need Microsoft&apos;s HTML Help to read this Help File. You can get it by installing the latest version of Internet Explorer.</source>
        <translation>Zum Lesen dieser Hilfedatei benötigen Sie die HTML-Hilfe von Microsoft. Sie erhalten sie mit der neuesten Version des Internet Explorers.</translation>
    </message>
    <message>
        <source>Or alternatively you can preview the print by pressing the Preview button
below. (You can print from the preview screen.)</source>
        <translation>Sie können den Druck auch zuerst mit der Schaltfläche unten in der
Vorschau ansehen. (Aus der Vorschau heraus können Sie drucken.)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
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
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Select the drive and starting directory that contains your music files.
You can also change the default extension from *.mp3 if you wish.

Click the Next button when you are ready and your selection will be
scanned for eligible files. This may take a few seconds.</source>
        <translation>Wählen Sie das Laufwerk und den Startordner mit Ihren Musikdateien.
Wenn Sie möchten, können Sie auch die Endung *.mp3 ändern.

Klicken Sie dann auf „Weiter“: Ihre Auswahl wird nach passenden
Dateien durchsucht. Das kann einige Sekunden dauern.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File Mask</source>
        <translation>Dateimaske</translation>
    </message>
    <message>
        <source>The following eligible files have been located. Click Next to continue.</source>
        <translation>Folgende passende Dateien wurden gefunden. Klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>Check the Sequence Number Option if you want sequence numbers to be 
printed for each track. Most stand-alone devices that play MP3 files 
contained on a CD play them in sequence number order and allow you to 
navigate directly to a particular track if you know the sequence number .</source>
        <translation>Kreuzen Sie die Option an, wenn zu jedem Titel seine Nummer gedruckt
werden soll. Die meisten MP3-Player spielen die Dateien einer CD in der
Reihenfolge ihrer Nummern ab, und wer die Nummer kennt, kann einen
Titel direkt anwählen.</translation>
    </message>
    <message>
        <source>Print Sequence Numbers</source>
        <translation>Titelnummern drucken</translation>
    </message>
    <message>
        <source>Now select the Printer and the paper size you will be using to print your
booklet.</source>
        <translation>Wählen Sie nun den Drucker und das Papierformat für den Druck Ihres
Hefts.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Then press the Next button to continue.</source>
        <translation>Klicken Sie dann auf „Weiter“.</translation>
    </message>
    <message>
        <source>You can now print the fronts of the pages of your CD Jewel Case insert 
booklet containing a list of all the eligible tracks on your CD by pressing 
the Print Fronts button below.</source>
        <translation>Jetzt können Sie die Vorderseiten der Seiten Ihres Einlegehefts mit
der Liste aller Titel Ihrer CD drucken. Klicken Sie dazu unten auf die
Schaltfläche zum Drucken.</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Fronts</source>
        <translation>Vorderseiten des Einlegehefts drucken</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Fronts</source>
        <translation>Vorschau der Vorderseiten des Hefts</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the backs
of the pages of your insert booklet..</source>
        <translation>Nach dem Druck geht es mit „Weiter“ zu den Rückseiten der Seiten
Ihres Einlegehefts.</translation>
    </message>
    <message>
        <source>Now reverse and reinsert the pages to print the backs of the pages of your 
CD Jewel Case insert booklet containing the list of all the eligible tracks on
your CD by pressing the Print Backs button below. You must reinsert the 
pages so that the page containing track 1 prints first.</source>
        <translation>Legen Sie die Blätter nun gewendet wieder ein, um die Rückseiten Ihres
Einlegehefts mit der Titelliste zu drucken, und klicken Sie unten auf die
Schaltfläche zum Drucken. Legen Sie die Blätter so ein, dass die Seite
mit Titel 1 zuerst bedruckt wird.</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Backs</source>
        <translation>Rückseiten des Einlegehefts drucken</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Backs</source>
        <translation>Vorschau der Rückseiten des Hefts</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print a cover for
your track list insert booklet.</source>
        <translation>Nach dem Druck geht es mit „Weiter“ zum Deckblatt Ihres Hefts
mit der Titelliste.</translation>
    </message>
    <message>
        <source>The following eligible folders have been located. Click Next to continue.</source>
        <translation>Folgende passende Ordner wurden gefunden. Klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>Enter the name you want to assign to this CD, and details of the artist. 
What you enter here will appear on the front cover and on the spine of
the CD. </source>
        <translation>Geben Sie den Namen dieser CD und den Interpreten ein. Was Sie hier
eingeben, erscheint auf dem Deckblatt und auf dem Rücken der CD.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>You can now print your CD Jewel Case insert cover by pressing the Print 
button below.</source>
        <translation>Jetzt können Sie das Deckblatt Ihres Einlegehefts drucken. Klicken
Sie dazu unten auf die Schaltfläche zum Drucken.</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Cover</source>
        <translation>Deckblatt des Einlegehefts drucken</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Cover</source>
        <translation>Vorschau des Deckblatts</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the back 
and spine for the CD Jewel Case.</source>
        <translation>Nach dem Druck geht es mit „Weiter“ zur Rückseite und zum Rücken
der CD-Hülle.</translation>
    </message>
    <message>
        <source>You can now print your CD Jewel Case back and spine by pressing the Print 
button below.</source>
        <translation>Jetzt können Sie Rückseite und Rücken Ihrer CD-Hülle drucken.
Klicken Sie dazu unten auf die Schaltfläche zum Drucken.</translation>
    </message>
    <message>
        <source>Print Back and Spine</source>
        <translation>Rückseite und Rücken drucken</translation>
    </message>
    <message>
        <source>Preview Back and Spine</source>
        <translation>Vorschau: Rückseite und Rücken</translation>
    </message>
    <message>
        <source>Once printed you can press the Close button to exit, or if you want to process
another CD you can press the &quot;New CD&quot; button to jump back to the start.</source>
        <translation>Nach dem Druck beenden Sie Lyrandel mit „Schließen“. Für eine weitere
CD springen Sie mit „Neue CD“ zurück an den Anfang.</translation>
    </message>
    <message>
        <source>New CD</source>
        <translation>Neue CD</translation>
    </message>
    <message>
        <source>Eligible files</source>
        <translation>Passende Dateien</translation>
    </message>
    <message>
        <source>Eligible folders</source>
        <translation>Passende Ordner</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has gone: it is no longer installed. The list of printers has been filled again; choose a printer on the printer page.</source>
        <translation>Den Drucker „%1“ gibt es nicht mehr: Er ist nicht mehr installiert. Die Druckerliste wurde neu gefüllt; wählen Sie auf der Druckerseite einen Drucker.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standarddrucker</translation>
    </message>
    <message>
        <source>Printed without it</source>
        <translation>Ohne Bild gedruckt</translation>
    </message>
    <message>
        <source>Looking for one...</source>
        <translation>Wird gesucht...</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>Keines gefunden</translation>
    </message>
    <message>
        <source>Choose the Album&apos;s Picture</source>
        <translation>Bild des Albums wählen</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>&amp;Bild wählen...</translation>
    </message>
    <message>
        <source>Print &amp;without picture</source>
        <translation>&amp;Ohne Bild drucken</translation>
    </message>
    <message>
        <source>Album picture</source>
        <translation>Bild des Albums</translation>
    </message>
    <message>
        <source>From the tags of
%1</source>
        <translation>Aus den Tags von
%1</translation>
    </message>
    <message>
        <source>From the file
%1</source>
        <translation>Aus der Datei
%1</translation>
    </message>
    <message>
        <source>Booklet backs</source>
        <translation>Einlegeheft Rückseiten</translation>
    </message>
    <message>
        <source>Booklet fronts</source>
        <translation>Einlegeheft Vorderseiten</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Deckblatt</translation>
    </message>
    <message>
        <source>Tray card</source>
        <translation>Rückseitenkarte</translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>The folder list cannot hold this many folders</source>
        <translation>Die Ordnerliste kann nicht so viele Ordner aufnehmen</translation>
    </message>
</context>
<context>
    <name>hh</name>
    <message>
        <source>Cannot prepare the start of the help viewer.</source>
        <translation>Der Start des Hilfe-Betrachters kann nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>The Exec line has an unterminated double quote: %1</source>
        <translation>Die Exec-Zeile enthält ein nicht geschlossenes doppeltes Anführungszeichen: %1</translation>
    </message>
    <message>
        <source>The Exec line has an unterminated single quote: %1</source>
        <translation>Die Exec-Zeile enthält ein nicht geschlossenes einfaches Anführungszeichen: %1</translation>
    </message>
    <message>
        <source>The Exec line names no program.</source>
        <translation>Die Exec-Zeile nennt kein Programm.</translation>
    </message>
    <message>
        <source>Cannot start the help viewer %1: %2</source>
        <translation>Der Hilfe-Betrachter %1 kann nicht gestartet werden: %2</translation>
    </message>
</context>
<context>
    <name>packed</name>
    <message>
        <source>A line is too long for a line list</source>
        <translation>Eine Zeile ist zu lang für eine Zeilenliste</translation>
    </message>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation>Eine Zeilenliste kann nicht so viele Bytes aufnehmen</translation>
    </message>
</context>
<context>
    <name>ppArchive</name>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation>Die Archivdatei kann nicht geschrieben werden: Es ist kein Dateiname gesetzt</translation>
    </message>
    <message>
        <source>Cannot write the archive file &quot;%1&quot;: %2</source>
        <translation>Die Archivdatei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>Sie ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Es ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>ppDevices</name>
    <message>
        <source>CUPS status 0x%1</source>
        <translation>CUPS-Status 0x%1</translation>
    </message>
    <message>
        <source>The print server &quot;%1&quot; cannot be reached. Nothing was printed.</source>
        <translation>Der Druckserver „%1“ ist nicht erreichbar. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used. Nothing was printed.</source>
        <translation>Der Drucker „%1“ kann nicht verwendet werden. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>No printer is installed. Nothing was printed.</source>
        <translation>Es ist kein Drucker installiert. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot; (%3 x %4 mm). Nothing was printed.</source>
        <translation>Der Drucker „%1“ hat kein Papier „%2“ (%3 x %4 mm). Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>No file name was given for the PDF file.</source>
        <translation>Für die PDF-Datei wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>The report has no pages to write to &quot;%1&quot;.</source>
        <translation>Der Bericht hat keine Seiten, die nach „%1“ geschrieben werden könnten.</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;: %2</source>
        <translation>Die PDF-Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.</source>
        <translation>Die PDF-Datei „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>ppGenerator</name>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 MiB of drawn objects and text. Use fewer tracks, shorter names or a layout with fewer objects.</source>
        <translation>Der Bericht „%1“ ist zu groß für den Umbruch: Seine Seiten würden mehr als %2 MiB an Objekten und Text enthalten. Verwenden Sie weniger Titel, kürzere Namen oder ein Layout mit weniger Objekten.</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 drawn objects. Use fewer tracks or a layout with fewer objects.</source>
        <translation>Der Bericht „%1“ ist zu groß für den Umbruch: Seine Seiten würden mehr als %2 Objekte enthalten. Verwenden Sie weniger Titel oder ein Layout mit weniger Objekten.</translation>
    </message>
    <message>
        <source>The report cannot be laid out: not even one detail row fits into a column between the top margin and the bottom margin</source>
        <translation>Der Bericht kann nicht umbrochen werden: Zwischen oberem und unterem Rand passt nicht einmal eine Detailzeile in eine Spalte</translation>
    </message>
</context>
<context>
    <name>ppPreviewWindow</name>
    <message>
        <source>This page cannot be shown: %1</source>
        <translation>Diese Seite kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Page view</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ppReport</name>
    <message>
        <source>The report &quot;%1&quot; is already running: a second run cannot start inside the first</source>
        <translation>Der Bericht „%1“ läuft bereits: Ein zweiter Lauf kann nicht innerhalb des ersten beginnen</translation>
    </message>
    <message>
        <source>Column positions: %1 texts but %2 values</source>
        <translation>Spaltenpositionen: %1 Texte, aber %2 Werte</translation>
    </message>
    <message>
        <source>Unknown device type &quot;%1&quot;</source>
        <translation>Unbekannter Gerätetyp „%1“</translation>
    </message>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation>Die Archivdatei kann nicht geschrieben werden: Es ist kein Dateiname gesetzt</translation>
    </message>
    <message>
        <source>No output is registered for the device type &quot;%1&quot;</source>
        <translation>Für den Gerätetyp „%1“ ist keine Ausgabe registriert</translation>
    </message>
    <message>
        <source>The layout of the report &quot;%1&quot; cannot be cleared while the report is running</source>
        <translation>Das Layout des Berichts „%1“ kann während des Laufs nicht geleert werden</translation>
    </message>
    <message>
        <source>The layout of the report &quot;%1&quot; cannot be replaced while the report is running</source>
        <translation>Das Layout des Berichts „%1“ kann während des Laufs nicht ersetzt werden</translation>
    </message>
</context>
<context>
    <name>ppTemplate</name>
    <message>
        <source>the caption of %1</source>
        <translation>die Beschriftung von %1</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt; holds the character %3, which XML cannot carry</source>
        <translation>Attribut „%1“ von &lt;%2&gt; enthält das Zeichen %3, das XML nicht darstellen kann</translation>
    </message>
    <message>
        <source>unknown attribute &quot;%1&quot; of &lt;%2&gt;</source>
        <translation>unbekanntes Attribut „%1“ von &lt;%2&gt;</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>„%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 liegt außerhalb des Bereichs (%2 bis %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>„%1“ ist weder true noch false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ ist keiner der Werte %2</translation>
    </message>
    <message>
        <source>the data pipeline &quot;%1&quot; is not known</source>
        <translation>die Datenquelle „%1“ ist unbekannt</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt;: %3</source>
        <translation>Attribut „%1“ von &lt;%2&gt;: %3</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: line %2, column %3: %4</source>
        <translation>Die Vorlage „%1“ kann nicht gelesen werden: Zeile %2, Spalte %3: %4</translation>
    </message>
    <message>
        <source>an entity reference is not allowed</source>
        <translation>ein Entity-Verweis ist nicht erlaubt</translation>
    </message>
    <message>
        <source>a processing instruction is not allowed</source>
        <translation>eine Verarbeitungsanweisung ist nicht erlaubt</translation>
    </message>
    <message>
        <source>the file ends too early (%1)</source>
        <translation>die Datei endet zu früh (%1)</translation>
    </message>
    <message>
        <source>unexpected text</source>
        <translation>unerwarteter Text</translation>
    </message>
    <message>
        <source>a document type declaration is not allowed</source>
        <translation>eine Dokumenttyp-Deklaration ist nicht erlaubt</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <source>unexpected content</source>
        <translation>unerwarteter Inhalt</translation>
    </message>
    <message>
        <source>the text of &lt;%1&gt; is longer than %2 characters</source>
        <translation>der Text von &lt;%1&gt; ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>the text of &lt;notes&gt; holds the character %1, which XML cannot carry</source>
        <translation>der Text von &lt;notes&gt; enthält das Zeichen %1, das XML nicht darstellen kann</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; inside a text</source>
        <translation>unbekanntes Element &lt;%1&gt; in einem Text</translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; is not supported: templates are UTF-8</source>
        <translation>die Kodierung „%1“ wird nicht unterstützt: Vorlagen sind UTF-8</translation>
    </message>
    <message>
        <source>the file holds no report layout (%1)</source>
        <translation>die Datei enthält kein Berichtslayout (%1)</translation>
    </message>
    <message>
        <source>the file holds no report layout</source>
        <translation>die Datei enthält kein Berichtslayout</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, not &lt;report&gt;</source>
        <translation>das Wurzelelement ist &lt;%1&gt;, nicht &lt;report&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; appears twice</source>
        <translation>&lt;%1&gt; kommt zweimal vor</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;report&gt;</source>
        <translation>unbekanntes Element &lt;%1&gt; in &lt;report&gt;</translation>
    </message>
    <message>
        <source>unexpected text after &lt;/report&gt;</source>
        <translation>unerwarteter Text nach &lt;/report&gt;</translation>
    </message>
    <message>
        <source>unexpected content after &lt;/report&gt;</source>
        <translation>unerwarteter Inhalt nach &lt;/report&gt;</translation>
    </message>
    <message>
        <source>&lt;report&gt; has no attribute &quot;version&quot;</source>
        <translation>&lt;report&gt; hat kein Attribut „version“</translation>
    </message>
    <message>
        <source>format version &quot;%1&quot; is not supported (expected %2)</source>
        <translation>die Formatversion „%1“ wird nicht unterstützt (erwartet: %2)</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;printerSetup&gt;</source>
        <translation>unbekanntes Element &lt;%1&gt; in &lt;printerSetup&gt;</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;columnPositions&gt;</source>
        <translation>unbekanntes Element &lt;%1&gt; in &lt;columnPositions&gt;</translation>
    </message>
    <message>
        <source>more than %1 column positions</source>
        <translation>mehr als %1 Spaltenpositionen</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;position&gt;</source>
        <translation>unbekanntes Element &lt;%1&gt; in &lt;position&gt;</translation>
    </message>
    <message>
        <source>more than %1 objects in one band</source>
        <translation>mehr als %1 Objekte in einem Band</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in a band</source>
        <translation>unbekanntes Element &lt;%1&gt; in einem Band</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;%2&gt;</source>
        <translation>unbekanntes Element &lt;%1&gt; in &lt;%2&gt;</translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 holds the character %2, which XML cannot carry</source>
        <translation>Das Layout kann nicht gespeichert werden: %1 enthält das Zeichen %2, das XML nicht darstellen kann</translation>
    </message>
    <message>
        <source>attribute %1</source>
        <translation>Attribut %1</translation>
    </message>
    <message>
        <source>The layout cannot be saved: attribute %1 is &quot;%2&quot;, which templates cannot hold</source>
        <translation>Das Layout kann nicht gespeichert werden: Attribut %1 ist „%2“, was Vorlagen nicht aufnehmen können</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>die Notizen</translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 is a %2, which templates cannot hold</source>
        <translation>Das Layout kann nicht gespeichert werden: %1 ist ein %2, das Vorlagen nicht aufnehmen können</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is larger than %2 bytes</source>
        <translation>Die Vorlage „%1“ kann nicht gelesen werden: Die Datei ist größer als %2 Bytes</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is not UTF-8 text</source>
        <translation>Die Vorlage „%1“ kann nicht gelesen werden: Die Datei ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>The layout cannot be saved: the XML writer failed</source>
        <translation>Das Layout kann nicht gespeichert werden: Das Schreiben des XML ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>Datei nicht gefunden: </translation>
    </message>
    <message>
        <source>Cannot open the template &quot;%1&quot;: %2</source>
        <translation>Die Vorlage „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: %2</source>
        <translation>Die Vorlage „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot write the template &quot;%1&quot;: %2</source>
        <translation>Die Vorlage „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no file name is set</source>
        <translation>es ist kein Dateiname gesetzt</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has no attribute &quot;%2&quot;</source>
        <translation>&lt;%1&gt; hat kein Attribut „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of the form #rrggbb or #aarrggbb</source>
        <translation>„%1“ ist keine Farbe der Form #rrggbb oder #aarrggbb</translation>
    </message>
</context>
<context>
    <name>ppTextFit</name>
    <message>
        <source>A text box that wraps or shrinks can only be laid out with the font system of a graphical application</source>
        <translation>Ein Textfeld, das umbricht oder verkleinert, kann nur mit dem Schriftsystem einer grafischen Anwendung gesetzt werden</translation>
    </message>
</context>
</TS>
