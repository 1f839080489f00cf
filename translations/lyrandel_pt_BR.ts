<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BookletPlan</name>
    <message>
        <source>A booklet page of the index layout holds no track line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookletText</name>
    <message>
        <source>Cannot create a temporary file in the folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; may be written to by every user and has no sticky bit: another user could replace the temporary file there. Set TMPDIR to a folder of your own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverFolders</name>
    <message>
        <source>… and %1 more folders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>An error occurred without a description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error of unknown kind occurred</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>No installed font can draw the text of this layout (font &quot;%1&quot;): it would print as black boxes. Install the package %2 and start Lyrandel again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineText</name>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageGeometry</name>
    <message>
        <source>The paper &quot;%1&quot; (%2 x %3 mm) is too small for %4 (%5 x %6 mm).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two booklet pages side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the booklet cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tray card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 x %2 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot;%3. Nothing was printed: choose one of its papers on the printer page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDirectoryListBox</name>
    <message>
        <source>Cannot read the folder &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>You need Microsoft&apos;s HTML Help to read this Help File. You can get it by installing the latest version of Internet Explorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or alternatively you can preview the print by pressing the Preview button
below. (You can print from the preview screen.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the drive and starting directory that contains your music files.
You can also change the default extension from *.mp3 if you wish.

Click the Next button when you are ready and your selection will be
scanned for eligible files. This may take a few seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following eligible files have been located. Click Next to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the Sequence Number Option if you want sequence numbers to be 
printed for each track. Most stand-alone devices that play MP3 files 
contained on a CD play them in sequence number order and allow you to 
navigate directly to a particular track if you know the sequence number .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Sequence Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now select the Printer and the paper size you will be using to print your
booklet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then press the Next button to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can now print the fronts of the pages of your CD Jewel Case insert 
booklet containing a list of all the eligible tracks on your CD by pressing 
the Print Fronts button below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Fronts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Fronts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the backs
of the pages of your insert booklet..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now reverse and reinsert the pages to print the backs of the pages of your 
CD Jewel Case insert booklet containing the list of all the eligible tracks on
your CD by pressing the Print Backs button below. You must reinsert the 
pages so that the page containing track 1 prints first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Backs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Backs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print a cover for
your track list insert booklet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following eligible folders have been located. Click Next to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name you want to assign to this CD, and details of the artist. 
What you enter here will appear on the front cover and on the spine of
the CD. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can now print your CD Jewel Case insert cover by pressing the Print 
button below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the back 
and spine for the CD Jewel Case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can now print your CD Jewel Case back and spine by pressing the Print 
button below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Back and Spine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Back and Spine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once printed you can press the Close button to exit, or if you want to process
another CD you can press the &quot;New CD&quot; button to jump back to the start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New CD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eligible files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eligible folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has gone: it is no longer installed. The list of printers has been filled again; choose a printer on the printer page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>The folder list cannot hold this many folders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hh</name>
    <message>
        <source>Cannot prepare the start of the help viewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Exec line has an unterminated double quote: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Exec line has an unterminated single quote: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Exec line names no program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start the help viewer %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>packed</name>
    <message>
        <source>A line is too long for a line list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ppArchive</name>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the archive file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ppDevices</name>
    <message>
        <source>CUPS status 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server &quot;%1&quot; cannot be reached. Nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used. Nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed. Nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot; (%3 x %4 mm). Nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name was given for the PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report has no pages to write to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ppGenerator</name>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 MiB of drawn objects and text. Use fewer tracks, shorter names or a layout with fewer objects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 drawn objects. Use fewer tracks or a layout with fewer objects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report cannot be laid out: not even one detail row fits into a column between the top margin and the bottom margin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ppPreviewWindow</name>
    <message>
        <source>This page cannot be shown: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ppReport</name>
    <message>
        <source>The report &quot;%1&quot; is already running: a second run cannot start inside the first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layout of the report &quot;%1&quot; cannot be %2 while the report is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column positions: %1 texts but %2 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown device type &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No output is registered for the device type &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ppTemplate</name>
    <message>
        <source>the caption of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt; holds the character %3, which XML cannot carry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown attribute &quot;%1&quot; of &lt;%2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of the form #rrggbb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data pipeline &quot;%1&quot; is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: line %2, column %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an entity reference is not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a processing instruction is not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends too early (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a document type declaration is not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text of &lt;%1&gt; is longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text of &lt;notes&gt; holds the character %1, which XML cannot carry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; inside a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; is not supported: templates are UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no report layout (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no report layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, not &lt;report&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; appears twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;report&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected text after &lt;/report&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected content after &lt;/report&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;report&gt; has no attribute &quot;version&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format version &quot;%1&quot; is not supported (expected %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;printerSetup&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;columnPositions&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 column positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;position&gt; has no attribute &quot;value&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;position&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 objects in one band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in a band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;%2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 holds the character %2, which XML cannot carry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attribute %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layout cannot be saved: attribute %1 is &quot;%2&quot;, which templates cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 is a %2, which templates cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is larger than %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layout cannot be saved: the XML writer failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the template &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the template &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file name is set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ppTextFit</name>
    <message>
        <source>A text box that wraps or shrinks can only be laid out with the font system of a graphical application</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
