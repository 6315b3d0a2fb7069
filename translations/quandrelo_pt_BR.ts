<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FirstRun</name>
    <message>
        <source>Would you like to view the changes.txt file?  This contains a list of changes made to the new version of Quandrelo</source>
        <translation>Quer ver o arquivo changes.txt?  Ele lista as mudanças feitas na nova versão do Quandrelo</translation>
    </message>
    <message>
        <source>View Changes?</source>
        <translation>Ver mudanças?</translation>
    </message>
    <message>
        <source>Would you like to set up your options to compete online against other Quandrelo gamers?</source>
        <translation>Quer configurar suas opções para competir online contra outros jogadores de Quandrelo?</translation>
    </message>
    <message>
        <source>Setup Online Competition?</source>
        <translation>Configurar competição online?</translation>
    </message>
    <message>
        <source>You can setup online competition options later, by choosing Options/Competition Setup!  Enjoy the game!</source>
        <translation>Você pode configurar a competição online depois, em Opções/Configurar competição!  Divirta-se!</translation>
    </message>
    <message>
        <source>FYI</source>
        <translation>Para sua informação</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Multijogador</translation>
    </message>
    <message>
        <source>&amp;Copy Board Code</source>
        <translation>&amp;Copiar código do tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Play Board...</source>
        <translation>&amp;Jogar tabuleiro...</translation>
    </message>
    <message>
        <source>&amp;Replay This Board</source>
        <translation>Jogar este tabuleiro de no&amp;vo</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>&amp;Tabuleiro do dia</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Re&amp;fazer</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>Watch a &amp;Game...</source>
        <translation>&amp;Assistir a uma partida...</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>R&amp;ecordes</translation>
    </message>
    <message>
        <source>&amp;World Top 50</source>
        <translation>Top 50 m&amp;undial</translation>
    </message>
    <message>
        <source>Today&apos;s Top &amp;50</source>
        <translation>Top &amp;50 de hoje</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>E&amp;statísticas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Blocks</source>
        <translation>&amp;Blocos</translation>
    </message>
    <message>
        <source>&amp;3 Types</source>
        <translation>&amp;3 tipos</translation>
    </message>
    <message>
        <source>&amp;4 Types (Default)</source>
        <translation>&amp;4 tipos (padrão)</translation>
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
        <translation>&amp;Tamanho</translation>
    </message>
    <message>
        <source>&amp;Small -- 12x8</source>
        <translation>&amp;Pequeno -- 12x8</translation>
    </message>
    <message>
        <source>&amp;Medium -- 18x12 (Default)</source>
        <translation>&amp;Médio -- 18x12 (padrão)</translation>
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
        <translation>&amp;Animação</translation>
    </message>
    <message>
        <source>&amp;Group Preview</source>
        <translation>Prévia do &amp;grupo</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>&amp;All Sound</source>
        <translation>&amp;Todos os sons</translation>
    </message>
    <message>
        <source>&amp;Special Sounds Only</source>
        <translation>Só sons &amp;especiais</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nenhum</translation>
    </message>
    <message>
        <source>&amp;Plim Sets</source>
        <translation>&amp;Plim Sets</translation>
    </message>
    <message>
        <source>ABCD Blocks (&amp;Default)</source>
        <translation>Blocos ABCD (pa&amp;drão)</translation>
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
        <translation>Competir online</translation>
    </message>
    <message>
        <source>Competition Setup...</source>
        <translation>Configurar competição...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
</context>
<context>
    <name>OnlineScoreSubmission</name>
    <message>
        <source>Error uploading your score!  Online competition disabled.  If you wish to compete online, please establish a valid internet connection, then choose Options/Compete Online</source>
        <translation>Erro ao enviar sua pontuação!  Competição online desativada.  Se quiser competir online, estabeleça uma conexão válida com a internet e escolha Opções/Competir online</translation>
    </message>
</context>
<context>
    <name>PlimSetPreview</name>
    <message>
        <source>Anonymous</source>
        <translation>Anônimo</translation>
    </message>
    <message>
        <source>All Plim Set Files Present!</source>
        <translation>Todos os arquivos do Plim Set presentes!</translation>
    </message>
    <message numerus="yes">
        <source>Background + Blocks Present + %n sound files!</source>
        <translation>
            <numerusform>Fundo + blocos presentes + %n arquivo de som!</numerusform>
            <numerusform>Fundo + blocos presentes + %n arquivos de som!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Background + %n sound files!</source>
        <translation>
            <numerusform>Fundo + %n arquivo de som!</numerusform>
            <numerusform>Fundo + %n arquivos de som!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocks Present + %n sound files!</source>
        <translation>
            <numerusform>Blocos presentes + %n arquivo de som!</numerusform>
            <numerusform>Blocos presentes + %n arquivos de som!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sound files!</source>
        <translation>
            <numerusform>%n arquivo de som!</numerusform>
            <numerusform>%n arquivos de som!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QtBoardView</name>
    <message>
        <source>Watching: click or press a key to take over</source>
        <translation>Assistindo: clique ou pressione uma tecla para assumir</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Streak: %1</source>
        <translation>Sequência: %1</translation>
    </message>
    <message>
        <source>GAME OVER!</source>
        <translation>FIM DE JOGO!</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Hint %1</source>
        <translation>Dica %1</translation>
    </message>
</context>
<context>
    <name>QtCommandWindows</name>
    <message>
        <source>CHEATERS NEVER WIN!     PLEASE HOLD....</source>
        <translation>TRAPACEIROS NUNCA VENCEM!     AGUARDE....</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Your current resolution is not big enough to play on this size.  Would you like to go to your display control panel now?</source>
        <translation>Sua resolução atual não é suficiente para jogar neste tamanho.  Quer abrir as configurações de tela agora?</translation>
    </message>
    <message>
        <source>Display resolution not high enough!</source>
        <translation>Resolução de tela insuficiente!</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>um erro desconhecido</translation>
    </message>
    <message>
        <source>Something went wrong while switching online competition off: %1.</source>
        <translation>Algo deu errado ao desativar a competição online: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while drawing the finished board: %1.</source>
        <translation>Algo deu errado ao desenhar o tabuleiro final: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while showing the results: %1.</source>
        <translation>Algo deu errado ao mostrar os resultados: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while placing the high score: %1.</source>
        <translation>Algo deu errado ao registrar o recorde: %1.</translation>
    </message>
    <message>
        <source>Something went wrong while saving the settings: %1.</source>
        <translation>Algo deu errado ao salvar as configurações: %1.</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Type or paste a board code, such as %1.</source>
        <translation>Digite ou cole um código de tabuleiro, como %1.</translation>
    </message>
    <message>
        <source>A board code starts with the letter of its size: S, M, L, H or G.</source>
        <translation>Um código de tabuleiro começa com a letra do seu tamanho: S, M, L, H ou G.</translation>
    </message>
    <message>
        <source>The second character of a board code is the number of block types, 3 to 7.</source>
        <translation>O segundo caractere de um código de tabuleiro é o número de tipos de bloco, de 3 a 7.</translation>
    </message>
    <message>
        <source>There is no board for the day %1.</source>
        <translation>Não há tabuleiro para o dia %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong in a board code.</source>
        <translation>“%1” não pertence a um código de tabuleiro.</translation>
    </message>
    <message>
        <source>A board code has eight letters or digits after its size and block types, such as %1.</source>
        <translation>Um código de tabuleiro tem oito letras ou dígitos depois do tamanho e dos tipos de bloco, como %1.</translation>
    </message>
    <message>
        <source>That board code has a typo somewhere: please check it character by character.</source>
        <translation>Esse código de tabuleiro tem um erro de digitação: confira caractere por caractere.</translation>
    </message>
    <message numerus="yes">
        <source>That text is %n characters long; no game record is longer than %1.</source>
        <translation>
            <numerusform>Esse texto tem %n caractere; nenhum registro de partida passa de %1.</numerusform>
            <numerusform>Esse texto tem %n caracteres; nenhum registro de partida passa de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A game record is a board code, a colon and the turns, such as %1.</source>
        <translation>Um registro de partida é um código de tabuleiro, dois-pontos e as jogadas, como %1.</translation>
    </message>
    <message>
        <source>Turn %1: &quot;%2&quot; does not belong in a game record.</source>
        <translation>Jogada %1: “%2” não pertence a um registro de partida.</translation>
    </message>
    <message>
        <source>Turn %1 is cut off: the record ends half-way through it.</source>
        <translation>A jogada %1 está cortada: o registro termina no meio dela.</translation>
    </message>
    <message>
        <source>The board code names no board that can be played.</source>
        <translation>O código de tabuleiro não indica nenhum tabuleiro jogável.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the game had already ended.</source>
        <translation>Jogada %1 (coluna %2, linha %3): a partida já tinha acabado.</translation>
    </message>
    <message>
        <source>Turn %1: the game had already ended.</source>
        <translation>Jogada %1: a partida já tinha acabado.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the cell is off the board.</source>
        <translation>Jogada %1 (coluna %2, linha %3): a casa está fora do tabuleiro.</translation>
    </message>
    <message>
        <source>Turn %1: the cell is off the board.</source>
        <translation>Jogada %1: a casa está fora do tabuleiro.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): the cell is empty.</source>
        <translation>Jogada %1 (coluna %2, linha %3): a casa está vazia.</translation>
    </message>
    <message>
        <source>Turn %1: the cell is empty.</source>
        <translation>Jogada %1: a casa está vazia.</translation>
    </message>
    <message>
        <source>Turn %1 (column %2, row %3): a lone block with no one-bomb left.</source>
        <translation>Jogada %1 (coluna %2, linha %3): um bloco isolado e nenhuma bomba única restante.</translation>
    </message>
    <message>
        <source>Turn %1: a lone block with no one-bomb left.</source>
        <translation>Jogada %1: um bloco isolado e nenhuma bomba única restante.</translation>
    </message>
</context>
<context>
    <name>SettingsPersistence</name>
    <message>
        <source>Your settings could not be saved to &quot;%1&quot;: %2.

You can go on playing, but what changes from now on may not be kept.</source>
        <translation>Não foi possível salvar suas configurações em “%1”: %2.

Você pode continuar jogando, mas o que mudar daqui em diante pode não ser mantido.</translation>
    </message>
    <message>
        <source>Your settings file &quot;%1&quot; could not be read, so the game started with its default settings.

The unreadable file was kept as &quot;%2&quot;.</source>
        <translation>Não foi possível ler seu arquivo de configurações “%1”, então o jogo começou com as configurações padrão.

O arquivo ilegível foi guardado como “%2”.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is not a settings text, and a copy could not be kept as &quot;%1&quot;</source>
        <translation>o arquivo não é um texto de configurações, e não foi possível guardar uma cópia como “%1”</translation>
    </message>
    <message>
        <source>the file could not be read (%1), so it was left as it is</source>
        <translation>não foi possível ler o arquivo (%1), então ele foi deixado como estava</translation>
    </message>
</context>
<context>
    <name>quandrelo::AboutWindow</name>
    <message>
        <source>Write to the game designer at %1</source>
        <translation>Escrever para o criador do jogo em %1</translation>
    </message>
    <message>
        <source>No mail address is set for the game designer, so this opens nothing.
%1 in the [Online] section of the settings file sets one.</source>
        <translation>Não há endereço de e-mail definido para o criador do jogo, então isto não abre nada.
%1 na seção [Online] do arquivo de configurações define um.</translation>
    </message>
    <message>
        <source>Write to the graphics artist at %1</source>
        <translation>Escrever para o artista gráfico em %1</translation>
    </message>
    <message>
        <source>No mail address is set for the graphics artist, so this opens nothing.
%1 in the [Online] section of the settings file sets one.</source>
        <translation>Não há endereço de e-mail definido para o artista gráfico, então isto não abre nada.
%1 na seção [Online] do arquivo de configurações define um.</translation>
    </message>
    <message>
        <source>About Quandrelo %1</source>
        <translation>Sobre o Quandrelo %1</translation>
    </message>
    <message>
        <source>Quandrelo v %1</source>
        <translation>Quandrelo v %1</translation>
    </message>
    <message>
        <source>Game Design: Koltaby</source>
        <translation>Criação do jogo: Koltaby</translation>
    </message>
    <message>
        <source>Graphics: Vendrass</source>
        <translation>Gráficos: Vendrass</translation>
    </message>
    <message>
        <source>Clear the board, and mind the skull!</source>
        <translation>Limpe o tabuleiro e cuidado com a caveira!</translation>
    </message>
</context>
<context>
    <name>quandrelo::BlockCountWindow</name>
    <message>
        <source>Block Counter (Cost: 100 points)</source>
        <translation>Contador de blocos (custo: 100 pontos)</translation>
    </message>
    <message>
        <source>(CHEATER!)</source>
        <translation>(TRAPACEIRO!)</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>That is %n characters; this box takes at most %1. Nothing was pasted.</source>
        <translation>
            <numerusform>É %n caractere; esta caixa aceita no máximo %1. Nada foi colado.</numerusform>
            <numerusform>São %n caracteres; esta caixa aceita no máximo %1. Nada foi colado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quandrelo::CompeteSetupWindow</name>
    <message>
        <source>Quandrelo Online Competition Setup</source>
        <translation>Quandrelo: configurar competição online</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Your name for the online high score lists</source>
        <translation>Seu nome nas listas de recordes online</translation>
    </message>
    <message>
        <source>E-mail Address:</source>
        <translation>Endereço de e-mail:</translation>
    </message>
    <message>
        <source>So you can be notified of your rankings and of Quandrelo updates.
THIS WILL NOT BE GIVEN OUT!</source>
        <translation>Para você saber das suas classificações e das novidades do Quandrelo.
NUNCA SERÁ DIVULGADO!</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Detalhes</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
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
        <translation>Jogar tabuleiro</translation>
    </message>
    <message>
        <source>Type or paste a board code:</source>
        <translation>Digite ou cole um código de tabuleiro:</translation>
    </message>
    <message>
        <source>No move is left: the game is over.</source>
        <translation>Não há mais jogadas: a partida acabou.</translation>
    </message>
    <message>
        <source>Watch a Game</source>
        <translation>Assistir a uma partida</translation>
    </message>
    <message>
        <source>Paste a game record:</source>
        <translation>Cole um registro de partida:</translation>
    </message>
    <message>
        <source>That is a game record. Do you want to play its board yourself, or watch the game it records?</source>
        <translation>Isto é um registro da partida. Quer jogar você mesmo o tabuleiro dele, ou assistir à partida registrada?</translation>
    </message>
    <message>
        <source>&amp;Play the Board</source>
        <translation>&amp;Jogar o tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Watch the Game</source>
        <translation>A&amp;ssistir à partida</translation>
    </message>
</context>
<context>
    <name>quandrelo::GameOverDialog</name>
    <message>
        <source>Game Results</source>
        <translation>Resultado da partida</translation>
    </message>
    <message>
        <source>Game Results:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Blocks Cleared:</source>
        <translation>Blocos eliminados:</translation>
    </message>
    <message>
        <source>Blocks Remaining:</source>
        <translation>Blocos restantes:</translation>
    </message>
    <message>
        <source>Complete Bonus:</source>
        <translation>Bônus completo:</translation>
    </message>
    <message>
        <source>Remaining One Bombs:</source>
        <translation>Restam bombas únicas:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Quandrelo Complete!</source>
        <translation>Quandrelo completo!</translation>
    </message>
    <message>
        <source>Quandrelo Incomplete!</source>
        <translation>Quandrelo incompleto!</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>A watched game: it scores nothing and counts nothing.</source>
        <translation>Partida assistida: não pontua nem conta.</translation>
    </message>
    <message>
        <source>Assisted: it enters no high-score table and is not sent.</source>
        <translation>Com ajuda: fica fora dos recordes e não é enviada.</translation>
    </message>
    <message>
        <source>Best line found: %1. You beat it!</source>
        <translation>Melhor solução encontrada: %1. Você a superou!</translation>
    </message>
    <message>
        <source>Best line found: %1</source>
        <translation>Melhor solução encontrada: %1</translation>
    </message>
    <message>
        <source>&amp;Copy Game Record</source>
        <translation>&amp;Copiar registro da partida</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>&amp;Watch Best Line</source>
        <translation>&amp;Assistir à melhor solução</translation>
    </message>
</context>
<context>
    <name>quandrelo::HighScoreEntryWindow</name>
    <message>
        <source>YOU GOT A HIGH SCORE!</source>
        <translation>VOCÊ FEZ UM RECORDE!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Digite seu nome:</translation>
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
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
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
        <translation>Recordes do Quandrelo! -- Pequeno</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Medium</source>
        <translation>Recordes do Quandrelo! -- Médio</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Large</source>
        <translation>Recordes do Quandrelo! -- Grande</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- Huge</source>
        <translation>Recordes do Quandrelo! -- Enorme</translation>
    </message>
    <message>
        <source>Quandrelo High Scores! -- GIGANTIC!</source>
        <translation>Recordes do Quandrelo! -- GIGANTESCO!</translation>
    </message>
    <message>
        <source>THE HIGH SCORES!</source>
        <translation>OS RECORDES!</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JOGADOR</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PONTOS</translation>
    </message>
    <message>
        <source>&amp;World Top 50!</source>
        <translation>&amp;Top 50 mundial!</translation>
    </message>
    <message>
        <source>&amp;Online Options</source>
        <translation>&amp;Opções online</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Reset List</source>
        <translation>&amp;Zerar lista</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>quandrelo::PlimSetBrowser</name>
    <message>
        <source>Your PlimSets directory is missing, you will need to re-install quandrelo to use different plimsets!</source>
        <translation>A pasta de Plim Sets está faltando: reinstale o Quandrelo para usar outros Plim Sets!</translation>
    </message>
    <message>
        <source>You must be connected to the internet to download new Plim Sets, would you like to proceed?</source>
        <translation>Você precisa estar conectado à internet para baixar novos Plim Sets. Deseja continuar?</translation>
    </message>
    <message>
        <source>Load a Custom Plim Set</source>
        <translation>Carregar um Plim Set personalizado</translation>
    </message>
    <message>
        <source>Available Plim Sets:</source>
        <translation>Plim Sets disponíveis:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Prévia:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>&amp;Get More!</source>
        <translation>&amp;Baixar mais!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>1 folder left out: its name is not UTF-8</source>
        <translation>1 pasta omitida: o nome não é UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>%n folders left out: their names are not UTF-8</source>
        <translation>
            <numerusform>%n pasta omitida: o nome não é UTF-8</numerusform>
            <numerusform>%n pastas omitidas: os nomes não são UTF-8</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quandrelo::Program</name>
    <message>
        <source>The help page could not be opened: the desktop has no program for it.

It is here:
%1</source>
        <translation>Não foi possível abrir a página de ajuda: a área de trabalho não tem programa para ela.

Ela está aqui:
%1</translation>
    </message>
    <message>
        <source>Board code copied: %1</source>
        <translation>Código do tabuleiro copiado: %1</translation>
    </message>
</context>
<context>
    <name>quandrelo::StatisticsWindow</name>
    <message>
        <source>Quandrelo Statistics</source>
        <translation>Estatísticas do Quandrelo</translation>
    </message>
    <message>
        <source>Quandrelo Statistics:</source>
        <translation>Estatísticas do Quandrelo:</translation>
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
        <translation>Proporção:</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Partidas ganhas</translation>
    </message>
    <message>
        <source>Games Lost</source>
        <translation>Partidas perdidas</translation>
    </message>
    <message>
        <source>Total Points Scored</source>
        <translation>Total de pontos</translation>
    </message>
    <message>
        <source>Average Game Score</source>
        <translation>Pontuação média</translation>
    </message>
    <message>
        <source>Total Blocks Cleared</source>
        <translation>Blocos eliminados</translation>
    </message>
    <message>
        <source>Total Times Cleared</source>
        <translation>Jogadas de eliminação</translation>
    </message>
    <message>
        <source>Average Streak</source>
        <translation>Sequência média</translation>
    </message>
    <message>
        <source>Longest Streak</source>
        <translation>Maior sequência</translation>
    </message>
    <message>
        <source>Total Blocks Left</source>
        <translation>Blocos restantes</translation>
    </message>
    <message>
        <source>Average Left</source>
        <translation>Média restante</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zerar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your statistics??</source>
        <translation>Tem certeza de que quer zerar suas estatísticas??</translation>
    </message>
    <message>
        <source>Reset Stats?</source>
        <translation>Zerar estatísticas?</translation>
    </message>
</context>
</TS>
