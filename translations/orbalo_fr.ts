<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
</context>
<context>
    <name>orbalo::WebSite</name>
    <message>
        <source>No web site address is set up for this program.</source>
        <translation>Aucune adresse de site web n’est configurée pour ce programme.</translation>
    </message>
</context>
</TS>
