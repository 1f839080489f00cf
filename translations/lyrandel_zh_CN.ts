<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlbumPicture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be used: %2.</source>
        <translation>无法使用图片“%1”：%2。</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>它是空的</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or WebP picture</source>
        <translation>它不是 JPEG、PNG 或 WebP 图片</translation>
    </message>
    <message>
        <source>its header claims %1 x %2 pixels, more than a picture may have</source>
        <translation>其文件头声称有 %1 x %2 像素，超过图片允许的大小</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>它被截断了</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>它已损坏（%1）</translation>
    </message>
</context>
<context>
    <name>AlbumTags</name>
    <message>
        <source>not a music file with tags</source>
        <translation>不是带标签的音乐文件</translation>
    </message>
    <message>
        <source>its tags are too large</source>
        <translation>其标签太大</translation>
    </message>
    <message>
        <source>its tags cannot be read</source>
        <translation>无法读取其标签</translation>
    </message>
    <message>
        <source>Various Artists</source>
        <translation>群星</translation>
    </message>
</context>
<context>
    <name>BookletPlan</name>
    <message>
        <source>A booklet page of the index layout holds no track line</source>
        <translation>索引布局的小册子页面中没有曲目行</translation>
    </message>
</context>
<context>
    <name>BookletText</name>
    <message>
        <source>Cannot create a temporary file in the folder &quot;%1&quot;</source>
        <translation>无法在文件夹“%1”中创建临时文件</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; may be written to by every user and has no sticky bit: another user could replace the temporary file there. Set TMPDIR to a folder of your own.</source>
        <translation>临时文件夹“%1”可被所有用户写入，且没有粘滞位：其他用户可能替换其中的临时文件。请将 TMPDIR 设为您自己的文件夹。</translation>
    </message>
</context>
<context>
    <name>CardTracks</name>
    <message numerus="yes">
        <source>… and %n more tracks</source>
        <translation>
            <numerusform>……以及另外 %n 首曲目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoverFolders</name>
    <message>
        <source>… and %1 more folders</source>
        <translation>……以及另外 %1 个文件夹</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>An error occurred without a description</source>
        <translation>发生了没有描述的错误</translation>
    </message>
    <message>
        <source>An unexpected error of unknown kind occurred</source>
        <translation>发生了未知类型的意外错误</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>No installed font can draw the text of this layout (font &quot;%1&quot;): it would print as black boxes. Install the package %2 and start Lyrandel again.</source>
        <translation>没有已安装的字体能绘制此布局的文字（字体“%1”）：打印出来将是黑色方块。请安装软件包 %2，然后重新启动 Lyrandel。</translation>
    </message>
</context>
<context>
    <name>LineText</name>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation>行列表无法容纳这么多字节</translation>
    </message>
</context>
<context>
    <name>PageGeometry</name>
    <message>
        <source>The paper &quot;%1&quot; (%2 x %3 mm) is too small for %4 (%5 x %6 mm).</source>
        <translation>纸张“%1”（%2 x %3 mm）对于%4（%5 x %6 mm）来说太小。</translation>
    </message>
    <message>
        <source>two booklet pages side by side</source>
        <translation>并排的两个小册子页面</translation>
    </message>
    <message>
        <source>the booklet cover</source>
        <translation>小册子封面</translation>
    </message>
    <message>
        <source>the tray card</source>
        <translation>封底卡</translation>
    </message>
    <message>
        <source> (%1 x %2 mm)</source>
        <translation> (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot;%3. Nothing was printed: choose one of its papers on the printer page.</source>
        <translation>打印机“%1”没有纸张“%2”%3。未打印任何内容：请在打印机页面上选择它的一种纸张。</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>它大于 %1 MB</translation>
    </message>
</context>
<context>
    <name>TDirectoryListBox</name>
    <message>
        <source>Cannot read the folder &quot;%1&quot;: %2</source>
        <translation>无法读取文件夹“%1”：%2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>You need Microsoft&apos;s HTML Help to read this Help File. You can get it by installing the latest version of Internet Explorer.</source>
        <translation>您需要 Microsoft HTML 帮助才能阅读此帮助文件。安装最新版本的 Internet Explorer 即可获得。</translation>
    </message>
    <message>
        <source>Or alternatively you can preview the print by pressing the Preview button
below. (You can print from the preview screen.)</source>
        <translation>您也可以按下面的“预览”按钮来预览打印效果。
（您可以在预览窗口中打印。）</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 上一步(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>下一步(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Select the drive and starting directory that contains your music files.
You can also change the default extension from *.mp3 if you wish.

Click the Next button when you are ready and your selection will be
scanned for eligible files. This may take a few seconds.</source>
        <translation>请选择存放音乐文件的驱动器和起始目录，也可更改默认扩展名 *.mp3。

准备好后请单击“下一步”开始查找符合条件的文件，这可能需要几秒钟。</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>File Mask</source>
        <translation>文件掩码</translation>
    </message>
    <message>
        <source>The following eligible files have been located. Click Next to continue.</source>
        <translation>找到了以下符合条件的文件。单击“下一步”继续。</translation>
    </message>
    <message>
        <source>Check the Sequence Number Option if you want sequence numbers to be 
printed for each track. Most stand-alone devices that play MP3 files 
contained on a CD play them in sequence number order and allow you to 
navigate directly to a particular track if you know the sequence number .</source>
        <translation>如果要为每个曲目打印序号，请勾选“打印序号”选项。大多数能播放
CD 上 MP3 文件的独立播放设备都按序号顺序播放，并且在您知道
序号时可以直接跳到某个曲目。</translation>
    </message>
    <message>
        <source>Print Sequence Numbers</source>
        <translation>打印序号</translation>
    </message>
    <message>
        <source>Now select the Printer and the paper size you will be using to print your
booklet.</source>
        <translation>现在请选择要用来打印小册子的
打印机和纸张大小。</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>纸张大小</translation>
    </message>
    <message>
        <source>Then press the Next button to continue.</source>
        <translation>然后按“下一步”按钮继续。</translation>
    </message>
    <message>
        <source>You can now print the fronts of the pages of your CD Jewel Case insert 
booklet containing a list of all the eligible tracks on your CD by pressing 
the Print Fronts button below.</source>
        <translation>现在您可以按下面的“打印正面”按钮，打印 CD 盒
内页小册子各页的正面，其中列出了 CD 上所有
符合条件的曲目。</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Fronts</source>
        <translation>打印 CD 盒小册子各页的正面</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Fronts</source>
        <translation>预览 CD 盒小册子各页的正面</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the backs
of the pages of your insert booklet..</source>
        <translation>打印完成后，可以按“下一步”按钮继续打印
小册子各页的背面。</translation>
    </message>
    <message>
        <source>Now reverse and reinsert the pages to print the backs of the pages of your 
CD Jewel Case insert booklet containing the list of all the eligible tracks on
your CD by pressing the Print Backs button below. You must reinsert the 
pages so that the page containing track 1 prints first.</source>
        <translation>现在请将纸张翻面并重新放入，然后按下面的“打印背面”按钮，
打印 CD 盒小册子各页的背面（列出 CD 上所有符合条件的曲目）。
重新放入纸张时，必须让包含曲目 1 的页面最先打印。</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Backs</source>
        <translation>打印 CD 盒小册子各页的背面</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Backs</source>
        <translation>预览 CD 盒小册子各页的背面</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print a cover for
your track list insert booklet.</source>
        <translation>打印完成后，可以按“下一步”按钮继续为曲目列表
小册子打印封面。</translation>
    </message>
    <message>
        <source>The following eligible folders have been located. Click Next to continue.</source>
        <translation>找到了以下符合条件的文件夹。单击“下一步”继续。</translation>
    </message>
    <message>
        <source>Enter the name you want to assign to this CD, and details of the artist. 
What you enter here will appear on the front cover and on the spine of
the CD. </source>
        <translation>请输入您要为此 CD 指定的名称以及艺术家信息。
您在此输入的内容将显示在 CD 的封面和侧脊上。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>艺术家</translation>
    </message>
    <message>
        <source>You can now print your CD Jewel Case insert cover by pressing the Print 
button below.</source>
        <translation>现在您可以按下面的“打印”按钮，打印 CD 盒
内页小册子的封面。</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Cover</source>
        <translation>打印 CD 盒小册子封面</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Cover</source>
        <translation>预览 CD 盒小册子封面</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the back 
and spine for the CD Jewel Case.</source>
        <translation>打印完成后，可以按“下一步”按钮继续打印
CD 盒的封底和侧脊。</translation>
    </message>
    <message>
        <source>You can now print your CD Jewel Case back and spine by pressing the Print 
button below.</source>
        <translation>现在您可以按下面的“打印”按钮，打印 CD 盒的
封底和侧脊。</translation>
    </message>
    <message>
        <source>Print Back and Spine</source>
        <translation>打印封底和侧脊</translation>
    </message>
    <message>
        <source>Preview Back and Spine</source>
        <translation>预览封底和侧脊</translation>
    </message>
    <message>
        <source>Once printed you can press the Close button to exit, or if you want to process
another CD you can press the &quot;New CD&quot; button to jump back to the start.</source>
        <translation>打印完成后，可以按“关闭”按钮退出；如果要处理另一张 CD，
可以按“新 CD”按钮回到开始。</translation>
    </message>
    <message>
        <source>New CD</source>
        <translation>新 CD</translation>
    </message>
    <message>
        <source>Eligible files</source>
        <translation>符合条件的文件</translation>
    </message>
    <message>
        <source>Eligible folders</source>
        <translation>符合条件的文件夹</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has gone: it is no longer installed. The list of printers has been filled again; choose a printer on the printer page.</source>
        <translation>打印机“%1”已不存在：它已不再安装。打印机列表已重新填充；请在打印机页面上选择一台打印机。</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认打印机</translation>
    </message>
    <message>
        <source>Printed without it</source>
        <translation>打印时不带图片</translation>
    </message>
    <message>
        <source>Looking for one...</source>
        <translation>正在查找...</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Choose the Album&apos;s Picture</source>
        <translation>选择专辑图片</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>图片 (%1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>无图片</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>选择图片(&amp;P)...</translation>
    </message>
    <message>
        <source>Print &amp;without picture</source>
        <translation>不带图片打印(&amp;W)</translation>
    </message>
    <message>
        <source>Album picture</source>
        <translation>专辑图片</translation>
    </message>
    <message>
        <source>From the tags of
%1</source>
        <translation>来自标签
%1</translation>
    </message>
    <message>
        <source>From the file
%1</source>
        <translation>来自文件
%1</translation>
    </message>
    <message>
        <source>Booklet backs</source>
        <translation>小册子背面</translation>
    </message>
    <message>
        <source>Booklet fronts</source>
        <translation>小册子正面</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>封面</translation>
    </message>
    <message>
        <source>Tray card</source>
        <translation>封底卡</translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>The folder list cannot hold this many folders</source>
        <translation>文件夹列表无法容纳这么多文件夹</translation>
    </message>
</context>
<context>
    <name>hh</name>
    <message>
        <source>Cannot prepare the start of the help viewer.</source>
        <translation>无法准备启动帮助查看器。</translation>
    </message>
    <message>
        <source>The Exec line has an unterminated double quote: %1</source>
        <translation>Exec 行中有未闭合的双引号：%1</translation>
    </message>
    <message>
        <source>The Exec line has an unterminated single quote: %1</source>
        <translation>Exec 行中有未闭合的单引号：%1</translation>
    </message>
    <message>
        <source>The Exec line names no program.</source>
        <translation>Exec 行没有指定程序。</translation>
    </message>
    <message>
        <source>Cannot start the help viewer %1: %2</source>
        <translation>无法启动帮助查看器 %1：%2</translation>
    </message>
</context>
<context>
    <name>packed</name>
    <message>
        <source>A line is too long for a line list</source>
        <translation>行太长，行列表无法容纳</translation>
    </message>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation>行列表无法容纳这么多字节</translation>
    </message>
</context>
<context>
    <name>ppArchive</name>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation>无法写入归档文件：未设置文件名</translation>
    </message>
    <message>
        <source>Cannot write the archive file &quot;%1&quot;: %2</source>
        <translation>无法写入归档文件“%1”：%2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>它是符号链接</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
</context>
<context>
    <name>ppDevices</name>
    <message>
        <source>CUPS status 0x%1</source>
        <translation>CUPS 状态 0x%1</translation>
    </message>
    <message>
        <source>The print server &quot;%1&quot; cannot be reached. Nothing was printed.</source>
        <translation>无法连接打印服务器“%1”。未打印任何内容。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used. Nothing was printed.</source>
        <translation>无法使用打印机“%1”。未打印任何内容。</translation>
    </message>
    <message>
        <source>No printer is installed. Nothing was printed.</source>
        <translation>未安装打印机。未打印任何内容。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot; (%3 x %4 mm). Nothing was printed.</source>
        <translation>打印机“%1”没有纸张“%2”（%3 x %4 mm）。未打印任何内容。</translation>
    </message>
    <message>
        <source>No file name was given for the PDF file.</source>
        <translation>未指定 PDF 文件的文件名。</translation>
    </message>
    <message>
        <source>The report has no pages to write to &quot;%1&quot;.</source>
        <translation>报表没有可写入“%1”的页面。</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;: %2</source>
        <translation>无法写入 PDF 文件“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.</source>
        <translation>无法写入 PDF 文件“%1”。</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
</context>
<context>
    <name>ppGenerator</name>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 MiB of drawn objects and text. Use fewer tracks, shorter names or a layout with fewer objects.</source>
        <translation>报表“%1”太大，无法排版：其页面将包含超过 %2 MiB 的绘制对象和文字。请减少曲目、缩短名称或使用对象更少的布局。</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 drawn objects. Use fewer tracks or a layout with fewer objects.</source>
        <translation>报表“%1”太大，无法排版：其页面将包含超过 %2 个绘制对象。请减少曲目或使用对象更少的布局。</translation>
    </message>
    <message>
        <source>The report cannot be laid out: not even one detail row fits into a column between the top margin and the bottom margin</source>
        <translation>无法排版报表：在上边距和下边距之间的一栏中，连一行明细都放不下</translation>
    </message>
</context>
<context>
    <name>ppPreviewWindow</name>
    <message>
        <source>This page cannot be shown: %1</source>
        <translation>无法显示此页面：%1</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>整页</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>页宽</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Page view</source>
        <translation>页面视图</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ppReport</name>
    <message>
        <source>The report &quot;%1&quot; is already running: a second run cannot start inside the first</source>
        <translation>报表“%1”已在运行：不能在第一次运行中开始第二次运行</translation>
    </message>
    <message>
        <source>Column positions: %1 texts but %2 values</source>
        <translation>列位置：%1 个文字，但有 %2 个值</translation>
    </message>
    <message>
        <source>Unknown device type &quot;%1&quot;</source>
        <translation>未知的设备类型“%1”</translation>
    </message>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation>无法写入归档文件：未设置文件名</translation>
    </message>
    <message>
        <source>No output is registered for the device type &quot;%1&quot;</source>
        <translation>没有为设备类型“%1”注册输出</translation>
    </message>
    <message>
        <source>The layout of the report &quot;%1&quot; cannot be cleared while the report is running</source>
        <translation>报表运行期间，报表“%1”的布局不能被清除</translation>
    </message>
    <message>
        <source>The layout of the report &quot;%1&quot; cannot be replaced while the report is running</source>
        <translation>报表运行期间，报表“%1”的布局不能被替换</translation>
    </message>
</context>
<context>
    <name>ppTemplate</name>
    <message>
        <source>the caption of %1</source>
        <translation>%1 的标题</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt; holds the character %3, which XML cannot carry</source>
        <translation>&lt;%2&gt; 的属性“%1”包含字符 %3，XML 无法表示该字符</translation>
    </message>
    <message>
        <source>unknown attribute &quot;%1&quot; of &lt;%2&gt;</source>
        <translation>&lt;%2&gt; 的未知属性“%1”</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>超过 %1 个字符</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>“%1”不是整数</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 超出范围（%2 到 %3）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>“%1”不是数字</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>“%1”既不是 true 也不是 false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>“%1”不是 %2 之一</translation>
    </message>
    <message>
        <source>the data pipeline &quot;%1&quot; is not known</source>
        <translation>未知的数据管道“%1”</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt;: %3</source>
        <translation>&lt;%2&gt; 的属性“%1”：%3</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: line %2, column %3: %4</source>
        <translation>无法读取模板“%1”：第 %2 行，第 %3 列：%4</translation>
    </message>
    <message>
        <source>an entity reference is not allowed</source>
        <translation>不允许使用实体引用</translation>
    </message>
    <message>
        <source>a processing instruction is not allowed</source>
        <translation>不允许使用处理指令</translation>
    </message>
    <message>
        <source>the file ends too early (%1)</source>
        <translation>文件过早结束（%1）</translation>
    </message>
    <message>
        <source>unexpected text</source>
        <translation>意外的文本</translation>
    </message>
    <message>
        <source>a document type declaration is not allowed</source>
        <translation>不允许使用文档类型声明</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>文件过早结束</translation>
    </message>
    <message>
        <source>unexpected content</source>
        <translation>意外的内容</translation>
    </message>
    <message>
        <source>the text of &lt;%1&gt; is longer than %2 characters</source>
        <translation>&lt;%1&gt; 的文本超过 %2 个字符</translation>
    </message>
    <message>
        <source>the text of &lt;notes&gt; holds the character %1, which XML cannot carry</source>
        <translation>&lt;notes&gt; 的文本包含字符 %1，XML 无法表示该字符</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; inside a text</source>
        <translation>文本中有未知元素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; is not supported: templates are UTF-8</source>
        <translation>不支持编码“%1”：模板使用 UTF-8</translation>
    </message>
    <message>
        <source>the file holds no report layout (%1)</source>
        <translation>文件中没有报表布局（%1）</translation>
    </message>
    <message>
        <source>the file holds no report layout</source>
        <translation>文件中没有报表布局</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, not &lt;report&gt;</source>
        <translation>根元素是 &lt;%1&gt;，而不是 &lt;report&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; appears twice</source>
        <translation>&lt;%1&gt; 出现了两次</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;report&gt;</source>
        <translation>&lt;report&gt; 中有未知元素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>unexpected text after &lt;/report&gt;</source>
        <translation>&lt;/report&gt; 之后有意外的文本</translation>
    </message>
    <message>
        <source>unexpected content after &lt;/report&gt;</source>
        <translation>&lt;/report&gt; 之后有意外的内容</translation>
    </message>
    <message>
        <source>&lt;report&gt; has no attribute &quot;version&quot;</source>
        <translation>&lt;report&gt; 没有“version”属性</translation>
    </message>
    <message>
        <source>format version &quot;%1&quot; is not supported (expected %2)</source>
        <translation>不支持格式版本“%1”（应为 %2）</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;printerSetup&gt;</source>
        <translation>&lt;printerSetup&gt; 中有未知元素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;columnPositions&gt;</source>
        <translation>&lt;columnPositions&gt; 中有未知元素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>more than %1 column positions</source>
        <translation>列位置超过 %1 个</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;position&gt;</source>
        <translation>&lt;position&gt; 中有未知元素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>more than %1 objects in one band</source>
        <translation>一个带区中的对象超过 %1 个</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in a band</source>
        <translation>带区中有未知元素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;%2&gt;</source>
        <translation>&lt;%2&gt; 中有未知元素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 holds the character %2, which XML cannot carry</source>
        <translation>无法保存布局：%1 包含字符 %2，XML 无法表示该字符</translation>
    </message>
    <message>
        <source>attribute %1</source>
        <translation>属性 %1</translation>
    </message>
    <message>
        <source>The layout cannot be saved: attribute %1 is &quot;%2&quot;, which templates cannot hold</source>
        <translation>无法保存布局：属性 %1 的值为“%2”，模板无法保存该值</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 is a %2, which templates cannot hold</source>
        <translation>无法保存布局：%1 是 %2，模板无法保存这种对象</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is larger than %2 bytes</source>
        <translation>无法读取模板“%1”：文件大于 %2 字节</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is not UTF-8 text</source>
        <translation>无法读取模板“%1”：文件不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>The layout cannot be saved: the XML writer failed</source>
        <translation>无法保存布局：XML 写入器出错</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>找不到文件：</translation>
    </message>
    <message>
        <source>Cannot open the template &quot;%1&quot;: %2</source>
        <translation>无法打开模板“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: %2</source>
        <translation>无法读取模板“%1”：%2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>Cannot write the template &quot;%1&quot;: %2</source>
        <translation>无法写入模板“%1”：%2</translation>
    </message>
    <message>
        <source>no file name is set</source>
        <translation>未设置文件名</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has no attribute &quot;%2&quot;</source>
        <translation>&lt;%1&gt; 没有“%2”属性</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of the form #rrggbb or #aarrggbb</source>
        <translation>“%1”不是 #rrggbb / #aarrggbb 形式的颜色</translation>
    </message>
</context>
<context>
    <name>ppTextFit</name>
    <message>
        <source>A text box that wraps or shrinks can only be laid out with the font system of a graphical application</source>
        <translation>自动换行或缩小的文本框只能使用图形应用程序的字体系统进行排版</translation>
    </message>
</context>
</TS>
