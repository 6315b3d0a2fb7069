<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FirstRun</name>
    <message>
        <source>Would you like to view the changes.txt file?  This contains a list of changes made to the new version of Quandrelo</source>
        <translation>Voulez-vous lire le fichier changes.txt ?  Il liste les changements apportés à la nouvelle version de Quandrelo</translation>
    </message>
    <message>
        <source>View Changes?</source>
        <translation>Voir les changements ?</translation>
    </message>
    <message>
        <source>Would you like to set up your options to compete online against other Quandrelo gamers?</source>
        <translation>Voulez-vous configurer vos options pour affronter en ligne d&apos;autres joueurs de Quandrelo ?</translation>
    </message>
    <message>
        <source>Setup Online Competition?</source>
        <translation>Configurer le concours en ligne ?</translation>
    </message>
    <message>
        <source>You can setup online competition options later, by choosing Options/Competition Setup!  Enjoy the game!</source>
        <translation>Vous pourrez configurer le concours en ligne plus tard, via Options/Configuration du concours !  Bonne partie !</translation>
    </message>
    <message>
        <source>FYI</source>
        <translation>Pour info</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Multijoueur</translation>
    </message>
    <message>
        <source>&amp;Copy Board Code</source>
        <translation>&amp;Copier le code de plateau</translation>
    </message>
    <message>
        <source>&amp;Play Board...</source>
        <translation>&amp;Jouer un plateau...</translation>
    </message>
    <message>
        <source>&amp;Replay This Board</source>
        <translation>&amp;Rejouer ce plateau</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>&amp;Plateau du jour</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Réta&amp;blir</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Watch a &amp;Game...</source>
        <translation>Re&amp;garder une partie...</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>Meilleurs &amp;scores</translation>
    </message>
    <message>
        <source>&amp;World Top 50</source>
        <translation>&amp;Top 50 mondial</translation>
    </message>
    <message>
        <source>Today&apos;s Top &amp;50</source>
        <translation>Top &amp;50 du jour</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>Statistiq&amp;ues</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Blocks</source>
        <translation>&amp;Blocs</translation>
    </message>
    <message>
        <source>&amp;3 Types</source>
        <translation>&amp;3 types</translation>
    </message>
    <message>
        <source>&amp;4 Types (Default)</source>
        <translation>&amp;4 types (par défaut)</translation>
    </message>
    <message>
        <source>&amp;5 Types</source>
        <translation>&amp;5 types</translation>
    </message>
    <message>
        <source>&amp;6 Types</source>
        <translation>&amp;6 types</translation>
    </message>
    <message>
        <source>&amp;7 Types</source>
        <translation>&amp;7 types</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>&amp;Small -- 12x8</source>
        <translation>&amp;Petit -- 12x8</translation>
    </message>
    <message>
        <source>&amp;Medium -- 18x12 (Default)</source>
        <translation>&amp;Moyen -- 18x12 (par défaut)</translation>
    </message>
    <message>
        <source>&amp;Large -- 24x16</source>
        <translation>&amp;Grand -- 24x16</translation>
    </message>
    <message>
        <source>&amp;Huge -- 33X22</source>
        <translation>&amp;Énorme -- 33X22</translation>
    </message>
    <message>
        <source>&amp;GIGANTIC! -- 42X28</source>
        <translation>G&amp;IGANTESQUE ! -- 42X28</translation>
    </message>
    <message>
        <source>&amp;Animate</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>&amp;Group Preview</source>
        <translation>Aperçu du &amp;groupe</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;All Sound</source>
        <translation>&amp;Tous les sons</translation>
    </message>
    <message>
        <source>&amp;Special Sounds Only</source>
        <translation>&amp;Sons spéciaux seulement</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>&amp;Plim Sets</source>
        <translation>&amp;Plim Sets</translation>
    </message>
    <message>
        <source>ABCD Blocks (&amp;Default)</source>
        <translation>Blocs ABCD (par &amp;défaut)</translation>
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
        <translation>&amp;Personnalisé...</translation>
    </message>
    <message>
        <source>Compete Online</source>
        <translation>Concourir en ligne</translation>
    </message>
    <message>
        <source>Competition Setup...</source>
        <translation>Configuration du concours...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>OnlineScoreSubmission</name>
    <message>
        <source>Error uploading your score!  Online competition disabled.  If you wish to compete online, please establish a valid internet connection, then choose Options/Compete Online</source>
        <translation>Erreur lors de l&apos;envoi de votre score !  Concours en ligne désactivé.  Pour concourir en ligne, établissez une connexion Internet valide, puis choisissez Options/Concourir en ligne</translation>
    </message>
</context>
<context>
    <name>PlimSetPreview</name>
    <message>
        <source>Anonymous</source>
        <translation>Anonyme</translation>
    </message>
    <message>
        <source>All Plim Set Files Present!</source>
        <translation>Tous les fichiers du Plim Set sont présents !</translation>
    </message>
    <message numerus="yes">
        <source>Background + Blocks Present + %n sound files!</source>
        <translation>
            <numerusform>Fond + blocs présents + %n fichier son !</numerusform>
            <numerusform>Fond + blocs présents + %n fichiers son !</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Background + %n sound files!</source>
        <translation>
            <numerusform>Fond + %n fichier son !</numerusform>
            <numerusform>Fond + %n fichiers son !</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocks Present + %n sound files!</source>
        <translation>
            <numerusform>Blocs présents + %n fichier son !</numerusform>
            <numerusform>Blocs présents + %n fichiers son !</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sound files!</source>
        <translation>
            <numerusform>%n fichier son !</numerusform>
            <numerusform>%n fichiers son !</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QtBoardView</name>
    <message>
        <source>Watching: click or press a key to take over</source>
        <translation>Observation : cliquez ou appuyez sur une touche pour prendre la main</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score : %1</translation>
    </message>
    <message>
        <source>Streak: %1</source>
        <translation>Série : %1</translation>
    </message>
    <message>
        <source>GAME OVER!</source>
        <translation>PARTIE TERMINÉE !</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Hint %1</source>
        <translation>Indice %1</translation>
    </message>
</context>
<context>
    <name>QtCommandWindows</name>
    <message>
        <source>CHEATERS NEVER WIN!     PLEASE HOLD....</source>
        <translation>LES TRICHEURS NE GAGNENT JAMAIS !     PATIENTEZ....</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Your current resolution is not big enough to play on this size.  Would you like to go to your display control panel now?</source>
        <translation>Votre résolution d&apos;écran est insuffisante pour cette taille.  Voulez-vous ouvrir les réglages d&apos;affichage maintenant ?</translation>
    </message>
    <message>
        <source>Display resolution not high enough!</source>
        <translation>Résolution d&apos;écran insuffisante !</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>une erreur inconnue</translation>
    </message>
    <message>
        <source>Something went wrong while switching online competition off: %1.</source>
        <translation>Un problème est survenu en désactivant le concours en ligne : %1.</translation>
    </message>
    <message>
        <source>Something went wrong while drawing the finished board: %1.</source>
        <translation>Un problème est survenu en dessinant le plateau final : %1.</translation>
    </message>
    <message>
        <source>Something went wrong while showing the results: %1.</source>
        <translation>Un problème est survenu en affichant les résultats : %1.</translation>
    </message>
    <message>
        <source>Something went wrong while placing the high score: %1.</source>
        <translation>Un problème est survenu en inscrivant le meilleur score : %1.</translation>
    </message>
    <message>
        <source>Something went wrong while saving the settings: %1.</source>
        <translation>Un problème est survenu en enregistrant les réglages : %1.</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Type or paste a board code, such as %1.</source>
        <translation>Tapez ou collez un code de plateau, par exemple %1.</translation>
    </message>
    <message>
        <source>A board code starts with the letter of its size: S, M, L, H or G.</source>
        <translation>Un code de plateau commence par la lettre de sa taille : S, M, L, H ou G.</translation>
    </message>
    <message>
        <source>The second character of a board code is the number of block types, 3 to 7.</source>
        <translation>Le deuxième caractère d&apos;un code de plateau est le nombre de types de blocs, de 3 à 7.</translation>
    </message>
    <message>
        <source>There is no board for the day %1.</source>
        <translation>Il n&apos;y a pas de plateau pour le jour %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong in a board code.</source>
        <translation>« %1 » n&apos;a pas sa place dans un code de plateau.</translation>
    </message>
    <message>
        <source>A board code has eight letters or digits after its size and block types, such as %1.</source>
        <translation>Un code de plateau compte huit lettres ou chiffres après sa taille et ses types de blocs, par exemple %1.</translation>
    </message>
    <message>
        <source>That board code has a typo somewhere: please check it character by character.</source>
        <translation>Ce code de plateau contient une faute de frappe : vérifiez-le caractère par caractère.</translation>
    </message>
    <message numerus="yes">
        <source>That text is %n characters long; no game record is longer than %1.</source>
        <translation>
            <numerusform>Ce texte fait %n caractère ; aucun relevé de partie ne dépasse %1.</numerusform>
            <numerusform>Ce texte fait %n caractères ; aucun relevé de partie ne dépasse %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A game record is a board code, a colon and the turns, such as %1.</source>
        <translation>Un relevé de partie se compose d&apos;un code de plateau, de deux-points et des coups, par exemple %1.</translation>
    </message>
    <message>
        <source>Turn %1: &quot;%2&quot; does not belong in a game record.</source>
        <translation>Coup %1 : « %2 » n&apos;a pas sa place dans un relevé de partie.</translation>
    </message>
    <message>
        <source>Turn %1 is cut off: the record ends half-way through it.</source>
        <translation>Le coup %1 est tronqué : le relevé s&apos;arrête en plein milieu.</translation>
    </message>
    <message>
        <source>The board code names no board that can be played.</source>
        <translation>Le code de plateau ne désigne aucun plateau jouable.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the game had already ended.</source>
        <translation>Coup %1 (colonne %2, ligne %3) : la partie était déjà terminée.</translation>
    </message>
    <message>
        <source>Turn %1: the game had already ended.</source>
        <translation>Coup %1 : la partie était déjà terminée.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the cell is off the board.</source>
        <translation>Coup %1 (colonne %2, ligne %3) : la case est hors du plateau.</translation>
    </message>
    <message>
        <source>Turn %1: the cell is off the board.</source>
        <translation>Coup %1 : la case est hors du plateau.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the cell is empty.</source>
        <translation>Coup %1 (colonne %2, ligne %3) : la case est vide.</translation>
    </message>
    <message>
        <source>Turn %1: the cell is empty.</source>
        <translation>Coup %1 : la case est vide.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): a lone block with no one-bomb left.</source>
        <translation>Coup %1 (colonne %2, ligne %3) : bloc isolé et plus aucune bombe solo.</translation>
    </message>
    <message>
        <source>Turn %1: a lone block with no one-bomb left.</source>
        <translation>Coup %1 : bloc isolé et plus aucune bombe solo.</translation>
    </message>
</context>
<context>
    <name>SettingsPersistence</name>
    <message>
        <source>Your settings could not be saved to &quot;%1&quot;: %2.

You can go on playing, but what changes from now on may not be kept.</source>
        <translation>Vos réglages n&apos;ont pas pu être enregistrés dans « %1 » : %2.

Vous pouvez continuer à jouer, mais les changements à venir risquent de ne pas être conservés.</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; could not be read, so the game started with its default settings.

The unreadable file was kept as &quot;%2&quot;.</source>
        <translation>Votre fichier de réglages « %1 » n&apos;a pas pu être lu : le jeu a démarré avec les réglages par défaut.

Le fichier illisible a été conservé sous « %2 ».</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is not a settings text, and a copy could not be kept as &quot;%1&quot;</source>
        <translation>le fichier n&apos;est pas un texte de réglages, et aucune copie n&apos;a pu être conservée sous « %1 »</translation>
    </message>
    <message>
        <source>the file could not be read (%1), so it was left as it is</source>
        <translation>le fichier n&apos;a pas pu être lu (%1) : il a donc été laissé tel quel</translation>
    </message>
</context>
<context>
    <name>quandrelo::AboutWindow</name>
    <message>
        <source>Write to the game designer at %1</source>
        <translation>Écrire au concepteur du jeu à %1</translation>
    </message>
    <message>
        <source>No mail address is set for the game designer, so this opens nothing.
%1 in the [Online] section of the settings file sets one.</source>
        <translation>Aucune adresse e-mail n&apos;est définie pour le concepteur du jeu : ceci n&apos;ouvre donc rien.
%1 dans la section [Online] du fichier de réglages en définit une.</translation>
    </message>
    <message>
        <source>Write to the graphics artist at %1</source>
        <translation>Écrire au graphiste à %1</translation>
    </message>
    <message>
        <source>No mail address is set for the graphics artist, so this opens nothing.
%1 in the [Online] section of the settings file sets one.</source>
        <translation>Aucune adresse e-mail n&apos;est définie pour le graphiste : ceci n&apos;ouvre donc rien.
%1 dans la section [Online] du fichier de réglages en définit une.</translation>
    </message>
    <message>
        <source>About Quandrelo %1</source>
        <translation>À propos de Quandrelo %1</translation>
    </message>
    <message>
        <source>Quandrelo v %1</source>
        <translation>Quandrelo v %1</translation>
    </message>
    <message>
        <source>Game Design: Koltaby</source>
        <translation>Conception : Koltaby</translation>
    </message>
    <message>
        <source>Graphics: Vendrass</source>
        <translation>Graphismes : Vendrass</translation>
    </message>
    <message>
        <source>Clear the board, and mind the skull!</source>
        <translation>Videz le plateau, et gare à la tête de mort !</translation>
    </message>
</context>
<context>
    <name>quandrelo::BlockCountWindow</name>
    <message>
        <source>Block Counter (Cost: 100 points)</source>
        <translation>Compteur de blocs (coût : 100 points)</translation>
    </message>
    <message>
        <source>(CHEATER!)</source>
        <translation>(TRICHEUR !)</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message numerus="yes">
        <source>That is %n characters; this box takes at most %1. Nothing was pasted.</source>
        <translation>
            <numerusform>Cela fait %n caractère ; cette zone en accepte au plus %1. Rien n&apos;a été collé.</numerusform>
            <numerusform>Cela fait %n caractères ; cette zone en accepte au plus %1. Rien n&apos;a été collé.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quandrelo::CompeteSetupWindow</name>
    <message>
        <source>Quandrelo Online Competition Setup</source>
        <translation>Quandrelo : configuration du concours en ligne</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Your name for the online high score lists</source>
        <translation>Votre nom dans les classements en ligne</translation>
    </message>
    <message>
        <source>E-mail Address:</source>
        <translation>Adresse e-mail :</translation>
    </message>
    <message>
        <source>So you can be notified of your rankings and of Quandrelo updates.
THIS WILL NOT BE GIVEN OUT!</source>
        <translation>Pour être informé de vos classements et des nouveautés de Quandrelo.
ELLE NE SERA JAMAIS DIVULGUÉE !</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>Jouer un plateau</translation>
    </message>
    <message>
        <source>Type or paste a board code:</source>
        <translation>Tapez ou collez un code de plateau :</translation>
    </message>
    <message>
        <source>No move is left: the game is over.</source>
        <translation>Plus aucun coup possible : la partie est terminée.</translation>
    </message>
    <message>
        <source>Watch a Game</source>
        <translation>Regarder une partie</translation>
    </message>
    <message>
        <source>Paste a game record:</source>
        <translation>Collez un relevé de partie :</translation>
    </message>
    <message>
        <source>That is a game record. Do you want to play its board yourself, or watch the game it records?</source>
        <translation>C&apos;est un relevé de partie. Voulez-vous jouer vous-même son plateau, ou regarder la partie qu&apos;il enregistre ?</translation>
    </message>
    <message>
        <source>&amp;Play the Board</source>
        <translation>&amp;Jouer le plateau</translation>
    </message>
    <message>
        <source>&amp;Watch the Game</source>
        <translation>&amp;Regarder la partie</translation>
    </message>
</context>
<context>
    <name>quandrelo::GameOverDialog</name>
    <message>
        <source>Game Results</source>
        <translation>Résultats de la partie</translation>
    </message>
    <message>
        <source>Game Results:</source>
        <translation>Résultats :</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Blocks Cleared:</source>
        <translation>Blocs éliminés :</translation>
    </message>
    <message>
        <source>Blocks Remaining:</source>
        <translation>Blocs restants :</translation>
    </message>
    <message>
        <source>Complete Bonus:</source>
        <translation>Bonus complet :</translation>
    </message>
    <message>
        <source>Remaining One Bombs:</source>
        <translation>Bombes solo restantes :</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Quandrelo Complete!</source>
        <translation>Quandrelo réussi !</translation>
    </message>
    <message>
        <source>Quandrelo Incomplete!</source>
        <translation>Quandrelo manqué !</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>A watched game: it scores nothing and counts nothing.</source>
        <translation>Partie regardée : elle ne rapporte ni ne compte rien.</translation>
    </message>
    <message>
        <source>Assisted: it enters no high-score table and is not sent.</source>
        <translation>Partie aidée : ni tableau des scores, ni envoi.</translation>
    </message>
    <message>
        <source>Best line found: %1. You beat it!</source>
        <translation>Meilleure suite trouvée : %1. Vous l&apos;avez battue !</translation>
    </message>
    <message>
        <source>Best line found: %1</source>
        <translation>Meilleure suite trouvée : %1</translation>
    </message>
    <message>
        <source>&amp;Copy Game Record</source>
        <translation>&amp;Copier le relevé de partie</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copié.</translation>
    </message>
    <message>
        <source>&amp;Watch Best Line</source>
        <translation>&amp;Voir la meilleure suite</translation>
    </message>
</context>
<context>
    <name>quandrelo::HighScoreEntryWindow</name>
    <message>
        <source>YOU GOT A HIGH SCORE!</source>
        <translation>NOUVEAU MEILLEUR SCORE !</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Votre nom :</translation>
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
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Énorme</translation>
    </message>
    <message>
        <source>Gigantic!</source>
        <translation>Géant !</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Small</source>
        <translation>Meilleurs scores de Quandrelo ! -- Petit</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Medium</source>
        <translation>Meilleurs scores de Quandrelo ! -- Moyen</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Large</source>
        <translation>Meilleurs scores de Quandrelo ! -- Grand</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Huge</source>
        <translation>Meilleurs scores de Quandrelo ! -- Énorme</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- GIGANTIC!</source>
        <translation>Meilleurs scores de Quandrelo ! -- GIGANTESQUE !</translation>
    </message>
    <message>
        <source>THE HIGH SCORES!</source>
        <translation>LES MEILLEURS SCORES !</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JOUEUR</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>&amp;World Top 50!</source>
        <translation>&amp;Top 50 mondial !</translation>
    </message>
    <message>
        <source>&amp;Online Options</source>
        <translation>&amp;Options en ligne</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Reset List</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>quandrelo::PlimSetBrowser</name>
    <message>
        <source>Your PlimSets directory is missing, you will need to re-install quandrelo to use different plimsets!</source>
        <translation>Votre dossier des Plim Sets est introuvable : réinstallez Quandrelo pour utiliser d&apos;autres Plim Sets !</translation>
    </message>
    <message>
        <source>You must be connected to the internet to download new Plim Sets, would you like to proceed?</source>
        <translation>Il faut être connecté à Internet pour télécharger de nouveaux Plim Sets. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Load a Custom Plim Set</source>
        <translation>Charger un Plim Set personnalisé</translation>
    </message>
    <message>
        <source>Available Plim Sets:</source>
        <translation>Plim Sets disponibles :</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>&amp;Get More!</source>
        <translation>&amp;Plus de sets !</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>1 folder left out: its name is not UTF-8</source>
        <translation>1 dossier omis : son nom n&apos;est pas en UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>%n folders left out: their names are not UTF-8</source>
        <translation>
            <numerusform>%n dossier omis : son nom n&apos;est pas en UTF-8</numerusform>
            <numerusform>%n dossiers omis : leurs noms ne sont pas en UTF-8</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quandrelo::Program</name>
    <message>
        <source>The help page could not be opened: the desktop has no program for it.

It is here:
%1</source>
        <translation>La page d&apos;aide n&apos;a pas pu être ouverte : le bureau n&apos;a aucun programme pour l&apos;afficher.

Elle se trouve ici :
%1</translation>
    </message>
    <message>
        <source>Board code copied: %1</source>
        <translation>Code de plateau copié : %1</translation>
    </message>
</context>
<context>
    <name>quandrelo::StatisticsWindow</name>
    <message>
        <source>Quandrelo Statistics</source>
        <translation>Statistiques de Quandrelo</translation>
    </message>
    <message>
        <source>Quandrelo Statistics:</source>
        <translation>Statistiques de Quandrelo :</translation>
    </message>
    <message>
        <source>Games Started</source>
        <translation>Parties commencées</translation>
    </message>
    <message>
        <source>Games Finished</source>
        <translation>Parties terminées</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Ratio :</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>Games Lost</source>
        <translation>Parties perdues</translation>
    </message>
    <message>
        <source>Total Points Scored</source>
        <translation>Total des points</translation>
    </message>
    <message>
        <source>Average Game Score</source>
        <translation>Score moyen</translation>
    </message>
    <message>
        <source>Total Blocks Cleared</source>
        <translation>Total blocs éliminés</translation>
    </message>
    <message>
        <source>Total Times Cleared</source>
        <translation>Total éliminations</translation>
    </message>
    <message>
        <source>Average Streak</source>
        <translation>Série moyenne</translation>
    </message>
    <message>
        <source>Longest Streak</source>
        <translation>Plus longue série</translation>
    </message>
    <message>
        <source>Total Blocks Left</source>
        <translation>Total blocs restants</translation>
    </message>
    <message>
        <source>Average Left</source>
        <translation>Reste moyen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your statistics??</source>
        <translation>Voulez-vous vraiment réinitialiser vos statistiques ??</translation>
    </message>
    <message>
        <source>Reset Stats?</source>
        <translation>Réinitialiser les stats ?</translation>
    </message>
</context>
</TS>
