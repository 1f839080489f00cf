<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AlbumPicture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be used: %2.</source>
        <translation>画像「%1」は使用できません: %2。</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or WebP picture</source>
        <translation>JPEG、PNG、WebP の画像ではありません</translation>
    </message>
    <message>
        <source>its header claims %1 x %2 pixels, more than a picture may have</source>
        <translation>ヘッダーが %1 x %2 ピクセルを示しており、画像として大きすぎます</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>途中で切れています</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>破損しています (%1)</translation>
    </message>
</context>
<context>
    <name>AlbumTags</name>
    <message>
        <source>not a music file with tags</source>
        <translation>タグ付きの音楽ファイルではありません</translation>
    </message>
    <message>
        <source>its tags are too large</source>
        <translation>タグが大きすぎます</translation>
    </message>
    <message>
        <source>its tags cannot be read</source>
        <translation>タグを読み取れません</translation>
    </message>
    <message>
        <source>Various Artists</source>
        <translation>Various Artists</translation>
    </message>
</context>
<context>
    <name>BookletPlan</name>
    <message>
        <source>A booklet page of the index layout holds no track line</source>
        <translation>トラックリストのレイアウトのブックレットページにトラック行が1行もありません</translation>
    </message>
</context>
<context>
    <name>BookletText</name>
    <message>
        <source>Cannot create a temporary file in the folder &quot;%1&quot;</source>
        <translation>フォルダー「%1」に一時ファイルを作成できません</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; may be written to by every user and has no sticky bit: another user could replace the temporary file there. Set TMPDIR to a folder of your own.</source>
        <translation>一時フォルダー「%1」はすべてのユーザーが書き込めるうえ、スティッキービットがありません。ほかのユーザーが一時ファイルを差し替えるおそれがあります。TMPDIR を自分専用のフォルダーに設定してください。</translation>
    </message>
</context>
<context>
    <name>CardTracks</name>
    <message numerus="yes">
        <source>… and %n more tracks</source>
        <translation>
            <numerusform>…ほか %n トラック</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoverFolders</name>
    <message>
        <source>… and %1 more folders</source>
        <translation>…ほか %1 フォルダー</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>An error occurred without a description</source>
        <translation>説明のないエラーが発生しました</translation>
    </message>
    <message>
        <source>An unexpected error of unknown kind occurred</source>
        <translation>種類不明の予期しないエラーが発生しました</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>No installed font can draw the text of this layout (font &quot;%1&quot;): it would print as black boxes. Install the package %2 and start Lyrandel again.</source>
        <translation>このレイアウトの文字を描けるフォントがインストールされていません (フォント「%1」)。このままでは黒い四角形として印刷されます。パッケージ %2 をインストールして Lyrandel を起動し直してください。</translation>
    </message>
</context>
<context>
    <name>LineText</name>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation>行リストにはこれほど多くのバイトを格納できません</translation>
    </message>
</context>
<context>
    <name>PageGeometry</name>
    <message>
        <source>The paper &quot;%1&quot; (%2 x %3 mm) is too small for %4 (%5 x %6 mm).</source>
        <translation>用紙「%1」(%2 x %3 mm) は%4 (%5 x %6 mm) には小さすぎます。</translation>
    </message>
    <message>
        <source>two booklet pages side by side</source>
        <translation>横に並べたブックレット2ページ</translation>
    </message>
    <message>
        <source>the booklet cover</source>
        <translation>ブックレットの表紙</translation>
    </message>
    <message>
        <source>the tray card</source>
        <translation>トレーカード</translation>
    </message>
    <message>
        <source> (%1 x %2 mm)</source>
        <translation> (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot;%3. Nothing was printed: choose one of its papers on the printer page.</source>
        <translation>プリンター「%1」には用紙「%2」%3 がありません。何も印刷されていません。プリンターのページでこのプリンターの用紙を選んでください。</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>%1 MB を超えています</translation>
    </message>
</context>
<context>
    <name>TDirectoryListBox</name>
    <message>
        <source>Cannot read the folder &quot;%1&quot;: %2</source>
        <translation>フォルダー「%1」を読み込めません: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>You need Microsoft&apos;s HTML Help to read this Help File. You can get it by installing the latest version of Internet Explorer.</source>
        <translation>このヘルプファイルを読むには Microsoft の HTML ヘルプが必要です。Internet Explorer の最新版をインストールすると入手できます。</translation>
    </message>
    <message>
        <source>Or alternatively you can preview the print by pressing the Preview button
below. (You can print from the preview screen.)</source>
        <translation>または、下のプレビューボタンで印刷結果を確認することも
できます。(プレビュー画面から印刷もできます。)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>次へ(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Select the drive and starting directory that contains your music files.
You can also change the default extension from *.mp3 if you wish.

Click the Next button when you are ready and your selection will be
scanned for eligible files. This may take a few seconds.</source>
        <translation>音楽ファイルのあるドライブと検索を始めるフォルダーを選びます。
拡張子 *.mp3 は必要なら変更できます。「次へ」をクリックすると、
選んだ場所から対象のファイルを探します (数秒かかることがあります)。</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>File Mask</source>
        <translation>ファイルマスク</translation>
    </message>
    <message>
        <source>The following eligible files have been located. Click Next to continue.</source>
        <translation>次の対象ファイルが見つかりました。「次へ」で続けてください。</translation>
    </message>
    <message>
        <source>Check the Sequence Number Option if you want sequence numbers to be 
printed for each track. Most stand-alone devices that play MP3 files 
contained on a CD play them in sequence number order and allow you to 
navigate directly to a particular track if you know the sequence number .</source>
        <translation>各トラックに通し番号を印刷するにはオンにします。MP3 の
単体プレーヤーの多くは通し番号の順に再生し、番号から目的の
トラックへ直接移動できます。</translation>
    </message>
    <message>
        <source>Print Sequence Numbers</source>
        <translation>通し番号を印刷</translation>
    </message>
    <message>
        <source>Now select the Printer and the paper size you will be using to print your
booklet.</source>
        <translation>ブックレットの印刷に使うプリンターと用紙サイズを選んで
ください。</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>Then press the Next button to continue.</source>
        <translation>続けるには「次へ」を押してください。</translation>
    </message>
    <message>
        <source>You can now print the fronts of the pages of your CD Jewel Case insert 
booklet containing a list of all the eligible tracks on your CD by pressing 
the Print Fronts button below.</source>
        <translation>CD ケースに入れるブックレットの各ページの表面を印刷します。
CD の対象トラックすべての一覧が入ります。下の表面の印刷
ボタンを押してください。</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Fronts</source>
        <translation>ブックレットの表面を印刷</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Fronts</source>
        <translation>ブックレットの表面をプレビュー</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the backs
of the pages of your insert booklet..</source>
        <translation>印刷が終わったら「次へ」を押して、ブックレットの各ページの
裏面を印刷します。</translation>
    </message>
    <message>
        <source>Now reverse and reinsert the pages to print the backs of the pages of your 
CD Jewel Case insert booklet containing the list of all the eligible tracks on
your CD by pressing the Print Backs button below. You must reinsert the 
pages so that the page containing track 1 prints first.</source>
        <translation>用紙を裏返してセットし直し、下の裏面の印刷ボタンで各ページの
裏面を印刷します。トラック 1 のページが最初に印刷される
ように用紙をセットしてください。</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Backs</source>
        <translation>ブックレットの裏面を印刷</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Backs</source>
        <translation>ブックレットの裏面をプレビュー</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print a cover for
your track list insert booklet.</source>
        <translation>印刷が終わったら「次へ」を押して、トラック一覧のブックレット
の表紙を印刷します。</translation>
    </message>
    <message>
        <source>The following eligible folders have been located. Click Next to continue.</source>
        <translation>次の対象フォルダーが見つかりました。「次へ」で続けてください。</translation>
    </message>
    <message>
        <source>Enter the name you want to assign to this CD, and details of the artist. 
What you enter here will appear on the front cover and on the spine of
the CD. </source>
        <translation>この CD に付ける名前とアーティストを入力してください。
ここに入力した内容は CD の表紙と背に印刷されます。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>You can now print your CD Jewel Case insert cover by pressing the Print 
button below.</source>
        <translation>下の印刷ボタンを押すと、CD ケースのブックレットの表紙を
印刷できます。</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Cover</source>
        <translation>ブックレットの表紙を印刷</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Cover</source>
        <translation>ブックレットの表紙をプレビュー</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the back 
and spine for the CD Jewel Case.</source>
        <translation>印刷が終わったら「次へ」を押して、CD ケースの裏面と背を
印刷します。</translation>
    </message>
    <message>
        <source>You can now print your CD Jewel Case back and spine by pressing the Print 
button below.</source>
        <translation>下の印刷ボタンを押すと、CD ケースの裏面と背を印刷
できます。</translation>
    </message>
    <message>
        <source>Print Back and Spine</source>
        <translation>裏面と背を印刷</translation>
    </message>
    <message>
        <source>Preview Back and Spine</source>
        <translation>裏面と背をプレビュー</translation>
    </message>
    <message>
        <source>Once printed you can press the Close button to exit, or if you want to process
another CD you can press the &quot;New CD&quot; button to jump back to the start.</source>
        <translation>印刷が終わったら「閉じる」で終了します。別の CD を作るには
「新しい CD」を押すと最初に戻ります。</translation>
    </message>
    <message>
        <source>New CD</source>
        <translation>新しい CD</translation>
    </message>
    <message>
        <source>Eligible files</source>
        <translation>対象ファイル</translation>
    </message>
    <message>
        <source>Eligible folders</source>
        <translation>対象フォルダー</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has gone: it is no longer installed. The list of printers has been filled again; choose a printer on the printer page.</source>
        <translation>プリンター「%1」は見つかりません。インストールされていないようです。プリンターの一覧を読み込み直したので、プリンターのページでプリンターを選んでください。</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定のプリンター</translation>
    </message>
    <message>
        <source>Printed without it</source>
        <translation>画像なしで印刷</translation>
    </message>
    <message>
        <source>Looking for one...</source>
        <translation>検索中...</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Choose the Album&apos;s Picture</source>
        <translation>アルバムの画像を選択</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>画像を選択(&amp;P)...</translation>
    </message>
    <message>
        <source>Print &amp;without picture</source>
        <translation>画像なしで印刷(&amp;W)</translation>
    </message>
    <message>
        <source>Album picture</source>
        <translation>アルバムの画像</translation>
    </message>
    <message>
        <source>From the tags of
%1</source>
        <translation>タグから
%1</translation>
    </message>
    <message>
        <source>From the file
%1</source>
        <translation>ファイルから
%1</translation>
    </message>
    <message>
        <source>Booklet backs</source>
        <translation>ブックレット裏面</translation>
    </message>
    <message>
        <source>Booklet fronts</source>
        <translation>ブックレット表面</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>表紙</translation>
    </message>
    <message>
        <source>Tray card</source>
        <translation>裏ジャケット</translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>The folder list cannot hold this many folders</source>
        <translation>フォルダーリストにはこれほど多くのフォルダーを格納できません</translation>
    </message>
</context>
<context>
    <name>hh</name>
    <message>
        <source>Cannot prepare the start of the help viewer.</source>
        <translation>ヘルプビューアーを起動する準備ができません。</translation>
    </message>
    <message>
        <source>The Exec line has an unterminated double quote: %1</source>
        <translation>Exec 行の二重引用符が閉じられていません: %1</translation>
    </message>
    <message>
        <source>The Exec line has an unterminated single quote: %1</source>
        <translation>Exec 行の一重引用符が閉じられていません: %1</translation>
    </message>
    <message>
        <source>The Exec line names no program.</source>
        <translation>Exec 行にプログラムが指定されていません。</translation>
    </message>
    <message>
        <source>Cannot start the help viewer %1: %2</source>
        <translation>ヘルプビューアー %1 を起動できません: %2</translation>
    </message>
</context>
<context>
    <name>packed</name>
    <message>
        <source>A line is too long for a line list</source>
        <translation>行リストに入れるには行が長すぎます</translation>
    </message>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation>行リストにはこれほど多くのバイトを格納できません</translation>
    </message>
</context>
<context>
    <name>ppArchive</name>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation>アーカイブファイルを書き込めません: ファイル名が設定されていません</translation>
    </message>
    <message>
        <source>Cannot write the archive file &quot;%1&quot;: %2</source>
        <translation>アーカイブファイル「%1」を書き込めません: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>ppDevices</name>
    <message>
        <source>CUPS status 0x%1</source>
        <translation>CUPS ステータス 0x%1</translation>
    </message>
    <message>
        <source>The print server &quot;%1&quot; cannot be reached. Nothing was printed.</source>
        <translation>プリントサーバー「%1」に接続できません。何も印刷されていません。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used. Nothing was printed.</source>
        <translation>プリンター「%1」を使用できません。何も印刷されていません。</translation>
    </message>
    <message>
        <source>No printer is installed. Nothing was printed.</source>
        <translation>プリンターがインストールされていません。何も印刷されていません。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot; (%3 x %4 mm). Nothing was printed.</source>
        <translation>プリンター「%1」には用紙「%2」(%3 x %4 mm) がありません。何も印刷されていません。</translation>
    </message>
    <message>
        <source>No file name was given for the PDF file.</source>
        <translation>PDF ファイルのファイル名が指定されていません。</translation>
    </message>
    <message>
        <source>The report has no pages to write to &quot;%1&quot;.</source>
        <translation>レポートには「%1」に書き出すページがありません。</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;: %2</source>
        <translation>PDF ファイル「%1」を書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.</source>
        <translation>PDF ファイル「%1」を書き込めません。</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
    </message>
</context>
<context>
    <name>ppGenerator</name>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 MiB of drawn objects and text. Use fewer tracks, shorter names or a layout with fewer objects.</source>
        <translation>レポート「%1」は大きすぎてレイアウトできません。ページ上の描画オブジェクトとテキストが %2 MiB を超えます。トラックを減らすか、名前を短くするか、オブジェクトの少ないレイアウトを使ってください。</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 drawn objects. Use fewer tracks or a layout with fewer objects.</source>
        <translation>レポート「%1」は大きすぎてレイアウトできません。ページ上の描画オブジェクトが %2 個を超えます。トラックを減らすか、オブジェクトの少ないレイアウトを使ってください。</translation>
    </message>
    <message>
        <source>The report cannot be laid out: not even one detail row fits into a column between the top margin and the bottom margin</source>
        <translation>レポートをレイアウトできません。上余白と下余白の間の段に明細行が1行も収まりません</translation>
    </message>
</context>
<context>
    <name>ppPreviewWindow</name>
    <message>
        <source>This page cannot be shown: %1</source>
        <translation>このページは表示できません: %1</translation>
    </message>
    <message>
        <source>First</source>
        <translation>先頭</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>ページ全体</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>ページ幅</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Page view</source>
        <translation>ページ表示</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>実寸</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ppReport</name>
    <message>
        <source>The report &quot;%1&quot; is already running: a second run cannot start inside the first</source>
        <translation>レポート「%1」はすでに実行中です。実行中に2回目の実行は始められません</translation>
    </message>
    <message>
        <source>Column positions: %1 texts but %2 values</source>
        <translation>段の位置: テキストが %1 個なのに値が %2 個です</translation>
    </message>
    <message>
        <source>Unknown device type &quot;%1&quot;</source>
        <translation>不明なデバイスの種類「%1」</translation>
    </message>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation>アーカイブファイルを書き込めません: ファイル名が設定されていません</translation>
    </message>
    <message>
        <source>No output is registered for the device type &quot;%1&quot;</source>
        <translation>デバイスの種類「%1」には出力先が登録されていません</translation>
    </message>
    <message>
        <source>The layout of the report &quot;%1&quot; cannot be cleared while the report is running</source>
        <translation>レポート「%1」の実行中はレイアウトを消去できません</translation>
    </message>
    <message>
        <source>The layout of the report &quot;%1&quot; cannot be replaced while the report is running</source>
        <translation>レポート「%1」の実行中はレイアウトを置き換えできません</translation>
    </message>
</context>
<context>
    <name>ppTemplate</name>
    <message>
        <source>the caption of %1</source>
        <translation>%1 のキャプション</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt; holds the character %3, which XML cannot carry</source>
        <translation>&lt;%2&gt; の属性「%1」に XML で表せない文字 %3 があります</translation>
    </message>
    <message>
        <source>unknown attribute &quot;%1&quot; of &lt;%2&gt;</source>
        <translation>&lt;%2&gt; の不明な属性「%1」</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>が %1 文字を超えています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>「%1」は整数ではありません</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 は範囲外です (%2～%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>「%1」は数値ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>「%1」は true でも false でもありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>「%1」は %2 のいずれでもありません</translation>
    </message>
    <message>
        <source>the data pipeline &quot;%1&quot; is not known</source>
        <translation>データパイプライン「%1」は不明です</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt;: %3</source>
        <translation>&lt;%2&gt; の属性「%1」: %3</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: line %2, column %3: %4</source>
        <translation>テンプレート「%1」を読み込めません: %2 行 %3 列: %4</translation>
    </message>
    <message>
        <source>an entity reference is not allowed</source>
        <translation>エンティティ参照は使えません</translation>
    </message>
    <message>
        <source>a processing instruction is not allowed</source>
        <translation>処理命令は使えません</translation>
    </message>
    <message>
        <source>the file ends too early (%1)</source>
        <translation>ファイルが途中で終わっています (%1)</translation>
    </message>
    <message>
        <source>unexpected text</source>
        <translation>予期しないテキスト</translation>
    </message>
    <message>
        <source>a document type declaration is not allowed</source>
        <translation>文書型宣言は使えません</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>ファイルが途中で終わっています</translation>
    </message>
    <message>
        <source>unexpected content</source>
        <translation>予期しない内容</translation>
    </message>
    <message>
        <source>the text of &lt;%1&gt; is longer than %2 characters</source>
        <translation>&lt;%1&gt; のテキストが %2 文字を超えています</translation>
    </message>
    <message>
        <source>the text of &lt;notes&gt; holds the character %1, which XML cannot carry</source>
        <translation>&lt;notes&gt; のテキストに XML で表せない文字 %1 があります</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; inside a text</source>
        <translation>テキスト内の不明な要素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; is not supported: templates are UTF-8</source>
        <translation>エンコーディング「%1」には対応していません。テンプレートは UTF-8 です</translation>
    </message>
    <message>
        <source>the file holds no report layout (%1)</source>
        <translation>ファイルにレポートのレイアウトがありません (%1)</translation>
    </message>
    <message>
        <source>the file holds no report layout</source>
        <translation>ファイルにレポートのレイアウトがありません</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, not &lt;report&gt;</source>
        <translation>ルート要素が &lt;report&gt; ではなく &lt;%1&gt; です</translation>
    </message>
    <message>
        <source>&lt;%1&gt; appears twice</source>
        <translation>&lt;%1&gt; が2回出てきます</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;report&gt;</source>
        <translation>&lt;report&gt; 内の不明な要素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>unexpected text after &lt;/report&gt;</source>
        <translation>&lt;/report&gt; の後に予期しないテキストがあります</translation>
    </message>
    <message>
        <source>unexpected content after &lt;/report&gt;</source>
        <translation>&lt;/report&gt; の後に予期しない内容があります</translation>
    </message>
    <message>
        <source>&lt;report&gt; has no attribute &quot;version&quot;</source>
        <translation>&lt;report&gt; に属性「version」がありません</translation>
    </message>
    <message>
        <source>format version &quot;%1&quot; is not supported (expected %2)</source>
        <translation>形式のバージョン「%1」には対応していません (対応: %2)</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;printerSetup&gt;</source>
        <translation>&lt;printerSetup&gt; 内の不明な要素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;columnPositions&gt;</source>
        <translation>&lt;columnPositions&gt; 内の不明な要素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>more than %1 column positions</source>
        <translation>段の位置が %1 個を超えています</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;position&gt;</source>
        <translation>&lt;position&gt; 内の不明な要素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>more than %1 objects in one band</source>
        <translation>1つのバンドにオブジェクトが %1 個を超えています</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in a band</source>
        <translation>バンド内の不明な要素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;%2&gt;</source>
        <translation>&lt;%2&gt; 内の不明な要素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 holds the character %2, which XML cannot carry</source>
        <translation>レイアウトを保存できません: %1 に XML で表せない文字 %2 があります</translation>
    </message>
    <message>
        <source>attribute %1</source>
        <translation>属性 %1</translation>
    </message>
    <message>
        <source>The layout cannot be saved: attribute %1 is &quot;%2&quot;, which templates cannot hold</source>
        <translation>レイアウトを保存できません: 属性 %1 の値「%2」はテンプレートに保存できません</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 is a %2, which templates cannot hold</source>
        <translation>レイアウトを保存できません: %1 は %2 で、テンプレートに保存できません</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is larger than %2 bytes</source>
        <translation>テンプレート「%1」を読み込めません: ファイルが %2 バイトを超えています</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is not UTF-8 text</source>
        <translation>テンプレート「%1」を読み込めません: ファイルが UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <source>The layout cannot be saved: the XML writer failed</source>
        <translation>レイアウトを保存できません: XML の書き出しに失敗しました</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>ファイルが見つかりません: </translation>
    </message>
    <message>
        <source>Cannot open the template &quot;%1&quot;: %2</source>
        <translation>テンプレート「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: %2</source>
        <translation>テンプレート「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot write the template &quot;%1&quot;: %2</source>
        <translation>テンプレート「%1」を書き込めません: %2</translation>
    </message>
    <message>
        <source>no file name is set</source>
        <translation>ファイル名が設定されていません</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has no attribute &quot;%2&quot;</source>
        <translation>&lt;%1&gt; に属性「%2」がありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of the form #rrggbb or #aarrggbb</source>
        <translation>「%1」は #rrggbb / #aarrggbb 形式の色ではありません</translation>
    </message>
</context>
<context>
    <name>ppTextFit</name>
    <message>
        <source>A text box that wraps or shrinks can only be laid out with the font system of a graphical application</source>
        <translation>折り返しや縮小をするテキストボックスは、GUI アプリケーションのフォントシステムでしかレイアウトできません</translation>
    </message>
</context>
</TS>
