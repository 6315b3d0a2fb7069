<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>FirstRun</name>
    <message>
        <source>Would you like to view the changes.txt file?  This contains a list of changes made to the new version of Quandrelo</source>
        <translation>Vuoi vedere il file changes.txt?  Contiene l&apos;elenco delle modifiche della nuova versione di Quandrelo</translation>
    </message>
    <message>
        <source>View Changes?</source>
        <translation>Vedere le modifiche?</translation>
    </message>
    <message>
        <source>Would you like to set up your options to compete online against other Quandrelo gamers?</source>
        <translation>Vuoi impostare le opzioni per gareggiare online contro altri giocatori di Quandrelo?</translation>
    </message>
    <message>
        <source>Setup Online Competition?</source>
        <translation>Impostare la gara online?</translation>
    </message>
    <message>
        <source>You can setup online competition options later, by choosing Options/Competition Setup!  Enjoy the game!</source>
        <translation>Puoi impostare la gara online più tardi, da Opzioni/Impostazioni gara!  Buon divertimento!</translation>
    </message>
    <message>
        <source>FYI</source>
        <translation>Per tua informazione</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Multigiocatore</translation>
    </message>
    <message>
        <source>&amp;Copy Board Code</source>
        <translation>&amp;Copia codice del tabellone</translation>
    </message>
    <message>
        <source>&amp;Play Board...</source>
        <translation>&amp;Gioca un tabellone...</translation>
    </message>
    <message>
        <source>&amp;Replay This Board</source>
        <translation>&amp;Rigioca questo tabellone</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>&amp;Tabellone del giorno</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Ri&amp;peti</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>Watch a &amp;Game...</source>
        <translation>Guar&amp;da una partita...</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>Rec&amp;ord</translation>
    </message>
    <message>
        <source>&amp;World Top 50</source>
        <translation>Top 50 mondia&amp;le</translation>
    </message>
    <message>
        <source>Today&apos;s Top &amp;50</source>
        <translation>Top &amp;50 di oggi</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>Stat&amp;istiche</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Blocks</source>
        <translation>&amp;Blocchi</translation>
    </message>
    <message>
        <source>&amp;3 Types</source>
        <translation>&amp;3 tipi</translation>
    </message>
    <message>
        <source>&amp;4 Types (Default)</source>
        <translation>&amp;4 tipi (predefinito)</translation>
    </message>
    <message>
        <source>&amp;5 Types</source>
        <translation>&amp;5 tipi</translation>
    </message>
    <message>
        <source>&amp;6 Types</source>
        <translation>&amp;6 tipi</translation>
    </message>
    <message>
        <source>&amp;7 Types</source>
        <translation>&amp;7 tipi</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Dimensione</translation>
    </message>
    <message>
        <source>&amp;Small -- 12x8</source>
        <translation>&amp;Piccolo -- 12x8</translation>
    </message>
    <message>
        <source>&amp;Medium -- 18x12 (Default)</source>
        <translation>&amp;Medio -- 18x12 (predefinito)</translation>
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
        <translation>G&amp;IGANTESCO! -- 42X28</translation>
    </message>
    <message>
        <source>&amp;Animate</source>
        <translation>&amp;Animazione</translation>
    </message>
    <message>
        <source>&amp;Group Preview</source>
        <translation>Anteprima del &amp;gruppo</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Suono</translation>
    </message>
    <message>
        <source>&amp;All Sound</source>
        <translation>&amp;Tutti i suoni</translation>
    </message>
    <message>
        <source>&amp;Special Sounds Only</source>
        <translation>Solo suoni &amp;speciali</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nessuno</translation>
    </message>
    <message>
        <source>&amp;Plim Sets</source>
        <translation>&amp;Plim Set</translation>
    </message>
    <message>
        <source>ABCD Blocks (&amp;Default)</source>
        <translation>Blocchi ABCD (pre&amp;definito)</translation>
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
        <translation>&amp;Personalizzato...</translation>
    </message>
    <message>
        <source>Compete Online</source>
        <translation>Gareggia online</translation>
    </message>
    <message>
        <source>Competition Setup...</source>
        <translation>Impostazioni gara...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
</context>
<context>
    <name>OnlineScoreSubmission</name>
    <message>
        <source>Error uploading your score!  Online competition disabled.  If you wish to compete online, please establish a valid internet connection, then choose Options/Compete Online</source>
        <translation>Errore nell&apos;invio del punteggio!  Gara online disattivata.  Se vuoi gareggiare online, stabilisci una connessione a Internet valida, poi scegli Opzioni/Gareggia online</translation>
    </message>
</context>
<context>
    <name>PlimSetPreview</name>
    <message>
        <source>Anonymous</source>
        <translation>Anonimo</translation>
    </message>
    <message>
        <source>All Plim Set Files Present!</source>
        <translation>Tutti i file del Plim Set presenti!</translation>
    </message>
    <message numerus="yes">
        <source>Background + Blocks Present + %n sound files!</source>
        <translation>
            <numerusform>Sfondo + blocchi presenti + %n file audio!</numerusform>
            <numerusform>Sfondo + blocchi presenti + %n file audio!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Background + %n sound files!</source>
        <translation>
            <numerusform>Sfondo + %n file audio!</numerusform>
            <numerusform>Sfondo + %n file audio!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocks Present + %n sound files!</source>
        <translation>
            <numerusform>Blocchi presenti + %n file audio!</numerusform>
            <numerusform>Blocchi presenti + %n file audio!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sound files!</source>
        <translation>
            <numerusform>%n file audio!</numerusform>
            <numerusform>%n file audio!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QtBoardView</name>
    <message>
        <source>Watching: click or press a key to take over</source>
        <translation>Osservazione: fai clic o premi un tasto per prendere il controllo</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>Streak: %1</source>
        <translation>Serie: %1</translation>
    </message>
    <message>
        <source>GAME OVER!</source>
        <translation>PARTITA FINITA!</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Hint %1</source>
        <translation>Suggerimento %1</translation>
    </message>
</context>
<context>
    <name>QtCommandWindows</name>
    <message>
        <source>CHEATERS NEVER WIN!     PLEASE HOLD....</source>
        <translation>CHI IMBROGLIA NON VINCE MAI!     ATTENDERE....</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Your current resolution is not big enough to play on this size.  Would you like to go to your display control panel now?</source>
        <translation>La risoluzione attuale non basta per giocare con questa dimensione.  Vuoi aprire ora le impostazioni dello schermo?</translation>
    </message>
    <message>
        <source>Display resolution not high enough!</source>
        <translation>Risoluzione dello schermo insufficiente!</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>un errore sconosciuto</translation>
    </message>
    <message>
        <source>Something went wrong while switching online competition off: %1.</source>
        <translation>Qualcosa è andato storto disattivando la gara online: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while drawing the finished board: %1.</source>
        <translation>Qualcosa è andato storto disegnando il tabellone finale: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while showing the results: %1.</source>
        <translation>Qualcosa è andato storto mostrando i risultati: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while placing the high score: %1.</source>
        <translation>Qualcosa è andato storto registrando il record: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while saving the settings: %1.</source>
        <translation>Qualcosa è andato storto salvando le impostazioni: %1.</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Type or paste a board code, such as %1.</source>
        <translation>Digita o incolla un codice del tabellone, per esempio %1.</translation>
    </message>
    <message>
        <source>A board code starts with the letter of its size: S, M, L, H or G.</source>
        <translation>Un codice del tabellone inizia con la lettera della sua dimensione: S, M, L, H o G.</translation>
    </message>
    <message>
        <source>The second character of a board code is the number of block types, 3 to 7.</source>
        <translation>Il secondo carattere di un codice del tabellone è il numero di tipi di blocchi, da 3 a 7.</translation>
    </message>
    <message>
        <source>There is no board for the day %1.</source>
        <translation>Non esiste un tabellone per il giorno %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong in a board code.</source>
        <translation>«%1» non può stare in un codice del tabellone.</translation>
    </message>
    <message>
        <source>A board code has eight letters or digits after its size and block types, such as %1.</source>
        <translation>Un codice del tabellone ha otto lettere o cifre dopo dimensione e tipi di blocchi, per esempio %1.</translation>
    </message>
    <message>
        <source>That board code has a typo somewhere: please check it character by character.</source>
        <translation>Quel codice del tabellone contiene un errore di battitura: controllalo carattere per carattere.</translation>
    </message>
    <message numerus="yes">
        <source>That text is %n characters long; no game record is longer than %1.</source>
        <translation>
            <numerusform>Quel testo è lungo %n carattere; nessun registro della partita supera %1.</numerusform>
            <numerusform>Quel testo è lungo %n caratteri; nessun registro della partita supera %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A game record is a board code, a colon and the turns, such as %1.</source>
        <translation>Un registro della partita è un codice del tabellone, i due punti e le mosse, per esempio %1.</translation>
    </message>
    <message>
        <source>Turn %1: &quot;%2&quot; does not belong in a game record.</source>
        <translation>Mossa %1: «%2» non può stare in un registro della partita.</translation>
    </message>
    <message>
        <source>Turn %1 is cut off: the record ends half-way through it.</source>
        <translation>La mossa %1 è troncata: il registro finisce a metà.</translation>
    </message>
    <message>
        <source>The board code names no board that can be played.</source>
        <translation>Il codice del tabellone non indica alcun tabellone giocabile.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the game had already ended.</source>
        <translation>Mossa %1 (colonna %2, riga %3): la partita era già finita.</translation>
    </message>
    <message>
        <source>Turn %1: the game had already ended.</source>
        <translation>Mossa %1: la partita era già finita.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the cell is off the board.</source>
        <translation>Mossa %1 (colonna %2, riga %3): la casella è fuori dal tabellone.</translation>
    </message>
    <message>
        <source>Turn %1: the cell is off the board.</source>
        <translation>Mossa %1: la casella è fuori dal tabellone.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the cell is empty.</source>
        <translation>Mossa %1 (colonna %2, riga %3): la casella è vuota.</translation>
    </message>
    <message>
        <source>Turn %1: the cell is empty.</source>
        <translation>Mossa %1: la casella è vuota.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): a lone block with no one-bomb left.</source>
        <translation>Mossa %1 (colonna %2, riga %3): un blocco isolato e nessuna bomba singola rimasta.</translation>
    </message>
    <message>
        <source>Turn %1: a lone block with no one-bomb left.</source>
        <translation>Mossa %1: un blocco isolato e nessuna bomba singola rimasta.</translation>
    </message>
</context>
<context>
    <name>SettingsPersistence</name>
    <message>
        <source>Your settings could not be saved to &quot;%1&quot;: %2.

You can go on playing, but what changes from now on may not be kept.</source>
        <translation>Impossibile salvare le impostazioni in «%1»: %2.

Puoi continuare a giocare, ma le modifiche da qui in poi potrebbero non essere conservate.</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; could not be read, so the game started with its default settings.

The unreadable file was kept as &quot;%2&quot;.</source>
        <translation>Impossibile leggere il file delle impostazioni «%1»: il gioco è partito con le impostazioni predefinite.

Il file illeggibile è stato conservato come «%2».</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file is not a settings text, and a copy could not be kept as &quot;%1&quot;</source>
        <translation>il file non è un testo di impostazioni, e non è stato possibile conservarne una copia come «%1»</translation>
    </message>
    <message>
        <source>the file could not be read (%1), so it was left as it is</source>
        <translation>impossibile leggere il file (%1), quindi è stato lasciato com&apos;è</translation>
    </message>
</context>
<context>
    <name>quandrelo::AboutWindow</name>
    <message>
        <source>Write to the game designer at %1</source>
        <translation>Scrivi all&apos;ideatore del gioco a %1</translation>
    </message>
    <message>
        <source>No mail address is set for the game designer, so this opens nothing.
%1 in the [Online] section of the settings file sets one.</source>
        <translation>Non è impostato alcun indirizzo e-mail per l&apos;ideatore del gioco, quindi questo non apre nulla.
%1 nella sezione [Online] del file delle impostazioni ne imposta uno.</translation>
    </message>
    <message>
        <source>Write to the graphics artist at %1</source>
        <translation>Scrivi al grafico a %1</translation>
    </message>
    <message>
        <source>No mail address is set for the graphics artist, so this opens nothing.
%1 in the [Online] section of the settings file sets one.</source>
        <translation>Non è impostato alcun indirizzo e-mail per il grafico, quindi questo non apre nulla.
%1 nella sezione [Online] del file delle impostazioni ne imposta uno.</translation>
    </message>
    <message>
        <source>About Quandrelo %1</source>
        <translation>Informazioni su Quandrelo %1</translation>
    </message>
    <message>
        <source>Quandrelo v %1</source>
        <translation>Quandrelo v %1</translation>
    </message>
    <message>
        <source>Game Design: Koltaby</source>
        <translation>Ideazione: Koltaby</translation>
    </message>
    <message>
        <source>Graphics: Vendrass</source>
        <translation>Grafica: Vendrass</translation>
    </message>
    <message>
        <source>Clear the board, and mind the skull!</source>
        <translation>Svuota il tabellone, e attento al teschio!</translation>
    </message>
</context>
<context>
    <name>quandrelo::BlockCountWindow</name>
    <message>
        <source>Block Counter (Cost: 100 points)</source>
        <translation>Contatore di blocchi (costo: 100 punti)</translation>
    </message>
    <message>
        <source>(CHEATER!)</source>
        <translation>(IMBROGLIONE!)</translation>
    </message>
</context>
<context>
    <name>quandrelo::CodeEntryWindow</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message numerus="yes">
        <source>That is %n characters; this box takes at most %1. Nothing was pasted.</source>
        <translation>
            <numerusform>È %n carattere; questa casella ne accetta al massimo %1. Non è stato incollato nulla.</numerusform>
            <numerusform>Sono %n caratteri; questa casella ne accetta al massimo %1. Non è stato incollato nulla.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quandrelo::CompeteSetupWindow</name>
    <message>
        <source>Quandrelo Online Competition Setup</source>
        <translation>Quandrelo: impostazioni della gara online</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Your name for the online high score lists</source>
        <translation>Il tuo nome nelle classifiche online</translation>
    </message>
    <message>
        <source>E-mail Address:</source>
        <translation>Indirizzo e-mail:</translation>
    </message>
    <message>
        <source>So you can be notified of your rankings and of Quandrelo updates.
THIS WILL NOT BE GIVEN OUT!</source>
        <translation>Per avvisarti delle tue posizioni e delle novità di Quandrelo.
NON VERRÀ MAI DIVULGATO!</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Dettagli</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>quandrelo::GameCommands</name>
    <message>
        <source>Play Board</source>
        <translation>Gioca un tabellone</translation>
    </message>
    <message>
        <source>Type or paste a board code:</source>
        <translation>Digita o incolla un codice del tabellone:</translation>
    </message>
    <message>
        <source>No move is left: the game is over.</source>
        <translation>Nessuna mossa possibile: la partita è finita.</translation>
    </message>
    <message>
        <source>Watch a Game</source>
        <translation>Guarda una partita</translation>
    </message>
    <message>
        <source>Paste a game record:</source>
        <translation>Incolla un registro della partita:</translation>
    </message>
    <message>
        <source>That is a game record. Do you want to play its board yourself, or watch the game it records?</source>
        <translation>È un registro della partita. Vuoi giocare tu il suo tabellone, o guardare la partita che registra?</translation>
    </message>
    <message>
        <source>&amp;Play the Board</source>
        <translation>&amp;Gioca il tabellone</translation>
    </message>
    <message>
        <source>&amp;Watch the Game</source>
        <translation>G&amp;uarda la partita</translation>
    </message>
</context>
<context>
    <name>quandrelo::GameOverDialog</name>
    <message>
        <source>Game Results</source>
        <translation>Risultati della partita</translation>
    </message>
    <message>
        <source>Game Results:</source>
        <translation>Risultati:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Blocks Cleared:</source>
        <translation>Blocchi eliminati:</translation>
    </message>
    <message>
        <source>Blocks Remaining:</source>
        <translation>Blocchi rimasti:</translation>
    </message>
    <message>
        <source>Complete Bonus:</source>
        <translation>Bonus completo:</translation>
    </message>
    <message>
        <source>Remaining One Bombs:</source>
        <translation>Bombe singole rimaste:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Quandrelo Complete!</source>
        <translation>Quandrelo completato!</translation>
    </message>
    <message>
        <source>Quandrelo Incomplete!</source>
        <translation>Quandrelo incompleto!</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>A watched game: it scores nothing and counts nothing.</source>
        <translation>Partita guardata: non dà punti e non conta.</translation>
    </message>
    <message>
        <source>Assisted: it enters no high-score table and is not sent.</source>
        <translation>Con aiuto: niente tabella dei record, niente invio.</translation>
    </message>
    <message>
        <source>Best line found: %1. You beat it!</source>
        <translation>Miglior sequenza trovata: %1. L&apos;hai superata!</translation>
    </message>
    <message>
        <source>Best line found: %1</source>
        <translation>Miglior sequenza trovata: %1</translation>
    </message>
    <message>
        <source>&amp;Copy Game Record</source>
        <translation>&amp;Copia registro della partita</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiato.</translation>
    </message>
    <message>
        <source>&amp;Watch Best Line</source>
        <translation>&amp;Guarda la migliore</translation>
    </message>
</context>
<context>
    <name>quandrelo::HighScoreEntryWindow</name>
    <message>
        <source>YOU GOT A HIGH SCORE!</source>
        <translation>HAI FATTO UN RECORD!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>quandrelo::HighScoresWindow</name>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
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
        <translation>Gigante!</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Small</source>
        <translation>Record di Quandrelo! -- Piccolo</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Medium</source>
        <translation>Record di Quandrelo! -- Medio</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Large</source>
        <translation>Record di Quandrelo! -- Grande</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Huge</source>
        <translation>Record di Quandrelo! -- Enorme</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- GIGANTIC!</source>
        <translation>Record di Quandrelo! -- GIGANTESCO!</translation>
    </message>
    <message>
        <source>THE HIGH SCORES!</source>
        <translation>I RECORD!</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>GIOCATORE</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNTI</translation>
    </message>
    <message>
        <source>&amp;World Top 50!</source>
        <translation>&amp;Top 50 mondiale!</translation>
    </message>
    <message>
        <source>&amp;Online Options</source>
        <translation>&amp;Opzioni online</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Reset List</source>
        <translation>&amp;Azzera lista</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>quandrelo::PlimSetBrowser</name>
    <message>
        <source>Your PlimSets directory is missing, you will need to re-install quandrelo to use different plimsets!</source>
        <translation>Manca la cartella dei Plim Sets: per usare altri Plim Sets devi reinstallare Quandrelo!</translation>
    </message>
    <message>
        <source>You must be connected to the internet to download new Plim Sets, would you like to proceed?</source>
        <translation>Per scaricare nuovi Plim Sets devi essere connesso a Internet. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Load a Custom Plim Set</source>
        <translation>Carica un Plim Set personalizzato</translation>
    </message>
    <message>
        <source>Available Plim Sets:</source>
        <translation>Plim Sets disponibili:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Anteprima:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>&amp;Get More!</source>
        <translation>&amp;Scarica altri!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>1 folder left out: its name is not UTF-8</source>
        <translation>1 cartella esclusa: il suo nome non è UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>%n folders left out: their names are not UTF-8</source>
        <translation>
            <numerusform>%n cartella esclusa: il suo nome non è UTF-8</numerusform>
            <numerusform>%n cartelle escluse: i loro nomi non sono UTF-8</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quandrelo::Program</name>
    <message>
        <source>The help page could not be opened: the desktop has no program for it.

It is here:
%1</source>
        <translation>Impossibile aprire la pagina di aiuto: il desktop non ha un programma per aprirla.

Si trova qui:
%1</translation>
    </message>
    <message>
        <source>Board code copied: %1</source>
        <translation>Codice del tabellone copiato: %1</translation>
    </message>
</context>
<context>
    <name>quandrelo::StatisticsWindow</name>
    <message>
        <source>Quandrelo Statistics</source>
        <translation>Statistiche di Quandrelo</translation>
    </message>
    <message>
        <source>Quandrelo Statistics:</source>
        <translation>Statistiche di Quandrelo:</translation>
    </message>
    <message>
        <source>Games Started</source>
        <translation>Partite iniziate</translation>
    </message>
    <message>
        <source>Games Finished</source>
        <translation>Partite finite</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Rapporto:</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Partite vinte</translation>
    </message>
    <message>
        <source>Games Lost</source>
        <translation>Partite perse</translation>
    </message>
    <message>
        <source>Total Points Scored</source>
        <translation>Punti totali</translation>
    </message>
    <message>
        <source>Average Game Score</source>
        <translation>Punteggio medio</translation>
    </message>
    <message>
        <source>Total Blocks Cleared</source>
        <translation>Blocchi eliminati</translation>
    </message>
    <message>
        <source>Total Times Cleared</source>
        <translation>Mosse di eliminazione</translation>
    </message>
    <message>
        <source>Average Streak</source>
        <translation>Serie media</translation>
    </message>
    <message>
        <source>Longest Streak</source>
        <translation>Serie più lunga</translation>
    </message>
    <message>
        <source>Total Blocks Left</source>
        <translation>Blocchi rimasti</translation>
    </message>
    <message>
        <source>Average Left</source>
        <translation>Rimasti in media</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Azzera</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your statistics??</source>
        <translation>Vuoi davvero azzerare le statistiche??</translation>
    </message>
    <message>
        <source>Reset Stats?</source>
        <translation>Azzerare le statistiche?</translation>
    </message>
</context>
</TS>
