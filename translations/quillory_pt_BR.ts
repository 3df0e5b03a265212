<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Quillory</source>
        <extracomment>The game&apos;s name</extracomment>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>version 1.1</source>
        <translation>versão 1.1</translation>
    </message>
    <message>
        <source>Made by </source>
        <extracomment>Followed by the maker&apos;s name</extracomment>
        <translation>Por </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later.
Pictures: Noto Emoji art (Apache-2.0) from the Noto Color Emoji font (OFL-1.1).
Speech: eSpeak NG.</source>
        <extracomment>The licence and where the pictures and the voice come from; keep the names of the licences, the font and the speech engine as they are</extracomment>
        <translation>Software livre sob a GNU GPL, versão 3 ou posterior.
Imagens: arte Noto Emoji (Apache-2.0) da fonte Noto Color Emoji (OFL-1.1).
Voz: eSpeak NG.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <extracomment>What clicking the maker&apos;s name does</extracomment>
        <translation>Abre a página do autor</translation>
    </message>
</context>
<context>
    <name>Asker</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>Abrir imagens</translation>
    </message>
    <message>
        <source>Recordings (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Gravações (%1)</translation>
    </message>
    <message>
        <source>Add recording</source>
        <translation>Adicionar gravação</translation>
    </message>
    <message>
        <source>Spreadsheet exports (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Tabelas exportadas de planilhas (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the pattern that every file matches.</extracomment>
        <translation>Todos os arquivos (%1)</translation>
    </message>
    <message>
        <source>Import levels</source>
        <translation>Importar fases</translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>Pictures of the level</source>
        <translation>Imagens da fase</translation>
    </message>
</context>
<context>
    <name>ChoicePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Palavra:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>the word under the picture</source>
        <translation>a palavra embaixo da imagem</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <source>The child reads the four words under the picture and chooses the one that names it; the game says the word after the answer.</source>
        <translation>A criança lê as quatro palavras embaixo da imagem e escolhe a que dá nome a ela; depois da resposta, o jogo fala a palavra.</translation>
    </message>
    <message>
        <source>The four words; mark the right one</source>
        <translation>As quatro palavras; marque a certa</translation>
    </message>
    <message>
        <source>Word 1 is the right one</source>
        <translation>A palavra 1 é a certa</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Word 1</source>
        <translation>Palavra 1</translation>
    </message>
    <message>
        <source>Word 2 is the right one</source>
        <translation>A palavra 2 é a certa</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Word 2</source>
        <translation>Palavra 2</translation>
    </message>
    <message>
        <source>Word 3 is the right one</source>
        <translation>A palavra 3 é a certa</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Word 3</source>
        <translation>Palavra 3</translation>
    </message>
    <message>
        <source>Word 4 is the right one</source>
        <translation>A palavra 4 é a certa</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Word 4</source>
        <translation>Palavra 4</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Salvar fase</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Quillory</source>
        <extracomment>The game&apos;s name in menus; keep it as it is unless the game is known by another name in your language</extracomment>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>English Word Game</source>
        <extracomment>The kind of program, shown in menus under the name</extracomment>
        <translation>Jogo de palavras em inglês</translation>
    </message>
    <message>
        <source>Practise English words and sentences with pictures and speech</source>
        <translation>Pratique palavras e frases em inglês com imagens e voz</translation>
    </message>
    <message>
        <source>English;words;vocabulary;sentences;learning;children;</source>
        <extracomment>Words a menu search finds the game by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>inglês;palavras;vocabulário;frases;aprender;crianças;</translation>
    </message>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Editor de fases do Quillory</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Editor de fases</translation>
    </message>
    <message>
        <source>Make and change Quillory&apos;s picture and sentence levels for a child</source>
        <translation>Crie e altere as fases de imagens e de frases do Quillory para crianças</translation>
    </message>
    <message>
        <source>English;words;levels;teacher;parents;import;spreadsheet;</source>
        <extracomment>Words a menu search finds the editor by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>inglês;palavras;fases;professor;pais;importar;planilha;</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Editor de fases do Quillory</translation>
    </message>
    <message>
        <source>Makes and changes the levels of a Quillory game data folder.</source>
        <translation>Cria e altera as fases de uma pasta de dados do Quillory.</translation>
    </message>
    <message>
        <source>The game data folder (default: the one the game&apos;s launcher uses).</source>
        <translation>A pasta de dados do jogo (padrão: a que o inicializador do jogo usa).</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Fase</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source>Filter by word</source>
        <translation>Filtrar por palavra</translation>
    </message>
    <message>
        <source>Filter by word (Ctrl+F)</source>
        <translation>Filtrar por palavra (Ctrl+F)</translation>
    </message>
    <message>
        <source>Filter by problem</source>
        <translation>Filtrar por problema</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Todas as fases</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>Com problemas</translation>
    </message>
    <message>
        <source>Without problems</source>
        <translation>Sem problemas</translation>
    </message>
    <message>
        <source>Close the note</source>
        <translation>Fechar o aviso</translation>
    </message>
    <message>
        <source>How the game shows it</source>
        <translation>Como o jogo mostra</translation>
    </message>
    <message>
        <source>&amp;Open game folder…</source>
        <translation>&amp;Abrir pasta do jogo…</translation>
    </message>
    <message>
        <source>&amp;Import levels…</source>
        <translation>&amp;Importar fases…</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Salvar fase</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>New &amp;picture level</source>
        <translation>Nova fase de &amp;imagens</translation>
    </message>
    <message>
        <source>New &amp;sentence level</source>
        <translation>Nova fase de &amp;frase</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplicar</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <translation>E&amp;xcluir…</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step that Undo takes back, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step that Redo does again, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Open a game folder</source>
        <translation>Abrir uma pasta do jogo</translation>
    </message>
    <message>
        <source>Quillory Level Editor - %1</source>
        <extracomment>%1 is the game folder that is open.</extracomment>
        <translation>Editor de fases do Quillory - %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>In GameData/Levels, %1.</source>
        <translation>Em GameData/Levels, %1.</translation>
    </message>
    <message>
        <source>This folder had no levels yet, so it now has the starter levels.</source>
        <translation>Esta pasta ainda não tinha fases, então agora tem as fases iniciais.</translation>
    </message>
    <message>
        <source>Level %1 has changes that are not saved.</source>
        <translation>A fase %1 tem alterações não salvas.</translation>
    </message>
    <message>
        <source>The new level is not saved.</source>
        <translation>A fase nova não está salva.</translation>
    </message>
    <message>
        <source>Leave them, and lose them?</source>
        <translation>Sair e perder as alterações?</translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation>Sair sem salvar</translation>
    </message>
    <message>
        <source>Level %1 cannot be edited here: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>A fase %1 não pode ser editada aqui: %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Fase %1</translation>
    </message>
    <message>
        <source>&amp;Save as level %1</source>
        <translation>&amp;Salvar como fase %1</translation>
    </message>
    <message>
        <source>&amp;Save level %1</source>
        <translation>&amp;Salvar fase %1</translation>
    </message>
    <message>
        <source>Level %1 is saved. A game that is running shows it after a press on its reload icon.</source>
        <translation>A fase %1 foi salva. Se o jogo estiver aberto, ela vai aparecer depois de um clique no ícone de recarregar.</translation>
    </message>
    <message>
        <source>The game would refuse this level, so it was not saved:
%1</source>
        <extracomment>%1 lists the problems, one a line.</extracomment>
        <translation>O jogo recusaria esta fase, então ela não foi salva:
%1</translation>
    </message>
    <message>
        <source>The level was not saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>A fase não foi salva: %1</translation>
    </message>
    <message>
        <source>Level %1 is a copy of level %2.</source>
        <translation>A fase %1 é uma cópia da fase %2.</translation>
    </message>
    <message>
        <source>The levels after it move down one place. Undo brings it back.</source>
        <translation>As fases seguintes passam para o número anterior. Desfazer traz a fase de volta.</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>The button that deletes the level.</extracomment>
        <translation>Excluir a fase %1</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>A biblioteca de imagens não está instalada.</translation>
    </message>
    <message>
        <source>%1 was not added as the recording: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as a clause.</extracomment>
        <translation>%1 não foi adicionado como gravação: %2.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause.</extracomment>
        <translation>Não é possível tocar a gravação: %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tip: %1 is what the button does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>New picture level, to be level %1</source>
        <translation>Nova fase de imagens, será a fase %1</translation>
    </message>
    <message>
        <source>New sentence level, to be level %1</source>
        <translation>Nova fase de frase, será a fase %1</translation>
    </message>
    <message>
        <source>Level %1, a picture level</source>
        <translation>Fase %1, de imagens</translation>
    </message>
    <message>
        <source>Level %1, a sentence level</source>
        <translation>Fase %1, de frase</translation>
    </message>
    <message>
        <source>Delete level %1?</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>Excluir a fase %1?</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)?</source>
        <translation>Excluir a fase %1 (%2)?</translation>
    </message>
    <message>
        <source>Level %1 is deleted.</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>A fase %1 foi excluída.</translation>
    </message>
    <message>
        <source>Level %1 (%2) is deleted.</source>
        <translation>A fase %1 (%2) foi excluída.</translation>
    </message>
    <message>
        <source>1 level imported from level %1 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>1 fase importada a partir da fase %1. Se o jogo estiver aberto, ela vai aparecer depois de um clique no ícone de recarregar.</translation>
    </message>
    <message>
        <source>%1 levels imported from level %2 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>%1 fases importadas a partir da fase %2. Se o jogo estiver aberto, elas vão aparecer depois de um clique no ícone de recarregar.</translation>
    </message>
    <message>
        <source>New spelli&amp;ng level</source>
        <translation>Nova fase de so&amp;letrar</translation>
    </message>
    <message>
        <source>New word &amp;order level</source>
        <translation>Nova fase de &amp;ordenar palavras</translation>
    </message>
    <message>
        <source>New &amp;reading level</source>
        <translation>Nova fase de escolher a &amp;palavra</translation>
    </message>
    <message>
        <source>Other kinds</source>
        <extracomment>The toolbar button whose menu makes a spelling, word order or reading level.</extracomment>
        <translation>Outros tipos</translation>
    </message>
    <message>
        <source>New level of another kind</source>
        <translation>Nova fase de outro tipo</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A level&apos;s type in the list: the child builds a word from its letters.</extracomment>
        <translation>Soletrar</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A level&apos;s type in the list: the child puts a sentence&apos;s words in order.</extracomment>
        <translation>Ordenar palavras</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A level&apos;s type in the list: the child reads four words and chooses the one the picture shows.</extracomment>
        <translation>Escolher a palavra</translation>
    </message>
    <message>
        <source>New spelling level, to be level %1</source>
        <translation>Nova fase de soletrar, será a fase %1</translation>
    </message>
    <message>
        <source>New word order level, to be level %1</source>
        <translation>Nova fase de ordenar palavras, será a fase %1</translation>
    </message>
    <message>
        <source>New reading level, to be level %1</source>
        <translation>Nova fase de escolher a palavra, será a fase %1</translation>
    </message>
    <message>
        <source>Level %1, a spelling level</source>
        <translation>Fase %1, de soletrar</translation>
    </message>
    <message>
        <source>Level %1, a word order level</source>
        <translation>Fase %1, de ordenar palavras</translation>
    </message>
    <message>
        <source>Level %1, a reading level</source>
        <translation>Fase %1, de escolher a palavra</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text as written.</extracomment>
        <translation>&quot;%1&quot; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica inválida</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason (a sentence).</extracomment>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>%1, ProgID: &quot;%2&quot;</source>
        <extracomment>%1 is the speech engine&apos;s reason, %2 the voice&apos;s programmatic identifier.</extracomment>
        <translation>%1, ProgID: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Sem memória</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>Level %1</source>
        <translation>Fase %1</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>Muito bem!</translation>
    </message>
    <message>
        <source>There is no next level. Returning home...</source>
        <translation>Não há mais fases. Voltando ao início...</translation>
    </message>
    <message>
        <source>Sorry, but thats not right.</source>
        <translation>Ops! Não está certo.</translation>
    </message>
    <message>
        <source>Sorry, you dont have enugh tokens.</source>
        <translation>Que pena, você não tem moedas suficientes.</translation>
    </message>
    <message>
        <source>Hello!</source>
        <translation>Olá!</translation>
    </message>
    <message>
        <source>The voice for %1 is not installed, so the game speaks English only. Installing eSpeak NG&apos;s voices (the espeak-ng-data package) brings it.</source>
        <translation>A voz para %1 não está instalada, então o jogo só fala em inglês. Para tê-la, instale as vozes do eSpeak NG (o pacote espeak-ng-data).</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Não é possível ler a pasta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot move a folder to %1: %2.</source>
        <translation>Não é possível mover uma pasta para %1: %2.</translation>
    </message>
    <message>
        <source>Cannot put the new folder in place of %1: %2.</source>
        <translation>Não é possível colocar a pasta nova no lugar de %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2.</source>
        <translation>Não é possível copiar %1 para %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Não é possível ler %1: %2.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>Não é possível criar a pasta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy the link %1: %2.</source>
        <translation>Não é possível copiar o link %1: %2.</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was a file, not a level folder</source>
        <translation>GameData/Levels/%1 era um arquivo, não uma pasta de fase</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads back to itself</source>
        <translation>GameData/Levels/%1 era o link %1 -&gt; %2, que aponta para si mesmo</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads nowhere (%3)</source>
        <extracomment>%3 is what the system says about the link&apos;s target.</extracomment>
        <translation>GameData/Levels/%1 era o link %1 -&gt; %2, que não leva a lugar nenhum (%3)</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads to no folder</source>
        <translation>GameData/Levels/%1 era o link %1 -&gt; %2, que não leva a nenhuma pasta</translation>
    </message>
    <message>
        <source>%1; level %2 takes its place, and Undo brings it back.</source>
        <extracomment>%1 says what the name was (&quot;GameData/Levels/3 was a file, not a level folder&quot;).</extracomment>
        <translation>%1; a fase %2 toma o lugar, e Desfazer traz de volta.</translation>
    </message>
    <message>
        <source>The answers cannot follow their levels: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>As respostas não podem acompanhar suas fases: %1</translation>
    </message>
    <message>
        <source>The recording %1 is not a WAV, FLAC, Ogg or MP3 file.</source>
        <translation>A gravação %1 não é um arquivo WAV, FLAC, Ogg ou MP3.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2.</source>
        <translation>Não é possível gravar na pasta %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: its hidden work folder keeps disappearing.</source>
        <translation>Não é possível gravar na pasta %1: a pasta de trabalho oculta dela continua desaparecendo.</translation>
    </message>
    <message>
        <source>Cannot make a folder in %1: %2.</source>
        <translation>Não é possível criar uma pasta em %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Não é possível criar a pasta %1: %2.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>Não existe a fase %1.</translation>
    </message>
    <message>
        <source>Level %1 would leave a gap after level %2 that players cannot cross; the next level is %3.</source>
        <translation>A fase %1 deixaria um buraco depois da fase %2 que os jogadores não conseguem atravessar; a próxima fase é a %3.</translation>
    </message>
    <message>
        <source>Level %1 exists already; say that it may be replaced, or choose another number.</source>
        <translation>A fase %1 já existe; diga que ela pode ser substituída ou escolha outro número.</translation>
    </message>
    <message>
        <source>Level %1 cannot be saved: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>Não é possível salvar a fase %1: %2</translation>
    </message>
    <message>
        <source>Save level %1</source>
        <extracomment>An undo step: Edit &gt; Undo Save level 4.</extracomment>
        <translation>Salvar fase %1</translation>
    </message>
    <message>
        <source>New level %1</source>
        <extracomment>An undo step: Edit &gt; Undo New level 4.</extracomment>
        <translation>Nova fase %1</translation>
    </message>
    <message>
        <source>New levels can go from level 1 to level %1, not at %2.</source>
        <translation>Fases novas podem ir da fase 1 à fase %1, não na %2.</translation>
    </message>
    <message>
        <source>There are no levels to add.</source>
        <translation>Não há fases para adicionar.</translation>
    </message>
    <message>
        <source>So many levels would pass the largest level number.</source>
        <translation>Tantas fases passariam do maior número de fase.</translation>
    </message>
    <message>
        <source>The level cannot be saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Não é possível salvar a fase: %1</translation>
    </message>
    <message>
        <source>New level %1 cannot be saved: %2</source>
        <extracomment>%1 is the level&apos;s place among those being added; %2 says why.</extracomment>
        <translation>Não é possível salvar a nova fase %1: %2</translation>
    </message>
    <message>
        <source>Add %1 levels</source>
        <extracomment>An undo step; never fewer than two levels.</extracomment>
        <translation>Adicionar %1 fases</translation>
    </message>
    <message>
        <source>The copy can go from level 1 to level %1.</source>
        <translation>A cópia pode ir da fase 1 à fase %1.</translation>
    </message>
    <message>
        <source>Duplicate level %1 as level %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>Duplicar a fase %1 como fase %2</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>An undo step.</extracomment>
        <translation>Excluir a fase %1</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)</source>
        <extracomment>An undo step; %2 is the level&apos;s word or sentence.</extracomment>
        <translation>Excluir a fase %1 (%2)</translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>Mover a fase %1 para %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Não é possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <extracomment>%1 is a picture file, %2 why it cannot be stored.</extracomment>
        <translation>Não é possível guardar a imagem %1: %2.</translation>
    </message>
</context>
<context>
    <name>Glosses</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of a level&apos;s glosses file; %2 says what is wrong with it.</extracomment>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>não é texto UTF-8</translation>
    </message>
    <message>
        <source>it is not a language, a tab and the meaning</source>
        <translation>não é um idioma, uma tabulação e o significado</translation>
    </message>
    <message>
        <source>the language is not a language code</source>
        <translation>o idioma não é um código de idioma</translation>
    </message>
    <message>
        <source>the meaning is empty</source>
        <translation>o significado está vazio</translation>
    </message>
    <message>
        <source>the meaning is longer than 60 characters</source>
        <translation>o significado tem mais de 60 caracteres</translation>
    </message>
    <message>
        <source>the meaning holds control characters</source>
        <translation>o significado contém caracteres de controle</translation>
    </message>
    <message>
        <source>the language has a meaning already</source>
        <translation>o idioma já tem um significado</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>não pode ser aberto</translation>
    </message>
    <message>
        <source>it is larger than 64 KB</source>
        <translation>tem mais de 64 KB</translation>
    </message>
</context>
<context>
    <name>Greetings</name>
    <message>
        <source>Hello Again!</source>
        <translation>Olá de novo!</translation>
    </message>
    <message>
        <source>Welcome Back!</source>
        <translation>Que bom te ver!</translation>
    </message>
    <message>
        <source>Welcome Back, Pal!</source>
        <translation>Que alegria te ver!</translation>
    </message>
    <message>
        <source>Greetings!</source>
        <translation>Saudações!</translation>
    </message>
    <message>
        <source>Hi there!</source>
        <translation>Oi, tudo bem?</translation>
    </message>
</context>
<context>
    <name>GrownUpsDialog</name>
    <message>
        <source>Grown-ups</source>
        <translation>Adultos</translation>
    </message>
    <message>
        <source>For grown-ups: hold this button for three seconds.</source>
        <translation>Para adultos: segure este botão por três segundos.</translation>
    </message>
    <message>
        <source>Hold for three seconds</source>
        <translation>Segure por três segundos</translation>
    </message>
    <message>
        <source>Hold it down with the mouse, Space or Enter for three seconds to open the grown-ups&apos; page</source>
        <translation>Segure com o mouse, Espaço ou Enter por três segundos para abrir a página dos adultos</translation>
    </message>
    <message>
        <source>Hold this button</source>
        <translation>Segure este botão</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the tabs (Players, Progress) for a screen reader</extracomment>
        <translation>Seções</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Tab title: the list of players
----------
The name of the list of players for a screen reader</extracomment>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagem:</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The group of pictures a player can be shown with</extracomment>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Cat</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Floresta</translation>
    </message>
    <message>
        <source>Castle</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Castelo</translation>
    </message>
    <message>
        <source>Meadow</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Book</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Livro</translation>
    </message>
    <message>
        <source>Coins</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Moedas</translation>
    </message>
    <message>
        <source>Add player</source>
        <translation>Adicionar jogador</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>Salvar nome e imagem</translation>
    </message>
    <message>
        <source>Remove player</source>
        <translation>Remover jogador</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <extracomment>Button: remove the player after all</extracomment>
        <translation>Sim, remover</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Button: keep the player (do not remove them)</extracomment>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Tab title: what each player has learnt</extracomment>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Each player&apos;s answers will show here.</source>
        <translation>As respostas de cada jogador vão aparecer aqui.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the grown-ups&apos; page</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>Above the list of languages a player&apos;s screens can be in</extracomment>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of the game&apos;s screens while this player plays</source>
        <translation>O idioma das telas do jogo enquanto este jogador joga</translation>
    </message>
    <message>
        <source>The list of players could not be read, so players cannot be changed now.</source>
        <translation>Não foi possível ler a lista de jogadores, então os jogadores não podem ser alterados agora.</translation>
    </message>
    <message>
        <source>Use the computer&apos;s language</source>
        <translation>Usar o idioma do computador</translation>
    </message>
    <message>
        <source>%1 plays in the computer&apos;s language.</source>
        <translation>%1 joga no idioma do computador.</translation>
    </message>
    <message>
        <source>%1 plays in %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a language&apos;s name in itself (&quot;Deutsch&quot;)</extracomment>
        <translation>%1 joga em %2.</translation>
    </message>
    <message>
        <source>There can be at most %1 players.</source>
        <extracomment>%1 is the most players there can be (more than one)</extracomment>
        <translation>Pode haver no máximo %1 jogadores.</translation>
    </message>
    <message>
        <source>Please type the new player&apos;s name first.</source>
        <translation>Digite primeiro o nome do novo jogador.</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <extracomment>%1 is the new player&apos;s name</extracomment>
        <translation>Jogador adicionado: %1.</translation>
    </message>
    <message>
        <source>A name cannot be empty. The player keeps their name.</source>
        <translation>O nome não pode ficar vazio. O jogador mantém o nome.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>The player&apos;s new name and picture were saved</extracomment>
        <translation>Salvo.</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>O último jogador não pode ser removido.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases stay on this computer.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>Remover %1? As moedas e compras ficam neste computador.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases will be deleted.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>Remover %1? As moedas e compras serão apagadas.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <extracomment>%1 is the removed player&apos;s name</extracomment>
        <translation>Jogador removido: %1.</translation>
    </message>
    <message>
        <source>The game speaks:</source>
        <extracomment>Above the list of languages the game speaks to a player in</extracomment>
        <translation>O jogo fala:</translation>
    </message>
    <message>
        <source>The game speaks</source>
        <translation>O jogo fala</translation>
    </message>
    <message>
        <source>In which language the game says its instructions and praise to this player. The English words being learnt are always said in English.</source>
        <translation>O idioma em que o jogo dá as instruções e os elogios a este jogador. As palavras em inglês que estão sendo aprendidas são sempre faladas em inglês.</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Só inglês</translation>
    </message>
    <message>
        <source>My language, then English</source>
        <translation>Meu idioma e depois inglês</translation>
    </message>
    <message>
        <source>English, then my language</source>
        <translation>Inglês e depois meu idioma</translation>
    </message>
    <message>
        <source>My language only</source>
        <translation>Só meu idioma</translation>
    </message>
    <message>
        <source>The game speaks to %1: %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 one of the choices of &quot;The game speaks:&quot;</extracomment>
        <translation>O jogo fala com %1: %2.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no picture library to fill the other cells from.</source>
        <translation>Não há biblioteca de imagens para preencher as outras células.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; give a picture file in the picture column.</source>
        <extracomment>&quot;picture column&quot;: the column the table&apos;s header row names &quot;picture&quot;.</extracomment>
        <translation>A biblioteca de imagens não tem imagem de &quot;%1&quot;; indique um arquivo de imagem na coluna &quot;picture&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a picture file beside the table nor a word of the picture library.</source>
        <translation>&quot;%1&quot; não é um arquivo de imagem ao lado da tabela nem uma palavra da biblioteca de imagens.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a sentence level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a sentence level needs.</extracomment>
        <translation>
            <numerusform>Tem %n outra palavra; uma fase de frase precisa de %1.</numerusform>
            <numerusform>Tem %n outras palavras; uma fase de frase precisa de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The header row names a column &quot;%1&quot; that the import does not know; the columns are: %2.</source>
        <extracomment>%2 lists the columns&apos; names as a table must write them.</extracomment>
        <translation>A linha de cabeçalho nomeia uma coluna &quot;%1&quot; que a importação não conhece; as colunas são: %2.</translation>
    </message>
    <message>
        <source>The header row names the column &quot;%1&quot; twice.</source>
        <translation>A linha de cabeçalho nomeia a coluna &quot;%1&quot; duas vezes.</translation>
    </message>
    <message>
        <source>The header row names neither a &quot;word&quot; nor a &quot;sentence&quot; column; the columns are: %1.</source>
        <extracomment>&quot;word&quot; and &quot;sentence&quot; are names a table must write as they are; %1 lists the columns&apos; names.</extracomment>
        <translation>A linha de cabeçalho não nomeia nenhuma coluna &quot;word&quot; nem &quot;sentence&quot;; as colunas são: %1.</translation>
    </message>
    <message>
        <source>It has both a word and a sentence; put each level in a row of its own.</source>
        <translation>Tem uma palavra e também uma frase; coloque cada fase em uma linha própria.</translation>
    </message>
    <message>
        <source>It has neither a word nor a sentence.</source>
        <translation>Não tem nem palavra nem frase.</translation>
    </message>
    <message>
        <source>It has a value in a column the header row does not name.</source>
        <translation>Tem um valor em uma coluna que a linha de cabeçalho não nomeia.</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a row to import comes from: its line in the table.</extracomment>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>Não é possível ler a pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The folder holds no PNG, JPEG, WebP or SVG pictures.</source>
        <translation>A pasta não contém imagens PNG, JPEG, WebP nem SVG.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a choice level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a choice level needs.</extracomment>
        <translation>
            <numerusform>Tem %n outra palavra; uma fase de escolher a palavra precisa de %1.</numerusform>
            <numerusform>Tem %n outras palavras; uma fase de escolher a palavra precisa de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no picture library to choose the other words from.</source>
        <translation>Não há biblioteca de imagens para escolher as outras palavras.</translation>
    </message>
    <message>
        <source>A &quot;kind&quot; column may say what each row is: %1.</source>
        <translation>Uma coluna &quot;kind&quot; pode dizer o que é cada linha: %1.</translation>
    </message>
    <message>
        <source>Its kind &quot;%1&quot; is none the import knows; the kinds are: %2.</source>
        <extracomment>%1 is the row&apos;s kind as the table writes it; %2 lists the kinds&apos; names, which a table must write as they are.</extracomment>
        <translation>A importação não conhece o tipo &quot;%1&quot;; os tipos são: %2.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import levels</source>
        <translation>Importar fases</translation>
    </message>
    <message>
        <source>A table exported from a spreadsheet (CSV or tab-separated) with a header row: word, picture, theme for picture levels; sentence, other words for sentence levels. Or a folder of pictures: apple.png becomes a level for &quot;apple&quot;.</source>
        <translation>Uma tabela exportada de uma planilha (CSV ou separada por tabulações) com uma linha de cabeçalho: word, picture, theme para fases de imagens; sentence, other words para fases de frase. Ou uma pasta de imagens: apple.png vira uma fase para &quot;apple&quot;.</translation>
    </message>
    <message>
        <source>Choose a table</source>
        <translation>Escolher uma tabela</translation>
    </message>
    <message>
        <source>Choose a &amp;table…</source>
        <translation>Escolher uma &amp;tabela…</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Escolher uma pasta de imagens</translation>
    </message>
    <message>
        <source>Choose a &amp;folder of pictures…</source>
        <translation>Escolher uma &amp;pasta de imagens…</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Linhas a importar</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Where the new levels go</source>
        <translation>Onde ficam as novas fases</translation>
    </message>
    <message>
        <source>From level &amp;number</source>
        <translation>A partir da &amp;fase número</translation>
    </message>
    <message>
        <source>First level number</source>
        <translation>Primeiro número de fase</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>A folder of pictures</source>
        <translation>Uma pasta de imagens</translation>
    </message>
    <message>
        <source>&amp;After the last level (from level %1)</source>
        <translation>&amp;Depois da última fase (a partir da fase %1)</translation>
    </message>
    <message>
        <source>None: will be imported</source>
        <translation>Nenhum: será importada</translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Não é possível importar o arquivo: %1</translation>
    </message>
    <message>
        <source>1 row with problems will be left out.</source>
        <translation>1 linha com problemas será deixada de fora.</translation>
    </message>
    <message>
        <source>%1 rows with problems will be left out.</source>
        <translation>%1 linhas com problemas serão deixadas de fora.</translation>
    </message>
    <message>
        <source>1 level will be imported.</source>
        <translation>1 fase será importada.</translation>
    </message>
    <message>
        <source>%1 levels will be imported.</source>
        <translation>%1 fases serão importadas.</translation>
    </message>
    <message>
        <source>&amp;Import 1 level</source>
        <translation>&amp;Importar 1 fase</translation>
    </message>
    <message>
        <source>&amp;Import %1 levels</source>
        <translation>&amp;Importar %1 fases</translation>
    </message>
</context>
<context>
    <name>IncomingPicture</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>&quot;%1&quot; é uma pasta, não uma imagem.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>Não é possível abrir &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture file.</source>
        <translation>&quot;%1&quot; não é um arquivo de imagem.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB; no picture in a level needs so much.</source>
        <translation>&quot;%1&quot; tem mais de %2 MB; nenhuma imagem de fase precisa de tanto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says.</source>
        <translation>&quot;%1&quot; não é uma imagem PNG, JPEG, WebP ou SVG, apesar do nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says (it holds a %2 picture).</source>
        <extracomment>%2 is the picture format the file holds, such as GIF or BMP.</extracomment>
        <translation>&quot;%1&quot; não é uma imagem PNG, JPEG, WebP ou SVG, apesar do nome (contém uma imagem %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 x %3 pixels); the game takes pictures up to %4 pixels a side.</source>
        <translation>&quot;%1&quot; é grande demais (%2 x %3 pixels); o jogo aceita imagens de até %4 pixels de lado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: there is not enough memory.</source>
        <translation>Não é possível ler &quot;%1&quot;: não há memória suficiente.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2.</source>
        <extracomment>%2 is what the picture reader says.</extracomment>
        <translation>Não é possível ler &quot;%1&quot; como imagem: %2.</translation>
    </message>
    <message>
        <source>The picture cannot be stored in %1: %2.</source>
        <extracomment>%1 is a folder, %2 what the system says.</extracomment>
        <translation>Não é possível guardar a imagem em %1: %2.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing space after it is the problem</source>
        <translation>tipo de exercício desconhecido &quot;%1&quot;; o problema é o espaço depois dele</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing spaces after it are the problem</source>
        <translation>tipo de exercício desconhecido &quot;%1&quot;; o problema são os espaços depois dele</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; &quot;%2&quot; starts at column %3 of line 1, but the game reads the type from column %4</source>
        <extracomment>%2 is an exercise type as the level file writes it, %3 and %4 column numbers.</extracomment>
        <translation>tipo de exercício desconhecido &quot;%1&quot;; &quot;%2&quot; começa na coluna %3 da linha 1, mas o jogo lê o tipo a partir da coluna %4</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the type is case-sensitive: write &quot;%2&quot;</source>
        <translation>tipo de exercício desconhecido &quot;%1&quot;; o tipo diferencia maiúsculas de minúsculas: escreva &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; it must be &quot;%2&quot; or &quot;%3&quot;</source>
        <extracomment>%2 and %3 are the two exercise types as level files write them.</extracomment>
        <translation>tipo de exercício desconhecido &quot;%1&quot;; deve ser &quot;%2&quot; ou &quot;%3&quot;</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from columns %3-%4); it must be a number from 1 to %5</source>
        <translation>a resposta &quot;%1&quot; não é um número (linha %2, lida das colunas %3-%4); deve ser um número de 1 a %5</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from column %3 on); it must be a number from 1 to %4</source>
        <translation>a resposta &quot;%1&quot; não é um número (linha %2, lida a partir da coluna %3); deve ser um número de 1 a %4</translation>
    </message>
    <message>
        <source>the answer %1 is out of range; it must be a number from 1 to %2</source>
        <translation>a resposta %1 está fora do intervalo; deve ser um número de 1 a %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: %2</source>
        <extracomment>%1 is a picture&apos;s file name, %2 the reason.</extracomment>
        <translation>a imagem %1 não pode ser mostrada: %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: not enough memory</source>
        <translation>a imagem %1 não pode ser mostrada: não há memória suficiente</translation>
    </message>
    <message>
        <source>missing picture %1</source>
        <translation>falta a imagem %1</translation>
    </message>
    <message>
        <source>missing pictures %1</source>
        <extracomment>%1 is a list of file names joined by &quot;, &quot;.</extracomment>
        <translation>faltam as imagens %1</translation>
    </message>
    <message>
        <source>recording %1 is not played, the voice speaks instead: %2</source>
        <extracomment>%1 is the recording&apos;s file name, %2 why it cannot be played.</extracomment>
        <translation>a gravação %1 não é tocada, a voz fala no lugar dela: %2</translation>
    </message>
    <message>
        <source>missing description: its folder has no datelevel.txt</source>
        <translation>falta a descrição: a pasta não tem datelevel.txt</translation>
    </message>
    <message>
        <source>datelevel.txt mixes UTF-8 and Windows-1252 text; the game reads it all as Windows-1252, so its UTF-8 characters show garbled; save it in one encoding</source>
        <translation>datelevel.txt mistura texto UTF-8 e Windows-1252; o jogo lê tudo como Windows-1252, então os caracteres UTF-8 aparecem embaralhados; salve-o em uma só codificação</translation>
    </message>
    <message>
        <source>its description cannot be read: %1</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>não é possível ler a descrição: %1</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and level %4 before it cannot be reached either</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one.</extracomment>
        <translation>os jogadores nunca conseguem chegar a ela: o seletor de fases para na página %1 (fases %2-%3), pois avança uma página para cada uma das fases 11, 21, 31, ... que existe, e também não é possível chegar à fase %4 antes dela</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and there is no level %4 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>os jogadores nunca conseguem chegar a ela: o seletor de fases para na página %1 (fases %2-%3), pois avança uma página para cada uma das fases 11, 21, 31, ... que existe, e não há fase %4 que leve a ela com &quot;Próxima fase&quot;</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and level %2 before it cannot be reached either</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one.</extracomment>
        <translation>os jogadores nunca conseguem chegar a ela: o seletor de fases só mostra as fases 1-%1, e também não é possível chegar à fase %2 antes dela</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and there is no level %2 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>os jogadores nunca conseguem chegar a ela: o seletor de fases só mostra as fases 1-%1, e não há fase %2 que leve a ela com &quot;Próxima fase&quot;</translation>
    </message>
    <message>
        <source>%1, so there is no level there; remove the link</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;8&apos; leads back to itself&quot;.</extracomment>
        <translation>%1, então não há fase ali; remova o link</translation>
    </message>
    <message>
        <source>%1, so the game does not see this level</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>%1, então o jogo não vê esta fase</translation>
    </message>
    <message>
        <source>%1, so this level changes whenever that folder does and is left behind when the game folder is copied; put the level&apos;s own folder here</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;/srv/8&apos; leads outside GameData/Levels&quot;.</extracomment>
        <translation>%1, então esta fase muda sempre que aquela pasta muda e fica para trás quando a pasta do jogo é copiada; coloque aqui a própria pasta da fase</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to a folder that holds it</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>o link &apos;%1&apos; -&gt; &apos;%2&apos; leva de volta a uma pasta que o contém</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to itself</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>o link &apos;%1&apos; -&gt; &apos;%2&apos; aponta para si mesmo</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads nowhere (%3)</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points, %3 the system&apos;s reason.</extracomment>
        <translation>o link &apos;%1&apos; -&gt; &apos;%2&apos; não leva a lugar nenhum (%3)</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to a file, not a folder</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>o link &apos;%1&apos; -&gt; &apos;%2&apos; leva a um arquivo, não a uma pasta</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads outside GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>o link &apos;%1&apos; -&gt; &apos;%2&apos; leva para fora de GameData/Levels</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to another folder in GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>o link &apos;%1&apos; -&gt; &apos;%2&apos; leva a outra pasta em GameData/Levels</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; levels are numbered from 1</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;00&quot;.</extracomment>
        <translation>a pasta &apos;%1&apos; nunca é encontrada; as fases são numeradas a partir de 1</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; name it &apos;%2&apos;</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;07&quot;, %2 the name it should have, such as &quot;7&quot;.</extracomment>
        <translation>a pasta &apos;%1&apos; nunca é encontrada; renomeie-a para &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the number is too large for the game; levels go up to %1</source>
        <translation>o número é grande demais para o jogo; as fases vão até %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder, so the game does not see this level</source>
        <translation>&apos;%1&apos; não é uma pasta, então o jogo não vê esta fase</translation>
    </message>
    <message>
        <source>the word or sentence on line 2 is missing</source>
        <translation>falta a palavra ou a frase da linha 2</translation>
    </message>
    <message>
        <source>the word to spell must have 3 to 10 letters</source>
        <translation>a palavra para soletrar deve ter de 3 a 10 letras</translation>
    </message>
    <message>
        <source>the word to spell may hold only the letters a-z</source>
        <translation>a palavra para soletrar só pode conter as letras a-z</translation>
    </message>
    <message>
        <source>the extra letters on line 3 must be at most 3 of the letters a-z</source>
        <translation>as letras extras da linha 3 devem ser no máximo 3 das letras a-z</translation>
    </message>
    <message>
        <source>the sentence must have at least 3 words</source>
        <translation>a frase deve ter pelo menos 3 palavras</translation>
    </message>
    <message>
        <source>the sentence may have at most 8 words</source>
        <translation>a frase pode ter no máximo 8 palavras</translation>
    </message>
    <message>
        <source>the sentence&apos;s words must be separated by single spaces</source>
        <translation>as palavras da frase devem estar separadas por um só espaço</translation>
    </message>
    <message>
        <source>the sentence&apos;s words are all alike, so they cannot be put out of order</source>
        <translation>as palavras da frase são todas iguais, então não dá para embaralhá-las</translation>
    </message>
    <message>
        <source>the right word on line 3 must be a number from 1 to 4</source>
        <translation>o número da palavra certa na linha 3 deve ser um número de 1 a 4</translation>
    </message>
    <message>
        <source>each of the four words on lines 4 to 7 must be written</source>
        <translation>cada uma das quatro palavras das linhas 4 a 7 deve estar escrita</translation>
    </message>
    <message>
        <source>the right word must be the level&apos;s word, as line 2 writes it</source>
        <translation>a palavra certa deve ser a palavra da fase, escrita como na linha 2</translation>
    </message>
    <message>
        <source>a value holds a control character, such as a tab</source>
        <translation>um valor contém um caractere de controle, como uma tabulação</translation>
    </message>
</context>
<context>
    <name>LevelDraft</name>
    <message>
        <source>The word is empty.</source>
        <translation>A palavra está vazia.</translation>
    </message>
    <message>
        <source>The word is not UTF-8 text.</source>
        <translation>A palavra não é texto UTF-8.</translation>
    </message>
    <message>
        <source>The word holds a line break; it must stay on one line.</source>
        <translation>A palavra contém uma quebra de linha; ela deve ficar em uma linha só.</translation>
    </message>
    <message>
        <source>The word is %1 characters long; a level keeps at most %2.</source>
        <translation>A palavra tem %1 caracteres; uma fase aceita no máximo %2.</translation>
    </message>
    <message>
        <source>The sentence to say is empty.</source>
        <translation>A frase a ser falada está vazia.</translation>
    </message>
    <message>
        <source>The sentence to say is not UTF-8 text.</source>
        <translation>A frase a ser falada não é texto UTF-8.</translation>
    </message>
    <message>
        <source>The sentence to say holds a line break; it must stay on one line.</source>
        <translation>A frase a ser falada contém uma quebra de linha; ela deve ficar em uma linha só.</translation>
    </message>
    <message>
        <source>The sentence to say is %1 characters long; a level keeps at most %2.</source>
        <translation>A frase a ser falada tem %1 caracteres; uma fase aceita no máximo %2.</translation>
    </message>
    <message>
        <source>The text before the blank is not UTF-8 text.</source>
        <translation>O texto antes do espaço não é texto UTF-8.</translation>
    </message>
    <message>
        <source>The text before the blank holds a line break; it must stay on one line.</source>
        <translation>O texto antes do espaço contém uma quebra de linha; ele deve ficar em uma linha só.</translation>
    </message>
    <message>
        <source>The text before the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>O texto antes do espaço tem %1 caracteres; uma fase aceita no máximo %2.</translation>
    </message>
    <message>
        <source>The text after the blank is not UTF-8 text.</source>
        <translation>O texto depois do espaço não é texto UTF-8.</translation>
    </message>
    <message>
        <source>The text after the blank holds a line break; it must stay on one line.</source>
        <translation>O texto depois do espaço contém uma quebra de linha; ele deve ficar em uma linha só.</translation>
    </message>
    <message>
        <source>The text after the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>O texto depois do espaço tem %1 caracteres; uma fase aceita no máximo %2.</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>A palavra %1 está vazia.</translation>
    </message>
    <message>
        <source>Word %1 is not UTF-8 text.</source>
        <translation>A palavra %1 não é texto UTF-8.</translation>
    </message>
    <message>
        <source>Word %1 holds a line break; it must stay on one line.</source>
        <translation>A palavra %1 contém uma quebra de linha; ela deve ficar em uma linha só.</translation>
    </message>
    <message>
        <source>Word %1 is %2 characters long; a level keeps at most %3.</source>
        <translation>A palavra %1 tem %2 caracteres; uma fase aceita no máximo %3.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be opened: %2.</source>
        <translation>Não é possível abrir a imagem da célula %1: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: %2.</source>
        <translation>Não é possível mostrar a imagem da célula %1: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: not enough memory.</source>
        <translation>Não é possível mostrar a imagem da célula %1: não há memória suficiente.</translation>
    </message>
    <message>
        <source>The picture in cell %1 is too large (%2 x %3 pixels).</source>
        <translation>A imagem da célula %1 é grande demais (%2 x %3 pixels).</translation>
    </message>
    <message>
        <source>The picture in cell %1 is not a picture this computer can read.</source>
        <translation>A imagem da célula %1 não é uma imagem que este computador consiga ler.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause (&quot;there is no file /home/me/a.wav&quot;).</extracomment>
        <translation>Não é possível tocar a gravação: %1.</translation>
    </message>
    <message>
        <source>No picture is marked as the right one.</source>
        <translation>Nenhuma imagem está marcada como a certa.</translation>
    </message>
    <message>
        <source>Cell %1 has no picture.</source>
        <translation>A célula %1 não tem imagem.</translation>
    </message>
    <message>
        <source>Cells %1 have no picture.</source>
        <extracomment>%1 lists the cells&apos; numbers: &quot;2, 5, 11&quot;.</extracomment>
        <translation>As células %1 não têm imagem.</translation>
    </message>
    <message>
        <source>No word is marked as the right one.</source>
        <translation>Nenhuma palavra está marcada como a certa.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>Não existe a fase %1.</translation>
    </message>
    <message>
        <source>Level %1 cannot be read: %2</source>
        <extracomment>%2 is the reason, a whole sentence.</extracomment>
        <translation>Não é possível ler a fase %1: %2</translation>
    </message>
    <message>
        <source>Level %1 is of a type the game does not know (&quot;%2&quot;), so the editor cannot open it.</source>
        <extracomment>%2 is the type as the level&apos;s file writes it.</extracomment>
        <translation>A fase %1 é de um tipo que o jogo não conhece (&quot;%2&quot;), então o editor não consegue abri-la.</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <extracomment>Why a recording cannot be played; %1 is the file.</extracomment>
        <translation>não existe o arquivo %1</translation>
    </message>
    <message>
        <source>it is not a WAV, FLAC, Ogg or MP3 file</source>
        <extracomment>Why a recording cannot be played.</extracomment>
        <translation>não é um arquivo WAV, FLAC, Ogg ou MP3</translation>
    </message>
    <message>
        <source>The meaning in %1 is not UTF-8 text.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>O significado em %1 não é texto UTF-8.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a tab; write it without one.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>O significado em %1 contém uma tabulação; escreva-o sem ela.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a line break; it must stay on one line.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>O significado em %1 contém uma quebra de linha; ele precisa ficar em uma só linha.</translation>
    </message>
    <message>
        <source>The meaning in %1 is %2 characters long; a level keeps at most %3.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>O significado em %1 tem %2 caracteres; uma fase aceita no máximo %3.</translation>
    </message>
    <message>
        <source>The meanings in %1 cannot be read, so they cannot be changed.</source>
        <extracomment>%1 is a level&apos;s glosses file.</extracomment>
        <translation>Não é possível ler os significados em %1, então eles não podem ser alterados.</translation>
    </message>
    <message>
        <source>The extra letters are not UTF-8 text.</source>
        <translation>As letras extras não são texto UTF-8.</translation>
    </message>
    <message>
        <source>The extra letters hold a line break; they must stay on one line.</source>
        <translation>As letras extras contêm uma quebra de linha; elas devem ficar em uma linha só.</translation>
    </message>
    <message>
        <source>The extra letters are %1 characters long; a level keeps at most %2.</source>
        <translation>As letras extras têm %1 caracteres; uma fase aceita no máximo %2.</translation>
    </message>
    <message>
        <source>The sentence is not UTF-8 text.</source>
        <translation>A frase não é texto UTF-8.</translation>
    </message>
    <message>
        <source>The sentence holds a line break; it must stay on one line.</source>
        <translation>A frase contém uma quebra de linha; ela deve ficar em uma linha só.</translation>
    </message>
    <message>
        <source>The sentence is %1 characters long; a level keeps at most %2.</source>
        <translation>A frase tem %1 caracteres; uma fase aceita no máximo %2.</translation>
    </message>
    <message>
        <source>The picture cannot be opened: %1.</source>
        <translation>Não é possível abrir a imagem: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: %1.</source>
        <translation>Não é possível mostrar a imagem: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: not enough memory.</source>
        <translation>Não é possível mostrar a imagem: não há memória suficiente.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>A imagem é grande demais (%1 x %2 pixels).</translation>
    </message>
    <message>
        <source>The picture is not a picture this computer can read.</source>
        <translation>A imagem não é uma imagem que este computador consiga ler.</translation>
    </message>
    <message>
        <source>The level has no picture.</source>
        <translation>A fase não tem imagem.</translation>
    </message>
</context>
<context>
    <name>LevelListModel</name>
    <message>
        <source>Right picture</source>
        <extracomment>What a screen reader says for the list&apos;s thumbnail.</extracomment>
        <translation>Imagem certa</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sem imagem</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The level has no problems.</extracomment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The list&apos;s column of level numbers.</extracomment>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The list&apos;s column of the right pictures.</extracomment>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Word or sentence</source>
        <translation>Palavra ou frase</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
</context>
<context>
    <name>LevelListing</name>
    <message>
        <source>The levels cannot be listed: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Não é possível listar as fases: %1</translation>
    </message>
    <message>
        <source>The levels cannot be listed: %1.</source>
        <extracomment>%1 is what the system says.</extracomment>
        <translation>Não é possível listar as fases: %1.</translation>
    </message>
</context>
<context>
    <name>LevelPreview</name>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>The level as the game will show it</source>
        <translation>A fase como o jogo vai mostrá-la</translation>
    </message>
    <message>
        <source>Choose a level, or make a new one</source>
        <translation>Escolha uma fase ou crie uma nova</translation>
    </message>
    <message>
        <source>Verify</source>
        <extracomment>The game&apos;s button that checks the child&apos;s answer, as the preview draws it.</extracomment>
        <translation>Verificar</translation>
    </message>
</context>
<context>
    <name>LevelsTool</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 aparece duas vezes</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>&apos;%1&apos; não é uma pasta</translation>
    </message>
    <message>
        <source>cannot enter &apos;%1&apos;</source>
        <translation>não é possível entrar em &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: quillory-levels classroom-setup --host HOST --database NAME --user OWNER
         [--port PORT] [--seats N] [--sslmode MODE] [--prefix PREFIX]

Sets up a classroom&apos;s PostgreSQL server so that each computer reaches only its
own answers. Run it once, as the owner of the database (OWNER, whose password
comes from OWNER&apos;s own password file, ~/.pgpass or PGPASSFILE); OWNER must be
allowed to make roles. It keeps every answer already on the server, and
computers that still log in as OWNER go on working until they are moved over.

It makes:
  - N logins for computers (3 unless given), PREFIX_seat_01, PREFIX_seat_02, ...
    numbered on from those made before, so running it again adds computers;
  - the teacher&apos;s login PREFIX_teacher, the first time only; the &quot;Whole class&quot;
    view logs in with it;
  - the rules, which the server enforces: a computer&apos;s login reads and writes
    only its own answers, the teacher&apos;s reads every computer&apos;s, and no
    computer&apos;s login reads or changes the teacher password.

PREFIX is made of the database&apos;s name unless given. For each login it prints
the line of PostgreSQL&apos;s password file and, for a computer, its progress.ini.
The passwords are shown only this once and kept nowhere else: put each line
in the password file of the account that plays on that computer (readable by
that account only, mode 0600), the teacher&apos;s in the teacher&apos;s own, and each
progress.ini in that computer&apos;s GameData/Data.

Exit status: 0 when the server was set up, 1 when it refused (nothing is
changed then), 2 on a usage error.
</source>
        <translation>Uso: quillory-levels classroom-setup --host HOST --database NAME --user OWNER
         [--port PORT] [--seats N] [--sslmode MODE] [--prefix PREFIX]

Configura o servidor PostgreSQL de uma turma para que cada computador acesse só
as próprias respostas. Execute uma vez, como dono do banco de dados (OWNER, cuja
senha vem do próprio arquivo de senhas de OWNER, ~/.pgpass ou PGPASSFILE); OWNER
precisa ter permissão para criar papéis. Todas as respostas que já estão no
servidor são mantidas, e os computadores que ainda entram como OWNER continuam
funcionando até serem passados para o próprio login.

Cria:
  - N logins para computadores (3 se não for indicado), PREFIX_seat_01, PREFIX_seat_02, ...
    numerados depois dos criados antes, então executar de novo adiciona computadores;
  - o login do professor PREFIX_teacher, só na primeira vez; a visão
    &quot;Turma toda&quot; entra com ele;
  - as regras, que o servidor faz cumprir: o login de um computador lê e grava
    só as próprias respostas, o do professor lê as de todos os computadores, e
    nenhum login de computador lê ou altera a senha do professor.

PREFIX é formado pelo nome do banco de dados se não for indicado. Para cada login
mostra a linha do arquivo de senhas do PostgreSQL e, para um computador, o
progress.ini dele. As senhas são mostradas só desta vez e não ficam guardadas em
nenhum outro lugar: coloque cada linha no arquivo de senhas da conta que joga
naquele computador (legível só por essa conta, modo 0600), a do professor no
arquivo do próprio professor, e cada progress.ini em GameData/Data daquele computador.

Status de saída: 0 quando o servidor foi configurado, 1 quando ele recusou (nada
é alterado então), 2 em caso de erro de uso.
</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--port&quot;, %2 and %3 numbers, %4 the value given.</extracomment>
        <translation>%1 deve ser um número de %2 a %3, não &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 must not hold control characters</source>
        <extracomment>%1 is a command-line option such as &quot;--host&quot;.</extracomment>
        <translation>%1 não deve conter caracteres de controle</translation>
    </message>
    <message>
        <source>classroom-setup takes no arguments besides its options</source>
        <translation>classroom-setup não aceita argumentos além das opções</translation>
    </message>
    <message>
        <source>--sslmode must be one of %1</source>
        <extracomment>%1 is a list of the modes, joined by &quot;, &quot;.</extracomment>
        <translation>--sslmode deve ser um destes: %1</translation>
    </message>
    <message>
        <source>--prefix may hold only a-z, 0-9 and _, and must not start with _</source>
        <translation>--prefix só pode conter a-z, 0-9 e _, e não deve começar com _</translation>
    </message>
    <message numerus="yes">
        <source>The classroom&apos;s server %1:%2/%3 is set up: %n computer login(s) made now.</source>
        <extracomment>%1:%2/%3 are the server&apos;s host, port and database; %n is how many logins were made.</extracomment>
        <translation>
            <numerusform>O servidor da turma %1:%2/%3 está configurado: %n login de computador criado agora.</numerusform>
            <numerusform>O servidor da turma %1:%2/%3 está configurado: %n logins de computador criados agora.</numerusform>
        </translation>
    </message>
    <message>
        <source>The passwords below are shown only this once.</source>
        <translation>As senhas abaixo são mostradas só desta vez.</translation>
    </message>
    <message>
        <source>The teacher&apos;s password file (%1):</source>
        <extracomment>%1 is the teacher&apos;s login; the line of the password file follows.</extracomment>
        <translation>O arquivo de senhas do professor (%1):</translation>
    </message>
    <message>
        <source>The teacher&apos;s login %1 was made before; its password is unchanged.</source>
        <extracomment>%1 is the teacher&apos;s login.</extracomment>
        <translation>O login do professor %1 já tinha sido criado; a senha dele não mudou.</translation>
    </message>
    <message>
        <source>The computer of login %1:</source>
        <extracomment>%1 is a computer&apos;s login; its settings follow.</extracomment>
        <translation>O computador do login %1:</translation>
    </message>
    <message>
        <source>password file:</source>
        <extracomment>A heading: the line of PostgreSQL&apos;s password file follows.</extracomment>
        <translation>arquivo de senhas:</translation>
    </message>
    <message>
        <source>When every computer uses its own login, remove the owner&apos;s line from their
password files (or change the owner&apos;s password): the owner&apos;s login reaches
every computer&apos;s answers.
</source>
        <translation>Quando cada computador usar o próprio login, remova a linha do dono dos
arquivos de senhas deles (ou mude a senha do dono): o login do dono acessa
as respostas de todos os computadores.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels check [DIR]

Reads every level in DIR/GameData/Levels the way the game does (DIR is the
current folder unless given) and prints one line for each problem that keeps
a player from opening or solving a level:

  level &lt;n&gt;: &lt;what is wrong&gt;

It finds missing descriptions, unknown exercise types (a trailing space
included), answers that are not numbers or out of range, missing or
unreadable pictures, folders the game never finds (such as &apos;07&apos; for level 7),
links in GameData/Levels that lead back to themselves, nowhere, or out of
the folder, and levels that players cannot reach: the level selector only
pages on while levels 11, 21, 31, ... exist, and &quot;Next Level&quot; only leads
from the level just before.

Exit status: 0 when every level looks fine, 1 when problems were found,
2 on a usage error.
</source>
        <translation>Uso: quillory-levels check [DIR]

Lê cada fase em DIR/GameData/Levels do mesmo jeito que o jogo (DIR é a pasta
atual se não for indicada) e mostra uma linha para cada problema que impede um
jogador de abrir ou resolver uma fase:

  level &lt;n&gt;: &lt;o que está errado&gt;

Encontra descrições que faltam, tipos de exercício desconhecidos (inclusive por
um espaço no final), respostas que não são números ou estão fora do intervalo,
imagens que faltam ou não podem ser lidas, pastas que o jogo nunca encontra
(como &apos;07&apos; para a fase 7), links em GameData/Levels que apontam para si mesmos,
para lugar nenhum ou para fora da pasta, e fases que os jogadores não conseguem
alcançar: o seletor de fases só passa de página enquanto existem as fases
11, 21, 31, ..., e &quot;Próxima fase&quot; só leva a partir da fase logo antes.

Status de saída: 0 quando todas as fases parecem corretas, 1 quando foram
encontrados problemas, 2 em caso de erro de uso.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels new-picture N --word WORD --answer K [--dir DIR] IMAGE1 ... IMAGE15

Writes picture level N into DIR/GameData/Levels/N: the sound button speaks
WORD and the player finds it among the fifteen pictures. Picture K is the
right one.

  --word WORD   what the sound button speaks, at most 60 characters
  --answer K    the number of the right picture, 1 to 15
  --dir DIR     the folder that holds GameData (default: the current folder);
                GameData/Levels is made when it is missing

IMAGE1 ... IMAGE15 are the fifteen pictures in order, in any format the
system can read (PNG, JPEG, BMP, GIF, ...); each is stored as PNG.

N is written as the game names level folders: 7, not 07. An existing level
is never overwritten. Texts stay on one line; the level file is written in
Windows-1252 when they fit it and in UTF-8 otherwise. Nothing is left behind
when a level is refused.

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
</source>
        <translation>Uso: quillory-levels new-picture N --word WORD --answer K [--dir DIR] IMAGE1 ... IMAGE15

Grava a fase de imagens N em DIR/GameData/Levels/N: o botão de som fala WORD e
o jogador a encontra entre as quinze imagens. A imagem K é a certa.

  --word WORD   o que o botão de som fala, no máximo 60 caracteres
  --answer K    o número da imagem certa, de 1 a 15
  --dir DIR     a pasta que contém GameData (padrão: a pasta atual);
                GameData/Levels é criada se não existir

IMAGE1 ... IMAGE15 são as quinze imagens em ordem, em qualquer formato que o
sistema consiga ler (PNG, JPEG, BMP, GIF, ...); cada uma é guardada como PNG.

N é escrito como o jogo nomeia as pastas de fase: 7, não 07. Uma fase que já
existe nunca é sobrescrita. Os textos ficam em uma linha só; o arquivo da fase
é gravado em Windows-1252 quando cabem nessa codificação e em UTF-8 caso
contrário. Nada fica para trás quando uma fase é recusada.

Status de saída: 0 quando a fase foi gravada, 1 quando foi recusada ou não pôde
ser gravada, 2 em caso de erro de uso.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels new-sentence N --say TEXT --before TEXT --after TEXT --answer K [--dir DIR] WORD1 ... WORD8

Writes sentence level N into DIR/GameData/Levels/N: the sentence shows the
text before the blank, the blank and the text after it; the player drags the
right word of eight into the blank.

  --say TEXT     what the sound button speaks, usually the whole sentence
  --before TEXT  the sentence before the blank (may be empty: &quot;&quot;)
  --after TEXT   the sentence after the blank (may be empty: &quot;&quot;)
  --answer K     the number of the right word, 1 to 8
  --dir DIR      the folder that holds GameData (default: the current folder);
                 GameData/Levels is made when it is missing

Each text and each word holds at most 60 characters on one line; the level
file is written in Windows-1252 when they fit it and in UTF-8 otherwise. N is
written as the game names level folders: 7, not 07. An existing level is
never overwritten.

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
</source>
        <translation>Uso: quillory-levels new-sentence N --say TEXT --before TEXT --after TEXT --answer K [--dir DIR] WORD1 ... WORD8

Grava a fase de frase N em DIR/GameData/Levels/N: a frase mostra o texto antes
do espaço, o espaço e o texto depois dele; o jogador arrasta para o espaço a
palavra certa entre oito.

  --say TEXT     o que o botão de som fala, geralmente a frase inteira
  --before TEXT  a frase antes do espaço (pode ser vazia: &quot;&quot;)
  --after TEXT   a frase depois do espaço (pode ser vazia: &quot;&quot;)
  --answer K     o número da palavra certa, de 1 a 8
  --dir DIR      a pasta que contém GameData (padrão: a pasta atual);
                 GameData/Levels é criada se não existir

Cada texto e cada palavra tem no máximo 60 caracteres em uma linha só; o arquivo
da fase é gravado em Windows-1252 quando cabem nessa codificação e em UTF-8 caso
contrário. N é escrito como o jogo nomeia as pastas de fase: 7, não 07. Uma fase
que já existe nunca é sobrescrita.

Status de saída: 0 quando a fase foi gravada, 1 quando foi recusada ou não pôde
ser gravada, 2 em caso de erro de uso.
</translation>
    </message>
    <message>
        <source>--answer must be a number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is a number, %2 the value given.</extracomment>
        <translation>--answer deve ser um número de 1 a %1, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 to 2147483647 without leading zeros, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>o número da fase deve ser um número inteiro de 1 a 2147483647 sem zeros à esquerda, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>check takes one folder at most</source>
        <translation>check aceita no máximo uma pasta</translation>
    </message>
    <message>
        <source>there is no GameData/Levels folder in &apos;%1&apos;; name the folder that holds GameData</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>não há pasta GameData/Levels em &apos;%1&apos;; indique a pasta que contém GameData</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>One line of the check&apos;s report: %1 is a level&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>fase %1: %2</translation>
    </message>
    <message>
        <source>note: &apos;%1&apos; in GameData/Levels is not a level number; the game ignores it</source>
        <extracomment>%1 is a name in the levels folder.</extracomment>
        <translation>nota: &apos;%1&apos; em GameData/Levels não é um número de fase; o jogo o ignora</translation>
    </message>
    <message>
        <source>%1 problem in %2 level.</source>
        <translation>%1 problema em %2 fase.</translation>
    </message>
    <message>
        <source>%1 problems in %2 level.</source>
        <translation>%1 problemas em %2 fase.</translation>
    </message>
    <message>
        <source>%1 problems in %2 levels.</source>
        <translation>%1 problemas em %2 fases.</translation>
    </message>
    <message>
        <source>There are no levels in GameData/Levels yet.</source>
        <translation>Ainda não há fases em GameData/Levels.</translation>
    </message>
    <message>
        <source>The one level looks fine.</source>
        <translation>A única fase parece correta.</translation>
    </message>
    <message>
        <source>All %1 levels look fine.</source>
        <translation>Todas as %1 fases parecem corretas.</translation>
    </message>
    <message>
        <source>new-picture needs the level number and %1 pictures, got %2 arguments</source>
        <extracomment>%1 is the number of pictures a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-picture precisa do número da fase e de %1 imagens; recebeu %2 argumentos</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Fase de imagens %1 gravada em GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Fase de imagens %1 gravada em %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-sentence needs the level number and %1 words, got %2 arguments</source>
        <extracomment>%1 is the number of words a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-sentence precisa do número da fase e de %1 palavras; recebeu %2 argumentos</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Fase de frase %1 gravada em GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Fase de frase %1 gravada em %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>%1 is a command line to run, such as &quot;quillory-levels check --help&quot;.</extracomment>
        <translation>Tente &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Usage: quillory-levels library search WORD [--library DIR] [--stamps DIR]

Lists the pictures of the picture library for WORD, one a line:

  word&lt;TAB&gt;theme&lt;TAB&gt;source&lt;TAB&gt;licence&lt;TAB&gt;file

The library is drawn from Noto Color Emoji when Quillory is built. When
Debian&apos;s tuxpaint-stamps-default is installed, its stamps of the library&apos;s
words are listed too; they are indexed the first time they are needed.

  --library DIR  the picture library (default: the one installed with the tool)
  --stamps DIR   the stamps folder (default: /usr/share/tuxpaint/stamps)

Exit status: 0 when pictures were found, 1 when none were, 2 on a usage error.
</source>
        <translation>Uso: quillory-levels library search WORD [--library DIR] [--stamps DIR]

Lista as imagens da biblioteca de imagens para WORD, uma por linha:

  word&lt;TAB&gt;theme&lt;TAB&gt;source&lt;TAB&gt;licence&lt;TAB&gt;file

A biblioteca é tirada do Noto Color Emoji quando o Quillory é compilado. Quando
o tuxpaint-stamps-default do Debian está instalado, os carimbos dele para as
palavras da biblioteca também são listados; eles são indexados na primeira vez
em que são necessários.

  --library DIR  a biblioteca de imagens (padrão: a instalada com a ferramenta)
  --stamps DIR   a pasta de carimbos (padrão: /usr/share/tuxpaint/stamps)

Status de saída: 0 quando foram encontradas imagens, 1 quando não, 2 em caso de
erro de uso.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels make-picture N --word WORD [--distractors same|near|far] [--seed S] [--dir DIR]

Writes picture level N from the picture library: the sound button speaks WORD,
one cell shows its picture and the other fourteen show other words, from
WORD&apos;s own theme (same), from related themes (near) or from themes far apart
(far, the default). A level never shows two pictures of one word, two words
that sound alike (pear, pair) or two words a child could take for each other
(cat, kitten).

  --seed S       the same S gives the same level every time (default: the clock)
  --dir DIR      the folder that holds GameData (default: the current folder)
  --library DIR  the picture library (default: the one installed with the tool)
  --source emoji|any   pictures from the emoji only (default) or the stamps too
  --pictures copy|link copy the library&apos;s pictures into the level (default),
                 or hard-link them where the file system allows: only for a
                 pack being built, whose files nobody opens; a player&apos;s level
                 must not share a picture that an image editor could change
                 in the library and in every level at once

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
</source>
        <translation>Uso: quillory-levels make-picture N --word WORD [--distractors same|near|far] [--seed S] [--dir DIR]

Grava a fase de imagens N a partir da biblioteca de imagens: o botão de som fala
WORD, uma célula mostra a imagem dela e as outras catorze mostram outras
palavras, do mesmo tema de WORD (same), de temas relacionados (near) ou de temas
distantes (far, o padrão). Uma fase nunca mostra duas imagens da mesma palavra,
duas palavras que soam igual (pear, pair) nem duas palavras que uma criança
poderia confundir (cat, kitten).

  --seed S       o mesmo S dá sempre a mesma fase (padrão: o relógio)
  --dir DIR      a pasta que contém GameData (padrão: a pasta atual)
  --library DIR  a biblioteca de imagens (padrão: a instalada com a ferramenta)
  --source emoji|any   imagens só dos emoji (padrão) ou também dos carimbos
  --pictures copy|link copia as imagens da biblioteca para a fase (padrão),
                 ou cria links físicos onde o sistema de arquivos permite: só
                 para um pacote em construção, cujos arquivos ninguém abre; a fase
                 de um jogador não deve compartilhar uma imagem que um editor de
                 imagens poderia alterar na biblioteca e em todas as fases de uma vez

Status de saída: 0 quando a fase foi gravada, 1 quando foi recusada ou não pôde
ser gravada, 2 em caso de erro de uso.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels seed DIR [--pack PACKDIR]

Gives a new player&apos;s data folder DIR (made when missing) the starter pack,
as the launcher does on the first start and the level editor does when it
opens an empty folder. Nothing happens when DIR/GameData/Levels exists. The
pack is copied beside the tree first and then moved in, so an interrupted
seeding never looks like a seeded folder, and nothing DIR has already (the
player&apos;s tokens, purchases and answers) is replaced.

  --pack PACKDIR  the folder that holds the pack&apos;s GameData (default: the one
                  installed with the tool)

Exit status: 0 when DIR was seeded or had levels already, 1 when there is no
starter pack or DIR could not be seeded, 2 on a usage error.
</source>
        <translation>Uso: quillory-levels seed DIR [--pack PACKDIR]

Dá o pacote inicial à pasta de dados DIR de um jogador novo (criada se não
existir), como o inicializador faz na primeira vez e o editor de fases faz ao
abrir uma pasta vazia. Nada acontece quando DIR/GameData/Levels existe. O pacote
é copiado primeiro ao lado da árvore e depois movido para dentro, então uma
preparação interrompida nunca parece uma pasta já preparada, e nada do que DIR
já tem (as moedas, compras e respostas do jogador) é substituído.

  --pack PACKDIR  a pasta que contém o GameData do pacote (padrão: a instalada
                  com a ferramenta)

Status de saída: 0 quando DIR foi preparada ou já tinha fases, 1 quando não há
pacote inicial ou DIR não pôde ser preparada, 2 em caso de erro de uso.
</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to %2 without leading zeros, not &apos;%3&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--from&quot; or &quot;the level number&quot;, %2 a number, %3 the value given.</extracomment>
        <translation>%1 deve ser um número inteiro de 1 a %2 sem zeros à esquerda, não &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--distractors must be same, near or far, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; same, near and far are the values to write.</extracomment>
        <translation>--distractors deve ser same, near ou far, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--pictures must be copy or link, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; copy and link are the values to write.</extracomment>
        <translation>--pictures deve ser copy ou link, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--source must be emoji or any, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; emoji and any are the values to write.</extracomment>
        <translation>--source deve ser emoji ou any, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>level %1 cannot be written: %2; remove the link first</source>
        <extracomment>%1 is a level&apos;s number, %2 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>não é possível gravar a fase %1: %2; remova o link antes</translation>
    </message>
    <message>
        <source>level %1 cannot be written: a file GameData/Levels/%1 is in the way</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>não é possível gravar a fase %1: um arquivo GameData/Levels/%1 está no caminho</translation>
    </message>
    <message>
        <source>level %1 exists already</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>a fase %1 já existe</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>a biblioteca de imagens não tem imagem de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;; it has %2</source>
        <extracomment>%1 is a word, %2 a list of quoted words like it, joined by &quot;, &quot;.</extracomment>
        <translation>a biblioteca de imagens não tem imagem de &quot;%1&quot;; ela tem %2</translation>
    </message>
    <message>
        <source>library search needs one word</source>
        <translation>library search precisa de uma palavra</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;.</source>
        <extracomment>%1 is the word searched for.</extracomment>
        <translation>Nenhuma imagem de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;. Words with it: %2</source>
        <extracomment>%1 is the word searched for, %2 a list of words that hold it, joined by &quot;, &quot;.</extracomment>
        <translation>Nenhuma imagem de &quot;%1&quot;. Palavras que a contêm: %2</translation>
    </message>
    <message>
        <source>make-picture needs the level number</source>
        <translation>make-picture precisa do número da fase</translation>
    </message>
    <message>
        <source>the level number</source>
        <translation>o número da fase</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Fase de imagens %1 (&quot;%2&quot;) gravada em GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Fase de imagens %1 (&quot;%2&quot;) gravada em %3/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>make-pack takes no level numbers; use --from and --count</source>
        <translation>make-pack não aceita números de fase; use --from e --count</translation>
    </message>
    <message>
        <source>the last level would be past %1</source>
        <translation>a última fase passaria de %1</translation>
    </message>
    <message>
        <source>the picture library has no theme &quot;%1&quot;</source>
        <extracomment>%1 is a theme&apos;s name.</extracomment>
        <translation>a biblioteca de imagens não tem o tema &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words that no level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>o tema &quot;%1&quot; tem %2 palavras que nenhuma fase desta pasta pede ainda, não %3</translation>
    </message>
    <message>
        <source>%1; the pack would need levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1; o pacote precisaria das fases %2 a %3</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Fases de imagens %1 a %2 (%3) gravadas em GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Fases de imagens %1 a %2 (%3) gravadas em %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>não é possível criar uma pasta em %1</translation>
    </message>
    <message>
        <source>cannot copy %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>não é possível copiar %1</translation>
    </message>
    <message>
        <source>cannot move level %1 into place: %2</source>
        <extracomment>%1 is a level&apos;s number, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível mover a fase %1 para o lugar: %2</translation>
    </message>
    <message>
        <source>add-pack takes one folder at most</source>
        <translation>add-pack aceita no máximo uma pasta</translation>
    </message>
    <message>
        <source>there is no starter pack in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>não há pacote inicial em %1</translation>
    </message>
    <message>
        <source>The starter pack is there already; nothing was added.</source>
        <translation>O pacote inicial já está lá; nada foi adicionado.</translation>
    </message>
    <message>
        <source>the pack would end past level %1</source>
        <translation>o pacote terminaria depois da fase %1</translation>
    </message>
    <message>
        <source>%1; the pack would go in as levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1; o pacote entraria como fases %2 a %3</translation>
    </message>
    <message>
        <source>Added the starter pack as levels %1 to %2.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>Pacote inicial adicionado como fases %1 a %2.</translation>
    </message>
    <message>
        <source>note: the level selector shows levels 1-%1; the levels after it are reached with &quot;Next Level&quot;.</source>
        <extracomment>%1 is a level number. &quot;Next Level&quot; is the game&apos;s button.</extracomment>
        <translation>nota: o seletor de fases mostra as fases 1-%1; as fases seguintes são alcançadas com &quot;Próxima fase&quot;.</translation>
    </message>
    <message>
        <source>seed needs the data folder</source>
        <translation>seed precisa da pasta de dados</translation>
    </message>
    <message>
        <source>Added the starter pack to %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Pacote inicial adicionado a %1.</translation>
    </message>
    <message>
        <source>%1 has its levels already; nothing was changed.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 já tem suas fases; nada foi alterado.</translation>
    </message>
    <message>
        <source>library needs a subcommand: search</source>
        <translation>library precisa de um subcomando: search</translation>
    </message>
    <message>
        <source>unknown library subcommand &apos;%1&apos;</source>
        <translation>subcomando de library desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s index %1: %2</source>
        <extracomment>%1 is the index file, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível ler o índice da biblioteca de imagens %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not an index line</source>
        <extracomment>%1 is the index file, %2 a line number.</extracomment>
        <translation>%1: a linha %2 não é uma linha de índice</translation>
    </message>
    <message>
        <source>the picture library in %1 is empty</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>a biblioteca de imagens em %1 está vazia</translation>
    </message>
    <message>
        <source>cannot make the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>não é possível criar o cache de carimbos %1</translation>
    </message>
    <message>
        <source>cannot write the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>não é possível gravar o cache de carimbos %1</translation>
    </message>
    <message>
        <source>the library has too few pictures to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>a biblioteca tem poucas imagens que combinem com &quot;%1&quot;</translation>
    </message>
    <message>
        <source>an unexpected error stopped the command</source>
        <translation>um erro inesperado interrompeu o comando</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <extracomment>%1 and %2 are files.</extracomment>
        <translation>não é possível copiar %1 para %2</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível criar uma pasta em %1: %2</translation>
    </message>
    <message>
        <source>cannot move %1 into %2: %3</source>
        <extracomment>%1 is a file or folder, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>não é possível mover %1 para %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 (the level still plays, without these meanings)</source>
        <extracomment>%1 is a level&apos;s glosses file, %2 what is wrong with it.</extracomment>
        <translation>%1: %2 (a fase continua jogável, sem esses significados)</translation>
    </message>
    <message>
        <source>Usage: quillory-levels add-pack [DIR] [--pack PACKDIR]

Appends the starter pack&apos;s levels after the last level in DIR/GameData/Levels
(DIR is the current folder unless given), numbered on from there. Existing
levels, tokens, purchases and the wallpaper stay as they are. Levels that DIR
already has under the same number, from an older starter pack, are not added
again; when the whole pack is there, nothing is added. Such a level that has
no glosses.txt (its word&apos;s meanings in other languages) gets the pack&apos;s; no
other file of it is touched.

  --pack PACKDIR  the folder that holds the pack&apos;s GameData (default: the one
                  installed with the tool)
  --pictures copy|link  copy the pack&apos;s files (default), or hard-link them
                  where the file system allows: only for a game data tree
                  being built, whose files nobody opens

Exit status: 0 when the pack was added or was there already, 1 when it could
not be added, 2 on a usage error.
</source>
        <translation>Uso: quillory-levels add-pack [DIR] [--pack PACKDIR]

Acrescenta as fases do pacote inicial depois da última fase em
DIR/GameData/Levels (DIR é a pasta atual se não for indicada), numeradas em
sequência. As fases, moedas, compras e o fundo que já existem ficam como
estão. As fases que DIR já tem com o mesmo número, de um pacote inicial mais
antigo, não são adicionadas de novo; quando o pacote inteiro já está lá, nada
é adicionado. Uma dessas fases que não tem glosses.txt (os significados da
palavra dela em outros idiomas) recebe o do pacote; nenhum outro arquivo dela
é alterado.

  --pack PACKDIR  a pasta que contém o GameData do pacote (padrão: a instalada
                  com a ferramenta)
  --pictures copy|link  copia os arquivos do pacote (padrão), ou cria links
                  físicos onde o sistema de arquivos permite: só para uma
                  árvore de dados do jogo em construção, cujos arquivos
                  ninguém abre

Status de saída: 0 quando o pacote foi adicionado ou já estava lá, 1 quando
não pôde ser adicionado, 2 em caso de erro de uso.
</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>não é possível gravar %1</translation>
    </message>
    <message>
        <source>1 level that was there already got its glosses.</source>
        <translation>1 fase que já existia recebeu os significados.</translation>
    </message>
    <message>
        <source>%1 levels that were there already got their glosses.</source>
        <extracomment>%1 is a number of levels, more than one.</extracomment>
        <translation>%1 fases que já existiam receberam os significados.</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s glosses %1: %2</source>
        <extracomment>%1 is a file of the picture library, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível ler os significados da biblioteca de imagens %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not UTF-8 text</source>
        <extracomment>%1 is a file, %2 a line number.
----------
%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: a linha %2 não é texto UTF-8</translation>
    </message>
    <message>
        <source>%1: line %2 is not a word, a theme and a meaning separated by tabs</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: a linha %2 não é uma palavra, um tema e um significado separados por tabulações</translation>
    </message>
    <message>
        <source>%1: line %2: the picture library has no &quot;%3&quot; under the theme &quot;%4&quot;</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: linha %2: a biblioteca de imagens não tem &quot;%3&quot; no tema &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning is empty</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: linha %2: o significado está vazio</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning or its spoken form is longer than %3 characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a number.</extracomment>
        <translation>%1: linha %2: o significado ou a forma falada dele tem mais de %3 caracteres</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning holds control characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: linha %2: o significado contém caracteres de controle</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; under &quot;%4&quot; has a meaning already</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: linha %2: &quot;%3&quot; em &quot;%4&quot; já tem um significado</translation>
    </message>
    <message>
        <source>%1 is not named by a language code, such as de.tsv or pt_BR.tsv</source>
        <extracomment>%1 is a file of the picture library; de.tsv and pt_BR.tsv are examples of names.</extracomment>
        <translation>o nome de %1 não é um código de idioma, como de.tsv ou pt_BR.tsv</translation>
    </message>
    <message>
        <source>cannot read the sentences %1: %2</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível ler as frases %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not a topic, the text before the blank, the right word, the text after it and the wrong words, separated by tabs</source>
        <extracomment>%1 is a file, %2 a line number.</extracomment>
        <translation>%1: a linha %2 não é um tema, o texto antes do espaço, a palavra certa, o texto depois dele e as palavras erradas, separados por tabulações</translation>
    </message>
    <message>
        <source>Usage: quillory-levels new-spelling N --word WORD [--extra LETTERS] [--picture FILE] [--dir DIR]

Writes spelling level N into DIR/GameData/Levels/N: the picture shows WORD,
the sound button speaks it, and the player builds it from its letters,
shuffled as tiles with the extra letters among them.

  --word WORD      the word to spell: 3 to 10 letters a-z
  --extra LETTERS  up to 3 letters a-z that the word does not need
                   (default: none)
  --picture FILE   the word&apos;s picture, in any format the system can read;
                   it is stored as PNG (default: the picture library&apos;s
                   picture of WORD)
  --dir DIR        the folder that holds GameData (default: the current
                   folder); GameData/Levels is made when it is missing
  --library DIR    the picture library (default: the one installed with the tool)
  --pictures copy|link  copy the library&apos;s picture into the level (default),
                   or hard-link it where the file system allows: only for a
                   pack being built, whose files nobody opens

N is written as the game names level folders: 7, not 07. An existing level
is never overwritten. Nothing is left behind when a level is refused.

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
</source>
        <translation>Uso: quillory-levels new-spelling N --word WORD [--extra LETTERS] [--picture FILE] [--dir DIR]

Grava a fase de soletrar N em DIR/GameData/Levels/N: a imagem mostra WORD, o
botão de som fala a palavra, e o jogador a monta com as letras dela,
embaralhadas em peças junto com as letras extras.

  --word WORD      a palavra para soletrar: de 3 a 10 letras a-z
  --extra LETTERS  até 3 letras a-z de que a palavra não precisa
                   (padrão: nenhuma)
  --picture FILE   a imagem da palavra, em qualquer formato que o sistema
                   consiga ler; é guardada como PNG (padrão: a imagem de WORD
                   na biblioteca de imagens)
  --dir DIR        a pasta que contém GameData (padrão: a pasta atual);
                   GameData/Levels é criada se não existir
  --library DIR    a biblioteca de imagens (padrão: a instalada com a ferramenta)
  --pictures copy|link  copia a imagem da biblioteca para a fase (padrão), ou
                   cria um link físico onde o sistema de arquivos permite: só
                   para um pacote em construção, cujos arquivos ninguém abre

N é escrito como o jogo nomeia as pastas de fase: 7, não 07. Uma fase que já
existe nunca é sobrescrita. Quando uma fase é recusada, nada fica para trás.

Status de saída: 0 quando a fase foi gravada, 1 quando foi recusada ou não pôde
ser gravada, 2 em caso de erro de uso.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels new-order N --sentence TEXT [--dir DIR]

Writes word-order level N into DIR/GameData/Levels/N: the sound button speaks
the sentence, and the player puts its words, shuffled as tiles, back in order.

  --sentence TEXT  3 to 8 words separated by single spaces, at most 60
                   characters; a capital letter and the final full stop or
                   question mark stay with their words
  --dir DIR        the folder that holds GameData (default: the current
                   folder); GameData/Levels is made when it is missing

The level file is written in Windows-1252 when the sentence fits it and in
UTF-8 otherwise. N is written as the game names level folders: 7, not 07.
An existing level is never overwritten.

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
</source>
        <translation>Uso: quillory-levels new-order N --sentence TEXT [--dir DIR]

Grava a fase de ordenar palavras N em DIR/GameData/Levels/N: o botão de som
fala a frase, e o jogador coloca de volta em ordem as palavras dela,
embaralhadas em peças.

  --sentence TEXT  de 3 a 8 palavras separadas por um só espaço, no máximo 60
                   caracteres; uma letra maiúscula e o ponto final ou o ponto
                   de interrogação ficam com as suas palavras
  --dir DIR        a pasta que contém GameData (padrão: a pasta atual);
                   GameData/Levels é criada se não existir

O arquivo da fase é gravado em Windows-1252 quando a frase cabe nessa
codificação e em UTF-8 caso contrário. N é escrito como o jogo nomeia as pastas
de fase: 7, não 07. Uma fase que já existe nunca é sobrescrita.

Status de saída: 0 quando a fase foi gravada, 1 quando foi recusada ou não pôde
ser gravada, 2 em caso de erro de uso.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels new-choice N --word WORD [--answer K] [--picture FILE] [--dir DIR] [WORD1 WORD2 WORD3 WORD4]

Writes word-choice level N into DIR/GameData/Levels/N: the picture shows
WORD, and the player finds it among four written words; the sound button
speaks it once the player has chosen.

WORD1 ... WORD4 are the four words in order, WORD one of them. Without them
the tool takes three words from the picture library: words that look like
WORD first (cat: hat, car), of WORD&apos;s theme before others, never one that
sounds like it or that a child could take for its picture (kitten).

  --word WORD      the right word, at most 60 characters
  --answer K       the place of WORD among the four words, 1 to 4 (default:
                   where WORD stands among the words given, or a place
                   drawn at random)
  --picture FILE   the word&apos;s picture, in any format the system can read;
                   it is stored as PNG (default: the picture library&apos;s
                   picture of WORD)
  --seed S         the same S draws the same words and place every time
                   (default: the clock); only when the tool takes the words
  --dir DIR        the folder that holds GameData (default: the current
                   folder); GameData/Levels is made when it is missing
  --library DIR    the picture library (default: the one installed with the tool)
  --pictures copy|link  copy the library&apos;s picture into the level (default),
                   or hard-link it where the file system allows: only for a
                   pack being built, whose files nobody opens

N is written as the game names level folders: 7, not 07. An existing level
is never overwritten. Nothing is left behind when a level is refused.

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
</source>
        <translation>Uso: quillory-levels new-choice N --word WORD [--answer K] [--picture FILE] [--dir DIR] [WORD1 WORD2 WORD3 WORD4]

Grava a fase de escolher a palavra N em DIR/GameData/Levels/N: a imagem mostra
WORD, e o jogador a encontra entre quatro palavras escritas; o botão de som
fala a palavra depois que o jogador escolheu.

WORD1 ... WORD4 são as quatro palavras em ordem, sendo WORD uma delas. Sem
elas, a ferramenta pega três palavras da biblioteca de imagens: primeiro
palavras parecidas com WORD (cat: hat, car), as do tema de WORD antes das
outras, nunca uma que soe igual ou que uma criança poderia ver na imagem dela
(kitten).

  --word WORD      a palavra certa, no máximo 60 caracteres
  --answer K       a posição de WORD entre as quatro palavras, de 1 a 4
                   (padrão: onde WORD está entre as palavras dadas, ou uma
                   posição sorteada)
  --picture FILE   a imagem da palavra, em qualquer formato que o sistema
                   consiga ler; é guardada como PNG (padrão: a imagem de WORD
                   na biblioteca de imagens)
  --seed S         o mesmo S sorteia sempre as mesmas palavras e a mesma
                   posição (padrão: o relógio); só quando a ferramenta pega
                   as palavras
  --dir DIR        a pasta que contém GameData (padrão: a pasta atual);
                   GameData/Levels é criada se não existir
  --library DIR    a biblioteca de imagens (padrão: a instalada com a ferramenta)
  --pictures copy|link  copia a imagem da biblioteca para a fase (padrão), ou
                   cria um link físico onde o sistema de arquivos permite: só
                   para um pacote em construção, cujos arquivos ninguém abre

N é escrito como o jogo nomeia as pastas de fase: 7, não 07. Uma fase que já
existe nunca é sobrescrita. Quando uma fase é recusada, nada fica para trás.

Status de saída: 0 quando a fase foi gravada, 1 quando foi recusada ou não pôde
ser gravada, 2 em caso de erro de uso.
</translation>
    </message>
    <message>
        <source>%1 needs the level number</source>
        <extracomment>%1 is a command such as &quot;new-spelling&quot;.</extracomment>
        <translation>%1 precisa do número da fase</translation>
    </message>
    <message>
        <source>%1 is for a picture from the library; it is not used with --picture</source>
        <extracomment>%1 is a command-line option such as &quot;--library&quot;.</extracomment>
        <translation>%1 é para uma imagem da biblioteca; não é usado com --picture</translation>
    </message>
    <message>
        <source>new-spelling takes the level number only</source>
        <translation>new-spelling aceita só o número da fase</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Fase de soletrar %1 (&quot;%2&quot;) gravada em GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Fase de soletrar %1 (&quot;%2&quot;) gravada em %3/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-order takes the level number only; give the sentence in quotes with --sentence</source>
        <translation>new-order aceita só o número da fase; dê a frase entre aspas com --sentence</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Fase de ordenar palavras %1 gravada em GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Fase de ordenar palavras %1 gravada em %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-choice needs the level number and four words, or the level number alone for words from the picture library; got %1 words</source>
        <extracomment>%1 is the number of words given.</extracomment>
        <translation>new-choice precisa do número da fase e de quatro palavras, ou só do número da fase para usar palavras da biblioteca de imagens; recebeu %1 palavras</translation>
    </message>
    <message>
        <source>--seed is for words from the picture library; it is not used when the four words are given</source>
        <translation>--seed é para palavras da biblioteca de imagens; não é usado quando as quatro palavras são dadas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the four words; write it among them, or say with --answer which word it is</source>
        <extracomment>%1 is the word given with --word.</extracomment>
        <translation>&quot;%1&quot; não é uma das quatro palavras; escreva-a entre elas ou diga com --answer qual palavra é</translation>
    </message>
    <message>
        <source>the picture library does not know &quot;%1&quot;, so it cannot choose words to go with it; give the four words</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>a biblioteca de imagens não conhece &quot;%1&quot;, então não consegue escolher palavras que combinem com ela; dê as quatro palavras</translation>
    </message>
    <message>
        <source>the library has too few words to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>a biblioteca tem poucas palavras que combinem com &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;.</extracomment>
        <translation>Fase de escolher a palavra %1 (&quot;%2&quot; entre %3) gravada em GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in %4/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;, %4 the folder that holds GameData.</extracomment>
        <translation>Fase de escolher a palavra %1 (&quot;%2&quot; entre %3) gravada em %4/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>%1 has %2 sentences of 3 to 8 words that no word-order level in this folder has yet, not %3</source>
        <extracomment>%1 is a file, %2 and %3 numbers of sentences.</extracomment>
        <translation>%1 tem %2 frases de 3 a 8 palavras que nenhuma fase de ordenar palavras desta pasta tem ainda, não %3</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no spelling level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>o tema &quot;%1&quot; tem %2 palavras de 3 a 8 letras a-z que nenhuma fase de soletrar desta pasta pede ainda, não %3</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no word-choice level in this folder asks for yet, not %3</source>
        <translation>o tema &quot;%1&quot; tem %2 palavras de 3 a 8 letras a-z que nenhuma fase de escolher a palavra desta pasta pede ainda, não %3</translation>
    </message>
    <message>
        <source>%1 is not used for %2 levels</source>
        <extracomment>%1 is a command-line option, %2 a kind of level as --kind writes it: picture, spelling, choice or order.</extracomment>
        <translation>%1 não é usado em fases do tipo %2</translation>
    </message>
    <message>
        <source>--kind must be picture, spelling, choice or order, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; picture, spelling, choice and order are the values to write.</extracomment>
        <translation>--kind deve ser picture, spelling, choice ou order, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>Fases de ordenar palavras %1 a %2 gravadas em GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in %3/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the folder that holds GameData.</extracomment>
        <translation>Fases de ordenar palavras %1 a %2 gravadas em %3/GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Fases de soletrar %1 a %2 (%3) gravadas em GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Fases de soletrar %1 a %2 (%3) gravadas em %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Fases de escolher a palavra %1 a %2 (%3) gravadas em GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Fases de escolher a palavra %1 a %2 (%3) gravadas em %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>Usage: quillory-levels COMMAND [ARGUMENTS]

Helps level authors write Quillory levels without counting columns by hand.

Commands:
  check [DIR]          list every level a player could not open or never solve
  new-picture N ...    write picture level N: a spoken word and fifteen pictures
  new-sentence N ...   write sentence level N: a sentence with a blank and eight words
  new-spelling N ...   write spelling level N: a word to build from its letters
  new-order N ...      write word-order level N: a sentence to put in order
  new-choice N ...     write word-choice level N: a picture and four words
  library search WORD  list the picture library&apos;s pictures of a word
  make-picture N ...   write picture level N from the picture library
  make-pack ...        write a run of levels of one kind from the library
  add-pack [DIR]       append the starter pack after the last level in DIR
  seed DIR             give a new data folder DIR the starter pack
  classroom-setup ...  set up a classroom&apos;s server: a login for each computer

DIR is the folder that holds GameData, the folder the game is started in; it
is the current folder unless given. Run &apos;quillory-levels COMMAND --help&apos; for
the arguments of a command.
</source>
        <translation>Uso: quillory-levels COMMAND [ARGUMENTS]

Ajuda quem cria fases a escrever fases do Quillory sem contar colunas à mão.

Comandos:
  check [DIR]          lista cada fase que um jogador não conseguiria abrir ou nunca resolveria
  new-picture N ...    grava a fase de imagens N: uma palavra falada e quinze imagens
  new-sentence N ...   grava a fase de frase N: uma frase com um espaço e oito palavras
  new-spelling N ...   grava a fase de soletrar N: uma palavra para montar com as letras dela
  new-order N ...      grava a fase de ordenar palavras N: uma frase para pôr em ordem
  new-choice N ...     grava a fase de escolher a palavra N: uma imagem e quatro palavras
  library search WORD  lista as imagens de uma palavra na biblioteca de imagens
  make-picture N ...   grava a fase de imagens N a partir da biblioteca de imagens
  make-pack ...        grava uma série de fases de um tipo a partir da biblioteca
  add-pack [DIR]       acrescenta o pacote inicial depois da última fase em DIR
  seed DIR             dá o pacote inicial a uma pasta de dados nova DIR
  classroom-setup ...  configura o servidor de uma turma: um login para cada computador

DIR é a pasta que contém GameData, a pasta em que o jogo é iniciado; se não for
indicada, é a pasta atual. Execute &apos;quillory-levels COMMAND --help&apos; para ver os
argumentos de um comando.
</translation>
    </message>
    <message>
        <source>Usage: quillory-levels make-pack --theme THEME --from N --count K [--distractors same|near|far] [--seed S] [--dir DIR]
       quillory-levels make-pack --kind spelling|choice --theme THEME --from N --count K [--seed S] [--dir DIR]
       quillory-levels make-pack --kind order --sentences FILE --from N --count K [--dir DIR]

Writes picture levels N, N+1, ... N+K-1, one for each of K words of THEME that
no picture level in DIR asks for yet, the words young learners meet first
coming first. Without --distractors the other pictures follow the word&apos;s
grade: far apart for the first words, near themes for common ones, the same
theme for rarer ones.

With --kind spelling or choice it writes spelling or word-choice levels of K
words of THEME, 3 to 8 letters a-z, that no level of that kind in DIR asks
for yet: words that DIR&apos;s picture levels teach first, then the first words,
the shortest first. A spelling word of 4 or 5 letters gets one extra letter,
a longer word two; a word-choice level shows its word among three that look
like it or share its theme.

With --kind order it writes word-order levels of K sentences of FILE that no
word-order level in DIR has yet, the fewest words first. FILE is in the
format of the starter pack&apos;s sentences.tsv: a topic, the text before the
blank, the right word, the text after it and the wrong words, separated by
tabs; a line gives its sentence with the blank filled when that is one
sentence of 3 to 8 words.

  --kind KIND    picture (default), spelling, choice or order
  --sentences FILE  the sentences of word-order levels
  --seed S       the same S gives the same levels every time (default: the clock)
  --dir DIR      the folder that holds GameData (default: the current folder)
  --library DIR  the picture library (default: the one installed with the tool)
  --source emoji|any   pictures from the emoji only (default) or the stamps too
  --pictures copy|link copy the library&apos;s pictures into the levels (default),
                 or hard-link them where the file system allows: only for a
                 pack being built, whose files nobody opens

Themes: animals, food, fruit and vegetables, clothes, home, school, transport,
weather and nature, body, jobs, sport and play, music, colours and shapes,
numbers, feelings, family, places.

Exit status: 0 when every level was written, 1 when a level was refused or
could not be written, 2 on a usage error.
</source>
        <translation>Uso: quillory-levels make-pack --theme THEME --from N --count K [--distractors same|near|far] [--seed S] [--dir DIR]
     quillory-levels make-pack --kind spelling|choice --theme THEME --from N --count K [--seed S] [--dir DIR]
     quillory-levels make-pack --kind order --sentences FILE --from N --count K [--dir DIR]

Grava as fases de imagens N, N+1, ... N+K-1, uma para cada uma de K palavras de
THEME que nenhuma fase de imagens em DIR pede ainda; as palavras que as crianças
pequenas aprendem primeiro vêm primeiro. Sem --distractors, as outras imagens
seguem o nível da palavra: temas distantes para as primeiras palavras, temas
próximos para as comuns, o mesmo tema para as mais raras.

Com --kind spelling ou choice, grava fases de soletrar ou de escolher a palavra
com K palavras de THEME, de 3 a 8 letras a-z, que nenhuma fase desse tipo em
DIR pede ainda: primeiro as palavras que as fases de imagens de DIR ensinam,
depois as que se aprendem primeiro, as mais curtas antes. Uma palavra de
soletrar com 4 ou 5 letras ganha uma letra extra, uma mais longa ganha duas;
uma fase de escolher a palavra mostra a palavra dela entre três que se parecem
com ela ou são do mesmo tema.

Com --kind order, grava fases de ordenar palavras com K frases de FILE que
nenhuma fase de ordenar palavras em DIR tem ainda, as de menos palavras
primeiro. FILE tem o formato do sentences.tsv do pacote inicial: um tema, o
texto antes do espaço, a palavra certa, o texto depois dele e as palavras
erradas, separados por tabulações; uma linha dá a sua frase com o espaço
preenchido quando isso forma uma só frase de 3 a 8 palavras.

  --kind KIND    picture (padrão), spelling, choice ou order
  --sentences FILE  as frases das fases de ordenar palavras
  --seed S       o mesmo S dá sempre as mesmas fases (padrão: o relógio)
  --dir DIR      a pasta que contém GameData (padrão: a pasta atual)
  --library DIR  a biblioteca de imagens (padrão: a instalada com a ferramenta)
  --source emoji|any   imagens só dos emoji (padrão) ou também dos carimbos
  --pictures copy|link copia as imagens da biblioteca para as fases (padrão),
                 ou cria links físicos onde o sistema de arquivos permite: só
                 para um pacote em construção, cujos arquivos ninguém abre

Temas: animals, food, fruit and vegetables, clothes, home, school, transport,
weather and nature, body, jobs, sport and play, music, colours and shapes,
numbers, feelings, family, places.

Status de saída: 0 quando todas as fases foram gravadas, 1 quando uma fase foi
recusada ou não pôde ser gravada, 2 em caso de erro de uso.
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillory!</source>
        <translation>Quillory!</translation>
    </message>
    <message>
        <source>Quillory - have fun with words</source>
        <translation>Quillory - jogue com palavras</translation>
    </message>
    <message>
        <source>Says the title</source>
        <translation>Lê o título</translation>
    </message>
    <message>
        <source>Token Shop</source>
        <translation>Loja de moedas</translation>
    </message>
    <message>
        <source>Level Selector</source>
        <translation>Escolher fase</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Sair do jogo</translation>
    </message>
    <message>
        <source>Token Show</source>
        <translation>Loja</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Practise my mistakes</source>
        <translation>Treinar meus erros</translation>
    </message>
    <message>
        <source>Plays again the levels whose first answer was wrong</source>
        <translation>Joga de novo as fases em que a primeira resposta estava errada</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Says the word or the sentence again (S)</source>
        <translation>Fala de novo a palavra ou a frase (S)</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <translation>De novo!</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Próxima fase</translation>
    </message>
    <message>
        <source>Return Home</source>
        <translation>Ir ao início</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Picture 1</source>
        <translation>Imagem 1</translation>
    </message>
    <message>
        <source>Picture 2</source>
        <translation>Imagem 2</translation>
    </message>
    <message>
        <source>Picture 3</source>
        <translation>Imagem 3</translation>
    </message>
    <message>
        <source>Picture 4</source>
        <translation>Imagem 4</translation>
    </message>
    <message>
        <source>Picture 5</source>
        <translation>Imagem 5</translation>
    </message>
    <message>
        <source>Picture 6</source>
        <translation>Imagem 6</translation>
    </message>
    <message>
        <source>Picture 7</source>
        <translation>Imagem 7</translation>
    </message>
    <message>
        <source>Picture 8</source>
        <translation>Imagem 8</translation>
    </message>
    <message>
        <source>Picture 9</source>
        <translation>Imagem 9</translation>
    </message>
    <message>
        <source>Picture 10</source>
        <translation>Imagem 10</translation>
    </message>
    <message>
        <source>Picture 11</source>
        <translation>Imagem 11</translation>
    </message>
    <message>
        <source>Picture 12</source>
        <translation>Imagem 12</translation>
    </message>
    <message>
        <source>Picture 13</source>
        <translation>Imagem 13</translation>
    </message>
    <message>
        <source>Picture 14</source>
        <translation>Imagem 14</translation>
    </message>
    <message>
        <source>Picture 15</source>
        <translation>Imagem 15</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Moedas</translation>
    </message>
    <message>
        <source>Says how many tokens you have</source>
        <translation>Diz quantas moedas você tem</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>Fundos</translation>
    </message>
    <message>
        <source>Cute Cat</source>
        <translation>Gato fofo</translation>
    </message>
    <message>
        <source>5 Tokens</source>
        <translation>5 moedas</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Mystical Forest</source>
        <translation>Floresta</translation>
    </message>
    <message>
        <source>10 Tokens</source>
        <translation>10 moedas</translation>
    </message>
    <message>
        <source>Magic Castle</source>
        <translation>Castelo</translation>
    </message>
    <message>
        <source>15 Tokens</source>
        <translation>15 moedas</translation>
    </message>
    <message>
        <source>Coming Soon!</source>
        <translation>Em breve!</translation>
    </message>
    <message>
        <source>25 Tokens</source>
        <translation>25 moedas</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Alugar</translation>
    </message>
    <message>
        <source>35 Tokens</source>
        <translation>35 moedas</translation>
    </message>
    <message>
        <source>40 Tokens</source>
        <translation>40 moedas</translation>
    </message>
    <message>
        <source>50 Tokens</source>
        <translation>50 moedas</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Opens or closes the menu (F10)</source>
        <translation>Abre ou fecha o menu (F10)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Reload levels</source>
        <translation>Recarregar fases</translation>
    </message>
    <message>
        <source>Grown-ups</source>
        <translation>Adultos</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; page</source>
        <translation>Abre a página dos adultos</translation>
    </message>
    <message>
        <source>Change player</source>
        <translation>Trocar de jogador</translation>
    </message>
    <message>
        <source>Goes back to &quot;Who is playing?&quot;</source>
        <translation>Volta para &quot;Quem está jogando?&quot;</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Boas-vindas!</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Quem está jogando?</translation>
    </message>
    <message>
        <source>Select a Level!</source>
        <translation>Escolha uma fase!</translation>
    </message>
    <message>
        <source>Select the right Image!</source>
        <translation>Escolha a imagem certa!</translation>
    </message>
    <message>
        <source>Complete the proposition</source>
        <translation>Complete a frase</translation>
    </message>
    <message>
        <source>Loading the pictures...</source>
        <translation>Carregando as imagens...</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Certo!</translation>
    </message>
    <message>
        <source>Blank, empty</source>
        <translation>Espaço vazio</translation>
    </message>
    <message>
        <source>In the blank</source>
        <translation>No espaço</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Som desligado</translation>
    </message>
    <message>
        <source>No sound: the sound output cannot be opened</source>
        <translation>Sem som: não foi possível abrir a saída de áudio</translation>
    </message>
    <message>
        <source>Turns the sound off</source>
        <translation>Desliga o som</translation>
    </message>
    <message>
        <source>Turns the sound on</source>
        <translation>Liga o som</translation>
    </message>
    <message>
        <source>Tries to play sound again</source>
        <translation>Tenta tocar o som de novo</translation>
    </message>
    <message>
        <source>%1 Tokens</source>
        <translation>%1 moedas</translation>
    </message>
    <message>
        <source>Blank: %1</source>
        <translation>Espaço: %1</translation>
    </message>
    <message>
        <source>You have %1</source>
        <translation>Você tem %1</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>Shown where the sound is off, before the word the picture level asks for</extracomment>
        <translation>Palavra: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A shop item&apos;s name and its price in tokens</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, bought</source>
        <translation>%1, comprado</translation>
    </message>
    <message>
        <source>Spell the word!</source>
        <translation>Escreva a palavra!</translation>
    </message>
    <message>
        <source>Put the words in order!</source>
        <translation>Ordene as palavras!</translation>
    </message>
    <message>
        <source>Which word is it?</source>
        <translation>Qual é a palavra?</translation>
    </message>
    <message>
        <source>Says the word again</source>
        <translation>Fala a palavra de novo</translation>
    </message>
    <message>
        <source>Says the word once a word is chosen (S)</source>
        <translation>Fala a palavra depois que uma for escolhida (S)</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <extracomment>The screen reader&apos;s name of a slot; %1 is its number, %2 the letter or word in it</extracomment>
        <translation>Posição %1: %2</translation>
    </message>
    <message>
        <source>Slot %1, empty</source>
        <extracomment>The screen reader&apos;s name of an empty slot; %1 is its number</extracomment>
        <translation>Posição %1, vazia</translation>
    </message>
    <message>
        <source>Sends it back</source>
        <extracomment>What a click on a filled slot does to the letter or word in it</extracomment>
        <translation>Devolve a peça</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>The screen reader&apos;s name of a letter tile; %1 is its letter</extracomment>
        <translation>Letra %1</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Peças</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palavras</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
</context>
<context>
    <name>NewLevel</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 is a number.</extracomment>
        <translation>%1 tem mais de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 holds a line break</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 contém uma quebra de linha</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>o tipo</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>a resposta</translation>
    </message>
    <message>
        <source>the word</source>
        <translation>a palavra</translation>
    </message>
    <message>
        <source>the sound text</source>
        <translation>o texto falado</translation>
    </message>
    <message>
        <source>the text before the blank</source>
        <translation>o texto antes do espaço</translation>
    </message>
    <message>
        <source>the text after the blank</source>
        <translation>o texto depois do espaço</translation>
    </message>
    <message>
        <source>a word option</source>
        <translation>uma opção de palavra</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 up, written without leading zeros (the game only finds folders named like that)</source>
        <translation>o número da fase deve ser um número inteiro a partir de 1, escrito sem zeros à esquerda (o jogo só encontra pastas com nomes assim)</translation>
    </message>
    <message>
        <source>the level number is too large; levels go up to %1</source>
        <translation>o número da fase é grande demais; as fases vão até %1</translation>
    </message>
    <message>
        <source>the answer must be a number from 1 to %1</source>
        <translation>a resposta deve ser um número de 1 a %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 está em branco</translation>
    </message>
    <message>
        <source>level %1 exists already (%2); choose another number or move the old level away first</source>
        <extracomment>%1 is the level&apos;s number, %2 its folder.</extracomment>
        <translation>a fase %1 já existe (%2); escolha outro número ou tire a fase antiga dali antes</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be opened: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the system&apos;s reason.</extracomment>
        <translation>não é possível abrir a imagem %1 (&apos;%2&apos;): %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be read as a picture: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>não é possível ler a imagem %1 (&apos;%2&apos;) como imagem: %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) could not be stored as %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the file it was to become.</extracomment>
        <translation>não foi possível guardar a imagem %1 (&apos;%2&apos;) como %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) is not one the game can show: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>a imagem %1 (&apos;%2&apos;) não é uma que o jogo consiga mostrar: %3</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível criar uma pasta em %1: %2</translation>
    </message>
    <message>
        <source>cannot move the new level into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível mover a nova fase para %1: %2</translation>
    </message>
    <message>
        <source>cannot write datelevel.txt: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não é possível gravar datelevel.txt: %1</translation>
    </message>
    <message>
        <source>%1 holds a line break; each value must stay on its one line</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 contém uma quebra de linha; cada valor deve ficar em uma linha só</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 não é texto UTF-8</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; a level file keeps at most %3</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 and %3 are numbers.</extracomment>
        <translation>%1 tem %2 caracteres; um arquivo de fase aceita no máximo %3</translation>
    </message>
    <message>
        <source>word %1</source>
        <extracomment>Names one of the eight word options of a sentence level; %1 is its number.
----------
Names one of the four words of a choosing level; %1 is its number.</extracomment>
        <translation>a palavra %1</translation>
    </message>
    <message>
        <source>the extra letters</source>
        <translation>as letras extras</translation>
    </message>
    <message>
        <source>the sentence</source>
        <translation>a frase</translation>
    </message>
    <message>
        <source>words %1 and %2 are both &quot;%3&quot;; the four words must differ</source>
        <extracomment>%1 and %2 are the numbers of two of the four words, %3 the word.</extracomment>
        <translation>as palavras %1 e %2 são ambas &quot;%3&quot;; as quatro palavras devem ser diferentes</translation>
    </message>
    <message>
        <source>the level needs its word&apos;s picture</source>
        <translation>a fase precisa da imagem da sua palavra</translation>
    </message>
</context>
<context>
    <name>OrderPage</name>
    <message>
        <source>Se&amp;ntence, as the child will build it:</source>
        <translation>&amp;Frase, como a criança vai montá-la:</translation>
    </message>
    <message>
        <source>Sentence to put in order</source>
        <translation>Frase para ordenar</translation>
    </message>
    <message>
        <source>The cat sits on the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, as a child would put it in order.</extracomment>
        <translation>O gato está sentado no tapete.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <source>3 to 8 words with one space between them. The capital letter and the full stop or question mark stay with their words; the child puts the words in order from shuffled tiles.</source>
        <translation>De 3 a 8 palavras separadas por um espaço. A letra maiúscula e o ponto final ou de interrogação ficam com suas palavras; a criança põe as palavras em ordem a partir de peças embaralhadas.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Salvar fase</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Level %1</source>
        <extracomment>A level button in the level selector; %1 is the level&apos;s number.</extracomment>
        <translation>Fase %1</translation>
    </message>
    <message>
        <source>&lt;&lt; %1 &gt;&gt;</source>
        <extracomment>The level selector&apos;s page number between its arrows.</extracomment>
        <translation>&lt;&lt; %1 &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>PictureCell</name>
    <message>
        <source>Drop a picture here, or choose one from the library</source>
        <translation>Solte uma imagem aqui ou escolha uma da biblioteca</translation>
    </message>
    <message>
        <source>Cell %1, empty, the right picture</source>
        <translation>Célula %1, vazia, a imagem certa</translation>
    </message>
    <message>
        <source>Cell %1, empty</source>
        <translation>Célula %1, vazia</translation>
    </message>
    <message>
        <source>Cell %1, %2, the right picture</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Célula %1, %2, a imagem certa</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Célula %1, %2</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <source>Type the word first: the other pictures are chosen to go with it.</source>
        <translation>Digite primeiro a palavra: as outras imagens são escolhidas para combinar com ela.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; choose a theme for the other pictures.</source>
        <translation>A biblioteca de imagens não tem imagem de &quot;%1&quot;; escolha um tema para as outras imagens.</translation>
    </message>
    <message>
        <source>The picture library has no theme &quot;%1&quot;.</source>
        <translation>A biblioteca de imagens não tem o tema &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The picture library has too few pictures to go with &quot;%1&quot;.</source>
        <translation>A biblioteca de imagens tem poucas imagens que combinem com &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The picture library has too few words to go with &quot;%1&quot;.</source>
        <translation>A biblioteca de imagens tem poucas palavras que combinem com &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PicturePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Palavra:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>the word the game says</source>
        <translation>a palavra que o jogo fala</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <source>Drop pictures on the cells or drag one cell onto another. Keys: arrows move, Ctrl+arrow carries the picture, Space marks the right picture, Delete empties a cell.</source>
        <translation>Solte imagens nas células ou arraste uma célula para outra. Teclas: as setas movem, Ctrl+seta leva a imagem, Espaço marca a imagem certa, Delete esvazia uma célula.</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>Abrir imagens</translation>
    </message>
    <message>
        <source>&amp;Open pictures…</source>
        <translation>&amp;Abrir imagens…</translation>
    </message>
    <message>
        <source>Mark as right</source>
        <translation>Marcar como certa</translation>
    </message>
    <message>
        <source>&amp;Mark as right</source>
        <translation>&amp;Marcar como certa</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Esvaziar célula</translation>
    </message>
    <message>
        <source>Empty &amp;cell</source>
        <translation>Esvaziar &amp;célula</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Salvar fase</translation>
    </message>
    <message>
        <source>Picture library</source>
        <translation>Biblioteca de imagens</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Pesquisar na biblioteca de imagens</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Pesquise por palavra e tecle Enter</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Imagens encontradas</translation>
    </message>
    <message>
        <source>Enter puts the picture into the chosen cell</source>
        <translation>Enter coloca a imagem na célula escolhida</translation>
    </message>
    <message>
        <source>Fill the rest from the library</source>
        <translation>Preencher o resto pela biblioteca</translation>
    </message>
    <message>
        <source>Fill the &amp;rest from the library</source>
        <translation>Preencher o &amp;resto pela biblioteca</translation>
    </message>
    <message>
        <source>%1 was left out: there is no empty cell for it.</source>
        <translation>%1 ficou de fora: não há célula vazia para ela.</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>A biblioteca de imagens não está instalada.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Digite uma palavra para pesquisar.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>Nenhuma imagem de &quot;%1&quot; na biblioteca.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag puts one into a cell.</source>
        <translation>1 imagem: Enter ou arrastar a coloca em uma célula.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag puts one into a cell.</source>
        <translation>%1 imagens: Enter ou arrastar coloca uma em uma célula.</translation>
    </message>
    <message>
        <source>Meaning in %1:</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Significado em %1:</translation>
    </message>
    <message>
        <source>Meaning in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Significado em %1</translation>
    </message>
    <message>
        <source>What the word means in %1. The game shows and says it after a right answer; leave it empty for none.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>O que a palavra significa em %1. O jogo mostra e fala isso depois de uma resposta certa; deixe vazio para não mostrar nada.</translation>
    </message>
    <message>
        <source>the word in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>a palavra em %1</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>A imagem é grande demais (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>The file is not a PNG picture</source>
        <translation>O arquivo não é uma imagem PNG</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Não há memória suficiente</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>Não é possível ler os dados da imagem</translation>
    </message>
</context>
<context>
    <name>PlayerLanguage</name>
    <message>
        <source>The language chosen in %1 cannot be read, so the computer&apos;s language is used. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>Não é possível ler o idioma escolhido em %1, então é usado o idioma do computador. Escolher de novo na página dos adultos salva outra vez.</translation>
    </message>
    <message>
        <source>The language the game speaks in, chosen in %1, cannot be read, so the game speaks English only. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>Não é possível ler o idioma em que o jogo fala, escolhido em %1, então o jogo só fala em inglês. Escolher de novo na página dos adultos salva outra vez.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>A player without a name; %1 is the player&apos;s number.</extracomment>
        <translation>Jogador %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Renumbering the levels&apos; answers</source>
        <translation>Renumerando as respostas das fases</translation>
    </message>
    <message>
        <source>Reading the levels&apos; answers</source>
        <translation>Lendo as respostas das fases</translation>
    </message>
    <message>
        <source>Reading the practice schedule</source>
        <translation>Lendo o plano de treino</translation>
    </message>
    <message>
        <source>Removing a deleted level from the practice</source>
        <translation>Removendo do treino uma fase apagada</translation>
    </message>
    <message>
        <source>Putting back the practice schedule</source>
        <translation>Restaurando o plano de treino</translation>
    </message>
    <message>
        <source>Connecting to the classroom&apos;s server</source>
        <translation>Conectando ao servidor da turma</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a connection to the classroom&apos;s server failed: the game was stopping.</extracomment>
        <translation>o jogo estava fechando</translation>
    </message>
    <message>
        <source>Setting up the classroom&apos;s server</source>
        <translation>Configurando o servidor da turma</translation>
    </message>
    <message>
        <source>the random number source could not be started</source>
        <translation>não foi possível iniciar a fonte de números aleatórios</translation>
    </message>
    <message>
        <source>a classroom&apos;s server is a PostgreSQL server</source>
        <translation>o servidor da turma é um servidor PostgreSQL</translation>
    </message>
    <message>
        <source>the role names&apos; prefix may hold only a-z, 0-9 and _</source>
        <translation>o prefixo dos nomes de papel só pode conter a-z, 0-9 e _</translation>
    </message>
    <message>
        <source>Recording the schema version</source>
        <translation>Registrando a versão do esquema</translation>
    </message>
    <message>
        <source>Reading the answers to migrate</source>
        <translation>Lendo as respostas a migrar</translation>
    </message>
    <message>
        <source>Migrating the answers</source>
        <translation>Migrando as respostas</translation>
    </message>
    <message>
        <source>Creating the tables</source>
        <translation>Criando as tabelas</translation>
    </message>
    <message>
        <source>Giving the answers this seat&apos;s identifier</source>
        <translation>Atribuindo às respostas o identificador deste posto</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error of the answers database: %1 is what was being done, %2 what went wrong.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown database error</source>
        <translation>erro desconhecido do banco de dados</translation>
    </message>
    <message>
        <source>Starting a transaction</source>
        <translation>Iniciando uma transação</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Salvando</translation>
    </message>
    <message>
        <source>Opening the answers database</source>
        <translation>Abrindo o banco de dados de respostas</translation>
    </message>
    <message>
        <source>Reading the schema version</source>
        <translation>Lendo a versão do esquema</translation>
    </message>
    <message>
        <source>it was made by a newer version of the game (schema %1)</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>foi criado por uma versão mais nova do jogo (esquema %1)</translation>
    </message>
    <message>
        <source>Saving an answer</source>
        <translation>Salvando uma resposta</translation>
    </message>
    <message>
        <source>Recording this computer&apos;s name</source>
        <translation>Registrando o nome deste computador</translation>
    </message>
    <message>
        <source>Reading this computer&apos;s name</source>
        <translation>Lendo o nome deste computador</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s server&apos;s rules</source>
        <translation>Lendo as regras do servidor da turma</translation>
    </message>
    <message>
        <source>The CSV file could not be written (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Não foi possível gravar o arquivo CSV (%1)</translation>
    </message>
    <message>
        <source>Reading the figures</source>
        <translation>Lendo os números</translation>
    </message>
    <message>
        <source>Reading the practice levels</source>
        <translation>Lendo as fases de treino</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A computer in the figures: %1 is its name, %2 the start of its identifier.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>Lendo os jogadores</translation>
    </message>
    <message>
        <source>Reading the answers to send</source>
        <translation>Lendo as respostas a enviar</translation>
    </message>
    <message>
        <source>Reading the answers</source>
        <translation>Lendo as respostas</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier could not be kept in %1 (%2). Its answers are recorded under a new identifier each time the game starts.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível guardar o identificador de posto deste computador em %1 (%2). As respostas dele são registradas com um identificador novo cada vez que o jogo inicia.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 cannot be read (%2). A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível ler o identificador de posto deste computador em %1 (%2). Um novo é criado: as respostas registradas antes continuam no banco de dados de respostas, mas não aparecem mais como deste computador.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 is damaged. A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>O identificador de posto deste computador em %1 está danificado. Um novo é criado: as respostas registradas antes continuam no banco de dados de respostas, mas não aparecem mais como deste computador.</translation>
    </message>
    <message>
        <source>Marking answers sent</source>
        <translation>Marcando as respostas como enviadas</translation>
    </message>
    <message>
        <source>The answers could not be saved (%1). The game goes on, and the answers are kept to be saved as soon as that works again.</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>Não foi possível salvar as respostas (%1). O jogo continua, e as respostas serão salvas assim que isso voltar a funcionar.</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>o arquivo não foi encontrado</translation>
    </message>
    <message>
        <source>The answers database %1 was removed while the game was running. A new one has been started.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>O banco de dados de respostas %1 foi removido com o jogo aberto. Um novo foi criado.</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s answers</source>
        <translation>Lendo as respostas da turma</translation>
    </message>
    <message>
        <source>no classroom server is set up</source>
        <translation>nenhum servidor da turma está configurado</translation>
    </message>
    <message>
        <source>Logging in to the classroom&apos;s server as the teacher (%1; its password is only in the teacher&apos;s own password file)</source>
        <extracomment>%1 is the teacher&apos;s login name on the server.</extracomment>
        <translation>Entrando no servidor da turma como professor (%1; a senha está só no arquivo de senhas do próprio professor)</translation>
    </message>
    <message>
        <source>The password library could not be started</source>
        <translation>Não foi possível iniciar a biblioteca de senhas</translation>
    </message>
    <message>
        <source>Reading the teacher password</source>
        <translation>Lendo a senha do professor</translation>
    </message>
    <message>
        <source>The teacher password could not be stored (out of memory)</source>
        <translation>Não foi possível guardar a senha do professor (sem memória)</translation>
    </message>
    <message>
        <source>Storing the teacher password</source>
        <translation>Guardando a senha do professor</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Player:</source>
        <extracomment>Label of the list to choose a player from</extracomment>
        <translation>Jogador:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Waiting for the classroom&apos;s server…</source>
        <translation>Aguardando o servidor da turma…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stops waiting for the classroom&apos;s server</source>
        <translation>Para de aguardar o servidor da turma</translation>
    </message>
    <message>
        <source>Minutes played per day, last 30 days</source>
        <translation>Minutos jogados por dia, últimos 30 dias</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Palavras mais erradas</translation>
    </message>
    <message>
        <source>Figures as a table</source>
        <translation>Números em tabela</translation>
    </message>
    <message>
        <source>Figure</source>
        <extracomment>Column header: what a row gives, e.g. &quot;Levels solved&quot;</extracomment>
        <translation>Dado</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Column header: the row&apos;s number or time, e.g. &quot;3 minutes&quot;</extracomment>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The button that saves the answers as a CSV file, and the title of the window that asks where</extracomment>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Saves the chosen player&apos;s answers as a CSV file</source>
        <translation>Salva as respostas do jogador escolhido em um arquivo CSV</translation>
    </message>
    <message>
        <source>Export all players</source>
        <translation>Exportar todos os jogadores</translation>
    </message>
    <message>
        <source>Saves every player&apos;s answers as one CSV file</source>
        <translation>Salva as respostas de todos os jogadores em um único arquivo CSV</translation>
    </message>
    <message>
        <source>This classroom&apos;s server lets every computer read and change the answers of every computer. The game&apos;s README says how to set it up so that each computer reaches only its own.</source>
        <translation>Este servidor da turma permite que qualquer computador leia e altere as respostas de todos os computadores. O README do jogo explica como configurá-lo para que cada computador acesse só as suas.</translation>
    </message>
    <message>
        <source>Cancelled: the classroom&apos;s server has not answered.</source>
        <translation>Cancelado: o servidor da turma não respondeu.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 hoje</translation>
    </message>
    <message>
        <source>%1 yesterday</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 ontem</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;; %2 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Played today, %1</source>
        <extracomment>%1 is today&apos;s date, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>Jogou hoje, %1</translation>
    </message>
    <message>
        <source>Played yesterday, %1</source>
        <extracomment>%1 is yesterday&apos;s date, e.g. &quot;Sun 13 Dec&quot;</extracomment>
        <translation>Jogou ontem, %1</translation>
    </message>
    <message>
        <source>Played on %1</source>
        <extracomment>%1 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>Jogou em %1</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 minutos</translation>
    </message>
    <message>
        <source>under 1 minute</source>
        <translation>menos de 1 minuto</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <extracomment>%1 is a number of minutes, more than one</extracomment>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>How often a word was missed</extracomment>
        <translation>1 vez</translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>How often a word was missed; %1 is more than one</extracomment>
        <translation>%1 vezes</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Goes between the items of a list a screen reader reads, e.g. &quot;5 minutes today, 3 minutes yesterday&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s filter; keep &quot;(*.csv)&quot; as it is</extracomment>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <extracomment>The title of the window that asks for the teacher password</extracomment>
        <translation>Senha do professor</translation>
    </message>
    <message>
        <source>%1: no play.</source>
        <extracomment>%1 is the chart&apos;s name</extracomment>
        <translation>%1: não jogou.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists what it shows</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2; no play on the other days.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists the days with play</extracomment>
        <translation>%1: %2; não jogou nos outros dias.</translation>
    </message>
    <message>
        <source>today</source>
        <comment>chart</comment>
        <extracomment>Under the chart&apos;s last bar</extracomment>
        <translation>hoje</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>missed word</comment>
        <extracomment>%1 is a missed word or sentence; %2 how often, e.g. &quot;3 times&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: none yet.</source>
        <extracomment>%1 is the chart&apos;s name</extracomment>
        <translation>%1: nada ainda.</translation>
    </message>
    <message>
        <source>No word missed yet.</source>
        <translation>Nenhuma palavra errada ainda.</translation>
    </message>
    <message>
        <source>The classroom&apos;s answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Não foi possível ler as respostas da turma: %1</translation>
    </message>
    <message>
        <source>There is no player to show yet.</source>
        <translation>Ainda não há nenhum jogador para mostrar.</translation>
    </message>
    <message>
        <source>This computer only</source>
        <extracomment>Button: back from every classroom computer&apos;s players to this computer&apos;s</extracomment>
        <translation>Só este computador</translation>
    </message>
    <message>
        <source>Whole class</source>
        <extracomment>Button: shows the players of every computer in the classroom</extracomment>
        <translation>Turma toda</translation>
    </message>
    <message>
        <source>Shows only this computer&apos;s players again</source>
        <translation>Mostra de novo só os jogadores deste computador</translation>
    </message>
    <message>
        <source>Shows the players of every computer in the classroom; asks for the teacher password</source>
        <translation>Mostra os jogadores de todos os computadores da turma; pede a senha do professor</translation>
    </message>
    <message>
        <source>No teacher password is set yet. Choose one:</source>
        <translation>Ainda não há senha do professor. Escolha uma:</translation>
    </message>
    <message>
        <source>The teacher password cannot be empty.</source>
        <translation>A senha do professor não pode ficar vazia.</translation>
    </message>
    <message>
        <source>Type the same teacher password again:</source>
        <translation>Digite de novo a mesma senha do professor:</translation>
    </message>
    <message>
        <source>The two passwords were not the same. No teacher password has been set.</source>
        <translation>As duas senhas não são iguais. Nenhuma senha do professor foi definida.</translation>
    </message>
    <message>
        <source>The teacher password could not be set: another computer has just set one. Please use that one.</source>
        <translation>Não foi possível definir a senha do professor: outro computador acabou de definir uma. Use essa.</translation>
    </message>
    <message>
        <source>Teacher password:</source>
        <translation>Senha do professor:</translation>
    </message>
    <message>
        <source>That is not the teacher password.</source>
        <translation>Essa não é a senha do professor.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A player of the classroom: %1 is their name, %2 their computer</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The answers could not be read: there is no answers database.</source>
        <translation>Não foi possível ler as respostas: não há banco de dados de respostas.</translation>
    </message>
    <message>
        <source>The answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Não foi possível ler as respostas: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Answers right on the first try (%1) out of all first answers (%2)</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Levels solved: %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>Fases concluídas: %1</translation>
    </message>
    <message>
        <source>Answers right on the first try: %1</source>
        <extracomment>%1 is e.g. &quot;3 of 4&quot;</extracomment>
        <translation>Respostas certas na primeira tentativa: %1</translation>
    </message>
    <message>
        <source>Levels solved</source>
        <translation>Fases concluídas</translation>
    </message>
    <message>
        <source>Answers right on the first try</source>
        <translation>Respostas certas na primeira tentativa</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>No word has been missed so far</extracomment>
        <translation>nada ainda</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <extracomment>%1 is a word or sentence the player missed</extracomment>
        <translation>Errou: %1</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <extracomment>%1 is the file&apos;s path; %2 says what went wrong</extracomment>
        <translation>Não foi possível gravar o arquivo CSV em %1: %2.</translation>
    </message>
    <message>
        <source>Every player&apos;s answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>As respostas de todos os jogadores foram salvas em %1.</translation>
    </message>
    <message>
        <source>The answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>As respostas foram salvas em %1.</translation>
    </message>
    <message>
        <source>By kind of exercise</source>
        <extracomment>Heading of the table that gives the figures for each kind of level: pictures, sentences, spelling and so on</extracomment>
        <translation>Por tipo de exercício</translation>
    </message>
    <message>
        <source>Figures by kind of exercise</source>
        <translation>Números por tipo de exercício</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Column header: the kind of level a row gives, e.g. &quot;Spelling&quot;</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column header: levels of the row&apos;s kind answered right at least once; keep it short</extracomment>
        <translation>Concluídas</translation>
    </message>
    <message>
        <source>First try</source>
        <extracomment>Column header: answers right on the first try, e.g. &quot;3 of 4&quot;; keep it short</extracomment>
        <translation>De primeira</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column header: how many answers were given in levels of the row&apos;s kind; keep it short</extracomment>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>The figures by kind of exercise show once the classroom&apos;s server has been set up again with this version of the game.</source>
        <translation>Os números por tipo de exercício aparecem quando o servidor da turma for configurado de novo com esta versão do jogo.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of level: finding the picture of a word</extracomment>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Sentences</source>
        <extracomment>A kind of level: putting the missing word into a sentence</extracomment>
        <translation>Frases</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A kind of level: spelling a word from letter tiles</extracomment>
        <translation>Soletrar</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A kind of level: putting the words of a sentence in order</extracomment>
        <translation>Ordenar palavras</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A kind of level: choosing, of four written words, the one a picture shows</extracomment>
        <translation>Escolher a palavra</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>it cannot be decoded (%1)</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is the decoder&apos;s reason.</extracomment>
        <translation>não pode ser decodificada (%1)</translation>
    </message>
    <message>
        <source>it has %1 channels at %2 Hz, which cannot be played</source>
        <extracomment>Why a level&apos;s recording is not played; %1 channels, %2 samples a second.</extracomment>
        <translation>tem %1 canais a %2 Hz, o que não pode ser tocado</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <extracomment>Why a level&apos;s recording is not played.</extracomment>
        <translation>não contém som</translation>
    </message>
    <message>
        <source>it lasts longer than %1 seconds</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is a number of seconds.</extracomment>
        <translation>dura mais de %1 segundos</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Add recording</source>
        <translation>Adicionar gravação</translation>
    </message>
    <message>
        <source>A&amp;dd recording…</source>
        <translation>A&amp;dicionar gravação…</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Tocar gravação</translation>
    </message>
    <message>
        <source>Pla&amp;y recording</source>
        <translation>&amp;Tocar gravação</translation>
    </message>
    <message>
        <source>Remove recording</source>
        <translation>Remover gravação</translation>
    </message>
    <message>
        <source>Remo&amp;ve recording</source>
        <translation>Remo&amp;ver gravação</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <extracomment>%1 is the recording&apos;s file name.</extracomment>
        <translation>Gravação: %1</translation>
    </message>
    <message>
        <source>No recording: the game&apos;s voice says it</source>
        <translation>Sem gravação: a voz do jogo fala</translation>
    </message>
</context>
<context>
    <name>Seed</name>
    <message>
        <source>The starter levels could not be added: %1.</source>
        <extracomment>%1 says why, as a clause without a full stop.</extracomment>
        <translation>Não foi possível adicionar as fases iniciais: %1.</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>Put the missing word in brackets, as in &quot;The cat is [on] the mat.&quot;</source>
        <extracomment>The example may be a sentence of the reader&apos;s language, with the same brackets.</extracomment>
        <translation>Coloque a palavra que falta entre colchetes, como em &quot;O gato está [no] tapete.&quot;</translation>
    </message>
    <message>
        <source>A &quot;]&quot; comes before its &quot;[&quot;; put the missing word between &quot;[&quot; and &quot;]&quot;.</source>
        <translation>Há um &quot;]&quot; antes do seu &quot;[&quot;; coloque a palavra que falta entre &quot;[&quot; e &quot;]&quot;.</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed; end the missing word with &quot;]&quot;.</source>
        <translation>O &quot;[&quot; nunca é fechado; termine a palavra que falta com &quot;]&quot;.</translation>
    </message>
    <message>
        <source>Only one word can be missing: put only one pair of brackets in the sentence.</source>
        <translation>Só pode faltar uma palavra: coloque só um par de colchetes na frase.</translation>
    </message>
    <message>
        <source>The brackets are empty; write the missing word between them.</source>
        <translation>Os colchetes estão vazios; escreva entre eles a palavra que falta.</translation>
    </message>
</context>
<context>
    <name>SentencePage</name>
    <message>
        <source>Se&amp;ntence, with the missing word in brackets:</source>
        <translation>F&amp;rase, com a palavra que falta entre colchetes:</translation>
    </message>
    <message>
        <source>Sentence, with the missing word in brackets</source>
        <translation>Frase, com a palavra que falta entre colchetes</translation>
    </message>
    <message>
        <source>The cat is [on] the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, with its missing word in square brackets.</extracomment>
        <translation>O gato está [no] tapete.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <source>The seven other words</source>
        <translation>As outras sete palavras</translation>
    </message>
    <message>
        <source>Other word 1</source>
        <translation>Outra palavra 1</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Other word 2</source>
        <translation>Outra palavra 2</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Other word 3</source>
        <translation>Outra palavra 3</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Other word 4</source>
        <translation>Outra palavra 4</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Other word 5</source>
        <translation>Outra palavra 5</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>Other word 6</source>
        <translation>Outra palavra 6</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>Other word 7</source>
        <translation>Outra palavra 7</translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation>&amp;7</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Salvar fase</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Level %1 cannot be played: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 why it cannot be played.</extracomment>
        <translation>A fase %1 não pode ser jogada: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Wallaper</source>
        <extracomment>Heading over the wallpapers to choose from</extracomment>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Wallpaper %1</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number (1-4)</extracomment>
        <translation>Fundo %1</translation>
    </message>
    <message>
        <source>Wallpaper %1, locked</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number, not bought yet</extracomment>
        <translation>Fundo %1, bloqueado</translation>
    </message>
    <message>
        <source>Locked</source>
        <extracomment>Written under the padlock over a wallpaper not bought yet</extracomment>
        <translation>Bloqueado</translation>
    </message>
</context>
<context>
    <name>SettingsGrownUps</name>
    <message>
        <source>Voice</source>
        <extracomment>Heading of the voice controls, and the name of the list of voices</extracomment>
        <translation>Voz</translation>
    </message>
    <message>
        <source>The English voice that reads words and sentences</source>
        <translation>A voz em inglês que lê as palavras e as frases</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>How fast the voice speaks</extracomment>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Words a minute, from slow (80) to normal (175)</source>
        <translation>Palavras por minuto, de lento (80) a normal (175)</translation>
    </message>
    <message>
        <source>Slow</source>
        <extracomment>The slow end of the speed slider</extracomment>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The normal-speed end of the speed slider</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Try it</source>
        <extracomment>Button: speaks a sample sentence in the chosen voice</extracomment>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Says a sample sentence in the chosen voice and speed</source>
        <translation>Fala uma frase de exemplo com a voz e o ritmo escolhidos</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Invalid class string</source>
        <extracomment>The speech system&apos;s words for a voice name it does not know.</extracomment>
        <translation>Cadeia de classe inválida</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <translation>Nenhum mecanismo de voz disponível</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output, then start the game again.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>Não foi possível tocar o som (%1). O jogo continua sem som. Verifique a saída de som do computador e inicie o jogo de novo.</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>Não foi possível tocar o som (%1). O jogo continua sem som. Verifique a saída de som do computador.</translation>
    </message>
</context>
<context>
    <name>SpellingPage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Palavra:</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>Palavra para soletrar</translation>
    </message>
    <message>
        <source>3 to 10 letters a-z</source>
        <translation>de 3 a 10 letras a-z</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <source>E&amp;xtra letters:</source>
        <translation>Letras e&amp;xtras:</translation>
    </message>
    <message>
        <source>Extra letters</source>
        <translation>Letras extras</translation>
    </message>
    <message>
        <source>up to 3, none from the word</source>
        <translation>até 3, nenhuma da palavra</translation>
    </message>
    <message>
        <source>The child builds the word from its letters, shuffled as tiles with the extra letters among them, under the word&apos;s picture.</source>
        <translation>Embaixo da imagem da palavra, a criança monta a palavra com as letras dela, embaralhadas em peças junto com as letras extras.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Salvar fase</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>The file is larger than %1 KB; a table of levels is far smaller.</source>
        <translation>O arquivo tem mais de %1 KB; uma tabela de fases é bem menor.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the rest of the file would be one cell; close it with another &quot; or remove it.</source>
        <translation>Umas aspas abertas na linha %1 nunca são fechadas, então o resto do arquivo seria uma só célula; feche-as com outras &quot; ou remova-as.</translation>
    </message>
    <message>
        <source>On line %1, text follows a closing quote in the same cell; a quote inside a quoted cell is written twice (&quot;&quot;).</source>
        <translation>Na linha %1 há texto depois das aspas de fechamento na mesma célula; aspas dentro de uma célula entre aspas são escritas duas vezes (&quot;&quot;).</translation>
    </message>
    <message>
        <source>A cell on line %1 is longer than %2 KB; no level needs that much text. Is the file a table of levels?</source>
        <translation>Uma célula da linha %1 tem mais de %2 KB; nenhuma fase precisa de tanto texto. O arquivo é uma tabela de fases?</translation>
    </message>
    <message>
        <source>line %1 has more than %2 columns; a table of levels needs a few.</source>
        <translation>a linha %1 tem mais de %2 colunas; uma tabela de fases precisa de poucas.</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts.</source>
        <translation>O arquivo tem mais de %1 linhas; importe-o em partes.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (line %1); save it from the spreadsheet as &quot;CSV UTF-8&quot; or &quot;Unicode text&quot;.</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;Unicode text&quot; are the spreadsheet&apos;s names for its formats.</extracomment>
        <translation>O arquivo não é texto UTF-8 (linha %1); salve-o pela planilha como &quot;CSV UTF-8&quot; ou &quot;Texto Unicode&quot;.</translation>
    </message>
    <message>
        <source>The file has no header row; its first line must name the columns.</source>
        <translation>O arquivo não tem linha de cabeçalho; a primeira linha deve nomear as colunas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table.</source>
        <translation>&quot;%1&quot; é uma pasta, não uma tabela.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>Não é possível ler &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>VoiceSettings</name>
    <message>
        <source>The voice settings in %1 cannot be read, so the usual voice and speed are used. Choosing them again in Settings saves them anew.</source>
        <extracomment>%1 is the settings file&apos;s path. &quot;Settings&quot; names the Settings window.</extracomment>
        <translation>Não é possível ler as configurações de voz em %1, então são usados a voz e o ritmo padrão. Escolher de novo em Ajustes salva outra vez.</translation>
    </message>
</context>
<context>
    <name>WordPicture</name>
    <message>
        <source>The word&apos;s picture</source>
        <translation>A imagem da palavra</translation>
    </message>
    <message>
        <source>The level&apos;s picture</source>
        <translation>A imagem da fase</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Abrir uma imagem</translation>
    </message>
    <message>
        <source>&amp;Open picture…</source>
        <translation>&amp;Abrir imagem…</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Remover a imagem</translation>
    </message>
    <message>
        <source>Remove &amp;picture</source>
        <translation>&amp;Remover imagem</translation>
    </message>
    <message>
        <source>Or drop a picture here, or choose one from the library below.</source>
        <translation>Ou solte uma imagem aqui, ou escolha uma da biblioteca abaixo.</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Pesquisar na biblioteca de imagens</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Pesquise por palavra e tecle Enter</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Imagens encontradas</translation>
    </message>
    <message>
        <source>Enter makes the picture the level&apos;s picture</source>
        <translation>Enter usa a imagem como imagem da fase</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Ainda sem imagem</translation>
    </message>
    <message>
        <source>This picture cannot be shown</source>
        <translation>Não é possível mostrar esta imagem</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>A biblioteca de imagens não está instalada.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Digite uma palavra para pesquisar.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>Nenhuma imagem de &quot;%1&quot; na biblioteca.</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag makes it the level&apos;s picture.</source>
        <translation>1 imagem: Enter ou arrastá-la faz dela a imagem da fase.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag makes one the level&apos;s picture.</source>
        <translation>%1 imagens: Enter ou arrastar faz de uma delas a imagem da fase.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>editor::Document</name>
    <message>
        <source>Open a game folder first.</source>
        <translation>Abra primeiro uma pasta do jogo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>Não é possível abrir a pasta %1.</translation>
    </message>
</context>
</TS>
