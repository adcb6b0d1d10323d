<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>orbalo::TBallNames</name>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>yellow-green</source>
        <translation>vert-jaune</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>steel blue</source>
        <translation>bleu acier</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>white ball</source>
        <translation>boule blanche</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>boule jaune</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>boule orange</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>boule rouge</translation>
    </message>
    <message>
        <source>brown ball</source>
        <translation>boule marron</translation>
    </message>
    <message>
        <source>yellow-green ball</source>
        <translation>boule vert-jaune</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>boule verte</translation>
    </message>
    <message>
        <source>dark green ball</source>
        <translation>boule vert foncé</translation>
    </message>
    <message>
        <source>cyan ball</source>
        <translation>boule cyan</translation>
    </message>
    <message>
        <source>sky blue ball</source>
        <translation>boule bleu ciel</translation>
    </message>
    <message>
        <source>steel blue ball</source>
        <translation>boule bleu acier</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>boule bleue</translation>
    </message>
    <message>
        <source>magenta ball</source>
        <translation>boule magenta</translation>
    </message>
    <message>
        <source>purple ball</source>
        <translation>boule violette</translation>
    </message>
    <message>
        <source>gray ball</source>
        <translation>boule grise</translation>
    </message>
    <message>
        <source>black ball</source>
        <translation>boule noire</translation>
    </message>
    <message>
        <source>ring</source>
        <translation>anneau</translation>
    </message>
    <message>
        <source>checker</source>
        <translation>damier</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>astérisque</translation>
    </message>
    <message>
        <source>star</source>
        <translation>étoile</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>losange</translation>
    </message>
    <message>
        <source>bars</source>
        <translation>barres</translation>
    </message>
    <message>
        <source>bullseye</source>
        <translation>cible</translation>
    </message>
    <message>
        <source>crescent</source>
        <translation>croissant</translation>
    </message>
    <message>
        <source>arrow</source>
        <translation>flèche</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>cadre</translation>
    </message>
    <message>
        <source>hourglass</source>
        <translation>sablier</translation>
    </message>
    <message>
        <source>dot</source>
        <translation>point</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>chevron</translation>
    </message>
    <message>
        <source>trefoil</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A ball and the symbol drawn on it: &quot;red ball, plus&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <extracomment>The ball the player picked to move, drawn pale: &quot;red ball, picked&quot;.</extracomment>
        <translation>%1, sélectionnée</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A board cell without a ball.</extracomment>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>orbalo::TBoardView</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board, counted from 1 at the top left; %3 is what it holds: &quot;Row 3, column 5: red ball&quot;.</extracomment>
        <translation>Ligne %1, colonne %2 : %3</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>orbalo::THelpViewer</name>
    <message>
        <source>Orbalo Help</source>
        <translation>Aide d’Orbalo</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmAbout</name>
    <message>
        <source>About Vantrel Orbalo</source>
        <translation>À propos de Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Vantrel Orbalo</source>
        <translation>Vantrel Orbalo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Hack Mode</source>
        <translation>Mode hack</translation>
    </message>
    <message>
        <source>Designed, drawn and programmed by the Vantrel team. Thank you for playing!</source>
        <translation>Conçu, dessiné et programmé par l’équipe Vantrel. Merci de jouer&#xa0;!</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfig</name>
    <message>
        <source>Configure Orbalo</source>
        <translation>Configurer Orbalo</translation>
    </message>
    <message>
        <source>Number of colors:</source>
        <translation>Nombre de couleurs&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n colors</source>
        <translation>
            <numerusform>%n couleur</numerusform>
            <numerusform>%n couleurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid size:</source>
        <translation>Taille de la grille&#xa0;:</translation>
    </message>
    <message>
        <source>%1 x %1 grid</source>
        <translation>grille %1 x %1</translation>
    </message>
    <message>
        <source>Mode of operation:</source>
        <translation>Mode de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation>Mode facile</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Mode normal</translation>
    </message>
    <message>
        <source>Order colors: (click on balls to send them to the last position)</source>
        <translation>Ordre des couleurs&#xa0;: (cliquez sur une boule pour l’envoyer en dernière position)</translation>
    </message>
    <message>
        <source>Reset color order</source>
        <translation>Rétablir l’ordre des couleurs</translation>
    </message>
    <message>
        <source>Color %1: %2</source>
        <extracomment>A cell of the color strip as assistive technology reads it: &quot;Color 1: white ball&quot;.</extracomment>
        <translation>Couleur %1 : %2</translation>
    </message>
    <message>
        <source>Not in play: %1</source>
        <extracomment>A cell of the color strip past the colors in play: &quot;Not in play: cyan ball&quot;.</extracomment>
        <translation>Hors jeu : %1</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmConfirm</name>
    <message>
        <source>Change of configuration confirmation</source>
        <translation>Confirmation du changement de configuration</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>This will  end your current game and will start a new game with the new settings in effect. Are you sure you want to change the configuration now?</source>
        <translation>Cela mettra fin à la partie en cours et lancera une nouvelle partie avec les nouveaux paramètres. Voulez-vous vraiment modifier la configuration maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Ne plus afficher cet avertissement</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmExport</name>
    <message>
        <source>Send your High Scores to Vantrel</source>
        <translation>Envoyer vos meilleurs scores à Vantrel</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Text successfully copied to clipboard. Open your email program and paste it</source>
        <translation>Le texte a été copié dans le presse-papiers. Ouvrez votre logiciel de messagerie et collez-le.</translation>
    </message>
    <message>
        <source>This is a specially formatted mail message to submit scores of Vantrel Orbalo. Please copy this message to your email program and send a message to: %1. Use the copy button to place the message on the clipboard, open your email program, create a new mail message and paste the contents of the message. Please be sure to include the HIGH SCORES block exactly as shown, otherwise we will not be able to process them.</source>
        <translation>Ceci est un message au format spécial pour soumettre les scores de Vantrel Orbalo. Veuillez copier ce message dans votre logiciel de messagerie et l’envoyer à&#xa0;: %1. Utilisez le bouton Copier pour placer le message dans le presse-papiers, ouvrez votre logiciel de messagerie, créez un nouveau message et collez-y le contenu du message. Veillez à inclure le bloc HIGH SCORES exactement tel qu’il apparaît, sans quoi nous ne pourrons pas traiter vos scores.</translation>
    </message>
    <message>
        <source>You may enter your comments below the message.</source>
        <translation>Vous pouvez saisir vos commentaires sous le message.</translation>
    </message>
    <message>
        <source>Scores cannot be authenticated: the program&apos;s code key is missing or damaged (maker.ini). Please reinstall the program.</source>
        <translation>Les scores ne peuvent pas être authentifiés&#xa0;: la clé de code du programme est absente ou endommagée (maker.ini). Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>--&gt; Start your comments here:</source>
        <translation>--&gt; Saisissez vos commentaires ici&#xa0;:</translation>
    </message>
    <message>
        <source>Mail text</source>
        <extracomment>What assistive technology calls the text box that holds the mail.</extracomment>
        <translation>Texte du message</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmHigh</name>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid</source>
        <translation>
            <numerusform>Meilleurs scores pour %n couleur - grille %1 x %1</numerusform>
            <numerusform>Meilleurs scores pour %n couleurs - grille %1 x %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>High Scores for %n colors - %1 x %1 Grid (Easy mode)</source>
        <translation>
            <numerusform>Meilleurs scores pour %n couleur - grille %1 x %1 (mode facile)</numerusform>
            <numerusform>Meilleurs scores pour %n couleurs - grille %1 x %1 (mode facile)</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all records?</source>
        <translation>Voulez-vous vraiment effacer tous les records&#xa0;?</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmNewRecord</name>
    <message>
        <source>New Record</source>
        <translation>Nouveau record</translation>
    </message>
    <message>
        <source>You have made a new record. Please enter your name.</source>
        <translation>Vous avez établi un nouveau record. Veuillez saisir votre nom.</translation>
    </message>
</context>
<context>
    <name>orbalo::TfmOrbaloMain</name>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode)</source>
        <translation>
            <numerusform>%n couleur - %1 x %1 (mode facile)</numerusform>
            <numerusform>%n couleurs - %1 x %1 (mode facile)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1</source>
        <translation>
            <numerusform>%n couleur - %1 x %1</numerusform>
            <numerusform>%n couleurs - %1 x %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (Easy mode) (%2%)</source>
        <translation>
            <numerusform>%n couleur - %1 x %1 (mode facile) (%2%)</numerusform>
            <numerusform>%n couleurs - %1 x %1 (mode facile) (%2%)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n colors - %1 x %1 (%2%)</source>
        <translation>
            <numerusform>%n couleur - %1 x %1 (%2%)</numerusform>
            <numerusform>%n couleurs - %1 x %1 (%2%)</numerusform>
        </translation>
    </message>
    <message>
        <source>Vantrel - Orbalo</source>
        <translation>Vantrel - Orbalo</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nouvelle partie...</translation>
    </message>
    <message>
        <source>Continue &amp;Last Game</source>
        <translation>Reprendre la &amp;dernière partie</translation>
    </message>
    <message>
        <source>Show &amp;High Scores...</source>
        <translation>Afficher les &amp;meilleurs scores...</translation>
    </message>
    <message>
        <source>&amp;Send High Scores...</source>
        <translation>&amp;Envoyer les meilleurs scores...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Configure game...</source>
        <translation>&amp;Configurer le jeu...</translation>
    </message>
    <message>
        <source>Configure sound...</source>
        <translation>Configurer le son...</translation>
    </message>
    <message>
        <source>&amp;Big Size</source>
        <translation>&amp;Grande taille</translation>
    </message>
    <message>
        <source>Use de&amp;fault settings</source>
        <translation>Rétablir les paramètres par &amp;défaut</translation>
    </message>
    <message>
        <source>Show next balls</source>
        <translation>Afficher les boules suivantes</translation>
    </message>
    <message>
        <source>Ball &amp;symbols</source>
        <translation>&amp;Symboles sur les boules</translation>
    </message>
    <message>
        <source>Visit Vantrel &amp;web site</source>
        <translation>Visiter le site &amp;web de Vantrel</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos d’Orbalo...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;Other programs by Vantrel</source>
        <translation>&amp;Autres programmes de Vantrel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Next balls</source>
        <translation>Boules suivantes</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>What assistive technology reads for the preview while the menu&apos;s &quot;Show next balls&quot; is off.</extracomment>
        <translation>masquées</translation>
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
        <translation>Orbalo - Configuration du son</translation>
    </message>
    <message>
        <source>Use Sounds</source>
        <translation>Utiliser les sons</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Choix de la boule</translation>
    </message>
    <message>
        <source>Select destination</source>
        <translation>Choix de la destination</translation>
    </message>
    <message>
        <source>Line completed</source>
        <translation>Ligne complétée</translation>
    </message>
    <message>
        <source>New record</source>
        <translation>Nouveau record</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Clear sound</source>
        <translation>Effacer le son</translation>
    </message>
    <message>
        <source>Game events</source>
        <extracomment>The list of the four moments of a game that may sound.</extracomment>
        <translation>Événements du jeu</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Fichiers sonores</translation>
    </message>
    <message>
        <source>Sound file</source>
        <extracomment>The edit box that shows the sound file of the chosen game event.</extracomment>
        <translation>Fichier sonore</translation>
    </message>
</context>
<context>
    <name>orbalo::WebSite</name>
    <message>
        <source>No web site address is set up for this program.</source>
        <translation>Aucune adresse de site web n’est configurée pour ce programme.</translation>
    </message>
</context>
</TS>
