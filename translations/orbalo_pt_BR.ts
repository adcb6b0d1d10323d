<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>orbalo::TBallNames</name>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrom</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <translation>verde-amarelado</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde-escuro</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>azul-celeste</translation>
    </message>
    <message>
        <source>steel blue</source>
        <translation>azul-aço</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>white ball</source>
        <translation>bola branca</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>bola amarela</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>bola laranja</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>bola vermelha</translation>
    </message>
    <message>
        <source>brown ball</source>
        <translation>bola marrom</translation>
    </message>
    <message>
        <source>yellow-green ball</source>
        <translation>bola verde-amarelada</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>bola verde</translation>
    </message>
    <message>
        <source>dark green ball</source>
        <translation>bola verde-escura</translation>
    </message>
    <message>
        <source>cyan ball</source>
        <translation>bola ciano</translation>
    </message>
    <message>
        <source>sky blue ball</source>
        <translation>bola azul-celeste</translation>
    </message>
    <message>
        <source>steel blue ball</source>
        <translation>bola azul-aço</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>bola azul</translation>
    </message>
    <message>
        <source>magenta ball</source>
        <translation>bola magenta</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>bola roxa</translation>
    </message>
    <message>
        <source>gray ball</source>
        <translation>bola cinza</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>bola preta</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>anel</translation>
    </message>
    <message>
        <source>checker</source>
        <translation>xadrez</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triângulo</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>mais</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>asterisco</translation>
    </message>
    <message>
        <source>star</source>
        <translation>estrela</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>losango</translation>
    </message>
    <message>
        <source>bars</source>
        <translation>barras</translation>
    </message>
    <message>
        <source>bullseye</source>
        <translation>alvo</translation>
    </message>
    <message>
        <source>crescent</source>
        <translation>meia-lua</translation>
    </message>
    <message>
        <source>arrow</source>
        <translation>seta</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>moldura</translation>
    </message>
    <message>
        <source>hourglass</source>
        <translation>ampulheta</translation>
    </message>
    <message>
        <source>dot</source>
        <translation>ponto</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>ângulo</translation>
    </message>
    <message>
        <source>trefoil</source>
        <translation>trevo</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A ball and the symbol drawn on it: &quot;red ball, plus&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player picked to move, drawn pale: &quot;red ball, picked&quot;.</extracomment>
        <translation>%1, selecionada</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a ball.</extracomment>
        <translation>vazia</translation>
    </message>
</context>
<context>
    <name>orbalo::TBoardView</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board, counted from 1 at the top left; %3 is what it holds: &quot;Row 3, column 5: red ball&quot;.</extracomment>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
</context>
<context>
    <name>orbalo::TDialogText</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>orbalo::THelpViewer</name>
    <message>
        <source>Orbalo Help</source>
        <translation>Ajuda do Orbalo</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmAbout</name>
    <message>
        <source>About Vantrel Orbalo</source>
        <translation>Sobre o Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Vantrel Orbalo</source>
        <translation>Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versão 1.0</translation>
    </message>
    <message>
        <source>Hack Mode</source>
        <translation>Modo hacker</translation>
    </message>
    <message>
        <source>Designed, drawn and programmed by the Vantrel team. Thank you for playing!</source>
        <translation>Criado, desenhado e programado pela equipe Vantrel. Obrigado por jogar!</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfig</name>
    <message>
        <source>Configure Orbalo</source>
        <translation>Configurar o Orbalo</translation>
    </message>
    <message>
        <source>Number of colors:</source>
        <translation>Número de cores:</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <translation>
            <numerusform>%n cor</numerusform>
            <numerusform>%n cores</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid size:</source>
        <translation>Tamanho da grade:</translation>
    </message>
    <message>
        <source>%1 x %1 grid</source>
        <translation>grade %1 x %1</translation>
    </message>
    <message>
        <source>Mode of operation:</source>
        <translation>Modo de jogo:</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation>Modo fácil</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Modo normal</translation>
    </message>
    <message>
        <source>Order colors: (click on balls to send them to the last position)</source>
        <translation>Ordem das cores: (clique em uma bola para enviá-la à última posição)</translation>
    </message>
    <message>
        <source>Reset color order</source>
        <translation>Restaurar ordem das cores</translation>
    </message>
    <message>
        <source>Color %1: %2</source>
        <extracomment>A cell of the color strip as assistive technology reads it: &quot;Color 1: white ball&quot;.</extracomment>
        <translation>Cor %1: %2</translation>
    </message>
    <message>
        <source>Not in play: %1</source>
        <extracomment>A cell of the color strip past the colors in play: &quot;Not in play: cyan ball&quot;.</extracomment>
        <translation>Fora de jogo: %1</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfirm</name>
    <message>
        <source>Change of configuration confirmation</source>
        <translation>Confirmar mudança de configuração</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>This will  end your current game and will start a new game with the new settings in effect. Are you sure you want to change the configuration now?</source>
        <translation>Isto encerrará o jogo atual e iniciará um novo jogo com as novas configurações. Deseja mesmo mudar a configuração agora?</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Não mostrar este aviso novamente</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmExport</name>
    <message>
        <source>Send your High Scores to Vantrel</source>
        <translation>Envie seus recordes para a Vantrel</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Text successfully copied to clipboard. Open your email program and paste it</source>
        <translation>Texto copiado para a área de transferência. Abra seu programa de e-mail e cole-o</translation>
    </message>
    <message>
        <source>This is a specially formatted mail message to submit scores of Vantrel Orbalo. Please copy this message to your email program and send a message to: %1. Use the copy button to place the message on the clipboard, open your email program, create a new mail message and paste the contents of the message. Please be sure to include the HIGH SCORES block exactly as shown, otherwise we will not be able to process them.</source>
        <translation>Esta é uma mensagem de e-mail em formato especial para enviar pontuações do Vantrel Orbalo. Copie esta mensagem para o seu programa de e-mail e envie-a para: %1. Use o botão Copiar para colocar a mensagem na área de transferência, abra seu programa de e-mail, crie uma nova mensagem e cole nela o conteúdo. Inclua o bloco HIGH SCORES exatamente como aparece; caso contrário, não poderemos processar as pontuações.</translation>
    </message>
    <message>
        <source>You may enter your comments below the message.</source>
        <translation>Você pode escrever seus comentários abaixo da mensagem.</translation>
    </message>
    <message>
        <source>Scores cannot be authenticated: the program&apos;s code key is missing or damaged (maker.ini). Please reinstall the program.</source>
        <translation>Não é possível autenticar as pontuações: a chave de código do programa está ausente ou danificada (maker.ini). Reinstale o programa.</translation>
    </message>
    <message>
        <source>--&gt; Start your comments here:</source>
        <translation>--&gt; Escreva seus comentários a partir daqui:</translation>
    </message>
    <message>
        <source>Mail text</source>
        <extracomment>What assistive technology calls the text box that holds the mail.</extracomment>
        <translation>Texto do e-mail</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmHigh</name>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid</source>
        <translation>
            <numerusform>Recordes com %n cor - grade %1 x %1</numerusform>
            <numerusform>Recordes com %n cores - grade %1 x %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid (Easy mode)</source>
        <translation>
            <numerusform>Recordes com %n cor - grade %1 x %1 (modo fácil)</numerusform>
            <numerusform>Recordes com %n cores - grade %1 x %1 (modo fácil)</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all records?</source>
        <translation>Deseja mesmo apagar todos os recordes?</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmNewRecord</name>
    <message>
        <source>New Record</source>
        <translation>Novo recorde</translation>
    </message>
    <message>
        <source>You have made a new record. Please enter your name.</source>
        <translation>Você bateu um novo recorde. Digite seu nome.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmOrbaloMain</name>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode)</source>
        <translation>
            <numerusform>%n cor - %1 x %1 (modo fácil)</numerusform>
            <numerusform>%n cores - %1 x %1 (modo fácil)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1</source>
        <translation>
            <numerusform>%n cor - %1 x %1</numerusform>
            <numerusform>%n cores - %1 x %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode) (%2%)</source>
        <translation>
            <numerusform>%n cor - %1 x %1 (modo fácil) (%2%)</numerusform>
            <numerusform>%n cores - %1 x %1 (modo fácil) (%2%)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (%2%)</source>
        <translation>
            <numerusform>%n cor - %1 x %1 (%2%)</numerusform>
            <numerusform>%n cores - %1 x %1 (%2%)</numerusform>
        </translation>
    </message>
    <message>
        <source>Vantrel - Orbalo</source>
        <translation>Vantrel - Orbalo</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Novo jogo...</translation>
    </message>
    <message>
        <source>Continue &amp;Last Game</source>
        <translation>Continuar ú&amp;ltimo jogo</translation>
    </message>
    <message>
        <source>Show &amp;High Scores...</source>
        <translation>Mostrar &amp;recordes...</translation>
    </message>
    <message>
        <source>&amp;Send High Scores...</source>
        <translation>&amp;Enviar recordes...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Configure game...</source>
        <translation>&amp;Configurar jogo...</translation>
    </message>
    <message>
        <source>Configure sound...</source>
        <translation>Configurar som...</translation>
    </message>
    <message>
        <source>&amp;Big Size</source>
        <translation>&amp;Tamanho grande</translation>
    </message>
    <message>
        <source>Use de&amp;fault settings</source>
        <translation>Usar configurações &amp;padrão</translation>
    </message>
    <message>
        <source>Show next balls</source>
        <translation>Mostrar próximas bolas</translation>
    </message>
    <message>
        <source>Ball &amp;symbols</source>
        <translation>&amp;Símbolos nas bolas</translation>
    </message>
    <message>
        <source>Visit Vantrel &amp;web site</source>
        <translation>&amp;Visitar o site da Vantrel</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>Como &amp;jogar</translation>
    </message>
    <message>
        <source>&amp;Other programs by Vantrel</source>
        <translation>&amp;Outros programas da Vantrel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Next balls</source>
        <translation>Próximas bolas</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>What assistive technology reads for the preview while the menu&apos;s &quot;Show next balls&quot; is off.</extracomment>
        <translation>ocultas</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The colours of the three next balls, left to right: &quot;red, green, blue&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmSound</name>
    <message>
        <source>Orbalo - Sound Configuration</source>
        <translation>Orbalo - Configuração de som</translation>
    </message>
    <message>
        <source>Use Sounds</source>
        <translation>Usar sons</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Seleção de origem</translation>
    </message>
    <message>
        <source>Select destination</source>
        <translation>Seleção de destino</translation>
    </message>
    <message>
        <source>Line completed</source>
        <translation>Linha completada</translation>
    </message>
    <message>
        <source>New record</source>
        <translation>Novo recorde</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Clear sound</source>
        <translation>Remover som</translation>
    </message>
    <message>
        <source>Game events</source>
        <extracomment>The list of the four moments of a game that may sound.</extracomment>
        <translation>Eventos do jogo</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Arquivos de som</translation>
    </message>
    <message>
        <source>Sound file</source>
        <extracomment>The edit box that shows the sound file of the chosen game event.</extracomment>
        <translation>Arquivo de som</translation>
    </message>
</context>
<context>
    <name>orbalo::WebSite</name>
    <message>
        <source>No web site address is set up for this program.</source>
        <translation>Nenhum endereço de site foi configurado para este programa.</translation>
    </message>
</context>
</TS>
