<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FirstRun</name>
    <message>
        <source>Would you like to view the changes.txt file?  This contains a list of changes made to the new version of Quandrelo</source>
        <translation>Möchtest du die Datei changes.txt ansehen?  Sie listet die Änderungen der neuen Version von Quandrelo auf.</translation>
    </message>
    <message>
        <source>View Changes?</source>
        <translation>Änderungen ansehen?</translation>
    </message>
    <message>
        <source>Would you like to set up your options to compete online against other Quandrelo gamers?</source>
        <translation>Möchtest du jetzt einrichten, wie du online gegen andere Quandrelo-Spieler antrittst?</translation>
    </message>
    <message>
        <source>Setup Online Competition?</source>
        <translation>Online-Wettbewerb einrichten?</translation>
    </message>
    <message>
        <source>You can setup online competition options later, by choosing Options/Competition Setup!  Enjoy the game!</source>
        <translation>Du kannst den Online-Wettbewerb auch später unter Optionen/Wettbewerb einrichten festlegen!  Viel Spaß beim Spielen!</translation>
    </message>
    <message>
        <source>FYI</source>
        <translation>Zur Info</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Mehrspieler</translation>
    </message>
    <message>
        <source>&amp;Copy Board Code</source>
        <translation>Spielfeldcode &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Play Board...</source>
        <translation>Spielfeld &amp;spielen...</translation>
    </message>
    <message>
        <source>&amp;Replay This Board</source>
        <translation>Dieses Spielfeld n&amp;eu spielen</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>Spielfeld des Ta&amp;ges</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Wie&amp;derherstellen</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Watch a &amp;Game...</source>
        <translation>Spiel &amp;ansehen...</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Highscores</translation>
    </message>
    <message>
        <source>&amp;World Top 50</source>
        <translation>&amp;Welt-Top-50</translation>
    </message>
    <message>
        <source>Today&apos;s Top &amp;50</source>
        <translation>Top &amp;50 des Tages</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>Stat&amp;istik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Blocks</source>
        <translation>&amp;Blöcke</translation>
    </message>
    <message>
        <source>&amp;3 Types</source>
        <translation>&amp;3 Sorten</translation>
    </message>
    <message>
        <source>&amp;4 Types (Default)</source>
        <translation>&amp;4 Sorten (Standard)</translation>
    </message>
    <message>
        <source>&amp;5 Types</source>
        <translation>&amp;5 Sorten</translation>
    </message>
    <message>
        <source>&amp;6 Types</source>
        <translation>&amp;6 Sorten</translation>
    </message>
    <message>
        <source>&amp;7 Types</source>
        <translation>&amp;7 Sorten</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Small -- 12x8</source>
        <translation>&amp;Klein -- 12x8</translation>
    </message>
    <message>
        <source>&amp;Medium -- 18x12 (Default)</source>
        <translation>&amp;Mittel -- 18x12 (Standard)</translation>
    </message>
    <message>
        <source>&amp;Large -- 24x16</source>
        <translation>&amp;Groß -- 24x16</translation>
    </message>
    <message>
        <source>&amp;Huge -- 33X22</source>
        <translation>&amp;Riesig -- 33X22</translation>
    </message>
    <message>
        <source>&amp;GIGANTIC! -- 42X28</source>
        <translation>G&amp;IGANTISCH! -- 42X28</translation>
    </message>
    <message>
        <source>&amp;Animate</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>&amp;Group Preview</source>
        <translation>Gruppen&amp;vorschau</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;All Sound</source>
        <translation>&amp;Alle Töne</translation>
    </message>
    <message>
        <source>&amp;Special Sounds Only</source>
        <translation>Nur &amp;besondere Töne</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;Plim Sets</source>
        <translation>&amp;Plim Sets</translation>
    </message>
    <message>
        <source>ABCD Blocks (&amp;Default)</source>
        <translation>ABCD-Blöcke (Stan&amp;dard)</translation>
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
        <translation>&amp;Eigenes...</translation>
    </message>
    <message>
        <source>Compete Online</source>
        <translation>Online antreten</translation>
    </message>
    <message>
        <source>Competition Setup...</source>
        <translation>Wettbewerb einrichten...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Quandrelo</translation>
    </message>
</context>
<context>
    <name>OnlineScoreSubmission</name>
    <message>
        <source>Error uploading your score!  Online competition disabled.  If you wish to compete online, please establish a valid internet connection, then choose Options/Compete Online</source>
        <translation>Fehler beim Hochladen deiner Punktzahl!  Der Online-Wettbewerb ist abgeschaltet.  Wenn du online antreten möchtest, stelle eine Internetverbindung her und wähle dann Optionen/Online antreten</translation>
    </message>
</context>
<context>
    <name>PlimSetPreview</name>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>All Plim Set Files Present!</source>
        <translation>Alle Dateien des Plim Sets vorhanden!</translation>
    </message>
    <message numerus="yes">
        <source>Background + Blocks Present + %n sound files!</source>
        <translation>
            <numerusform>Hintergrund + Blöcke vorhanden + %n Tondatei!</numerusform>
            <numerusform>Hintergrund + Blöcke vorhanden + %n Tondateien!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Background + %n sound files!</source>
        <translation>
            <numerusform>Hintergrund + %n Tondatei!</numerusform>
            <numerusform>Hintergrund + %n Tondateien!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocks Present + %n sound files!</source>
        <translation>
            <numerusform>Blöcke vorhanden + %n Tondatei!</numerusform>
            <numerusform>Blöcke vorhanden + %n Tondateien!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sound files!</source>
        <translation>
            <numerusform>%n Tondatei!</numerusform>
            <numerusform>%n Tondateien!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QtBoardView</name>
    <message>
        <source>Watching: click or press a key to take over</source>
        <translation>Zuschauen: Klicke oder drücke eine Taste, um zu übernehmen</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Streak: %1</source>
        <translation>Serie: %1</translation>
    </message>
    <message>
        <source>GAME OVER!</source>
        <translation>SPIEL VORBEI!</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Hint %1</source>
        <translation>Tipp %1</translation>
    </message>
</context>
<context>
    <name>QtCommandWindows</name>
    <message>
        <source>CHEATERS NEVER WIN!     PLEASE HOLD....</source>
        <translation>SCHUMMELN LOHNT SICH NIE!     BITTE WARTEN....</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Your current resolution is not big enough to play on this size.  Would you like to go to your display control panel now?</source>
        <translation>Deine Bildschirmauflösung reicht für diese Größe nicht aus.  Möchtest du jetzt die Anzeigeeinstellungen öffnen?</translation>
    </message>
    <message>
        <source>Display resolution not high enough!</source>
        <translation>Bildschirmauflösung zu niedrig!</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>ein unbekannter Fehler</translation>
    </message>
    <message>
        <source>Something went wrong while switching online competition off: %1.</source>
        <translation>Beim Abschalten des Online-Wettbewerbs ging etwas schief: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while drawing the finished board: %1.</source>
        <translation>Beim Zeichnen des fertigen Spielfelds ging etwas schief: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while showing the results: %1.</source>
        <translation>Beim Anzeigen der Ergebnisse ging etwas schief: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while placing the high score: %1.</source>
        <translation>Beim Eintragen des Highscores ging etwas schief: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while saving the settings: %1.</source>
        <translation>Beim Speichern der Einstellungen ging etwas schief: %1.</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Type or paste a board code, such as %1.</source>
        <translation>Tippe einen Spielfeldcode ein oder füge ihn ein, etwa %1.</translation>
    </message>
    <message>
        <source>A board code starts with the letter of its size: S, M, L, H or G.</source>
        <translation>Ein Spielfeldcode beginnt mit dem Buchstaben seiner Größe: S, M, L, H oder G.</translation>
    </message>
    <message>
        <source>The second character of a board code is the number of block types, 3 to 7.</source>
        <translation>Das zweite Zeichen eines Spielfeldcodes ist die Zahl der Blocksorten, 3 bis 7.</translation>
    </message>
    <message>
        <source>There is no board for the day %1.</source>
        <translation>Für den Tag %1 gibt es kein Spielfeld.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong in a board code.</source>
        <translation>„%1“ gehört nicht in einen Spielfeldcode.</translation>
    </message>
    <message>
        <source>A board code has eight letters or digits after its size and block types, such as %1.</source>
        <translation>Ein Spielfeldcode hat nach Größe und Blocksorten acht Buchstaben oder Ziffern, etwa %1.</translation>
    </message>
    <message>
        <source>That board code has a typo somewhere: please check it character by character.</source>
        <translation>In diesem Spielfeldcode steckt ein Tippfehler: Bitte prüfe ihn Zeichen für Zeichen.</translation>
    </message>
    <message numerus="yes">
        <source>That text is %n characters long; no game record is longer than %1.</source>
        <translation>
            <numerusform>Dieser Text ist %n Zeichen lang; kein Spielprotokoll ist länger als %1.</numerusform>
            <numerusform>Dieser Text ist %n Zeichen lang; kein Spielprotokoll ist länger als %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A game record is a board code, a colon and the turns, such as %1.</source>
        <translation>Ein Spielprotokoll besteht aus einem Spielfeldcode, einem Doppelpunkt und den Zügen, etwa %1.</translation>
    </message>
    <message>
        <source>Turn %1: &quot;%2&quot; does not belong in a game record.</source>
        <translation>Zug %1: „%2“ gehört nicht in ein Spielprotokoll.</translation>
    </message>
    <message>
        <source>Turn %1 is cut off: the record ends half-way through it.</source>
        <translation>Zug %1 ist abgeschnitten: Das Protokoll endet mitten darin.</translation>
    </message>
    <message>
        <source>The board code names no board that can be played.</source>
        <translation>Der Spielfeldcode nennt kein spielbares Spielfeld.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the game had already ended.</source>
        <translation>Zug %1 (Spalte %2, Zeile %3): Das Spiel war schon zu Ende.</translation>
    </message>
    <message>
        <source>Turn %1: the game had already ended.</source>
        <translation>Zug %1: Das Spiel war schon zu Ende.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the cell is off the board.</source>
        <translation>Zug %1 (Spalte %2, Zeile %3): Das Feld liegt außerhalb des Spielfelds.</translation>
    </message>
    <message>
        <source>Turn %1: the cell is off the board.</source>
        <translation>Zug %1: Das Feld liegt außerhalb des Spielfelds.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the cell is empty.</source>
        <translation>Zug %1 (Spalte %2, Zeile %3): Das Feld ist leer.</translation>
    </message>
    <message>
        <source>Turn %1: the cell is empty.</source>
        <translation>Zug %1: Das Feld ist leer.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): a lone block with no one-bomb left.</source>
        <translation>Zug %1 (Spalte %2, Zeile %3): ein einzelner Block, aber keine Einzelbombe mehr.</translation>
    </message>
    <message>
        <source>Turn %1: a lone block with no one-bomb left.</source>
        <translation>Zug %1: ein einzelner Block, aber keine Einzelbombe mehr.</translation>
    </message>
</context>
<context>
    <name>SettingsPersistence</name>
    <message>
        <source>Your settings could not be saved to &quot;%1&quot;: %2.

You can go on playing, but what changes from now on may not be kept.</source>
        <translation>Deine Einstellungen ließen sich nicht in „%1“ speichern: %2.

Du kannst weiterspielen, aber was sich ab jetzt ändert, bleibt womöglich nicht erhalten.</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; could not be read, so the game started with its default settings.

The unreadable file was kept as &quot;%2&quot;.</source>
        <translation>Deine Einstellungsdatei „%1“ ließ sich nicht lesen, daher startete das Spiel mit den Standardeinstellungen.

Die unlesbare Datei wurde als „%2“ aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is not a settings text, and a copy could not be kept as &quot;%1&quot;</source>
        <translation>die Datei ist kein Einstellungstext, und eine Kopie ließ sich nicht als „%1“ aufbewahren</translation>
    </message>
    <message>
        <source>the file could not be read (%1), so it was left as it is</source>
        <translation>die Datei ließ sich nicht lesen (%1), daher blieb sie unverändert</translation>
    </message>
</context>
<context>
    <name>quandrelo::AboutWindow</name>
    <message>
        <source>Write to the game designer at %1</source>
        <translation>Schreib dem Spieldesigner an %1</translation>
    </message>
    <message>
        <source>No mail address is set for the game designer, so this opens nothing.
%1 in the [Online] section of the settings file sets one.</source>
        <translation>Für den Spieldesigner ist keine Mailadresse eingetragen, daher öffnet dies nichts.
%1 im Abschnitt [Online] der Einstellungsdatei legt eine fest.</translation>
    </message>
    <message>
        <source>Write to the graphics artist at %1</source>
        <translation>Schreib dem Grafiker an %1</translation>
    </message>
    <message>
        <source>No mail address is set for the graphics artist, so this opens nothing.
%1 in the [Online] section of the settings file sets one.</source>
        <translation>Für den Grafiker ist keine Mailadresse eingetragen, daher öffnet dies nichts.
%1 im Abschnitt [Online] der Einstellungsdatei legt eine fest.</translation>
    </message>
    <message>
        <source>About Quandrelo %1</source>
        <translation>Über Quandrelo %1</translation>
    </message>
    <message>
        <source>Quandrelo v %1</source>
        <translation>Quandrelo v %1</translation>
    </message>
    <message>
        <source>Game Design: Koltaby</source>
        <translation>Spielidee: Koltaby</translation>
    </message>
    <message>
        <source>Graphics: Vendrass</source>
        <translation>Grafik: Vendrass</translation>
    </message>
    <message>
        <source>Clear the board, and mind the skull!</source>
        <translation>Räum das Spielfeld ab, Vorsicht Totenkopf!</translation>
    </message>
</context>
<context>
    <name>quandrelo::BlockCountWindow</name>
    <message>
        <source>Block Counter (Cost: 100 points)</source>
        <translation>Blockzähler (kostet 100 Punkte)</translation>
    </message>
    <message>
        <source>(CHEATER!)</source>
        <translation>(SCHUMMLER!)</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>That is %n characters; this box takes at most %1. Nothing was pasted.</source>
        <translation>
            <numerusform>Das ist %n Zeichen lang; dieses Feld fasst höchstens %1. Nichts wurde eingefügt.</numerusform>
            <numerusform>Das sind %n Zeichen; dieses Feld fasst höchstens %1. Nichts wurde eingefügt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quandrelo::CompeteSetupWindow</name>
    <message>
        <source>Quandrelo Online Competition Setup</source>
        <translation>Quandrelo: Online-Wettbewerb einrichten</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Your name for the online high score lists</source>
        <translation>Dein Name in den Online-Highscore-Listen</translation>
    </message>
    <message>
        <source>E-mail Address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>So you can be notified of your rankings and of Quandrelo updates.
THIS WILL NOT BE GIVEN OUT!</source>
        <translation>Damit du von deinen Platzierungen und von Neuem zu Quandrelo erfährst.
WIRD NICHT WEITERGEGEBEN!</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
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
        <translation>Spielfeld spielen</translation>
    </message>
    <message>
        <source>Type or paste a board code:</source>
        <translation>Spielfeldcode eintippen oder einfügen:</translation>
    </message>
    <message>
        <source>No move is left: the game is over.</source>
        <translation>Kein Zug mehr möglich: Das Spiel ist vorbei.</translation>
    </message>
    <message>
        <source>Watch a Game</source>
        <translation>Spiel ansehen</translation>
    </message>
    <message>
        <source>Paste a game record:</source>
        <translation>Spielprotokoll einfügen:</translation>
    </message>
    <message>
        <source>That is a game record. Do you want to play its board yourself, or watch the game it records?</source>
        <translation>Das ist ein Spielprotokoll. Möchtest du sein Spielfeld selbst spielen oder die aufgezeichnete Partie ansehen?</translation>
    </message>
    <message>
        <source>&amp;Play the Board</source>
        <translation>&amp;Spielfeld spielen</translation>
    </message>
    <message>
        <source>&amp;Watch the Game</source>
        <translation>&amp;Partie ansehen</translation>
    </message>
</context>
<context>
    <name>quandrelo::GameOverDialog</name>
    <message>
        <source>Game Results</source>
        <translation>Spielergebnis</translation>
    </message>
    <message>
        <source>Game Results:</source>
        <translation>Spielergebnis:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Blocks Cleared:</source>
        <translation>Abgeräumte Blöcke:</translation>
    </message>
    <message>
        <source>Blocks Remaining:</source>
        <translation>Übrige Blöcke:</translation>
    </message>
    <message>
        <source>Complete Bonus:</source>
        <translation>Räumbonus:</translation>
    </message>
    <message>
        <source>Remaining One Bombs:</source>
        <translation>Übrige Einzelbomben:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Quandrelo Complete!</source>
        <translation>Quandrelo geschafft!</translation>
    </message>
    <message>
        <source>Quandrelo Incomplete!</source>
        <translation>Quandrelo verfehlt!</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>A watched game: it scores nothing and counts nothing.</source>
        <translation>Nur zugeschaut: keine Punkte, keine Zählung.</translation>
    </message>
    <message>
        <source>Assisted: it enters no high-score table and is not sent.</source>
        <translation>Mit Hilfe gespielt: keine Highscore-Liste, kein Senden.</translation>
    </message>
    <message>
        <source>Best line found: %1. You beat it!</source>
        <translation>Beste gefundene Zugfolge: %1. Du warst besser!</translation>
    </message>
    <message>
        <source>Best line found: %1</source>
        <translation>Beste gefundene Zugfolge: %1</translation>
    </message>
    <message>
        <source>&amp;Copy Game Record</source>
        <translation>Spielprotokoll &amp;kopieren</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Kopiert.</translation>
    </message>
    <message>
        <source>&amp;Watch Best Line</source>
        <translation>Beste &amp;Zugfolge ansehen</translation>
    </message>
</context>
<context>
    <name>quandrelo::HighScoreEntryWindow</name>
    <message>
        <source>YOU GOT A HIGH SCORE!</source>
        <translation>NEUER HIGHSCORE!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Dein Name:</translation>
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
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Riesig</translation>
    </message>
    <message>
        <source>Gigantic!</source>
        <translation>Gigantisch!</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Small</source>
        <translation>Quandrelo-Highscores! -- Klein</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Medium</source>
        <translation>Quandrelo-Highscores! -- Mittel</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Large</source>
        <translation>Quandrelo-Highscores! -- Groß</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Huge</source>
        <translation>Quandrelo-Highscores! -- Riesig</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- GIGANTIC!</source>
        <translation>Quandrelo-Highscores! -- GIGANTISCH!</translation>
    </message>
    <message>
        <source>THE HIGH SCORES!</source>
        <translation>DIE HIGHSCORES!</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>&amp;World Top 50!</source>
        <translation>&amp;Welt-Top-50!</translation>
    </message>
    <message>
        <source>&amp;Online Options</source>
        <translation>&amp;Online-Optionen</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Reset List</source>
        <translation>Liste &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>quandrelo::PlimSetBrowser</name>
    <message>
        <source>Your PlimSets directory is missing, you will need to re-install quandrelo to use different plimsets!</source>
        <translation>Dein Ordner mit den Plim Sets fehlt. Installiere Quandrelo neu, um andere Plim Sets zu verwenden!</translation>
    </message>
    <message>
        <source>You must be connected to the internet to download new Plim Sets, would you like to proceed?</source>
        <translation>Zum Herunterladen neuer Plim Sets brauchst du eine Internetverbindung. Möchtest du fortfahren?</translation>
    </message>
    <message>
        <source>Load a Custom Plim Set</source>
        <translation>Eigenes Plim Set laden</translation>
    </message>
    <message>
        <source>Available Plim Sets:</source>
        <translation>Verfügbare Plim Sets:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>&amp;Get More!</source>
        <translation>&amp;Mehr holen!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>1 folder left out: its name is not UTF-8</source>
        <translation>1 Ordner ausgelassen: Sein Name ist kein UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>%n folders left out: their names are not UTF-8</source>
        <translation>
            <numerusform>%n Ordner ausgelassen: Sein Name ist kein UTF-8</numerusform>
            <numerusform>%n Ordner ausgelassen: Ihre Namen sind kein UTF-8</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quandrelo::Program</name>
    <message>
        <source>The help page could not be opened: the desktop has no program for it.

It is here:
%1</source>
        <translation>Die Hilfeseite ließ sich nicht öffnen: Der Desktop hat kein Programm dafür.

Sie liegt hier:
%1</translation>
    </message>
    <message>
        <source>Board code copied: %1</source>
        <translation>Spielfeldcode kopiert: %1</translation>
    </message>
</context>
<context>
    <name>quandrelo::StatisticsWindow</name>
    <message>
        <source>Quandrelo Statistics</source>
        <translation>Quandrelo-Statistik</translation>
    </message>
    <message>
        <source>Quandrelo Statistics:</source>
        <translation>Quandrelo-Statistik:</translation>
    </message>
    <message>
        <source>Games Started</source>
        <translation>Begonnene Spiele</translation>
    </message>
    <message>
        <source>Games Finished</source>
        <translation>Beendete Spiele</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Quote:</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>Games Lost</source>
        <translation>Verlorene Spiele</translation>
    </message>
    <message>
        <source>Total Points Scored</source>
        <translation>Punkte insgesamt</translation>
    </message>
    <message>
        <source>Average Game Score</source>
        <translation>Punkte je Spiel</translation>
    </message>
    <message>
        <source>Total Blocks Cleared</source>
        <translation>Abgeräumte Blöcke</translation>
    </message>
    <message>
        <source>Total Times Cleared</source>
        <translation>Räumzüge insgesamt</translation>
    </message>
    <message>
        <source>Average Streak</source>
        <translation>Mittlere Serie</translation>
    </message>
    <message>
        <source>Longest Streak</source>
        <translation>Längste Serie</translation>
    </message>
    <message>
        <source>Total Blocks Left</source>
        <translation>Übrige Blöcke</translation>
    </message>
    <message>
        <source>Average Left</source>
        <translation>Übrig je Spiel</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your statistics??</source>
        <translation>Möchtest du deine Statistik wirklich zurücksetzen??</translation>
    </message>
    <message>
        <source>Reset Stats?</source>
        <translation>Statistik zurücksetzen?</translation>
    </message>
</context>
</TS>
