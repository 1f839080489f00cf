<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AlbumPicture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be used: %2.</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» ne peut pas être utilisée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>elle est vide</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or WebP picture</source>
        <translation>ce n&apos;est pas une image JPEG, PNG ou WebP</translation>
    </message>
    <message>
        <source>its header claims %1 x %2 pixels, more than a picture may have</source>
        <translation>son en-tête annonce %1 x %2 pixels, plus qu&apos;une image ne peut en avoir</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>elle est tronquée</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>elle est endommagée (%1)</translation>
    </message>
</context>
<context>
    <name>AlbumTags</name>
    <message>
        <source>not a music file with tags</source>
        <translation>ce n&apos;est pas un fichier de musique avec des étiquettes</translation>
    </message>
    <message>
        <source>its tags are too large</source>
        <translation>ses étiquettes sont trop grandes</translation>
    </message>
    <message>
        <source>its tags cannot be read</source>
        <translation>ses étiquettes ne peuvent pas être lues</translation>
    </message>
    <message>
        <source>Various Artists</source>
        <translation>Artistes divers</translation>
    </message>
</context>
<context>
    <name>BookletPlan</name>
    <message>
        <source>A booklet page of the index layout holds no track line</source>
        <translation>Une page de livret de la mise en page d&apos;index ne contient aucune ligne de piste</translation>
    </message>
</context>
<context>
    <name>BookletText</name>
    <message>
        <source>Cannot create a temporary file in the folder &quot;%1&quot;</source>
        <translation>Impossible de créer un fichier temporaire dans le dossier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; may be written to by every user and has no sticky bit: another user could replace the temporary file there. Set TMPDIR to a folder of your own.</source>
        <translation>Le dossier temporaire «&#xa0;%1&#xa0;» est accessible en écriture à tous les utilisateurs et n&apos;a pas de sticky bit&#xa0;: un autre utilisateur pourrait y remplacer le fichier temporaire. Définissez TMPDIR sur un dossier qui vous appartient.</translation>
    </message>
</context>
<context>
    <name>CardTracks</name>
    <message numerus="yes">
        <source>… and %n more tracks</source>
        <translation>
            <numerusform>… et %n autre piste</numerusform>
            <numerusform>… et %n autres pistes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoverFolders</name>
    <message>
        <source>… and %1 more folders</source>
        <translation>… et %1 autres dossiers</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>An error occurred without a description</source>
        <translation>Une erreur sans description s&apos;est produite</translation>
    </message>
    <message>
        <source>An unexpected error of unknown kind occurred</source>
        <translation>Une erreur inattendue de type inconnu s&apos;est produite</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>No installed font can draw the text of this layout (font &quot;%1&quot;): it would print as black boxes. Install the package %2 and start Lyrandel again.</source>
        <translation>Aucune police installée ne peut dessiner le texte de cette mise en page (police «&#xa0;%1&#xa0;»)&#xa0;: il s&apos;imprimerait sous forme de carrés noirs. Installez le paquet %2 et relancez Lyrandel.</translation>
    </message>
</context>
<context>
    <name>LineText</name>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation>Une liste de lignes ne peut pas contenir autant d&apos;octets</translation>
    </message>
</context>
<context>
    <name>PageGeometry</name>
    <message>
        <source>The paper &quot;%1&quot; (%2 x %3 mm) is too small for %4 (%5 x %6 mm).</source>
        <translation>Le papier «&#xa0;%1&#xa0;» (%2 x %3 mm) est trop petit pour %4 (%5 x %6 mm).</translation>
    </message>
    <message>
        <source>two booklet pages side by side</source>
        <translation>deux pages de livret côte à côte</translation>
    </message>
    <message>
        <source>the booklet cover</source>
        <translation>la couverture du livret</translation>
    </message>
    <message>
        <source>the tray card</source>
        <translation>la jaquette arrière</translation>
    </message>
    <message>
        <source> (%1 x %2 mm)</source>
        <translation> (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot;%3. Nothing was printed: choose one of its papers on the printer page.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;a pas de papier «&#xa0;%2&#xa0;»%3. Rien n&apos;a été imprimé&#xa0;: choisissez l&apos;un de ses papiers sur la page de l&apos;imprimante.</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
</context>
<context>
    <name>TDirectoryListBox</name>
    <message>
        <source>Cannot read the folder &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>You need Microsoft&apos;s HTML Help to read this Help File. You can get it by installing the latest version of Internet Explorer.</source>
        <translation>L&apos;Aide HTML de Microsoft est nécessaire pour lire ce fichier d&apos;aide. Vous pouvez l&apos;obtenir en installant la dernière version d&apos;Internet Explorer.</translation>
    </message>
    <message>
        <source>Or alternatively you can preview the print by pressing the Preview button
below. (You can print from the preview screen.)</source>
        <translation>Vous pouvez aussi voir un aperçu de l&apos;impression avec le bouton Aperçu
ci-dessous. (Vous pourrez imprimer depuis l&apos;aperçu.)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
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
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Select the drive and starting directory that contains your music files.
You can also change the default extension from *.mp3 if you wish.

Click the Next button when you are ready and your selection will be
scanned for eligible files. This may take a few seconds.</source>
        <translation>Choisissez le lecteur et le dossier de départ de vos fichiers musicaux.
Vous pouvez aussi changer l&apos;extension par défaut *.mp3 si vous le voulez.

Cliquez sur Suivant quand vous êtes prêt&#xa0;: les fichiers correspondants
seront recherchés. Cela peut prendre quelques secondes.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File Mask</source>
        <translation>Masque de fichiers</translation>
    </message>
    <message>
        <source>The following eligible files have been located. Click Next to continue.</source>
        <translation>Les fichiers suivants ont été trouvés. Cliquez sur Suivant pour continuer.</translation>
    </message>
    <message>
        <source>Check the Sequence Number Option if you want sequence numbers to be 
printed for each track. Most stand-alone devices that play MP3 files 
contained on a CD play them in sequence number order and allow you to 
navigate directly to a particular track if you know the sequence number .</source>
        <translation>Cochez l&apos;option des numéros d&apos;ordre pour imprimer un numéro d&apos;ordre
devant chaque piste. La plupart des lecteurs autonomes de fichiers MP3
sur CD les lisent dans l&apos;ordre de ces numéros et permettent d&apos;aller
directement à une piste si vous connaissez son numéro d&apos;ordre.</translation>
    </message>
    <message>
        <source>Print Sequence Numbers</source>
        <translation>Imprimer les numéros</translation>
    </message>
    <message>
        <source>Now select the Printer and the paper size you will be using to print your
booklet.</source>
        <translation>Choisissez maintenant l&apos;imprimante et le format de papier qui serviront à
imprimer votre livret.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>Then press the Next button to continue.</source>
        <translation>Cliquez ensuite sur Suivant pour continuer.</translation>
    </message>
    <message>
        <source>You can now print the fronts of the pages of your CD Jewel Case insert 
booklet containing a list of all the eligible tracks on your CD by pressing 
the Print Fronts button below.</source>
        <translation>Vous pouvez maintenant imprimer les rectos des pages du livret de votre
boîtier de CD, avec la liste de toutes les pistes du CD, en cliquant sur
le bouton Imprimer le recto ci-dessous.</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Fronts</source>
        <translation>Imprimer le recto des pages du livret</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Fronts</source>
        <translation>Aperçu du recto des pages du livret</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the backs
of the pages of your insert booklet..</source>
        <translation>Une fois l&apos;impression terminée, cliquez sur Suivant pour imprimer les
versos des pages de votre livret.</translation>
    </message>
    <message>
        <source>Now reverse and reinsert the pages to print the backs of the pages of your 
CD Jewel Case insert booklet containing the list of all the eligible tracks on
your CD by pressing the Print Backs button below. You must reinsert the 
pages so that the page containing track 1 prints first.</source>
        <translation>Retournez et réinsérez les feuilles pour imprimer les versos des pages du
livret de votre boîtier de CD, avec la liste de toutes les pistes du CD, en
cliquant sur le bouton Imprimer le verso ci-dessous. Réinsérez les feuilles
de sorte que la page contenant la piste 1 soit imprimée en premier.</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Backs</source>
        <translation>Imprimer le verso des pages du livret</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Backs</source>
        <translation>Aperçu du verso des pages du livret</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print a cover for
your track list insert booklet.</source>
        <translation>Une fois l&apos;impression terminée, cliquez sur Suivant pour imprimer une
couverture pour le livret de votre liste de pistes.</translation>
    </message>
    <message>
        <source>The following eligible folders have been located. Click Next to continue.</source>
        <translation>Les dossiers suivants ont été trouvés. Cliquez sur Suivant pour continuer.</translation>
    </message>
    <message>
        <source>Enter the name you want to assign to this CD, and details of the artist. 
What you enter here will appear on the front cover and on the spine of
the CD. </source>
        <translation>Saisissez le nom que vous voulez donner à ce CD et le nom de l&apos;artiste.
Ce que vous saisissez ici apparaîtra sur la couverture et sur la tranche
du CD.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>You can now print your CD Jewel Case insert cover by pressing the Print 
button below.</source>
        <translation>Vous pouvez maintenant imprimer la couverture du livret de votre boîtier
de CD en cliquant sur le bouton Imprimer ci-dessous.</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Cover</source>
        <translation>Imprimer la couverture du livret</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Cover</source>
        <translation>Aperçu de la couverture du livret</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the back 
and spine for the CD Jewel Case.</source>
        <translation>Une fois l&apos;impression terminée, cliquez sur Suivant pour imprimer le dos
et les tranches du boîtier de CD.</translation>
    </message>
    <message>
        <source>You can now print your CD Jewel Case back and spine by pressing the Print 
button below.</source>
        <translation>Vous pouvez maintenant imprimer le dos et les tranches du boîtier de CD
en cliquant sur le bouton Imprimer ci-dessous.</translation>
    </message>
    <message>
        <source>Print Back and Spine</source>
        <translation>Imprimer dos et tranches</translation>
    </message>
    <message>
        <source>Preview Back and Spine</source>
        <translation>Aperçu dos et tranches</translation>
    </message>
    <message>
        <source>Once printed you can press the Close button to exit, or if you want to process
another CD you can press the &quot;New CD&quot; button to jump back to the start.</source>
        <translation>Une fois l&apos;impression terminée, cliquez sur Fermer pour quitter ou, pour un
autre CD, sur le bouton «&#xa0;Nouveau CD&#xa0;» pour revenir au début.</translation>
    </message>
    <message>
        <source>New CD</source>
        <translation>Nouveau CD</translation>
    </message>
    <message>
        <source>Eligible files</source>
        <translation>Fichiers trouvés</translation>
    </message>
    <message>
        <source>Eligible folders</source>
        <translation>Dossiers trouvés</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has gone: it is no longer installed. The list of printers has been filled again; choose a printer on the printer page.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» a disparu&#xa0;: elle n&apos;est plus installée. La liste des imprimantes a été remplie à nouveau&#xa0;; choisissez une imprimante sur la page de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Imprimante par défaut</translation>
    </message>
    <message>
        <source>Printed without it</source>
        <translation>Imprimé sans image</translation>
    </message>
    <message>
        <source>Looking for one...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>Aucune trouvée</translation>
    </message>
    <message>
        <source>Choose the Album&apos;s Picture</source>
        <translation>Choisir l&apos;image de l&apos;album</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Pas d&apos;image</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Choisir une &amp;image...</translation>
    </message>
    <message>
        <source>Print &amp;without picture</source>
        <translation>Imprimer sa&amp;ns image</translation>
    </message>
    <message>
        <source>Album picture</source>
        <translation>Image de l&apos;album</translation>
    </message>
    <message>
        <source>From the tags of
%1</source>
        <translation>Des étiquettes de
%1</translation>
    </message>
    <message>
        <source>From the file
%1</source>
        <translation>Du fichier
%1</translation>
    </message>
    <message>
        <source>Booklet backs</source>
        <translation>Livret verso</translation>
    </message>
    <message>
        <source>Booklet fronts</source>
        <translation>Livret recto</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>Tray card</source>
        <translation>Jaquette arrière</translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>The folder list cannot hold this many folders</source>
        <translation>La liste des dossiers ne peut pas contenir autant de dossiers</translation>
    </message>
</context>
<context>
    <name>hh</name>
    <message>
        <source>Cannot prepare the start of the help viewer.</source>
        <translation>Impossible de préparer le lancement de la visionneuse d&apos;aide.</translation>
    </message>
    <message>
        <source>The Exec line has an unterminated double quote: %1</source>
        <translation>La ligne Exec contient un guillemet double non fermé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The Exec line has an unterminated single quote: %1</source>
        <translation>La ligne Exec contient un guillemet simple non fermé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The Exec line names no program.</source>
        <translation>La ligne Exec ne nomme aucun programme.</translation>
    </message>
    <message>
        <source>Cannot start the help viewer %1: %2</source>
        <translation>Impossible de lancer la visionneuse d&apos;aide %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>packed</name>
    <message>
        <source>A line is too long for a line list</source>
        <translation>Une ligne est trop longue pour une liste de lignes</translation>
    </message>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation>Une liste de lignes ne peut pas contenir autant d&apos;octets</translation>
    </message>
</context>
<context>
    <name>ppArchive</name>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;archive&#xa0;: aucun nom de fichier n&apos;est défini</translation>
    </message>
    <message>
        <source>Cannot write the archive file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;archive «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>ppDevices</name>
    <message>
        <source>CUPS status 0x%1</source>
        <translation>État CUPS 0x%1</translation>
    </message>
    <message>
        <source>The print server &quot;%1&quot; cannot be reached. Nothing was printed.</source>
        <translation>Le serveur d&apos;impression «&#xa0;%1&#xa0;» est injoignable. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used. Nothing was printed.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» ne peut pas être utilisée. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>No printer is installed. Nothing was printed.</source>
        <translation>Aucune imprimante n&apos;est installée. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot; (%3 x %4 mm). Nothing was printed.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;a pas de papier «&#xa0;%2&#xa0;» (%3 x %4 mm). Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>No file name was given for the PDF file.</source>
        <translation>Aucun nom n&apos;a été donné au fichier PDF.</translation>
    </message>
    <message>
        <source>The report has no pages to write to &quot;%1&quot;.</source>
        <translation>Le rapport n&apos;a aucune page à écrire dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier PDF «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.</source>
        <translation>Impossible d&apos;écrire le fichier PDF «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>ppGenerator</name>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 MiB of drawn objects and text. Use fewer tracks, shorter names or a layout with fewer objects.</source>
        <translation>Le rapport «&#xa0;%1&#xa0;» est trop grand pour être mis en page&#xa0;: ses pages contiendraient plus de %2 Mio d&apos;objets dessinés et de texte. Utilisez moins de pistes, des noms plus courts ou une mise en page avec moins d&apos;objets.</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 drawn objects. Use fewer tracks or a layout with fewer objects.</source>
        <translation>Le rapport «&#xa0;%1&#xa0;» est trop grand pour être mis en page&#xa0;: ses pages contiendraient plus de %2 objets dessinés. Utilisez moins de pistes ou une mise en page avec moins d&apos;objets.</translation>
    </message>
    <message>
        <source>The report cannot be laid out: not even one detail row fits into a column between the top margin and the bottom margin</source>
        <translation>Le rapport ne peut pas être mis en page&#xa0;: pas même une ligne de détail ne tient dans une colonne entre la marge du haut et la marge du bas</translation>
    </message>
</context>
<context>
    <name>ppPreviewWindow</name>
    <message>
        <source>This page cannot be shown: %1</source>
        <translation>Impossible d&apos;afficher cette page&#xa0;: %1</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Première</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernière</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Largeur de page</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Page view</source>
        <translation>Vue de la page</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ppReport</name>
    <message>
        <source>The report &quot;%1&quot; is already running: a second run cannot start inside the first</source>
        <translation>Le rapport «&#xa0;%1&#xa0;» est déjà en cours d&apos;exécution&#xa0;: une deuxième exécution ne peut pas démarrer pendant la première</translation>
    </message>
    <message>
        <source>Column positions: %1 texts but %2 values</source>
        <translation>Positions des colonnes&#xa0;: %1 textes mais %2 valeurs</translation>
    </message>
    <message>
        <source>Unknown device type &quot;%1&quot;</source>
        <translation>Type de périphérique inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;archive&#xa0;: aucun nom de fichier n&apos;est défini</translation>
    </message>
    <message>
        <source>No output is registered for the device type &quot;%1&quot;</source>
        <translation>Aucune sortie n&apos;est enregistrée pour le type de périphérique «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The layout of the report &quot;%1&quot; cannot be cleared while the report is running</source>
        <translation>La mise en page du rapport «&#xa0;%1&#xa0;» ne peut pas être effacée pendant l&apos;exécution du rapport</translation>
    </message>
    <message>
        <source>The layout of the report &quot;%1&quot; cannot be replaced while the report is running</source>
        <translation>La mise en page du rapport «&#xa0;%1&#xa0;» ne peut pas être remplacée pendant l&apos;exécution du rapport</translation>
    </message>
</context>
<context>
    <name>ppTemplate</name>
    <message>
        <source>the caption of %1</source>
        <translation>le libellé de %1</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt; holds the character %3, which XML cannot carry</source>
        <translation>l&apos;attribut «&#xa0;%1&#xa0;» de &lt;%2&gt; contient le caractère %3, que XML ne peut pas représenter</translation>
    </message>
    <message>
        <source>unknown attribute &quot;%1&quot; of &lt;%2&gt;</source>
        <translation>attribut «&#xa0;%1&#xa0;» inconnu de &lt;%2&gt;</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>dépasse %1 caractères</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 est hors limites (%2 à %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni true ni false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«&#xa0;%1&#xa0;» ne fait pas partie de %2</translation>
    </message>
    <message>
        <source>the data pipeline &quot;%1&quot; is not known</source>
        <translation>le pipeline de données «&#xa0;%1&#xa0;» est inconnu</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt;: %3</source>
        <translation>attribut «&#xa0;%1&#xa0;» de &lt;%2&gt;&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: line %2, column %3: %4</source>
        <translation>Impossible de lire le modèle «&#xa0;%1&#xa0;»&#xa0;: ligne %2, colonne %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>an entity reference is not allowed</source>
        <translation>une référence d&apos;entité n&apos;est pas autorisée</translation>
    </message>
    <message>
        <source>a processing instruction is not allowed</source>
        <translation>une instruction de traitement n&apos;est pas autorisée</translation>
    </message>
    <message>
        <source>the file ends too early (%1)</source>
        <translation>le fichier se termine trop tôt (%1)</translation>
    </message>
    <message>
        <source>unexpected text</source>
        <translation>texte inattendu</translation>
    </message>
    <message>
        <source>a document type declaration is not allowed</source>
        <translation>une déclaration de type de document n&apos;est pas autorisée</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>le fichier se termine trop tôt</translation>
    </message>
    <message>
        <source>unexpected content</source>
        <translation>contenu inattendu</translation>
    </message>
    <message>
        <source>the text of &lt;%1&gt; is longer than %2 characters</source>
        <translation>le texte de &lt;%1&gt; dépasse %2 caractères</translation>
    </message>
    <message>
        <source>the text of &lt;notes&gt; holds the character %1, which XML cannot carry</source>
        <translation>le texte de &lt;notes&gt; contient le caractère %1, que XML ne peut pas représenter</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; inside a text</source>
        <translation>élément &lt;%1&gt; inconnu dans un texte</translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; is not supported: templates are UTF-8</source>
        <translation>l&apos;encodage «&#xa0;%1&#xa0;» n&apos;est pas pris en charge&#xa0;: les modèles sont en UTF-8</translation>
    </message>
    <message>
        <source>the file holds no report layout (%1)</source>
        <translation>le fichier ne contient aucune mise en page de rapport (%1)</translation>
    </message>
    <message>
        <source>the file holds no report layout</source>
        <translation>le fichier ne contient aucune mise en page de rapport</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, not &lt;report&gt;</source>
        <translation>l&apos;élément racine est &lt;%1&gt; et non &lt;report&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; appears twice</source>
        <translation>&lt;%1&gt; apparaît deux fois</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;report&gt;</source>
        <translation>élément &lt;%1&gt; inconnu dans &lt;report&gt;</translation>
    </message>
    <message>
        <source>unexpected text after &lt;/report&gt;</source>
        <translation>texte inattendu après &lt;/report&gt;</translation>
    </message>
    <message>
        <source>unexpected content after &lt;/report&gt;</source>
        <translation>contenu inattendu après &lt;/report&gt;</translation>
    </message>
    <message>
        <source>&lt;report&gt; has no attribute &quot;version&quot;</source>
        <translation>&lt;report&gt; n&apos;a pas d&apos;attribut «&#xa0;version&#xa0;»</translation>
    </message>
    <message>
        <source>format version &quot;%1&quot; is not supported (expected %2)</source>
        <translation>la version de format «&#xa0;%1&#xa0;» n&apos;est pas prise en charge (%2 attendue)</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;printerSetup&gt;</source>
        <translation>élément &lt;%1&gt; inconnu dans &lt;printerSetup&gt;</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;columnPositions&gt;</source>
        <translation>élément &lt;%1&gt; inconnu dans &lt;columnPositions&gt;</translation>
    </message>
    <message>
        <source>more than %1 column positions</source>
        <translation>plus de %1 positions de colonnes</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;position&gt;</source>
        <translation>élément &lt;%1&gt; inconnu dans &lt;position&gt;</translation>
    </message>
    <message>
        <source>more than %1 objects in one band</source>
        <translation>plus de %1 objets dans une bande</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in a band</source>
        <translation>élément &lt;%1&gt; inconnu dans une bande</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;%2&gt;</source>
        <translation>élément &lt;%1&gt; inconnu dans &lt;%2&gt;</translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 holds the character %2, which XML cannot carry</source>
        <translation>La mise en page ne peut pas être enregistrée&#xa0;: %1 contient le caractère %2, que XML ne peut pas représenter</translation>
    </message>
    <message>
        <source>attribute %1</source>
        <translation>l&apos;attribut %1</translation>
    </message>
    <message>
        <source>The layout cannot be saved: attribute %1 is &quot;%2&quot;, which templates cannot hold</source>
        <translation>La mise en page ne peut pas être enregistrée&#xa0;: l&apos;attribut %1 vaut «&#xa0;%2&#xa0;», ce que les modèles ne peuvent pas contenir</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>les notes</translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 is a %2, which templates cannot hold</source>
        <translation>La mise en page ne peut pas être enregistrée&#xa0;: %1 est un objet %2, que les modèles ne peuvent pas contenir</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is larger than %2 bytes</source>
        <translation>Impossible de lire le modèle «&#xa0;%1&#xa0;»&#xa0;: le fichier dépasse %2 octets</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is not UTF-8 text</source>
        <translation>Impossible de lire le modèle «&#xa0;%1&#xa0;»&#xa0;: le fichier n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>The layout cannot be saved: the XML writer failed</source>
        <translation>La mise en page ne peut pas être enregistrée&#xa0;: l&apos;écriture XML a échoué</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>Fichier introuvable&#xa0;: </translation>
    </message>
    <message>
        <source>Cannot open the template &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le modèle «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le modèle «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot write the template &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le modèle «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>no file name is set</source>
        <translation>aucun nom de fichier n&apos;est défini</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has no attribute &quot;%2&quot;</source>
        <translation>&lt;%1&gt; n&apos;a pas d&apos;attribut «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of the form #rrggbb or #aarrggbb</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une couleur de la forme #rrggbb ou #aarrggbb</translation>
    </message>
</context>
<context>
    <name>ppTextFit</name>
    <message>
        <source>A text box that wraps or shrinks can only be laid out with the font system of a graphical application</source>
        <translation>Une zone de texte qui passe à la ligne ou se réduit ne peut être mise en page qu&apos;avec le système de polices d&apos;une application graphique</translation>
    </message>
</context>
</TS>
