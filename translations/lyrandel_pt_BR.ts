<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AlbumPicture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be used: %2.</source>
        <translation>Não é possível usar a imagem “%1”: %2.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>ela está vazia</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or WebP picture</source>
        <translation>não é uma imagem JPEG, PNG ou WebP</translation>
    </message>
    <message>
        <source>its header claims %1 x %2 pixels, more than a picture may have</source>
        <translation>o cabeçalho indica %1 x %2 pixels, mais do que uma imagem pode ter</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>ela está cortada</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>ela está danificada (%1)</translation>
    </message>
</context>
<context>
    <name>AlbumTags</name>
    <message>
        <source>not a music file with tags</source>
        <translation>não é um arquivo de música com etiquetas</translation>
    </message>
    <message>
        <source>its tags are too large</source>
        <translation>as etiquetas são grandes demais</translation>
    </message>
    <message>
        <source>its tags cannot be read</source>
        <translation>as etiquetas não podem ser lidas</translation>
    </message>
    <message>
        <source>Various Artists</source>
        <translation>Vários artistas</translation>
    </message>
</context>
<context>
    <name>BookletPlan</name>
    <message>
        <source>A booklet page of the index layout holds no track line</source>
        <translation>Uma página do encarte do layout de índice não contém nenhuma linha de faixa</translation>
    </message>
</context>
<context>
    <name>BookletText</name>
    <message>
        <source>Cannot create a temporary file in the folder &quot;%1&quot;</source>
        <translation>Não é possível criar um arquivo temporário na pasta “%1”</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; may be written to by every user and has no sticky bit: another user could replace the temporary file there. Set TMPDIR to a folder of your own.</source>
        <translation>A pasta temporária “%1” pode ser gravada por qualquer usuário e não tem o sticky bit: outro usuário poderia substituir o arquivo temporário nela. Defina TMPDIR como uma pasta só sua.</translation>
    </message>
</context>
<context>
    <name>CardTracks</name>
    <message numerus="yes">
        <source>… and %n more tracks</source>
        <translation>
            <numerusform>… e mais %n faixa</numerusform>
            <numerusform>… e mais %n faixas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoverFolders</name>
    <message>
        <source>… and %1 more folders</source>
        <translation>… e mais %1 pastas</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>An error occurred without a description</source>
        <translation>Ocorreu um erro sem descrição</translation>
    </message>
    <message>
        <source>An unexpected error of unknown kind occurred</source>
        <translation>Ocorreu um erro inesperado de tipo desconhecido</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>No installed font can draw the text of this layout (font &quot;%1&quot;): it would print as black boxes. Install the package %2 and start Lyrandel again.</source>
        <translation>Nenhuma fonte instalada consegue desenhar o texto deste layout (fonte “%1”): ele seria impresso como quadrados pretos. Instale o pacote %2 e inicie o Lyrandel novamente.</translation>
    </message>
</context>
<context>
    <name>LineText</name>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation>Uma lista de linhas não pode conter tantos bytes</translation>
    </message>
</context>
<context>
    <name>PageGeometry</name>
    <message>
        <source>The paper &quot;%1&quot; (%2 x %3 mm) is too small for %4 (%5 x %6 mm).</source>
        <translation>O papel “%1” (%2 x %3 mm) é pequeno demais para %4 (%5 x %6 mm).</translation>
    </message>
    <message>
        <source>two booklet pages side by side</source>
        <translation>duas páginas do encarte lado a lado</translation>
    </message>
    <message>
        <source>the booklet cover</source>
        <translation>a capa do encarte</translation>
    </message>
    <message>
        <source>the tray card</source>
        <translation>a contracapa</translation>
    </message>
    <message>
        <source> (%1 x %2 mm)</source>
        <translation> (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot;%3. Nothing was printed: choose one of its papers on the printer page.</source>
        <translation>A impressora “%1” não tem o papel “%2”%3. Nada foi impresso: escolha um dos papéis dela na página da impressora.</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>tem mais de %1 MB</translation>
    </message>
</context>
<context>
    <name>TDirectoryListBox</name>
    <message>
        <source>Cannot read the folder &quot;%1&quot;: %2</source>
        <translation>Não é possível ler a pasta “%1”: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>You need Microsoft&apos;s HTML Help to read this Help File. You can get it by installing the latest version of Internet Explorer.</source>
        <translation>Você precisa da Ajuda HTML da Microsoft para ler este arquivo de ajuda. Você pode obtê-la instalando a versão mais recente do Internet Explorer.</translation>
    </message>
    <message>
        <source>Or alternatively you can preview the print by pressing the Preview button
below. (You can print from the preview screen.)</source>
        <translation>Você também pode visualizar a impressão clicando no botão Visualizar
abaixo. (É possível imprimir a partir da tela de visualização.)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avançar &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Select the drive and starting directory that contains your music files.
You can also change the default extension from *.mp3 if you wish.

Click the Next button when you are ready and your selection will be
scanned for eligible files. This may take a few seconds.</source>
        <translation>Selecione a unidade e a pasta inicial com seus arquivos de música.
Você também pode trocar a extensão padrão *.mp3, se quiser.

Clique em Avançar quando estiver pronto, e sua seleção será varrida em
busca dos arquivos adequados. Isso pode levar alguns segundos.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File Mask</source>
        <translation>Máscara de arquivos</translation>
    </message>
    <message>
        <source>The following eligible files have been located. Click Next to continue.</source>
        <translation>Foram encontrados os arquivos abaixo. Clique em Avançar para continuar.</translation>
    </message>
    <message>
        <source>Check the Sequence Number Option if you want sequence numbers to be 
printed for each track. Most stand-alone devices that play MP3 files 
contained on a CD play them in sequence number order and allow you to 
navigate directly to a particular track if you know the sequence number .</source>
        <translation>Marque a opção de números de sequência se quiser imprimir um número
de sequência para cada faixa. A maioria dos aparelhos que tocam MP3
de um CD os toca na ordem desses números e permite ir direto a uma
faixa específica se você souber o número de sequência dela.</translation>
    </message>
    <message>
        <source>Print Sequence Numbers</source>
        <translation>Imprimir números</translation>
    </message>
    <message>
        <source>Now select the Printer and the paper size you will be using to print your
booklet.</source>
        <translation>Agora selecione a impressora e o tamanho de papel que usará para
imprimir o encarte.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Tamanho do papel</translation>
    </message>
    <message>
        <source>Then press the Next button to continue.</source>
        <translation>Depois clique no botão Avançar para continuar.</translation>
    </message>
    <message>
        <source>You can now print the fronts of the pages of your CD Jewel Case insert 
booklet containing a list of all the eligible tracks on your CD by pressing 
the Print Fronts button below.</source>
        <translation>Agora você pode imprimir as frentes das páginas do encarte da caixa do
seu CD, com a lista de todas as faixas do CD, clicando no botão Imprimir
frentes abaixo.</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Fronts</source>
        <translation>Imprimir frentes das páginas do encarte</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Fronts</source>
        <translation>Visualizar frentes das páginas do encarte</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the backs
of the pages of your insert booklet..</source>
        <translation>Depois de imprimir, clique no botão Avançar para seguir e imprimir os
versos das páginas do encarte.</translation>
    </message>
    <message>
        <source>Now reverse and reinsert the pages to print the backs of the pages of your 
CD Jewel Case insert booklet containing the list of all the eligible tracks on
your CD by pressing the Print Backs button below. You must reinsert the 
pages so that the page containing track 1 prints first.</source>
        <translation>Agora vire e recoloque as folhas para imprimir os versos das páginas do
encarte da caixa do seu CD, com a lista de todas as faixas do CD, clicando
no botão Imprimir versos abaixo. Recoloque as folhas de modo que a
página com a faixa 1 seja impressa primeiro.</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Page Backs</source>
        <translation>Imprimir versos das páginas do encarte</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Page Backs</source>
        <translation>Visualizar versos das páginas do encarte</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print a cover for
your track list insert booklet.</source>
        <translation>Depois de imprimir, clique no botão Avançar para seguir e imprimir uma
capa para o encarte com a lista de faixas.</translation>
    </message>
    <message>
        <source>The following eligible folders have been located. Click Next to continue.</source>
        <translation>Foram encontradas as pastas abaixo. Clique em Avançar para continuar.</translation>
    </message>
    <message>
        <source>Enter the name you want to assign to this CD, and details of the artist. 
What you enter here will appear on the front cover and on the spine of
the CD. </source>
        <translation>Digite o nome que deseja dar a este CD e os dados do artista.
O que você digitar aqui aparecerá na capa e na lombada
do CD.</translation>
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
        <translation>Agora você pode imprimir a capa do encarte da caixa do CD clicando no
botão Imprimir abaixo.</translation>
    </message>
    <message>
        <source>Print Jewel Case Insert Booklet Cover</source>
        <translation>Imprimir capa do encarte</translation>
    </message>
    <message>
        <source>Preview Jewel Case Insert Booklet Cover</source>
        <translation>Visualizar capa do encarte</translation>
    </message>
    <message>
        <source>Once printed you can press the Next button to carry on to print the back 
and spine for the CD Jewel Case.</source>
        <translation>Depois de imprimir, clique no botão Avançar para seguir e imprimir a
contracapa e as lombadas da caixa do CD.</translation>
    </message>
    <message>
        <source>You can now print your CD Jewel Case back and spine by pressing the Print 
button below.</source>
        <translation>Agora você pode imprimir a contracapa e as lombadas da caixa do seu CD
clicando no botão Imprimir abaixo.</translation>
    </message>
    <message>
        <source>Print Back and Spine</source>
        <translation>Imprimir contracapa</translation>
    </message>
    <message>
        <source>Preview Back and Spine</source>
        <translation>Visualizar contracapa</translation>
    </message>
    <message>
        <source>Once printed you can press the Close button to exit, or if you want to process
another CD you can press the &quot;New CD&quot; button to jump back to the start.</source>
        <translation>Depois de imprimir, clique em Fechar para sair ou, se quiser preparar outro
CD, clique no botão “Novo CD” para voltar ao início.</translation>
    </message>
    <message>
        <source>New CD</source>
        <translation>Novo CD</translation>
    </message>
    <message>
        <source>Eligible files</source>
        <translation>Arquivos encontrados</translation>
    </message>
    <message>
        <source>Eligible folders</source>
        <translation>Pastas encontradas</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has gone: it is no longer installed. The list of printers has been filled again; choose a printer on the printer page.</source>
        <translation>A impressora “%1” sumiu: ela não está mais instalada. A lista de impressoras foi preenchida novamente; escolha uma impressora na página da impressora.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Impressora padrão</translation>
    </message>
    <message>
        <source>Printed without it</source>
        <translation>Impresso sem imagem</translation>
    </message>
    <message>
        <source>Looking for one...</source>
        <translation>Procurando...</translation>
    </message>
    <message>
        <source>None found</source>
        <translation>Nenhuma encontrada</translation>
    </message>
    <message>
        <source>Choose the Album&apos;s Picture</source>
        <translation>Escolher a imagem do álbum</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sem imagem</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Escolher &amp;imagem...</translation>
    </message>
    <message>
        <source>Print &amp;without picture</source>
        <translation>Imprimir &amp;sem imagem</translation>
    </message>
    <message>
        <source>Album picture</source>
        <translation>Imagem do álbum</translation>
    </message>
    <message>
        <source>From the tags of
%1</source>
        <translation>Das etiquetas de
%1</translation>
    </message>
    <message>
        <source>From the file
%1</source>
        <translation>Do arquivo
%1</translation>
    </message>
    <message>
        <source>Booklet backs</source>
        <translation>Encarte versos</translation>
    </message>
    <message>
        <source>Booklet fronts</source>
        <translation>Encarte frentes</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Tray card</source>
        <translation>Contracapa</translation>
    </message>
</context>
<context>
    <name>general</name>
    <message>
        <source>The folder list cannot hold this many folders</source>
        <translation>A lista de pastas não pode conter tantas pastas</translation>
    </message>
</context>
<context>
    <name>hh</name>
    <message>
        <source>Cannot prepare the start of the help viewer.</source>
        <translation>Não é possível preparar o início do visualizador de ajuda.</translation>
    </message>
    <message>
        <source>The Exec line has an unterminated double quote: %1</source>
        <translation>A linha Exec tem uma aspa dupla não fechada: %1</translation>
    </message>
    <message>
        <source>The Exec line has an unterminated single quote: %1</source>
        <translation>A linha Exec tem uma aspa simples não fechada: %1</translation>
    </message>
    <message>
        <source>The Exec line names no program.</source>
        <translation>A linha Exec não indica nenhum programa.</translation>
    </message>
    <message>
        <source>Cannot start the help viewer %1: %2</source>
        <translation>Não é possível iniciar o visualizador de ajuda %1: %2</translation>
    </message>
</context>
<context>
    <name>packed</name>
    <message>
        <source>A line is too long for a line list</source>
        <translation>Uma linha é longa demais para uma lista de linhas</translation>
    </message>
    <message>
        <source>A line list cannot hold this many bytes</source>
        <translation>Uma lista de linhas não pode conter tantos bytes</translation>
    </message>
</context>
<context>
    <name>ppArchive</name>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation>Não é possível gravar o arquivo de arquivamento: nenhum nome de arquivo foi definido</translation>
    </message>
    <message>
        <source>Cannot write the archive file &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar o arquivo de arquivamento “%1”: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>é um link simbólico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>ppDevices</name>
    <message>
        <source>CUPS status 0x%1</source>
        <translation>Status do CUPS 0x%1</translation>
    </message>
    <message>
        <source>The print server &quot;%1&quot; cannot be reached. Nothing was printed.</source>
        <translation>Não é possível alcançar o servidor de impressão “%1”. Nada foi impresso.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot be used. Nothing was printed.</source>
        <translation>A impressora “%1” não pode ser usada. Nada foi impresso.</translation>
    </message>
    <message>
        <source>No printer is installed. Nothing was printed.</source>
        <translation>Nenhuma impressora está instalada. Nada foi impresso.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has no paper &quot;%2&quot; (%3 x %4 mm). Nothing was printed.</source>
        <translation>A impressora “%1” não tem o papel “%2” (%3 x %4 mm). Nada foi impresso.</translation>
    </message>
    <message>
        <source>No file name was given for the PDF file.</source>
        <translation>Nenhum nome foi informado para o arquivo PDF.</translation>
    </message>
    <message>
        <source>The report has no pages to write to &quot;%1&quot;.</source>
        <translation>O relatório não tem páginas para gravar em “%1”.</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar o arquivo PDF “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write the PDF file &quot;%1&quot;.</source>
        <translation>Não é possível gravar o arquivo PDF “%1”.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Visualizar impressão</translation>
    </message>
</context>
<context>
    <name>ppGenerator</name>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 MiB of drawn objects and text. Use fewer tracks, shorter names or a layout with fewer objects.</source>
        <translation>O relatório “%1” é grande demais para ser diagramado: suas páginas teriam mais de %2 MiB de objetos desenhados e texto. Use menos faixas, nomes mais curtos ou um layout com menos objetos.</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; is too large to lay out: its pages would hold more than %2 drawn objects. Use fewer tracks or a layout with fewer objects.</source>
        <translation>O relatório “%1” é grande demais para ser diagramado: suas páginas teriam mais de %2 objetos desenhados. Use menos faixas ou um layout com menos objetos.</translation>
    </message>
    <message>
        <source>The report cannot be laid out: not even one detail row fits into a column between the top margin and the bottom margin</source>
        <translation>O relatório não pode ser diagramado: nem uma única linha de detalhe cabe em uma coluna entre a margem superior e a margem inferior</translation>
    </message>
</context>
<context>
    <name>ppPreviewWindow</name>
    <message>
        <source>This page cannot be shown: %1</source>
        <translation>Não é possível mostrar esta página: %1</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primeira</translation>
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
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Página inteira</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Largura da página</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Page view</source>
        <translation>Visão da página</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ppReport</name>
    <message>
        <source>The report &quot;%1&quot; is already running: a second run cannot start inside the first</source>
        <translation>O relatório “%1” já está em execução: uma segunda execução não pode começar dentro da primeira</translation>
    </message>
    <message>
        <source>Column positions: %1 texts but %2 values</source>
        <translation>Posições de coluna: %1 textos, mas %2 valores</translation>
    </message>
    <message>
        <source>Unknown device type &quot;%1&quot;</source>
        <translation>Tipo de dispositivo desconhecido “%1”</translation>
    </message>
    <message>
        <source>Cannot write the archive file: no file name is set</source>
        <translation>Não é possível gravar o arquivo de arquivamento: nenhum nome de arquivo foi definido</translation>
    </message>
    <message>
        <source>No output is registered for the device type &quot;%1&quot;</source>
        <translation>Nenhuma saída está registrada para o tipo de dispositivo “%1”</translation>
    </message>
    <message>
        <source>The layout of the report &quot;%1&quot; cannot be cleared while the report is running</source>
        <translation>O layout do relatório “%1” não pode ser limpo enquanto o relatório está em execução</translation>
    </message>
    <message>
        <source>The layout of the report &quot;%1&quot; cannot be replaced while the report is running</source>
        <translation>O layout do relatório “%1” não pode ser substituído enquanto o relatório está em execução</translation>
    </message>
</context>
<context>
    <name>ppTemplate</name>
    <message>
        <source>the caption of %1</source>
        <translation>o rótulo de %1</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt; holds the character %3, which XML cannot carry</source>
        <translation>o atributo “%1” de &lt;%2&gt; contém o caractere %3, que o XML não consegue representar</translation>
    </message>
    <message>
        <source>unknown attribute &quot;%1&quot; of &lt;%2&gt;</source>
        <translation>atributo desconhecido “%1” de &lt;%2&gt;</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>“%1” não é um número inteiro</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 está fora do intervalo (%2 a %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>“%1” não é um número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>“%1” não é true nem false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>“%1” não é um de %2</translation>
    </message>
    <message>
        <source>the data pipeline &quot;%1&quot; is not known</source>
        <translation>o pipeline de dados “%1” é desconhecido</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; of &lt;%2&gt;: %3</source>
        <translation>atributo “%1” de &lt;%2&gt;: %3</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: line %2, column %3: %4</source>
        <translation>Não é possível ler o modelo “%1”: linha %2, coluna %3: %4</translation>
    </message>
    <message>
        <source>an entity reference is not allowed</source>
        <translation>uma referência de entidade não é permitida</translation>
    </message>
    <message>
        <source>a processing instruction is not allowed</source>
        <translation>uma instrução de processamento não é permitida</translation>
    </message>
    <message>
        <source>the file ends too early (%1)</source>
        <translation>o arquivo termina cedo demais (%1)</translation>
    </message>
    <message>
        <source>unexpected text</source>
        <translation>texto inesperado</translation>
    </message>
    <message>
        <source>a document type declaration is not allowed</source>
        <translation>uma declaração de tipo de documento não é permitida</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>o arquivo termina cedo demais</translation>
    </message>
    <message>
        <source>unexpected content</source>
        <translation>conteúdo inesperado</translation>
    </message>
    <message>
        <source>the text of &lt;%1&gt; is longer than %2 characters</source>
        <translation>o texto de &lt;%1&gt; tem mais de %2 caracteres</translation>
    </message>
    <message>
        <source>the text of &lt;notes&gt; holds the character %1, which XML cannot carry</source>
        <translation>o texto de &lt;notes&gt; contém o caractere %1, que o XML não consegue representar</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; inside a text</source>
        <translation>elemento desconhecido &lt;%1&gt; dentro de um texto</translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; is not supported: templates are UTF-8</source>
        <translation>a codificação “%1” não é suportada: os modelos são UTF-8</translation>
    </message>
    <message>
        <source>the file holds no report layout (%1)</source>
        <translation>o arquivo não contém nenhum layout de relatório (%1)</translation>
    </message>
    <message>
        <source>the file holds no report layout</source>
        <translation>o arquivo não contém nenhum layout de relatório</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, not &lt;report&gt;</source>
        <translation>o elemento raiz é &lt;%1&gt;, não &lt;report&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; appears twice</source>
        <translation>&lt;%1&gt; aparece duas vezes</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;report&gt;</source>
        <translation>elemento desconhecido &lt;%1&gt; em &lt;report&gt;</translation>
    </message>
    <message>
        <source>unexpected text after &lt;/report&gt;</source>
        <translation>texto inesperado depois de &lt;/report&gt;</translation>
    </message>
    <message>
        <source>unexpected content after &lt;/report&gt;</source>
        <translation>conteúdo inesperado depois de &lt;/report&gt;</translation>
    </message>
    <message>
        <source>&lt;report&gt; has no attribute &quot;version&quot;</source>
        <translation>&lt;report&gt; não tem o atributo “version”</translation>
    </message>
    <message>
        <source>format version &quot;%1&quot; is not supported (expected %2)</source>
        <translation>a versão de formato “%1” não é suportada (esperada %2)</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;printerSetup&gt;</source>
        <translation>elemento desconhecido &lt;%1&gt; em &lt;printerSetup&gt;</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;columnPositions&gt;</source>
        <translation>elemento desconhecido &lt;%1&gt; em &lt;columnPositions&gt;</translation>
    </message>
    <message>
        <source>more than %1 column positions</source>
        <translation>mais de %1 posições de coluna</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;position&gt;</source>
        <translation>elemento desconhecido &lt;%1&gt; em &lt;position&gt;</translation>
    </message>
    <message>
        <source>more than %1 objects in one band</source>
        <translation>mais de %1 objetos em uma faixa do layout</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in a band</source>
        <translation>elemento desconhecido &lt;%1&gt; em uma faixa do layout</translation>
    </message>
    <message>
        <source>unknown element &lt;%1&gt; in &lt;%2&gt;</source>
        <translation>elemento desconhecido &lt;%1&gt; em &lt;%2&gt;</translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 holds the character %2, which XML cannot carry</source>
        <translation>O layout não pode ser salvo: %1 contém o caractere %2, que o XML não consegue representar</translation>
    </message>
    <message>
        <source>attribute %1</source>
        <translation>o atributo %1</translation>
    </message>
    <message>
        <source>The layout cannot be saved: attribute %1 is &quot;%2&quot;, which templates cannot hold</source>
        <translation>O layout não pode ser salvo: o atributo %1 é “%2”, que os modelos não podem conter</translation>
    </message>
    <message>
        <source>the notes</source>
        <translation>as notas</translation>
    </message>
    <message>
        <source>The layout cannot be saved: %1 is a %2, which templates cannot hold</source>
        <translation>O layout não pode ser salvo: %1 é um %2, que os modelos não podem conter</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is larger than %2 bytes</source>
        <translation>Não é possível ler o modelo “%1”: o arquivo tem mais de %2 bytes</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: the file is not UTF-8 text</source>
        <translation>Não é possível ler o modelo “%1”: o arquivo não é texto UTF-8</translation>
    </message>
    <message>
        <source>The layout cannot be saved: the XML writer failed</source>
        <translation>O layout não pode ser salvo: a gravação do XML falhou</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>Arquivo não encontrado: </translation>
    </message>
    <message>
        <source>Cannot open the template &quot;%1&quot;: %2</source>
        <translation>Não é possível abrir o modelo “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot read the template &quot;%1&quot;: %2</source>
        <translation>Não é possível ler o modelo “%1”: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot write the template &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar o modelo “%1”: %2</translation>
    </message>
    <message>
        <source>no file name is set</source>
        <translation>nenhum nome de arquivo foi definido</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has no attribute &quot;%2&quot;</source>
        <translation>&lt;%1&gt; não tem o atributo “%2”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour of the form #rrggbb or #aarrggbb</source>
        <translation>“%1” não é uma cor no formato #rrggbb ou #aarrggbb</translation>
    </message>
</context>
<context>
    <name>ppTextFit</name>
    <message>
        <source>A text box that wraps or shrinks can only be laid out with the font system of a graphical application</source>
        <translation>Uma caixa de texto que quebra linhas ou encolhe só pode ser diagramada com o sistema de fontes de um aplicativo gráfico</translation>
    </message>
</context>
</TS>
