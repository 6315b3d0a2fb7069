<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FirstRun</name>
    <message>
        <source>Would you like to view the changes.txt file?  This contains a list of changes made to the new version of Quandrelo</source>
        <translation>¿Quieres ver el archivo changes.txt?  Contiene la lista de cambios de la nueva versión de Quandrelo</translation>
    </message>
    <message>
        <source>View Changes?</source>
        <translation>¿Ver cambios?</translation>
    </message>
    <message>
        <source>Would you like to set up your options to compete online against other Quandrelo gamers?</source>
        <translation>¿Quieres configurar tus opciones para competir en línea contra otros jugadores de Quandrelo?</translation>
    </message>
    <message>
        <source>Setup Online Competition?</source>
        <translation>¿Configurar la competición en línea?</translation>
    </message>
    <message>
        <source>You can setup online competition options later, by choosing Options/Competition Setup!  Enjoy the game!</source>
        <translation>¡Puedes configurar la competición en línea más tarde, en Opciones/Configurar competición!  ¡Disfruta del juego!</translation>
    </message>
    <message>
        <source>FYI</source>
        <translation>Para tu información</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Multijugador</translation>
    </message>
    <message>
        <source>&amp;Copy Board Code</source>
        <translation>&amp;Copiar código de tablero</translation>
    </message>
    <message>
        <source>&amp;Play Board...</source>
        <translation>&amp;Jugar un tablero...</translation>
    </message>
    <message>
        <source>&amp;Replay This Board</source>
        <translation>&amp;Repetir este tablero</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>&amp;Tablero del día</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Watch a &amp;Game...</source>
        <translation>&amp;Ver una partida...</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>Réc&amp;ords</translation>
    </message>
    <message>
        <source>&amp;World Top 50</source>
        <translation>Top 50 m&amp;undial</translation>
    </message>
    <message>
        <source>Today&apos;s Top &amp;50</source>
        <translation>Top &amp;50 de hoy</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Blocks</source>
        <translation>&amp;Bloques</translation>
    </message>
    <message>
        <source>&amp;3 Types</source>
        <translation>&amp;3 tipos</translation>
    </message>
    <message>
        <source>&amp;4 Types (Default)</source>
        <translation>&amp;4 tipos (predeterminado)</translation>
    </message>
    <message>
        <source>&amp;5 Types</source>
        <translation>&amp;5 tipos</translation>
    </message>
    <message>
        <source>&amp;6 Types</source>
        <translation>&amp;6 tipos</translation>
    </message>
    <message>
        <source>&amp;7 Types</source>
        <translation>&amp;7 tipos</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>&amp;Small -- 12x8</source>
        <translation>&amp;Pequeño -- 12x8</translation>
    </message>
    <message>
        <source>&amp;Medium -- 18x12 (Default)</source>
        <translation>&amp;Mediano -- 18x12 (predeterminado)</translation>
    </message>
    <message>
        <source>&amp;Large -- 24x16</source>
        <translation>&amp;Grande -- 24x16</translation>
    </message>
    <message>
        <source>&amp;Huge -- 33X22</source>
        <translation>&amp;Enorme -- 33X22</translation>
    </message>
    <message>
        <source>&amp;GIGANTIC! -- 42X28</source>
        <translation>¡G&amp;IGANTESCO! -- 42X28</translation>
    </message>
    <message>
        <source>&amp;Animate</source>
        <translation>&amp;Animación</translation>
    </message>
    <message>
        <source>&amp;Group Preview</source>
        <translation>&amp;Vista previa del grupo</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;All Sound</source>
        <translation>&amp;Todos los sonidos</translation>
    </message>
    <message>
        <source>&amp;Special Sounds Only</source>
        <translation>Solo sonidos &amp;especiales</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <source>&amp;Plim Sets</source>
        <translation>&amp;Plim Sets</translation>
    </message>
    <message>
        <source>ABCD Blocks (&amp;Default)</source>
        <translation>Bloques ABCD (pre&amp;determinado)</translation>
    </message>
    <message>
        <source>&amp;Alternative</source>
        <translation>&amp;Alternative</translation>
    </message>
    <message>
        <source>&amp;Balls</source>
        <translation>&amp;Balls</translation>
    </message>
    <message>
        <source>&amp;Bing</source>
        <translation>B&amp;ing</translation>
    </message>
    <message>
        <source>&amp;LineUp</source>
        <translation>&amp;LineUp</translation>
    </message>
    <message>
        <source>&amp;Stars</source>
        <translation>&amp;Stars</translation>
    </message>
    <message>
        <source>&amp;Triangles</source>
        <translation>&amp;Triangles</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personalizado...</translation>
    </message>
    <message>
        <source>Compete Online</source>
        <translation>Competir en línea</translation>
    </message>
    <message>
        <source>Competition Setup...</source>
        <translation>Configurar competición...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
</context>
<context>
    <name>OnlineScoreSubmission</name>
    <message>
        <source>Error uploading your score!  Online competition disabled.  If you wish to compete online, please establish a valid internet connection, then choose Options/Compete Online</source>
        <translation>¡Error al enviar tu puntuación!  Competición en línea desactivada.  Si quieres competir en línea, establece una conexión a Internet válida y elige Opciones/Competir en línea</translation>
    </message>
</context>
<context>
    <name>PlimSetPreview</name>
    <message>
        <source>Anonymous</source>
        <translation>Anónimo</translation>
    </message>
    <message>
        <source>All Plim Set Files Present!</source>
        <translation>¡Están todos los archivos del Plim Set!</translation>
    </message>
    <message numerus="yes">
        <source>Background + Blocks Present + %n sound files!</source>
        <translation>
            <numerusform>¡Fondo + bloques presentes + %n archivo de sonido!</numerusform>
            <numerusform>¡Fondo + bloques presentes + %n archivos de sonido!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Background + %n sound files!</source>
        <translation>
            <numerusform>¡Fondo + %n archivo de sonido!</numerusform>
            <numerusform>¡Fondo + %n archivos de sonido!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocks Present + %n sound files!</source>
        <translation>
            <numerusform>¡Bloques presentes + %n archivo de sonido!</numerusform>
            <numerusform>¡Bloques presentes + %n archivos de sonido!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sound files!</source>
        <translation>
            <numerusform>¡%n archivo de sonido!</numerusform>
            <numerusform>¡%n archivos de sonido!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QtBoardView</name>
    <message>
        <source>Watching: click or press a key to take over</source>
        <translation>Observando: haz clic o pulsa una tecla para tomar el control</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Streak: %1</source>
        <translation>Racha: %1</translation>
    </message>
    <message>
        <source>GAME OVER!</source>
        <translation>¡FIN DEL JUEGO!</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Hint %1</source>
        <translation>Pista %1</translation>
    </message>
</context>
<context>
    <name>QtCommandWindows</name>
    <message>
        <source>CHEATERS NEVER WIN!     PLEASE HOLD....</source>
        <translation>¡LOS TRAMPOSOS NUNCA GANAN!     ESPERA, POR FAVOR....</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Your current resolution is not big enough to play on this size.  Would you like to go to your display control panel now?</source>
        <translation>Tu resolución actual no basta para jugar en este tamaño.  ¿Quieres abrir ahora la configuración de pantalla?</translation>
    </message>
    <message>
        <source>Display resolution not high enough!</source>
        <translation>¡Resolución de pantalla insuficiente!</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>un error desconocido</translation>
    </message>
    <message>
        <source>Something went wrong while switching online competition off: %1.</source>
        <translation>Algo salió mal al desactivar la competición en línea: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while drawing the finished board: %1.</source>
        <translation>Algo salió mal al dibujar el tablero final: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while showing the results: %1.</source>
        <translation>Algo salió mal al mostrar los resultados: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while placing the high score: %1.</source>
        <translation>Algo salió mal al anotar el récord: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while saving the settings: %1.</source>
        <translation>Algo salió mal al guardar la configuración: %1.</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Type or paste a board code, such as %1.</source>
        <translation>Escribe o pega un código de tablero, como %1.</translation>
    </message>
    <message>
        <source>A board code starts with the letter of its size: S, M, L, H or G.</source>
        <translation>Un código de tablero empieza por la letra de su tamaño: S, M, L, H o G.</translation>
    </message>
    <message>
        <source>The second character of a board code is the number of block types, 3 to 7.</source>
        <translation>El segundo carácter de un código de tablero es el número de tipos de bloque, de 3 a 7.</translation>
    </message>
    <message>
        <source>There is no board for the day %1.</source>
        <translation>No hay tablero para el día %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong in a board code.</source>
        <translation>«%1» no puede ir en un código de tablero.</translation>
    </message>
    <message>
        <source>A board code has eight letters or digits after its size and block types, such as %1.</source>
        <translation>Un código de tablero tiene ocho letras o cifras tras su tamaño y sus tipos de bloque, como %1.</translation>
    </message>
    <message>
        <source>That board code has a typo somewhere: please check it character by character.</source>
        <translation>Ese código de tablero tiene una errata: revísalo carácter a carácter.</translation>
    </message>
    <message numerus="yes">
        <source>That text is %n characters long; no game record is longer than %1.</source>
        <translation>
            <numerusform>Ese texto tiene %n carácter; ningún registro de partida pasa de %1.</numerusform>
            <numerusform>Ese texto tiene %n caracteres; ningún registro de partida pasa de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A game record is a board code, a colon and the turns, such as %1.</source>
        <translation>Un registro de partida es un código de tablero, dos puntos y las jugadas, como %1.</translation>
    </message>
    <message>
        <source>Turn %1: &quot;%2&quot; does not belong in a game record.</source>
        <translation>Jugada %1: «%2» no puede ir en un registro de partida.</translation>
    </message>
    <message>
        <source>Turn %1 is cut off: the record ends half-way through it.</source>
        <translation>La jugada %1 está cortada: el registro termina a mitad de ella.</translation>
    </message>
    <message>
        <source>The board code names no board that can be played.</source>
        <translation>El código de tablero no indica ningún tablero jugable.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the game had already ended.</source>
        <translation>Jugada %1 (columna %2, fila %3): la partida ya había terminado.</translation>
    </message>
    <message>
        <source>Turn %1: the game had already ended.</source>
        <translation>Jugada %1: la partida ya había terminado.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the cell is off the board.</source>
        <translation>Jugada %1 (columna %2, fila %3): la casilla está fuera del tablero.</translation>
    </message>
    <message>
        <source>Turn %1: the cell is off the board.</source>
        <translation>Jugada %1: la casilla está fuera del tablero.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the cell is empty.</source>
        <translation>Jugada %1 (columna %2, fila %3): la casilla está vacía.</translation>
    </message>
    <message>
        <source>Turn %1: the cell is empty.</source>
        <translation>Jugada %1: la casilla está vacía.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): a lone block with no one-bomb left.</source>
        <translation>Jugada %1 (columna %2, fila %3): un bloque aislado y ya no quedan bombas únicas.</translation>
    </message>
    <message>
        <source>Turn %1: a lone block with no one-bomb left.</source>
        <translation>Jugada %1: un bloque aislado y ya no quedan bombas únicas.</translation>
    </message>
</context>
<context>
    <name>SettingsPersistence</name>
    <message>
        <source>Your settings could not be saved to &quot;%1&quot;: %2.

You can go on playing, but what changes from now on may not be kept.</source>
        <translation>No se pudo guardar tu configuración en «%1»: %2.

Puedes seguir jugando, pero puede que no se conserve lo que cambie a partir de ahora.</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; could not be read, so the game started with its default settings.

The unreadable file was kept as &quot;%2&quot;.</source>
        <translation>No se pudo leer tu archivo de configuración «%1», así que el juego empezó con la configuración predeterminada.

El archivo ilegible se guardó como «%2».</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is not a settings text, and a copy could not be kept as &quot;%1&quot;</source>
        <translation>el archivo no es un texto de configuración y no se pudo guardar una copia como «%1»</translation>
    </message>
    <message>
        <source>the file could not be read (%1), so it was left as it is</source>
        <translation>no se pudo leer el archivo (%1), así que se dejó como estaba</translation>
    </message>
</context>
<context>
    <name>quandrelo::AboutWindow</name>
    <message>
        <source>Write to the game designer at %1</source>
        <translation>Escribir al diseñador del juego a %1</translation>
    </message>
    <message>
        <source>No mail address is set for the game designer, so this opens nothing.
%1 in the [Online] section of the settings file sets one.</source>
        <translation>No hay dirección de correo para el diseñador del juego, así que esto no abre nada.
%1 en la sección [Online] del archivo de configuración define una.</translation>
    </message>
    <message>
        <source>Write to the graphics artist at %1</source>
        <translation>Escribir al artista gráfico a %1</translation>
    </message>
    <message>
        <source>No mail address is set for the graphics artist, so this opens nothing.
%1 in the [Online] section of the settings file sets one.</source>
        <translation>No hay dirección de correo para el artista gráfico, así que esto no abre nada.
%1 en la sección [Online] del archivo de configuración define una.</translation>
    </message>
    <message>
        <source>About Quandrelo %1</source>
        <translation>Acerca de Quandrelo %1</translation>
    </message>
    <message>
        <source>Quandrelo v %1</source>
        <translation>Quandrelo v %1</translation>
    </message>
    <message>
        <source>Game Design: Koltaby</source>
        <translation>Diseño del juego: Koltaby</translation>
    </message>
    <message>
        <source>Graphics: Vendrass</source>
        <translation>Gráficos: Vendrass</translation>
    </message>
    <message>
        <source>Clear the board, and mind the skull!</source>
        <translation>¡Vacía el tablero y cuidado con la calavera!</translation>
    </message>
</context>
<context>
    <name>quandrelo::BlockCountWindow</name>
    <message>
        <source>Block Counter (Cost: 100 points)</source>
        <translation>Contador de bloques (coste: 100 puntos)</translation>
    </message>
    <message>
        <source>(CHEATER!)</source>
        <translation>(¡TRAMPOSO!)</translation>
    </message>
</context>
<context>
    <name>quandrelo::CodeEntryWindow</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>That is %n characters; this box takes at most %1. Nothing was pasted.</source>
        <translation>
            <numerusform>Es %n carácter; este cuadro admite como máximo %1. No se ha pegado nada.</numerusform>
            <numerusform>Son %n caracteres; este cuadro admite como máximo %1. No se ha pegado nada.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quandrelo::CompeteSetupWindow</name>
    <message>
        <source>Quandrelo Online Competition Setup</source>
        <translation>Quandrelo: configurar la competición en línea</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Your name for the online high score lists</source>
        <translation>Tu nombre en las listas de récords en línea</translation>
    </message>
    <message>
        <source>E-mail Address:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>So you can be notified of your rankings and of Quandrelo updates.
THIS WILL NOT BE GIVEN OUT!</source>
        <translation>Para avisarte de tus clasificaciones y de las novedades de Quandrelo.
¡NUNCA SE COMPARTIRÁ!</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>quandrelo::GameCommands</name>
    <message>
        <source>Play Board</source>
        <translation>Jugar tablero</translation>
    </message>
    <message>
        <source>Type or paste a board code:</source>
        <translation>Escribe o pega un código de tablero:</translation>
    </message>
    <message>
        <source>No move is left: the game is over.</source>
        <translation>No quedan jugadas: la partida ha terminado.</translation>
    </message>
    <message>
        <source>Watch a Game</source>
        <translation>Ver una partida</translation>
    </message>
    <message>
        <source>Paste a game record:</source>
        <translation>Pega un registro de partida:</translation>
    </message>
    <message>
        <source>That is a game record. Do you want to play its board yourself, or watch the game it records?</source>
        <translation>Es un registro de partida. ¿Quieres jugar tú mismo su tablero o ver la partida que registra?</translation>
    </message>
    <message>
        <source>&amp;Play the Board</source>
        <translation>&amp;Jugar el tablero</translation>
    </message>
    <message>
        <source>&amp;Watch the Game</source>
        <translation>&amp;Ver la partida</translation>
    </message>
</context>
<context>
    <name>quandrelo::GameOverDialog</name>
    <message>
        <source>Game Results</source>
        <translation>Resultados de la partida</translation>
    </message>
    <message>
        <source>Game Results:</source>
        <translation>Resultados:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Blocks Cleared:</source>
        <translation>Bloques eliminados:</translation>
    </message>
    <message>
        <source>Blocks Remaining:</source>
        <translation>Bloques restantes:</translation>
    </message>
    <message>
        <source>Complete Bonus:</source>
        <translation>Bonus completo:</translation>
    </message>
    <message>
        <source>Remaining One Bombs:</source>
        <translation>Quedan bombas únicas:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Quandrelo Complete!</source>
        <translation>¡Quandrelo completo!</translation>
    </message>
    <message>
        <source>Quandrelo Incomplete!</source>
        <translation>¡Quandrelo incompleto!</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>A watched game: it scores nothing and counts nothing.</source>
        <translation>Partida observada: no puntúa ni cuenta.</translation>
    </message>
    <message>
        <source>Assisted: it enters no high-score table and is not sent.</source>
        <translation>Con ayuda: no entra en la tabla de récords ni se envía.</translation>
    </message>
    <message>
        <source>Best line found: %1. You beat it!</source>
        <translation>Mejor línea encontrada: %1. ¡La has superado!</translation>
    </message>
    <message>
        <source>Best line found: %1</source>
        <translation>Mejor línea encontrada: %1</translation>
    </message>
    <message>
        <source>&amp;Copy Game Record</source>
        <translation>&amp;Copiar registro de partida</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>&amp;Watch Best Line</source>
        <translation>&amp;Ver la mejor jugada</translation>
    </message>
</context>
<context>
    <name>quandrelo::HighScoreEntryWindow</name>
    <message>
        <source>YOU GOT A HIGH SCORE!</source>
        <translation>¡TIENES UN RÉCORD!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Escribe tu nombre:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>quandrelo::HighScoresWindow</name>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorme</translation>
    </message>
    <message>
        <source>Gigantic!</source>
        <translation>¡Gigante!</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Small</source>
        <translation>¡Récords de Quandrelo! -- Pequeño</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Medium</source>
        <translation>¡Récords de Quandrelo! -- Mediano</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Large</source>
        <translation>¡Récords de Quandrelo! -- Grande</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Huge</source>
        <translation>¡Récords de Quandrelo! -- Enorme</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- GIGANTIC!</source>
        <translation>¡Récords de Quandrelo! -- ¡GIGANTESCO!</translation>
    </message>
    <message>
        <source>THE HIGH SCORES!</source>
        <translation>¡LOS RÉCORDS!</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JUGADOR</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNTOS</translation>
    </message>
    <message>
        <source>&amp;World Top 50!</source>
        <translation>¡&amp;Top 50 mundial!</translation>
    </message>
    <message>
        <source>&amp;Online Options</source>
        <translation>&amp;Opciones en línea</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Reset List</source>
        <translation>&amp;Borrar lista</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>quandrelo::PlimSetBrowser</name>
    <message>
        <source>Your PlimSets directory is missing, you will need to re-install quandrelo to use different plimsets!</source>
        <translation>Falta tu carpeta de Plim Sets: ¡tendrás que reinstalar Quandrelo para usar otros Plim Sets!</translation>
    </message>
    <message>
        <source>You must be connected to the internet to download new Plim Sets, would you like to proceed?</source>
        <translation>Necesitas conexión a Internet para descargar nuevos Plim Sets. ¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Load a Custom Plim Set</source>
        <translation>Cargar un Plim Set personalizado</translation>
    </message>
    <message>
        <source>Available Plim Sets:</source>
        <translation>Plim Sets disponibles:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Muestra:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>&amp;Get More!</source>
        <translation>¡&amp;Más sets!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>1 folder left out: its name is not UTF-8</source>
        <translation>1 carpeta omitida: su nombre no es UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>%n folders left out: their names are not UTF-8</source>
        <translation>
            <numerusform>%n carpeta omitida: su nombre no es UTF-8</numerusform>
            <numerusform>%n carpetas omitidas: sus nombres no son UTF-8</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quandrelo::Program</name>
    <message>
        <source>The help page could not be opened: the desktop has no program for it.

It is here:
%1</source>
        <translation>No se pudo abrir la página de ayuda: el escritorio no tiene ningún programa para ella.

Está aquí:
%1</translation>
    </message>
    <message>
        <source>Board code copied: %1</source>
        <translation>Código de tablero copiado: %1</translation>
    </message>
</context>
<context>
    <name>quandrelo::StatisticsWindow</name>
    <message>
        <source>Quandrelo Statistics</source>
        <translation>Estadísticas de Quandrelo</translation>
    </message>
    <message>
        <source>Quandrelo Statistics:</source>
        <translation>Estadísticas de Quandrelo:</translation>
    </message>
    <message>
        <source>Games Started</source>
        <translation>Partidas iniciadas</translation>
    </message>
    <message>
        <source>Games Finished</source>
        <translation>Partidas terminadas</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Proporción:</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Partidas ganadas</translation>
    </message>
    <message>
        <source>Games Lost</source>
        <translation>Partidas perdidas</translation>
    </message>
    <message>
        <source>Total Points Scored</source>
        <translation>Puntos totales</translation>
    </message>
    <message>
        <source>Average Game Score</source>
        <translation>Puntuación media</translation>
    </message>
    <message>
        <source>Total Blocks Cleared</source>
        <translation>Bloques eliminados</translation>
    </message>
    <message>
        <source>Total Times Cleared</source>
        <translation>Jugadas de eliminación</translation>
    </message>
    <message>
        <source>Average Streak</source>
        <translation>Racha media</translation>
    </message>
    <message>
        <source>Longest Streak</source>
        <translation>Racha más larga</translation>
    </message>
    <message>
        <source>Total Blocks Left</source>
        <translation>Bloques restantes</translation>
    </message>
    <message>
        <source>Average Left</source>
        <translation>Restantes de media</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your statistics??</source>
        <translation>¿Seguro que quieres restablecer tus estadísticas??</translation>
    </message>
    <message>
        <source>Reset Stats?</source>
        <translation>¿Restablecer estadísticas?</translation>
    </message>
</context>
</TS>
