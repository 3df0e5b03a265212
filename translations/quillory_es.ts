<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quillory</source>
        <extracomment>The game&apos;s name</extracomment>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>version 1.1</source>
        <translation>versión 1.1</translation>
    </message>
    <message>
        <source>Made by </source>
        <extracomment>Followed by the maker&apos;s name</extracomment>
        <translation>Por </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later.
Pictures: Noto Emoji art (Apache-2.0) from the Noto Color Emoji font (OFL-1.1).
Speech: eSpeak NG.</source>
        <extracomment>The licence and where the pictures and the voice come from; keep the names of the licences, the font and the speech engine as they are</extracomment>
        <translation>Software libre bajo la GNU GPL, versión 3 o posterior.
Imágenes: arte de Noto Emoji (Apache-2.0) de la fuente Noto Color Emoji (OFL-1.1).
Voz: eSpeak NG.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <extracomment>What clicking the maker&apos;s name does</extracomment>
        <translation>Abre la página web del autor</translation>
    </message>
</context>
<context>
    <name>Asker</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>Abrir imágenes</translation>
    </message>
    <message>
        <source>Recordings (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Grabaciones (%1)</translation>
    </message>
    <message>
        <source>Add recording</source>
        <translation>Añadir grabación</translation>
    </message>
    <message>
        <source>Spreadsheet exports (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the list of file name patterns.</extracomment>
        <translation>Tablas exportadas de hojas de cálculo (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>A file dialog&apos;s filter; %1 is the pattern that every file matches.</extracomment>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <source>Import levels</source>
        <translation>Importar niveles</translation>
    </message>
</context>
<context>
    <name>CellGrid</name>
    <message>
        <source>Pictures of the level</source>
        <translation>Imágenes del nivel</translation>
    </message>
</context>
<context>
    <name>ChoicePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Palabra:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>the word under the picture</source>
        <translation>la palabra bajo la imagen</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>The child reads the four words under the picture and chooses the one that names it; the game says the word after the answer.</source>
        <translation>El niño lee las cuatro palabras bajo la imagen y elige la que la nombra; después de la respuesta, el juego dice la palabra.</translation>
    </message>
    <message>
        <source>The four words; mark the right one</source>
        <translation>Las cuatro palabras; marca la correcta</translation>
    </message>
    <message>
        <source>Word 1 is the right one</source>
        <translation>La palabra 1 es la correcta</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Word 1</source>
        <translation>Palabra 1</translation>
    </message>
    <message>
        <source>Word 2 is the right one</source>
        <translation>La palabra 2 es la correcta</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Word 2</source>
        <translation>Palabra 2</translation>
    </message>
    <message>
        <source>Word 3 is the right one</source>
        <translation>La palabra 3 es la correcta</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Word 3</source>
        <translation>Palabra 3</translation>
    </message>
    <message>
        <source>Word 4 is the right one</source>
        <translation>La palabra 4 es la correcta</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Word 4</source>
        <translation>Palabra 4</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Guardar nivel</translation>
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
        <translation>Juego de palabras en inglés</translation>
    </message>
    <message>
        <source>Practise English words and sentences with pictures and speech</source>
        <translation>Practica palabras y oraciones en inglés con imágenes y voz</translation>
    </message>
    <message>
        <source>English;words;vocabulary;sentences;learning;children;</source>
        <extracomment>Words a menu search finds the game by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>inglés;palabras;vocabulario;oraciones;aprender;niños;</translation>
    </message>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Editor de niveles de Quillory</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Editor de niveles</translation>
    </message>
    <message>
        <source>Make and change Quillory&apos;s picture and sentence levels for a child</source>
        <translation>Crea y modifica los niveles de imágenes y oraciones de Quillory para niños</translation>
    </message>
    <message>
        <source>English;words;levels;teacher;parents;import;spreadsheet;</source>
        <extracomment>Words a menu search finds the editor by, each followed by &quot;;&quot;; translate them and keep the &quot;;&quot;</extracomment>
        <translation>inglés;palabras;niveles;maestro;docente;padres;importar;hoja de cálculo;</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Quillory Level Editor</source>
        <translation>Editor de niveles de Quillory</translation>
    </message>
    <message>
        <source>Makes and changes the levels of a Quillory game data folder.</source>
        <translation>Crea y modifica los niveles de una carpeta de datos de Quillory.</translation>
    </message>
    <message>
        <source>The game data folder (default: the one the game&apos;s launcher uses).</source>
        <translation>La carpeta de datos del juego (por defecto: la que usa el lanzador del juego).</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Filter by word</source>
        <translation>Filtrar por palabra</translation>
    </message>
    <message>
        <source>Filter by word (Ctrl+F)</source>
        <translation>Filtrar por palabra (Ctrl+F)</translation>
    </message>
    <message>
        <source>Filter by problem</source>
        <translation>Filtrar por problema</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Todos los niveles</translation>
    </message>
    <message>
        <source>With problems</source>
        <translation>Con problemas</translation>
    </message>
    <message>
        <source>Without problems</source>
        <translation>Sin problemas</translation>
    </message>
    <message>
        <source>Close the note</source>
        <translation>Cerrar el aviso</translation>
    </message>
    <message>
        <source>How the game shows it</source>
        <translation>Cómo lo muestra el juego</translation>
    </message>
    <message>
        <source>&amp;Open game folder…</source>
        <translation>&amp;Abrir carpeta del juego…</translation>
    </message>
    <message>
        <source>&amp;Import levels…</source>
        <translation>&amp;Importar niveles…</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Guardar nivel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>New &amp;picture level</source>
        <translation>Nuevo nivel de &amp;imágenes</translation>
    </message>
    <message>
        <source>New &amp;sentence level</source>
        <translation>Nuevo nivel de &amp;oración</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplicar</translation>
    </message>
    <message>
        <source>De&amp;lete…</source>
        <translation>&amp;Eliminar…</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>%1 is the step that Undo takes back, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>%1 is the step that Redo does again, such as &quot;Save level 4&quot;.</extracomment>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Open a game folder</source>
        <translation>Abrir una carpeta del juego</translation>
    </message>
    <message>
        <source>Quillory Level Editor - %1</source>
        <extracomment>%1 is the game folder that is open.</extracomment>
        <translation>Editor de niveles de Quillory - %1</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Oración</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>In GameData/Levels, %1.</source>
        <translation>En GameData/Levels, %1.</translation>
    </message>
    <message>
        <source>This folder had no levels yet, so it now has the starter levels.</source>
        <translation>Esta carpeta aún no tenía niveles, así que ahora tiene los niveles iniciales.</translation>
    </message>
    <message>
        <source>Level %1 has changes that are not saved.</source>
        <translation>El nivel %1 tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>The new level is not saved.</source>
        <translation>El nivel nuevo no está guardado.</translation>
    </message>
    <message>
        <source>Leave them, and lose them?</source>
        <translation>¿Salir y perder los cambios?</translation>
    </message>
    <message>
        <source>Leave without saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Level %1 cannot be edited here: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>El nivel %1 no se puede editar aquí: %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>&amp;Save as level %1</source>
        <translation>&amp;Guardar como nivel %1</translation>
    </message>
    <message>
        <source>&amp;Save level %1</source>
        <translation>&amp;Guardar nivel %1</translation>
    </message>
    <message>
        <source>Level %1 is saved. A game that is running shows it after a press on its reload icon.</source>
        <translation>El nivel %1 se guardó. Si el juego está abierto, lo mostrará cuando se pulse su icono de recargar.</translation>
    </message>
    <message>
        <source>The game would refuse this level, so it was not saved:
%1</source>
        <extracomment>%1 lists the problems, one a line.</extracomment>
        <translation>El juego rechazaría este nivel, así que no se guardó:
%1</translation>
    </message>
    <message>
        <source>The level was not saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>El nivel no se guardó: %1</translation>
    </message>
    <message>
        <source>Level %1 is a copy of level %2.</source>
        <translation>El nivel %1 es una copia del nivel %2.</translation>
    </message>
    <message>
        <source>The levels after it move down one place. Undo brings it back.</source>
        <translation>Los niveles que siguen pasan al número anterior. Deshacer lo recupera.</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>The button that deletes the level.</extracomment>
        <translation>Eliminar el nivel %1</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>La biblioteca de imágenes no está instalada.</translation>
    </message>
    <message>
        <source>%1 was not added as the recording: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, as a clause.</extracomment>
        <translation>%1 no se añadió como grabación: %2.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause.</extracomment>
        <translation>No se puede reproducir la grabación: %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tip: %1 is what the button does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>New picture level, to be level %1</source>
        <translation>Nuevo nivel de imágenes, será el nivel %1</translation>
    </message>
    <message>
        <source>New sentence level, to be level %1</source>
        <translation>Nuevo nivel de oración, será el nivel %1</translation>
    </message>
    <message>
        <source>Level %1, a picture level</source>
        <translation>Nivel %1, de imágenes</translation>
    </message>
    <message>
        <source>Level %1, a sentence level</source>
        <translation>Nivel %1, de oración</translation>
    </message>
    <message>
        <source>Delete level %1?</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>¿Eliminar el nivel %1?</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)?</source>
        <translation>¿Eliminar el nivel %1 (%2)?</translation>
    </message>
    <message>
        <source>Level %1 is deleted.</source>
        <extracomment>%2 is the level&apos;s word or sentence.</extracomment>
        <translation>Se eliminó el nivel %1.</translation>
    </message>
    <message>
        <source>Level %1 (%2) is deleted.</source>
        <translation>Se eliminó el nivel %1 (%2).</translation>
    </message>
    <message>
        <source>1 level imported from level %1 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>1 nivel importado a partir del nivel %1. Si el juego está abierto, lo mostrará cuando se pulse su icono de recargar.</translation>
    </message>
    <message>
        <source>%1 levels imported from level %2 on. A game that is running shows them after a press on its reload icon.</source>
        <translation>%1 niveles importados a partir del nivel %2. Si el juego está abierto, los mostrará cuando se pulse su icono de recargar.</translation>
    </message>
    <message>
        <source>New spelli&amp;ng level</source>
        <translation>Nuevo nivel de de&amp;letreo</translation>
    </message>
    <message>
        <source>New word &amp;order level</source>
        <translation>Nuevo nivel de orden de &amp;palabras</translation>
    </message>
    <message>
        <source>New &amp;reading level</source>
        <translation>Nuevo nivel de elegi&amp;r palabra</translation>
    </message>
    <message>
        <source>Other kinds</source>
        <extracomment>The toolbar button whose menu makes a spelling, word order or reading level.</extracomment>
        <translation>Otros tipos</translation>
    </message>
    <message>
        <source>New level of another kind</source>
        <translation>Nuevo nivel de otro tipo</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A level&apos;s type in the list: the child builds a word from its letters.</extracomment>
        <translation>Deletreo</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A level&apos;s type in the list: the child puts a sentence&apos;s words in order.</extracomment>
        <translation>Orden de palabras</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A level&apos;s type in the list: the child reads four words and chooses the one the picture shows.</extracomment>
        <translation>Elegir palabra</translation>
    </message>
    <message>
        <source>New spelling level, to be level %1</source>
        <translation>Nuevo nivel de deletreo, será el nivel %1</translation>
    </message>
    <message>
        <source>New word order level, to be level %1</source>
        <translation>Nuevo nivel de orden de palabras, será el nivel %1</translation>
    </message>
    <message>
        <source>New reading level, to be level %1</source>
        <translation>Nuevo nivel de elegir palabra, será el nivel %1</translation>
    </message>
    <message>
        <source>Level %1, a spelling level</source>
        <translation>Nivel %1, de deletreo</translation>
    </message>
    <message>
        <source>Level %1, a word order level</source>
        <translation>Nivel %1, de orden de palabras</translation>
    </message>
    <message>
        <source>Level %1, a reading level</source>
        <translation>Nivel %1, de elegir palabra</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text as written.</extracomment>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason (a sentence).</extracomment>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>%1, ProgID: &quot;%2&quot;</source>
        <extracomment>%1 is the speech engine&apos;s reason, %2 the voice&apos;s programmatic identifier.</extracomment>
        <translation>%1, ProgID: «%2»</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Sin memoria</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>GameController</name>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Great Job!</source>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>There is no next level. Returning home...</source>
        <translation>No hay más niveles. Volvemos al inicio...</translation>
    </message>
    <message>
        <source>Sorry, but thats not right.</source>
        <translation>¡Uy! Eso no es correcto.</translation>
    </message>
    <message>
        <source>Sorry, you dont have enugh tokens.</source>
        <translation>Lo siento, no tienes suficientes monedas.</translation>
    </message>
    <message>
        <source>Hello!</source>
        <translation>¡Hola!</translation>
    </message>
    <message>
        <source>The voice for %1 is not installed, so the game speaks English only. Installing eSpeak NG&apos;s voices (the espeak-ng-data package) brings it.</source>
        <translation>La voz para %1 no está instalada, así que el juego solo habla en inglés. Para tenerla, instala las voces de eSpeak NG (el paquete espeak-ng-data).</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>No se puede leer la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot move a folder to %1: %2.</source>
        <translation>No se puede mover una carpeta a %1: %2.</translation>
    </message>
    <message>
        <source>Cannot put the new folder in place of %1: %2.</source>
        <translation>No se puede poner la carpeta nueva en lugar de %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2.</source>
        <translation>No se puede copiar %1 en %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2.</source>
        <translation>No se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy the link %1: %2.</source>
        <translation>No se puede copiar el enlace %1: %2.</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was a file, not a level folder</source>
        <translation>GameData/Levels/%1 era un archivo, no una carpeta de nivel</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads back to itself</source>
        <translation>GameData/Levels/%1 era el enlace %1 -&gt; %2, que apunta a sí mismo</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads nowhere (%3)</source>
        <extracomment>%3 is what the system says about the link&apos;s target.</extracomment>
        <translation>GameData/Levels/%1 era el enlace %1 -&gt; %2, que no lleva a ninguna parte (%3)</translation>
    </message>
    <message>
        <source>GameData/Levels/%1 was the link %1 -&gt; %2, which leads to no folder</source>
        <translation>GameData/Levels/%1 era el enlace %1 -&gt; %2, que no lleva a ninguna carpeta</translation>
    </message>
    <message>
        <source>%1; level %2 takes its place, and Undo brings it back.</source>
        <extracomment>%1 says what the name was (&quot;GameData/Levels/3 was a file, not a level folder&quot;).</extracomment>
        <translation>%1; el nivel %2 ocupa su lugar, y Deshacer lo recupera.</translation>
    </message>
    <message>
        <source>The answers cannot follow their levels: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>Las respuestas no pueden seguir a sus niveles: %1</translation>
    </message>
    <message>
        <source>The recording %1 is not a WAV, FLAC, Ogg or MP3 file.</source>
        <translation>La grabación %1 no es un archivo WAV, FLAC, Ogg ni MP3.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2.</source>
        <translation>No se puede escribir en la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: its hidden work folder keeps disappearing.</source>
        <translation>No se puede escribir en la carpeta %1: su carpeta de trabajo oculta desaparece una y otra vez.</translation>
    </message>
    <message>
        <source>Cannot make a folder in %1: %2.</source>
        <translation>No se puede crear una carpeta en %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>No se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>No existe el nivel %1.</translation>
    </message>
    <message>
        <source>Level %1 would leave a gap after level %2 that players cannot cross; the next level is %3.</source>
        <translation>El nivel %1 dejaría un hueco después del nivel %2 que los jugadores no pueden saltar; el siguiente nivel es el %3.</translation>
    </message>
    <message>
        <source>Level %1 exists already; say that it may be replaced, or choose another number.</source>
        <translation>El nivel %1 ya existe; indica que se puede reemplazar o elige otro número.</translation>
    </message>
    <message>
        <source>Level %1 cannot be saved: %2</source>
        <extracomment>%2 says why, in whole sentences.</extracomment>
        <translation>No se puede guardar el nivel %1: %2</translation>
    </message>
    <message>
        <source>Save level %1</source>
        <extracomment>An undo step: Edit &gt; Undo Save level 4.</extracomment>
        <translation>Guardar nivel %1</translation>
    </message>
    <message>
        <source>New level %1</source>
        <extracomment>An undo step: Edit &gt; Undo New level 4.</extracomment>
        <translation>Nuevo nivel %1</translation>
    </message>
    <message>
        <source>New levels can go from level 1 to level %1, not at %2.</source>
        <translation>Los niveles nuevos pueden ir del nivel 1 al nivel %1, no en el %2.</translation>
    </message>
    <message>
        <source>There are no levels to add.</source>
        <translation>No hay niveles que añadir.</translation>
    </message>
    <message>
        <source>So many levels would pass the largest level number.</source>
        <translation>Con tantos niveles se superaría el número de nivel más alto.</translation>
    </message>
    <message>
        <source>The level cannot be saved: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>No se puede guardar el nivel: %1</translation>
    </message>
    <message>
        <source>New level %1 cannot be saved: %2</source>
        <extracomment>%1 is the level&apos;s place among those being added; %2 says why.</extracomment>
        <translation>No se puede guardar el nivel nuevo %1: %2</translation>
    </message>
    <message>
        <source>Add %1 levels</source>
        <extracomment>An undo step; never fewer than two levels.</extracomment>
        <translation>Añadir %1 niveles</translation>
    </message>
    <message>
        <source>The copy can go from level 1 to level %1.</source>
        <translation>La copia puede ir del nivel 1 al nivel %1.</translation>
    </message>
    <message>
        <source>Duplicate level %1 as level %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>Duplicar el nivel %1 como nivel %2</translation>
    </message>
    <message>
        <source>Delete level %1</source>
        <extracomment>An undo step.</extracomment>
        <translation>Eliminar el nivel %1</translation>
    </message>
    <message>
        <source>Delete level %1 (%2)</source>
        <extracomment>An undo step; %2 is the level&apos;s word or sentence.</extracomment>
        <translation>Eliminar el nivel %1 (%2)</translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <extracomment>An undo step.</extracomment>
        <translation>Mover el nivel %1 al %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <extracomment>%1 is a picture file, %2 why it cannot be stored.</extracomment>
        <translation>No se puede guardar la imagen %1: %2.</translation>
    </message>
</context>
<context>
    <name>Glosses</name>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is a line number of a level&apos;s glosses file; %2 says what is wrong with it.</extracomment>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>it is not a language, a tab and the meaning</source>
        <translation>no es un idioma, una tabulación y el significado</translation>
    </message>
    <message>
        <source>the language is not a language code</source>
        <translation>el idioma no es un código de idioma</translation>
    </message>
    <message>
        <source>the meaning is empty</source>
        <translation>el significado está vacío</translation>
    </message>
    <message>
        <source>the meaning is longer than 60 characters</source>
        <translation>el significado tiene más de 60 caracteres</translation>
    </message>
    <message>
        <source>the meaning holds control characters</source>
        <translation>el significado contiene caracteres de control</translation>
    </message>
    <message>
        <source>the language has a meaning already</source>
        <translation>el idioma ya tiene un significado</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>it is larger than 64 KB</source>
        <translation>ocupa más de 64 KB</translation>
    </message>
</context>
<context>
    <name>Greetings</name>
    <message>
        <source>Hello Again!</source>
        <translation>¡Hola de nuevo!</translation>
    </message>
    <message>
        <source>Welcome Back!</source>
        <translation>¡Qué bueno verte!</translation>
    </message>
    <message>
        <source>Welcome Back, Pal!</source>
        <translation>¡Qué alegría verte!</translation>
    </message>
    <message>
        <source>Greetings!</source>
        <translation>¡Saludos!</translation>
    </message>
    <message>
        <source>Hi there!</source>
        <translation>¡Hola! ¿Qué tal?</translation>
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
        <translation>Para adultos: mantén pulsado este botón tres segundos.</translation>
    </message>
    <message>
        <source>Hold for three seconds</source>
        <translation>Mantén pulsado tres segundos</translation>
    </message>
    <message>
        <source>Hold it down with the mouse, Space or Enter for three seconds to open the grown-ups&apos; page</source>
        <translation>Mantenlo pulsado con el ratón, Espacio o Intro durante tres segundos para abrir la página de los adultos</translation>
    </message>
    <message>
        <source>Hold this button</source>
        <translation>Mantén pulsado este botón</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the tabs (Players, Progress) for a screen reader</extracomment>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Tab title: the list of players
----------
The name of the list of players for a screen reader</extracomment>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The group of pictures a player can be shown with</extracomment>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Cat</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Bosque</translation>
    </message>
    <message>
        <source>Castle</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>Meadow</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Prado</translation>
    </message>
    <message>
        <source>Book</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Coins</source>
        <extracomment>A picture a player can be shown with, named for a screen reader</extracomment>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>Add player</source>
        <translation>Añadir jugador</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>Guardar nombre e imagen</translation>
    </message>
    <message>
        <source>Remove player</source>
        <translation>Quitar jugador</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <extracomment>Button: remove the player after all</extracomment>
        <translation>Sí, quitar</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Button: keep the player (do not remove them)</extracomment>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Tab title: what each player has learnt</extracomment>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Each player&apos;s answers will show here.</source>
        <translation>Aquí aparecerán las respuestas de cada jugador.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the grown-ups&apos; page</extracomment>
        <translation>Cerrar</translation>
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
        <translation>El idioma de las pantallas del juego mientras juega este jugador</translation>
    </message>
    <message>
        <source>The list of players could not be read, so players cannot be changed now.</source>
        <translation>No se pudo leer la lista de jugadores, así que ahora no se pueden cambiar los jugadores.</translation>
    </message>
    <message>
        <source>Use the computer&apos;s language</source>
        <translation>Usar el idioma de la computadora</translation>
    </message>
    <message>
        <source>%1 plays in the computer&apos;s language.</source>
        <translation>%1 juega en el idioma de la computadora.</translation>
    </message>
    <message>
        <source>%1 plays in %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 a language&apos;s name in itself (&quot;Deutsch&quot;)</extracomment>
        <translation>%1 juega en %2.</translation>
    </message>
    <message>
        <source>There can be at most %1 players.</source>
        <extracomment>%1 is the most players there can be (more than one)</extracomment>
        <translation>Puede haber como máximo %1 jugadores.</translation>
    </message>
    <message>
        <source>Please type the new player&apos;s name first.</source>
        <translation>Escribe primero el nombre del nuevo jugador.</translation>
    </message>
    <message>
        <source>Added %1.</source>
        <extracomment>%1 is the new player&apos;s name</extracomment>
        <translation>Se añadió a %1.</translation>
    </message>
    <message>
        <source>A name cannot be empty. The player keeps their name.</source>
        <translation>El nombre no puede quedar vacío. El jugador conserva su nombre.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>The player&apos;s new name and picture were saved</extracomment>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>The last player cannot be removed.</source>
        <translation>No se puede quitar el último jugador.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases stay on this computer.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>¿Quitar a %1? Sus monedas y compras se quedan en esta computadora.</translation>
    </message>
    <message>
        <source>Remove %1? Their tokens and purchases will be deleted.</source>
        <extracomment>%1 is the player&apos;s name</extracomment>
        <translation>¿Quitar a %1? Se borrarán sus monedas y compras.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <extracomment>%1 is the removed player&apos;s name</extracomment>
        <translation>Se quitó a %1.</translation>
    </message>
    <message>
        <source>The game speaks:</source>
        <extracomment>Above the list of languages the game speaks to a player in</extracomment>
        <translation>El juego habla:</translation>
    </message>
    <message>
        <source>The game speaks</source>
        <translation>El juego habla</translation>
    </message>
    <message>
        <source>In which language the game says its instructions and praise to this player. The English words being learnt are always said in English.</source>
        <translation>El idioma en que el juego da a este jugador las instrucciones y los elogios. Las palabras en inglés que se aprenden se dicen siempre en inglés.</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Solo inglés</translation>
    </message>
    <message>
        <source>My language, then English</source>
        <translation>Mi idioma y luego inglés</translation>
    </message>
    <message>
        <source>English, then my language</source>
        <translation>Inglés y luego mi idioma</translation>
    </message>
    <message>
        <source>My language only</source>
        <translation>Solo mi idioma</translation>
    </message>
    <message>
        <source>The game speaks to %1: %2.</source>
        <extracomment>%1 is a player&apos;s name, %2 one of the choices of &quot;The game speaks:&quot;</extracomment>
        <translation>El juego le habla a %1: %2.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no picture library to fill the other cells from.</source>
        <translation>No hay biblioteca de imágenes para llenar las demás celdas.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; give a picture file in the picture column.</source>
        <extracomment>&quot;picture column&quot;: the column the table&apos;s header row names &quot;picture&quot;.</extracomment>
        <translation>La biblioteca de imágenes no tiene ninguna imagen de «%1»; indica un archivo de imagen en la columna «picture».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a picture file beside the table nor a word of the picture library.</source>
        <translation>«%1» no es un archivo de imagen junto a la tabla ni una palabra de la biblioteca de imágenes.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a sentence level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a sentence level needs.</extracomment>
        <translation>
            <numerusform>Tiene %n palabra más; un nivel de oración necesita %1.</numerusform>
            <numerusform>Tiene %n palabras más; un nivel de oración necesita %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The header row names a column &quot;%1&quot; that the import does not know; the columns are: %2.</source>
        <extracomment>%2 lists the columns&apos; names as a table must write them.</extracomment>
        <translation>La fila de encabezado nombra una columna «%1» que la importación no conoce; las columnas son: %2.</translation>
    </message>
    <message>
        <source>The header row names the column &quot;%1&quot; twice.</source>
        <translation>La fila de encabezado nombra dos veces la columna «%1».</translation>
    </message>
    <message>
        <source>The header row names neither a &quot;word&quot; nor a &quot;sentence&quot; column; the columns are: %1.</source>
        <extracomment>&quot;word&quot; and &quot;sentence&quot; are names a table must write as they are; %1 lists the columns&apos; names.</extracomment>
        <translation>La fila de encabezado no nombra ninguna columna «word» ni «sentence»; las columnas son: %1.</translation>
    </message>
    <message>
        <source>It has both a word and a sentence; put each level in a row of its own.</source>
        <translation>Tiene una palabra y también una oración; pon cada nivel en su propia fila.</translation>
    </message>
    <message>
        <source>It has neither a word nor a sentence.</source>
        <translation>No tiene ni palabra ni oración.</translation>
    </message>
    <message>
        <source>It has a value in a column the header row does not name.</source>
        <translation>Tiene un valor en una columna que la fila de encabezado no nombra.</translation>
    </message>
    <message>
        <source>line %1</source>
        <extracomment>Where a row to import comes from: its line in the table.</extracomment>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer la carpeta «%1».</translation>
    </message>
    <message>
        <source>The folder holds no PNG, JPEG, WebP or SVG pictures.</source>
        <translation>La carpeta no contiene imágenes PNG, JPEG, WebP ni SVG.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n other words; a choice level needs %1.</source>
        <extracomment>A row of the table; %1 is how many other words a choice level needs.</extracomment>
        <translation>
            <numerusform>Tiene %n palabra más; un nivel de elegir palabra necesita %1.</numerusform>
            <numerusform>Tiene %n palabras más; un nivel de elegir palabra necesita %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no picture library to choose the other words from.</source>
        <translation>No hay biblioteca de imágenes de la que elegir las demás palabras.</translation>
    </message>
    <message>
        <source>A &quot;kind&quot; column may say what each row is: %1.</source>
        <translation>Una columna «kind» puede indicar qué es cada fila: %1.</translation>
    </message>
    <message>
        <source>Its kind &quot;%1&quot; is none the import knows; the kinds are: %2.</source>
        <extracomment>%1 is the row&apos;s kind as the table writes it; %2 lists the kinds&apos; names, which a table must write as they are.</extracomment>
        <translation>La importación no conoce su tipo «%1»; los tipos son: %2.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import levels</source>
        <translation>Importar niveles</translation>
    </message>
    <message>
        <source>A table exported from a spreadsheet (CSV or tab-separated) with a header row: word, picture, theme for picture levels; sentence, other words for sentence levels. Or a folder of pictures: apple.png becomes a level for &quot;apple&quot;.</source>
        <translation>Una tabla exportada de una hoja de cálculo (CSV o separada por tabulaciones) con una fila de encabezado: word, picture, theme para niveles de imágenes; sentence, other words para niveles de oración. O una carpeta de imágenes: apple.png se convierte en un nivel para «apple».</translation>
    </message>
    <message>
        <source>Choose a table</source>
        <translation>Elegir una tabla</translation>
    </message>
    <message>
        <source>Choose a &amp;table…</source>
        <translation>Elegir una &amp;tabla…</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Elegir una carpeta de imágenes</translation>
    </message>
    <message>
        <source>Choose a &amp;folder of pictures…</source>
        <translation>Elegir una &amp;carpeta de imágenes…</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Filas que importar</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Where the new levels go</source>
        <translation>Dónde van los niveles nuevos</translation>
    </message>
    <message>
        <source>From level &amp;number</source>
        <translation>A partir del &amp;número de nivel</translation>
    </message>
    <message>
        <source>First level number</source>
        <translation>Primer número de nivel</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>A folder of pictures</source>
        <translation>Una carpeta de imágenes</translation>
    </message>
    <message>
        <source>&amp;After the last level (from level %1)</source>
        <translation>&amp;Después del último nivel (a partir del nivel %1)</translation>
    </message>
    <message>
        <source>None: will be imported</source>
        <translation>Ninguno: se importará</translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <extracomment>%1 says why, in whole sentences.</extracomment>
        <translation>No se puede importar el archivo: %1</translation>
    </message>
    <message>
        <source>1 row with problems will be left out.</source>
        <translation>Se omitirá 1 fila con problemas.</translation>
    </message>
    <message>
        <source>%1 rows with problems will be left out.</source>
        <translation>Se omitirán %1 filas con problemas.</translation>
    </message>
    <message>
        <source>1 level will be imported.</source>
        <translation>Se importará 1 nivel.</translation>
    </message>
    <message>
        <source>%1 levels will be imported.</source>
        <translation>Se importarán %1 niveles.</translation>
    </message>
    <message>
        <source>&amp;Import 1 level</source>
        <translation>&amp;Importar 1 nivel</translation>
    </message>
    <message>
        <source>&amp;Import %1 levels</source>
        <translation>&amp;Importar %1 niveles</translation>
    </message>
</context>
<context>
    <name>IncomingPicture</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>«%1» es una carpeta, no una imagen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>No se puede abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture file.</source>
        <translation>«%1» no es un archivo de imagen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB; no picture in a level needs so much.</source>
        <translation>«%1» ocupa más de %2 MB; ninguna imagen de un nivel necesita tanto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says.</source>
        <translation>«%1» no es una imagen PNG, JPEG, WebP ni SVG, aunque su nombre diga otra cosa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, JPEG, WebP or SVG picture, whatever its name says (it holds a %2 picture).</source>
        <extracomment>%2 is the picture format the file holds, such as GIF or BMP.</extracomment>
        <translation>«%1» no es una imagen PNG, JPEG, WebP ni SVG, aunque su nombre diga otra cosa (contiene una imagen %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large (%2 x %3 pixels); the game takes pictures up to %4 pixels a side.</source>
        <translation>«%1» es demasiado grande (%2 x %3 píxeles); el juego acepta imágenes de hasta %4 píxeles por lado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: there is not enough memory.</source>
        <translation>No se puede leer «%1»: no hay memoria suficiente.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2.</source>
        <extracomment>%2 is what the picture reader says.</extracomment>
        <translation>No se puede leer «%1» como imagen: %2.</translation>
    </message>
    <message>
        <source>The picture cannot be stored in %1: %2.</source>
        <extracomment>%1 is a folder, %2 what the system says.</extracomment>
        <translation>No se puede guardar la imagen en %1: %2.</translation>
    </message>
</context>
<context>
    <name>LevelCheck</name>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing space after it is the problem</source>
        <translation>tipo de ejercicio desconocido «%1»; el problema es el espacio que tiene detrás</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the trailing spaces after it are the problem</source>
        <translation>tipo de ejercicio desconocido «%1»; el problema son los espacios que tiene detrás</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; &quot;%2&quot; starts at column %3 of line 1, but the game reads the type from column %4</source>
        <extracomment>%2 is an exercise type as the level file writes it, %3 and %4 column numbers.</extracomment>
        <translation>tipo de ejercicio desconocido «%1»; «%2» empieza en la columna %3 de la línea 1, pero el juego lee el tipo desde la columna %4</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; the type is case-sensitive: write &quot;%2&quot;</source>
        <translation>tipo de ejercicio desconocido «%1»; el tipo distingue mayúsculas y minúsculas: escribe «%2»</translation>
    </message>
    <message>
        <source>unknown exercise type &quot;%1&quot;; it must be &quot;%2&quot; or &quot;%3&quot;</source>
        <extracomment>%2 and %3 are the two exercise types as level files write them.</extracomment>
        <translation>tipo de ejercicio desconocido «%1»; debe ser «%2» o «%3»</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from columns %3-%4); it must be a number from 1 to %5</source>
        <translation>la respuesta «%1» no es un número (línea %2, leída de las columnas %3-%4); debe ser un número del 1 al %5</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is not a number (line %2, read from column %3 on); it must be a number from 1 to %4</source>
        <translation>la respuesta «%1» no es un número (línea %2, leída desde la columna %3); debe ser un número del 1 al %4</translation>
    </message>
    <message>
        <source>the answer %1 is out of range; it must be a number from 1 to %2</source>
        <translation>la respuesta %1 está fuera de rango; debe ser un número del 1 al %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: %2</source>
        <extracomment>%1 is a picture&apos;s file name, %2 the reason.</extracomment>
        <translation>no se puede mostrar la imagen %1: %2</translation>
    </message>
    <message>
        <source>picture %1 cannot be shown: not enough memory</source>
        <translation>no se puede mostrar la imagen %1: no hay memoria suficiente</translation>
    </message>
    <message>
        <source>missing picture %1</source>
        <translation>falta la imagen %1</translation>
    </message>
    <message>
        <source>missing pictures %1</source>
        <extracomment>%1 is a list of file names joined by &quot;, &quot;.</extracomment>
        <translation>faltan las imágenes %1</translation>
    </message>
    <message>
        <source>recording %1 is not played, the voice speaks instead: %2</source>
        <extracomment>%1 is the recording&apos;s file name, %2 why it cannot be played.</extracomment>
        <translation>la grabación %1 no se reproduce, en su lugar habla la voz: %2</translation>
    </message>
    <message>
        <source>missing description: its folder has no datelevel.txt</source>
        <translation>falta la descripción: su carpeta no tiene datelevel.txt</translation>
    </message>
    <message>
        <source>datelevel.txt mixes UTF-8 and Windows-1252 text; the game reads it all as Windows-1252, so its UTF-8 characters show garbled; save it in one encoding</source>
        <translation>datelevel.txt mezcla texto UTF-8 y Windows-1252; el juego lo lee todo como Windows-1252, así que sus caracteres UTF-8 se ven mal; guárdalo con una sola codificación</translation>
    </message>
    <message>
        <source>its description cannot be read: %1</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>no se puede leer su descripción: %1</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and level %4 before it cannot be reached either</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one.</extracomment>
        <translation>los jugadores nunca pueden llegar a él: el selector de niveles se detiene en la página %1 (niveles %2-%3), porque avanza una página más por cada uno de los niveles 11, 21, 31, ... que existe, y tampoco se puede llegar al nivel %4 anterior</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector stops at page %1 (levels %2-%3), since it goes one page further for each of the levels 11, 21, 31, ... that exists, and there is no level %4 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is a page of the level selector, which holds the levels %2 to %3; %4 is the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>los jugadores nunca pueden llegar a él: el selector de niveles se detiene en la página %1 (niveles %2-%3), porque avanza una página más por cada uno de los niveles 11, 21, 31, ... que existe, y no hay un nivel %4 que lleve a él con «Siguiente nivel»</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and level %2 before it cannot be reached either</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one.</extracomment>
        <translation>los jugadores nunca pueden llegar a él: el selector de niveles solo muestra los niveles 1-%1, y tampoco se puede llegar al nivel %2 anterior</translation>
    </message>
    <message>
        <source>players can never reach it: the level selector shows levels 1-%1 only, and there is no level %2 to lead to it with &quot;Next Level&quot;</source>
        <extracomment>%1 is the last level the selector shows, %2 the level before this one. &quot;Next Level&quot; is the button of the game.</extracomment>
        <translation>los jugadores nunca pueden llegar a él: el selector de niveles solo muestra los niveles 1-%1, y no hay un nivel %2 que lleve a él con «Siguiente nivel»</translation>
    </message>
    <message>
        <source>%1, so there is no level there; remove the link</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;8&apos; leads back to itself&quot;.</extracomment>
        <translation>%1, así que ahí no hay ningún nivel; quita el enlace</translation>
    </message>
    <message>
        <source>%1, so the game does not see this level</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>%1, así que el juego no ve este nivel</translation>
    </message>
    <message>
        <source>%1, so this level changes whenever that folder does and is left behind when the game folder is copied; put the level&apos;s own folder here</source>
        <extracomment>%1 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;/srv/8&apos; leads outside GameData/Levels&quot;.</extracomment>
        <translation>%1, así que este nivel cambia cada vez que cambia esa carpeta y se queda atrás cuando se copia la carpeta del juego; pon aquí la carpeta propia del nivel</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to a folder that holds it</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>el enlace &apos;%1&apos; -&gt; &apos;%2&apos; lleva a una carpeta que lo contiene</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads back to itself</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>el enlace &apos;%1&apos; -&gt; &apos;%2&apos; apunta a sí mismo</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads nowhere (%3)</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points, %3 the system&apos;s reason.</extracomment>
        <translation>el enlace &apos;%1&apos; -&gt; &apos;%2&apos; no lleva a ninguna parte (%3)</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to a file, not a folder</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>el enlace &apos;%1&apos; -&gt; &apos;%2&apos; lleva a un archivo, no a una carpeta</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads outside GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>el enlace &apos;%1&apos; -&gt; &apos;%2&apos; lleva fuera de GameData/Levels</translation>
    </message>
    <message>
        <source>the link &apos;%1&apos; -&gt; &apos;%2&apos; leads to another folder in GameData/Levels</source>
        <extracomment>%1 is a link&apos;s name in the levels folder, %2 where it points.</extracomment>
        <translation>el enlace &apos;%1&apos; -&gt; &apos;%2&apos; lleva a otra carpeta de GameData/Levels</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; levels are numbered from 1</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;00&quot;.</extracomment>
        <translation>la carpeta &apos;%1&apos; nunca se encuentra; los niveles se numeran desde 1</translation>
    </message>
    <message>
        <source>folder &apos;%1&apos; is never found; name it &apos;%2&apos;</source>
        <extracomment>%1 is a folder&apos;s name such as &quot;07&quot;, %2 the name it should have, such as &quot;7&quot;.</extracomment>
        <translation>la carpeta &apos;%1&apos; nunca se encuentra; llámala &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the number is too large for the game; levels go up to %1</source>
        <translation>el número es demasiado grande para el juego; los niveles llegan hasta %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder, so the game does not see this level</source>
        <translation>&apos;%1&apos; no es una carpeta, así que el juego no ve este nivel</translation>
    </message>
    <message>
        <source>the word or sentence on line 2 is missing</source>
        <translation>falta la palabra o la oración de la línea 2</translation>
    </message>
    <message>
        <source>the word to spell must have 3 to 10 letters</source>
        <translation>la palabra para deletrear debe tener de 3 a 10 letras</translation>
    </message>
    <message>
        <source>the word to spell may hold only the letters a-z</source>
        <translation>la palabra para deletrear solo puede contener las letras a-z</translation>
    </message>
    <message>
        <source>the extra letters on line 3 must be at most 3 of the letters a-z</source>
        <translation>las letras de más de la línea 3 deben ser como máximo 3 de las letras a-z</translation>
    </message>
    <message>
        <source>the sentence must have at least 3 words</source>
        <translation>la oración debe tener al menos 3 palabras</translation>
    </message>
    <message>
        <source>the sentence may have at most 8 words</source>
        <translation>la oración puede tener como máximo 8 palabras</translation>
    </message>
    <message>
        <source>the sentence&apos;s words must be separated by single spaces</source>
        <translation>las palabras de la oración deben ir separadas por un solo espacio</translation>
    </message>
    <message>
        <source>the sentence&apos;s words are all alike, so they cannot be put out of order</source>
        <translation>las palabras de la oración son todas iguales, así que no se pueden desordenar</translation>
    </message>
    <message>
        <source>the right word on line 3 must be a number from 1 to 4</source>
        <translation>el número de la palabra correcta de la línea 3 debe ser un número del 1 al 4</translation>
    </message>
    <message>
        <source>each of the four words on lines 4 to 7 must be written</source>
        <translation>cada una de las cuatro palabras de las líneas 4 a 7 debe estar escrita</translation>
    </message>
    <message>
        <source>the right word must be the level&apos;s word, as line 2 writes it</source>
        <translation>la palabra correcta debe ser la palabra del nivel, tal como la escribe la línea 2</translation>
    </message>
    <message>
        <source>a value holds a control character, such as a tab</source>
        <translation>un valor contiene un carácter de control, como una tabulación</translation>
    </message>
</context>
<context>
    <name>LevelDraft</name>
    <message>
        <source>The word is empty.</source>
        <translation>La palabra está vacía.</translation>
    </message>
    <message>
        <source>The word is not UTF-8 text.</source>
        <translation>La palabra no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The word holds a line break; it must stay on one line.</source>
        <translation>La palabra contiene un salto de línea; debe quedar en una sola línea.</translation>
    </message>
    <message>
        <source>The word is %1 characters long; a level keeps at most %2.</source>
        <translation>La palabra tiene %1 caracteres; un nivel admite como máximo %2.</translation>
    </message>
    <message>
        <source>The sentence to say is empty.</source>
        <translation>La oración que se dice está vacía.</translation>
    </message>
    <message>
        <source>The sentence to say is not UTF-8 text.</source>
        <translation>La oración que se dice no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The sentence to say holds a line break; it must stay on one line.</source>
        <translation>La oración que se dice contiene un salto de línea; debe quedar en una sola línea.</translation>
    </message>
    <message>
        <source>The sentence to say is %1 characters long; a level keeps at most %2.</source>
        <translation>La oración que se dice tiene %1 caracteres; un nivel admite como máximo %2.</translation>
    </message>
    <message>
        <source>The text before the blank is not UTF-8 text.</source>
        <translation>El texto antes del espacio no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The text before the blank holds a line break; it must stay on one line.</source>
        <translation>El texto antes del espacio contiene un salto de línea; debe quedar en una sola línea.</translation>
    </message>
    <message>
        <source>The text before the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>El texto antes del espacio tiene %1 caracteres; un nivel admite como máximo %2.</translation>
    </message>
    <message>
        <source>The text after the blank is not UTF-8 text.</source>
        <translation>El texto después del espacio no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The text after the blank holds a line break; it must stay on one line.</source>
        <translation>El texto después del espacio contiene un salto de línea; debe quedar en una sola línea.</translation>
    </message>
    <message>
        <source>The text after the blank is %1 characters long; a level keeps at most %2.</source>
        <translation>El texto después del espacio tiene %1 caracteres; un nivel admite como máximo %2.</translation>
    </message>
    <message>
        <source>Word %1 is empty.</source>
        <translation>La palabra %1 está vacía.</translation>
    </message>
    <message>
        <source>Word %1 is not UTF-8 text.</source>
        <translation>La palabra %1 no es texto UTF-8.</translation>
    </message>
    <message>
        <source>Word %1 holds a line break; it must stay on one line.</source>
        <translation>La palabra %1 contiene un salto de línea; debe quedar en una sola línea.</translation>
    </message>
    <message>
        <source>Word %1 is %2 characters long; a level keeps at most %3.</source>
        <translation>La palabra %1 tiene %2 caracteres; un nivel admite como máximo %3.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be opened: %2.</source>
        <translation>No se puede abrir la imagen de la celda %1: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: %2.</source>
        <translation>No se puede mostrar la imagen de la celda %1: %2.</translation>
    </message>
    <message>
        <source>The picture in cell %1 cannot be shown: not enough memory.</source>
        <translation>No se puede mostrar la imagen de la celda %1: no hay memoria suficiente.</translation>
    </message>
    <message>
        <source>The picture in cell %1 is too large (%2 x %3 pixels).</source>
        <translation>La imagen de la celda %1 es demasiado grande (%2 x %3 píxeles).</translation>
    </message>
    <message>
        <source>The picture in cell %1 is not a picture this computer can read.</source>
        <translation>La imagen de la celda %1 no es una imagen que esta computadora pueda leer.</translation>
    </message>
    <message>
        <source>The recording cannot be played: %1.</source>
        <extracomment>%1 says why, as a clause (&quot;there is no file /home/me/a.wav&quot;).</extracomment>
        <translation>No se puede reproducir la grabación: %1.</translation>
    </message>
    <message>
        <source>No picture is marked as the right one.</source>
        <translation>Ninguna imagen está marcada como la correcta.</translation>
    </message>
    <message>
        <source>Cell %1 has no picture.</source>
        <translation>La celda %1 no tiene imagen.</translation>
    </message>
    <message>
        <source>Cells %1 have no picture.</source>
        <extracomment>%1 lists the cells&apos; numbers: &quot;2, 5, 11&quot;.</extracomment>
        <translation>Las celdas %1 no tienen imagen.</translation>
    </message>
    <message>
        <source>No word is marked as the right one.</source>
        <translation>Ninguna palabra está marcada como la correcta.</translation>
    </message>
    <message>
        <source>There is no level %1.</source>
        <translation>No existe el nivel %1.</translation>
    </message>
    <message>
        <source>Level %1 cannot be read: %2</source>
        <extracomment>%2 is the reason, a whole sentence.</extracomment>
        <translation>No se puede leer el nivel %1: %2</translation>
    </message>
    <message>
        <source>Level %1 is of a type the game does not know (&quot;%2&quot;), so the editor cannot open it.</source>
        <extracomment>%2 is the type as the level&apos;s file writes it.</extracomment>
        <translation>El nivel %1 es de un tipo que el juego no conoce («%2»), así que el editor no puede abrirlo.</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <extracomment>Why a recording cannot be played; %1 is the file.</extracomment>
        <translation>no existe el archivo %1</translation>
    </message>
    <message>
        <source>it is not a WAV, FLAC, Ogg or MP3 file</source>
        <extracomment>Why a recording cannot be played.</extracomment>
        <translation>no es un archivo WAV, FLAC, Ogg ni MP3</translation>
    </message>
    <message>
        <source>The meaning in %1 is not UTF-8 text.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>El significado en %1 no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a tab; write it without one.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>El significado en %1 contiene una tabulación; escríbelo sin ella.</translation>
    </message>
    <message>
        <source>The meaning in %1 holds a line break; it must stay on one line.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>El significado en %1 contiene un salto de línea; debe ir en una sola línea.</translation>
    </message>
    <message>
        <source>The meaning in %1 is %2 characters long; a level keeps at most %3.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>El significado en %1 tiene %2 caracteres; un nivel admite como máximo %3.</translation>
    </message>
    <message>
        <source>The meanings in %1 cannot be read, so they cannot be changed.</source>
        <extracomment>%1 is a level&apos;s glosses file.</extracomment>
        <translation>No se pueden leer los significados de %1, así que no se pueden cambiar.</translation>
    </message>
    <message>
        <source>The extra letters are not UTF-8 text.</source>
        <translation>Las letras de más no son texto UTF-8.</translation>
    </message>
    <message>
        <source>The extra letters hold a line break; they must stay on one line.</source>
        <translation>Las letras de más contienen un salto de línea; deben quedar en una sola línea.</translation>
    </message>
    <message>
        <source>The extra letters are %1 characters long; a level keeps at most %2.</source>
        <translation>Las letras de más tienen %1 caracteres; un nivel admite como máximo %2.</translation>
    </message>
    <message>
        <source>The sentence is not UTF-8 text.</source>
        <translation>La oración no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The sentence holds a line break; it must stay on one line.</source>
        <translation>La oración contiene un salto de línea; debe quedar en una sola línea.</translation>
    </message>
    <message>
        <source>The sentence is %1 characters long; a level keeps at most %2.</source>
        <translation>La oración tiene %1 caracteres; un nivel admite como máximo %2.</translation>
    </message>
    <message>
        <source>The picture cannot be opened: %1.</source>
        <translation>No se puede abrir la imagen: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: %1.</source>
        <translation>No se puede mostrar la imagen: %1.</translation>
    </message>
    <message>
        <source>The picture cannot be shown: not enough memory.</source>
        <translation>No se puede mostrar la imagen: no hay memoria suficiente.</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2 pixels).</source>
        <translation>La imagen es demasiado grande (%1 x %2 píxeles).</translation>
    </message>
    <message>
        <source>The picture is not a picture this computer can read.</source>
        <translation>La imagen no es una imagen que esta computadora pueda leer.</translation>
    </message>
    <message>
        <source>The level has no picture.</source>
        <translation>El nivel no tiene imagen.</translation>
    </message>
</context>
<context>
    <name>LevelListModel</name>
    <message>
        <source>Right picture</source>
        <extracomment>What a screen reader says for the list&apos;s thumbnail.</extracomment>
        <translation>Imagen correcta</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The level has no problems.</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The list&apos;s column of level numbers.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The list&apos;s column of the right pictures.</extracomment>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Word or sentence</source>
        <translation>Palabra u oración</translation>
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
        <translation>No se pueden listar los niveles: %1</translation>
    </message>
    <message>
        <source>The levels cannot be listed: %1.</source>
        <extracomment>%1 is what the system says.</extracomment>
        <translation>No se pueden listar los niveles: %1.</translation>
    </message>
</context>
<context>
    <name>LevelPreview</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The level as the game will show it</source>
        <translation>El nivel tal como lo mostrará el juego</translation>
    </message>
    <message>
        <source>Choose a level, or make a new one</source>
        <translation>Elige un nivel o crea uno nuevo</translation>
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
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is a command-line option such as &quot;--word&quot;.</extracomment>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>&apos;%1&apos; no es una carpeta</translation>
    </message>
    <message>
        <source>cannot enter &apos;%1&apos;</source>
        <translation>no se puede entrar en &apos;%1&apos;</translation>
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

Configura el servidor PostgreSQL de un aula para que cada computadora acceda solo
a sus propias respuestas. Ejecútalo una vez, como propietario de la base de datos
(OWNER, cuya contraseña sale del propio archivo de contraseñas de OWNER,
~/.pgpass o PGPASSFILE); OWNER debe poder crear roles. Conserva todas las
respuestas que ya hay en el servidor, y las computadoras que aún inician sesión
como OWNER siguen funcionando hasta que se pasen a su propio usuario.

Crea:
  - N usuarios para computadoras (3 si no se indica), PREFIX_seat_01, PREFIX_seat_02, ...
    numerados a continuación de los creados antes, así que ejecutarlo otra vez
    añade computadoras;
  - el usuario del docente PREFIX_teacher, solo la primera vez; la vista
    &quot;Toda la clase&quot; inicia sesión con él;
  - las reglas, que el servidor hace cumplir: el usuario de una computadora lee y
    escribe solo sus propias respuestas, el del docente lee las de todas las
    computadoras, y ningún usuario de computadora lee ni cambia la contraseña del docente.

PREFIX se forma con el nombre de la base de datos si no se indica. Para cada
usuario muestra la línea del archivo de contraseñas de PostgreSQL y, para una
computadora, su progress.ini. Las contraseñas se muestran solo esta vez y no se
guardan en ningún otro sitio: pon cada línea en el archivo de contraseñas de la
cuenta que juega en esa computadora (legible solo por esa cuenta, modo 0600), la
del docente en el suyo propio, y cada progress.ini en GameData/Data de esa computadora.

Estado de salida: 0 si el servidor quedó configurado, 1 si lo rechazó (entonces
no se cambia nada), 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--port&quot;, %2 and %3 numbers, %4 the value given.</extracomment>
        <translation>%1 debe ser un número del %2 al %3, no &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 must not hold control characters</source>
        <extracomment>%1 is a command-line option such as &quot;--host&quot;.</extracomment>
        <translation>%1 no debe contener caracteres de control</translation>
    </message>
    <message>
        <source>classroom-setup takes no arguments besides its options</source>
        <translation>classroom-setup no admite argumentos aparte de sus opciones</translation>
    </message>
    <message>
        <source>--sslmode must be one of %1</source>
        <extracomment>%1 is a list of the modes, joined by &quot;, &quot;.</extracomment>
        <translation>--sslmode debe ser uno de estos: %1</translation>
    </message>
    <message>
        <source>--prefix may hold only a-z, 0-9 and _, and must not start with _</source>
        <translation>--prefix solo puede contener a-z, 0-9 y _, y no debe empezar por _</translation>
    </message>
    <message numerus="yes">
        <source>The classroom&apos;s server %1:%2/%3 is set up: %n computer login(s) made now.</source>
        <extracomment>%1:%2/%3 are the server&apos;s host, port and database; %n is how many logins were made.</extracomment>
        <translation>
            <numerusform>El servidor del aula %1:%2/%3 está configurado: se ha creado %n inicio de sesión de computadora.</numerusform>
            <numerusform>El servidor del aula %1:%2/%3 está configurado: se han creado %n inicios de sesión de computadora.</numerusform>
        </translation>
    </message>
    <message>
        <source>The passwords below are shown only this once.</source>
        <translation>Las contraseñas de abajo se muestran solo esta vez.</translation>
    </message>
    <message>
        <source>The teacher&apos;s password file (%1):</source>
        <extracomment>%1 is the teacher&apos;s login; the line of the password file follows.</extracomment>
        <translation>El archivo de contraseñas del docente (%1):</translation>
    </message>
    <message>
        <source>The teacher&apos;s login %1 was made before; its password is unchanged.</source>
        <extracomment>%1 is the teacher&apos;s login.</extracomment>
        <translation>El usuario del docente %1 ya se había creado; su contraseña no cambia.</translation>
    </message>
    <message>
        <source>The computer of login %1:</source>
        <extracomment>%1 is a computer&apos;s login; its settings follow.</extracomment>
        <translation>La computadora del usuario %1:</translation>
    </message>
    <message>
        <source>password file:</source>
        <extracomment>A heading: the line of PostgreSQL&apos;s password file follows.</extracomment>
        <translation>archivo de contraseñas:</translation>
    </message>
    <message>
        <source>When every computer uses its own login, remove the owner&apos;s line from their
password files (or change the owner&apos;s password): the owner&apos;s login reaches
every computer&apos;s answers.
</source>
        <translation>Cuando cada computadora use su propio usuario, quita la línea del propietario de sus
archivos de contraseñas (o cambia la contraseña del propietario): el usuario del
propietario accede a las respuestas de todas las computadoras.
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

Lee cada nivel de DIR/GameData/Levels igual que el juego (DIR es la carpeta
actual si no se indica) y muestra una línea por cada problema que impide a un
jugador abrir o resolver un nivel:

  level &lt;n&gt;: &lt;qué está mal&gt;

Encuentra descripciones que faltan, tipos de ejercicio desconocidos (también por
un espacio al final), respuestas que no son números o están fuera de rango,
imágenes que faltan o no se pueden leer, carpetas que el juego nunca encuentra
(como &apos;07&apos; para el nivel 7), enlaces en GameData/Levels que apuntan a sí mismos,
a ninguna parte o fuera de la carpeta, y niveles a los que los jugadores no
pueden llegar: el selector de niveles solo pasa de página mientras existan los
niveles 11, 21, 31, ..., y &quot;Siguiente nivel&quot; solo lleva desde el nivel anterior.

Estado de salida: 0 si todos los niveles parecen correctos, 1 si se encontraron
problemas, 2 si hay un error de uso.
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

Escribe el nivel de imágenes N en DIR/GameData/Levels/N: el botón de sonido dice
WORD y el jugador la busca entre las quince imágenes. La imagen K es la correcta.

  --word WORD   lo que dice el botón de sonido, como máximo 60 caracteres
  --answer K    el número de la imagen correcta, del 1 al 15
  --dir DIR     la carpeta que contiene GameData (por defecto: la carpeta actual);
                GameData/Levels se crea si falta

IMAGE1 ... IMAGE15 son las quince imágenes en orden, en cualquier formato que el
sistema pueda leer (PNG, JPEG, BMP, GIF, ...); cada una se guarda como PNG.

N se escribe como el juego nombra las carpetas de nivel: 7, no 07. Un nivel que
ya existe nunca se sobrescribe. Los textos quedan en una sola línea; el archivo
de nivel se escribe en Windows-1252 si caben en esa codificación y en UTF-8 si no.
No queda nada a medias cuando se rechaza un nivel.

Estado de salida: 0 si el nivel se escribió, 1 si se rechazó o no se pudo
escribir, 2 si hay un error de uso.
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

Escribe el nivel de oración N en DIR/GameData/Levels/N: la oración muestra el
texto antes del espacio, el espacio y el texto después; el jugador arrastra al
espacio la palabra correcta de entre ocho.

  --say TEXT     lo que dice el botón de sonido, normalmente la oración entera
  --before TEXT  la oración antes del espacio (puede estar vacía: &quot;&quot;)
  --after TEXT   la oración después del espacio (puede estar vacía: &quot;&quot;)
  --answer K     el número de la palabra correcta, del 1 al 8
  --dir DIR      la carpeta que contiene GameData (por defecto: la carpeta actual);
                 GameData/Levels se crea si falta

Cada texto y cada palabra tiene como máximo 60 caracteres en una sola línea; el
archivo de nivel se escribe en Windows-1252 si caben en esa codificación y en
UTF-8 si no. N se escribe como el juego nombra las carpetas de nivel: 7, no 07.
Un nivel que ya existe nunca se sobrescribe.

Estado de salida: 0 si el nivel se escribió, 1 si se rechazó o no se pudo
escribir, 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>--answer must be a number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is a number, %2 the value given.</extracomment>
        <translation>--answer debe ser un número del 1 al %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 to 2147483647 without leading zeros, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given.</extracomment>
        <translation>el número de nivel debe ser un número entero del 1 al 2147483647 sin ceros a la izquierda, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>check takes one folder at most</source>
        <translation>check admite una carpeta como máximo</translation>
    </message>
    <message>
        <source>there is no GameData/Levels folder in &apos;%1&apos;; name the folder that holds GameData</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>no hay ninguna carpeta GameData/Levels en &apos;%1&apos;; indica la carpeta que contiene GameData</translation>
    </message>
    <message>
        <source>level %1: %2</source>
        <extracomment>One line of the check&apos;s report: %1 is a level&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>nivel %1: %2</translation>
    </message>
    <message>
        <source>note: &apos;%1&apos; in GameData/Levels is not a level number; the game ignores it</source>
        <extracomment>%1 is a name in the levels folder.</extracomment>
        <translation>nota: &apos;%1&apos; en GameData/Levels no es un número de nivel; el juego lo ignora</translation>
    </message>
    <message>
        <source>%1 problem in %2 level.</source>
        <translation>%1 problema en %2 nivel.</translation>
    </message>
    <message>
        <source>%1 problems in %2 level.</source>
        <translation>%1 problemas en %2 nivel.</translation>
    </message>
    <message>
        <source>%1 problems in %2 levels.</source>
        <translation>%1 problemas en %2 niveles.</translation>
    </message>
    <message>
        <source>There are no levels in GameData/Levels yet.</source>
        <translation>Todavía no hay niveles en GameData/Levels.</translation>
    </message>
    <message>
        <source>The one level looks fine.</source>
        <translation>El único nivel parece correcto.</translation>
    </message>
    <message>
        <source>All %1 levels look fine.</source>
        <translation>Los %1 niveles parecen correctos.</translation>
    </message>
    <message>
        <source>new-picture needs the level number and %1 pictures, got %2 arguments</source>
        <extracomment>%1 is the number of pictures a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-picture necesita el número de nivel y %1 imágenes; se recibieron %2 argumentos</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Se escribió el nivel de imágenes %1 en GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Se escribió el nivel de imágenes %1 en %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-sentence needs the level number and %1 words, got %2 arguments</source>
        <extracomment>%1 is the number of words a level needs, %2 the number of arguments given.</extracomment>
        <translation>new-sentence necesita el número de nivel y %1 palabras; se recibieron %2 argumentos</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Se escribió el nivel de oración %1 en GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote sentence level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Se escribió el nivel de oración %1 en %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>%1 is a command line to run, such as &quot;quillory-levels check --help&quot;.</extracomment>
        <translation>Prueba &apos;%1&apos;.</translation>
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

Lista las imágenes de la biblioteca de imágenes para WORD, una por línea:

  word&lt;TAB&gt;theme&lt;TAB&gt;source&lt;TAB&gt;licence&lt;TAB&gt;file

La biblioteca se toma de Noto Color Emoji al compilar Quillory. Si está
instalado tuxpaint-stamps-default de Debian, también se listan sus sellos de
las palabras de la biblioteca; se indexan la primera vez que hacen falta.

  --library DIR  la biblioteca de imágenes (por defecto: la instalada con la herramienta)
  --stamps DIR   la carpeta de sellos (por defecto: /usr/share/tuxpaint/stamps)

Estado de salida: 0 si se encontraron imágenes, 1 si no, 2 si hay un error de uso.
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

Escribe el nivel de imágenes N a partir de la biblioteca de imágenes: el botón
de sonido dice WORD, una celda muestra su imagen y las otras catorce muestran
otras palabras, del mismo tema que WORD (same), de temas relacionados (near) o
de temas lejanos (far, por defecto). Un nivel nunca muestra dos imágenes de una
misma palabra, dos palabras que suenan igual (pear, pair) ni dos palabras que un
niño podría confundir (cat, kitten).

  --seed S       la misma S da siempre el mismo nivel (por defecto: el reloj)
  --dir DIR      la carpeta que contiene GameData (por defecto: la carpeta actual)
  --library DIR  la biblioteca de imágenes (por defecto: la instalada con la herramienta)
  --source emoji|any   imágenes solo de los emoji (por defecto) o también de los sellos
  --pictures copy|link copia las imágenes de la biblioteca en el nivel (por defecto),
                 o crea enlaces duros donde el sistema de archivos lo permita: solo
                 para un paquete en construcción, cuyos archivos nadie abre; el
                 nivel de un jugador no debe compartir una imagen que un editor de
                 imágenes podría cambiar a la vez en la biblioteca y en todos los niveles

Estado de salida: 0 si el nivel se escribió, 1 si se rechazó o no se pudo
escribir, 2 si hay un error de uso.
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

Da el paquete inicial a la carpeta de datos DIR de un jugador nuevo (se crea si
falta), igual que hace el lanzador en el primer inicio y el editor de niveles
cuando abre una carpeta vacía. No pasa nada si DIR/GameData/Levels existe. El
paquete se copia primero al lado del árbol y luego se mueve dentro, así que una
preparación interrumpida nunca parece una carpeta ya preparada, y no se
reemplaza nada de lo que DIR ya tiene (las monedas, compras y respuestas del jugador).

  --pack PACKDIR  la carpeta que contiene el GameData del paquete (por defecto: la
                  instalada con la herramienta)

Estado de salida: 0 si DIR se preparó o ya tenía niveles, 1 si no hay paquete
inicial o DIR no se pudo preparar, 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to %2 without leading zeros, not &apos;%3&apos;</source>
        <extracomment>%1 is a command-line option such as &quot;--from&quot; or &quot;the level number&quot;, %2 a number, %3 the value given.</extracomment>
        <translation>%1 debe ser un número entero del 1 al %2 sin ceros a la izquierda, no &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--distractors must be same, near or far, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; same, near and far are the values to write.</extracomment>
        <translation>--distractors debe ser same, near o far, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--pictures must be copy or link, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; copy and link are the values to write.</extracomment>
        <translation>--pictures debe ser copy o link, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--source must be emoji or any, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; emoji and any are the values to write.</extracomment>
        <translation>--source debe ser emoji o any, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>level %1 cannot be written: %2; remove the link first</source>
        <extracomment>%1 is a level&apos;s number, %2 says where a link leads, such as &quot;the link &apos;8&apos; -&gt; &apos;x&apos; leads nowhere (...)&quot;.</extracomment>
        <translation>no se puede escribir el nivel %1: %2; quita antes el enlace</translation>
    </message>
    <message>
        <source>level %1 cannot be written: a file GameData/Levels/%1 is in the way</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>no se puede escribir el nivel %1: hay un archivo GameData/Levels/%1 en medio</translation>
    </message>
    <message>
        <source>level %1 exists already</source>
        <extracomment>%1 is a level&apos;s number.</extracomment>
        <translation>el nivel %1 ya existe</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>la biblioteca de imágenes no tiene ninguna imagen de «%1»</translation>
    </message>
    <message>
        <source>the picture library has no picture of &quot;%1&quot;; it has %2</source>
        <extracomment>%1 is a word, %2 a list of quoted words like it, joined by &quot;, &quot;.</extracomment>
        <translation>la biblioteca de imágenes no tiene ninguna imagen de «%1»; tiene %2</translation>
    </message>
    <message>
        <source>library search needs one word</source>
        <translation>library search necesita una palabra</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;.</source>
        <extracomment>%1 is the word searched for.</extracomment>
        <translation>No hay imágenes de «%1».</translation>
    </message>
    <message>
        <source>No pictures of &quot;%1&quot;. Words with it: %2</source>
        <extracomment>%1 is the word searched for, %2 a list of words that hold it, joined by &quot;, &quot;.</extracomment>
        <translation>No hay imágenes de «%1». Palabras que la contienen: %2</translation>
    </message>
    <message>
        <source>make-picture needs the level number</source>
        <translation>make-picture necesita el número de nivel</translation>
    </message>
    <message>
        <source>the level number</source>
        <translation>el número de nivel</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Se escribió el nivel de imágenes %1 («%2») en GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote picture level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Se escribió el nivel de imágenes %1 («%2») en %3/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>make-pack takes no level numbers; use --from and --count</source>
        <translation>make-pack no admite números de nivel; usa --from y --count</translation>
    </message>
    <message>
        <source>the last level would be past %1</source>
        <translation>el último nivel pasaría de %1</translation>
    </message>
    <message>
        <source>the picture library has no theme &quot;%1&quot;</source>
        <extracomment>%1 is a theme&apos;s name.</extracomment>
        <translation>la biblioteca de imágenes no tiene el tema «%1»</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words that no level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>el tema «%1» tiene %2 palabras que ningún nivel de esta carpeta pide todavía, no %3</translation>
    </message>
    <message>
        <source>%1; the pack would need levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1; el paquete necesitaría los niveles %2 a %3</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Se escribieron los niveles de imágenes %1 a %2 (%3) en GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote picture levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Se escribieron los niveles de imágenes %1 a %2 (%3) en %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>cannot make a folder in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>no se puede crear una carpeta en %1</translation>
    </message>
    <message>
        <source>cannot copy %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>no se puede copiar %1</translation>
    </message>
    <message>
        <source>cannot move level %1 into place: %2</source>
        <extracomment>%1 is a level&apos;s number, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede mover el nivel %1 a su sitio: %2</translation>
    </message>
    <message>
        <source>add-pack takes one folder at most</source>
        <translation>add-pack admite una carpeta como máximo</translation>
    </message>
    <message>
        <source>there is no starter pack in %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>no hay ningún paquete inicial en %1</translation>
    </message>
    <message>
        <source>The starter pack is there already; nothing was added.</source>
        <translation>El paquete inicial ya está; no se añadió nada.</translation>
    </message>
    <message>
        <source>the pack would end past level %1</source>
        <translation>el paquete terminaría más allá del nivel %1</translation>
    </message>
    <message>
        <source>%1; the pack would go in as levels %2 to %3</source>
        <extracomment>%1 says what is in the way, such as &quot;level 8 exists already&quot;; %2 and %3 are level numbers.</extracomment>
        <translation>%1; el paquete entraría como niveles %2 a %3</translation>
    </message>
    <message>
        <source>Added the starter pack as levels %1 to %2.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>Se añadió el paquete inicial como niveles %1 a %2.</translation>
    </message>
    <message>
        <source>note: the level selector shows levels 1-%1; the levels after it are reached with &quot;Next Level&quot;.</source>
        <extracomment>%1 is a level number. &quot;Next Level&quot; is the game&apos;s button.</extracomment>
        <translation>nota: el selector de niveles muestra los niveles 1-%1; a los niveles siguientes se llega con «Siguiente nivel».</translation>
    </message>
    <message>
        <source>seed needs the data folder</source>
        <translation>seed necesita la carpeta de datos</translation>
    </message>
    <message>
        <source>Added the starter pack to %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Se añadió el paquete inicial a %1.</translation>
    </message>
    <message>
        <source>%1 has its levels already; nothing was changed.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 ya tiene sus niveles; no se cambió nada.</translation>
    </message>
    <message>
        <source>library needs a subcommand: search</source>
        <translation>library necesita un subcomando: search</translation>
    </message>
    <message>
        <source>unknown library subcommand &apos;%1&apos;</source>
        <translation>subcomando de library desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s index %1: %2</source>
        <extracomment>%1 is the index file, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede leer el índice de la biblioteca de imágenes %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not an index line</source>
        <extracomment>%1 is the index file, %2 a line number.</extracomment>
        <translation>%1: la línea %2 no es una línea de índice</translation>
    </message>
    <message>
        <source>the picture library in %1 is empty</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>la biblioteca de imágenes de %1 está vacía</translation>
    </message>
    <message>
        <source>cannot make the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>no se puede crear la caché de sellos %1</translation>
    </message>
    <message>
        <source>cannot write the stamp cache %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>no se puede escribir la caché de sellos %1</translation>
    </message>
    <message>
        <source>the library has too few pictures to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>la biblioteca tiene muy pocas imágenes que vayan con «%1»</translation>
    </message>
    <message>
        <source>an unexpected error stopped the command</source>
        <translation>un error inesperado detuvo el comando</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2</source>
        <extracomment>%1 and %2 are files.</extracomment>
        <translation>no se puede copiar %1 en %2</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede crear una carpeta en %1: %2</translation>
    </message>
    <message>
        <source>cannot move %1 into %2: %3</source>
        <extracomment>%1 is a file or folder, %2 a folder, %3 the system&apos;s reason.</extracomment>
        <translation>no se puede mover %1 a %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 (the level still plays, without these meanings)</source>
        <extracomment>%1 is a level&apos;s glosses file, %2 what is wrong with it.</extracomment>
        <translation>%1: %2 (el nivel se puede jugar igual, sin estos significados)</translation>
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

Añade los niveles del paquete inicial después del último nivel de
DIR/GameData/Levels (DIR es la carpeta actual si no se indica), numerados a
continuación. Los niveles, las monedas, las compras y el fondo que ya hay se
quedan como están. Los niveles que DIR ya tiene con el mismo número, de un
paquete inicial anterior, no se vuelven a añadir; si el paquete entero ya
está, no se añade nada. Si uno de esos niveles no tiene glosses.txt (los
significados de su palabra en otros idiomas), recibe el del paquete; no se
toca ningún otro archivo suyo.

  --pack PACKDIR  la carpeta que contiene el GameData del paquete (por
                  defecto: la instalada con la herramienta)
  --pictures copy|link  copia los archivos del paquete (por defecto), o crea
                  enlaces duros donde el sistema de archivos lo permita: solo
                  para un árbol de datos del juego en construcción, cuyos
                  archivos nadie abre

Estado de salida: 0 si el paquete se añadió o ya estaba, 1 si no se pudo
añadir, 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <extracomment>%1 is a file.</extracomment>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>1 level that was there already got its glosses.</source>
        <translation>1 nivel que ya existía recibió sus significados.</translation>
    </message>
    <message>
        <source>%1 levels that were there already got their glosses.</source>
        <extracomment>%1 is a number of levels, more than one.</extracomment>
        <translation>%1 niveles que ya existían recibieron sus significados.</translation>
    </message>
    <message>
        <source>cannot read the picture library&apos;s glosses %1: %2</source>
        <extracomment>%1 is a file of the picture library, %2 the system&apos;s reason.</extracomment>
        <translation>no se pueden leer los significados de la biblioteca de imágenes %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not UTF-8 text</source>
        <extracomment>%1 is a file, %2 a line number.
----------
%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: la línea %2 no es texto UTF-8</translation>
    </message>
    <message>
        <source>%1: line %2 is not a word, a theme and a meaning separated by tabs</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: la línea %2 no es una palabra, un tema y un significado separados por tabulaciones</translation>
    </message>
    <message>
        <source>%1: line %2: the picture library has no &quot;%3&quot; under the theme &quot;%4&quot;</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: línea %2: la biblioteca de imágenes no tiene «%3» en el tema «%4»</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning is empty</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: línea %2: el significado está vacío</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning or its spoken form is longer than %3 characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a number.</extracomment>
        <translation>%1: línea %2: el significado o su forma hablada tiene más de %3 caracteres</translation>
    </message>
    <message>
        <source>%1: line %2: the meaning holds control characters</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number.</extracomment>
        <translation>%1: línea %2: el significado contiene caracteres de control</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; under &quot;%4&quot; has a meaning already</source>
        <extracomment>%1 is a glosses file of the picture library, %2 a line number, %3 a word, %4 a theme.</extracomment>
        <translation>%1: línea %2: «%3» en «%4» ya tiene un significado</translation>
    </message>
    <message>
        <source>%1 is not named by a language code, such as de.tsv or pt_BR.tsv</source>
        <extracomment>%1 is a file of the picture library; de.tsv and pt_BR.tsv are examples of names.</extracomment>
        <translation>el nombre de %1 no es un código de idioma, como de.tsv o pt_BR.tsv</translation>
    </message>
    <message>
        <source>cannot read the sentences %1: %2</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason.</extracomment>
        <translation>no se pueden leer las oraciones %1: %2</translation>
    </message>
    <message>
        <source>%1: line %2 is not a topic, the text before the blank, the right word, the text after it and the wrong words, separated by tabs</source>
        <extracomment>%1 is a file, %2 a line number.</extracomment>
        <translation>%1: la línea %2 no es un tema, el texto antes del espacio, la palabra correcta, el texto después y las palabras incorrectas, separados por tabulaciones</translation>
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

Escribe el nivel de deletreo N en DIR/GameData/Levels/N: la imagen muestra
WORD, el botón de sonido la dice y el jugador la forma con sus letras, que
aparecen mezcladas como fichas junto con las letras de más.

  --word WORD      la palabra para deletrear: de 3 a 10 letras a-z
  --extra LETTERS  hasta 3 letras a-z que la palabra no necesita
                   (por defecto: ninguna)
  --picture FILE   la imagen de la palabra, en cualquier formato que el sistema
                   pueda leer; se guarda como PNG (por defecto: la imagen de
                   WORD en la biblioteca de imágenes)
  --dir DIR        la carpeta que contiene GameData (por defecto: la carpeta
                   actual); GameData/Levels se crea si falta
  --library DIR    la biblioteca de imágenes (por defecto: la instalada con la herramienta)
  --pictures copy|link  copia la imagen de la biblioteca en el nivel (por
                   defecto), o crea un enlace duro donde el sistema de archivos
                   lo permita: solo para un paquete en construcción, cuyos
                   archivos nadie abre

N se escribe como el juego nombra las carpetas de nivel: 7, no 07. Un nivel que
ya existe nunca se sobrescribe. Si un nivel se rechaza, no queda nada a medias.

Estado de salida: 0 si el nivel se escribió, 1 si se rechazó o no se pudo
escribir, 2 si hay un error de uso.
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

Escribe el nivel de orden de palabras N en DIR/GameData/Levels/N: el botón de
sonido dice la oración y el jugador vuelve a poner en orden sus palabras, que
aparecen mezcladas como fichas.

  --sentence TEXT  de 3 a 8 palabras separadas por un solo espacio, como
                   máximo 60 caracteres; una mayúscula y el punto o el signo
                   de interrogación final se quedan con sus palabras
  --dir DIR        la carpeta que contiene GameData (por defecto: la carpeta
                   actual); GameData/Levels se crea si falta

El archivo de nivel se escribe en Windows-1252 si la oración cabe en esa
codificación y en UTF-8 si no. N se escribe como el juego nombra las carpetas
de nivel: 7, no 07. Un nivel que ya existe nunca se sobrescribe.

Estado de salida: 0 si el nivel se escribió, 1 si se rechazó o no se pudo
escribir, 2 si hay un error de uso.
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

Escribe el nivel de elegir palabra N en DIR/GameData/Levels/N: la imagen
muestra WORD y el jugador la encuentra entre cuatro palabras escritas; el botón
de sonido la dice cuando el jugador ya ha elegido.

WORD1 ... WORD4 son las cuatro palabras en orden, y WORD es una de ellas. Sin
ellas, la herramienta toma tres palabras de la biblioteca de imágenes: primero
palabras que se parecen a WORD (cat: hat, car), las del tema de WORD antes que
otras, y nunca una que suene igual o que un niño podría ver en su imagen
(kitten).

  --word WORD      la palabra correcta, como máximo 60 caracteres
  --answer K       la posición de WORD entre las cuatro palabras, del 1 al 4
                   (por defecto: donde está WORD entre las palabras dadas, o
                   una posición al azar)
  --picture FILE   la imagen de la palabra, en cualquier formato que el sistema
                   pueda leer; se guarda como PNG (por defecto: la imagen de
                   WORD en la biblioteca de imágenes)
  --seed S         la misma S elige siempre las mismas palabras y la misma
                   posición (por defecto: el reloj); solo cuando la
                   herramienta toma las palabras
  --dir DIR        la carpeta que contiene GameData (por defecto: la carpeta
                   actual); GameData/Levels se crea si falta
  --library DIR    la biblioteca de imágenes (por defecto: la instalada con la herramienta)
  --pictures copy|link  copia la imagen de la biblioteca en el nivel (por
                   defecto), o crea un enlace duro donde el sistema de archivos
                   lo permita: solo para un paquete en construcción, cuyos
                   archivos nadie abre

N se escribe como el juego nombra las carpetas de nivel: 7, no 07. Un nivel que
ya existe nunca se sobrescribe. Si un nivel se rechaza, no queda nada a medias.

Estado de salida: 0 si el nivel se escribió, 1 si se rechazó o no se pudo
escribir, 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>%1 needs the level number</source>
        <extracomment>%1 is a command such as &quot;new-spelling&quot;.</extracomment>
        <translation>%1 necesita el número de nivel</translation>
    </message>
    <message>
        <source>%1 is for a picture from the library; it is not used with --picture</source>
        <extracomment>%1 is a command-line option such as &quot;--library&quot;.</extracomment>
        <translation>%1 es para una imagen de la biblioteca; no se usa con --picture</translation>
    </message>
    <message>
        <source>new-spelling takes the level number only</source>
        <translation>new-spelling solo acepta el número de nivel</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word.</extracomment>
        <translation>Se escribió el nivel de deletreo %1 («%2») en GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote spelling level %1 (&quot;%2&quot;) in %3/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the folder that holds GameData.</extracomment>
        <translation>Se escribió el nivel de deletreo %1 («%2») en %3/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-order takes the level number only; give the sentence in quotes with --sentence</source>
        <translation>new-order solo acepta el número de nivel; da la oración entre comillas con --sentence</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number.</extracomment>
        <translation>Se escribió el nivel de orden de palabras %1 en GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote word-order level %1 in %2/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 the folder that holds GameData.</extracomment>
        <translation>Se escribió el nivel de orden de palabras %1 en %2/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>new-choice needs the level number and four words, or the level number alone for words from the picture library; got %1 words</source>
        <extracomment>%1 is the number of words given.</extracomment>
        <translation>new-choice necesita el número de nivel y cuatro palabras, o solo el número de nivel para tomar palabras de la biblioteca de imágenes; se recibieron %1 palabras</translation>
    </message>
    <message>
        <source>--seed is for words from the picture library; it is not used when the four words are given</source>
        <translation>--seed es para palabras de la biblioteca de imágenes; no se usa cuando se dan las cuatro palabras</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the four words; write it among them, or say with --answer which word it is</source>
        <extracomment>%1 is the word given with --word.</extracomment>
        <translation>«%1» no es una de las cuatro palabras; escríbela entre ellas o indica con --answer cuál es</translation>
    </message>
    <message>
        <source>the picture library does not know &quot;%1&quot;, so it cannot choose words to go with it; give the four words</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>la biblioteca de imágenes no conoce «%1», así que no puede elegir palabras que vayan con ella; da las cuatro palabras</translation>
    </message>
    <message>
        <source>the library has too few words to go with &quot;%1&quot;</source>
        <extracomment>%1 is a word.</extracomment>
        <translation>la biblioteca tiene muy pocas palabras que vayan con «%1»</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;.</extracomment>
        <translation>Se escribió el nivel de elegir palabra %1 («%2» entre %3) en GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>Wrote word-choice level %1 (&quot;%2&quot; among %3) in %4/GameData/Levels/%1.</source>
        <extracomment>%1 is the level&apos;s number, %2 its word, %3 the four words, quoted and joined by &quot;, &quot;, %4 the folder that holds GameData.</extracomment>
        <translation>Se escribió el nivel de elegir palabra %1 («%2» entre %3) en %4/GameData/Levels/%1.</translation>
    </message>
    <message>
        <source>%1 has %2 sentences of 3 to 8 words that no word-order level in this folder has yet, not %3</source>
        <extracomment>%1 is a file, %2 and %3 numbers of sentences.</extracomment>
        <translation>%1 tiene %2 oraciones de 3 a 8 palabras que ningún nivel de orden de palabras de esta carpeta tiene todavía, no %3</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no spelling level in this folder asks for yet, not %3</source>
        <extracomment>%1 is a theme&apos;s name, %2 and %3 numbers of words.</extracomment>
        <translation>el tema «%1» tiene %2 palabras de 3 a 8 letras a-z que ningún nivel de deletreo de esta carpeta pide todavía, no %3</translation>
    </message>
    <message>
        <source>the theme &quot;%1&quot; has %2 words of 3 to 8 letters a-z that no word-choice level in this folder asks for yet, not %3</source>
        <translation>el tema «%1» tiene %2 palabras de 3 a 8 letras a-z que ningún nivel de elegir palabra de esta carpeta pide todavía, no %3</translation>
    </message>
    <message>
        <source>%1 is not used for %2 levels</source>
        <extracomment>%1 is a command-line option, %2 a kind of level as --kind writes it: picture, spelling, choice or order.</extracomment>
        <translation>%1 no se usa en los niveles de tipo %2</translation>
    </message>
    <message>
        <source>--kind must be picture, spelling, choice or order, not &apos;%1&apos;</source>
        <extracomment>%1 is the value given; picture, spelling, choice and order are the values to write.</extracomment>
        <translation>--kind debe ser picture, spelling, choice u order, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers.</extracomment>
        <translation>Se escribieron los niveles de orden de palabras %1 a %2 en GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-order levels %1 to %2 in %3/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the folder that holds GameData.</extracomment>
        <translation>Se escribieron los niveles de orden de palabras %1 a %2 en %3/GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Se escribieron los niveles de deletreo %1 a %2 (%3) en GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote spelling levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Se escribieron los niveles de deletreo %1 a %2 (%3) en %4/GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name.</extracomment>
        <translation>Se escribieron los niveles de elegir palabra %1 a %2 (%3) en GameData/Levels.</translation>
    </message>
    <message>
        <source>Wrote word-choice levels %1 to %2 (%3) in %4/GameData/Levels.</source>
        <extracomment>%1 and %2 are level numbers, %3 the theme&apos;s name, %4 the folder that holds GameData.</extracomment>
        <translation>Se escribieron los niveles de elegir palabra %1 a %2 (%3) en %4/GameData/Levels.</translation>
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

Ayuda a quienes crean niveles a escribir niveles de Quillory sin contar columnas a mano.

Comandos:
  check [DIR]          lista cada nivel que un jugador no podría abrir o nunca resolvería
  new-picture N ...    escribe el nivel de imágenes N: una palabra hablada y quince imágenes
  new-sentence N ...   escribe el nivel de oración N: una oración con un espacio y ocho palabras
  new-spelling N ...   escribe el nivel de deletreo N: una palabra para formar con sus letras
  new-order N ...      escribe el nivel de orden de palabras N: una oración para ordenar
  new-choice N ...     escribe el nivel de elegir palabra N: una imagen y cuatro palabras
  library search WORD  lista las imágenes de una palabra en la biblioteca de imágenes
  make-picture N ...   escribe el nivel de imágenes N a partir de la biblioteca de imágenes
  make-pack ...        escribe una serie de niveles de un tipo desde la biblioteca
  add-pack [DIR]       añade el paquete inicial después del último nivel de DIR
  seed DIR             da el paquete inicial a una carpeta de datos nueva DIR
  classroom-setup ...  configura el servidor de un aula: un usuario por computadora

DIR es la carpeta que contiene GameData, la carpeta en la que se inicia el juego;
si no se indica, es la carpeta actual. Ejecuta &apos;quillory-levels COMMAND --help&apos;
para ver los argumentos de un comando.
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

Escribe los niveles de imágenes N, N+1, ... N+K-1, uno por cada una de K
palabras de THEME que ningún nivel de imágenes de DIR pide todavía; primero van
las palabras que los niños pequeños aprenden antes. Sin --distractors, las otras
imágenes siguen el grado de la palabra: temas lejanos para las primeras
palabras, temas cercanos para las comunes, el mismo tema para las más raras.

Con --kind spelling o choice escribe niveles de deletreo o de elegir palabra
con K palabras de THEME, de 3 a 8 letras a-z, que ningún nivel de ese tipo de
DIR pide todavía: primero las palabras que enseñan los niveles de imágenes de
DIR, luego las que se aprenden antes, las más cortas primero. Una palabra de
deletreo de 4 o 5 letras recibe una letra de más, una más larga dos; un nivel
de elegir palabra muestra su palabra entre tres que se le parecen o comparten
su tema.

Con --kind order escribe niveles de orden de palabras con K oraciones de FILE
que ningún nivel de orden de palabras de DIR tiene todavía, primero las de
menos palabras. FILE tiene el formato del sentences.tsv del paquete inicial:
un tema, el texto antes del espacio, la palabra correcta, el texto después y
las palabras incorrectas, separados por tabulaciones; una línea da su oración
con el espacio completado cuando eso es una sola oración de 3 a 8 palabras.

  --kind KIND    picture (por defecto), spelling, choice u order
  --sentences FILE  las oraciones de los niveles de orden de palabras
  --seed S       la misma S da siempre los mismos niveles (por defecto: el reloj)
  --dir DIR      la carpeta que contiene GameData (por defecto: la carpeta actual)
  --library DIR  la biblioteca de imágenes (por defecto: la instalada con la herramienta)
  --source emoji|any   imágenes solo de los emoji (por defecto) o también de los sellos
  --pictures copy|link copia las imágenes de la biblioteca en los niveles (por defecto),
                 o crea enlaces duros donde el sistema de archivos lo permita: solo
                 para un paquete en construcción, cuyos archivos nadie abre

Temas: animals, food, fruit and vegetables, clothes, home, school, transport,
weather and nature, body, jobs, sport and play, music, colours and shapes,
numbers, feelings, family, places.

Estado de salida: 0 si se escribieron todos los niveles, 1 si un nivel se
rechazó o no se pudo escribir, 2 si hay un error de uso.
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillory!</source>
        <translation>¡Quillory!</translation>
    </message>
    <message>
        <source>Quillory - have fun with words</source>
        <translation>Quillory - juega con palabras</translation>
    </message>
    <message>
        <source>Says the title</source>
        <translation>Lee el título</translation>
    </message>
    <message>
        <source>Token Shop</source>
        <translation>Tienda de monedas</translation>
    </message>
    <message>
        <source>Level Selector</source>
        <translation>Elegir nivel</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Salir del juego</translation>
    </message>
    <message>
        <source>Token Show</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Practise my mistakes</source>
        <translation>Repasar mis errores</translation>
    </message>
    <message>
        <source>Plays again the levels whose first answer was wrong</source>
        <translation>Vuelve a jugar los niveles en los que la primera respuesta fue incorrecta</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Says the word or the sentence again (S)</source>
        <translation>Dice otra vez la palabra o la oración (S)</translation>
    </message>
    <message>
        <source>Try Again!</source>
        <translation>¡Otra vez!</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Siguiente nivel</translation>
    </message>
    <message>
        <source>Return Home</source>
        <translation>Ir al inicio</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Picture 1</source>
        <translation>Imagen 1</translation>
    </message>
    <message>
        <source>Picture 2</source>
        <translation>Imagen 2</translation>
    </message>
    <message>
        <source>Picture 3</source>
        <translation>Imagen 3</translation>
    </message>
    <message>
        <source>Picture 4</source>
        <translation>Imagen 4</translation>
    </message>
    <message>
        <source>Picture 5</source>
        <translation>Imagen 5</translation>
    </message>
    <message>
        <source>Picture 6</source>
        <translation>Imagen 6</translation>
    </message>
    <message>
        <source>Picture 7</source>
        <translation>Imagen 7</translation>
    </message>
    <message>
        <source>Picture 8</source>
        <translation>Imagen 8</translation>
    </message>
    <message>
        <source>Picture 9</source>
        <translation>Imagen 9</translation>
    </message>
    <message>
        <source>Picture 10</source>
        <translation>Imagen 10</translation>
    </message>
    <message>
        <source>Picture 11</source>
        <translation>Imagen 11</translation>
    </message>
    <message>
        <source>Picture 12</source>
        <translation>Imagen 12</translation>
    </message>
    <message>
        <source>Picture 13</source>
        <translation>Imagen 13</translation>
    </message>
    <message>
        <source>Picture 14</source>
        <translation>Imagen 14</translation>
    </message>
    <message>
        <source>Picture 15</source>
        <translation>Imagen 15</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Oración</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Tokens</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>Says how many tokens you have</source>
        <translation>Dice cuántas monedas tienes</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Wallpapers</source>
        <translation>Fondos</translation>
    </message>
    <message>
        <source>Cute Cat</source>
        <translation>Gato lindo</translation>
    </message>
    <message>
        <source>5 Tokens</source>
        <translation>5 monedas</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Mystical Forest</source>
        <translation>Bosque</translation>
    </message>
    <message>
        <source>10 Tokens</source>
        <translation>10 monedas</translation>
    </message>
    <message>
        <source>Magic Castle</source>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>15 Tokens</source>
        <translation>15 monedas</translation>
    </message>
    <message>
        <source>Coming Soon!</source>
        <translation>¡Muy pronto!</translation>
    </message>
    <message>
        <source>25 Tokens</source>
        <translation>25 monedas</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Alquilar</translation>
    </message>
    <message>
        <source>35 Tokens</source>
        <translation>35 monedas</translation>
    </message>
    <message>
        <source>40 Tokens</source>
        <translation>40 monedas</translation>
    </message>
    <message>
        <source>50 Tokens</source>
        <translation>50 monedas</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Opens or closes the menu (F10)</source>
        <translation>Abre o cierra el menú (F10)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Reload levels</source>
        <translation>Recargar niveles</translation>
    </message>
    <message>
        <source>Grown-ups</source>
        <translation>Adultos</translation>
    </message>
    <message>
        <source>Opens the grown-ups&apos; page</source>
        <translation>Abre la página de los adultos</translation>
    </message>
    <message>
        <source>Change player</source>
        <translation>Cambiar de jugador</translation>
    </message>
    <message>
        <source>Goes back to &quot;Who is playing?&quot;</source>
        <translation>Vuelve a «¿Quién juega?»</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>¡Bienvenidos!</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>¿Quién juega?</translation>
    </message>
    <message>
        <source>Select a Level!</source>
        <translation>¡Elige un nivel!</translation>
    </message>
    <message>
        <source>Select the right Image!</source>
        <translation>¡Elige la imagen correcta!</translation>
    </message>
    <message>
        <source>Complete the proposition</source>
        <translation>Completa la oración</translation>
    </message>
    <message>
        <source>Loading the pictures...</source>
        <translation>Cargando las imágenes...</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Blank, empty</source>
        <translation>Espacio vacío</translation>
    </message>
    <message>
        <source>In the blank</source>
        <translation>En el espacio</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <source>No sound: the sound output cannot be opened</source>
        <translation>Sin sonido: no se puede abrir la salida de audio</translation>
    </message>
    <message>
        <source>Turns the sound off</source>
        <translation>Apaga el sonido</translation>
    </message>
    <message>
        <source>Turns the sound on</source>
        <translation>Enciende el sonido</translation>
    </message>
    <message>
        <source>Tries to play sound again</source>
        <translation>Intenta reproducir el sonido otra vez</translation>
    </message>
    <message>
        <source>%1 Tokens</source>
        <translation>%1 monedas</translation>
    </message>
    <message>
        <source>Blank: %1</source>
        <translation>Espacio: %1</translation>
    </message>
    <message>
        <source>You have %1</source>
        <translation>Tienes %1</translation>
    </message>
    <message>
        <source>Word: %1</source>
        <extracomment>Shown where the sound is off, before the word the picture level asks for</extracomment>
        <translation>Palabra: %1</translation>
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
        <translation>¡Escribe la palabra!</translation>
    </message>
    <message>
        <source>Put the words in order!</source>
        <translation>¡Ordena las palabras!</translation>
    </message>
    <message>
        <source>Which word is it?</source>
        <translation>¿Qué palabra es?</translation>
    </message>
    <message>
        <source>Says the word again</source>
        <translation>Dice otra vez la palabra</translation>
    </message>
    <message>
        <source>Says the word once a word is chosen (S)</source>
        <translation>Dice la palabra después de elegir una (S)</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <extracomment>The screen reader&apos;s name of a slot; %1 is its number, %2 the letter or word in it</extracomment>
        <translation>Casilla %1: %2</translation>
    </message>
    <message>
        <source>Slot %1, empty</source>
        <extracomment>The screen reader&apos;s name of an empty slot; %1 is its number</extracomment>
        <translation>Casilla %1, vacía</translation>
    </message>
    <message>
        <source>Sends it back</source>
        <extracomment>What a click on a filled slot does to the letter or word in it</extracomment>
        <translation>Devuelve la ficha</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>The screen reader&apos;s name of a letter tile; %1 is its letter</extracomment>
        <translation>Letra %1</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>NewLevel</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 is a number.</extracomment>
        <translation>%1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 holds a line break</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 contiene un salto de línea</translation>
    </message>
    <message>
        <source>the type</source>
        <translation>el tipo</translation>
    </message>
    <message>
        <source>the answer</source>
        <translation>la respuesta</translation>
    </message>
    <message>
        <source>the word</source>
        <translation>la palabra</translation>
    </message>
    <message>
        <source>the sound text</source>
        <translation>el texto hablado</translation>
    </message>
    <message>
        <source>the text before the blank</source>
        <translation>el texto antes del espacio</translation>
    </message>
    <message>
        <source>the text after the blank</source>
        <translation>el texto después del espacio</translation>
    </message>
    <message>
        <source>a word option</source>
        <translation>una opción de palabra</translation>
    </message>
    <message>
        <source>the level number must be a whole number from 1 up, written without leading zeros (the game only finds folders named like that)</source>
        <translation>el número de nivel debe ser un número entero desde 1, escrito sin ceros a la izquierda (el juego solo encuentra carpetas con ese nombre)</translation>
    </message>
    <message>
        <source>the level number is too large; levels go up to %1</source>
        <translation>el número de nivel es demasiado grande; los niveles llegan hasta %1</translation>
    </message>
    <message>
        <source>the answer must be a number from 1 to %1</source>
        <translation>la respuesta debe ser un número del 1 al %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 está en blanco</translation>
    </message>
    <message>
        <source>level %1 exists already (%2); choose another number or move the old level away first</source>
        <extracomment>%1 is the level&apos;s number, %2 its folder.</extracomment>
        <translation>el nivel %1 ya existe (%2); elige otro número o aparta antes el nivel anterior</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be opened: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the system&apos;s reason.</extracomment>
        <translation>no se puede abrir la imagen %1 (&apos;%2&apos;): %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) cannot be read as a picture: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>no se puede leer la imagen %1 (&apos;%2&apos;) como imagen: %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) could not be stored as %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the file it was to become.</extracomment>
        <translation>no se pudo guardar la imagen %1 (&apos;%2&apos;) como %3</translation>
    </message>
    <message>
        <source>picture %1 (&apos;%2&apos;) is not one the game can show: %3</source>
        <extracomment>%1 is the picture&apos;s number, %2 its file, %3 the reason.</extracomment>
        <translation>la imagen %1 (&apos;%2&apos;) no es una que el juego pueda mostrar: %3</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede crear una carpeta en %1: %2</translation>
    </message>
    <message>
        <source>cannot move the new level into %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede mover el nivel nuevo a %1: %2</translation>
    </message>
    <message>
        <source>cannot write datelevel.txt: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede escribir datelevel.txt: %1</translation>
    </message>
    <message>
        <source>%1 holds a line break; each value must stay on its one line</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 contiene un salto de línea; cada valor debe quedar en su propia línea</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;.</extracomment>
        <translation>%1 no es texto UTF-8</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; a level file keeps at most %3</source>
        <extracomment>%1 names a value of a level, such as &quot;the word&quot;; %2 and %3 are numbers.</extracomment>
        <translation>%1 tiene %2 caracteres; un archivo de nivel admite como máximo %3</translation>
    </message>
    <message>
        <source>word %1</source>
        <extracomment>Names one of the eight word options of a sentence level; %1 is its number.
----------
Names one of the four words of a choosing level; %1 is its number.</extracomment>
        <translation>la palabra %1</translation>
    </message>
    <message>
        <source>the extra letters</source>
        <translation>las letras de más</translation>
    </message>
    <message>
        <source>the sentence</source>
        <translation>la oración</translation>
    </message>
    <message>
        <source>words %1 and %2 are both &quot;%3&quot;; the four words must differ</source>
        <extracomment>%1 and %2 are the numbers of two of the four words, %3 the word.</extracomment>
        <translation>las palabras %1 y %2 son las dos «%3»; las cuatro palabras deben ser distintas</translation>
    </message>
    <message>
        <source>the level needs its word&apos;s picture</source>
        <translation>el nivel necesita la imagen de su palabra</translation>
    </message>
</context>
<context>
    <name>OrderPage</name>
    <message>
        <source>Se&amp;ntence, as the child will build it:</source>
        <translation>&amp;Oración, tal como la armará el niño:</translation>
    </message>
    <message>
        <source>Sentence to put in order</source>
        <translation>Oración para ordenar</translation>
    </message>
    <message>
        <source>The cat sits on the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, as a child would put it in order.</extracomment>
        <translation>El gato está en la alfombra.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>3 to 8 words with one space between them. The capital letter and the full stop or question mark stay with their words; the child puts the words in order from shuffled tiles.</source>
        <translation>De 3 a 8 palabras separadas por un espacio. La mayúscula y el punto o el signo de interrogación van con sus palabras; el niño ordena las palabras a partir de fichas mezcladas.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Guardar nivel</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Level %1</source>
        <extracomment>A level button in the level selector; %1 is the level&apos;s number.</extracomment>
        <translation>Nivel %1</translation>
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
        <translation>Suelta una imagen aquí o elige una de la biblioteca</translation>
    </message>
    <message>
        <source>Cell %1, empty, the right picture</source>
        <translation>Celda %1, vacía, la imagen correcta</translation>
    </message>
    <message>
        <source>Cell %1, empty</source>
        <translation>Celda %1, vacía</translation>
    </message>
    <message>
        <source>Cell %1, %2, the right picture</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Celda %1, %2, la imagen correcta</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <extracomment>%2 is the picture&apos;s file name without its extension.</extracomment>
        <translation>Celda %1, %2</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <source>Type the word first: the other pictures are chosen to go with it.</source>
        <translation>Escribe primero la palabra: las demás imágenes se eligen según ella.</translation>
    </message>
    <message>
        <source>The picture library has no picture of &quot;%1&quot;; choose a theme for the other pictures.</source>
        <translation>La biblioteca de imágenes no tiene ninguna imagen de «%1»; elige un tema para las demás imágenes.</translation>
    </message>
    <message>
        <source>The picture library has no theme &quot;%1&quot;.</source>
        <translation>La biblioteca de imágenes no tiene el tema «%1».</translation>
    </message>
    <message>
        <source>The picture library has too few pictures to go with &quot;%1&quot;.</source>
        <translation>La biblioteca de imágenes tiene muy pocas imágenes que vayan con «%1».</translation>
    </message>
    <message>
        <source>The picture library has too few words to go with &quot;%1&quot;.</source>
        <translation>La biblioteca de imágenes tiene muy pocas palabras que vayan con «%1».</translation>
    </message>
</context>
<context>
    <name>PicturePage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Palabra:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>the word the game says</source>
        <translation>la palabra que dice el juego</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>Drop pictures on the cells or drag one cell onto another. Keys: arrows move, Ctrl+arrow carries the picture, Space marks the right picture, Delete empties a cell.</source>
        <translation>Suelta imágenes en las celdas o arrastra una celda sobre otra. Teclas: las flechas mueven, Ctrl+flecha lleva la imagen, Espacio marca la imagen correcta, Supr vacía una celda.</translation>
    </message>
    <message>
        <source>Open pictures</source>
        <translation>Abrir imágenes</translation>
    </message>
    <message>
        <source>&amp;Open pictures…</source>
        <translation>&amp;Abrir imágenes…</translation>
    </message>
    <message>
        <source>Mark as right</source>
        <translation>Marcar como correcta</translation>
    </message>
    <message>
        <source>&amp;Mark as right</source>
        <translation>&amp;Marcar como correcta</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Vaciar celda</translation>
    </message>
    <message>
        <source>Empty &amp;cell</source>
        <translation>Vaciar &amp;celda</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Guardar nivel</translation>
    </message>
    <message>
        <source>Picture library</source>
        <translation>Biblioteca de imágenes</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Buscar en la biblioteca de imágenes</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Busca por palabra y pulsa Intro</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Imágenes encontradas</translation>
    </message>
    <message>
        <source>Enter puts the picture into the chosen cell</source>
        <translation>Intro pone la imagen en la celda elegida</translation>
    </message>
    <message>
        <source>Fill the rest from the library</source>
        <translation>Llenar el resto desde la biblioteca</translation>
    </message>
    <message>
        <source>Fill the &amp;rest from the library</source>
        <translation>Llenar el &amp;resto desde la biblioteca</translation>
    </message>
    <message>
        <source>%1 was left out: there is no empty cell for it.</source>
        <translation>%1 se omitió: no queda ninguna celda vacía.</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>La biblioteca de imágenes no está instalada.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Escribe una palabra para buscar.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>No hay ninguna imagen de «%1» en la biblioteca.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A library picture&apos;s tip: %1 is its word, %2 its theme.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag puts one into a cell.</source>
        <translation>1 imagen: Intro o arrastrar la pone en una celda.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag puts one into a cell.</source>
        <translation>%1 imágenes: Intro o arrastrar pone una en una celda.</translation>
    </message>
    <message>
        <source>Meaning in %1:</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Significado en %1:</translation>
    </message>
    <message>
        <source>Meaning in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Significado en %1</translation>
    </message>
    <message>
        <source>What the word means in %1. The game shows and says it after a right answer; leave it empty for none.</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>Lo que significa la palabra en %1. El juego lo muestra y lo dice después de una respuesta correcta; déjalo vacío para no mostrar nada.</translation>
    </message>
    <message>
        <source>the word in %1</source>
        <extracomment>%1 is a language&apos;s name in itself, such as &quot;Deutsch&quot;.</extracomment>
        <translation>la palabra en %1</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>La imagen es demasiado grande (%1 x %2 píxeles)</translation>
    </message>
    <message>
        <source>The file is not a PNG picture</source>
        <translation>El archivo no es una imagen PNG</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>No hay memoria suficiente</translation>
    </message>
    <message>
        <source>Unable to read image data</source>
        <translation>No se pueden leer los datos de la imagen</translation>
    </message>
</context>
<context>
    <name>PlayerLanguage</name>
    <message>
        <source>The language chosen in %1 cannot be read, so the computer&apos;s language is used. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>No se puede leer el idioma elegido en %1, así que se usa el idioma de la computadora. Si lo eliges otra vez en la página de los adultos, se guarda de nuevo.</translation>
    </message>
    <message>
        <source>The language the game speaks in, chosen in %1, cannot be read, so the game speaks English only. Choosing it again on the grown-ups&apos; page saves it anew.</source>
        <translation>No se puede leer el idioma en que habla el juego, elegido en %1, así que el juego solo habla en inglés. Si lo eliges otra vez en la página de los adultos, se guarda de nuevo.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Player %1</source>
        <extracomment>A player without a name; %1 is the player&apos;s number.</extracomment>
        <translation>Jugador %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Renumbering the levels&apos; answers</source>
        <translation>Renumerando las respuestas de los niveles</translation>
    </message>
    <message>
        <source>Reading the levels&apos; answers</source>
        <translation>Leyendo las respuestas de los niveles</translation>
    </message>
    <message>
        <source>Reading the practice schedule</source>
        <translation>Leyendo el plan de práctica</translation>
    </message>
    <message>
        <source>Removing a deleted level from the practice</source>
        <translation>Quitando de la práctica un nivel borrado</translation>
    </message>
    <message>
        <source>Putting back the practice schedule</source>
        <translation>Restaurando el plan de práctica</translation>
    </message>
    <message>
        <source>Connecting to the classroom&apos;s server</source>
        <translation>Conectando con el servidor del aula</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>Why a connection to the classroom&apos;s server failed: the game was stopping.</extracomment>
        <translation>el juego se estaba cerrando</translation>
    </message>
    <message>
        <source>Setting up the classroom&apos;s server</source>
        <translation>Configurando el servidor del aula</translation>
    </message>
    <message>
        <source>the random number source could not be started</source>
        <translation>no se pudo iniciar la fuente de números aleatorios</translation>
    </message>
    <message>
        <source>a classroom&apos;s server is a PostgreSQL server</source>
        <translation>el servidor del aula es un servidor PostgreSQL</translation>
    </message>
    <message>
        <source>the role names&apos; prefix may hold only a-z, 0-9 and _</source>
        <translation>el prefijo de los nombres de rol solo puede contener a-z, 0-9 y _</translation>
    </message>
    <message>
        <source>Recording the schema version</source>
        <translation>Registrando la versión del esquema</translation>
    </message>
    <message>
        <source>Reading the answers to migrate</source>
        <translation>Leyendo las respuestas que hay que migrar</translation>
    </message>
    <message>
        <source>Migrating the answers</source>
        <translation>Migrando las respuestas</translation>
    </message>
    <message>
        <source>Creating the tables</source>
        <translation>Creando las tablas</translation>
    </message>
    <message>
        <source>Giving the answers this seat&apos;s identifier</source>
        <translation>Asignando a las respuestas el identificador de este puesto</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error of the answers database: %1 is what was being done, %2 what went wrong.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown database error</source>
        <translation>error desconocido de la base de datos</translation>
    </message>
    <message>
        <source>Starting a transaction</source>
        <translation>Iniciando una transacción</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>Opening the answers database</source>
        <translation>Abriendo la base de datos de respuestas</translation>
    </message>
    <message>
        <source>Reading the schema version</source>
        <translation>Leyendo la versión del esquema</translation>
    </message>
    <message>
        <source>it was made by a newer version of the game (schema %1)</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>la creó una versión más reciente del juego (esquema %1)</translation>
    </message>
    <message>
        <source>Saving an answer</source>
        <translation>Guardando una respuesta</translation>
    </message>
    <message>
        <source>Recording this computer&apos;s name</source>
        <translation>Registrando el nombre de esta computadora</translation>
    </message>
    <message>
        <source>Reading this computer&apos;s name</source>
        <translation>Leyendo el nombre de esta computadora</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s server&apos;s rules</source>
        <translation>Leyendo las reglas del servidor del aula</translation>
    </message>
    <message>
        <source>The CSV file could not be written (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir el archivo CSV (%1)</translation>
    </message>
    <message>
        <source>Reading the figures</source>
        <translation>Leyendo los datos</translation>
    </message>
    <message>
        <source>Reading the practice levels</source>
        <translation>Leyendo los niveles de práctica</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A computer in the figures: %1 is its name, %2 the start of its identifier.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reading the players</source>
        <translation>Leyendo los jugadores</translation>
    </message>
    <message>
        <source>Reading the answers to send</source>
        <translation>Leyendo las respuestas que hay que enviar</translation>
    </message>
    <message>
        <source>Reading the answers</source>
        <translation>Leyendo las respuestas</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier could not be kept in %1 (%2). Its answers are recorded under a new identifier each time the game starts.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo guardar el identificador de puesto de esta computadora en %1 (%2). Sus respuestas se registran con un identificador nuevo cada vez que se inicia el juego.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 cannot be read (%2). A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede leer el identificador de puesto de esta computadora en %1 (%2). Se crea uno nuevo: las respuestas registradas antes siguen en la base de datos de respuestas, pero ya no aparecen como de esta computadora.</translation>
    </message>
    <message>
        <source>This computer&apos;s seat identifier in %1 is damaged. A new one is made: the answers recorded before stay in the answers database but no longer show as this computer&apos;s.</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>El identificador de puesto de esta computadora en %1 está dañado. Se crea uno nuevo: las respuestas registradas antes siguen en la base de datos de respuestas, pero ya no aparecen como de esta computadora.</translation>
    </message>
    <message>
        <source>Marking answers sent</source>
        <translation>Marcando las respuestas como enviadas</translation>
    </message>
    <message>
        <source>The answers could not be saved (%1). The game goes on, and the answers are kept to be saved as soon as that works again.</source>
        <extracomment>%1 is the error message.</extracomment>
        <translation>No se pudieron guardar las respuestas (%1). El juego continúa y las respuestas se guardarán en cuanto vuelva a funcionar.</translation>
    </message>
    <message>
        <source>the file cannot be found</source>
        <translation>no se encuentra el archivo</translation>
    </message>
    <message>
        <source>The answers database %1 was removed while the game was running. A new one has been started.</source>
        <extracomment>%1 is the database file&apos;s path.</extracomment>
        <translation>La base de datos de respuestas %1 se eliminó mientras el juego estaba abierto. Se ha creado una nueva.</translation>
    </message>
    <message>
        <source>Reading the classroom&apos;s answers</source>
        <translation>Leyendo las respuestas del aula</translation>
    </message>
    <message>
        <source>no classroom server is set up</source>
        <translation>no hay ningún servidor del aula configurado</translation>
    </message>
    <message>
        <source>Logging in to the classroom&apos;s server as the teacher (%1; its password is only in the teacher&apos;s own password file)</source>
        <extracomment>%1 is the teacher&apos;s login name on the server.</extracomment>
        <translation>Iniciando sesión en el servidor del aula como docente (%1; su contraseña solo está en el archivo de contraseñas del propio docente)</translation>
    </message>
    <message>
        <source>The password library could not be started</source>
        <translation>No se pudo iniciar la biblioteca de contraseñas</translation>
    </message>
    <message>
        <source>Reading the teacher password</source>
        <translation>Leyendo la contraseña del docente</translation>
    </message>
    <message>
        <source>The teacher password could not be stored (out of memory)</source>
        <translation>No se pudo guardar la contraseña del docente (sin memoria)</translation>
    </message>
    <message>
        <source>Storing the teacher password</source>
        <translation>Guardando la contraseña del docente</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Player:</source>
        <extracomment>Label of the list to choose a player from</extracomment>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Waiting for the classroom&apos;s server…</source>
        <translation>Esperando al servidor del aula…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stops waiting for the classroom&apos;s server</source>
        <translation>Deja de esperar al servidor del aula</translation>
    </message>
    <message>
        <source>Minutes played per day, last 30 days</source>
        <translation>Minutos jugados por día, últimos 30 días</translation>
    </message>
    <message>
        <source>Words most often missed</source>
        <translation>Palabras falladas más a menudo</translation>
    </message>
    <message>
        <source>Figures as a table</source>
        <translation>Datos en una tabla</translation>
    </message>
    <message>
        <source>Figure</source>
        <extracomment>Column header: what a row gives, e.g. &quot;Levels solved&quot;</extracomment>
        <translation>Dato</translation>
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
        <translation>Guarda las respuestas del jugador elegido en un archivo CSV</translation>
    </message>
    <message>
        <source>Export all players</source>
        <translation>Exportar todos los jugadores</translation>
    </message>
    <message>
        <source>Saves every player&apos;s answers as one CSV file</source>
        <translation>Guarda las respuestas de todos los jugadores en un solo archivo CSV</translation>
    </message>
    <message>
        <source>This classroom&apos;s server lets every computer read and change the answers of every computer. The game&apos;s README says how to set it up so that each computer reaches only its own.</source>
        <translation>Este servidor del aula permite que cualquier computadora lea y cambie las respuestas de todas las computadoras. El README del juego explica cómo configurarlo para que cada computadora acceda solo a las suyas.</translation>
    </message>
    <message>
        <source>Cancelled: the classroom&apos;s server has not answered.</source>
        <translation>Cancelado: el servidor del aula no ha respondido.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 hoy</translation>
    </message>
    <message>
        <source>%1 yesterday</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;</extracomment>
        <translation>%1 ayer</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is how long a player played, e.g. &quot;5 minutes&quot;; %2 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>%1 el %2</translation>
    </message>
    <message>
        <source>Played today, %1</source>
        <extracomment>%1 is today&apos;s date, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>Jugado hoy, %1</translation>
    </message>
    <message>
        <source>Played yesterday, %1</source>
        <extracomment>%1 is yesterday&apos;s date, e.g. &quot;Sun 13 Dec&quot;</extracomment>
        <translation>Jugado ayer, %1</translation>
    </message>
    <message>
        <source>Played on %1</source>
        <extracomment>%1 is a day, e.g. &quot;Mon 14 Dec&quot;</extracomment>
        <translation>Jugado el %1</translation>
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
        <translation>%1 veces</translation>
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
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Teacher password</source>
        <extracomment>The title of the window that asks for the teacher password</extracomment>
        <translation>Contraseña del docente</translation>
    </message>
    <message>
        <source>%1: no play.</source>
        <extracomment>%1 is the chart&apos;s name</extracomment>
        <translation>%1: no jugó.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists what it shows</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2; no play on the other days.</source>
        <extracomment>%1 is the chart&apos;s name; %2 lists the days with play</extracomment>
        <translation>%1: %2; no jugó los demás días.</translation>
    </message>
    <message>
        <source>today</source>
        <comment>chart</comment>
        <extracomment>Under the chart&apos;s last bar</extracomment>
        <translation>hoy</translation>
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
        <translation>%1: nada todavía.</translation>
    </message>
    <message>
        <source>No word missed yet.</source>
        <translation>Todavía no ha fallado ninguna palabra.</translation>
    </message>
    <message>
        <source>The classroom&apos;s answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>No se pudieron leer las respuestas del aula: %1</translation>
    </message>
    <message>
        <source>There is no player to show yet.</source>
        <translation>Todavía no hay ningún jugador que mostrar.</translation>
    </message>
    <message>
        <source>This computer only</source>
        <extracomment>Button: back from every classroom computer&apos;s players to this computer&apos;s</extracomment>
        <translation>Solo esta computadora</translation>
    </message>
    <message>
        <source>Whole class</source>
        <extracomment>Button: shows the players of every computer in the classroom</extracomment>
        <translation>Toda la clase</translation>
    </message>
    <message>
        <source>Shows only this computer&apos;s players again</source>
        <translation>Vuelve a mostrar solo los jugadores de esta computadora</translation>
    </message>
    <message>
        <source>Shows the players of every computer in the classroom; asks for the teacher password</source>
        <translation>Muestra los jugadores de todas las computadoras del aula; pide la contraseña del docente</translation>
    </message>
    <message>
        <source>No teacher password is set yet. Choose one:</source>
        <translation>Todavía no hay contraseña del docente. Elige una:</translation>
    </message>
    <message>
        <source>The teacher password cannot be empty.</source>
        <translation>La contraseña del docente no puede estar vacía.</translation>
    </message>
    <message>
        <source>Type the same teacher password again:</source>
        <translation>Escribe otra vez la misma contraseña del docente:</translation>
    </message>
    <message>
        <source>The two passwords were not the same. No teacher password has been set.</source>
        <translation>Las dos contraseñas no coinciden. No se ha establecido ninguna contraseña del docente.</translation>
    </message>
    <message>
        <source>The teacher password could not be set: another computer has just set one. Please use that one.</source>
        <translation>No se pudo establecer la contraseña del docente: otra computadora acaba de establecer una. Usa esa.</translation>
    </message>
    <message>
        <source>Teacher password:</source>
        <translation>Contraseña del docente:</translation>
    </message>
    <message>
        <source>That is not the teacher password.</source>
        <translation>Esa no es la contraseña del docente.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A player of the classroom: %1 is their name, %2 their computer</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The answers could not be read: there is no answers database.</source>
        <translation>No se pudieron leer las respuestas: no hay base de datos de respuestas.</translation>
    </message>
    <message>
        <source>The answers could not be read: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>No se pudieron leer las respuestas: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Answers right on the first try (%1) out of all first answers (%2)</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Levels solved: %1</source>
        <extracomment>%1 is a number</extracomment>
        <translation>Niveles resueltos: %1</translation>
    </message>
    <message>
        <source>Answers right on the first try: %1</source>
        <extracomment>%1 is e.g. &quot;3 of 4&quot;</extracomment>
        <translation>Respuestas correctas al primer intento: %1</translation>
    </message>
    <message>
        <source>Levels solved</source>
        <translation>Niveles resueltos</translation>
    </message>
    <message>
        <source>Answers right on the first try</source>
        <translation>Respuestas correctas al primer intento</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>No word has been missed so far</extracomment>
        <translation>nada todavía</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <extracomment>%1 is a word or sentence the player missed</extracomment>
        <translation>Fallada: %1</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <extracomment>%1 is the file&apos;s path; %2 says what went wrong</extracomment>
        <translation>No se pudo escribir el archivo CSV en %1: %2.</translation>
    </message>
    <message>
        <source>Every player&apos;s answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Las respuestas de todos los jugadores se guardaron en %1.</translation>
    </message>
    <message>
        <source>The answers were saved to %1.</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>Las respuestas se guardaron en %1.</translation>
    </message>
    <message>
        <source>By kind of exercise</source>
        <extracomment>Heading of the table that gives the figures for each kind of level: pictures, sentences, spelling and so on</extracomment>
        <translation>Por tipo de ejercicio</translation>
    </message>
    <message>
        <source>Figures by kind of exercise</source>
        <translation>Cifras por tipo de ejercicio</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Column header: the kind of level a row gives, e.g. &quot;Spelling&quot;</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column header: levels of the row&apos;s kind answered right at least once; keep it short</extracomment>
        <translation>Resueltos</translation>
    </message>
    <message>
        <source>First try</source>
        <extracomment>Column header: answers right on the first try, e.g. &quot;3 of 4&quot;; keep it short</extracomment>
        <translation>1.er intento</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column header: how many answers were given in levels of the row&apos;s kind; keep it short</extracomment>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>The figures by kind of exercise show once the classroom&apos;s server has been set up again with this version of the game.</source>
        <translation>Las cifras por tipo de ejercicio aparecerán cuando el servidor del aula se vuelva a configurar con esta versión del juego.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>A kind of level: finding the picture of a word</extracomment>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Sentences</source>
        <extracomment>A kind of level: putting the missing word into a sentence</extracomment>
        <translation>Oraciones</translation>
    </message>
    <message>
        <source>Spelling</source>
        <extracomment>A kind of level: spelling a word from letter tiles</extracomment>
        <translation>Deletreo</translation>
    </message>
    <message>
        <source>Word order</source>
        <extracomment>A kind of level: putting the words of a sentence in order</extracomment>
        <translation>Orden de palabras</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>A kind of level: choosing, of four written words, the one a picture shows</extracomment>
        <translation>Elegir palabra</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>it cannot be decoded (%1)</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is the decoder&apos;s reason.</extracomment>
        <translation>no se puede decodificar (%1)</translation>
    </message>
    <message>
        <source>it has %1 channels at %2 Hz, which cannot be played</source>
        <extracomment>Why a level&apos;s recording is not played; %1 channels, %2 samples a second.</extracomment>
        <translation>tiene %1 canales a %2 Hz, y eso no se puede reproducir</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <extracomment>Why a level&apos;s recording is not played.</extracomment>
        <translation>no contiene sonido</translation>
    </message>
    <message>
        <source>it lasts longer than %1 seconds</source>
        <extracomment>Why a level&apos;s recording is not played; %1 is a number of seconds.</extracomment>
        <translation>dura más de %1 segundos</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Add recording</source>
        <translation>Añadir grabación</translation>
    </message>
    <message>
        <source>A&amp;dd recording…</source>
        <translation>A&amp;ñadir grabación…</translation>
    </message>
    <message>
        <source>Play recording</source>
        <translation>Reproducir grabación</translation>
    </message>
    <message>
        <source>Pla&amp;y recording</source>
        <translation>Re&amp;producir grabación</translation>
    </message>
    <message>
        <source>Remove recording</source>
        <translation>Quitar grabación</translation>
    </message>
    <message>
        <source>Remo&amp;ve recording</source>
        <translation>&amp;Quitar grabación</translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <extracomment>%1 is the recording&apos;s file name.</extracomment>
        <translation>Grabación: %1</translation>
    </message>
    <message>
        <source>No recording: the game&apos;s voice says it</source>
        <translation>Sin grabación: lo dice la voz del juego</translation>
    </message>
</context>
<context>
    <name>Seed</name>
    <message>
        <source>The starter levels could not be added: %1.</source>
        <extracomment>%1 says why, as a clause without a full stop.</extracomment>
        <translation>No se pudieron añadir los niveles iniciales: %1.</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>Put the missing word in brackets, as in &quot;The cat is [on] the mat.&quot;</source>
        <extracomment>The example may be a sentence of the reader&apos;s language, with the same brackets.</extracomment>
        <translation>Pon la palabra que falta entre corchetes, como en «El gato está [sobre] la alfombra».</translation>
    </message>
    <message>
        <source>A &quot;]&quot; comes before its &quot;[&quot;; put the missing word between &quot;[&quot; and &quot;]&quot;.</source>
        <translation>Hay un «]» antes de su «[»; pon la palabra que falta entre «[» y «]».</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed; end the missing word with &quot;]&quot;.</source>
        <translation>El «[» nunca se cierra; termina la palabra que falta con «]».</translation>
    </message>
    <message>
        <source>Only one word can be missing: put only one pair of brackets in the sentence.</source>
        <translation>Solo puede faltar una palabra: pon un solo par de corchetes en la oración.</translation>
    </message>
    <message>
        <source>The brackets are empty; write the missing word between them.</source>
        <translation>Los corchetes están vacíos; escribe entre ellos la palabra que falta.</translation>
    </message>
</context>
<context>
    <name>SentencePage</name>
    <message>
        <source>Se&amp;ntence, with the missing word in brackets:</source>
        <translation>&amp;Oración, con la palabra que falta entre corchetes:</translation>
    </message>
    <message>
        <source>Sentence, with the missing word in brackets</source>
        <translation>Oración, con la palabra que falta entre corchetes</translation>
    </message>
    <message>
        <source>The cat is [on] the mat.</source>
        <extracomment>An example sentence of the reader&apos;s language, with its missing word in square brackets.</extracomment>
        <translation>El gato está [sobre] la alfombra.</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>The seven other words</source>
        <translation>Las otras siete palabras</translation>
    </message>
    <message>
        <source>Other word 1</source>
        <translation>Otra palabra 1</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>Other word 2</source>
        <translation>Otra palabra 2</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>Other word 3</source>
        <translation>Otra palabra 3</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>Other word 4</source>
        <translation>Otra palabra 4</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>Other word 5</source>
        <translation>Otra palabra 5</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>Other word 6</source>
        <translation>Otra palabra 6</translation>
    </message>
    <message>
        <source>&amp;6</source>
        <translation>&amp;6</translation>
    </message>
    <message>
        <source>Other word 7</source>
        <translation>Otra palabra 7</translation>
    </message>
    <message>
        <source>&amp;7</source>
        <translation>&amp;7</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Guardar nivel</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Level %1 cannot be played: %2</source>
        <extracomment>%1 is the level&apos;s number, %2 why it cannot be played.</extracomment>
        <translation>El nivel %1 no se puede jugar: %2</translation>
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
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Wallpaper %1</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number (1-4)</extracomment>
        <translation>Fondo %1</translation>
    </message>
    <message>
        <source>Wallpaper %1, locked</source>
        <extracomment>A wallpaper&apos;s name for a screen reader; %1 is its number, not bought yet</extracomment>
        <translation>Fondo %1, bloqueado</translation>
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
        <translation>La voz en inglés que lee las palabras y las oraciones</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>How fast the voice speaks</extracomment>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Words a minute, from slow (80) to normal (175)</source>
        <translation>Palabras por minuto, de lento (80) a normal (175)</translation>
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
        <translation>Probar</translation>
    </message>
    <message>
        <source>Says a sample sentence in the chosen voice and speed</source>
        <translation>Dice una oración de ejemplo con la voz y el ritmo elegidos</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Invalid class string</source>
        <extracomment>The speech system&apos;s words for a voice name it does not know.</extracomment>
        <translation>Cadena de clase no válida</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <translation>No hay ningún motor de voz disponible</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output, then start the game again.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>No se pudo reproducir el sonido (%1). El juego sigue sin sonido. Revisa la salida de sonido de la computadora y vuelve a iniciar el juego.</translation>
    </message>
    <message>
        <source>Sound could not be played (%1). The game goes on without sound. Check the computer&apos;s sound output.</source>
        <extracomment>%1 is the sound system&apos;s reason.</extracomment>
        <translation>No se pudo reproducir el sonido (%1). El juego sigue sin sonido. Revisa la salida de sonido de la computadora.</translation>
    </message>
</context>
<context>
    <name>SpellingPage</name>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Palabra:</translation>
    </message>
    <message>
        <source>Word to spell</source>
        <translation>Palabra para deletrear</translation>
    </message>
    <message>
        <source>3 to 10 letters a-z</source>
        <translation>de 3 a 10 letras a-z</translation>
    </message>
    <message>
        <source>Hear it</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>&amp;Hear it</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>E&amp;xtra letters:</source>
        <translation>Letras de &amp;más:</translation>
    </message>
    <message>
        <source>Extra letters</source>
        <translation>Letras de más</translation>
    </message>
    <message>
        <source>up to 3, none from the word</source>
        <translation>hasta 3, ninguna de la palabra</translation>
    </message>
    <message>
        <source>The child builds the word from its letters, shuffled as tiles with the extra letters among them, under the word&apos;s picture.</source>
        <translation>El niño forma la palabra bajo su imagen con sus letras, mezcladas en fichas junto con las letras de más.</translation>
    </message>
    <message>
        <source>&amp;Save level</source>
        <translation>&amp;Guardar nivel</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>The file is larger than %1 KB; a table of levels is far smaller.</source>
        <translation>El archivo ocupa más de %1 KB; una tabla de niveles es mucho más pequeña.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the rest of the file would be one cell; close it with another &quot; or remove it.</source>
        <translation>Unas comillas abiertas en la línea %1 nunca se cierran, así que el resto del archivo sería una sola celda; ciérralas con otras &quot; o quítalas.</translation>
    </message>
    <message>
        <source>On line %1, text follows a closing quote in the same cell; a quote inside a quoted cell is written twice (&quot;&quot;).</source>
        <translation>En la línea %1 hay texto después de unas comillas de cierre en la misma celda; unas comillas dentro de una celda entre comillas se escriben dobles (&quot;&quot;).</translation>
    </message>
    <message>
        <source>A cell on line %1 is longer than %2 KB; no level needs that much text. Is the file a table of levels?</source>
        <translation>Una celda de la línea %1 ocupa más de %2 KB; ningún nivel necesita tanto texto. ¿Es el archivo una tabla de niveles?</translation>
    </message>
    <message>
        <source>line %1 has more than %2 columns; a table of levels needs a few.</source>
        <translation>la línea %1 tiene más de %2 columnas; una tabla de niveles necesita pocas.</translation>
    </message>
    <message>
        <source>The file has more than %1 rows; import it in parts.</source>
        <translation>El archivo tiene más de %1 filas; impórtalo por partes.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (line %1); save it from the spreadsheet as &quot;CSV UTF-8&quot; or &quot;Unicode text&quot;.</source>
        <extracomment>&quot;CSV UTF-8&quot; and &quot;Unicode text&quot; are the spreadsheet&apos;s names for its formats.</extracomment>
        <translation>El archivo no es texto UTF-8 (línea %1); guárdalo desde la hoja de cálculo como «CSV UTF-8» o «Texto Unicode».</translation>
    </message>
    <message>
        <source>The file has no header row; its first line must name the columns.</source>
        <translation>El archivo no tiene fila de encabezado; su primera línea debe nombrar las columnas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a table.</source>
        <translation>«%1» es una carpeta, no una tabla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is what the system says.</extracomment>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>VoiceSettings</name>
    <message>
        <source>The voice settings in %1 cannot be read, so the usual voice and speed are used. Choosing them again in Settings saves them anew.</source>
        <extracomment>%1 is the settings file&apos;s path. &quot;Settings&quot; names the Settings window.</extracomment>
        <translation>No se pueden leer los ajustes de voz de %1, así que se usan la voz y el ritmo habituales. Si los eliges otra vez en Ajustes, se guardan de nuevo.</translation>
    </message>
</context>
<context>
    <name>WordPicture</name>
    <message>
        <source>The word&apos;s picture</source>
        <translation>La imagen de la palabra</translation>
    </message>
    <message>
        <source>The level&apos;s picture</source>
        <translation>La imagen del nivel</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Abrir una imagen</translation>
    </message>
    <message>
        <source>&amp;Open picture…</source>
        <translation>&amp;Abrir imagen…</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Quitar la imagen</translation>
    </message>
    <message>
        <source>Remove &amp;picture</source>
        <translation>&amp;Quitar imagen</translation>
    </message>
    <message>
        <source>Or drop a picture here, or choose one from the library below.</source>
        <translation>O suelta una imagen aquí, o elige una de la biblioteca de abajo.</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Buscar en la biblioteca de imágenes</translation>
    </message>
    <message>
        <source>Search by word, then press Enter</source>
        <translation>Busca por palabra y pulsa Intro</translation>
    </message>
    <message>
        <source>Pictures found</source>
        <translation>Imágenes encontradas</translation>
    </message>
    <message>
        <source>Enter makes the picture the level&apos;s picture</source>
        <translation>Intro la pone como imagen del nivel</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Aún no hay imagen</translation>
    </message>
    <message>
        <source>This picture cannot be shown</source>
        <translation>No se puede mostrar esta imagen</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>La biblioteca de imágenes no está instalada.</translation>
    </message>
    <message>
        <source>Type a word to search for.</source>
        <translation>Escribe una palabra para buscar.</translation>
    </message>
    <message>
        <source>No picture of &quot;%1&quot; in the library.</source>
        <translation>No hay ninguna imagen de «%1» en la biblioteca.</translation>
    </message>
    <message>
        <source>1 picture: Enter or a drag makes it the level&apos;s picture.</source>
        <translation>1 imagen: Intro o arrastrarla la pone como imagen del nivel.</translation>
    </message>
    <message>
        <source>%1 pictures: Enter or a drag makes one the level&apos;s picture.</source>
        <translation>%1 imágenes: Intro o arrastrar pone una como imagen del nivel.</translation>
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
        <translation>Abre primero una carpeta del juego.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>No se puede abrir la carpeta %1.</translation>
    </message>
</context>
</TS>
