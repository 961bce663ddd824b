<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutRows</name>
    <message>
        <source>Extra 1</source>
        <translation>Supplément 1</translation>
    </message>
    <message>
        <source>Extra 2</source>
        <translation>Supplément 2</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nom de la société</translation>
    </message>
    <message>
        <source>Win Version</source>
        <translation>Version de Windows</translation>
    </message>
    <message>
        <source>Dos Version</source>
        <translation>Version de DOS</translation>
    </message>
    <message>
        <source>Win Mode</source>
        <translation>Mode de Windows</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Mémoire :</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Math Co-processor:</source>
        <translation>Coprocesseur mathématique :</translation>
    </message>
    <message>
        <source>Math Coproc</source>
        <translation>Coproc. math.</translation>
    </message>
    <message>
        <source>System Resources:</source>
        <translation>Ressources système :</translation>
    </message>
    <message>
        <source>FSRs</source>
        <translation>Ress. libres</translation>
    </message>
    <message>
        <source>%1 KB Free</source>
        <translation>%1 Ko libres</translation>
    </message>
    <message>
        <source>Windows %1.%2</source>
        <translation>Windows %1.%2</translation>
    </message>
    <message>
        <source>DOS %1.%2</source>
        <translation>DOS %1.%2</translation>
    </message>
    <message>
        <source>386 Enhanced Mode</source>
        <translation>Mode 386 étendu</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Mode standard</translation>
    </message>
    <message>
        <source>Real Mode</source>
        <translation>Mode réel</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>%1% Free</source>
        <translation>%1 % libres</translation>
    </message>
</context>
<context>
    <name>BoundTextBox</name>
    <message>
        <source>Shift+F2 or a double click shows the whole text</source>
        <translation>Maj+F2 ou un double-clic affiche le texte entier</translation>
    </message>
</context>
<context>
    <name>ChangeTable</name>
    <message>
        <source>Change Table</source>
        <translation>Modifier la table</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Nom du champ</translation>
    </message>
    <message>
        <source>Field Type</source>
        <translation>Type du champ</translation>
    </message>
    <message>
        <source>Field Length</source>
        <translation>Longueur du champ</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indexé</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>Ajouter le champ</translation>
    </message>
    <message>
        <source>Change Field</source>
        <translation>Modifier le champ</translation>
    </message>
    <message>
        <source>Remove Field</source>
        <translation>Retirer le champ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>(type %1)</source>
        <translation>(type %1)</translation>
    </message>
    <message>
        <source>Must Name Field</source>
        <translation>Il faut nommer le champ</translation>
    </message>
    <message>
        <source>Unamed Field</source>
        <translation>Champ sans nom</translation>
    </message>
    <message>
        <source>Must Choose DataType</source>
        <translation>Il faut choisir un type de données</translation>
    </message>
    <message>
        <source>No Data Type</source>
        <translation>Aucun type de données</translation>
    </message>
    <message>
        <source>Must Set Field Lenth</source>
        <translation>Il faut indiquer la longueur du champ</translation>
    </message>
    <message>
        <source>No Lenth Set</source>
        <translation>Aucune longueur indiquée</translation>
    </message>
    <message>
        <source>The Length of field &apos;%1&apos; must be from 1 to 255</source>
        <translation>La longueur du champ « %1 » doit aller de 1 à 255</translation>
    </message>
    <message>
        <source>The table has a field named %1 already.</source>
        <translation>La table a déjà un champ nommé %1.</translation>
    </message>
    <message>
        <source>Maximum Number of Fields Reached</source>
        <translation>Nombre maximal de champs atteint</translation>
    </message>
    <message>
        <source>Maxed Out !</source>
        <translation>Maximum atteint !</translation>
    </message>
    <message>
        <source>Choose the field to change in the list first.</source>
        <translation>Choisissez d&apos;abord dans la liste le champ à modifier.</translation>
    </message>
    <message>
        <source>Choose the field to remove in the list first.</source>
        <translation>Choisissez d&apos;abord dans la liste le champ à retirer.</translation>
    </message>
    <message>
        <source>No field has been changed: there is nothing to save.</source>
        <translation>Aucun champ n&apos;a été modifié : il n&apos;y a rien à enregistrer.</translation>
    </message>
    <message>
        <source>Save removes the fields %1 and every value in them.</source>
        <translation>Enregistrer retire les champs %1 et toutes leurs valeurs.</translation>
    </message>
    <message>
        <source>Save removes the field %1 and every value in it.</source>
        <translation>Enregistrer retire le champ %1 et toutes ses valeurs.</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <translation>%1 Continuer ?</translation>
    </message>
    <message>
        <source>%1
%2
Go on?</source>
        <translation>%1
%2
Continuer ?</translation>
    </message>
    <message>
        <source>Changing the table %1...</source>
        <translation>Modification de la table %1...</translation>
    </message>
    <message>
        <source>Record %1, %2: %3</source>
        <translation>Enregistrement %1, %2 : %3</translation>
    </message>
    <message>
        <source>These values do not fit the fields as changed, so nothing was changed:
%1</source>
        <translation>Ces valeurs ne tiennent pas dans les champs modifiés, rien n&apos;a donc été modifié :
%1</translation>
    </message>
    <message>
        <source>The saved look-up %1 named the field %2: it is %3 now.</source>
        <translation>La recherche enregistrée %1 nommait le champ %2 : il s&apos;appelle maintenant %3.</translation>
    </message>
    <message>
        <source>Table is Changed</source>
        <translation>La table est modifiée</translation>
    </message>
    <message>
        <source>The report&apos;s fields name the field %1: it will be left out.</source>
        <translation>Les champs du rapport nomment le champ %1 : il en sera retiré.</translation>
    </message>
    <message>
        <source>The look-up in force names the field %1: all records will be shown again.</source>
        <translation>La recherche en cours nomme le champ %1 : tous les enregistrements seront de nouveau affichés.</translation>
    </message>
    <message>
        <source>The sort order names the field %1: it will be left out of it.</source>
        <translation>L&apos;ordre de tri nomme le champ %1 : il en sera retiré.</translation>
    </message>
    <message>
        <source>The saved look-up %1 names the field %2: it will not run until the field is back.</source>
        <translation>La recherche enregistrée %1 nomme le champ %2 : elle ne s&apos;exécutera plus tant que le champ ne sera pas revenu.</translation>
    </message>
    <message>
        <source>The look-up in force named the field %1: it is %2 now.</source>
        <translation>La recherche en cours nommait le champ %1 : il s&apos;appelle maintenant %2.</translation>
    </message>
    <message>
        <source>The sort order named the field %1: it is %2 now.</source>
        <translation>L&apos;ordre de tri nommait le champ %1 : il s&apos;appelle maintenant %2.</translation>
    </message>
    <message>
        <source>The report&apos;s fields named the field %1: it is %2 now.</source>
        <translation>Les champs du rapport nommaient le champ %1 : il s&apos;appelle maintenant %2.</translation>
    </message>
    <message>
        <source>The changes are not saved. Close and lose them ?</source>
        <translation>Les modifications ne sont pas enregistrées. Fermer et les perdre ?</translation>
    </message>
</context>
<context>
    <name>ChildMenu</name>
    <message>
        <source>&amp;Create DataBase</source>
        <translation>Créer une &amp;base de données</translation>
    </message>
    <message>
        <source>&amp;Choose Table</source>
        <translation>C&amp;hoisir une table</translation>
    </message>
    <message>
        <source>C&amp;reate Table</source>
        <translation>C&amp;réer une table</translation>
    </message>
    <message>
        <source>D&amp;elete Table</source>
        <translation>Supprimer une &amp;table</translation>
    </message>
    <message>
        <source>&amp;Join Tables</source>
        <translation>&amp;Joindre des tables</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <translation>&amp;Ajouter un enregistrement</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <extracomment>a verb: change the records</extracomment>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <extracomment>a verb: look up records</extracomment>
        <translation>R&amp;echercher</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>&amp;Save Change</source>
        <translation>Enre&amp;gistrer la modification</translation>
    </message>
    <message>
        <source>&amp;SetUp</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Custom Page</source>
        <translation>&amp;Page personnalisée</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>É&amp;tiquettes</translation>
    </message>
    <message>
        <source>&amp;Table List</source>
        <translation>&amp;Liste de la table</translation>
    </message>
    <message>
        <source>&amp;Print Report</source>
        <translation>&amp;Imprimer le rapport</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>&amp;Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Chercher dans l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importer un CSV...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Export &amp;Spreadsheet...</source>
        <translation>Exporter en feuille de ca&amp;lcul...</translation>
    </message>
    <message>
        <source>Import Sp&amp;readsheet...</source>
        <translation>Importer une feuille de &amp;calcul...</translation>
    </message>
    <message>
        <source>Connect to &amp;Server...</source>
        <translation>Se connecter à un &amp;serveur...</translation>
    </message>
    <message>
        <source>Copy DataBase to Server...</source>
        <translation>Copier la base de données sur un serveur...</translation>
    </message>
    <message>
        <source>Show &amp;All Records</source>
        <translation>&amp;Afficher tous les enregistrements</translation>
    </message>
    <message>
        <source>&amp;Restore a Safety Copy...</source>
        <translation>&amp;Restaurer une copie de sécurité...</translation>
    </message>
    <message>
        <source>S&amp;ort Records...</source>
        <translation>&amp;Trier les enregistrements...</translation>
    </message>
    <message>
        <source>Change &amp;Table...</source>
        <translation>Modifier la &amp;table...</translation>
    </message>
    <message>
        <source>&amp;Table View</source>
        <translation>&amp;Vue de la table</translation>
    </message>
    <message>
        <source>Sa&amp;ve Look-up...</source>
        <translation>&amp;Enregistrer la recherche...</translation>
    </message>
    <message>
        <source>Saved &amp;Look-ups...</source>
        <translation>&amp;Recherches enregistrées...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Défaire</translation>
    </message>
    <message>
        <source>&amp;Deleted Records...</source>
        <translation>Enregistrements &amp;supprimés...</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Langue...</translation>
    </message>
    <message>
        <source>&amp;DataBase</source>
        <translation>&amp;Base de données</translation>
    </message>
    <message>
        <source>R&amp;eports</source>
        <translation>&amp;Rapports</translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation>&amp;Imprimante</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>E&amp;xchange</source>
        <translation>É&amp;change</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Table</translation>
    </message>
</context>
<context>
    <name>ChooseDB</name>
    <message>
        <source>Choose DataBase</source>
        <translation>Choisir une base de données</translation>
    </message>
    <message>
        <source>DataBases</source>
        <translation>Bases de données</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No Forms are active</source>
        <translation>Aucune fenêtre n&apos;est active</translation>
    </message>
    <message>
        <source>No Active Form</source>
        <translation>Aucune fenêtre active</translation>
    </message>
    <message>
        <source>You may not change this table</source>
        <translation>Vous ne pouvez pas modifier cette table</translation>
    </message>
    <message>
        <source>You may not add records to this table</source>
        <translation>Vous ne pouvez pas ajouter d&apos;enregistrements à cette table</translation>
    </message>
    <message>
        <source>You may not change the records of this table</source>
        <translation>Vous ne pouvez pas modifier les enregistrements de cette table</translation>
    </message>
    <message>
        <source>You may not delete records of this table</source>
        <translation>Vous ne pouvez pas supprimer d&apos;enregistrements de cette table</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Ajouter un enregistrement</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Modifier l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Change Records</source>
        <translation>Modifier des enregistrements</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Supprimer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>Aucun enregistrement en cours</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Aucun enregistrement</translation>
    </message>
</context>
<context>
    <name>CommonProcedures</name>
    <message>
        <source>Must Choose DataBase !</source>
        <translation>Il faut choisir une base de données !</translation>
    </message>
    <message>
        <source>Must Choose DataBase</source>
        <translation>Il faut choisir une base de données</translation>
    </message>
    <message>
        <source>No DataBase</source>
        <translation>Aucune base de données</translation>
    </message>
    <message>
        <source>Must Choose Table !</source>
        <translation>Il faut choisir une table !</translation>
    </message>
    <message>
        <source>Must Choose Table</source>
        <translation>Il faut choisir une table</translation>
    </message>
    <message>
        <source>No Table</source>
        <translation>Aucune table</translation>
    </message>
    <message>
        <source>The Data in field  &apos;%1&apos; Is of the wrong type</source>
        <translation>Les données du champ  « %1 » ne sont pas du bon type</translation>
    </message>
    <message>
        <source>Type MisMatch</source>
        <translation>Type incompatible</translation>
    </message>
    <message>
        <source>Dates are typed as %1 (%2) or as 2026-12-31</source>
        <translation>Les dates se tapent sous la forme %1 (%2) ou 2026-12-31</translation>
    </message>
</context>
<context>
    <name>ConnectServerWindow</name>
    <message>
        <source>Sa&amp;ved :</source>
        <translation>Enregi&amp;strées :</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Server :</source>
        <translation>Ser&amp;veur :</translation>
    </message>
    <message>
        <source>P&amp;ort :</source>
        <translation>P&amp;ort :</translation>
    </message>
    <message>
        <source>&amp;DataBase :</source>
        <translation>&amp;Base de données :</translation>
    </message>
    <message>
        <source>&amp;User :</source>
        <translation>&amp;Utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Encryption :</source>
        <translation>&amp;Chiffrement :</translation>
    </message>
    <message>
        <source>If the server offers it</source>
        <translation>Si le serveur le propose</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatoire</translation>
    </message>
    <message>
        <source>Required, and check the server&apos;s identity</source>
        <translation>Obligatoire, et vérifier l&apos;identité du serveur</translation>
    </message>
    <message>
        <source>&amp;CA file :</source>
        <translation>&amp;Fichier CA :</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>C&amp;hoisir...</translation>
    </message>
    <message>
        <source>Pass&amp;word :</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>Remember the password in the desktop &amp;keyring</source>
        <translation>Retenir le mot de passe dans le &amp;trousseau du bureau</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 The password stays in memory only.</source>
        <extracomment>%1 is why the keyring cannot be used, a whole sentence</extracomment>
        <translation>%1 Le mot de passe reste en mémoire seulement.</translation>
    </message>
    <message>
        <source>The password was not kept: %1 It stays in memory until Filemint ends.</source>
        <translation>Le mot de passe n&apos;a pas été conservé : %1 Il reste en mémoire jusqu&apos;à la fin de Filemint.</translation>
    </message>
    <message>
        <source>The server asks for the password of %1.</source>
        <translation>Le serveur demande le mot de passe de %1.</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Fichier CA</translation>
    </message>
    <message>
        <source>Certificates (*.crt *.pem *.cer);;All files (*)</source>
        <translation>Certificats (*.crt *.pem *.cer);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connexion à %1...</translation>
    </message>
    <message>
        <source>The server refused the password kept in the keyring; type it.</source>
        <translation>Le serveur a refusé le mot de passe conservé dans le trousseau ; tapez-le.</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>The file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Le fichier « %1 » ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Le fichier « %1 » ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>this is not a text file (it holds control characters), so it cannot be read as CSV.</source>
        <translation>ce n&apos;est pas un fichier texte (il contient des caractères de contrôle), il ne peut donc pas être lu comme CSV.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>a quoted field is not closed.</source>
        <translation>un champ entre guillemets n&apos;est pas fermé.</translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1.</source>
        <translation>du texte suit le guillemet fermant du champ %1.</translation>
    </message>
</context>
<context>
    <name>CsvTransfer</name>
    <message>
        <source>is not a date</source>
        <translation>n&apos;est pas une date</translation>
    </message>
    <message>
        <source>is not Yes or No</source>
        <translation>n&apos;est ni Oui ni Non</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>is out of the field&apos;s range</source>
        <translation>sort des limites du champ</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>has more than four decimals</source>
        <translation>a plus de quatre décimales</translation>
    </message>
    <message>
        <source>is longer than the field&apos;s %1 characters</source>
        <translation>dépasse les %1 caractères du champ</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;. The error:</source>
        <translation>Rien n&apos;a été importé de « %1 ». L&apos;erreur :</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;. The first errors:</source>
        <translation>Rien n&apos;a été importé de « %1 ». Les premières erreurs :</translation>
    </message>
    <message>
        <source>
(and more)</source>
        <translation>
(et d&apos;autres)</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>sheet %1, row %2</source>
        <translation>feuille %1, ligne %2</translation>
    </message>
    <message>
        <source>Sheet %1, row %2</source>
        <translation>Feuille %1, ligne %2</translation>
    </message>
    <message>
        <source>field %1: &quot;%2&quot; %3</source>
        <extracomment>%3 says what is wrong with the value, e.g. &quot;is not a date&quot;</extracomment>
        <translation>champ %1 : « %2 » %3</translation>
    </message>
    <message>
        <source>column %1, field %2: &quot;%3&quot; %4</source>
        <extracomment>%4 says what is wrong with the value, e.g. &quot;is not a date&quot;</extracomment>
        <translation>colonne %1, champ %2 : « %3 » %4</translation>
    </message>
    <message>
        <source>%1: %2 fields where the header has %3.</source>
        <translation>%1 : %2 champs alors que l&apos;en-tête en a %3.</translation>
    </message>
    <message>
        <source>Record %1, field %2 holds binary data, which a CSV file cannot hold. Nothing was exported to &quot;%3&quot;.</source>
        <translation>L&apos;enregistrement %1, champ %2, contient des données binaires, qu&apos;un fichier CSV ne peut pas contenir. Rien n&apos;a été exporté vers « %3 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: it has no header line with the field names.</source>
        <translation>« %1 » est vide : il n&apos;a pas de ligne d&apos;en-tête avec les noms des champs.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the file has %2 columns; a table holds at most %3 fields.</source>
        <translation>« %1 » : le fichier a %2 colonnes ; une table contient au plus %3 champs.</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Champ %1</translation>
    </message>
    <message>
        <source>The new table would have %1 fields with its ID counter; a table holds at most %2 fields. Nothing was imported.</source>
        <translation>La nouvelle table aurait %1 champs avec son compteur ID ; une table contient au plus %2 champs. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Record %1, %2: %3 fields where the header has %4.</source>
        <translation>Enregistrement %1, %2 : %3 champs alors que l&apos;en-tête en a %4.</translation>
    </message>
    <message>
        <source>Record %1, %2, %3.</source>
        <translation>Enregistrement %1, %2, %3.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Record %1, %2: %3</source>
        <translation>Enregistrement %1, %2 : %3</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Le fichier « %1 » ne peut pas être écrit : %2.</translation>
    </message>
</context>
<context>
    <name>CsvWriter</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Le fichier « %1 » ne peut pas être écrit : %2.</translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation>Le fichier ne peut pas être écrit : %1.</translation>
    </message>
</context>
<context>
    <name>CurrentPlace</name>
    <message>
        <source>%1 (encrypted)</source>
        <translation>%1 (chiffrée)</translation>
    </message>
    <message>
        <source>%1 - read only</source>
        <translation>%1 - lecture seule</translation>
    </message>
</context>
<context>
    <name>CustomPageReport</name>
    <message>
        <source>custom page</source>
        <extracomment>What is printed, after the table&apos;s name: in the print question and the proposed file name (&quot;Customers custom page.pdf&quot;).</extracomment>
        <translation>page personnalisée</translation>
    </message>
    <message>
        <source>Printing the custom page...</source>
        <translation>Impression de la page personnalisée...</translation>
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
    <message>
        <source>%1 was changed by another user while you typed.

Yours: %2
Theirs: %3
Both started from: %4

Yes keeps yours, No keeps theirs, Cancel goes back to your typing.</source>
        <translation>%1 a été modifié par un autre utilisateur pendant votre saisie.

Votre valeur : %2
Sa valeur : %3
Valeur de départ : %4

Oui garde la vôtre, Non garde la sienne, Annuler revient à votre saisie.</translation>
    </message>
    <message>
        <source>Merged with another user&apos;s change to %1</source>
        <translation>Fusionné avec la modification de %1 par un autre utilisateur</translation>
    </message>
</context>
<context>
    <name>DatabaseCopy</name>
    <message>
        <source>The server database %1 is not empty: it holds the table %2. A database is copied only into an empty one, so that nothing there is mixed with it or overwritten.</source>
        <translation>La base de données %1 du serveur n&apos;est pas vide : elle contient la table %2. Une base de données n&apos;est copiée que dans une base vide, pour que rien n&apos;y soit mélangé ni écrasé.</translation>
    </message>
    <message>
        <source>The server database %1 is not empty: it holds the tables %2. A database is copied only into an empty one, so that nothing there is mixed with it or overwritten.</source>
        <translation>La base de données %1 du serveur n&apos;est pas vide : elle contient les tables %2. Une base de données n&apos;est copiée que dans une base vide, pour que rien n&apos;y soit mélangé ni écrasé.</translation>
    </message>
    <message>
        <source>The field %1 of the table %2 holds binary data, which cannot be copied to a server. Nothing was copied.</source>
        <translation>Le champ %1 de la table %2 contient des données binaires, qui ne peuvent pas être copiées sur un serveur. Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>Table %1, record %2, field %3 holds binary data, which cannot be copied to a server. Nothing was copied.</source>
        <translation>Le champ %3 de l&apos;enregistrement %2 de la table %1 contient des données binaires, qui ne peuvent pas être copiées sur un serveur. Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>Table %1, record %2, field %3: &quot;%4&quot; cannot be stored on the server (%5) Nothing was copied.</source>
        <translation>Table %1, enregistrement %2, champ %3 : « %4 » ne peut pas être stocké sur le serveur (%5) Rien n&apos;a été copié.</translation>
    </message>
</context>
<context>
    <name>DeletedRecordsWindow</name>
    <message>
        <source>Deleted Records</source>
        <translation>Enregistrements supprimés</translation>
    </message>
    <message>
        <source>(binary data)</source>
        <translation>(données binaires)</translation>
    </message>
    <message>
        <source>Records deleted from %1, the last deleted first:</source>
        <translation>Enregistrements supprimés de %1, le dernier supprimé en premier :</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Empty the Bin</source>
        <translation>&amp;Vider la corbeille</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Deleted</source>
        <extracomment>Column heading: when the record was deleted.</extracomment>
        <translation>Supprimé le</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Record %1 is back.</source>
        <translation>L&apos;enregistrement %1 est revenu.</translation>
    </message>
    <message>
        <source>Record %1 is back as record %2: another record has its old ID now.</source>
        <translation>L&apos;enregistrement %1 est revenu comme enregistrement %2 : un autre enregistrement a maintenant son ancien ID.</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted record(s) of %1 restored</source>
        <translation>
            <numerusform>%n enregistrement supprimé de %1 restauré</numerusform>
            <numerusform>%n enregistrements supprimés de %1 restaurés</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget the %1 deleted records of %2? They can then no longer be restored or taken back with Undo.</source>
        <translation>Oublier les %1 enregistrements supprimés de %2 ? Ils ne pourront plus être restaurés ni récupérés avec Défaire.</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Table %1 (tables of this database cannot be changed)</source>
        <translation>Table %1 (les tables de cette base de données ne peuvent pas être modifiées)</translation>
    </message>
    <message>
        <source>Field: %1 (%2)</source>
        <translation>Champ : %1 (%2)</translation>
    </message>
    <message>
        <source>a look-up holds a record ID</source>
        <translation>une recherche contient un ID d&apos;enregistrement</translation>
    </message>
    <message>
        <source>no table %1 to look up</source>
        <translation>aucune table %1 où chercher</translation>
    </message>
    <message>
        <source>the table %1 has no counter field</source>
        <translation>la table %1 n&apos;a pas de champ compteur</translation>
    </message>
    <message>
        <source>the table %1 has no field %2</source>
        <translation>la table %1 n&apos;a pas de champ %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <extracomment>%1 is what the name belongs to (Table, Field or Index), %2 the name, %3 the reason</extracomment>
        <translation>%1 « %2 » : %3</translation>
    </message>
    <message>
        <source>the name is empty.</source>
        <translation>le nom est vide.</translation>
    </message>
    <message>
        <source>the name begins with a blank.</source>
        <translation>le nom commence par un blanc.</translation>
    </message>
    <message>
        <source>the name is longer than 64 characters.</source>
        <translation>le nom dépasse 64 caractères.</translation>
    </message>
    <message>
        <source>the name holds a control character.</source>
        <translation>le nom contient un caractère de contrôle.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Field: %1</source>
        <translation>Champ : %1</translation>
    </message>
    <message>
        <source>Field: %1 (a table has one counter field)</source>
        <translation>Champ : %1 (une table a un seul champ compteur)</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>The database file was not found.</source>
        <translation>Le fichier de base de données est introuvable.</translation>
    </message>
    <message>
        <source>The path names a folder, not a database file.</source>
        <translation>Le chemin désigne un dossier, pas un fichier de base de données.</translation>
    </message>
    <message>
        <source>The file is not a database.</source>
        <translation>Le fichier n&apos;est pas une base de données.</translation>
    </message>
    <message>
        <source>The database file is damaged.</source>
        <translation>Le fichier de base de données est endommagé.</translation>
    </message>
    <message>
        <source>A file of that name already exists.</source>
        <translation>Un fichier de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>The database file cannot be created.</source>
        <translation>Le fichier de base de données ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The database is read-only; it cannot be changed.</source>
        <translation>La base de données est en lecture seule ; elle ne peut pas être modifiée.</translation>
    </message>
    <message>
        <source>The database is in use by another program. Try again in a moment.</source>
        <translation>La base de données est utilisée par un autre programme. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The database file cannot be read or written.</source>
        <translation>Le fichier de base de données ne peut être ni lu ni écrit.</translation>
    </message>
    <message>
        <source>The path is not valid.</source>
        <translation>Le chemin n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>Aucune base de données n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>The path leads round a loop of symbolic links.</source>
        <translation>Le chemin tourne en boucle à travers des liens symboliques.</translation>
    </message>
    <message>
        <source>The folder that holds the database is read-only, so the database cannot be changed.</source>
        <translation>Le dossier qui contient la base de données est en lecture seule, la base de données ne peut donc pas être modifiée.</translation>
    </message>
    <message>
        <source>The database server cannot be reached: it is not running, or the host or port is wrong.</source>
        <translation>Le serveur de base de données est injoignable : il n&apos;est pas démarré, ou l&apos;hôte ou le port est incorrect.</translation>
    </message>
    <message>
        <source>The database server refused the login: check the user name and the password.</source>
        <translation>Le serveur de base de données a refusé la connexion : vérifiez le nom d&apos;utilisateur et le mot de passe.</translation>
    </message>
    <message>
        <source>The database server asks for a password.</source>
        <translation>Le serveur de base de données demande un mot de passe.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost. Try again when the server is back; move to the record again to see whether the last change was stored.</source>
        <translation>La connexion au serveur de base de données a été perdue. Réessayez quand le serveur sera revenu ; revenez sur l&apos;enregistrement pour voir si la dernière modification a été stockée.</translation>
    </message>
    <message>
        <source>The database was not found on the server.</source>
        <translation>La base de données est introuvable sur le serveur.</translation>
    </message>
    <message>
        <source>The database file was replaced, moved or deleted by another program; open it again.</source>
        <translation>Le fichier de base de données a été remplacé, déplacé ou supprimé par un autre programme ; ouvrez-le de nouveau.</translation>
    </message>
    <message>
        <source>The connection to the database server cannot be encrypted as chosen, so nothing was sent to it:</source>
        <translation>La connexion au serveur de base de données ne peut pas être chiffrée comme demandé, rien ne lui a donc été envoyé :</translation>
    </message>
    <message>
        <source>The table does not exist.</source>
        <translation>La table n&apos;existe pas.</translation>
    </message>
    <message>
        <source>A table of that name already exists.</source>
        <translation>Une table de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation>Le nom n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The field does not exist.</source>
        <translation>Le champ n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Two fields have the same name.</source>
        <translation>Deux champs ont le même nom.</translation>
    </message>
    <message>
        <source>The field type is not valid.</source>
        <translation>Le type de champ n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The field size is not valid.</source>
        <translation>La taille du champ n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>An index of that name already exists.</source>
        <translation>Un index de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>The index names a field the table lacks.</source>
        <translation>L&apos;index nomme un champ que la table n&apos;a pas.</translation>
    </message>
    <message>
        <source>The table has no fields.</source>
        <translation>La table n&apos;a aucun champ.</translation>
    </message>
    <message>
        <source>The table has been changed by another program; choose the table again.</source>
        <translation>La table a été modifiée par un autre programme ; choisissez de nouveau la table.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Aucun enregistrement en cours.</translation>
    </message>
    <message>
        <source>The records cannot be changed.</source>
        <translation>Les enregistrements ne peuvent pas être modifiés.</translation>
    </message>
    <message>
        <source>No record is being changed or added.</source>
        <translation>Aucun enregistrement n&apos;est en cours de modification ou d&apos;ajout.</translation>
    </message>
    <message>
        <source>The record has been deleted.</source>
        <translation>L&apos;enregistrement a été supprimé.</translation>
    </message>
    <message>
        <source>Data type mismatch.</source>
        <translation>Types de données incompatibles.</translation>
    </message>
    <message>
        <source>The value is too large or too small for the field.</source>
        <translation>La valeur est trop grande ou trop petite pour le champ.</translation>
    </message>
    <message>
        <source>The text is longer than the field allows.</source>
        <translation>Le texte est plus long que le champ ne le permet.</translation>
    </message>
    <message>
        <source>The field holds whole numbers only.</source>
        <translation>Le champ ne contient que des nombres entiers.</translation>
    </message>
    <message>
        <source>The field holds at most four decimal places.</source>
        <translation>Le champ contient au plus quatre décimales.</translation>
    </message>
    <message>
        <source>The record breaks a rule of the table.</source>
        <translation>L&apos;enregistrement enfreint une règle de la table.</translation>
    </message>
    <message>
        <source>The record has been changed by another program; nothing was written. Move to the record again to see it.</source>
        <translation>L&apos;enregistrement a été modifié par un autre programme ; rien n&apos;a été écrit. Revenez sur l&apos;enregistrement pour le voir.</translation>
    </message>
    <message>
        <source>The record has been changed by another user; nothing was written. Move to the record again to see it.</source>
        <translation>L&apos;enregistrement a été modifié par un autre utilisateur ; rien n&apos;a été écrit. Revenez sur l&apos;enregistrement pour le voir.</translation>
    </message>
    <message>
        <source>The record has been changed since, by another user or another program; the change is not taken back, so theirs is not lost.</source>
        <translation>L&apos;enregistrement a été modifié depuis, par un autre utilisateur ou un autre programme ; la modification n&apos;est pas défaite, pour que la leur ne soit pas perdue.</translation>
    </message>
    <message>
        <source>The table of changes (filemint_history) has been altered by another program; nothing can be taken back from it.</source>
        <translation>La table des modifications (filemint_history) a été altérée par un autre programme ; rien ne peut y être défait.</translation>
    </message>
    <message>
        <source>Reading the records was cancelled.</source>
        <translation>La lecture des enregistrements a été annulée.</translation>
    </message>
    <message>
        <source>Syntax error in the statement.</source>
        <translation>Erreur de syntaxe dans l&apos;instruction.</translation>
    </message>
    <message>
        <source>The statement names a table that does not exist.</source>
        <translation>L&apos;instruction nomme une table qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The statement names a field that does not exist.</source>
        <translation>L&apos;instruction nomme un champ qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The database engine met an unexpected error.</source>
        <translation>Le moteur de base de données a rencontré une erreur inattendue.</translation>
    </message>
    <message>
        <source>Unknown database error.</source>
        <translation>Erreur de base de données inconnue.</translation>
    </message>
    <message>
        <source>At position %1: %2</source>
        <translation>À la position %1 : %2</translation>
    </message>
    <message>
        <source>the text that starts here has no closing apostrophe.</source>
        <translation>le texte qui commence ici n&apos;a pas d&apos;apostrophe fermante.</translation>
    </message>
    <message>
        <source>the name that starts here has no closing &quot;]&quot;.</source>
        <translation>le nom qui commence ici n&apos;a pas de « ] » fermant.</translation>
    </message>
    <message>
        <source>the brackets hold no name.</source>
        <translation>les crochets ne contiennent aucun nom.</translation>
    </message>
    <message>
        <source>the statement ends</source>
        <translation>la fin de l&apos;instruction</translation>
    </message>
    <message>
        <source>the text &apos;%1&apos;</source>
        <translation>le texte « %1 »</translation>
    </message>
    <message>
        <source>%1 where %2 was expected.</source>
        <translation>%1 là où %2 était attendu.</translation>
    </message>
    <message>
        <source>The field %1 cannot be compared with &apos;%2&apos;.</source>
        <translation>Le champ %1 ne peut pas être comparé à « %2 ».</translation>
    </message>
    <message>
        <source>a table name</source>
        <translation>un nom de table</translation>
    </message>
    <message>
        <source>a field name</source>
        <translation>un nom de champ</translation>
    </message>
    <message>
        <source>&quot;,&quot;, &quot;ASC&quot;, &quot;DESC&quot; or the end of the statement</source>
        <translation>« , », « ASC », « DESC » ou la fin de l&apos;instruction</translation>
    </message>
    <message>
        <source>a comparison (=, &lt;&gt;, &gt;, &lt;, LIKE or NOT LIKE)</source>
        <translation>une comparaison (=, &lt;&gt;, &gt;, &lt;, LIKE ou NOT LIKE)</translation>
    </message>
    <message>
        <source>a value in apostrophes</source>
        <translation>une valeur entre apostrophes</translation>
    </message>
    <message>
        <source>the statement has more than %1 criteria.</source>
        <translation>l&apos;instruction a plus de %1 critères.</translation>
    </message>
    <message>
        <source>&quot;And&quot;, &quot;Or&quot; or the end of the statement</source>
        <translation>« And », « Or » ou la fin de l&apos;instruction</translation>
    </message>
    <message>
        <source>(no server address)</source>
        <translation>(aucune adresse de serveur)</translation>
    </message>
    <message>
        <source>Index %1: field %2</source>
        <translation>Index %1 : champ %2</translation>
    </message>
    <message>
        <source>A saved look-up is called &quot;%1&quot; already.</source>
        <translation>Une recherche enregistrée s&apos;appelle déjà « %1 ».</translation>
    </message>
    <message>
        <source>Table %1 (on a server the fields keep their order; a new one goes last)</source>
        <translation>Table %1 (sur un serveur, les champs gardent leur ordre ; un nouveau champ va en dernier)</translation>
    </message>
    <message>
        <source>Table %1 (no key to convert its records by)</source>
        <translation>Table %1 (aucune clé pour convertir ses enregistrements)</translation>
    </message>
    <message>
        <source>The table %1 has no record ids to sort by.</source>
        <translation>La table %1 n&apos;a pas d&apos;ID d&apos;enregistrement pour trier.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; has no integer primary key: its records can be browsed here but not changed.</source>
        <translation>La table « %1 » n&apos;a pas de clé primaire entière : ses enregistrements peuvent être parcourus ici, mais pas modifiés.</translation>
    </message>
    <message>
        <source>the name is longer than the server takes (63 bytes in UTF-8).</source>
        <translation>le nom est plus long que ce que le serveur accepte (63 octets en UTF-8).</translation>
    </message>
    <message>
        <source>the name is reserved for the engine.</source>
        <translation>le nom est réservé au moteur.</translation>
    </message>
    <message>
        <source>Field: %1 (a counter field is a long integer)</source>
        <translation>Champ : %1 (un champ compteur est un entier long)</translation>
    </message>
    <message>
        <source>Field: %1 (text holds 1 to 255 characters)</source>
        <translation>Champ : %1 (un texte contient de 1 à 255 caractères)</translation>
    </message>
    <message>
        <source>Field: %1 (type %2)</source>
        <translation>Champ : %1 (type %2)</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is made out to &quot;%1&quot;, not to &quot;%2&quot; as typed. Type the server&apos;s name as its certificate has it.</source>
        <translation>le certificat du serveur est établi au nom de « %1 », et non de « %2 » comme tapé. Tapez le nom du serveur tel que son certificat l&apos;indique.</translation>
    </message>
    <message>
        <source>the server does not offer encryption.</source>
        <translation>le serveur ne propose pas de chiffrement.</translation>
    </message>
    <message>
        <source>the CA file &quot;%1&quot; cannot be read.</source>
        <translation>le fichier CA « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not signed by the CA file chosen, so the server may not be the one it claims to be.</source>
        <translation>le certificat du serveur n&apos;est pas signé par le fichier CA choisi, le serveur n&apos;est donc peut-être pas celui qu&apos;il prétend être.</translation>
    </message>
    <message>
        <source>(the server is still answering another request)</source>
        <translation>(le serveur répond encore à une autre requête)</translation>
    </message>
    <message>
        <source>(out of memory)</source>
        <translation>(mémoire insuffisante)</translation>
    </message>
    <message>
        <source>(the server did not answer)</source>
        <translation>(le serveur n&apos;a pas répondu)</translation>
    </message>
    <message>
        <source>Field: %1 (the server cannot store the character NUL)</source>
        <translation>Champ : %1 (le serveur ne peut pas stocker le caractère NUL)</translation>
    </message>
    <message>
        <source>(no record set is open)</source>
        <translation>(aucun jeu d&apos;enregistrements n&apos;est ouvert)</translation>
    </message>
    <message>
        <source>Field: #%1</source>
        <translation>Champ : n° %1</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>le fichier est manquant</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>(position %1; the set has %2 records)</source>
        <translation>(position %1 ; le jeu a %2 enregistrements)</translation>
    </message>
    <message>
        <source>(table %1)</source>
        <translation>(table %1)</translation>
    </message>
    <message>
        <source>(no file name)</source>
        <translation>(aucun nom de fichier)</translation>
    </message>
    <message>
        <source>(file %1)</source>
        <translation>(fichier %1)</translation>
    </message>
    <message>
        <source>Index: %1, field: %2</source>
        <translation>Index : %1, champ : %2</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: the engine&apos;s own tables cannot be deleted.</source>
        <translation>Table « %1 » : les tables propres au moteur ne peuvent pas être supprimées.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: the engine&apos;s own tables cannot be changed.</source>
        <translation>Table « %1 » : les tables propres au moteur ne peuvent pas être modifiées.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; has no record ids the engine can use.</source>
        <translation>La table « %1 » n&apos;a pas d&apos;ID d&apos;enregistrement utilisable par le moteur.</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; is stored without record ids (WITHOUT ROWID): its records can be browsed here but not changed.</source>
        <translation>La table « %1 » est stockée sans ID d&apos;enregistrement (WITHOUT ROWID) : ses enregistrements peuvent être parcourus ici, mais pas modifiés.</translation>
    </message>
    <message>
        <source>Field: %1 (it holds binary data)</source>
        <translation>Champ : %1 (il contient des données binaires)</translation>
    </message>
    <message>
        <source>%1 was not created.</source>
        <translation>%1 n&apos;a pas été créé.</translation>
    </message>
    <message>
        <source>(folder %1)</source>
        <translation>(dossier %1)</translation>
    </message>
    <message>
        <source>Table %1 (its definition cannot be rewritten)</source>
        <translation>Table %1 (sa définition ne peut pas être réécrite)</translation>
    </message>
    <message>
        <source>Trigger %1 names the field %2</source>
        <translation>Le déclencheur %1 nomme le champ %2</translation>
    </message>
    <message>
        <source>View %1 would no longer work</source>
        <translation>La vue %1 ne fonctionnerait plus</translation>
    </message>
    <message>
        <source>Foreign key of %1</source>
        <translation>Clé étrangère de %1</translation>
    </message>
    <message>
        <source>Field: %1 (the counter field keeps its type)</source>
        <translation>Champ : %1 (le champ compteur garde son type)</translation>
    </message>
    <message>
        <source>Field: %1 (the counter field stays)</source>
        <translation>Champ : %1 (le champ compteur reste)</translation>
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
    <name>ExchangeCommands</name>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt)</source>
        <translation>Fichiers CSV (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>Importer une feuille de calcul</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx *.ods)</source>
        <translation>Feuilles de calcul (*.xlsx *.ods)</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Écriture de %1...</translation>
    </message>
    <message>
        <source>%1 record exported to %2.</source>
        <translation>%1 enregistrement exporté vers %2.</translation>
    </message>
    <message>
        <source>%1 records exported to %2.</source>
        <translation>%1 enregistrements exportés vers %2.</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 was not written.</source>
        <translation>L&apos;exportation a été annulée ; %1 n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export Spreadsheet</source>
        <translation>Exporter en feuille de calcul</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Classeurs Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>Feuilles de calcul OpenDocument (*.ods)</translation>
    </message>
</context>
<context>
    <name>FAB</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1, Version %2</source>
        <translation>%1, version %2</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <translation>Copyright © %1 %2</translation>
    </message>
</context>
<context>
    <name>FieldTypeNames</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Monétaire</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Réel simple</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Entier long</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Oui/Non</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Réel double</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Octet</translation>
    </message>
    <message>
        <source>Look-up</source>
        <translation>Recherche</translation>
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
    <message>
        <source>Define Table</source>
        <translation>Définir la table</translation>
    </message>
    <message>
        <source>Table Definition</source>
        <translation>Définition de la table</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Nom du champ</translation>
    </message>
    <message>
        <source>Field Type</source>
        <translation>Type du champ</translation>
    </message>
    <message>
        <source>Field Length</source>
        <translation>Longueur du champ</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indexé</translation>
    </message>
    <message>
        <source>Add Fields</source>
        <translation>Ajouter des champs</translation>
    </message>
    <message>
        <source>Save Fields</source>
        <translation>Enregistrer les champs</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Delete Table</source>
        <translation>Supprimer une &amp;table</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Rapports</translation>
    </message>
    <message>
        <source>Lenth</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Must Name Field</source>
        <translation>Il faut nommer le champ</translation>
    </message>
    <message>
        <source>Unamed Field</source>
        <translation>Champ sans nom</translation>
    </message>
    <message>
        <source>Must Choose DataType</source>
        <translation>Il faut choisir un type de données</translation>
    </message>
    <message>
        <source>No Data Type</source>
        <translation>Aucun type de données</translation>
    </message>
    <message>
        <source>Must Set Field Lenth</source>
        <translation>Il faut indiquer la longueur du champ</translation>
    </message>
    <message>
        <source>No Lenth Set</source>
        <translation>Aucune longueur indiquée</translation>
    </message>
    <message>
        <source>Maximum Number of Fields Reached</source>
        <translation>Nombre maximal de champs atteint</translation>
    </message>
    <message>
        <source>Maxed Out !</source>
        <translation>Maximum atteint !</translation>
    </message>
    <message>
        <source>The Length of field &apos;%1&apos; must be from -32768 to 32767</source>
        <translation>La longueur du champ « %1 » doit aller de -32768 à 32767</translation>
    </message>
    <message>
        <source>The Length of field &apos;%1&apos; must be from 1 to 255</source>
        <translation>La longueur du champ « %1 » doit aller de 1 à 255</translation>
    </message>
    <message>
        <source>   %1  Has been created !</source>
        <translation>   %1  a été créée !</translation>
    </message>
    <message>
        <source>The fields are not saved. Close and lose them ?</source>
        <translation>Les champs ne sont pas enregistrés. Fermer et les perdre ?</translation>
    </message>
</context>
<context>
    <name>Form11</name>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Filemint !</source>
        <translation>Filemint !</translation>
    </message>
    <message>
        <source>Table List Report</source>
        <translation>Rapport Liste de la table</translation>
    </message>
    <message>
        <source>Field Names</source>
        <translation>Noms des champs</translation>
    </message>
    <message>
        <source>Choose Fields</source>
        <translation>Choisir les champs</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>Lancer le rapport</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>Lancer une recherche</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Aide !</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Print Order</source>
        <translation>Ordre d&apos;impression</translation>
    </message>
    <message>
        <source>Fields Selected</source>
        <translation>Champs choisis</translation>
    </message>
    <message>
        <source>Custom Page Report</source>
        <translation>Rapport Page personnalisée</translation>
    </message>
    <message>
        <source>Label Report</source>
        <translation>Rapport Étiquettes</translation>
    </message>
    <message>
        <source>No more than %1 fields can be picked; this one is left out.</source>
        <translation>Vous ne pouvez pas choisir plus de %1 champs ; celui-ci est laissé de côté.</translation>
    </message>
    <message>
        <source>Too Many Fields</source>
        <translation>Trop de champs</translation>
    </message>
    <message>
        <source>Must Choose Fields</source>
        <translation>Il faut choisir des champs</translation>
    </message>
    <message>
        <source>No Fields</source>
        <translation>Aucun champ</translation>
    </message>
    <message>
        <source>Must Choose Report Type !</source>
        <translation>Il faut choisir un type de rapport !</translation>
    </message>
    <message>
        <source>No Type Choosen</source>
        <translation>Aucun type choisi</translation>
    </message>
</context>
<context>
    <name>Form12</name>
    <message>
        <source>Report Set-Up</source>
        <translation>Paramètres du rapport</translation>
    </message>
    <message>
        <source>Report Type :</source>
        <translation>Type de rapport :</translation>
    </message>
    <message>
        <source> Table List</source>
        <translation> Liste de la table</translation>
    </message>
    <message>
        <source> Custom Page</source>
        <translation> Page personnalisée</translation>
    </message>
    <message>
        <source>  Labels</source>
        <translation>  Étiquettes</translation>
    </message>
    <message>
        <source>Include :</source>
        <translation>Inclure :</translation>
    </message>
    <message>
        <source>  Report Date</source>
        <translation>  Date du rapport</translation>
    </message>
    <message>
        <source>  Report Title</source>
        <translation>  Titre du rapport</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Must Choose Report Type !</source>
        <translation>Il faut choisir un type de rapport !</translation>
    </message>
    <message>
        <source>No Type Choosen</source>
        <translation>Aucun type choisi</translation>
    </message>
</context>
<context>
    <name>Form13</name>
    <message>
        <source>Report Printing</source>
        <translation>Impression du rapport</translation>
    </message>
    <message>
        <source>Filemint !</source>
        <translation>Filemint !</translation>
    </message>
    <message>
        <source>Print Table List</source>
        <translation>Imprimer la liste de la table</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>There are no records to show.</source>
        <translation>Il n&apos;y a aucun enregistrement à afficher.</translation>
    </message>
    <message>
        <source>No Records</source>
        <translation>Aucun enregistrement</translation>
    </message>
</context>
<context>
    <name>Form14</name>
    <message>
        <source>Filemint Label Print</source>
        <translation>Impression d&apos;étiquettes Filemint</translation>
    </message>
    <message>
        <source>Print On Line %1 :</source>
        <translation>Imprimer sur la ligne %1 :</translation>
    </message>
    <message>
        <source>Line %1 prints as</source>
        <translation>La ligne %1 s&apos;imprime en</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Line %1 is a barcode, and barcodes print on a sheet of label stock only.
Choose a sheet, or print line %1 as text.</source>
        <translation>La ligne %1 est un code-barres, et les codes-barres ne s&apos;impriment que sur une planche d&apos;étiquettes.
Choisissez une planche, ou imprimez la ligne %1 en texte.</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
</context>
<context>
    <name>Form15</name>
    <message>
        <source>Label Report</source>
        <translation>Rapport Étiquettes</translation>
    </message>
    <message>
        <source>Number of Labels across :</source>
        <translation>Nombre d&apos;étiquettes en largeur :</translation>
    </message>
    <message>
        <source>Tab - Spaces Across:</source>
        <translation>Tabulation - espaces en largeur :</translation>
    </message>
    <message>
        <source>Number of Lines Between</source>
        <translation>Nombre de lignes entre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Must Enter # Across !</source>
        <translation>Il faut indiquer le nombre en largeur !</translation>
    </message>
    <message>
        <source>Must Enter # Spaces !</source>
        <translation>Il faut indiquer le nombre d&apos;espaces !</translation>
    </message>
    <message>
        <source>Must Enter # Lines !</source>
        <translation>Il faut indiquer le nombre de lignes !</translation>
    </message>
    <message>
        <source>Missing Number</source>
        <translation>Nombre manquant</translation>
    </message>
</context>
<context>
    <name>Form18</name>
    <message>
        <source>Create DataBase</source>
        <translation>Créer une base de données</translation>
    </message>
    <message>
        <source>Current Data Directory :</source>
        <translation>Répertoire des données actuel :</translation>
    </message>
    <message>
        <source>Name for New DataBase:</source>
        <translation>Nom de la nouvelle base de données :</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Define Table ?</source>
        <translation>Définir une table ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Do you wish to change this ?</source>
        <translation>Voulez-vous changer ceci ?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>&amp;Create DataBase</source>
        <translation>Créer une &amp;base de données</translation>
    </message>
    <message>
        <source>C&amp;hoose Table</source>
        <translation>C&amp;hoisir une table</translation>
    </message>
    <message>
        <source>Delete &amp;Table</source>
        <translation>Supprimer une &amp;table</translation>
    </message>
    <message>
        <source>Cha&amp;nge</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nom non valide</translation>
    </message>
    <message>
        <source>Cannot use &apos;.&apos; in file name</source>
        <translation>Impossible d&apos;utiliser « . » dans un nom de fichier</translation>
    </message>
    <message>
        <source>Cannot use &apos;%1&apos; in file name</source>
        <translation>Impossible d&apos;utiliser « %1 » dans un nom de fichier</translation>
    </message>
    <message>
        <source>Must Enter a Name</source>
        <translation>Il faut saisir un nom</translation>
    </message>
    <message>
        <source>Create New DataBase (cut to %1) - </source>
        <translation>Créer une nouvelle base de données (coupé à %1 caractères) - </translation>
    </message>
    <message>
        <source>Create New DataBase - </source>
        <translation>Créer une nouvelle base de données - </translation>
    </message>
    <message>
        <source>DataBase Created !</source>
        <translation>Base de données créée !</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>DataBase Management System</source>
        <translation>Système de gestion de base de données</translation>
    </message>
    <message>
        <source>Version 1.6</source>
        <translation>Version 1.6</translation>
    </message>
    <message>
        <source>Copyright 1994</source>
        <translation>Copyright 1994</translation>
    </message>
</context>
<context>
    <name>Form27</name>
    <message>
        <source>Begins with</source>
        <translation>Commence par</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Correspond à</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Supérieur à</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Inférieur à</translation>
    </message>
    <message>
        <source>Not equal</source>
        <translation>Différent de</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Et</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Ou</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Look Up Criteria</source>
        <translation>Critères de recherche</translation>
    </message>
    <message>
        <source>Define</source>
        <extracomment>Button: begins a new criterion.</extracomment>
        <translation>Définir</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Search Field :</source>
        <translation>Champ à chercher :</translation>
    </message>
    <message>
        <source>Search For :</source>
        <translation>Valeur cherchée :</translation>
    </message>
    <message>
        <source>Add more criteria ?</source>
        <translation>Ajouter d&apos;autres critères ?</translation>
    </message>
    <message>
        <source>Operator :</source>
        <translation>Opérateur :</translation>
    </message>
    <message>
        <source>Search field :</source>
        <translation>Champ à chercher :</translation>
    </message>
    <message>
        <source>Type :</source>
        <extracomment>Heading of the column of comparisons (&quot;Begins with&quot;, &quot;Contains&quot;, ...).</extracomment>
        <translation>Comparaison :</translation>
    </message>
    <message>
        <source>Search for :</source>
        <translation>Valeur cherchée :</translation>
    </message>
    <message>
        <source>No records match the look-up criteria.</source>
        <translation>Aucun enregistrement ne correspond aux critères de recherche.</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Custom Page</source>
        <translation>Page personnalisée</translation>
    </message>
    <message>
        <source>Print as %1</source>
        <translation>Imprimer en %1</translation>
    </message>
    <message>
        <source>Prints as %1</source>
        <translation>S&apos;imprime en %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Directory Set-Up</source>
        <translation>Configuration du répertoire</translation>
    </message>
    <message>
        <source>Current Data Directory :</source>
        <translation>Répertoire des données actuel :</translation>
    </message>
    <message>
        <source>New Data Drive :</source>
        <translation>Nouveau lecteur de données :</translation>
    </message>
    <message>
        <source>New Data Directory :</source>
        <translation>Nouveau répertoire des données :</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>a button: choose the folder from the lists</extracomment>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Type the folder of the data, or choose it with Change.</source>
        <translation>Tapez le dossier des données, ou choisissez-le avec Changer.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, not a folder.</source>
        <translation>« %1 » est un fichier, pas un dossier.</translation>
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
    <message>
        <source>What was typed into the record could not be stored. Discard it and close the window?</source>
        <translation>Ce qui a été tapé dans l&apos;enregistrement n&apos;a pas pu être stocké. L&apos;abandonner et fermer la fenêtre ?</translation>
    </message>
    <message>
        <source>Page 1</source>
        <extracomment>A page of the window&apos;s entry boxes.</extracomment>
        <translation>Page 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Page 2</translation>
    </message>
    <message>
        <source>Page 3</source>
        <translation>Page 3</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>What was typed into the record could not be stored. Discard it and change the table?</source>
        <translation>Ce qui a été tapé dans l&apos;enregistrement n&apos;a pas pu être stocké. L&apos;abandonner et changer de table ?</translation>
    </message>
    <message>
        <source>&amp;Join Tables</source>
        <translation>&amp;Joindre des tables</translation>
    </message>
    <message>
        <source>&amp;Save Change</source>
        <translation>Enre&amp;gistrer la modification</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Défaire</translation>
    </message>
    <message>
        <source>Browse Records</source>
        <translation>Parcourir les enregistrements</translation>
    </message>
    <message>
        <source>Change Records</source>
        <translation>Modifier des enregistrements</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Supprimer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Must Choose a Record </source>
        <translation>Il faut choisir un enregistrement </translation>
    </message>
    <message>
        <source>ARE You SURE ?</source>
        <translation>ÊTES-VOUS SÛR ?</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>Aucun enregistrement en cours</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Aucun enregistrement</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>What was typed into the record could not be stored. Discard it and exit?</source>
        <translation>Ce qui a été tapé dans l&apos;enregistrement n&apos;a pas pu être stocké. L&apos;abandonner et quitter ?</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Modifier l&apos;enregistrement</translation>
    </message>
    <message>
        <source>%1 is read-only here</source>
        <translation>%1 est en lecture seule ici</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Create Table</source>
        <translation>Créer une table</translation>
    </message>
    <message>
        <source>Current Directory :</source>
        <translation>Répertoire actuel :</translation>
    </message>
    <message>
        <source>Current DataBase :</source>
        <translation>Base de données actuelle :</translation>
    </message>
    <message>
        <source>New Table Name :</source>
        <translation>Nom de la nouvelle table :</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>Changer de répertoire</translation>
    </message>
    <message>
        <source>Change DataBase</source>
        <translation>Changer de base de données</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Crea&amp;te DataBase</source>
        <translation>Créer une &amp;base de données</translation>
    </message>
    <message>
        <source>C&amp;hoose Table</source>
        <translation>C&amp;hoisir une table</translation>
    </message>
    <message>
        <source>&amp;Create Table</source>
        <translation>C&amp;réer une table</translation>
    </message>
    <message>
        <source>Cha&amp;nge </source>
        <translation>&amp;Modifier </translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Rapports</translation>
    </message>
    <message>
        <source>No DataBase Exists</source>
        <translation>Aucune base de données n&apos;existe</translation>
    </message>
    <message>
        <source>Non-Existant</source>
        <translation>Inexistante</translation>
    </message>
    <message>
        <source>Must Name !</source>
        <translation>Il faut un nom !</translation>
    </message>
    <message>
        <source>Name Table</source>
        <translation>Nommer la table</translation>
    </message>
    <message>
        <source>Must Choose Another Name !</source>
        <translation>Il faut choisir un autre nom !</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>Nom en double</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Filemint Help Contents</source>
        <translation>Sommaire de l&apos;aide de Filemint</translation>
    </message>
    <message>
        <source>contents, index, overview, help</source>
        <translation>sommaire, index, vue d&apos;ensemble, aide</translation>
    </message>
    <message>
        <source>Filemint keeps your information in database files (with the extension .Mdb) in one data directory. Each database holds tables; each table holds records made of fields.</source>
        <translation>Filemint garde vos informations dans des fichiers de base de données (avec l&apos;extension .Mdb) rangés dans un répertoire des données. Chaque base de données contient des tables ; chaque table contient des enregistrements faits de champs.</translation>
    </message>
    <message>
        <source>A typical session: choose the data directory once with SetUp, choose a database and a table with Choose Table, then add, change, browse or look up records, and print a report. These commands are on the DataBase, Reports and Printer menus; the most used ones also have a tool button. The Exchange menu reads and writes CSV files and works with databases on a server.</source>
        <translation>Une séance type : choisissez une fois le répertoire des données avec Configuration, choisissez une base de données et une table avec Choisir une table, puis ajoutez, modifiez, parcourez ou recherchez des enregistrements, et imprimez un rapport. Ces commandes se trouvent dans les menus Base de données, Rapports et Imprimante ; les plus utilisées ont aussi un bouton dans la barre d&apos;outils. Le menu Échange lit et écrit des fichiers CSV et travaille avec des bases de données sur un serveur.</translation>
    </message>
    <message>
        <source>Press F1 while a menu item is highlighted, or while a window is active, to read about that task. Use Search to find a topic by a word.</source>
        <translation>Appuyez sur F1 quand une commande de menu est en surbrillance, ou quand une fenêtre est active, pour lire l&apos;aide sur cette tâche. Utilisez Chercher dans l&apos;aide pour trouver une rubrique par un mot.</translation>
    </message>
    <message>
        <source>SetUp: choosing the data directory</source>
        <translation>Configuration : choisir le répertoire des données</translation>
    </message>
    <message>
        <source>setup, set-up, data directory, directory, drive, folder</source>
        <translation>configuration, paramétrage, répertoire des données, répertoire, lecteur, dossier</translation>
    </message>
    <message>
        <source>Filemint looks for database files in the data directory and remembers it between runs.</source>
        <translation>Filemint cherche les fichiers de base de données dans le répertoire des données et le retient d&apos;une fois sur l&apos;autre.</translation>
    </message>
    <message>
        <source>Choose SetUp on the DataBase menu. The Directory Set-Up window shows the current data directory. Click Change, pick the drive and then the directory in the lists, or type the folder into the box, and click O.K. (or press Enter) to make it the data directory. A typed folder that does not exist is refused with a message. Exit leaves everything as it was.</source>
        <translation>Choisissez Configuration dans le menu Base de données. La fenêtre Configuration du répertoire affiche le répertoire des données actuel. Cliquez sur Changer, choisissez le lecteur puis le répertoire dans les listes, ou tapez le dossier dans la zone, et cliquez sur OK (ou appuyez sur Entrée) pour en faire le répertoire des données. Un dossier tapé qui n&apos;existe pas est refusé avec un message. Quitter laisse tout comme avant.</translation>
    </message>
    <message>
        <source>Choose Table</source>
        <translation>Choisir une table</translation>
    </message>
    <message>
        <source>choose, open, database, table, select, pick</source>
        <translation>choisir, ouvrir, base de données, table, sélectionner, prendre</translation>
    </message>
    <message>
        <source>Choose Table opens the Choose DataBase window. The left list shows the database files of the data directory; click one to make it the current database, and its tables appear in the right list. Click a table to make it the current table.</source>
        <translation>Choisir une table ouvre la fenêtre Choisir une base de données. La liste de gauche affiche les fichiers de base de données du répertoire des données ; cliquez sur l&apos;un d&apos;eux pour en faire la base de données actuelle, et ses tables apparaissent dans la liste de droite. Cliquez sur une table pour en faire la table actuelle.</translation>
    </message>
    <message>
        <source>The status bar at the bottom of the main window shows the database and the table you chose. Most record and report commands need a table chosen first.</source>
        <translation>La barre d&apos;état, en bas de la fenêtre principale, affiche la base de données et la table que vous avez choisies. La plupart des commandes d&apos;enregistrement et de rapport demandent d&apos;abord le choix d&apos;une table.</translation>
    </message>
    <message>
        <source>Query window: looking up records</source>
        <translation>Fenêtre Rechercher : rechercher des enregistrements</translation>
    </message>
    <message>
        <source>look up, lookup, criteria, search, filter, find records, query</source>
        <translation>rechercher, recherche, critères, chercher, filtre, filtrer, trouver des enregistrements, requête</translation>
    </message>
    <message>
        <source>The Query window narrows the records down to those that match your criteria.</source>
        <translation>La fenêtre Rechercher restreint les enregistrements à ceux qui correspondent à vos critères.</translation>
    </message>
    <message>
        <source>Click Define. Click a field in the list, then a comparison: Begins with, Contains, Matches, Greater than, Less than or Not equal. Type the value to look for and click in the box. Answer Yes to add another criterion and choose And or Or to join it, or No to finish. Then click O.K.: the record window shows only the matching records.</source>
        <translation>Cliquez sur Définir. Cliquez sur un champ dans la liste, puis sur une comparaison : Commence par, Contient, Correspond à, Supérieur à, Inférieur à ou Différent de. Tapez la valeur à chercher et cliquez dans la zone. Répondez Oui pour ajouter un autre critère et choisissez Et ou Ou pour le relier, ou Non pour terminer. Cliquez ensuite sur OK : la fenêtre des enregistrements n&apos;affiche plus que les enregistrements correspondants.</translation>
    </message>
    <message>
        <source>Cancel, or a double click on the window&apos;s background, clears the criteria and starts again.</source>
        <translation>Annuler, ou un double-clic sur le fond de la fenêtre, efface les critères et recommence.</translation>
    </message>
    <message>
        <source>With the keyboard: the arrow keys pick an entry of a list and Enter chooses it; Enter in the value box takes the value; after the last answer Enter is O.K. Enter never cancels a look-up; Escape does.</source>
        <translation>Au clavier : les touches fléchées choisissent une entrée d&apos;une liste et Entrée la valide ; Entrée dans la zone de valeur prend la valeur ; après la dernière réponse, Entrée vaut OK. Entrée n&apos;annule jamais une recherche ; Échap le fait.</translation>
    </message>
    <message>
        <source>While a look-up is in force, Browse, Change, the reports and the CSV export take its records only, and the status bar says so with the count (&quot;Look-up: 3 of 4&quot;). Show All Records on the View menu makes the whole table the source again.</source>
        <translation>Tant qu&apos;une recherche est en cours, Parcourir, Modifier, les rapports et l&apos;exportation CSV ne prennent que ses enregistrements, et la barre d&apos;état l&apos;indique avec le nombre (« Recherche : 3 sur 4 »). Afficher tous les enregistrements, dans le menu Affichage, fait de nouveau de toute la table la source.</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Créer une base de données</translation>
    </message>
    <message>
        <source>create, new database, mdb, file</source>
        <translation>créer, créer une base de données, nouvelle base de données, mdb, fichier</translation>
    </message>
    <message>
        <source>Create Database makes a new, empty database file in the current data directory.</source>
        <translation>Créer une base de données crée un nouveau fichier de base de données vide dans le répertoire des données actuel.</translation>
    </message>
    <message>
        <source>Type a name of up to 64 characters for the new database (a longer one is cut, and the window says so); it cannot hold a &quot;.&quot; or a &quot;/&quot;. Filemint adds the extension .Mdb. You may move to another directory of the drive first. When the file has been made it becomes the current database, and Filemint offers to define a first table in it.</source>
        <translation>Tapez un nom d&apos;au plus 64 caractères pour la nouvelle base de données (un nom plus long est coupé, et la fenêtre le signale) ; il ne peut contenir ni « . » ni « / ». Filemint ajoute l&apos;extension .Mdb. Vous pouvez d&apos;abord passer dans un autre répertoire du lecteur. Une fois le fichier créé, il devient la base de données actuelle, et Filemint propose d&apos;y définir une première table.</translation>
    </message>
    <message>
        <source>Create Table and Define Table</source>
        <translation>Créer une table et Définir la table</translation>
    </message>
    <message>
        <source>create table, new table, define, fields, field type, length, index, yes/no, memo, double, byte</source>
        <translation>créer une table, nouvelle table, définir, définir la table, champs, type de champ, longueur, index, oui/non, mémo, réel double, octet</translation>
    </message>
    <message>
        <source>Create Table adds a new table to the current database. Type the table&apos;s name and click Create Table; you may first change the directory or the database with the check boxes.</source>
        <translation>Créer une table ajoute une nouvelle table à la base de données actuelle. Tapez le nom de la table et cliquez sur Créer une table ; vous pouvez d&apos;abord changer de répertoire ou de base de données avec les cases à cocher.</translation>
    </message>
    <message>
        <source>The Define Table window follows. Click Add Fields, then for each field type its name, choose its type, type its length if it is a Text field and choose whether it is indexed. Each accepted field appears as a row of the grid. Click Save Fields to create the table. Filemint adds a numbered ID field of its own as the first field.</source>
        <translation>La fenêtre Définir la table suit. Cliquez sur Ajouter des champs, puis, pour chaque champ, tapez son nom, choisissez son type, tapez sa longueur s&apos;il s&apos;agit d&apos;un champ Texte et choisissez s&apos;il est indexé. Chaque champ accepté apparaît comme une ligne de la grille. Cliquez sur Enregistrer les champs pour créer la table. Filemint ajoute en premier un champ ID numéroté qui lui est propre.</translation>
    </message>
    <message>
        <source>The types: Text (up to the length you give, 1 to 255 characters), Integer (whole numbers from -32768 to 32767), Currency (amounts with up to four decimals), Single and Double (numbers with a fraction; Double keeps about 15 digits, Single about 7), Long (whole numbers of about nine digits), Date, Yes/No (a flag such as &quot;Paid&quot;), Memo (text of any length, for notes) and Byte (whole numbers from 0 to 255). Only a Text field takes a length; for every other type the Length box shows the field&apos;s fixed size. The last type, Look-up, takes its value from another table: see &quot;Look-up fields&quot;.</source>
        <translation>Les types : Texte (jusqu&apos;à la longueur que vous indiquez, de 1 à 255 caractères), Entier (nombres entiers de -32768 à 32767), Monétaire (montants avec jusqu&apos;à quatre décimales), Réel simple et Réel double (nombres avec une partie décimale ; Réel double garde environ 15 chiffres, Réel simple environ 7), Entier long (nombres entiers d&apos;environ neuf chiffres), Date, Oui/Non (un indicateur comme « Payé »), Mémo (texte de toute longueur, pour des notes) et Octet (nombres entiers de 0 à 255). Seul un champ Texte prend une longueur ; pour tous les autres types, la zone Longueur affiche la taille fixe du champ. Le dernier type, Recherche, prend sa valeur dans une autre table : voir « Champs de recherche ».</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Supprimer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>delete, remove, erase, record</source>
        <translation>supprimer, supprimer l&apos;enregistrement, retirer, effacer, enregistrement</translation>
    </message>
    <message>
        <source>Delete Record removes the record that the record window shows.</source>
        <translation>Supprimer l&apos;enregistrement retire l&apos;enregistrement que montre la fenêtre des enregistrements.</translation>
    </message>
    <message>
        <source>Move to the record with the arrows of the Records bar, then choose Delete on the DataBase menu and answer OK to &quot;ARE You SURE ?&quot;. Cancel keeps the record. A table must be chosen and its fields shown first.</source>
        <translation>Allez à l&apos;enregistrement avec les flèches de la barre Enregistrements, puis choisissez Supprimer dans le menu Base de données et répondez OK à « ÊTES-VOUS SÛR ? ». Annuler garde l&apos;enregistrement. Il faut d&apos;abord avoir choisi une table et affiché ses champs.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>report, print, report set-up, title, date, fields, pdf, page numbers</source>
        <translation>rapport, rapports, imprimer, imprimer le rapport, paramètres du rapport, titre, date, champs, pdf, numéros de page</translation>
    </message>
    <message>
        <source>Filemint prints three kinds of report: a table list, mailing labels and a custom page.</source>
        <translation>Filemint imprime trois sortes de rapport : une liste de la table, des étiquettes d&apos;adresse et une page personnalisée.</translation>
    </message>
    <message>
        <source>To reach Report Set-Up, choose Choose Table, click the database and then the table to report on, and choose Print Report on the Choose DataBase window&apos;s Reports menu.</source>
        <translation>Pour atteindre Paramètres du rapport, choisissez Choisir une table, cliquez sur la base de données puis sur la table du rapport, et choisissez Imprimer le rapport dans le menu Rapports de la fenêtre Choisir une base de données.</translation>
    </message>
    <message>
        <source>In Report Set-Up choose the report type, and type a title and a date if the report should carry them; then choose Print Report on its Reports menu. In the Reports window click the fields to print in the order you want them, optionally click Run Query to print only some records, and click Run Report. A table list carries the title and the date (without them, the table&apos;s name and today&apos;s date) over its first page, the field names over every page, and the page number at each page&apos;s foot.</source>
        <translation>Dans Paramètres du rapport, choisissez le type de rapport, et tapez un titre et une date si le rapport doit en porter ; choisissez ensuite Imprimer le rapport dans son menu Rapports. Dans la fenêtre Rapports, cliquez sur les champs à imprimer dans l&apos;ordre voulu, cliquez si vous le souhaitez sur Lancer une recherche pour n&apos;imprimer que certains enregistrements, et cliquez sur Lancer le rapport. Une liste de la table porte le titre et la date (sans eux, le nom de la table et la date du jour) en haut de sa première page, les noms des champs en haut de chaque page, et le numéro de page au pied de chaque page.</translation>
    </message>
    <message>
        <source>Before anything prints you see where it goes: the printer chosen in Printer SetUp, or, without one, a file dialog for a PDF file named after the table and the report (an existing file is replaced only when you say so). Afterwards the status bar tells how many pages went where.</source>
        <translation>Avant toute impression, vous voyez où elle va : l&apos;imprimante choisie dans Configuration de l&apos;imprimante ou, sans imprimante, une boîte de dialogue de fichier pour un fichier PDF nommé d&apos;après la table et le rapport (un fichier existant n&apos;est remplacé que si vous le dites). Ensuite, la barre d&apos;état indique combien de pages sont allées où.</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Ajouter un enregistrement</translation>
    </message>
    <message>
        <source>add, new record, enter, type, save</source>
        <translation>ajouter, ajouter un enregistrement, nouvel enregistrement, saisir, taper, enregistrer</translation>
    </message>
    <message>
        <source>Add Record opens the record window with a new, empty record of the current table.</source>
        <translation>Ajouter un enregistrement ouvre la fenêtre des enregistrements avec un nouvel enregistrement vide de la table actuelle.</translation>
    </message>
    <message>
        <source>Type a value into each field&apos;s box; use Next Page and Previous Page when the table has more than sixteen fields. Choose Save Change to store the record; Filemint checks numbers and dates first and tells you which value is wrong. A new empty record follows, ready for the next one, and the status bar says which record was saved.</source>
        <translation>Tapez une valeur dans la zone de chaque champ ; utilisez Page suivante et Page précédente quand la table a plus de seize champs. Choisissez Enregistrer la modification pour stocker l&apos;enregistrement ; Filemint vérifie d&apos;abord les nombres et les dates et vous indique quelle valeur est incorrecte. Un nouvel enregistrement vide suit, prêt pour le suivant, et la barre d&apos;état indique quel enregistrement a été enregistré.</translation>
    </message>
    <message>
        <source>Enter moves to the next box and Ctrl+S saves; the topic &quot;Keys of the record window&quot; lists every key.</source>
        <translation>Entrée passe à la zone suivante et Ctrl+S enregistre ; la rubrique « Touches de la fenêtre des enregistrements » donne toutes les touches.</translation>
    </message>
    <message>
        <source>Keys of the record window</source>
        <translation>Touches de la fenêtre des enregistrements</translation>
    </message>
    <message>
        <source>keys, keyboard, shortcuts, record window, enter, page down, page up, escape, ctrl+s</source>
        <translation>touches, clavier, raccourcis, fenêtre des enregistrements, entrée, pg suiv, pg préc, échap, ctrl+s</translation>
    </message>
    <message>
        <source>These keys work while the cursor is in a box of the record window:</source>
        <translation>Ces touches fonctionnent quand le curseur est dans une zone de la fenêtre des enregistrements :</translation>
    </message>
    <message>
        <source>Enter: go to the next field&apos;s box (on to the next page after the last box of a page, and from the last field back to the first).</source>
        <translation>Entrée : aller à la zone du champ suivant (à la page suivante après la dernière zone d&apos;une page, et du dernier champ de nouveau au premier).</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab: the next and the previous box, in the order of the fields.</source>
        <translation>Tab et Maj+Tab : la zone suivante et la zone précédente, dans l&apos;ordre des champs.</translation>
    </message>
    <message>
        <source>Ctrl+S: Save Change (store the record and start a new, empty one).</source>
        <translation>Ctrl+S : Enregistrer la modification (stocker l&apos;enregistrement et en commencer un nouveau, vide).</translation>
    </message>
    <message>
        <source>Page Down and Page Up: the next and the previous record; Ctrl+Page Down and Ctrl+Page Up do the same.</source>
        <translation>Pg Suiv et Pg Préc : l&apos;enregistrement suivant et l&apos;enregistrement précédent ; Ctrl+Pg Suiv et Ctrl+Pg Préc font de même.</translation>
    </message>
    <message>
        <source>Ctrl+Home and Ctrl+End: the first and the last record.</source>
        <translation>Ctrl+Origine et Ctrl+Fin : le premier et le dernier enregistrement.</translation>
    </message>
    <message>
        <source>Escape: take back what you typed into this box; pressed again, everything typed into the record.</source>
        <translation>Échap : défaire ce que vous avez tapé dans cette zone ; appuyé de nouveau, tout ce qui a été tapé dans l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Shift+F2: show the whole text of the box in a larger window (a double click does the same in a memo field&apos;s box).</source>
        <translation>Maj+F2 : afficher tout le texte de la zone dans une fenêtre plus grande (un double-clic fait de même dans la zone d&apos;un champ mémo).</translation>
    </message>
    <message>
        <source>F1: this help, for what the window shows.</source>
        <translation>F1 : cette aide, pour ce que montre la fenêtre.</translation>
    </message>
    <message>
        <source>Moving to another record stores what you typed first. When another program or user changed the record meanwhile, Filemint asks: Yes shows the stored record (your typing is dropped), No goes back to your typing.</source>
        <translation>Passer à un autre enregistrement stocke d&apos;abord ce que vous avez tapé. Quand un autre programme ou un autre utilisateur a modifié l&apos;enregistrement entre-temps, Filemint demande : Oui affiche l&apos;enregistrement stocké (votre saisie est abandonnée), Non revient à votre saisie.</translation>
    </message>
    <message>
        <source>Change Records</source>
        <translation>Modifier des enregistrements</translation>
    </message>
    <message>
        <source>change, edit, update, modify, record</source>
        <translation>modifier, modifier des enregistrements, modifier l&apos;enregistrement, changer, mettre à jour, enregistrement</translation>
    </message>
    <message>
        <source>Change Record shows the records of the current table, or those your last look-up found, one at a time.</source>
        <translation>Modifier l&apos;enregistrement affiche les enregistrements de la table actuelle, ou ceux que votre dernière recherche a trouvés, un à la fois.</translation>
    </message>
    <message>
        <source>Move between records with the arrows of the Records bar and type over the values you want to change. The change is stored when you move to another record or choose Save Change. If a value cannot be stored you are told, and what you typed stays in the box.</source>
        <translation>Passez d&apos;un enregistrement à l&apos;autre avec les flèches de la barre Enregistrements et tapez par-dessus les valeurs à modifier. La modification est stockée quand vous passez à un autre enregistrement ou choisissez Enregistrer la modification. Si une valeur ne peut pas être stockée, vous en êtes averti, et ce que vous avez tapé reste dans la zone.</translation>
    </message>
    <message>
        <source>Table List report</source>
        <translation>Rapport Liste de la table</translation>
    </message>
    <message>
        <source>table list, list, print, preview, columns</source>
        <translation>liste de la table, liste, imprimer, aperçu, colonnes</translation>
    </message>
    <message>
        <source>The table list prints the fields you picked in the Reports window in columns, one record per line.</source>
        <translation>La liste de la table imprime en colonnes les champs choisis dans la fenêtre Rapports, un enregistrement par ligne.</translation>
    </message>
    <message>
        <source>Print Preview shows the records on the screen first. Print sends the list to the current printer. Printer SetUp chooses the printer. Exit goes back to the Reports window.</source>
        <translation>Aperçu avant impression affiche d&apos;abord les enregistrements à l&apos;écran. Imprimer envoie la liste à l&apos;imprimante actuelle. Configuration de l&apos;imprimante choisit l&apos;imprimante. Quitter revient à la fenêtre Rapports.</translation>
    </message>
    <message>
        <source>Custom Page report</source>
        <translation>Rapport Page personnalisée</translation>
    </message>
    <message>
        <source>custom page, layout, drag, labels, page, print</source>
        <translation>page personnalisée, mise en page, glisser, étiquettes, page, imprimer</translation>
    </message>
    <message>
        <source>The custom page prints one page per record, laid out as you like.</source>
        <translation>La page personnalisée imprime une page par enregistrement, disposée comme vous le souhaitez.</translation>
    </message>
    <message>
        <source>The window shows a label for each field you picked, and the title and date if you typed them. Drag the labels to where the values should appear on the page, then click Print. Printer SetUp chooses the printer; Exit goes back.</source>
        <translation>La fenêtre affiche une étiquette pour chaque champ choisi, ainsi que le titre et la date si vous les avez tapés. Faites glisser les étiquettes là où les valeurs doivent apparaître sur la page, puis cliquez sur Imprimer. Configuration de l&apos;imprimante choisit l&apos;imprimante ; Quitter revient en arrière.</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>labels, mailing labels, across, spacing, lines</source>
        <translation>étiquettes, étiquettes d&apos;adresse, en largeur, espacement, lignes</translation>
    </message>
    <message>
        <source>Labels prints one label per record, several side by side.</source>
        <translation>Étiquettes imprime une étiquette par enregistrement, plusieurs côte à côte.</translation>
    </message>
    <message>
        <source>In the Label Report window type how many labels stand across the sheet, how many print columns lie from one label column to the next, and how many blank lines separate the rows, then click OK. In the print window click a line box, then click field names in the list to put them on that line, separated by &quot;;&quot; (up to four per line, five lines). Click Print.</source>
        <translation>Dans la fenêtre Rapport Étiquettes, tapez combien d&apos;étiquettes tiennent en largeur sur la feuille, combien de colonnes d&apos;impression séparent une colonne d&apos;étiquettes de la suivante, et combien de lignes vides séparent les rangées, puis cliquez sur OK. Dans la fenêtre d&apos;impression, cliquez sur une zone de ligne, puis sur des noms de champs dans la liste pour les placer sur cette ligne, séparés par « ; » (jusqu&apos;à quatre par ligne, cinq lignes). Cliquez sur Imprimer.</translation>
    </message>
    <message>
        <source>Every row of labels is as high as the last line box that holds names, then the blank lines between. A label&apos;s line is cut where the next label begins; a row that does not fit on the rest of the page starts the next page. The printer writes 12 characters to the inch and 6 lines to the inch.</source>
        <translation>Chaque rangée d&apos;étiquettes est aussi haute que la dernière zone de ligne qui contient des noms, plus les lignes vides entre les rangées. La ligne d&apos;une étiquette est coupée là où commence l&apos;étiquette suivante ; une rangée qui ne tient pas sur le reste de la page commence la page suivante. L&apos;imprimante écrit 12 caractères par pouce et 6 lignes par pouce.</translation>
    </message>
    <message>
        <source>Common label sheets, with the half-inch margins Printer SetUp starts with and lines of up to 25 characters:</source>
        <translation>Planches d&apos;étiquettes courantes, avec les marges d&apos;un demi-pouce par lesquelles commence Configuration de l&apos;imprimante et des lignes d&apos;au plus 25 caractères :</translation>
    </message>
    <message>
        <source>Letter, 3 across and 10 down (2 5/8 x 1 inch labels): 3 labels across, 33 spaces across, 1 line between; use line boxes 1 to 5.</source>
        <translation>Letter, 3 en largeur et 10 en hauteur (étiquettes de 2 5/8 x 1 pouce) : 3 étiquettes en largeur, 33 espaces en largeur, 1 ligne entre ; utilisez les zones de ligne 1 à 5.</translation>
    </message>
    <message>
        <source>A4, 3 across and 7 down (63.5 x 38.1 mm labels): 3 labels across, 31 spaces across, 4 lines between; leave line box 1 empty and use line boxes 2 to 5.</source>
        <translation>A4, 3 en largeur et 7 en hauteur (étiquettes de 63,5 x 38,1 mm) : 3 étiquettes en largeur, 31 espaces en largeur, 4 lignes entre ; laissez vide la zone de ligne 1 et utilisez les zones de ligne 2 à 5.</translation>
    </message>
    <message>
        <source>To print on a sheet of label stock by its maker and product number instead, choose the sheet under the buttons of the print window (see the topic &quot;Label stock&quot;).</source>
        <translation>Pour imprimer plutôt sur une planche d&apos;étiquettes désignée par son fabricant et son numéro de produit, choisissez la planche sous les boutons de la fenêtre d&apos;impression (voir la rubrique « Planches d&apos;étiquettes »).</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>query, look up, criteria, search</source>
        <translation>rechercher, recherche, critères, chercher, requête</translation>
    </message>
    <message>
        <source>Query opens the Query window, where you look up the records that match criteria of your own. A database and a table must be chosen first. See the topic &quot;Query window: looking up records&quot; for the steps.</source>
        <translation>Rechercher ouvre la fenêtre Rechercher, où vous recherchez les enregistrements qui correspondent à vos propres critères. Il faut d&apos;abord avoir choisi une base de données et une table. Voir la rubrique « Fenêtre Rechercher : rechercher des enregistrements » pour les étapes.</translation>
    </message>
    <message>
        <source>Browse Records</source>
        <translation>Parcourir les enregistrements</translation>
    </message>
    <message>
        <source>browse, view, look at, records, next, previous</source>
        <translation>parcourir, afficher, consulter, enregistrements, suivant, précédent</translation>
    </message>
    <message>
        <source>Browse shows the records of the current table, or those of your last look-up, in the record window. Move between them with the first, previous, next and last arrows of the Records bar.</source>
        <translation>Parcourir affiche dans la fenêtre des enregistrements les enregistrements de la table actuelle, ou ceux de votre dernière recherche. Passez de l&apos;un à l&apos;autre avec les flèches premier, précédent, suivant et dernier de la barre Enregistrements.</translation>
    </message>
    <message>
        <source>The DataBase menu</source>
        <translation>Le menu Base de données</translation>
    </message>
    <message>
        <source>database menu, menu, commands</source>
        <translation>menu base de données, menu, commandes</translation>
    </message>
    <message>
        <source>The DataBase menu holds the commands for databases, tables and records: Create Database, Choose Table, Create Table, Delete Table, Add Record, Change Record, Query, Browse, Delete Record, SetUp and Exit (or Close on the task windows). Press F1 on an item to read about it.</source>
        <translation>Le menu Base de données contient les commandes pour les bases de données, les tables et les enregistrements : Créer une base de données, Choisir une table, Créer une table, Supprimer une table, Ajouter un enregistrement, Modifier l&apos;enregistrement, Rechercher, Parcourir, Supprimer l&apos;enregistrement, Configuration et Quitter (ou Fermer dans les fenêtres de tâche). Appuyez sur F1 sur une commande pour lire l&apos;aide qui la concerne.</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Supprimer une table</translation>
    </message>
    <message>
        <source>delete table, remove table, drop</source>
        <translation>supprimer une table, retirer une table, effacer une table</translation>
    </message>
    <message>
        <source>Delete Table removes a whole table and all its records from the current database.</source>
        <translation>Supprimer une table retire une table entière et tous ses enregistrements de la base de données actuelle.</translation>
    </message>
    <message>
        <source>Choose the database and click the table, then choose Delete Table. Filemint asks twice before it deletes; answer No to keep the table. Before the table goes, Filemint keeps a safety copy of the database file (see Safety Copies). Afterwards no table is current (the status bar shows the database alone) until you choose one.</source>
        <translation>Choisissez la base de données et cliquez sur la table, puis choisissez Supprimer une table. Filemint demande deux fois avant de supprimer ; répondez Non pour garder la table. Avant que la table disparaisse, Filemint garde une copie de sécurité du fichier de base de données (voir Copies de sécurité). Ensuite, aucune table n&apos;est actuelle (la barre d&apos;état n&apos;affiche que la base de données) jusqu&apos;à ce que vous en choisissiez une.</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>printer, printer setup, print setup, paper</source>
        <translation>imprimante, configuration de l&apos;imprimante, configuration de l&apos;impression, papier</translation>
    </message>
    <message>
        <source>Printer Setup opens the system&apos;s print dialog. The printer and the settings you choose there are used by every report you print afterwards. Cancel leaves the printer as it was.</source>
        <translation>Configuration de l&apos;imprimante ouvre la boîte de dialogue d&apos;impression du système. L&apos;imprimante et les réglages que vous y choisissez servent à tous les rapports imprimés ensuite. Annuler laisse l&apos;imprimante comme avant.</translation>
    </message>
    <message>
        <source>Show All Records</source>
        <translation>Afficher tous les enregistrements</translation>
    </message>
    <message>
        <source>show all records, all records, whole table, look-up, lookup, view</source>
        <translation>afficher tous les enregistrements, tous les enregistrements, toute la table, recherche, affichage</translation>
    </message>
    <message>
        <source>After a look-up the record window, the reports and the CSV export take only the records that matched; the record window&apos;s bar and the status bar say so with the count, for example &quot;Look-up: 3 of 4&quot;.</source>
        <translation>Après une recherche, la fenêtre des enregistrements, les rapports et l&apos;exportation CSV ne prennent que les enregistrements correspondants ; la barre de la fenêtre des enregistrements et la barre d&apos;état l&apos;indiquent avec le nombre, par exemple « Recherche : 3 sur 4 ».</translation>
    </message>
    <message>
        <source>Choose Show All Records on the View menu to make the whole table the source again. The look-up&apos;s criteria are dropped; use Query to look up again.</source>
        <translation>Choisissez Afficher tous les enregistrements dans le menu Affichage pour faire de nouveau de toute la table la source. Les critères de la recherche sont abandonnés ; utilisez Rechercher pour faire une nouvelle recherche.</translation>
    </message>
    <message>
        <source>Sort Records</source>
        <translation>Trier les enregistrements</translation>
    </message>
    <message>
        <source>sort, sort records, order, sorted, ascending, descending, view</source>
        <translation>trier, trier les enregistrements, ordre, trié, croissant, décroissant, affichage</translation>
    </message>
    <message>
        <source>Sort Records on the View menu puts the records of the table, or of the last look-up, in the order you choose: up to three fields, each ascending or descending. The second field orders the records that are equal in the first, the third those equal in both.</source>
        <translation>Trier les enregistrements, dans le menu Affichage, met les enregistrements de la table, ou de la dernière recherche, dans l&apos;ordre que vous choisissez : jusqu&apos;à trois champs, chacun croissant ou décroissant. Le deuxième champ ordonne les enregistrements égaux dans le premier, le troisième ceux qui sont égaux dans les deux.</translation>
    </message>
    <message>
        <source>Texts are sorted alphabetically without regard to case or accents (Ärger sorts with the A&apos;s), numbers and amounts by value (negative ones first), dates by date, and No before Yes. Empty values come last in either direction; records that are equal in every chosen field stay in the order they were entered.</source>
        <translation>Les textes sont triés par ordre alphabétique sans tenir compte de la casse ni des accents (Ärger se range avec les A), les nombres et les montants par valeur (les négatifs d&apos;abord), les dates par date, et Non avant Oui. Les valeurs vides viennent en dernier dans les deux sens ; les enregistrements égaux dans tous les champs choisis restent dans l&apos;ordre de leur saisie.</translation>
    </message>
    <message>
        <source>The record window, the table list, labels, the custom page and the exports then follow that order, and the status bar says it, for example &quot;Sorted by Name, Born descending&quot;. A new look-up keeps the order. Choose &quot;(none)&quot; as the first field to go back to the order of entry, or Show All Records to drop the look-up and the order.</source>
        <translation>La fenêtre des enregistrements, la liste de la table, les étiquettes, la page personnalisée et les exportations suivent alors cet ordre, et la barre d&apos;état l&apos;indique, par exemple « Trié par Name, Born décroissant ». Une nouvelle recherche garde l&apos;ordre. Choisissez « (aucun) » comme premier champ pour revenir à l&apos;ordre de saisie, ou Afficher tous les enregistrements pour abandonner la recherche et l&apos;ordre.</translation>
    </message>
    <message>
        <source>On a big table a sort by a number, amount, date or Yes/No field with an index shows its first record at once; other sorts take a moment, with a progress bar and Cancel when they take longer. While a table is sorted, records others add appear after the next sort or look-up; records others delete are skipped.</source>
        <translation>Sur une grande table, un tri par un champ nombre, montant, date ou Oui/Non muni d&apos;un index affiche tout de suite son premier enregistrement ; les autres tris prennent un moment, avec une barre de progression et Annuler quand ils durent plus longtemps. Tant qu&apos;une table est triée, les enregistrements que d&apos;autres ajoutent apparaissent après le tri ou la recherche suivants ; ceux que d&apos;autres suppriment sont sautés.</translation>
    </message>
    <message>
        <source>Table View</source>
        <translation>Vue de la table</translation>
    </message>
    <message>
        <source>table view, grid, rows, columns, spreadsheet view, many records, copy, view</source>
        <translation>vue de la table, grille, lignes, colonnes, vue tableur, beaucoup d&apos;enregistrements, copier, affichage</translation>
    </message>
    <message>
        <source>Table View on the View menu shows the records of the table, or of the last look-up, as rows and columns, in the order Sort Records set. The column headers are the field names; the columns are as wide as the fields. Big tables show at once: rows are read as they come into view.</source>
        <translation>Vue de la table, dans le menu Affichage, montre les enregistrements de la table, ou de la dernière recherche, en lignes et en colonnes, dans l&apos;ordre fixé par Trier les enregistrements. Les en-têtes de colonne sont les noms des champs ; les colonnes sont aussi larges que les champs. Les grandes tables s&apos;affichent tout de suite : les lignes sont lues à mesure qu&apos;elles apparaissent.</translation>
    </message>
    <message>
        <source>Click a column&apos;s header to sort the records by that field; click it again to sort them the other way round. Press Enter, or double-click a row, to show that record in the record window.</source>
        <translation>Cliquez sur l&apos;en-tête d&apos;une colonne pour trier les enregistrements par ce champ ; cliquez de nouveau pour les trier dans l&apos;autre sens. Appuyez sur Entrée, ou double-cliquez sur une ligne, pour afficher cet enregistrement dans la fenêtre des enregistrements.</translation>
    </message>
    <message>
        <source>The table view and the record window keep in step: a record saved, added, deleted or taken back in the record window shows so in the table view at once, and a value stored in the table view shows in the record window when that record is shown there.</source>
        <translation>La vue de la table et la fenêtre des enregistrements restent synchronisées : un enregistrement enregistré, ajouté, supprimé ou défait dans la fenêtre des enregistrements apparaît aussitôt ainsi dans la vue de la table, et une valeur stockée dans la vue de la table apparaît dans la fenêtre des enregistrements quand cet enregistrement y est affiché.</translation>
    </message>
    <message>
        <source>Saved Look-ups</source>
        <translation>Recherches enregistrées</translation>
    </message>
    <message>
        <source>save look-up, saved look-ups, saved query, keep look-up, run look-up, rename, delete, view</source>
        <translation>enregistrer la recherche, recherches enregistrées, requête enregistrée, garder une recherche, exécuter une recherche, renommer, supprimer, affichage</translation>
    </message>
    <message>
        <source>Save Look-up on the View menu keeps the look-up in force, its criteria and its order, under a name you type, in the database itself. Saving under a name that is taken asks before it replaces that look-up.</source>
        <translation>Enregistrer la recherche, dans le menu Affichage, garde la recherche en cours, ses critères et son ordre, sous un nom que vous tapez, dans la base de données elle-même. Enregistrer sous un nom déjà pris demande confirmation avant de remplacer cette recherche.</translation>
    </message>
    <message>
        <source>Saved Look-ups on the View menu lists the database&apos;s saved look-ups with their tables. Select one and click Run (or press Enter) to make it the look-up in force: the record window shows its records, and the reports and the exports take them. Type a new name and click Rename to rename the selected one; Delete removes it after a question.</source>
        <translation>Recherches enregistrées, dans le menu Affichage, liste les recherches enregistrées de la base de données avec leurs tables. Sélectionnez-en une et cliquez sur Exécuter (ou appuyez sur Entrée) pour en faire la recherche en cours : la fenêtre des enregistrements affiche ses enregistrements, et les rapports et les exportations les prennent. Tapez un nouveau nom et cliquez sur Renommer pour renommer celle qui est sélectionnée ; Supprimer la retire après une question.</translation>
    </message>
    <message>
        <source>A saved look-up whose table has lost a field it uses is not run: the message names the field. Make the look-up again with Query and save it under the same name.</source>
        <translation>Une recherche enregistrée dont la table a perdu un champ qu&apos;elle utilise n&apos;est pas exécutée : le message nomme le champ. Refaites la recherche avec Rechercher et enregistrez-la sous le même nom.</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>import, import csv, csv, comma separated, spreadsheet, text file, exchange</source>
        <translation>importer, importer un csv, csv, séparé par des virgules, feuille de calcul, fichier texte, échange</translation>
    </message>
    <message>
        <source>Import CSV reads a CSV file (values separated by commas, semicolons or tabs, with the field names in the first line) into a table of the current database. Choose it on the Exchange menu and pick the file.</source>
        <translation>Importer un CSV lit un fichier CSV (valeurs séparées par des virgules, des points-virgules ou des tabulations, avec les noms des champs sur la première ligne) dans une table de la base de données actuelle. Choisissez-le dans le menu Échange et choisissez le fichier.</translation>
    </message>
    <message>
        <source>The Import CSV window shows the file&apos;s columns with the field and the type each one goes to. Import into a new table (type its name; Filemint proposes a type and a length for each column and adds its numbered ID field first) or into an existing table (columns go to the fields of the same name). Click Import.</source>
        <translation>La fenêtre Importer un CSV montre les colonnes du fichier avec le champ et le type où va chacune. Importez dans une nouvelle table (tapez son nom ; Filemint propose un type et une longueur pour chaque colonne et ajoute d&apos;abord son champ ID numéroté) ou dans une table existante (les colonnes vont dans les champs du même nom). Cliquez sur Importer.</translation>
    </message>
    <message>
        <source>Nothing is stored when a value does not fit its field: the message names the line, the field and the value, and the table stays as it was. Cancel during the import stores nothing either.</source>
        <translation>Rien n&apos;est stocké quand une valeur ne tient pas dans son champ : le message nomme la ligne, le champ et la valeur, et la table reste comme avant. Annuler pendant l&apos;importation ne stocke rien non plus.</translation>
    </message>
    <message>
        <source>On a server database, when you may not add records to the current table, the import window says so beside that choice and offers a new table only.</source>
        <translation>Sur une base de données d&apos;un serveur, quand vous ne pouvez pas ajouter d&apos;enregistrements à la table actuelle, la fenêtre d&apos;importation l&apos;indique à côté de ce choix et ne propose qu&apos;une nouvelle table.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>export, export csv, csv, comma separated, spreadsheet, save as, exchange</source>
        <translation>exporter, exporter en csv, csv, séparé par des virgules, feuille de calcul, enregistrer sous, échange</translation>
    </message>
    <message>
        <source>Export CSV writes the records of the current table to a CSV file: the field names in the first line, then one line per record, values separated by commas. After a look-up only the matching records are written. Choose it on the Exchange menu and give the file&apos;s name.</source>
        <translation>Exporter en CSV écrit les enregistrements de la table actuelle dans un fichier CSV : les noms des champs sur la première ligne, puis une ligne par enregistrement, valeurs séparées par des virgules. Après une recherche, seuls les enregistrements correspondants sont écrits. Choisissez-le dans le menu Échange et donnez le nom du fichier.</translation>
    </message>
    <message>
        <source>Spreadsheets and other programs read the file. An existing file is replaced only when the export has finished; Cancel leaves no file and an older file as it was.</source>
        <translation>Les tableurs et d&apos;autres programmes lisent ce fichier. Un fichier existant n&apos;est remplacé qu&apos;une fois l&apos;exportation terminée ; Annuler ne laisse aucun fichier et laisse un fichier plus ancien tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Connect to Server</source>
        <translation>Se connecter à un serveur</translation>
    </message>
    <message>
        <source>connect, server, postgresql, shared database, network, password, exchange</source>
        <translation>se connecter, connexion, serveur, postgresql, base de données partagée, réseau, mot de passe, échange</translation>
    </message>
    <message>
        <source>Connect to Server opens a database on a PostgreSQL server, so that several people can work on the same tables. Choose it on the Exchange menu, type the server&apos;s name, its port, the database and your user name, and click O.K. A password is asked for only when the server wants one; it is kept while the program runs and never written down.</source>
        <translation>Se connecter à un serveur ouvre une base de données sur un serveur PostgreSQL, pour que plusieurs personnes puissent travailler sur les mêmes tables. Choisissez-le dans le menu Échange, tapez le nom du serveur, son port, la base de données et votre nom d&apos;utilisateur, et cliquez sur OK. Un mot de passe n&apos;est demandé que si le serveur en veut un ; il est gardé tant que le programme tourne et n&apos;est jamais écrit nulle part.</translation>
    </message>
    <message>
        <source>The server database then is the current database: its tables are chosen, created, deleted, browsed, looked up and printed as a file&apos;s. A record that another user changed after you moved to it is not overwritten unseen: Save Change keeps their changes and asks about a field you both changed (see Other users&apos; changes, live). Choose a database file in Choose Table to work on files again.</source>
        <translation>La base de données du serveur est alors la base de données actuelle : ses tables se choisissent, se créent, se suppriment, se parcourent, se recherchent et s&apos;impriment comme celles d&apos;un fichier. Un enregistrement qu&apos;un autre utilisateur a modifié après que vous y êtes allé n&apos;est pas écrasé à votre insu : Enregistrer la modification garde ses modifications et vous interroge sur un champ que vous avez modifié tous les deux (voir « Les modifications des autres utilisateurs, en direct »). Choisissez un fichier de base de données dans Choisir une table pour travailler de nouveau sur des fichiers.</translation>
    </message>
    <message>
        <source>Copy DataBase to Server</source>
        <translation>Copier la base de données sur un serveur</translation>
    </message>
    <message>
        <source>copy, copy database, server, upload, postgresql, exchange</source>
        <translation>copier, copier la base de données, serveur, envoyer, postgresql, échange</translation>
    </message>
    <message>
        <source>Copy DataBase to Server copies the current database file, with its tables, indexes and records, into an empty database on a PostgreSQL server. Choose a database file first, then Copy DataBase to Server on the Exchange menu, and type the server and the name of the server database to copy into.</source>
        <translation>Copier la base de données sur un serveur copie le fichier de base de données actuel, avec ses tables, ses index et ses enregistrements, dans une base de données vide d&apos;un serveur PostgreSQL. Choisissez d&apos;abord un fichier de base de données, puis Copier la base de données sur un serveur dans le menu Échange, et tapez le serveur et le nom de la base de données du serveur où copier.</translation>
    </message>
    <message>
        <source>The copy is made all at once: when a value cannot be stored on the server, or you click Cancel, nothing is left on the server. The file itself is not changed.</source>
        <translation>La copie se fait d&apos;un seul coup : quand une valeur ne peut pas être stockée sur le serveur, ou que vous cliquez sur Annuler, rien ne reste sur le serveur. Le fichier lui-même n&apos;est pas modifié.</translation>
    </message>
    <message>
        <source>Safety Copies</source>
        <translation>Copies de sécurité</translation>
    </message>
    <message>
        <source>safety copy, safety copies, backup, copy of the database, undo a deletion, keep, retention</source>
        <translation>copie de sécurité, copies de sécurité, sauvegarde, copie de la base de données, annuler une suppression, garder, conservation</translation>
    </message>
    <message>
        <source>Filemint keeps copies of a database file for you, so that work done by mistake can be undone. A copy is made before Delete Table, before an import of a CSV file into a table that already exists, and at the first open of each file on each day.</source>
        <translation>Filemint garde pour vous des copies d&apos;un fichier de base de données, pour qu&apos;un travail fait par erreur puisse être défait. Une copie est faite avant Supprimer une table, avant l&apos;importation d&apos;un fichier CSV dans une table qui existe déjà, et à la première ouverture de chaque fichier chaque jour.</translation>
    </message>
    <message>
        <source>The copies are kept in a hidden folder beside the database file, named after it (for BOOKS.MDB the folder is .BOOKS.MDB.copies). Choose Table and the file dialogs never list it. A copy is a whole SQLite database; it is written under a hidden name and gets its real name only once it is complete, so a copy that was interrupted (a crash, a power cut) is never taken for a whole one. The other copies stay as they were.</source>
        <translation>Les copies sont gardées dans un dossier caché à côté du fichier de base de données, nommé d&apos;après lui (pour BOOKS.MDB, le dossier est .BOOKS.MDB.copies). Choisir une table et les boîtes de dialogue de fichier ne l&apos;affichent jamais. Une copie est une base de données SQLite complète ; elle est écrite sous un nom caché et ne reçoit son vrai nom qu&apos;une fois complète, si bien qu&apos;une copie interrompue (un plantage, une coupure de courant) n&apos;est jamais prise pour une copie complète. Les autres copies restent telles quelles.</translation>
    </message>
    <message>
        <source>Filemint keeps the last ten copies, and besides them the first copy of each of the last seven days; older ones are removed. The settings SafetyCopies/KeepLast and SafetyCopies/KeepDays in Filemint&apos;s settings file change these numbers.</source>
        <translation>Filemint garde les dix dernières copies et, en plus, la première copie de chacun des sept derniers jours ; les plus anciennes sont retirées. Les réglages SafetyCopies/KeepLast et SafetyCopies/KeepDays du fichier de réglages de Filemint changent ces nombres.</translation>
    </message>
    <message>
        <source>A big file shows a progress bar while it is copied; Cancel skips the copy. When a copy cannot be made (the disk has not enough free space, or the folder cannot be written), or was cancelled, Filemint says so and asks whether to go on without one: answer No to leave the database as it is. A copy that cannot be made at the day&apos;s first open is named in the status bar.</source>
        <translation>Pour un gros fichier, une barre de progression s&apos;affiche pendant la copie ; Annuler saute la copie. Quand une copie ne peut pas être faite (le disque n&apos;a pas assez d&apos;espace libre, ou le dossier ne peut pas être écrit), ou a été annulée, Filemint le dit et demande s&apos;il faut continuer sans copie : répondez Non pour laisser la base de données telle qu&apos;elle est. Une copie qui ne peut pas être faite à la première ouverture du jour est signalée dans la barre d&apos;état.</translation>
    </message>
    <message>
        <source>A database on a server is not a file, so no copies of it are made; the status bar says so when a command would have made one.</source>
        <translation>Une base de données sur un serveur n&apos;est pas un fichier, aucune copie n&apos;en est donc faite ; la barre d&apos;état le dit quand une commande en aurait fait une.</translation>
    </message>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>Restaurer une copie de sécurité</translation>
    </message>
    <message>
        <source>restore, restore a safety copy, safety copy, go back, undo, earlier copy, deleted table, recover, damaged copy</source>
        <translation>restaurer, restaurer une copie de sécurité, copie de sécurité, revenir en arrière, défaire, copie antérieure, table supprimée, récupérer, copie endommagée</translation>
    </message>
    <message>
        <source>Restore a Safety Copy, on the Edit menu, puts an earlier safety copy of the current database file in the file&apos;s place: use it to take back a table deleted by mistake, an import into the wrong table, or any other work since the copy was made.</source>
        <translation>Restaurer une copie de sécurité, dans le menu Édition, met une copie de sécurité antérieure du fichier de base de données actuel à la place du fichier : servez-vous-en pour récupérer une table supprimée par erreur, une importation dans la mauvaise table, ou tout autre travail fait depuis la copie.</translation>
    </message>
    <message>
        <source>The Restore a Safety Copy window lists the copies of the current database, newest first: when each was made, why (before Delete Table, before an import, at the day&apos;s first open, before a restore), and the tables it holds with their numbers of records. Choose one and click Restore (or double-click it), then answer Yes.</source>
        <translation>La fenêtre Restaurer une copie de sécurité liste les copies de la base de données actuelle, la plus récente en premier : quand chacune a été faite, pourquoi (avant Supprimer une table, avant une importation, à la première ouverture du jour, avant une restauration), et les tables qu&apos;elle contient avec leur nombre d&apos;enregistrements. Choisissez-en une et cliquez sur Restaurer (ou double-cliquez dessus), puis répondez Oui.</translation>
    </message>
    <message>
        <source>Before anything changes, Filemint checks the copy. A copy that is damaged is named in a message and left as it is; the database stays unchanged. Otherwise Filemint stores what you typed in the record window, keeps the file as it is now as a safety copy of its own (so a restore can be taken back by restoring that copy; if that copy cannot be made, or you cancel it, Filemint asks whether to go on without one), lets go of the file in every window, and puts the copy in its place in one step: if the computer stops in the middle, the file is either the old one or the restored one, never a mix. Afterwards every window shows the restored records; a table the copy does not have is no longer the current table.</source>
        <translation>Avant que quoi que ce soit change, Filemint vérifie la copie. Une copie endommagée est nommée dans un message et laissée telle quelle ; la base de données ne change pas. Sinon, Filemint stocke ce que vous avez tapé dans la fenêtre des enregistrements, garde le fichier tel qu&apos;il est maintenant comme copie de sécurité à part (une restauration peut donc être défaite en restaurant cette copie ; si cette copie ne peut pas être faite, ou si vous l&apos;annulez, Filemint demande s&apos;il faut continuer sans elle), libère le fichier dans toutes les fenêtres, et met la copie à sa place en une seule étape : si l&apos;ordinateur s&apos;arrête au milieu, le fichier est soit l&apos;ancien soit le restauré, jamais un mélange. Ensuite, toutes les fenêtres affichent les enregistrements restaurés ; une table que la copie n&apos;a pas n&apos;est plus la table actuelle.</translation>
    </message>
    <message>
        <source>When another program is changing the file at that moment, the restore is refused and nothing changes: try again when it is done. A database on a server has no safety copies; the command says so.</source>
        <translation>Quand un autre programme modifie le fichier à ce moment-là, la restauration est refusée et rien ne change : réessayez quand il aura fini. Une base de données sur un serveur n&apos;a pas de copies de sécurité ; la commande le dit.</translation>
    </message>
    <message>
        <source>Deleted Records</source>
        <translation>Enregistrements supprimés</translation>
    </message>
    <message>
        <source>deleted records, deleted, bin, recycle, restore a record, bring back, recover, empty the bin</source>
        <translation>enregistrements supprimés, supprimé, corbeille, recycler, restaurer un enregistrement, ramener, récupérer, vider la corbeille</translation>
    </message>
    <message>
        <source>Deleted Records, on the Edit menu, lists the records deleted from the current table, the last deleted first: when each was deleted, its ID and its first fields. Choose one or several (Shift and Ctrl with a click) and click Restore to put them back. A record gets its old ID back when no other record has it now; otherwise it gets a new ID, and Filemint says which. The windows showing the table then show the records again.</source>
        <translation>Enregistrements supprimés, dans le menu Édition, liste les enregistrements supprimés de la table actuelle, le dernier supprimé en premier : quand chacun a été supprimé, son ID et ses premiers champs. Choisissez-en un ou plusieurs (Maj et Ctrl avec un clic) et cliquez sur Restaurer pour les remettre. Un enregistrement retrouve son ancien ID quand aucun autre enregistrement ne l&apos;a maintenant ; sinon il reçoit un nouvel ID, et Filemint indique lequel. Les fenêtres qui affichent la table montrent alors de nouveau les enregistrements.</translation>
    </message>
    <message>
        <source>Empty the Bin forgets the deleted records of the table, after a question: they can then no longer be restored, nor taken back with Undo.</source>
        <translation>Vider la corbeille oublie les enregistrements supprimés de la table, après une question : ils ne peuvent plus alors être restaurés, ni récupérés avec Défaire.</translation>
    </message>
    <message>
        <source>Only records deleted with Filemint are listed, as far back as Filemint keeps its changes (the newest 10000 changes of each database; see Undo). It works the same for a database on a server.</source>
        <translation>Seuls les enregistrements supprimés avec Filemint sont listés, aussi loin que Filemint garde ses modifications (les 10000 modifications les plus récentes de chaque base de données ; voir Défaire). Cela fonctionne de la même façon pour une base de données sur un serveur.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>undo, take back, ctrl+z, mistake, history, changed record, deleted record, filemint_history</source>
        <translation>défaire, revenir en arrière, ctrl+z, erreur, historique, enregistrement modifié, enregistrement supprimé, filemint_history</translation>
    </message>
    <message>
        <source>Undo, on the record window&apos;s Edit menu, or Ctrl+Z, takes back what you did, one step at a time. First it takes back what you typed into the box you are in; pressed again, what you typed into the rest of the record (as Escape does). Once nothing typed is left, it takes back the last stored change of the table the window shows: a record added, changed or deleted. Filemint names the record and when the change was made (on a server, also who made it) and asks first. Press Ctrl+Z again to go further back, one change after another. This works after Filemint was closed and opened again too.</source>
        <translation>Défaire, dans le menu Édition de la fenêtre des enregistrements, ou Ctrl+Z, défait ce que vous avez fait, une étape à la fois. D&apos;abord, il défait ce que vous avez tapé dans la zone où vous êtes ; appuyé de nouveau, ce que vous avez tapé dans le reste de l&apos;enregistrement (comme le fait Échap). Une fois qu&apos;il ne reste plus rien de tapé, il défait la dernière modification stockée de la table que montre la fenêtre : un enregistrement ajouté, modifié ou supprimé. Filemint nomme l&apos;enregistrement et le moment de la modification (sur un serveur, aussi qui l&apos;a faite) et demande d&apos;abord. Appuyez de nouveau sur Ctrl+Z pour remonter plus loin, une modification après l&apos;autre. Cela fonctionne aussi après que Filemint a été fermé puis rouvert.</translation>
    </message>
    <message>
        <source>A change is not taken back when the record has been changed since, by another user on a server or by another program: taking it back would lose their work, so Filemint says so and leaves the record alone. If another program has altered the table filemint_history, Filemint says so and takes nothing back from it; your records are not affected.</source>
        <translation>Une modification n&apos;est pas défaite quand l&apos;enregistrement a été modifié depuis, par un autre utilisateur sur un serveur ou par un autre programme : la défaire ferait perdre leur travail, Filemint le dit donc et laisse l&apos;enregistrement tel quel. Si un autre programme a altéré la table filemint_history, Filemint le dit et n&apos;y défait rien ; vos enregistrements ne sont pas touchés.</translation>
    </message>
    <message>
        <source>Database files on a network share</source>
        <translation>Fichiers de base de données sur un partage réseau</translation>
    </message>
    <message>
        <source>network, network share, shared folder, NFS, SMB, CIFS, Samba, server, damaged file</source>
        <translation>réseau, partage réseau, dossier partagé, NFS, SMB, CIFS, Samba, serveur, fichier endommagé</translation>
    </message>
    <message>
        <source>A database file kept on a network share (a folder of another computer, reached over NFS, SMB/CIFS or another network file system) can be damaged: the network may drop the connection in the middle of a change, or fail to keep two computers from changing the file at once. Filemint warns you the first time it opens each such file, and does not ask again for that file.</source>
        <translation>Un fichier de base de données gardé sur un partage réseau (un dossier d&apos;un autre ordinateur, atteint par NFS, SMB/CIFS ou un autre système de fichiers réseau) peut être endommagé : le réseau peut couper la connexion au milieu d&apos;une modification, ou ne pas empêcher deux ordinateurs de modifier le fichier en même temps. Filemint vous avertit la première fois qu&apos;il ouvre chacun de ces fichiers, et ne redemande plus pour ce fichier.</translation>
    </message>
    <message>
        <source>To share a database safely among several people, keep it on a database server instead: Exchange, Copy DataBase to Server... copies the file&apos;s tables and records into a server database, and Exchange, Connect to Server... opens it. Working alone, copy the file to a folder of your own computer.</source>
        <translation>Pour partager une base de données en toute sécurité entre plusieurs personnes, gardez-la plutôt sur un serveur de base de données : Échange, Copier la base de données sur un serveur... copie les tables et les enregistrements du fichier dans une base de données du serveur, et Échange, Se connecter à un serveur... l&apos;ouvre. Si vous travaillez seul, copiez le fichier dans un dossier de votre propre ordinateur.</translation>
    </message>
    <message>
        <source>Export Spreadsheet</source>
        <translation>Exporter en feuille de calcul</translation>
    </message>
    <message>
        <source>export, export spreadsheet, spreadsheet, excel, xlsx, workbook, ods, opendocument, libreoffice, calc, save as, exchange</source>
        <translation>exporter, exporter en feuille de calcul, feuille de calcul, tableur, excel, xlsx, classeur, ods, opendocument, libreoffice, calc, enregistrer sous, échange</translation>
    </message>
    <message>
        <source>Export Spreadsheet writes the records of the current table to an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods), which Excel, LibreOffice Calc and other spreadsheet programs open. After a look-up only the matching records are written, in the look-up&apos;s order. Choose it on the Exchange menu and give the file&apos;s name; a name ending in .ods, or the type &quot;OpenDocument spreadsheets&quot; chosen in the dialog, writes an OpenDocument file, any other name a workbook (.xlsx is added when the name has no ending).</source>
        <translation>Exporter en feuille de calcul écrit les enregistrements de la table actuelle dans un classeur Excel (.xlsx) ou une feuille de calcul OpenDocument (.ods), qu&apos;ouvrent Excel, LibreOffice Calc et les autres tableurs. Après une recherche, seuls les enregistrements correspondants sont écrits, dans l&apos;ordre de la recherche. Choisissez-le dans le menu Échange et donnez le nom du fichier ; un nom qui se termine par .ods, ou le type « Feuilles de calcul OpenDocument » choisi dans la boîte de dialogue, écrit un fichier OpenDocument, tout autre nom un classeur (.xlsx est ajouté quand le nom n&apos;a pas d&apos;extension).</translation>
    </message>
    <message>
        <source>The first row holds the field names and stays in view while you scroll; the columns are as wide as the fields. Numbers are numbers, amounts have a currency format, dates are dates, Yes/No fields are TRUE and FALSE, empty fields are empty cells, and text stays text: a text beginning with = is never taken as a formula. In a workbook a date before 1900, which it cannot count, is written as its text; an OpenDocument file keeps it as a date. An OpenDocument file cannot hold control characters (other than tabs and line ends) in a text: they are left out.</source>
        <translation>La première ligne contient les noms des champs et reste visible pendant le défilement ; les colonnes sont aussi larges que les champs. Les nombres sont des nombres, les montants ont un format monétaire, les dates sont des dates, les champs Oui/Non valent VRAI et FAUX, les champs vides sont des cellules vides, et le texte reste du texte : un texte qui commence par = n&apos;est jamais pris pour une formule. Dans un classeur, une date antérieure à 1900, qu&apos;il ne sait pas compter, est écrite sous forme de texte ; un fichier OpenDocument la garde comme date. Un fichier OpenDocument ne peut pas contenir de caractères de contrôle (autres que les tabulations et les fins de ligne) dans un texte : ils sont laissés de côté.</translation>
    </message>
    <message>
        <source>A sheet holds at most 1,048,575 records below its header, and a cell at most 32,767 characters. A table beyond either limit is refused with the record and field named, and nothing is written: export it to CSV instead. An existing file is replaced only when the export has finished; Cancel leaves no file and an older file as it was.</source>
        <translation>Une feuille contient au plus 1 048 575 enregistrements sous son en-tête, et une cellule au plus 32 767 caractères. Une table qui dépasse l&apos;une de ces limites est refusée, avec l&apos;enregistrement et le champ nommés, et rien n&apos;est écrit : exportez-la plutôt en CSV. Un fichier existant n&apos;est remplacé qu&apos;une fois l&apos;exportation terminée ; Annuler ne laisse aucun fichier et laisse un fichier plus ancien tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Label stock</source>
        <translation>Planches d&apos;étiquettes</translation>
    </message>
    <message>
        <source>label stock, sheet, avery, zweckform, herma, product number, start at label, close up empty lines, labels</source>
        <translation>planche d&apos;étiquettes, planche, avery, zweckform, herma, numéro de produit, commencer à l&apos;étiquette, resserrer les lignes vides, étiquettes</translation>
    </message>
    <message>
        <source>The label print window can print on a sheet of label stock as its maker sells it. Under the buttons, choose the maker (or All makers) and type the product number printed on the box, for example 5160; equivalent products are found too, so 5960 finds the sheet laid out like 5160. The Sheet list shows what was found; the line under it gives the labels per sheet, their size and the paper.</source>
        <translation>La fenêtre d&apos;impression des étiquettes peut imprimer sur une planche d&apos;étiquettes telle que son fabricant la vend. Sous les boutons, choisissez le fabricant (ou Tous les fabricants) et tapez le numéro de produit imprimé sur la boîte, par exemple 5160 ; les produits équivalents sont trouvés aussi, ainsi 5960 trouve la planche disposée comme 5160. La liste Planche montre ce qui a été trouvé ; la ligne au-dessous donne le nombre d&apos;étiquettes par planche, leur taille et le papier.</translation>
    </message>
    <message>
        <source>With a sheet chosen every label is placed exactly where the maker put it, row after row, without creeping down the page. The lines of the line boxes are printed in the largest type (up to 12 points) at which they fit the label&apos;s height, and a line too long for the label is cut at its edge, never into the next label. The page is the sheet&apos;s own paper: a printer set up for another paper is named before the job starts, so you can put the sheets in.</source>
        <translation>Avec une planche choisie, chaque étiquette est placée exactement là où le fabricant l&apos;a mise, rangée après rangée, sans glisser vers le bas de la page. Les lignes des zones de ligne sont imprimées dans le plus grand corps (jusqu&apos;à 12 points) qui tient dans la hauteur de l&apos;étiquette, et une ligne trop longue pour l&apos;étiquette est coupée à son bord, jamais dans l&apos;étiquette suivante. La page est le papier propre à la planche : une imprimante configurée pour un autre papier est signalée avant le début de l&apos;impression, pour que vous puissiez mettre les planches.</translation>
    </message>
    <message>
        <source>Start at label uses a partly used sheet: 5 puts the first record on the fifth label, counted across the rows. Close up empty lines, on at first and kept for the next time, moves a label&apos;s lines up over a line whose fields are all empty; turned off, the empty line keeps its room.</source>
        <translation>Commencer à l&apos;étiquette utilise une planche déjà entamée : 5 met le premier enregistrement sur la cinquième étiquette, en comptant le long des rangées. Resserrer les lignes vides, activé au départ et gardé pour la fois suivante, remonte les lignes d&apos;une étiquette par-dessus une ligne dont tous les champs sont vides ; désactivé, la ligne vide garde sa place.</translation>
    </message>
    <message>
        <source>The first entry of the Sheet list, Character cells, prints as the Label Report settings say (labels across, spacing, lines between). The sheets come from the label templates of the glabels-data package; when it is not installed the window says so and labels print in character cells.</source>
        <translation>La première entrée de la liste Planche, Cellules de caractères, imprime selon les paramètres du rapport Étiquettes (étiquettes en largeur, espacement, lignes entre). Les planches viennent des modèles d&apos;étiquettes du paquet glabels-data ; quand il n&apos;est pas installé, la fenêtre le dit et les étiquettes s&apos;impriment en cellules de caractères.</translation>
    </message>
    <message>
        <source>Alignment page and printer offset</source>
        <translation>Page d&apos;alignement et décalage de l&apos;imprimante</translation>
    </message>
    <message>
        <source>alignment, alignment page, offset, labels, label stock, shift, printer, sheet</source>
        <translation>alignement, page d&apos;alignement, décalage, étiquettes, planche d&apos;étiquettes, déplacer, imprimante, planche</translation>
    </message>
    <message>
        <source>Printers do not all put the page exactly where it should be. With a sheet of label stock chosen in the label print window, Alignment Page prints the outline of every label of the sheet, with a small cross at each label&apos;s centre, on the sheet&apos;s paper. Print it on plain paper, lay it on a sheet of labels and hold both against the light.</source>
        <translation>Les imprimantes ne placent pas toutes la page exactement où elle devrait être. Avec une planche d&apos;étiquettes choisie dans la fenêtre d&apos;impression des étiquettes, Page d&apos;alignement imprime le contour de chaque étiquette de la planche, avec une petite croix au centre de chaque étiquette, sur le papier de la planche. Imprimez-la sur du papier ordinaire, posez-la sur une planche d&apos;étiquettes et tenez les deux devant la lumière.</translation>
    </message>
    <message>
        <source>If the outlines lie beside the labels, type the difference in millimetres into Offset across (to the right is positive) and down (downwards is positive), and print the alignment page again to check. The offset is kept for the printer chosen in Printer SetUp (PDF files have one of their own) and moves every label printed on a sheet of label stock, and the alignment page, by the same amount. Character-cell labels are not moved.</source>
        <translation>Si les contours tombent à côté des étiquettes, tapez la différence en millimètres dans Décalage horizontal (vers la droite est positif) et vertical (vers le bas est positif), et imprimez de nouveau la page d&apos;alignement pour vérifier. Le décalage est gardé pour l&apos;imprimante choisie dans Configuration de l&apos;imprimante (les fichiers PDF ont le leur) et déplace de la même quantité chaque étiquette imprimée sur une planche d&apos;étiquettes, ainsi que la page d&apos;alignement. Les étiquettes en cellules de caractères ne sont pas déplacées.</translation>
    </message>
    <message>
        <source>Encrypted connections to a server</source>
        <translation>Connexions chiffrées à un serveur</translation>
    </message>
    <message>
        <source>encryption, encrypted, ssl, tls, certificate, ca file, security, server identity, connect</source>
        <translation>chiffrement, chiffrée, ssl, tls, certificat, fichier ca, sécurité, identité du serveur, connexion</translation>
    </message>
    <message>
        <source>The Connect to Server window&apos;s Encryption box says how the connection to the server is protected:</source>
        <translation>La zone Chiffrement de la fenêtre Se connecter à un serveur indique comment la connexion au serveur est protégée :</translation>
    </message>
    <message>
        <source>If the server offers it: the connection is encrypted when the server can, and plain otherwise. This is the usual choice on a network you trust.</source>
        <translation>Si le serveur le propose : la connexion est chiffrée quand le serveur le peut, et en clair sinon. C&apos;est le choix habituel sur un réseau de confiance.</translation>
    </message>
    <message>
        <source>Required: the connection is made only when it can be encrypted; a server that offers no encryption is refused.</source>
        <translation>Obligatoire : la connexion n&apos;est établie que si elle peut être chiffrée ; un serveur qui ne propose pas de chiffrement est refusé.</translation>
    </message>
    <message>
        <source>Required, and check the server&apos;s identity: as Required, and the server must also show a certificate signed by the authority whose certificate is in the CA file you choose (type its path or click Choose...), made out to the server&apos;s name exactly as you typed it. This stops another computer from posing as your server. Ask whoever runs the server for the CA file. When the certificate is signed by another authority, or is made out to another name (for example you typed the server&apos;s address and the certificate names it by its name), Filemint says so and sends nothing, not even your password.</source>
        <translation>Obligatoire, et vérifier l&apos;identité du serveur : comme Obligatoire, et le serveur doit aussi présenter un certificat signé par l&apos;autorité dont le certificat est dans le fichier CA que vous choisissez (tapez son chemin ou cliquez sur Choisir...), établi au nom du serveur exactement tel que vous l&apos;avez tapé. Cela empêche un autre ordinateur de se faire passer pour votre serveur. Demandez le fichier CA à la personne qui gère le serveur. Quand le certificat est signé par une autre autorité, ou établi à un autre nom (par exemple, vous avez tapé l&apos;adresse du serveur et le certificat le désigne par son nom), Filemint le dit et n&apos;envoie rien, pas même votre mot de passe.</translation>
    </message>
    <message>
        <source>While the connection is encrypted, the status bar says &quot;(encrypted)&quot; after the database&apos;s name. A server on this computer reached through its socket folder is not encrypted: nothing leaves the computer.</source>
        <translation>Tant que la connexion est chiffrée, la barre d&apos;état affiche « (chiffrée) » après le nom de la base de données. Un serveur sur cet ordinateur atteint par son dossier de socket n&apos;est pas chiffré : rien ne quitte l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Change Table</source>
        <translation>Modifier la table</translation>
    </message>
    <message>
        <source>change table, alter, add field, rename field, remove field, field length, field type, index, table menu</source>
        <translation>modifier la table, changer la table, ajouter le champ, renommer un champ, retirer le champ, longueur du champ, type du champ, index, menu table</translation>
    </message>
    <message>
        <source>Change Table, on the Table menu, changes the fields of the current table while it keeps its records. The window lists the table&apos;s fields (the ID field stays as it is). Click a field in the list and its name, type, length and index show in the boxes above.</source>
        <translation>Modifier la table, dans le menu Table, modifie les champs de la table actuelle tout en gardant ses enregistrements. La fenêtre liste les champs de la table (le champ ID reste tel quel). Cliquez sur un champ dans la liste et ses nom, type, longueur et index s&apos;affichent dans les zones au-dessus.</translation>
    </message>
    <message>
        <source>To add a field, type its name, choose a type, a length for Text (1 to 255; the other types show their fixed size), Yes or No for an index, and click Add Field. To change a field, click it in the list, change the boxes and click Change Field: a new name, a longer or shorter Text, another type, an index added or taken away. Remove Field takes the field out of the list.</source>
        <translation>Pour ajouter un champ, tapez son nom, choisissez un type, une longueur pour Texte (de 1 à 255 ; les autres types affichent leur taille fixe), Oui ou Non pour un index, et cliquez sur Ajouter le champ. Pour modifier un champ, cliquez dessus dans la liste, changez les zones et cliquez sur Modifier le champ : un nouveau nom, un Texte plus long ou plus court, un autre type, un index ajouté ou retiré. Retirer le champ enlève le champ de la liste.</translation>
    </message>
    <message>
        <source>Nothing is written until you click Save. Save first keeps a safety copy of the file, then changes the table in one step: either the whole change is made or nothing. A field added on its own is quick even on a large table; other changes copy the records into the changed table, with a progress bar and Cancel, and Cancel leaves the table exactly as it was. When a value does not fit its field as changed (a word in a field made Integer, a text longer than the new length), nothing is changed and the first ten such records are listed by ID, field and value: correct them, or choose another type or length. A name the table has already is refused. While another program holds the file, Save reports Error # 1008 and changes nothing.</source>
        <translation>Rien n&apos;est écrit avant que vous cliquiez sur Enregistrer. Enregistrer garde d&apos;abord une copie de sécurité du fichier, puis modifie la table en une seule étape : soit toute la modification est faite, soit rien. Un champ ajouté seul est rapide, même sur une grande table ; les autres modifications copient les enregistrements dans la table modifiée, avec une barre de progression et Annuler, et Annuler laisse la table exactement comme elle était. Quand une valeur ne tient pas dans son champ modifié (un mot dans un champ devenu Entier, un texte plus long que la nouvelle longueur), rien n&apos;est modifié et les dix premiers de ces enregistrements sont listés par ID, champ et valeur : corrigez-les, ou choisissez un autre type ou une autre longueur. Un nom que la table a déjà est refusé. Tant qu&apos;un autre programme tient le fichier, Enregistrer signale l&apos;erreur n° 1008 et ne modifie rien.</translation>
    </message>
    <message>
        <source>The window whose menu ran Change Table is minimised while you change the table; after Save it comes back as it was and shows the changed fields at once (after Exit it stays minimised). Before a field is removed, the question that asks whether to go on names whatever uses it: the report&apos;s fields, the look-up in force, the sort order (Sort Records) and each saved look-up of the table that names it. Going on, the look-up in force gives way to all records, the field leaves the sort order and the report&apos;s fields, and a saved look-up that names it no longer runs until the field is back. A renamed field is renamed in the look-up in force, the sort order, the report&apos;s fields and, in the same step as the change, in every saved look-up of the table; a message names each of them. Triggers, views and foreign keys that other programs made on the table stay.</source>
        <translation>La fenêtre dont le menu a lancé Modifier la table est réduite pendant que vous modifiez la table ; après Enregistrer, elle revient comme elle était et affiche aussitôt les champs modifiés (après Quitter, elle reste réduite). Avant qu&apos;un champ soit retiré, la question qui demande s&apos;il faut continuer nomme tout ce qui l&apos;utilise : les champs du rapport, la recherche en cours, l&apos;ordre de tri (Trier les enregistrements) et chaque recherche enregistrée de la table qui le nomme. Si vous continuez, la recherche en cours cède la place à tous les enregistrements, le champ quitte l&apos;ordre de tri et les champs du rapport, et une recherche enregistrée qui le nomme ne s&apos;exécute plus tant que le champ n&apos;est pas revenu. Un champ renommé est renommé dans la recherche en cours, l&apos;ordre de tri, les champs du rapport et, dans la même étape que la modification, dans chaque recherche enregistrée de la table ; un message nomme chacun d&apos;eux. Les déclencheurs, les vues et les clés étrangères que d&apos;autres programmes ont créés sur la table restent.</translation>
    </message>
    <message>
        <source>On a database on a server the same changes are made, in one step too; no safety copy is kept there, since the server&apos;s data are not a file.</source>
        <translation>Sur une base de données d&apos;un serveur, les mêmes modifications sont faites, elles aussi en une seule étape ; aucune copie de sécurité n&apos;y est gardée, puisque les données du serveur ne sont pas un fichier.</translation>
    </message>
    <message>
        <source>Barcodes on labels</source>
        <translation>Codes-barres sur les étiquettes</translation>
    </message>
    <message>
        <source>barcode, barcodes, code 128, ean, ean-13, qr, qr code, article number, labels, label stock</source>
        <translation>code-barres, codes-barres, code 128, ean, ean-13, qr, code qr, numéro d&apos;article, étiquettes, planche d&apos;étiquettes</translation>
    </message>
    <message>
        <source>A label line can print as a barcode of its field instead of text. In the label print window, the list beside each line box says how that line prints: Text, Code 128, EAN-13 or QR Code. Barcodes print on a sheet of label stock only (see the topic &quot;Label stock&quot;); with character cells the window says so and prints nothing.</source>
        <translation>Une ligne d&apos;étiquette peut s&apos;imprimer comme code-barres de son champ au lieu de texte. Dans la fenêtre d&apos;impression des étiquettes, la liste à côté de chaque zone de ligne indique comment cette ligne s&apos;imprime : Texte, Code 128, EAN-13 ou Code QR. Les codes-barres ne s&apos;impriment que sur une planche d&apos;étiquettes (voir la rubrique « Planches d&apos;étiquettes ») ; avec des cellules de caractères, la fenêtre le dit et n&apos;imprime rien.</translation>
    </message>
    <message>
        <source>The barcode is drawn as sharp lines, with the margins a scanner needs, as wide as the label allows (a QR Code as a square). A barcode line takes at least the height of three text lines and all the height the text lines leave. A record whose field is empty gets no barcode on that label; with Close up empty lines the lines below move up.</source>
        <translation>Le code-barres est dessiné en traits nets, avec les marges dont un lecteur a besoin, aussi large que l&apos;étiquette le permet (un Code QR en carré). Une ligne de code-barres prend au moins la hauteur de trois lignes de texte et toute la hauteur que laissent les lignes de texte. Un enregistrement dont le champ est vide n&apos;a pas de code-barres sur cette étiquette ; avec Resserrer les lignes vides, les lignes du dessous remontent.</translation>
    </message>
    <message>
        <source>Code 128 holds letters, digits and signs (no characters beyond Western European ones). EAN-13 holds 13 digits, the last one the check digit; give all 13, or the first 12 and the check digit is added. QR Code holds any text up to a few thousand characters.</source>
        <translation>Code 128 contient des lettres, des chiffres et des signes (aucun caractère au-delà de ceux d&apos;Europe occidentale). EAN-13 contient 13 chiffres, le dernier étant la clé de contrôle ; donnez les 13, ou les 12 premiers et la clé est ajoutée. Code QR contient n&apos;importe quel texte jusqu&apos;à quelques milliers de caractères.</translation>
    </message>
    <message>
        <source>Before anything is printed every value is tried: a value the barcode cannot hold (letters in an EAN-13, a wrong check digit) is named with its record, counted from the first, and its field, and nothing is printed. Correct the record, or print that line as text.</source>
        <translation>Avant toute impression, chaque valeur est essayée : une valeur que le code-barres ne peut pas contenir (des lettres dans un EAN-13, une clé de contrôle fausse) est nommée avec son enregistrement, compté à partir du premier, et son champ, et rien n&apos;est imprimé. Corrigez l&apos;enregistrement, ou imprimez cette ligne en texte.</translation>
    </message>
    <message>
        <source>On the custom page, click a field&apos;s label with the right mouse button (or press the menu key) and choose Print as Code 128, Print as EAN-13 or Print as QR Code: the field&apos;s value prints as that barcode with its top-left corner where the label stands, a linear code half an inch high, a QR Code about half an inch square. Print as Text makes it text again; each new custom page starts with text.</source>
        <translation>Sur la page personnalisée, cliquez sur l&apos;étiquette d&apos;un champ avec le bouton droit de la souris (ou appuyez sur la touche Menu) et choisissez Imprimer en Code 128, Imprimer en EAN-13 ou Imprimer en Code QR : la valeur du champ s&apos;imprime dans ce code-barres avec son coin supérieur gauche là où se trouve l&apos;étiquette, un code linéaire d&apos;un demi-pouce de haut, un Code QR d&apos;environ un demi-pouce de côté. Imprimer en Texte en refait du texte ; chaque nouvelle page personnalisée commence en texte.</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>Importer une feuille de calcul</translation>
    </message>
    <message>
        <source>import, import spreadsheet, spreadsheet, excel, xlsx, workbook, ods, opendocument, libreoffice, calc, sheet, exchange</source>
        <translation>importer, importer une feuille de calcul, feuille de calcul, tableur, excel, xlsx, classeur, ods, opendocument, libreoffice, calc, feuille, échange</translation>
    </message>
    <message>
        <source>Import Spreadsheet reads a sheet of an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods) into a table of the current database, with the field names in the sheet&apos;s first row. Choose it on the Exchange menu and pick the file.</source>
        <translation>Importer une feuille de calcul lit une feuille d&apos;un classeur Excel (.xlsx) ou d&apos;une feuille de calcul OpenDocument (.ods) dans une table de la base de données actuelle, avec les noms des champs sur la première ligne de la feuille. Choisissez-le dans le menu Échange et choisissez le fichier.</translation>
    </message>
    <message>
        <source>The Import Spreadsheet window works as the Import CSV window does: into a new table, whose field types Filemint proposes from the cells (numbers, amounts, dates, Yes/No and texts; you may change them), or into the current table. A file with several sheets shows them in the Sheet box: the first is read, choose another there. A formula gives the value the file last computed; empty rows are left out, and merged cells give their value to the first of them.</source>
        <translation>La fenêtre Importer une feuille de calcul fonctionne comme la fenêtre Importer un CSV : dans une nouvelle table, dont Filemint propose les types de champ d&apos;après les cellules (nombres, montants, dates, Oui/Non et textes ; vous pouvez les changer), ou dans la table actuelle. Un fichier à plusieurs feuilles les montre dans la zone Feuille : la première est lue, choisissez-en une autre à cet endroit. Une formule donne la valeur que le fichier a calculée en dernier ; les lignes vides sont laissées de côté, et des cellules fusionnées donnent leur valeur à la première d&apos;entre elles.</translation>
    </message>
    <message>
        <source>Nothing is stored when a value does not fit its field: the message names the sheet, the row, the column, the field and the value, and the table stays as it was. Cancel during the import stores nothing either.</source>
        <translation>Rien n&apos;est stocké quand une valeur ne tient pas dans son champ : le message nomme la feuille, la ligne, la colonne, le champ et la valeur, et la table reste comme avant. Annuler pendant l&apos;importation ne stocke rien non plus.</translation>
    </message>
    <message>
        <source>Saved server connections and the keyring</source>
        <translation>Connexions enregistrées aux serveurs et trousseau</translation>
    </message>
    <message>
        <source>saved connections, remember, recent, connection list, keyring, password, remove, forget, connect</source>
        <translation>connexions enregistrées, retenir, récentes, liste des connexions, trousseau, mot de passe, retirer, oublier, connexion</translation>
    </message>
    <message>
        <source>The Connect to Server window remembers every connection it opened: the server, the port, the database, the user and the encryption. They are listed under Saved, the most recent first, and the window starts with the last one filled in. Click an entry to fill in the boxes from it, then O.K. To forget an entry, click it and then Remove.</source>
        <translation>La fenêtre Se connecter à un serveur retient chaque connexion qu&apos;elle a ouverte : le serveur, le port, la base de données, l&apos;utilisateur et le chiffrement. Elles sont listées sous Enregistrées, la plus récente en premier, et la fenêtre s&apos;ouvre avec la dernière déjà remplie. Cliquez sur une entrée pour remplir les zones d&apos;après elle, puis sur OK. Pour oublier une entrée, cliquez dessus puis sur Retirer.</translation>
    </message>
    <message>
        <source>The password is not part of a saved connection. When the server asks for one, you may tick &quot;Remember the password in the desktop keyring&quot;: the password is then kept in your desktop&apos;s keyring (GNOME Keyring or KWallet), locked with your login, and the next connection through that entry takes it from there without asking. Untick the box when you type the password again, or remove the entry, and the keyring forgets it. Filemint never writes a password into a file.</source>
        <translation>Le mot de passe ne fait pas partie d&apos;une connexion enregistrée. Quand le serveur en demande un, vous pouvez cocher « Retenir le mot de passe dans le trousseau du bureau » : le mot de passe est alors gardé dans le trousseau de votre bureau (GNOME Keyring ou KWallet), verrouillé par votre ouverture de session, et la connexion suivante par cette entrée l&apos;y prend sans demander. Décochez la case quand vous tapez de nouveau le mot de passe, ou retirez l&apos;entrée, et le trousseau l&apos;oublie. Filemint n&apos;écrit jamais de mot de passe dans un fichier.</translation>
    </message>
    <message>
        <source>Where no keyring answers (no desktop session, or none is installed), the box says so and cannot be ticked: the password is then kept only while Filemint runs, and asked for again at the next start.</source>
        <translation>Là où aucun trousseau ne répond (pas de session de bureau, ou aucun n&apos;est installé), la case le dit et ne peut pas être cochée : le mot de passe n&apos;est alors gardé que tant que Filemint tourne, et il est redemandé au démarrage suivant.</translation>
    </message>
    <message>
        <source>Rights on a server table</source>
        <translation>Droits sur une table d&apos;un serveur</translation>
    </message>
    <message>
        <source>rights, permissions, privileges, read only, may not change, grant, server, access</source>
        <translation>droits, permissions, privilèges, lecture seule, vous ne pouvez pas modifier, accorder, serveur, accès</translation>
    </message>
    <message>
        <source>On a database server, whoever runs the server decides what each user may do with each table: read its records, add records, change them or delete them. When you choose a table of a server database, Filemint asks the server for your rights on it.</source>
        <translation>Sur un serveur de base de données, la personne qui gère le serveur décide de ce que chaque utilisateur peut faire avec chaque table : lire ses enregistrements, ajouter des enregistrements, les modifier ou les supprimer. Quand vous choisissez une table d&apos;une base de données d&apos;un serveur, Filemint demande au serveur vos droits sur elle.</translation>
    </message>
    <message>
        <source>A command you may not use is refused at once, before its window opens, so you never type a record that cannot be stored: &quot;You may not change this table&quot; when you may only read the table, otherwise the right that is missing (&quot;You may not add records to this table&quot;, &quot;You may not change the records of this table&quot;, &quot;You may not delete records of this table&quot;). Browse Records shows the records either way; without the right to change them its boxes take no typing.</source>
        <translation>Une commande que vous ne pouvez pas utiliser est refusée tout de suite, avant que sa fenêtre s&apos;ouvre, si bien que vous ne tapez jamais un enregistrement qui ne peut pas être stocké : « Vous ne pouvez pas modifier cette table » quand vous pouvez seulement lire la table, sinon le droit qui manque (« Vous ne pouvez pas ajouter d&apos;enregistrements à cette table », « Vous ne pouvez pas modifier les enregistrements de cette table », « Vous ne pouvez pas supprimer d&apos;enregistrements de cette table »). Parcourir les enregistrements affiche les enregistrements dans tous les cas ; sans le droit de les modifier, ses zones n&apos;acceptent aucune saisie.</translation>
    </message>
    <message>
        <source>When you may only read a table, the status bar says &quot;read only&quot; after its name. Ask whoever runs the server when you need more rights; choose the table again after they are granted.</source>
        <translation>Quand vous pouvez seulement lire une table, la barre d&apos;état affiche « lecture seule » après son nom. Demandez à la personne qui gère le serveur quand il vous faut plus de droits ; choisissez de nouveau la table une fois qu&apos;ils sont accordés.</translation>
    </message>
    <message>
        <source>Look-up fields</source>
        <translation>Champs de recherche</translation>
    </message>
    <message>
        <source>look-up field, lookup field, drop-down, other table, reference, relation, customer, foreign key, type-ahead</source>
        <translation>champ de recherche, recherche, liste déroulante, autre table, référence, relation, client, clé étrangère, saisie semi-automatique</translation>
    </message>
    <message>
        <source>A look-up field takes its value from another table of the same database: an order names its customer by picking &quot;John&quot; from the Customers table instead of typing his number.</source>
        <translation>Un champ de recherche prend sa valeur dans une autre table de la même base de données : une commande désigne son client en choisissant « John » dans la table Customers au lieu de taper son numéro.</translation>
    </message>
    <message>
        <source>In Define Table choose the type Look-up. In place of the length, the Look Up In list offers every field of the tables that have an ID field, as &quot;Customers: Name&quot;: choose the table and the field to show. The field keeps the other record&apos;s ID, and the file (or the server) declares it as a reference to that table, so other programs see the relation too.</source>
        <translation>Dans Définir la table, choisissez le type Recherche. À la place de la longueur, la liste Chercher dans propose chaque champ des tables qui ont un champ ID, sous la forme « Customers: Name » : choisissez la table et le champ à afficher. Le champ garde l&apos;ID de l&apos;autre enregistrement, et le fichier (ou le serveur) le déclare comme référence à cette table, si bien que les autres programmes voient aussi la relation.</translation>
    </message>
    <message>
        <source>In the record window the field shows the other record&apos;s text. Type its first letters and the list shows the matching entries; pick one with the arrow keys and Enter, or press F4 (or Alt+Down) for the whole list. Where two records show the same text, each entry shows its ID after it. A text that no record of the other table has is refused with a message when the record is saved, and the typing stays for you to mend; a record added to the other table meanwhile is found.</source>
        <translation>Dans la fenêtre des enregistrements, le champ affiche le texte de l&apos;autre enregistrement. Tapez ses premières lettres et la liste montre les entrées correspondantes ; choisissez-en une avec les touches fléchées et Entrée, ou appuyez sur F4 (ou Alt+Bas) pour la liste entière. Là où deux enregistrements affichent le même texte, chaque entrée montre son ID après lui. Un texte qu&apos;aucun enregistrement de l&apos;autre table n&apos;a est refusé avec un message à l&apos;enregistrement, et la saisie reste pour que vous la corrigiez ; un enregistrement ajouté entre-temps à l&apos;autre table est trouvé.</translation>
    </message>
    <message>
        <source>Deleting a record that other records name asks first and says how many name it; Yes deletes it and empties their look-up fields, so no record is left naming one that is gone.</source>
        <translation>Supprimer un enregistrement que d&apos;autres enregistrements nomment demande d&apos;abord confirmation et indique combien le nomment ; Oui le supprime et vide leurs champs de recherche, si bien qu&apos;aucun enregistrement ne reste à nommer un enregistrement disparu.</translation>
    </message>
    <message>
        <source>The table list, the labels, the custom page and the CSV, xlsx and ods exports print the text the field shows, not the number.</source>
        <translation>La liste de la table, les étiquettes, la page personnalisée et les exportations CSV, xlsx et ods impriment le texte qu&apos;affiche le champ, pas le numéro.</translation>
    </message>
    <message>
        <source>When the server is slow or the connection is lost</source>
        <translation>Quand le serveur est lent ou que la connexion est perdue</translation>
    </message>
    <message>
        <source>slow server, waiting, no answer, cancel, connection lost, reconnect, timeout, wait seconds, password again</source>
        <translation>serveur lent, attente, pas de réponse, annuler, connexion perdue, reconnexion, délai, secondes d&apos;attente, mot de passe de nouveau</translation>
    </message>
    <message>
        <source>When the database server does not answer a read or a save within two seconds, a window &quot;Waiting for the server&quot; shows with Cancel, and the other windows keep answering. Cancel gives the work up: what you typed stays in the record window, so you can save it again later. The time before the window shows is the setting Server/WaitSeconds in Filemint&apos;s settings file (1 to 600 seconds).</source>
        <translation>Quand le serveur de base de données ne répond pas à une lecture ou à un enregistrement dans les deux secondes, une fenêtre « En attente du serveur » s&apos;affiche avec Annuler, et les autres fenêtres continuent de répondre. Annuler abandonne le travail : ce que vous avez tapé reste dans la fenêtre des enregistrements, vous pouvez donc l&apos;enregistrer de nouveau plus tard. Le délai avant l&apos;affichage de la fenêtre est le réglage Server/WaitSeconds du fichier de réglages de Filemint (de 1 à 600 secondes).</translation>
    </message>
    <message>
        <source>When the connection to the server is lost (the server was restarted, or the network went away), the command that met the loss says so; the next command connects again by itself, with the password typed for this database in this run, and the values you typed are kept.</source>
        <translation>Quand la connexion au serveur est perdue (le serveur a redémarré, ou le réseau a disparu), la commande qui a subi la perte le dit ; la commande suivante se reconnecte d&apos;elle-même, avec le mot de passe tapé pour cette base de données pendant cette séance, et les valeurs que vous avez tapées sont gardées.</translation>
    </message>
    <message>
        <source>While a server database is open, Connect to Server for the same database asks for its password again and checks it: a wrong password is refused even though the database is already open.</source>
        <translation>Tant qu&apos;une base de données d&apos;un serveur est ouverte, Se connecter à un serveur pour la même base de données redemande son mot de passe et le vérifie : un mot de passe faux est refusé même si la base de données est déjà ouverte.</translation>
    </message>
    <message>
        <source>Filemint in your language</source>
        <translation>Filemint dans votre langue</translation>
    </message>
    <message>
        <source>language, translation, german, deutsch, french, français, spanish, español, english, locale</source>
        <translation>langue, traduction, allemand, deutsch, français, french, espagnol, español, anglais, english, paramètres régionaux</translation>
    </message>
    <message>
        <source>Filemint shows its windows and messages in German, French or Spanish when your desktop is set to one of these languages, and in English otherwise. The standard windows (choosing a file, setting up the printer) follow the same language.</source>
        <translation>Filemint affiche ses fenêtres et ses messages en allemand, en français ou en espagnol quand votre bureau est réglé sur l&apos;une de ces langues, et en anglais sinon. Les fenêtres standard (choix d&apos;un fichier, configuration de l&apos;imprimante) suivent la même langue.</translation>
    </message>
    <message>
        <source>To choose another language, set Language in Filemint&apos;s settings file (~/.config/Filemint/Filemint.conf, in the section [General]) to de, fr or es, or to en for English whatever your desktop&apos;s language, and start Filemint again. Without the setting Filemint follows your desktop.</source>
        <translation>Pour choisir une autre langue, réglez Language dans le fichier de réglages de Filemint (~/.config/Filemint/Filemint.conf, dans la section [General]) sur de, fr ou es, ou sur en pour l&apos;anglais quelle que soit la langue de votre bureau, et redémarrez Filemint. Sans ce réglage, Filemint suit votre bureau.</translation>
    </message>
    <message>
        <source>The language changes only the words: CSV files and spreadsheets that Filemint writes keep the same form in every language.</source>
        <translation>La langue ne change que les mots : les fichiers CSV et les feuilles de calcul qu&apos;écrit Filemint gardent la même forme dans toutes les langues.</translation>
    </message>
    <message>
        <source>Other users&apos; changes, live</source>
        <translation>Les modifications des autres utilisateurs, en direct</translation>
    </message>
    <message>
        <source>live, other users, changes, refresh, update, notify, shared database, another user, concurrent, conflict, merge, merged</source>
        <translation>en direct, autres utilisateurs, modifications, actualiser, mettre à jour, notifier, base de données partagée, autre utilisateur, simultané, conflit, fusionner, fusionné</translation>
    </message>
    <message>
        <source>While the record window shows a table of a server database, a record another user adds, changes or deletes shows without a refresh: the record you look at is read again within a moment of their save. When the record you look at was deleted, the window shows the one after it.</source>
        <translation>Tant que la fenêtre des enregistrements affiche une table d&apos;une base de données d&apos;un serveur, un enregistrement qu&apos;un autre utilisateur ajoute, modifie ou supprime apparaît sans actualisation : l&apos;enregistrement que vous regardez est relu dans l&apos;instant qui suit son enregistrement. Quand l&apos;enregistrement que vous regardez a été supprimé, la fenêtre affiche celui qui le suit.</translation>
    </message>
    <message>
        <source>To be told of changes, Filemint adds a small trigger to each table it shows (named filemint_notify, with a function of the same name), where your rights on the server allow it. Where they do not, the window reads the shown record again each time you come back to it.</source>
        <translation>Pour être averti des modifications, Filemint ajoute un petit déclencheur à chaque table qu&apos;il affiche (nommé filemint_notify, avec une fonction du même nom), là où vos droits sur le serveur le permettent. Là où ils ne le permettent pas, la fenêtre relit l&apos;enregistrement affiché chaque fois que vous y revenez.</translation>
    </message>
    <message>
        <source>Choosing the language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>language, choose language, translation, english, deutsch, français, español, next start</source>
        <translation>langue, choisir la langue, traduction, english, deutsch, français, español, prochain démarrage</translation>
    </message>
    <message>
        <source>Edit, Language... lists the languages Filemint speaks, each named in its own words: English, Deutsch, Français and Español. Choose one and press OK: Filemint keeps the choice and shows its windows and messages in that language from its next start; the windows open now keep their words until then. Cancel leaves the language as it was.</source>
        <translation>Édition, Langue... liste les langues que parle Filemint, chacune nommée dans sa propre langue : English, Deutsch, Français et Español. Choisissez-en une et appuyez sur OK : Filemint garde ce choix et affiche ses fenêtres et ses messages dans cette langue à partir de son prochain démarrage ; les fenêtres ouvertes maintenant gardent leurs mots jusque-là. Annuler laisse la langue comme avant.</translation>
    </message>
    <message>
        <source>The choice is the setting Language in Filemint&apos;s settings file; once it is made, Filemint no longer follows your desktop&apos;s language.</source>
        <translation>Ce choix est le réglage Language du fichier de réglages de Filemint ; une fois qu&apos;il est fait, Filemint ne suit plus la langue de votre bureau.</translation>
    </message>
    <message>
        <source>Filemint keeps the changes it stores in the database itself, in a table named filemint_history, which no table list shows. It is made at the first change Filemint stores, so opening a database never changes it. Only changes made with Filemint are kept; the newest 10000 changes of each database are kept (the setting History/KeepChanges changes the number, 0 keeps none). On a server, the table is made by the first user who may make tables there (usually the database&apos;s owner) and is theirs: other users&apos; changes are stored all the same, but kept for Undo only where the owner lets them write and read that table.</source>
        <translation>Filemint garde les modifications qu&apos;il stocke dans la base de données elle-même, dans une table nommée filemint_history, qu&apos;aucune liste de tables n&apos;affiche. Elle est créée à la première modification que stocke Filemint, si bien qu&apos;ouvrir une base de données ne la modifie jamais. Seules les modifications faites avec Filemint sont gardées ; les 10000 modifications les plus récentes de chaque base de données sont gardées (le réglage History/KeepChanges change ce nombre, 0 n&apos;en garde aucune). Sur un serveur, la table est créée par le premier utilisateur qui peut y créer des tables (d&apos;ordinaire le propriétaire de la base de données) et lui appartient : les modifications des autres utilisateurs sont stockées quand même, mais gardées pour Défaire seulement là où le propriétaire les laisse écrire et lire cette table.</translation>
    </message>
    <message>
        <source>The sheet is read once, when the window opens: its rows are kept in a temporary file (in the system&apos;s temporary folder; about 100 MB for a sheet of a million rows of eight columns) until the window closes, and Import stores them as they were then, even if the file has changed since. Where the temporary folder has no room for them, Import reads the file again.</source>
        <translation>La feuille est lue une fois, à l&apos;ouverture de la fenêtre : ses lignes sont gardées dans un fichier temporaire (dans le dossier temporaire du système ; environ 100 Mo pour une feuille d&apos;un million de lignes de huit colonnes) jusqu&apos;à la fermeture de la fenêtre, et Importer les stocke telles qu&apos;elles étaient alors, même si le fichier a changé depuis. Là où le dossier temporaire n&apos;a pas la place de les contenir, Importer relit le fichier.</translation>
    </message>
    <message>
        <source>Join Tables</source>
        <translation>Joindre des tables</translation>
    </message>
    <message>
        <source>join, join tables, two tables, combine, relation, customer, order, match, related records</source>
        <translation>joindre, joindre des tables, jointure, deux tables, combiner, relation, client, commande, correspondance, enregistrements liés</translation>
    </message>
    <message>
        <source>Join Tables in the record window&apos;s DataBase menu shows each record of the current table together with the matching record of a second table: an order with its customer&apos;s name and address.</source>
        <translation>Joindre des tables, dans le menu Base de données de la fenêtre des enregistrements, affiche chaque enregistrement de la table actuelle avec l&apos;enregistrement correspondant d&apos;une seconde table : une commande avec le nom et l&apos;adresse de son client.</translation>
    </message>
    <message>
        <source>Choose the second table, the field of the current table and the field of the second table whose values must be equal (for example Orders&apos; Cust and Customers&apos; ID). Numbers match numbers and texts match texts; two fields of different kinds are refused with a message. Choose &quot;Only records with a match&quot; to see only the records that have a partner, or &quot;All records&quot; to see every record of the current table, with the second table&apos;s fields empty where there is none. A record with two partners shows twice, once with each.</source>
        <translation>Choisissez la seconde table, le champ de la table actuelle et le champ de la seconde table dont les valeurs doivent être égales (par exemple Cust d&apos;Orders et ID de Customers). Les nombres correspondent aux nombres et les textes aux textes ; deux champs de natures différentes sont refusés avec un message. Choisissez « Seulement les enregistrements avec correspondance » pour ne voir que les enregistrements qui ont un partenaire, ou « Tous les enregistrements » pour voir chaque enregistrement de la table actuelle, avec les champs de la seconde table vides là où il n&apos;y en a pas. Un enregistrement qui a deux partenaires apparaît deux fois, une fois avec chacun.</translation>
    </message>
    <message>
        <source>The record window then shows the current table&apos;s fields and after them the second table&apos;s, each labelled with its table&apos;s name, as &quot;Customers.Name&quot;. The second table&apos;s fields are shown only: typing into one says so in the status bar. The status bar says &quot;Joined with Customers&quot; while the join is in force.</source>
        <translation>La fenêtre des enregistrements affiche alors les champs de la table actuelle puis ceux de la seconde table, chacun marqué du nom de sa table, sous la forme « Customers.Name ». Les champs de la seconde table sont seulement affichés : taper dans l&apos;un d&apos;eux le signale dans la barre d&apos;état. La barre d&apos;état affiche « Joint à Customers » tant que la jointure est en cours.</translation>
    </message>
    <message>
        <source>Query looks up over the fields of both tables, and Sort Records orders by them; the join stays in force. The table list, the labels, the custom page and the CSV, xlsx and ods exports take the joined records, with the second table&apos;s fields named as in the record window (&quot;Customers.Name&quot;).</source>
        <translation>Rechercher cherche dans les champs des deux tables, et Trier les enregistrements trie selon eux ; la jointure reste en cours. La liste de la table, les étiquettes, la page personnalisée et les exportations CSV, xlsx et ods prennent les enregistrements joints, avec les champs de la seconde table nommés comme dans la fenêtre des enregistrements (« Customers.Name »).</translation>
    </message>
    <message>
        <source>The join stays until you choose another table or choose No Join in the same window.</source>
        <translation>La jointure reste jusqu&apos;à ce que vous choisissiez une autre table ou Aucune jointure dans la même fenêtre.</translation>
    </message>
    <message>
        <source>What you are typing is never replaced: while you type into a record, the window leaves it as it is. When another user changed the record meanwhile, Save Change keeps their changes to the fields you did not type into and stores yours beside them; the status bar says which fields were merged. Where both of you changed the same field, Save Change shows your value, theirs and the value you both started from, and asks which to keep: Yes keeps yours, No keeps theirs, Cancel goes back to your typing and stores nothing. However often the other user saves, the merge is never given up: while it is stored, their next save waits for it, and if they change the field again while you decide, you are asked again with their newest value.</source>
        <translation>Ce que vous tapez n&apos;est jamais remplacé : tant que vous tapez dans un enregistrement, la fenêtre le laisse tel quel. Quand un autre utilisateur a modifié l&apos;enregistrement entre-temps, Enregistrer la modification garde ses modifications des champs où vous n&apos;avez pas tapé et stocke les vôtres à côté ; la barre d&apos;état indique quels champs ont été fusionnés. Là où vous avez tous deux modifié le même champ, Enregistrer la modification montre votre valeur, la sienne et la valeur de départ commune, et demande laquelle garder : Oui garde la vôtre, Non garde la sienne, Annuler revient à votre saisie et ne stocke rien. Aussi souvent que l&apos;autre utilisateur enregistre, la fusion n&apos;est jamais abandonnée : pendant qu&apos;elle est stockée, son enregistrement suivant l&apos;attend, et s&apos;il modifie de nouveau le champ pendant que vous décidez, la question vous est reposée avec sa valeur la plus récente.</translation>
    </message>
    <message>
        <source>To change a value, select its cell and type (or press F2), then press Enter or move to another cell: the value is checked and stored as Save Change in the record window stores it, with the same messages. Escape takes back what you typed into the cell. Enter in a cell you are typing into only stores the value and goes down to the next row, as in a spreadsheet (a value that is refused keeps you in its cell); Enter on a cell you are not typing into shows its record. Ctrl+C copies the selected cells as text with tabs between the columns, ready to paste into a spreadsheet. A screen reader says the field name with each cell&apos;s value.</source>
        <translation>Pour modifier une valeur, sélectionnez sa cellule et tapez (ou appuyez sur F2), puis appuyez sur Entrée ou passez à une autre cellule : la valeur est vérifiée et stockée comme Enregistrer la modification la stocke dans la fenêtre des enregistrements, avec les mêmes messages. Échap défait ce que vous avez tapé dans la cellule. Entrée dans une cellule où vous tapez ne fait que stocker la valeur et descend à la ligne suivante, comme dans une feuille de calcul (une valeur refusée vous garde dans sa cellule) ; Entrée sur une cellule où vous ne tapez pas affiche son enregistrement. Ctrl+C copie les cellules sélectionnées en texte avec des tabulations entre les colonnes, prêt à coller dans une feuille de calcul. Un lecteur d&apos;écran annonce le nom du champ avec la valeur de chaque cellule.</translation>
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
        <translation>&amp;Chercher :</translation>
    </message>
    <message>
        <source>No topic contains &quot;%1&quot;.</source>
        <translation>Aucune rubrique ne contient « %1 ».</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>record %1</source>
        <extracomment>%1 is the record&apos;s id, %2 its first values</extracomment>
        <translation>l&apos;enregistrement %1</translation>
    </message>
    <message>
        <source>record %1 (%2)</source>
        <translation>l&apos;enregistrement %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ImportCsvWindow</name>
    <message>
        <source>Not imported</source>
        <translation>Non importée</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Entier long</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Octet</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Réel double</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Réel simple</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Monétaire</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>Oui/Non</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 avec indicateur d&apos;ordre des octets</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>point-virgule</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>Importer une feuille de calcul</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Feuille :</translation>
    </message>
    <message>
        <source>&amp;Add them to the current table (no table is chosen)</source>
        <translation>&amp;Les ajouter à la table actuelle (aucune table n&apos;est choisie)</translation>
    </message>
    <message>
        <source>&amp;Add them to the table %1</source>
        <translation>&amp;Les ajouter à la table %1</translation>
    </message>
    <message>
        <source>&amp;Add them to the table %1 (you may not add records to it)</source>
        <translation>&amp;Les ajouter à la table %1 (vous ne pouvez pas y ajouter d&apos;enregistrements)</translation>
    </message>
    <message>
        <source>&amp;New table:</source>
        <translation>&amp;Nouvelle table :</translation>
    </message>
    <message>
        <source>&amp;Store the good records and list the bad ones</source>
        <translation>&amp;Stocker les bons enregistrements et lister les mauvais</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importée</translation>
    </message>
    <message>
        <source>%1, sheet %2: %3</source>
        <translation>%1, feuille %2 : %3</translation>
    </message>
    <message>
        <source>%1: %2, %3, fields separated by %4</source>
        <translation>%1 : %2, %3, champs séparés par %4</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>Choose where the records go: into the table %1, or into a new table.</source>
        <translation>Choisissez où vont les enregistrements : dans la table %1, ou dans une nouvelle table.</translation>
    </message>
    <message>
        <source>Not imported (counter)</source>
        <translation>Non importée (compteur)</translation>
    </message>
    <message>
        <source>Columns that match no field and are not imported: %1</source>
        <translation>Colonnes qui ne correspondent à aucun champ et ne sont pas importées : %1</translation>
    </message>
    <message>
        <source>Type a name for the new table.</source>
        <translation>Tapez un nom pour la nouvelle table.</translation>
    </message>
    <message>
        <source>A table named %1 already exists. Type another name for the new table.</source>
        <translation>Une table nommée %1 existe déjà. Tapez un autre nom pour la nouvelle table.</translation>
    </message>
    <message>
        <source>The length of the text field %1 must be 1 to 255.</source>
        <translation>La longueur du champ texte %1 doit aller de 1 à 255.</translation>
    </message>
    <message>
        <source>No column is chosen for import.</source>
        <translation>Aucune colonne n&apos;est choisie pour l&apos;importation.</translation>
    </message>
    <message>
        <source>No column of the file matches a field of %1.</source>
        <translation>Aucune colonne du fichier ne correspond à un champ de %1.</translation>
    </message>
    <message>
        <source>These columns match no field of %1 and are not imported: %2.
Import the other columns?</source>
        <translation>Ces colonnes ne correspondent à aucun champ de %1 et ne sont pas importées : %2.
Importer les autres colonnes ?</translation>
    </message>
    <message>
        <source>Comparing %1 with the records of %2...</source>
        <translation>Comparaison de %1 avec les enregistrements de %2...</translation>
    </message>
    <message>
        <source>1 record of %1 is equal to a record already in %2.
Store them too? Yes stores them, No leaves them out, Cancel stores nothing.</source>
        <translation>1 enregistrement de %1 est identique à un enregistrement déjà présent dans %2.
Le stocker aussi ? Oui le stocke, Non le laisse de côté, Annuler ne stocke rien.</translation>
    </message>
    <message>
        <source>%3 records of %1 are equal to records already in %2.
Store them too? Yes stores them, No leaves them out, Cancel stores nothing.</source>
        <translation>%3 enregistrements de %1 sont identiques à des enregistrements déjà présents dans %2.
Les stocker aussi ? Oui les stocke, Non les laisse de côté, Annuler ne stocke rien.</translation>
    </message>
    <message>
        <source>Importing records into %1...</source>
        <translation>Importation des enregistrements dans %1...</translation>
    </message>
    <message>
        <source>%1 imported from %2 into %3.</source>
        <translation>%1 importé(s) de %2 dans %3.</translation>
    </message>
    <message>
        <source>1 record equal to one already there was left out.</source>
        <translation>1 enregistrement identique à un enregistrement déjà présent a été laissé de côté.</translation>
    </message>
    <message>
        <source>%1 records equal to records already there were left out.</source>
        <translation>%1 enregistrements identiques à des enregistrements déjà présents ont été laissés de côté.</translation>
    </message>
    <message>
        <source>1 record was not stored; the window lists it.</source>
        <translation>1 enregistrement n&apos;a pas été stocké ; la fenêtre l&apos;indique.</translation>
    </message>
    <message>
        <source>%1 records were not stored; the window lists them.</source>
        <translation>%1 enregistrements n&apos;ont pas été stockés ; la fenêtre les indique.</translation>
    </message>
    <message>
        <source>The import of %1 was cancelled; nothing was stored.</source>
        <translation>L&apos;importation de %1 a été annulée ; rien n&apos;a été stocké.</translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation>
(et %1 de plus)</translation>
    </message>
    <message>
        <source>The records of %1 listed above were not stored; the others were.</source>
        <translation>Les enregistrements de %1 listés ci-dessus n&apos;ont pas été stockés ; les autres l&apos;ont été.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>JoinTablesWindow</name>
    <message>
        <source>Join Tables</source>
        <translation>Joindre des tables</translation>
    </message>
    <message>
        <source>&amp;Join %1 with</source>
        <translation>&amp;Joindre %1 à</translation>
    </message>
    <message>
        <source>&amp;Field of %1</source>
        <translation>&amp;Champ de %1</translation>
    </message>
    <message>
        <source>&amp;Only records with a match</source>
        <translation>&amp;Seulement les enregistrements avec correspondance</translation>
    </message>
    <message>
        <source>&amp;All records of %1</source>
        <translation>&amp;Tous les enregistrements de %1</translation>
    </message>
    <message>
        <source>&amp;No Join</source>
        <translation>&amp;Aucune jointure</translation>
    </message>
    <message>
        <source>Field of %1 &amp;equal to it</source>
        <translation>Champ de %1 &amp;égal à celui-ci</translation>
    </message>
    <message>
        <source>%1 is a %2 field and %3.%4 a %5 field: a join matches numbers with numbers and texts with texts. Choose two fields of one kind.</source>
        <translation>%1 est un champ %2 et %3.%4 un champ %5 : une jointure fait correspondre des nombres à des nombres et des textes à des textes. Choisissez deux champs de même nature.</translation>
    </message>
    <message>
        <source>No record of %1 has a match in %2.</source>
        <translation>Aucun enregistrement de %1 n&apos;a de correspondance dans %2.</translation>
    </message>
    <message>
        <source>The database has no other table to join %1 with.</source>
        <translation>La base de données n&apos;a aucune autre table à joindre à %1.</translation>
    </message>
</context>
<context>
    <name>LabelBarcode</name>
    <message>
        <source>Text</source>
        <extracomment>A label line printed as plain text, not as a barcode.</extracomment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Record %1: the value &quot;%2&quot; of %3 cannot be printed as %4 (%5).</source>
        <translation>Enregistrement %1 : la valeur « %2 » de %3 ne peut pas être imprimée en %4 (%5).</translation>
    </message>
    <message>
        <source>a text line is no barcode</source>
        <translation>une ligne de texte n&apos;est pas un code-barres</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>la valeur est vide</translation>
    </message>
    <message>
        <source>an EAN-13 has 12 or 13 digits</source>
        <translation>un EAN-13 a 12 ou 13 chiffres</translation>
    </message>
    <message>
        <source>no memory for the barcode</source>
        <translation>pas de mémoire pour le code-barres</translation>
    </message>
</context>
<context>
    <name>LabelReport</name>
    <message>
        <source>labels</source>
        <extracomment>What is printed, after the table&apos;s name: in the print question and the proposed file name (&quot;Customers labels.pdf&quot;).</extracomment>
        <translation>étiquettes</translation>
    </message>
    <message>
        <source>Printing the labels...</source>
        <translation>Impression des étiquettes...</translation>
    </message>
    <message>
        <source>Label %1 starts at column %2; the page holds %3.
Its lines go on the next line.
Fewer labels across, less spacing or landscape in Printer SetUp make the labels fit.</source>
        <translation>L&apos;étiquette %1 commence à la colonne %2 ; la page en contient %3.
Ses lignes passent à la ligne suivante.
Moins d&apos;étiquettes en largeur, moins d&apos;espacement ou le format paysage dans Configuration de l&apos;imprimante font tenir les étiquettes.</translation>
    </message>
</context>
<context>
    <name>LabelStock</name>
    <message>
        <source>%1 %2 (as %3)</source>
        <translation>%1 %2 (comme %3)</translation>
    </message>
</context>
<context>
    <name>LabelStockChooser</name>
    <message>
        <source>Character cells (the Label Report settings)</source>
        <translation>Cellules de caractères (les paramètres du rapport Étiquettes)</translation>
    </message>
    <message>
        <source>Label &amp;stock :</source>
        <translation>&amp;Fabricant :</translation>
    </message>
    <message>
        <source>N&amp;umber :</source>
        <translation>N&amp;uméro :</translation>
    </message>
    <message>
        <source>S&amp;heet :</source>
        <translation>&amp;Planche :</translation>
    </message>
    <message>
        <source>S&amp;tart at label</source>
        <translation>Commencer à l&apos;é&amp;tiquette</translation>
    </message>
    <message>
        <source>Close up &amp;empty lines</source>
        <translation>&amp;Resserrer les lignes vides</translation>
    </message>
    <message>
        <source>&amp;Offset across</source>
        <translation>&amp;Décalage horizontal</translation>
    </message>
    <message>
        <source>do&amp;wn</source>
        <extracomment>After &quot;Offset across&quot;: the offset downwards.</extracomment>
        <translation>&amp;vertical</translation>
    </message>
    <message>
        <source>&amp;Alignment Page</source>
        <translation>Page d&apos;&amp;alignement</translation>
    </message>
    <message>
        <source>All makers</source>
        <translation>Tous les fabricants</translation>
    </message>
    <message>
        <source>No label stock is installed (the package glabels-data); labels print in character cells.</source>
        <translation>Aucune planche d&apos;étiquettes n&apos;est installée (le paquet glabels-data) ; les étiquettes s&apos;impriment en cellules de caractères.</translation>
    </message>
    <message>
        <source>mm for PDF files</source>
        <translation>mm pour les fichiers PDF</translation>
    </message>
    <message>
        <source>mm for %1</source>
        <translation>mm pour %1</translation>
    </message>
    <message>
        <source>Labels print in character cells, as the Label Report settings say.</source>
        <translation>Les étiquettes s&apos;impriment en cellules de caractères, selon les paramètres du rapport Étiquettes.</translation>
    </message>
    <message>
        <source>%1 labels (%2) of %3 x %4 %5 on %6 paper</source>
        <translation>%1 étiquettes (%2) de %3 x %4 %5 sur papier %6</translation>
    </message>
</context>
<context>
    <name>LanguageWindow</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language of the windows:</source>
        <translation>La langue des fenêtres :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Filemint speaks %1 from its next start.</source>
        <translation>Filemint parlera %1 à partir de son prochain démarrage.</translation>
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
    <message>
        <source>Joined with %1, look-up: %2 of %3</source>
        <translation>Joint à %1, recherche : %2 sur %3</translation>
    </message>
    <message>
        <source>Joined with %1</source>
        <translation>Joint à %1</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Minimize Active Form</source>
        <translation>Réduire la fenêtre active</translation>
    </message>
    <message>
        <source>Open selected form</source>
        <translation>Ouvrir la fenêtre choisie</translation>
    </message>
    <message>
        <source>Create a new DataBase</source>
        <translation>Créer une nouvelle base de données</translation>
    </message>
    <message>
        <source>Create a New Table</source>
        <translation>Créer une nouvelle table</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>Browse Records</source>
        <translation>Parcourir les enregistrements</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Ajouter un enregistrement</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Modifier l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Filemint Help</source>
        <translation>Aide de Filemint</translation>
    </message>
    <message>
        <source>&amp;DataBase</source>
        <translation>&amp;Base de données</translation>
    </message>
    <message>
        <source>Create Data&amp;base</source>
        <translation>Créer une &amp;base de données</translation>
    </message>
    <message>
        <source>C&amp;hoose Table</source>
        <translation>C&amp;hoisir une table</translation>
    </message>
    <message>
        <source>C&amp;reate Table</source>
        <translation>C&amp;réer une table</translation>
    </message>
    <message>
        <source>&amp;Delete Table</source>
        <translation>Supprimer une &amp;table</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <translation>&amp;Ajouter un enregistrement</translation>
    </message>
    <message>
        <source>&amp;Change Record</source>
        <translation>&amp;Modifier l&apos;enregistrement</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <extracomment>a verb: look up records</extracomment>
        <translation>R&amp;echercher</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>D&amp;elete Record</source>
        <translation>&amp;Supprimer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>&amp;SetUp</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Rapports</translation>
    </message>
    <message>
        <source>&amp;Custom Page</source>
        <translation>&amp;Page personnalisée</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>É&amp;tiquettes</translation>
    </message>
    <message>
        <source>&amp;Table List</source>
        <translation>&amp;Liste de la table</translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation>&amp;Imprimante</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>&amp;Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Show &amp;All Records</source>
        <translation>&amp;Afficher tous les enregistrements</translation>
    </message>
    <message>
        <source>S&amp;ort Records...</source>
        <translation>&amp;Trier les enregistrements...</translation>
    </message>
    <message>
        <source>&amp;Table View</source>
        <translation>&amp;Vue de la table</translation>
    </message>
    <message>
        <source>Sa&amp;ve Look-up...</source>
        <translation>&amp;Enregistrer la recherche...</translation>
    </message>
    <message>
        <source>Saved &amp;Look-ups...</source>
        <translation>&amp;Recherches enregistrées...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Chercher dans l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>E&amp;xchange</source>
        <translation>É&amp;change</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importer un CSV...</translation>
    </message>
    <message>
        <source>Import Sp&amp;readsheet...</source>
        <translation>Importer une feuille de &amp;calcul...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Export &amp;Spreadsheet...</source>
        <translation>Exporter en feuille de ca&amp;lcul...</translation>
    </message>
    <message>
        <source>Connect to &amp;Server...</source>
        <translation>Se connecter à un &amp;serveur...</translation>
    </message>
    <message>
        <source>Copy DataBase to Server...</source>
        <translation>Copier la base de données sur un serveur...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Restore a Safety Copy...</source>
        <translation>&amp;Restaurer une copie de sécurité...</translation>
    </message>
    <message>
        <source>&amp;Deleted Records...</source>
        <translation>Enregistrements &amp;supprimés...</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Langue...</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Change &amp;Table...</source>
        <translation>Modifier la &amp;table...</translation>
    </message>
    <message>
        <source>Current Directory :</source>
        <translation>Répertoire actuel :</translation>
    </message>
    <message>
        <source>DataBase :</source>
        <translation>Base de données :</translation>
    </message>
</context>
<context>
    <name>MenuBuilder</name>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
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
    <name>NetworkShareWarning</name>
    <message>
        <source>%1 is on a network share (%2).

A database file used over a network can be damaged when the connection drops during a change, or when two computers change it at once, since the network does not always keep the file&apos;s locks.

To share a database safely, keep it on a database server: Exchange, Copy DataBase to Server... copies this file to one.</source>
        <translation>%1 est sur un partage réseau (%2).

Un fichier de base de données utilisé à travers un réseau peut être endommagé quand la connexion tombe pendant une modification, ou quand deux ordinateurs le modifient en même temps, car le réseau ne respecte pas toujours les verrous du fichier.

Pour partager une base de données en toute sécurité, gardez-la sur un serveur de base de données : Échange, Copier la base de données sur un serveur... y copie ce fichier.</translation>
    </message>
    <message>
        <source>Network Share</source>
        <translation>Partage réseau</translation>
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
    <name>PasswordKeyring</name>
    <message>
        <source>The desktop keyring did not answer.</source>
        <translation>Le trousseau du bureau n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>No desktop keyring answers.</source>
        <translation>Aucun trousseau du bureau ne répond.</translation>
    </message>
    <message>
        <source>The desktop keyring refused access.</source>
        <translation>Le trousseau du bureau a refusé l&apos;accès.</translation>
    </message>
    <message>
        <source>The desktop keyring failed: %1</source>
        <translation>Le trousseau du bureau a échoué : %1</translation>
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
    <name>PrintProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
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
    <name>ProgressWindow</name>
    <message>
        <source>%1 record</source>
        <translation>%1 enregistrement</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 enregistrements</translation>
    </message>
    <message>
        <source>%1 table</source>
        <translation>%1 table</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <translation>%1 tables</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
    <name>RecordUndo</name>
    <message>
        <source>Take back the addition of %1 in %2, made %3 by %4?</source>
        <translation>Défaire l&apos;ajout de %1 dans %2, fait le %3 par %4 ?</translation>
    </message>
    <message>
        <source>Take back the addition of %1 in %2, made %3?</source>
        <translation>Défaire l&apos;ajout de %1 dans %2, fait le %3 ?</translation>
    </message>
    <message>
        <source>Take back the change of %1 in %2, made %3 by %4?</source>
        <translation>Défaire la modification de %1 dans %2, faite le %3 par %4 ?</translation>
    </message>
    <message>
        <source>Take back the change of %1 in %2, made %3?</source>
        <translation>Défaire la modification de %1 dans %2, faite le %3 ?</translation>
    </message>
    <message>
        <source>Take back the deletion of %1 in %2, made %3 by %4?</source>
        <translation>Défaire la suppression de %1 dans %2, faite le %3 par %4 ?</translation>
    </message>
    <message>
        <source>Take back the deletion of %1 in %2, made %3?</source>
        <translation>Défaire la suppression de %1 dans %2, faite le %3 ?</translation>
    </message>
    <message>
        <source>%1 has been changed since, by another user or another program: taking back the addition of it would lose their change, so it is left as it is.</source>
        <translation>%1 a été modifié depuis, par un autre utilisateur ou un autre programme : défaire son ajout ferait perdre leur modification, il est donc laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 has been changed since, by another user or another program: taking back the change of it would lose their change, so it is left as it is.</source>
        <translation>%1 a été modifié depuis, par un autre utilisateur ou un autre programme : défaire sa modification ferait perdre la leur, il est donc laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 has been changed since, by another user or another program: taking back the deletion of it would lose their change, so it is left as it is.</source>
        <translation>%1 a été modifié depuis, par un autre utilisateur ou un autre programme : défaire sa suppression ferait perdre leur modification, il est donc laissé tel quel.</translation>
    </message>
    <message>
        <source>Taken back: the addition of %1</source>
        <translation>Défait : l&apos;ajout de %1</translation>
    </message>
    <message>
        <source>Taken back: the change of %1</source>
        <translation>Défait : la modification de %1</translation>
    </message>
    <message>
        <source>Taken back: the deletion of %1</source>
        <translation>Défait : la suppression de %1</translation>
    </message>
    <message>
        <source>No stored change of %1 is left to take back.</source>
        <translation>Il ne reste aucune modification stockée de %1 à défaire.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
</context>
<context>
    <name>ReportPrinted</name>
    <message>
        <source>1 page printed</source>
        <translation>1 page imprimée</translation>
    </message>
    <message>
        <source>%1 pages printed</source>
        <translation>%1 pages imprimées</translation>
    </message>
    <message>
        <source>1 page to %1</source>
        <translation>1 page vers %1</translation>
    </message>
    <message>
        <source>%1 pages to %2</source>
        <translation>%1 pages vers %2</translation>
    </message>
</context>
<context>
    <name>ReportRun</name>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Wider Than The Page</source>
        <translation>Plus large que la page</translation>
    </message>
    <message>
        <source>There are no records to print.</source>
        <translation>Il n&apos;y a aucun enregistrement à imprimer.</translation>
    </message>
    <message>
        <source>No Records</source>
        <translation>Aucun enregistrement</translation>
    </message>
</context>
<context>
    <name>RestoreCopyWindow</name>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>Restaurer une copie de sécurité</translation>
    </message>
    <message>
        <source>Safety copies of %1, newest first:</source>
        <translation>Copies de sécurité de %1, la plus récente en premier :</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Faite le</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Pourquoi</translation>
    </message>
    <message>
        <source>Tables and records</source>
        <translation>Tables et enregistrements</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>no tables</source>
        <translation>aucune table</translation>
    </message>
    <message>
        <source>(cannot be read: damaged)</source>
        <translation>(illisible : endommagée)</translation>
    </message>
    <message>
        <source>Put %1 back as it was on %2?
The file as it is now is kept as a safety copy first.</source>
        <translation>Remettre %1 tel qu&apos;il était le %2 ?
Le fichier tel qu&apos;il est maintenant est d&apos;abord gardé comme copie de sécurité.</translation>
    </message>
</context>
<context>
    <name>SafetyCommands</name>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>Restaurer une copie de sécurité</translation>
    </message>
    <message>
        <source>%1 is a database on a server: no safety copies exist there, as they are made of database files only.</source>
        <translation>%1 est une base de données sur un serveur : il n&apos;y existe aucune copie de sécurité, car elles ne sont faites que de fichiers de base de données.</translation>
    </message>
    <message>
        <source>No safety copies of %1 have been made yet.</source>
        <translation>Aucune copie de sécurité de %1 n&apos;a encore été faite.</translation>
    </message>
</context>
<context>
    <name>SafetyCopies</name>
    <message>
        <source>First open of the day</source>
        <translation>Première ouverture du jour</translation>
    </message>
    <message>
        <source>Before Delete Table</source>
        <translation>Avant Supprimer une table</translation>
    </message>
    <message>
        <source>Before an import into a table</source>
        <translation>Avant une importation dans une table</translation>
    </message>
    <message>
        <source>Before a restore</source>
        <translation>Avant une restauration</translation>
    </message>
    <message>
        <source>Before Change Table</source>
        <translation>Avant Modifier la table</translation>
    </message>
</context>
<context>
    <name>SafetyCopy</name>
    <message>
        <source>there is not enough free space on the disk.</source>
        <translation>il n&apos;y a pas assez d&apos;espace libre sur le disque.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made or written.</source>
        <translation>le dossier %1 ne peut pas être créé ou écrit.</translation>
    </message>
    <message>
        <source>Making a safety copy of %1...</source>
        <translation>Copie de sécurité de %1...</translation>
    </message>
    <message>
        <source>The safety copy of %1 was cancelled.
Go on without one?</source>
        <translation>La copie de sécurité de %1 a été annulée.
Continuer sans copie ?</translation>
    </message>
    <message>
        <source>No safety copy of %1 could be made: %2
Go on without one?</source>
        <translation>Aucune copie de sécurité de %1 n&apos;a pu être faite : %2
Continuer sans copie ?</translation>
    </message>
    <message>
        <source>No safety copy is made of a database on a server.</source>
        <translation>Aucune copie de sécurité n&apos;est faite d&apos;une base de données sur un serveur.</translation>
    </message>
    <message>
        <source>Safety Copy</source>
        <translation>Copie de sécurité</translation>
    </message>
    <message>
        <source>No safety copy of %1 was made today: %2</source>
        <translation>Aucune copie de sécurité de %1 n&apos;a été faite aujourd&apos;hui : %2</translation>
    </message>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>Restaurer une copie de sécurité</translation>
    </message>
    <message>
        <source>The safety copy %1 is damaged (%2). It was not restored and is left as it is; %3 is unchanged.</source>
        <translation>La copie de sécurité %1 est endommagée (%2). Elle n&apos;a pas été restaurée et reste telle quelle ; %3 n&apos;a pas changé.</translation>
    </message>
    <message>
        <source>%1 is still open in Filemint.</source>
        <translation>%1 est encore ouvert dans Filemint.</translation>
    </message>
    <message>
        <source>Restoring %1...</source>
        <translation>Restauration de %1...</translation>
    </message>
    <message>
        <source>another program is changing %1 now. Try again when it is done.</source>
        <translation>un autre programme modifie %1 en ce moment. Réessayez quand il aura fini.</translation>
    </message>
    <message>
        <source>the safety copy %1 is damaged.</source>
        <translation>la copie de sécurité %1 est endommagée.</translation>
    </message>
    <message>
        <source>%1 was not restored: %2</source>
        <translation>%1 n&apos;a pas été restauré : %2</translation>
    </message>
    <message>
        <source>%1
Nothing was changed.</source>
        <translation>%1
Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 restored; the file as it was is kept as a safety copy.</source>
        <translation>%1 restauré ; le fichier tel qu&apos;il était est gardé comme copie de sécurité.</translation>
    </message>
    <message>
        <source>%1 restored; no safety copy of the file as it was is kept.</source>
        <translation>%1 restauré ; aucune copie de sécurité du fichier tel qu&apos;il était n&apos;est gardée.</translation>
    </message>
</context>
<context>
    <name>SavedConnections</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the server and database, %2 the user</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, encrypted</source>
        <translation>%1, chiffrée</translation>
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
        <translation>Il n&apos;y a aucune recherche à enregistrer : recherchez d&apos;abord des enregistrements avec Rechercher, ou triez-les.</translation>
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
    <message>
        <source>Save Look-up</source>
        <translation>Enregistrer la recherche</translation>
    </message>
    <message>
        <source>Saved Look-ups</source>
        <translation>Recherches enregistrées</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>Type the name of the server (localhost for this computer).</source>
        <translation>Tapez le nom du serveur (localhost pour cet ordinateur).</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535 (the server&apos;s usual one is 5432).</source>
        <translation>Le port est un nombre de 1 à 65535 (celui du serveur est d&apos;ordinaire 5432).</translation>
    </message>
    <message>
        <source>Type the name of the database on the server.</source>
        <translation>Tapez le nom de la base de données sur le serveur.</translation>
    </message>
    <message>
        <source>A name cannot hold control characters.</source>
        <translation>Un nom ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>Choose the CA file: the certificate of the authority that signed the server&apos;s certificate.</source>
        <translation>Choisissez le fichier CA : le certificat de l&apos;autorité qui a signé le certificat du serveur.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is a database, %2 the folder of the server&apos;s socket</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>ServerCommands</name>
    <message>
        <source>Connect to Server</source>
        <translation>Se connecter à un serveur</translation>
    </message>
    <message>
        <source>Copy DataBase to Server</source>
        <translation>Copier la base de données sur un serveur</translation>
    </message>
    <message>
        <source>%1 table with %2 record copied to %3.
Open the copied database now?</source>
        <translation>%1 table avec %2 enregistrement copiée vers %3.
Ouvrir maintenant la base de données copiée ?</translation>
    </message>
    <message>
        <source>%1 table with %2 records copied to %3.
Open the copied database now?</source>
        <translation>%1 table avec %2 enregistrements copiée vers %3.
Ouvrir maintenant la base de données copiée ?</translation>
    </message>
    <message>
        <source>%1 tables with %2 record copied to %3.
Open the copied database now?</source>
        <translation>%1 tables avec %2 enregistrement copiées vers %3.
Ouvrir maintenant la base de données copiée ?</translation>
    </message>
    <message>
        <source>%1 tables with %2 records copied to %3.
Open the copied database now?</source>
        <translation>%1 tables avec %2 enregistrements copiées vers %3.
Ouvrir maintenant la base de données copiée ?</translation>
    </message>
    <message>
        <source>Copying %1 to %2...</source>
        <translation>Copie de %1 vers %2...</translation>
    </message>
    <message>
        <source>The copy of %1 to %2 was cancelled; nothing was left on the server.</source>
        <translation>La copie de %1 vers %2 a été annulée ; rien n&apos;est resté sur le serveur.</translation>
    </message>
    <message>
        <source>The current database is on a server already. Choose a database file to copy.</source>
        <translation>La base de données actuelle est déjà sur un serveur. Choisissez un fichier de base de données à copier.</translation>
    </message>
    <message>
        <source>The current database is on a server already. Copy the database file %1, the last one in use?</source>
        <translation>La base de données actuelle est déjà sur un serveur. Copier le fichier de base de données %1, le dernier utilisé ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2</source>
        <translation>« %1 » ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>Open DataBase</source>
        <translation>Ouvrir une base de données</translation>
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
    <name>ShellError</name>
    <message>
        <source>The folder cannot be opened</source>
        <translation>Le dossier ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>The data directory cannot be remembered: this file cannot be written</source>
        <translation>Le répertoire des données ne peut pas être retenu : ce fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>SortOrder</name>
    <message>
        <source>%1 descending</source>
        <translation>%1 décroissant</translation>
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
        <translation>Enregistrements dans l&apos;ordre de saisie</translation>
    </message>
    <message>
        <source>Records sorted by %1</source>
        <translation>Enregistrements triés par %1</translation>
    </message>
    <message>
        <source>Sort Records</source>
        <translation>Trier les enregistrements</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
    <name>SpreadsheetReader</name>
    <message>
        <source>too large</source>
        <translation>trop grand</translation>
    </message>
    <message>
        <source>it is not an xlsx or ods file, or it is damaged</source>
        <translation>ce n&apos;est pas un fichier xlsx ou ods, ou il est endommagé</translation>
    </message>
    <message>
        <source>it is an OpenDocument file, but not a spreadsheet</source>
        <translation>c&apos;est un fichier OpenDocument, mais pas une feuille de calcul</translation>
    </message>
    <message>
        <source>it is protected by a password</source>
        <translation>il est protégé par un mot de passe</translation>
    </message>
    <message>
        <source>it is not an xlsx or ods file</source>
        <translation>ce n&apos;est pas un fichier xlsx ou ods</translation>
    </message>
    <message>
        <source>it has no sheet</source>
        <translation>il n&apos;a aucune feuille</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a spreadsheet: %2.</source>
        <translation>« %1 » ne peut pas être lu comme feuille de calcul : %2.</translation>
    </message>
    <message>
        <source>its part %1 is damaged</source>
        <translation>sa partie %1 est endommagée</translation>
    </message>
    <message>
        <source>it has no part %1</source>
        <translation>il n&apos;a pas de partie %1</translation>
    </message>
    <message>
        <source>its part %1 unpacks to more than a spreadsheet holds (a zip bomb?)</source>
        <translation>sa partie %1 se décompresse en plus que ce que contient une feuille de calcul (une bombe zip ?)</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>its part %1 lies outside the archive</source>
        <translation>sa partie %1 se trouve hors de l&apos;archive</translation>
    </message>
    <message>
        <source>its part %1 declares entities, which a spreadsheet does not</source>
        <translation>sa partie %1 déclare des entités, ce que ne fait pas une feuille de calcul</translation>
    </message>
    <message>
        <source>its part %1 is damaged (%2)</source>
        <translation>sa partie %1 est endommagée (%2)</translation>
    </message>
    <message>
        <source>its sheet %1 points outside the archive</source>
        <translation>sa feuille %1 pointe hors de l&apos;archive</translation>
    </message>
    <message>
        <source>its sheet has more than %1 rows</source>
        <translation>sa feuille a plus de %1 lignes</translation>
    </message>
    <message>
        <source>a row has more than %1 columns</source>
        <translation>une ligne a plus de %1 colonnes</translation>
    </message>
    <message>
        <source>it is protected by a password, or it is an old Excel file (.xls); save it as .xlsx without a password</source>
        <translation>il est protégé par un mot de passe, ou c&apos;est un ancien fichier Excel (.xls) ; enregistrez-le en .xlsx sans mot de passe</translation>
    </message>
    <message>
        <source>it is protected by a password, or it is an old Excel file</source>
        <translation>il est protégé par un mot de passe, ou c&apos;est un ancien fichier Excel</translation>
    </message>
    <message>
        <source>it has no sheet %1</source>
        <translation>il n&apos;a pas de feuille %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetSheet</name>
    <message>
        <source>The %1 records do not fit in a spreadsheet: a sheet holds %2 records below its header. Export to CSV instead, which has no such limit. Nothing was exported.</source>
        <translation>Les %1 enregistrements ne tiennent pas dans une feuille de calcul : une feuille contient %2 enregistrements sous son en-tête. Exportez plutôt en CSV, qui n&apos;a pas cette limite. Rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>Record %1, field %2 holds a text of %3 characters; a spreadsheet cell holds at most %4. Export to CSV instead, which has no such limit. Nothing was exported.</source>
        <translation>L&apos;enregistrement %1, champ %2, contient un texte de %3 caractères ; une cellule de feuille de calcul en contient au plus %4. Exportez plutôt en CSV, qui n&apos;a pas cette limite. Rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>Record %1, field %2 holds binary data, which a spreadsheet cannot hold. Nothing was exported.</source>
        <translation>L&apos;enregistrement %1, champ %2, contient des données binaires, qu&apos;une feuille de calcul ne peut pas contenir. Rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Le fichier « %1 » ne peut pas être écrit : %2.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>You must run SETUP before proceding !</source>
        <translation>Vous devez lancer la CONFIGURATION avant de continuer !</translation>
    </message>
    <message>
        <source>Path Error</source>
        <translation>Erreur de chemin</translation>
    </message>
    <message>
        <source>Open DataBase</source>
        <translation>Ouvrir une base de données</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a database that Filemint can open.</source>
        <translation>« %1 » n&apos;est pas une base de données que Filemint peut ouvrir.</translation>
    </message>
</context>
<context>
    <name>StockLabels</name>
    <message>
        <source>alignment page</source>
        <extracomment>What is printed, after the sheet&apos;s name: in the print question and the proposed file name (&quot;Avery 5160 alignment page.pdf&quot;).</extracomment>
        <translation>page d&apos;alignement</translation>
    </message>
</context>
<context>
    <name>TableDeletion</name>
    <message>
        <source>Must Choose Table !</source>
        <translation>Il faut choisir une table !</translation>
    </message>
    <message>
        <source>No Table</source>
        <translation>Aucune table</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Supprimer une table</translation>
    </message>
    <message>
        <source>This will totally destroy %1.. Are you SURE ??</source>
        <translation>Ceci va détruire entièrement %1.. En êtes-vous SÛR ??</translation>
    </message>
    <message>
        <source>This will totally destroy %1. Are you SURE ??</source>
        <translation>Ceci va détruire entièrement %1. En êtes-vous SÛR ??</translation>
    </message>
    <message>
        <source>REALLY, REALLY, SURE ??</source>
        <translation>VRAIMENT, VRAIMENT SÛR ??</translation>
    </message>
    <message>
        <source>Deleting the table %1...</source>
        <translation>Suppression de la table %1...</translation>
    </message>
    <message>
        <source>Table is Deleted</source>
        <translation>La table est supprimée</translation>
    </message>
</context>
<context>
    <name>TableListReport</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>table list</source>
        <extracomment>What is printed, after the table&apos;s name: in the print question and the proposed file name (&quot;Customers table list.pdf&quot;).</extracomment>
        <translation>liste de la table</translation>
    </message>
    <message>
        <source>Printing the table list...</source>
        <translation>Impression de la liste de la table...</translation>
    </message>
    <message>
        <source>The list is %1 columns wide; the page holds %2.
What passes the last column goes on the next line.
Landscape in Printer SetUp gives more columns.</source>
        <translation>La liste fait %1 colonnes de large ; la page en contient %2.
Ce qui dépasse la dernière colonne passe à la ligne suivante.
Le format paysage dans Configuration de l&apos;imprimante donne plus de colonnes.</translation>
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
    <name>XlsxExport</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Le fichier « %1 » ne peut pas être écrit : %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Le fichier « %1 » ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>XlsxSheetScanner</name>
    <message>
        <source>a tag or text is longer than a sheet&apos;s can be</source>
        <translation>une balise ou un texte est plus long que ne peut l&apos;être celui d&apos;une feuille</translation>
    </message>
    <message>
        <source>it is not in UTF-8</source>
        <translation>il n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>the document ends early</source>
        <translation>le document se termine trop tôt</translation>
    </message>
    <message>
        <source>it holds no element</source>
        <translation>il ne contient aucun élément</translation>
    </message>
    <message>
        <source>text outside the document</source>
        <translation>du texte hors du document</translation>
    </message>
    <message>
        <source>a declaration it cannot hold</source>
        <translation>une déclaration qu&apos;il ne peut pas contenir</translation>
    </message>
    <message>
        <source>it holds bytes that are not UTF-8</source>
        <translation>il contient des octets qui ne sont pas de l&apos;UTF-8</translation>
    </message>
    <message>
        <source>an entity it does not know</source>
        <translation>une entité qu&apos;il ne connaît pas</translation>
    </message>
    <message>
        <source>a character reference it cannot read</source>
        <translation>une référence de caractère illisible</translation>
    </message>
    <message>
        <source>a tag it cannot read</source>
        <translation>une balise illisible</translation>
    </message>
    <message>
        <source>elements nested too deeply</source>
        <translation>des éléments imbriqués trop profondément</translation>
    </message>
    <message>
        <source>an element inside a value</source>
        <translation>un élément à l&apos;intérieur d&apos;une valeur</translation>
    </message>
    <message>
        <source>an end tag that does not match its start</source>
        <translation>une balise de fin qui ne correspond pas à son début</translation>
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
