<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FirstRun</name>
    <message>
        <source>Would you like to view the changes.txt file?  This contains a list of changes made to the new version of Quandrelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to set up your options to compete online against other Quandrelo gamers?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Online Competition?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can setup online competition options later, by choosing Options/Competition Setup!  Enjoy the game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FYI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Board Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play Board...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replay This Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch a &amp;Game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;World Top 50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s Top &amp;50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3 Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4 Types (Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;5 Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;6 Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;7 Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Small -- 12x8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Medium -- 18x12 (Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Large -- 24x16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Huge -- 33X22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;GIGANTIC! -- 42X28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Animate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Special Sounds Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plim Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABCD Blocks (&amp;Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alternative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Balls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;LineUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Triangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compete Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Competition Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnlineScoreSubmission</name>
    <message>
        <source>Error uploading your score!  Online competition disabled.  If you wish to compete online, please establish a valid internet connection, then choose Options/Compete Online</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlimSetPreview</name>
    <message>
        <source>Anonymous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Plim Set Files Present!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Background + Blocks Present + %n sound files!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Background + %n sound files!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocks Present + %n sound files!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sound files!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QtBoardView</name>
    <message>
        <source>Watching: click or press a key to take over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streak: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME OVER!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtCommandWindows</name>
    <message>
        <source>CHEATERS NEVER WIN!     PLEASE HOLD....</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Your current resolution is not big enough to play on this size.  Would you like to go to your display control panel now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display resolution not high enough!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while switching online competition off: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while drawing the finished board: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while showing the results: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while placing the high score: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while saving the settings: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Type or paste a board code, such as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A board code starts with the letter of its size: S, M, L, H or G.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second character of a board code is the number of block types, 3 to 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no board for the day %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong in a board code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A board code has eight letters or digits after its size and block types, such as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That board code has a typo somewhere: please check it character by character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>That text is %n characters long; no game record is longer than %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A game record is a board code, a colon and the turns, such as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1: &quot;%2&quot; does not belong in a game record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1 is cut off: the record ends half-way through it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board code names no board that can be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the game had already ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1: the game had already ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the cell is off the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1: the cell is off the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the cell is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1: the cell is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): a lone block with no one-bomb left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1: a lone block with no one-bomb left.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPersistence</name>
    <message>
        <source>Your settings could not be saved to &quot;%1&quot;: %2.

You can go on playing, but what changes from now on may not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; could not be read, so the game started with its default settings.

The unreadable file was kept as &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not a settings text, and a copy could not be kept as &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be read (%1), so it was left as it is</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quandrelo::AboutWindow</name>
    <message>
        <source>Write to the game designer at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail address is set for the game designer, so this opens nothing.
%1 in the [Online] section of the settings file sets one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to the graphics artist at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail address is set for the graphics artist, so this opens nothing.
%1 in the [Online] section of the settings file sets one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quandrelo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quandrelo v %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Design: Koltaby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics: Vendrass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the board, and mind the skull!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quandrelo::BlockCountWindow</name>
    <message>
        <source>Block Counter (Cost: 100 points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(CHEATER!)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quandrelo::CodeEntryWindow</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>That is %n characters; this box takes at most %1. Nothing was pasted.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quandrelo::CompeteSetupWindow</name>
    <message>
        <source>Quandrelo Online Competition Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name for the online high score lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So you can be notified of your rankings and of Quandrelo updates.
THIS WILL NOT BE GIVEN OUT!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quandrelo::GameCommands</name>
    <message>
        <source>Play Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type or paste a board code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No move is left: the game is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch a Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a game record:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quandrelo::GameOverDialog</name>
    <message>
        <source>Game Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Results:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks Cleared:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks Remaining:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete Bonus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining One Bombs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quandrelo Complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quandrelo Incomplete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A watched game: it scores nothing and counts nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assisted: it enters no high-score table and is not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best line found: %1. You beat it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best line found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Game Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Watch Best Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quandrelo::HighScoreEntryWindow</name>
    <message>
        <source>YOU GOT A HIGH SCORE!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quandrelo::HighScoresWindow</name>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gigantic!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Huge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- GIGANTIC!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THE HIGH SCORES!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;World Top 50!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quandrelo::PlimSetBrowser</name>
    <message>
        <source>Your PlimSets directory is missing, you will need to re-install quandrelo to use different plimsets!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must be connected to the internet to download new Plim Sets, would you like to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a Custom Plim Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Plim Sets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Get More!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 folder left out: its name is not UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n folders left out: their names are not UTF-8</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quandrelo::Program</name>
    <message>
        <source>The help page could not be opened: the desktop has no program for it.

It is here:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board code copied: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quandrelo::StatisticsWindow</name>
    <message>
        <source>Quandrelo Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quandrelo Statistics:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Points Scored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Game Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Blocks Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Times Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Blocks Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset your statistics??</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Stats?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
