<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoundTextBox</name>
    <message>
        <source>Shift+F2 or a double click shows the whole text</source>
        <translation>Maj+F2 ou un double-clic affiche le texte entier</translation>
    </message>
</context>
<context>
    <name>DataControl</name>
    <message>
        <source>First record</source>
        <translation>Premier enregistrement</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Enregistrement précédent</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Enregistrement suivant</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Dernier enregistrement</translation>
    </message>
    <message>
        <source>Record position</source>
        <translation>Position de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>No database is named for &quot;%1&quot;.</source>
        <translation>Aucune base de données n&apos;est indiquée pour « %1 ».</translation>
    </message>
    <message>
        <source>The data connection has no database open.</source>
        <translation>La connexion de données n&apos;a aucune base de données ouverte.</translation>
    </message>
    <message>
        <source>The data connection has no records open.</source>
        <translation>La connexion de données n&apos;a aucun enregistrement ouvert.</translation>
    </message>
    <message>
        <source>Yes shows the stored record (your typing is dropped); No goes back to your typing.</source>
        <translation>Oui affiche l&apos;enregistrement stocké (votre saisie est abandonnée) ; Non revient à votre saisie.</translation>
    </message>
    <message>
        <source>New record</source>
        <translation>Nouvel enregistrement</translation>
    </message>
    <message>
        <source>Record %1 of ...</source>
        <translation>Enregistrement %1 sur ...</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>Aucun enregistrement</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <translation>Enregistrement %1 sur %2</translation>
    </message>
    <message>
        <source>Error # %1
&quot;%2&quot;

%3</source>
        <translation>Erreur n° %1
« %2 »

%3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not in the table %3; choose one of the list.</source>
        <translation>%1 : « %2 » n&apos;est pas dans la table %3 ; choisissez une entrée de la liste.</translation>
    </message>
</context>
<context>
    <name>ErrorHandling</name>
    <message>
        <source>Error # %1
&quot;%2&quot;</source>
        <translation>Erreur n° %1
« %2 »</translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>The table to look up and the field shown from it</source>
        <translation>La table où chercher et le champ affiché de celle-ci</translation>
    </message>
    <message>
        <source>Look Up In</source>
        <translation>Chercher dans</translation>
    </message>
    <message>
        <source>Must Choose the Table and Field to Look Up</source>
        <translation>Il faut choisir la table et le champ à chercher</translation>
    </message>
    <message>
        <source>No Look-up Set</source>
        <translation>Aucune recherche définie</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Record %1 saved</source>
        <translation>Enregistrement %1 enregistré</translation>
    </message>
    <message>
        <source>New record saved</source>
        <translation>Nouvel enregistrement enregistré</translation>
    </message>
    <message>
        <source>Record saved</source>
        <translation>Enregistrement enregistré</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of other tables refer to this record. Deleted, their look-up fields are emptied. Delete it ?</source>
        <translation>
            <numerusform>%n enregistrement d&apos;autres tables renvoie à cet enregistrement. S&apos;il est supprimé, ses champs de recherche sont vidés. Le supprimer ?</numerusform>
            <numerusform>%n enregistrements d&apos;autres tables renvoient à cet enregistrement. S&apos;il est supprimé, leurs champs de recherche sont vidés. Le supprimer ?</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the table %2: choose one of the list (F4 shows it).</source>
        <translation>« %1 » n&apos;est pas dans la table %2 : choisissez une entrée de la liste (F4 l&apos;affiche).</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Filemint Help</source>
        <translation>Aide de Filemint</translation>
    </message>
    <message>
        <source>Type a word and press Enter</source>
        <translation>Tapez un mot et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Topic text</source>
        <translation>Texte de la rubrique</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
</context>
<context>
    <name>LookupCount</name>
    <message>
        <source>Look-up</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Look-up: %1 of %2</source>
        <translation>Recherche : %1 sur %2</translation>
    </message>
    <message>
        <source>Sorted by %1</source>
        <translation>Trié par %1</translation>
    </message>
    <message>
        <source>%1, sorted by %2</source>
        <translation>%1, trié par %2</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>PaperPageDevice</name>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>the pages could not be started</source>
        <translation>les pages n&apos;ont pas pu être commencées</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>une nouvelle page n&apos;a pas pu être commencée</translation>
    </message>
    <message>
        <source>the pages could not be ended</source>
        <translation>les pages n&apos;ont pas pu être terminées</translation>
    </message>
    <message>
        <source>printer %1</source>
        <translation>imprimante %1</translation>
    </message>
    <message>
        <source>lp cannot be run</source>
        <translation>lp ne peut pas être lancé</translation>
    </message>
    <message>
        <source>lp gave no reason</source>
        <translation>lp n&apos;a donné aucune raison</translation>
    </message>
</context>
<context>
    <name>PrintDestination</name>
    <message>
        <source>Print to File</source>
        <translation>Imprimer dans un fichier</translation>
    </message>
    <message>
        <source>Filemint report</source>
        <translation>Rapport Filemint</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Print %1 on the printer %2?</source>
        <translation>Imprimer %1 sur l&apos;imprimante %2 ?</translation>
    </message>
    <message>
        <source>
The printer %1 is set up for %2 paper; these sheets are %3. Put %3 sheets in first.</source>
        <translation>
L&apos;imprimante %1 est configurée pour le papier %2 ; ces feuilles sont au format %3. Mettez d&apos;abord des feuilles %3.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>PrintError</name>
    <message>
        <source>The PDF file cannot be created</source>
        <translation>Le fichier PDF ne peut pas être créé</translation>
    </message>
    <message>
        <source>The PDF file cannot be written</source>
        <translation>Le fichier PDF ne peut pas être écrit</translation>
    </message>
    <message>
        <source>The printer did not take the job</source>
        <translation>L&apos;imprimante n&apos;a pas accepté la tâche</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1 : %2 (%3)</translation>
    </message>
</context>
<context>
    <name>PrinterDialog</name>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>ReadProgress</name>
    <message>
        <source>Reading records...</source>
        <translation>Lecture des enregistrements...</translation>
    </message>
    <message>
        <source>Reading records</source>
        <translation>Lecture des enregistrements</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RecordTableModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>SavedLookupsWindow</name>
    <message>
        <source>Saved look-ups</source>
        <translation>Recherches enregistrées</translation>
    </message>
    <message>
        <source>&amp;Saved look-ups:</source>
        <translation>Recherches &amp;enregistrées :</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;New name:</source>
        <translation>Nou&amp;veau nom :</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Enre&amp;gistrer</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>E&amp;xécuter</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>There is no look-up to save: look up records with Query, or sort them, first.</source>
        <translation>Il n&apos;y a aucune recherche à enregistrer : recherchez d&apos;abord des enregistrements avec Query, ou triez-les.</translation>
    </message>
    <message>
        <source>Type a name for the look-up.</source>
        <translation>Tapez un nom pour la recherche.</translation>
    </message>
    <message>
        <source>A look-up called &quot;%1&quot; is saved already. Replace it?</source>
        <translation>Une recherche nommée « %1 » est déjà enregistrée. La remplacer ?</translation>
    </message>
    <message>
        <source>Look-up &quot;%1&quot; saved</source>
        <translation>Recherche « %1 » enregistrée</translation>
    </message>
    <message>
        <source>The look-up &quot;%1&quot; uses the field &quot;%2&quot;, which the table %3 no longer has.</source>
        <translation>La recherche « %1 » utilise le champ « %2 », que la table %3 n&apos;a plus.</translation>
    </message>
    <message>
        <source>Type the new name into the box.</source>
        <translation>Tapez le nouveau nom dans la zone.</translation>
    </message>
    <message>
        <source>Delete the saved look-up &quot;%1&quot;?</source>
        <translation>Supprimer la recherche enregistrée « %1 » ?</translation>
    </message>
</context>
<context>
    <name>ServerWaitWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Waiting for the server</source>
        <translation>En attente du serveur</translation>
    </message>
    <message numerus="yes">
        <source>The database server has not answered for %n seconds.
Cancel gives the work up; what you typed stays in the window.</source>
        <translation>
            <numerusform>Le serveur de base de données n&apos;a pas répondu depuis %n seconde.
Annuler abandonne le travail ; ce que vous avez saisi reste dans la fenêtre.</numerusform>
            <numerusform>Le serveur de base de données n&apos;a pas répondu depuis %n secondes.
Annuler abandonne le travail ; ce que vous avez saisi reste dans la fenêtre.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SortRecordsWindow</name>
    <message>
        <source>&amp;Sort by</source>
        <translation>&amp;Trier par</translation>
    </message>
    <message>
        <source>&amp;Then by</source>
        <translation>&amp;Puis par</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>%1, direction</source>
        <translation>%1, sens</translation>
    </message>
    <message>
        <source>Records in record order</source>
        <translation>Enregistrements dans l&apos;ordre des enregistrements</translation>
    </message>
    <message>
        <source>Records sorted by %1</source>
        <translation>Enregistrements triés par %1</translation>
    </message>
</context>
<context>
    <name>SpoolFile</name>
    <message>
        <source>it could not be written whole</source>
        <translation>il n&apos;a pas pu être écrit en entier</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
</context>
<context>
    <name>TableViewWindow</name>
    <message>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Table View - %1</source>
        <translation>Vue de la table - %1</translation>
    </message>
</context>
<context>
    <name>ZoomBox</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom - %1</source>
        <translation>Zoom - %1</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
