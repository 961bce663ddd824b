<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutRows</name>
    <message>
        <source>Extra 1</source>
        <translation>[Éxtrá 1 ló]</translation>
    </message>
    <message>
        <source>Extra 2</source>
        <translation>[Éxtrá 2 ló]</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>[Úšér Ñámé lór]</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>[Çómpáñý Ñámé lóré]</translation>
    </message>
    <message>
        <source>Win Version</source>
        <translation>[Wíñ Véršíóñ lór]</translation>
    </message>
    <message>
        <source>Dos Version</source>
        <translation>[Dóš Véršíóñ lór]</translation>
    </message>
    <message>
        <source>Win Mode</source>
        <translation>[Wíñ Módé ló]</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>[Mémórý: ló]</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>[Mémórý l]</translation>
    </message>
    <message>
        <source>Math Co-processor:</source>
        <translation>[Máth Çó-próçéššór: lórém ]</translation>
    </message>
    <message>
        <source>Math Coproc</source>
        <translation>[Máth Çópróç lór]</translation>
    </message>
    <message>
        <source>System Resources:</source>
        <translation>[Šýštém Réšóúrçéš: lórém ]</translation>
    </message>
    <message>
        <source>FSRs</source>
        <translation>[FŠRš l]</translation>
    </message>
    <message>
        <source>%1 KB Free</source>
        <translation>[%1 KB Fréé lór]</translation>
    </message>
    <message>
        <source>Windows %1.%2</source>
        <translation>[Wíñdówš %1.%2 lór]</translation>
    </message>
    <message>
        <source>DOS %1.%2</source>
        <translation>[DÓŠ %1.%2 ló]</translation>
    </message>
    <message>
        <source>386 Enhanced Mode</source>
        <translation>[386 Éñháñçéd Módé lórém ]</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>[Štáñdárd Módé lóré]</translation>
    </message>
    <message>
        <source>Real Mode</source>
        <translation>[Réál Módé lór]</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>[Préšéñt ló]</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>[Ábšéñt l]</translation>
    </message>
    <message>
        <source>%1% Free</source>
        <translation>[%1% Fréé ló]</translation>
    </message>
</context>
<context>
    <name>BoundTextBox</name>
    <message>
        <source>Shift+F2 or a double click shows the whole text</source>
        <translation>[Šhíft+F2 ór á dóúblé çlíçk šhówš thé whólé téxt lórém ípsúm dólór ]</translation>
    </message>
</context>
<context>
    <name>ChangeTable</name>
    <message>
        <source>Change Table</source>
        <translation>[Çháñgé Táblé lóré]</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>[Fíéld Ñámé lór]</translation>
    </message>
    <message>
        <source>Field Type</source>
        <translation>[Fíéld Týpé lór]</translation>
    </message>
    <message>
        <source>Field Length</source>
        <translation>[Fíéld Léñgth lóré]</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>[Íñdéxéd ló]</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>[Ýéš ]</translation>
    </message>
    <message>
        <source>No</source>
        <translation>[Ñó ]</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>[Léñgth l]</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>[Ádd Fíéld lór]</translation>
    </message>
    <message>
        <source>Change Field</source>
        <translation>[Çháñgé Fíéld lóré]</translation>
    </message>
    <message>
        <source>Remove Field</source>
        <translation>[Rémóvé Fíéld lóré]</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>[Šávé l]</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>[Éxít l]</translation>
    </message>
    <message>
        <source>(type %1)</source>
        <translation>[(týpé %1) ló]</translation>
    </message>
    <message>
        <source>Must Name Field</source>
        <translation>[Múšt Ñámé Fíéld lórém]</translation>
    </message>
    <message>
        <source>Unamed Field</source>
        <translation>[Úñáméd Fíéld lóré]</translation>
    </message>
    <message>
        <source>Must Choose DataType</source>
        <translation>[Múšt Çhóóšé DátáTýpé lórém í]</translation>
    </message>
    <message>
        <source>No Data Type</source>
        <translation>[Ñó Dátá Týpé lóré]</translation>
    </message>
    <message>
        <source>Must Set Field Lenth</source>
        <translation>[Múšt Šét Fíéld Léñth lórém í]</translation>
    </message>
    <message>
        <source>No Lenth Set</source>
        <translation>[Ñó Léñth Šét lóré]</translation>
    </message>
    <message>
        <source>The Length of field &apos;%1&apos; must be from 1 to 255</source>
        <translation>[Thé Léñgth óf fíéld &apos;%1&apos; múšt bé fróm 1 tó 255 lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>The table has a field named %1 already.</source>
        <translation>[Thé táblé háš á fíéld ñáméd %1 álréádý. lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>Maximum Number of Fields Reached</source>
        <translation>[Máxímúm Ñúmbér óf Fíéldš Réáçhéd lórém ípsúm ]</translation>
    </message>
    <message>
        <source>Maxed Out !</source>
        <translation>[Máxéd Óút ! lór]</translation>
    </message>
    <message>
        <source>Choose the field to change in the list first.</source>
        <translation>[Çhóóšé thé fíéld tó çháñgé íñ thé líšt fíršt. lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>Choose the field to remove in the list first.</source>
        <translation>[Çhóóšé thé fíéld tó rémóvé íñ thé líšt fíršt. lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>No field has been changed: there is nothing to save.</source>
        <translation>[Ñó fíéld háš bééñ çháñgéd: théré íš ñóthíñg tó šávé. lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>Save removes the fields %1 and every value in them.</source>
        <translation>[Šávé rémóvéš thé fíéldš %1 áñd évérý válúé íñ thém. lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>Save removes the field %1 and every value in it.</source>
        <translation>[Šávé rémóvéš thé fíéld %1 áñd évérý válúé íñ ít. lórém ípsúm dólór ]</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <translation>[%1 Gó óñ? ló]</translation>
    </message>
    <message>
        <source>%1
%2
Go on?</source>
        <translation>[%1
%2
Gó óñ? l]</translation>
    </message>
    <message>
        <source>Changing the table %1...</source>
        <translation>[Çháñgíñg thé táblé %1... lórém íp]</translation>
    </message>
    <message>
        <source>Record %1, %2: %3</source>
        <translation>[Réçórd %1, %2: %3 lórém]</translation>
    </message>
    <message>
        <source>These values do not fit the fields as changed, so nothing was changed:
%1</source>
        <translation>[Théšé válúéš dó ñót fít thé fíéldš áš çháñgéd, šó ñóthíñg wáš çháñgéd: lórém ípsúm dólór sít àmét 
%1]</translation>
    </message>
    <message>
        <source>The saved look-up %1 named the field %2: it is %3 now.</source>
        <translation>[Thé šávéd lóók-úp %1 ñáméd thé fíéld %2: ít íš %3 ñów. lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>Table is Changed</source>
        <translation>[Táblé íš Çháñgéd lórém]</translation>
    </message>
    <message>
        <source>The report&apos;s fields name the field %1: it will be left out.</source>
        <translation>[Thé répórt&apos;š fíéldš ñámé thé fíéld %1: ít wíll bé léft óút. lórém ípsúm dólór sít ]</translation>
    </message>
    <message>
        <source>The look-up in force names the field %1: all records will be shown again.</source>
        <translation>[Thé lóók-úp íñ fórçé ñáméš thé fíéld %1: áll réçórdš wíll bé šhówñ ágáíñ. lórém ípsúm dólór sít àmét l]</translation>
    </message>
    <message>
        <source>The sort order names the field %1: it will be left out of it.</source>
        <translation>[Thé šórt órdér ñáméš thé fíéld %1: ít wíll bé léft óút óf ít. lórém ípsúm dólór sít à]</translation>
    </message>
    <message>
        <source>The saved look-up %1 names the field %2: it will not run until the field is back.</source>
        <translation>[Thé šávéd lóók-úp %1 ñáméš thé fíéld %2: ít wíll ñót rúñ úñtíl thé fíéld íš báçk. lórém ípsúm dólór sít àmét lóré]</translation>
    </message>
    <message>
        <source>The look-up in force named the field %1: it is %2 now.</source>
        <translation>[Thé lóók-úp íñ fórçé ñáméd thé fíéld %1: ít íš %2 ñów. lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>The sort order named the field %1: it is %2 now.</source>
        <translation>[Thé šórt órdér ñáméd thé fíéld %1: ít íš %2 ñów. lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>The report&apos;s fields named the field %1: it is %2 now.</source>
        <translation>[Thé répórt&apos;š fíéldš ñáméd thé fíéld %1: ít íš %2 ñów. lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>The changes are not saved. Close and lose them ?</source>
        <translation>[Thé çháñgéš áré ñót šávéd. Çlóšé áñd lóšé thém ? lórém ípsúm dólór ]</translation>
    </message>
</context>
<context>
    <name>ChildMenu</name>
    <message>
        <source>&amp;Create DataBase</source>
        <translation>[&amp;Créáté DátáBášé lórém]</translation>
    </message>
    <message>
        <source>&amp;Choose Table</source>
        <translation>[&amp;Chóóšé Táblé lóré]</translation>
    </message>
    <message>
        <source>C&amp;reate Table</source>
        <translation>[Ç&amp;réáté Táblé lóré]</translation>
    </message>
    <message>
        <source>D&amp;elete Table</source>
        <translation>[D&amp;elété Táblé lóré]</translation>
    </message>
    <message>
        <source>&amp;Join Tables</source>
        <translation>[&amp;Jóíñ Tábléš lór]</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <translation>[&amp;Add Réçórd lór]</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <extracomment>a verb: change the records</extracomment>
        <translation>[&amp;Cháñgé l]</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <extracomment>a verb: look up records</extracomment>
        <translation>[&amp;Qúérý l]</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>[&amp;Délété l]</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>[&amp;Brówšé l]</translation>
    </message>
    <message>
        <source>&amp;Save Change</source>
        <translation>[&amp;Sávé Çháñgé lór]</translation>
    </message>
    <message>
        <source>&amp;SetUp</source>
        <translation>[&amp;SétÚp l]</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>[Ç&amp;lóšé l]</translation>
    </message>
    <message>
        <source>&amp;Custom Page</source>
        <translation>[&amp;Cúštóm Págé lór]</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>[&amp;Lábélš l]</translation>
    </message>
    <message>
        <source>&amp;Table List</source>
        <translation>[&amp;Táblé Líšt lór]</translation>
    </message>
    <message>
        <source>&amp;Print Report</source>
        <translation>[&amp;Príñt Répórt lóré]</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>[Príñtér &amp;Sétúp lóré]</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>[&amp;Cóñtéñtš ló]</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>[&amp;Séárçh l]</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>[&amp;Abóút l]</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>[&amp;Impórt ÇŠV... lóré]</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>[&amp;Expórt ÇŠV... lóré]</translation>
    </message>
    <message>
        <source>Export &amp;Spreadsheet...</source>
        <translation>[Éxpórt &amp;Spréádšhéét... lórém í]</translation>
    </message>
    <message>
        <source>Import Sp&amp;readsheet...</source>
        <translation>[Ímpórt Šp&amp;réádšhéét... lórém í]</translation>
    </message>
    <message>
        <source>Connect to &amp;Server...</source>
        <translation>[Çóññéçt tó &amp;Sérvér... lórém í]</translation>
    </message>
    <message>
        <source>Copy DataBase to Server...</source>
        <translation>[Çópý DátáBášé tó Šérvér... lórém íps]</translation>
    </message>
    <message>
        <source>Show &amp;All Records</source>
        <translation>[Šhów &amp;All Réçórdš lórém]</translation>
    </message>
    <message>
        <source>&amp;Restore a Safety Copy...</source>
        <translation>[&amp;Réštóré á Šáfétý Çópý... lórém íps]</translation>
    </message>
    <message>
        <source>S&amp;ort Records...</source>
        <translation>[Š&amp;ort Réçórdš... lórém]</translation>
    </message>
    <message>
        <source>Change &amp;Table...</source>
        <translation>[Çháñgé &amp;Táblé... lórém]</translation>
    </message>
    <message>
        <source>&amp;Table View</source>
        <translation>[&amp;Táblé Víéw lór]</translation>
    </message>
    <message>
        <source>Sa&amp;ve Look-up...</source>
        <translation>[Šá&amp;vé Lóók-úp... lórém]</translation>
    </message>
    <message>
        <source>Saved &amp;Look-ups...</source>
        <translation>[Šávéd &amp;Lóók-úpš... lórém ]</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>[&amp;Uñdó l]</translation>
    </message>
    <message>
        <source>&amp;Deleted Records...</source>
        <translation>[&amp;Délétéd Réçórdš... lórém ]</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>[&amp;Láñgúágé... lór]</translation>
    </message>
    <message>
        <source>&amp;DataBase</source>
        <translation>[&amp;DátáBášé ló]</translation>
    </message>
    <message>
        <source>R&amp;eports</source>
        <translation>[R&amp;epórtš ló]</translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation>[&amp;Príñtér ló]</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>[&amp;Wíñdów l]</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>[&amp;Hélp l]</translation>
    </message>
    <message>
        <source>E&amp;xchange</source>
        <translation>[É&amp;xçháñgé ló]</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>[&amp;Víéw l]</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>[Éd&amp;it l]</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>[&amp;Táblé l]</translation>
    </message>
</context>
<context>
    <name>ChooseDB</name>
    <message>
        <source>Choose DataBase</source>
        <translation>[Çhóóšé DátáBášé lórém]</translation>
    </message>
    <message>
        <source>DataBases</source>
        <translation>[DátáBášéš lór]</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>[Tábléš l]</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No Forms are active</source>
        <translation>[Ñó Fórmš áré áçtívé lórém í]</translation>
    </message>
    <message>
        <source>No Active Form</source>
        <translation>[Ñó Áçtívé Fórm lórém]</translation>
    </message>
    <message>
        <source>You may not change this table</source>
        <translation>[Ýóú máý ñót çháñgé thíš táblé lórém ípsúm]</translation>
    </message>
    <message>
        <source>You may not add records to this table</source>
        <translation>[Ýóú máý ñót ádd réçórdš tó thíš táblé lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>You may not change the records of this table</source>
        <translation>[Ýóú máý ñót çháñgé thé réçórdš óf thíš táblé lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>You may not delete records of this table</source>
        <translation>[Ýóú máý ñót délété réçórdš óf thíš táblé lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>[Ádd Réçórd lór]</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>[Çháñgé Réçórd lóré]</translation>
    </message>
    <message>
        <source>Change Records</source>
        <translation>[Çháñgé Réçórdš lórém]</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>[Délété Réçórd lóré]</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>[Ñó Çúrréñt Réçórd lórém ]</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>[Ñó Réçórd lór]</translation>
    </message>
</context>
<context>
    <name>CommonProcedures</name>
    <message>
        <source>Must Choose DataBase !</source>
        <translation>[Múšt Çhóóšé DátáBášé ! lórém íp]</translation>
    </message>
    <message>
        <source>Must Choose DataBase</source>
        <translation>[Múšt Çhóóšé DátáBášé lórém í]</translation>
    </message>
    <message>
        <source>No DataBase</source>
        <translation>[Ñó DátáBášé lór]</translation>
    </message>
    <message>
        <source>Must Choose Table !</source>
        <translation>[Múšt Çhóóšé Táblé ! lórém í]</translation>
    </message>
    <message>
        <source>Must Choose Table</source>
        <translation>[Múšt Çhóóšé Táblé lórém ]</translation>
    </message>
    <message>
        <source>No Table</source>
        <translation>[Ñó Táblé ló]</translation>
    </message>
    <message>
        <source>The Data in field  &apos;%1&apos; Is of the wrong type</source>
        <translation>[Thé Dátá íñ fíéld  &apos;%1&apos; Íš óf thé wróñg týpé lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>Type MisMatch</source>
        <translation>[Týpé MíšMátçh lóré]</translation>
    </message>
    <message>
        <source>Dates are typed as %1 (%2) or as 2026-12-31</source>
        <translation>[Dátéš áré týpéd áš %1 (%2) ór áš 2026-12-31 lórém ípsúm dól]</translation>
    </message>
</context>
<context>
    <name>ConnectServerWindow</name>
    <message>
        <source>Sa&amp;ved :</source>
        <translation>[Šá&amp;véd : ló]</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>[&amp;Rémóvé l]</translation>
    </message>
    <message>
        <source>&amp;Server :</source>
        <translation>[&amp;Sérvér : ló]</translation>
    </message>
    <message>
        <source>P&amp;ort :</source>
        <translation>[P&amp;ort : l]</translation>
    </message>
    <message>
        <source>&amp;DataBase :</source>
        <translation>[&amp;DátáBášé : lór]</translation>
    </message>
    <message>
        <source>&amp;User :</source>
        <translation>[&amp;Ušér : l]</translation>
    </message>
    <message>
        <source>&amp;Encryption :</source>
        <translation>[&amp;Eñçrýptíóñ : lóré]</translation>
    </message>
    <message>
        <source>If the server offers it</source>
        <translation>[Íf thé šérvér ófférš ít lórém íp]</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>[Réqúíréd ló]</translation>
    </message>
    <message>
        <source>Required, and check the server&apos;s identity</source>
        <translation>[Réqúíréd, áñd çhéçk thé šérvér&apos;š ídéñtítý lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>&amp;CA file :</source>
        <translation>[&amp;CÁ fílé : lór]</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>[Ç&amp;hóóšé... lór]</translation>
    </message>
    <message>
        <source>Pass&amp;word :</source>
        <translation>[Pášš&amp;wórd : lór]</translation>
    </message>
    <message>
        <source>Remember the password in the desktop &amp;keyring</source>
        <translation>[Rémémbér thé páššwórd íñ thé déšktóp &amp;kéýríñg lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>[Ó.K. l]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çáñçél l]</translation>
    </message>
    <message>
        <source>%1 The password stays in memory only.</source>
        <extracomment>%1 is why the keyring cannot be used, a whole sentence</extracomment>
        <translation>[%1 Thé páššwórd štáýš íñ mémórý óñlý. lórém ípsúm d]</translation>
    </message>
    <message>
        <source>The password was not kept: %1 It stays in memory until Filemint ends.</source>
        <translation>[Thé páššwórd wáš ñót képt: %1 Ít štáýš íñ mémórý úñtíl Fílémíñt éñdš. lórém ípsúm dólór sít àmét]</translation>
    </message>
    <message>
        <source>The server asks for the password of %1.</source>
        <translation>[Thé šérvér áškš fór thé páššwórd óf %1. lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>[ÇÁ fílé ló]</translation>
    </message>
    <message>
        <source>Certificates (*.crt *.pem *.cer);;All files (*)</source>
        <translation>[Çértífíçátéš (*.çrt *.pém *.çér);;Áll fíléš (*) lórém ípsúm dólór ]</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>[Çóññéçtíñg tó %1... lórém ]</translation>
    </message>
    <message>
        <source>The server refused the password kept in the keyring; type it.</source>
        <translation>[Thé šérvér réfúšéd thé páššwórd képt íñ thé kéýríñg; týpé ít. lórém ípsúm dólór sít à]</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>The file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>[Thé fílé &quot;%1&quot; çáññót bé ópéñéd: %2. lórém ípsúm ]</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2.</source>
        <translation>[Thé fílé &quot;%1&quot; çáññót bé réád: %2. lórém ípsúm]</translation>
    </message>
    <message>
        <source>this is not a text file (it holds control characters), so it cannot be read as CSV.</source>
        <translation>[thíš íš ñót á téxt fílé (ít hóldš çóñtról çháráçtérš), šó ít çáññót bé réád áš ÇŠV. lórém ípsúm dólór sít àmét lórém]</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>[Líñé %1: %2 lór]</translation>
    </message>
    <message>
        <source>a quoted field is not closed.</source>
        <translation>[á qúótéd fíéld íš ñót çlóšéd. lórém ípsúm]</translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1.</source>
        <translation>[téxt fóllówš thé çlóšíñg qúóté óf fíéld %1. lórém ípsúm dóló]</translation>
    </message>
</context>
<context>
    <name>CsvTransfer</name>
    <message>
        <source>is not a date</source>
        <translation>[íš ñót á dáté lóré]</translation>
    </message>
    <message>
        <source>is not Yes or No</source>
        <translation>[íš ñót Ýéš ór Ñó lórém]</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>[íš ñót á ñúmbér lórém]</translation>
    </message>
    <message>
        <source>is out of the field&apos;s range</source>
        <translation>[íš óút óf thé fíéld&apos;š ráñgé lórém ípsú]</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>[íš ñót á whólé ñúmbér lórém í]</translation>
    </message>
    <message>
        <source>has more than four decimals</source>
        <translation>[háš móré tháñ fóúr déçímálš lórém ípsú]</translation>
    </message>
    <message>
        <source>is longer than the field&apos;s %1 characters</source>
        <translation>[íš lóñgér tháñ thé fíéld&apos;š %1 çháráçtérš lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;. The error:</source>
        <translation>[Ñóthíñg wáš ímpórtéd fróm &quot;%1&quot;. Thé érrór: lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;. The first errors:</source>
        <translation>[Ñóthíñg wáš ímpórtéd fróm &quot;%1&quot;. Thé fíršt érrórš: lórém ípsúm dólór ]</translation>
    </message>
    <message>
        <source>
(and more)</source>
        <translation>[
(áñd móré) lór]</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>[líñé %1 l]</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>[Líñé %1 l]</translation>
    </message>
    <message>
        <source>sheet %1, row %2</source>
        <translation>[šhéét %1, rów %2 lórém]</translation>
    </message>
    <message>
        <source>Sheet %1, row %2</source>
        <translation>[Šhéét %1, rów %2 lórém]</translation>
    </message>
    <message>
        <source>field %1: &quot;%2&quot; %3</source>
        <extracomment>%3 says what is wrong with the value, e.g. &quot;is not a date&quot;</extracomment>
        <translation>[fíéld %1: &quot;%2&quot; %3 lórém]</translation>
    </message>
    <message>
        <source>column %1, field %2: &quot;%3&quot; %4</source>
        <extracomment>%4 says what is wrong with the value, e.g. &quot;is not a date&quot;</extracomment>
        <translation>[çólúmñ %1, fíéld %2: &quot;%3&quot; %4 lórém íps]</translation>
    </message>
    <message>
        <source>%1: %2 fields where the header has %3.</source>
        <translation>[%1: %2 fíéldš whéré thé héádér háš %3. lórém ípsúm d]</translation>
    </message>
    <message>
        <source>Record %1, field %2 holds binary data, which a CSV file cannot hold. Nothing was exported to &quot;%3&quot;.</source>
        <translation>[Réçórd %1, fíéld %2 hóldš bíñárý dátá, whíçh á ÇŠV fílé çáññót hóld. Ñóthíñg wáš éxpórtéd tó &quot;%3&quot;. lórém ípsúm dólór sít àmét lórém ípsú]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: it has no header line with the field names.</source>
        <translation>[&quot;%1&quot; íš émptý: ít háš ñó héádér líñé wíth thé fíéld ñáméš. lórém ípsúm dólór sít ]</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the file has %2 columns; a table holds at most %3 fields.</source>
        <translation>[&quot;%1&quot;: thé fílé háš %2 çólúmñš; á táblé hóldš át móšt %3 fíéldš. lórém ípsúm dólór sít à]</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>[Fíéld %1 ló]</translation>
    </message>
    <message>
        <source>The new table would have %1 fields with its ID counter; a table holds at most %2 fields. Nothing was imported.</source>
        <translation>[Thé ñéw táblé wóúld hávé %1 fíéldš wíth ítš ÍD çóúñtér; á táblé hóldš át móšt %2 fíéldš. Ñóthíñg wáš ímpórtéd. lórém ípsúm dólór sít àmét lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>[%1: %2 l]</translation>
    </message>
    <message>
        <source>Record %1, %2: %3 fields where the header has %4.</source>
        <translation>[Réçórd %1, %2: %3 fíéldš whéré thé héádér háš %4. lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>Record %1, %2, %3.</source>
        <translation>[Réçórd %1, %2, %3. lórém]</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>[%1, %2. l]</translation>
    </message>
    <message>
        <source>Record %1, %2: %3</source>
        <translation>[Réçórd %1, %2: %3 lórém]</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>[Thé fílé &quot;%1&quot; çáññót bé wríttéñ: %2. lórém ípsúm d]</translation>
    </message>
</context>
<context>
    <name>CsvWriter</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>[Thé fílé &quot;%1&quot; çáññót bé wríttéñ: %2. lórém ípsúm d]</translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation>[Thé fílé çáññót bé wríttéñ: %1. lórém ípsúm]</translation>
    </message>
</context>
<context>
    <name>CurrentPlace</name>
    <message>
        <source>%1 (encrypted)</source>
        <translation>[%1 (éñçrýptéd) lóré]</translation>
    </message>
    <message>
        <source>%1 - read only</source>
        <translation>[%1 - réád óñlý lóré]</translation>
    </message>
</context>
<context>
    <name>CustomPageReport</name>
    <message>
        <source>custom page</source>
        <extracomment>What is printed, after the table&apos;s name: in the print question and the proposed file name (&quot;Customers custom page.pdf&quot;).</extracomment>
        <translation>[çúštóm págé lór]</translation>
    </message>
    <message>
        <source>Printing the custom page...</source>
        <translation>[Príñtíñg thé çúštóm págé... lórém ípsú]</translation>
    </message>
</context>
<context>
    <name>DataControl</name>
    <message>
        <source>First record</source>
        <translation>[Fíršt réçórd lóré]</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>[Prévíóúš réçórd lórém]</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>[Ñéxt réçórd lór]</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>[Lášt réçórd lór]</translation>
    </message>
    <message>
        <source>Record position</source>
        <translation>[Réçórd póšítíóñ lórém]</translation>
    </message>
    <message>
        <source>No database is named for &quot;%1&quot;.</source>
        <translation>[Ñó dátábášé íš ñáméd fór &quot;%1&quot;. lórém ípsúm]</translation>
    </message>
    <message>
        <source>The data connection has no database open.</source>
        <translation>[Thé dátá çóññéçtíóñ háš ñó dátábášé ópéñ. lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>The data connection has no records open.</source>
        <translation>[Thé dátá çóññéçtíóñ háš ñó réçórdš ópéñ. lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>Yes shows the stored record (your typing is dropped); No goes back to your typing.</source>
        <translation>[Ýéš šhówš thé štóréd réçórd (ýóúr týpíñg íš dróppéd); Ñó góéš báçk tó ýóúr týpíñg. lórém ípsúm dólór sít àmét lórém]</translation>
    </message>
    <message>
        <source>New record</source>
        <translation>[Ñéw réçórd lór]</translation>
    </message>
    <message>
        <source>Record %1 of ...</source>
        <translation>[Réçórd %1 óf ... lórém]</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>[Ñó réçórdš lór]</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <translation>[Réçórd %1 óf %2 lóré]</translation>
    </message>
    <message>
        <source>Error # %1
&quot;%2&quot;

%3</source>
        <translation>[Érrór # %1 lór
&quot;%2&quot; 

%3]</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not in the table %3; choose one of the list.</source>
        <translation>[%1: &quot;%2&quot; íš ñót íñ thé táblé %3; çhóóšé óñé óf thé líšt. lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>%1 was changed by another user while you typed.

Yours: %2
Theirs: %3
Both started from: %4

Yes keeps yours, No keeps theirs, Cancel goes back to your typing.</source>
        <translation>[%1 wáš çháñgéd bý áñóthér úšér whílé ýóú týpéd. lórém ípsúm dólór

Ýóúrš: %2 ló
Théírš: %3 lór
Bóth štártéd fróm: %4 lórém í

Ýéš kéépš ýóúrš, Ñó kéépš théírš, Çáñçél góéš báçk tó ýóúr týpíñg. lórém ípsúm dólór sít àmé]</translation>
    </message>
    <message>
        <source>Merged with another user&apos;s change to %1</source>
        <translation>[Mérgéd wíth áñóthér úšér&apos;š çháñgé tó %1 lórém ípsúm dó]</translation>
    </message>
</context>
<context>
    <name>DatabaseCopy</name>
    <message>
        <source>The server database %1 is not empty: it holds the table %2. A database is copied only into an empty one, so that nothing there is mixed with it or overwritten.</source>
        <translation>[Thé šérvér dátábášé %1 íš ñót émptý: ít hóldš thé táblé %2. Á dátábášé íš çópíéd óñlý íñtó áñ émptý óñé, šó thát ñóthíñg théré íš míxéd wíth ít ór óvérwríttéñ. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>The server database %1 is not empty: it holds the tables %2. A database is copied only into an empty one, so that nothing there is mixed with it or overwritten.</source>
        <translation>[Thé šérvér dátábášé %1 íš ñót émptý: ít hóldš thé tábléš %2. Á dátábášé íš çópíéd óñlý íñtó áñ émptý óñé, šó thát ñóthíñg théré íš míxéd wíth ít ór óvérwríttéñ. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>The field %1 of the table %2 holds binary data, which cannot be copied to a server. Nothing was copied.</source>
        <translation>[Thé fíéld %1 óf thé táblé %2 hóldš bíñárý dátá, whíçh çáññót bé çópíéd tó á šérvér. Ñóthíñg wáš çópíéd. lórém ípsúm dólór sít àmét lórém ípsúm ]</translation>
    </message>
    <message>
        <source>Table %1, record %2, field %3 holds binary data, which cannot be copied to a server. Nothing was copied.</source>
        <translation>[Táblé %1, réçórd %2, fíéld %3 hóldš bíñárý dátá, whíçh çáññót bé çópíéd tó á šérvér. Ñóthíñg wáš çópíéd. lórém ípsúm dólór sít àmét lórém ípsúm ]</translation>
    </message>
    <message>
        <source>Table %1, record %2, field %3: &quot;%4&quot; cannot be stored on the server (%5) Nothing was copied.</source>
        <translation>[Táblé %1, réçórd %2, fíéld %3: &quot;%4&quot; çáññót bé štóréd óñ thé šérvér (%5) Ñóthíñg wáš çópíéd. lórém ípsúm dólór sít àmét lórém ]</translation>
    </message>
</context>
<context>
    <name>DeletedRecordsWindow</name>
    <message>
        <source>Deleted Records</source>
        <translation>[Délétéd Réçórdš lórém]</translation>
    </message>
    <message>
        <source>(binary data)</source>
        <translation>[(bíñárý dátá) lóré]</translation>
    </message>
    <message>
        <source>Records deleted from %1, the last deleted first:</source>
        <translation>[Réçórdš délétéd fróm %1, thé lášt délétéd fíršt: lórém ípsúm dólór ]</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>[&amp;Réštóré ló]</translation>
    </message>
    <message>
        <source>&amp;Empty the Bin</source>
        <translation>[&amp;Emptý thé Bíñ lóré]</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>[Çlóšé l]</translation>
    </message>
    <message>
        <source>Deleted</source>
        <extracomment>Column heading: when the record was deleted.</extracomment>
        <translation>[Délétéd ló]</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>[ÍD ]</translation>
    </message>
    <message>
        <source>Record %1 is back.</source>
        <translation>[Réçórd %1 íš báçk. lórém ]</translation>
    </message>
    <message>
        <source>Record %1 is back as record %2: another record has its old ID now.</source>
        <translation>[Réçórd %1 íš báçk áš réçórd %2: áñóthér réçórd háš ítš óld ÍD ñów. lórém ípsúm dólór sít àmé]</translation>
    </message>
    <message numerus="yes">
        <source>%n deleted record(s) of %1 restored</source>
        <translation>
            <numerusform>[%n délétéd réçórd(š) óf %1 réštóréd lórém ípsúm ]</numerusform>
            <numerusform>[%n délétéd réçórd(š) óf %1 réštóréd lórém ípsúm ]</numerusform>
        </translation>
    </message>
    <message>
        <source>Forget the %1 deleted records of %2? They can then no longer be restored or taken back with Undo.</source>
        <translation>[Fórgét thé %1 délétéd réçórdš óf %2? Théý çáñ théñ ñó lóñgér bé réštóréd ór tákéñ báçk wíth Úñdó. lórém ípsúm dólór sít àmét lórém ípsú]</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Table %1 (tables of this database cannot be changed)</source>
        <translation>[Táblé %1 (tábléš óf thíš dátábášé çáññót bé çháñgéd) lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>Field: %1 (%2)</source>
        <translation>[Fíéld: %1 (%2) lóré]</translation>
    </message>
    <message>
        <source>a look-up holds a record ID</source>
        <translation>[á lóók-úp hóldš á réçórd ÍD lórém ípsú]</translation>
    </message>
    <message>
        <source>no table %1 to look up</source>
        <translation>[ñó táblé %1 tó lóók úp lórém í]</translation>
    </message>
    <message>
        <source>the table %1 has no counter field</source>
        <translation>[thé táblé %1 háš ñó çóúñtér fíéld lórém ípsúm ]</translation>
    </message>
    <message>
        <source>the table %1 has no field %2</source>
        <translation>[thé táblé %1 háš ñó fíéld %2 lórém íps]</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <extracomment>%1 is what the name belongs to (Table, Field or Index), %2 the name, %3 the reason</extracomment>
        <translation>[%1 &quot;%2&quot;: %3 ló]</translation>
    </message>
    <message>
        <source>the name is empty.</source>
        <translation>[thé ñámé íš émptý. lórém ]</translation>
    </message>
    <message>
        <source>the name begins with a blank.</source>
        <translation>[thé ñámé bégíñš wíth á bláñk. lórém ípsúm]</translation>
    </message>
    <message>
        <source>the name is longer than 64 characters.</source>
        <translation>[thé ñámé íš lóñgér tháñ 64 çháráçtérš. lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>the name holds a control character.</source>
        <translation>[thé ñámé hóldš á çóñtról çháráçtér. lórém ípsúm d]</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>[Táblé l]</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>[Fíéld l]</translation>
    </message>
    <message>
        <source>Field: %1</source>
        <translation>[Fíéld: %1 ló]</translation>
    </message>
    <message>
        <source>Field: %1 (a table has one counter field)</source>
        <translation>[Fíéld: %1 (á táblé háš óñé çóúñtér fíéld) lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>[Íñdéx l]</translation>
    </message>
    <message>
        <source>The database file was not found.</source>
        <translation>[Thé dátábášé fílé wáš ñót fóúñd. lórém ípsúm ]</translation>
    </message>
    <message>
        <source>The path names a folder, not a database file.</source>
        <translation>[Thé páth ñáméš á fóldér, ñót á dátábášé fílé. lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>The file is not a database.</source>
        <translation>[Thé fílé íš ñót á dátábášé. lórém ípsú]</translation>
    </message>
    <message>
        <source>The database file is damaged.</source>
        <translation>[Thé dátábášé fílé íš dámágéd. lórém ípsúm]</translation>
    </message>
    <message>
        <source>A file of that name already exists.</source>
        <translation>[Á fílé óf thát ñámé álréádý éxíštš. lórém ípsúm d]</translation>
    </message>
    <message>
        <source>The database file cannot be created.</source>
        <translation>[Thé dátábášé fílé çáññót bé çréátéd. lórém ípsúm d]</translation>
    </message>
    <message>
        <source>The database is read-only; it cannot be changed.</source>
        <translation>[Thé dátábášé íš réád-óñlý; ít çáññót bé çháñgéd. lórém ípsúm dólór ]</translation>
    </message>
    <message>
        <source>The database is in use by another program. Try again in a moment.</source>
        <translation>[Thé dátábášé íš íñ úšé bý áñóthér prógrám. Trý ágáíñ íñ á móméñt. lórém ípsúm dólór sít àmé]</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>[Thé díšk íš fúll. lórém ]</translation>
    </message>
    <message>
        <source>The database file cannot be read or written.</source>
        <translation>[Thé dátábášé fílé çáññót bé réád ór wríttéñ. lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>The path is not valid.</source>
        <translation>[Thé páth íš ñót válíd. lórém íp]</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>[Ñó dátábášé íš ópéñ. lórém í]</translation>
    </message>
    <message>
        <source>The path leads round a loop of symbolic links.</source>
        <translation>[Thé páth léádš róúñd á lóóp óf šýmbólíç líñkš. lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>The folder that holds the database is read-only, so the database cannot be changed.</source>
        <translation>[Thé fóldér thát hóldš thé dátábášé íš réád-óñlý, šó thé dátábášé çáññót bé çháñgéd. lórém ípsúm dólór sít àmét lórém]</translation>
    </message>
    <message>
        <source>The database server cannot be reached: it is not running, or the host or port is wrong.</source>
        <translation>[Thé dátábášé šérvér çáññót bé réáçhéd: ít íš ñót rúññíñg, ór thé hóšt ór pórt íš wróñg. lórém ípsúm dólór sít àmét lórém í]</translation>
    </message>
    <message>
        <source>The database server refused the login: check the user name and the password.</source>
        <translation>[Thé dátábášé šérvér réfúšéd thé lógíñ: çhéçk thé úšér ñámé áñd thé páššwórd. lórém ípsúm dólór sít àmét ló]</translation>
    </message>
    <message>
        <source>The database server asks for a password.</source>
        <translation>[Thé dátábášé šérvér áškš fór á páššwórd. lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>The connection to the database server was lost. Try again when the server is back; move to the record again to see whether the last change was stored.</source>
        <translation>[Thé çóññéçtíóñ tó thé dátábášé šérvér wáš lóšt. Trý ágáíñ whéñ thé šérvér íš báçk; móvé tó thé réçórd ágáíñ tó šéé whéthér thé lášt çháñgé wáš štóréd. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém]</translation>
    </message>
    <message>
        <source>The database was not found on the server.</source>
        <translation>[Thé dátábášé wáš ñót fóúñd óñ thé šérvér. lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>The database file was replaced, moved or deleted by another program; open it again.</source>
        <translation>[Thé dátábášé fílé wáš répláçéd, móvéd ór délétéd bý áñóthér prógrám; ópéñ ít ágáíñ. lórém ípsúm dólór sít àmét lórém]</translation>
    </message>
    <message>
        <source>The connection to the database server cannot be encrypted as chosen, so nothing was sent to it:</source>
        <translation>[Thé çóññéçtíóñ tó thé dátábášé šérvér çáññót bé éñçrýptéd áš çhóšéñ, šó ñóthíñg wáš šéñt tó ít: lórém ípsúm dólór sít àmét lórém ípsú]</translation>
    </message>
    <message>
        <source>The table does not exist.</source>
        <translation>[Thé táblé dóéš ñót éxíšt. lórém íps]</translation>
    </message>
    <message>
        <source>A table of that name already exists.</source>
        <translation>[Á táblé óf thát ñámé álréádý éxíštš. lórém ípsúm d]</translation>
    </message>
    <message>
        <source>The name is not valid.</source>
        <translation>[Thé ñámé íš ñót válíd. lórém íp]</translation>
    </message>
    <message>
        <source>The field does not exist.</source>
        <translation>[Thé fíéld dóéš ñót éxíšt. lórém íps]</translation>
    </message>
    <message>
        <source>Two fields have the same name.</source>
        <translation>[Twó fíéldš hávé thé šámé ñámé. lórém ípsúm]</translation>
    </message>
    <message>
        <source>The field type is not valid.</source>
        <translation>[Thé fíéld týpé íš ñót válíd. lórém ípsú]</translation>
    </message>
    <message>
        <source>The field size is not valid.</source>
        <translation>[Thé fíéld šízé íš ñót válíd. lórém ípsú]</translation>
    </message>
    <message>
        <source>An index of that name already exists.</source>
        <translation>[Áñ íñdéx óf thát ñámé álréádý éxíštš. lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>The index names a field the table lacks.</source>
        <translation>[Thé íñdéx ñáméš á fíéld thé táblé láçkš. lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>The table has no fields.</source>
        <translation>[Thé táblé háš ñó fíéldš. lórém íps]</translation>
    </message>
    <message>
        <source>The table has been changed by another program; choose the table again.</source>
        <translation>[Thé táblé háš bééñ çháñgéd bý áñóthér prógrám; çhóóšé thé táblé ágáíñ. lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>[Ñó çúrréñt réçórd. lórém ]</translation>
    </message>
    <message>
        <source>The records cannot be changed.</source>
        <translation>[Thé réçórdš çáññót bé çháñgéd. lórém ípsúm]</translation>
    </message>
    <message>
        <source>No record is being changed or added.</source>
        <translation>[Ñó réçórd íš béíñg çháñgéd ór áddéd. lórém ípsúm d]</translation>
    </message>
    <message>
        <source>The record has been deleted.</source>
        <translation>[Thé réçórd háš bééñ délétéd. lórém ípsú]</translation>
    </message>
    <message>
        <source>Data type mismatch.</source>
        <translation>[Dátá týpé míšmátçh. lórém í]</translation>
    </message>
    <message>
        <source>The value is too large or too small for the field.</source>
        <translation>[Thé válúé íš tóó lárgé ór tóó šmáll fór thé fíéld. lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>The text is longer than the field allows.</source>
        <translation>[Thé téxt íš lóñgér tháñ thé fíéld állówš. lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>The field holds whole numbers only.</source>
        <translation>[Thé fíéld hóldš whólé ñúmbérš óñlý. lórém ípsúm d]</translation>
    </message>
    <message>
        <source>The field holds at most four decimal places.</source>
        <translation>[Thé fíéld hóldš át móšt fóúr déçímál pláçéš. lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>The record breaks a rule of the table.</source>
        <translation>[Thé réçórd bréákš á rúlé óf thé táblé. lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>The record has been changed by another program; nothing was written. Move to the record again to see it.</source>
        <translation>[Thé réçórd háš bééñ çháñgéd bý áñóthér prógrám; ñóthíñg wáš wríttéñ. Móvé tó thé réçórd ágáíñ tó šéé ít. lórém ípsúm dólór sít àmét lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>The record has been changed by another user; nothing was written. Move to the record again to see it.</source>
        <translation>[Thé réçórd háš bééñ çháñgéd bý áñóthér úšér; ñóthíñg wáš wríttéñ. Móvé tó thé réçórd ágáíñ tó šéé ít. lórém ípsúm dólór sít àmét lórém ípsúm ]</translation>
    </message>
    <message>
        <source>The record has been changed since, by another user or another program; the change is not taken back, so theirs is not lost.</source>
        <translation>[Thé réçórd háš bééñ çháñgéd šíñçé, bý áñóthér úšér ór áñóthér prógrám; thé çháñgé íš ñót tákéñ báçk, šó théírš íš ñót lóšt. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít]</translation>
    </message>
    <message>
        <source>The table of changes (filemint_history) has been altered by another program; nothing can be taken back from it.</source>
        <translation>[Thé táblé óf çháñgéš (fílémíñt_híštórý) háš bééñ áltéréd bý áñóthér prógrám; ñóthíñg çáñ bé tákéñ báçk fróm ít. lórém ípsúm dólór sít àmét lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>Reading the records was cancelled.</source>
        <translation>[Réádíñg thé réçórdš wáš çáñçélléd. lórém ípsúm d]</translation>
    </message>
    <message>
        <source>Syntax error in the statement.</source>
        <translation>[Šýñtáx érrór íñ thé štátéméñt. lórém ípsúm]</translation>
    </message>
    <message>
        <source>The statement names a table that does not exist.</source>
        <translation>[Thé štátéméñt ñáméš á táblé thát dóéš ñót éxíšt. lórém ípsúm dólór ]</translation>
    </message>
    <message>
        <source>The statement names a field that does not exist.</source>
        <translation>[Thé štátéméñt ñáméš á fíéld thát dóéš ñót éxíšt. lórém ípsúm dólór ]</translation>
    </message>
    <message>
        <source>The database engine met an unexpected error.</source>
        <translation>[Thé dátábášé éñgíñé mét áñ úñéxpéçtéd érrór. lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>Unknown database error.</source>
        <translation>[Úñkñówñ dátábášé érrór. lórém íp]</translation>
    </message>
    <message>
        <source>At position %1: %2</source>
        <translation>[Át póšítíóñ %1: %2 lórém]</translation>
    </message>
    <message>
        <source>the text that starts here has no closing apostrophe.</source>
        <translation>[thé téxt thát štártš héré háš ñó çlóšíñg ápóštróphé. lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>the name that starts here has no closing &quot;]&quot;.</source>
        <translation>[thé ñámé thát štártš héré háš ñó çlóšíñg &quot;]&quot;. lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>the brackets hold no name.</source>
        <translation>[thé bráçkétš hóld ñó ñámé. lórém íps]</translation>
    </message>
    <message>
        <source>the statement ends</source>
        <translation>[thé štátéméñt éñdš lórém ]</translation>
    </message>
    <message>
        <source>the text &apos;%1&apos;</source>
        <translation>[thé téxt &apos;%1&apos; lóré]</translation>
    </message>
    <message>
        <source>%1 where %2 was expected.</source>
        <translation>[%1 whéré %2 wáš éxpéçtéd. lórém íp]</translation>
    </message>
    <message>
        <source>The field %1 cannot be compared with &apos;%2&apos;.</source>
        <translation>[Thé fíéld %1 çáññót bé çómpáréd wíth &apos;%2&apos;. lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>a table name</source>
        <translation>[á táblé ñámé lóré]</translation>
    </message>
    <message>
        <source>a field name</source>
        <translation>[á fíéld ñámé lóré]</translation>
    </message>
    <message>
        <source>&quot;,&quot;, &quot;ASC&quot;, &quot;DESC&quot; or the end of the statement</source>
        <translation>[&quot;,&quot;, &quot;ÁŠÇ&quot;, &quot;DÉŠÇ&quot; ór thé éñd óf thé štátéméñt lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>a comparison (=, &lt;&gt;, &gt;, &lt;, LIKE or NOT LIKE)</source>
        <translation>[á çómpáríšóñ (=, &lt;&gt;, &gt;, &lt;, LÍKÉ ór ÑÓT LÍKÉ) lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>a value in apostrophes</source>
        <translation>[á válúé íñ ápóštróphéš lórém íp]</translation>
    </message>
    <message>
        <source>the statement has more than %1 criteria.</source>
        <translation>[thé štátéméñt háš móré tháñ %1 çrítéríá. lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>&quot;And&quot;, &quot;Or&quot; or the end of the statement</source>
        <translation>[&quot;Áñd&quot;, &quot;Ór&quot; ór thé éñd óf thé štátéméñt lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>(no server address)</source>
        <translation>[(ñó šérvér áddréšš) lórém í]</translation>
    </message>
    <message>
        <source>Index %1: field %2</source>
        <translation>[Íñdéx %1: fíéld %2 lórém]</translation>
    </message>
    <message>
        <source>A saved look-up is called &quot;%1&quot; already.</source>
        <translation>[Á šávéd lóók-úp íš çálléd &quot;%1&quot; álréádý. lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>Table %1 (on a server the fields keep their order; a new one goes last)</source>
        <translation>[Táblé %1 (óñ á šérvér thé fíéldš kéép théír órdér; á ñéw óñé góéš lášt) lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Table %1 (no key to convert its records by)</source>
        <translation>[Táblé %1 (ñó kéý tó çóñvért ítš réçórdš bý) lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>The table %1 has no record ids to sort by.</source>
        <translation>[Thé táblé %1 háš ñó réçórd ídš tó šórt bý. lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; has no integer primary key: its records can be browsed here but not changed.</source>
        <translation>[Táblé &quot;%1&quot; háš ñó íñtégér prímárý kéý: ítš réçórdš çáñ bé brówšéd héré bút ñót çháñgéd. lórém ípsúm dólór sít àmét lórém ]</translation>
    </message>
    <message>
        <source>the name is longer than the server takes (63 bytes in UTF-8).</source>
        <translation>[thé ñámé íš lóñgér tháñ thé šérvér tákéš (63 býtéš íñ ÚTF-8). lórém ípsúm dólór sít à]</translation>
    </message>
    <message>
        <source>the name is reserved for the engine.</source>
        <translation>[thé ñámé íš réšérvéd fór thé éñgíñé. lórém ípsúm d]</translation>
    </message>
    <message>
        <source>Field: %1 (a counter field is a long integer)</source>
        <translation>[Fíéld: %1 (á çóúñtér fíéld íš á lóñg íñtégér) lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>Field: %1 (text holds 1 to 255 characters)</source>
        <translation>[Fíéld: %1 (téxt hóldš 1 tó 255 çháráçtérš) lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>Field: %1 (type %2)</source>
        <translation>[Fíéld: %1 (týpé %2) lórém ]</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is made out to &quot;%1&quot;, not to &quot;%2&quot; as typed. Type the server&apos;s name as its certificate has it.</source>
        <translation>[thé šérvér&apos;š çértífíçáté íš mádé óút tó &quot;%1&quot;, ñót tó &quot;%2&quot; áš týpéd. Týpé thé šérvér&apos;š ñámé áš ítš çértífíçáté háš ít. lórém ípsúm dólór sít àmét lórém ípsúm dólór ]</translation>
    </message>
    <message>
        <source>the server does not offer encryption.</source>
        <translation>[thé šérvér dóéš ñót óffér éñçrýptíóñ. lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>the CA file &quot;%1&quot; cannot be read.</source>
        <translation>[thé ÇÁ fílé &quot;%1&quot; çáññót bé réád. lórém ípsúm]</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not signed by the CA file chosen, so the server may not be the one it claims to be.</source>
        <translation>[thé šérvér&apos;š çértífíçáté íš ñót šígñéd bý thé ÇÁ fílé çhóšéñ, šó thé šérvér máý ñót bé thé óñé ít çláímš tó bé. lórém ípsúm dólór sít àmét lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>(the server is still answering another request)</source>
        <translation>[(thé šérvér íš štíll áñšwéríñg áñóthér réqúéšt) lórém ípsúm dólór ]</translation>
    </message>
    <message>
        <source>(out of memory)</source>
        <translation>[(óút óf mémórý) lórém]</translation>
    </message>
    <message>
        <source>(the server did not answer)</source>
        <translation>[(thé šérvér díd ñót áñšwér) lórém ípsú]</translation>
    </message>
    <message>
        <source>Field: %1 (the server cannot store the character NUL)</source>
        <translation>[Fíéld: %1 (thé šérvér çáññót štóré thé çháráçtér ÑÚL) lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>(no record set is open)</source>
        <translation>[(ñó réçórd šét íš ópéñ) lórém íp]</translation>
    </message>
    <message>
        <source>Field: #%1</source>
        <translation>[Fíéld: #%1 lór]</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>[thé fílé íš míššíñg lórém í]</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>[thé fílé çáññót bé réád lórém íp]</translation>
    </message>
    <message>
        <source>(position %1; the set has %2 records)</source>
        <translation>[(póšítíóñ %1; thé šét háš %2 réçórdš) lórém ípsúm d]</translation>
    </message>
    <message>
        <source>(table %1)</source>
        <translation>[(táblé %1) lór]</translation>
    </message>
    <message>
        <source>(no file name)</source>
        <translation>[(ñó fílé ñámé) lórém]</translation>
    </message>
    <message>
        <source>(file %1)</source>
        <translation>[(fílé %1) ló]</translation>
    </message>
    <message>
        <source>Index: %1, field: %2</source>
        <translation>[Íñdéx: %1, fíéld: %2 lórém ]</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: the engine&apos;s own tables cannot be deleted.</source>
        <translation>[Táblé &quot;%1&quot;: thé éñgíñé&apos;š ówñ tábléš çáññót bé délétéd. lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot;: the engine&apos;s own tables cannot be changed.</source>
        <translation>[Táblé &quot;%1&quot;: thé éñgíñé&apos;š ówñ tábléš çáññót bé çháñgéd. lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; has no record ids the engine can use.</source>
        <translation>[Táblé &quot;%1&quot; háš ñó réçórd ídš thé éñgíñé çáñ úšé. lórém ípsúm dólór ]</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; is stored without record ids (WITHOUT ROWID): its records can be browsed here but not changed.</source>
        <translation>[Táblé &quot;%1&quot; íš štóréd wíthóút réçórd ídš (WÍTHÓÚT RÓWÍD): ítš réçórdš çáñ bé brówšéd héré bút ñót çháñgéd. lórém ípsúm dólór sít àmét lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>Field: %1 (it holds binary data)</source>
        <translation>[Fíéld: %1 (ít hóldš bíñárý dátá) lórém ípsúm]</translation>
    </message>
    <message>
        <source>%1 was not created.</source>
        <translation>[%1 wáš ñót çréátéd. lórém ]</translation>
    </message>
    <message>
        <source>(folder %1)</source>
        <translation>[(fóldér %1) lór]</translation>
    </message>
    <message>
        <source>Table %1 (its definition cannot be rewritten)</source>
        <translation>[Táblé %1 (ítš défíñítíóñ çáññót bé réwríttéñ) lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>Trigger %1 names the field %2</source>
        <translation>[Tríggér %1 ñáméš thé fíéld %2 lórém ípsú]</translation>
    </message>
    <message>
        <source>View %1 would no longer work</source>
        <translation>[Víéw %1 wóúld ñó lóñgér wórk lórém ípsú]</translation>
    </message>
    <message>
        <source>Foreign key of %1</source>
        <translation>[Fóréígñ kéý óf %1 lórém]</translation>
    </message>
    <message>
        <source>Field: %1 (the counter field keeps its type)</source>
        <translation>[Fíéld: %1 (thé çóúñtér fíéld kéépš ítš týpé) lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>Field: %1 (the counter field stays)</source>
        <translation>[Fíéld: %1 (thé çóúñtér fíéld štáýš) lórém ípsúm d]</translation>
    </message>
</context>
<context>
    <name>ErrorHandling</name>
    <message>
        <source>Error # %1
&quot;%2&quot;</source>
        <translation>[Érrór # %1 lór
&quot;%2&quot; ]</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>Import CSV</source>
        <translation>[Ímpórt ÇŠV lór]</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt)</source>
        <translation>[ÇŠV fíléš (*.çšv *.txt) lórém íp]</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>[Áll fíléš (*) lóré]</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>[Réádíñg %1... lóré]</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>[Ímpórt Špréádšhéét lórém ]</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx *.ods)</source>
        <translation>[Špréádšhéétš (*.xlšx *.ódš) lórém ípsú]</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>[Wrítíñg %1... lóré]</translation>
    </message>
    <message>
        <source>%1 record exported to %2.</source>
        <translation>[%1 réçórd éxpórtéd tó %2. lórém íp]</translation>
    </message>
    <message>
        <source>%1 records exported to %2.</source>
        <translation>[%1 réçórdš éxpórtéd tó %2. lórém íps]</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 was not written.</source>
        <translation>[Thé éxpórt wáš çáñçélléd; %1 wáš ñót wríttéñ. lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>[Éxpórt ÇŠV lór]</translation>
    </message>
    <message>
        <source>Export Spreadsheet</source>
        <translation>[Éxpórt Špréádšhéét lórém ]</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>[Éxçél wórkbóókš (*.xlšx) lórém íps]</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>[ÓpéñDóçúméñt špréádšhéétš (*.ódš) lórém ípsúm ]</translation>
    </message>
</context>
<context>
    <name>FAB</name>
    <message>
        <source>OK</source>
        <translation>[ÓK ]</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>[Ábóút %1 ló]</translation>
    </message>
    <message>
        <source>%1, Version %2</source>
        <translation>[%1, Véršíóñ %2 lóré]</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <translation>[Çópýríght © %1 %2 lórém]</translation>
    </message>
</context>
<context>
    <name>FieldTypeNames</name>
    <message>
        <source>Text</source>
        <translation>[Téxt l]</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>[Íñtégér ló]</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>[Çúrréñçý ló]</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>[Šíñglé l]</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>[Lóñg l]</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>[Dáté l]</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>[Ýéš/Ñó l]</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>[Mémó l]</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>[Dóúblé l]</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>[Býté l]</translation>
    </message>
    <message>
        <source>Look-up</source>
        <translation>[Lóók-úp ló]</translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>The table to look up and the field shown from it</source>
        <translation>[Thé táblé tó lóók úp áñd thé fíéld šhówñ fróm ít lórém ípsúm dólór ]</translation>
    </message>
    <message>
        <source>Look Up In</source>
        <translation>[Lóók Úp Íñ lór]</translation>
    </message>
    <message>
        <source>Must Choose the Table and Field to Look Up</source>
        <translation>[Múšt Çhóóšé thé Táblé áñd Fíéld tó Lóók Úp lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>No Look-up Set</source>
        <translation>[Ñó Lóók-úp Šét lórém]</translation>
    </message>
    <message>
        <source>Define Table</source>
        <translation>[Défíñé Táblé lóré]</translation>
    </message>
    <message>
        <source>Table Definition</source>
        <translation>[Táblé Défíñítíóñ lórém]</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>[Fíéld Ñámé lór]</translation>
    </message>
    <message>
        <source>Field Type</source>
        <translation>[Fíéld Týpé lór]</translation>
    </message>
    <message>
        <source>Field Length</source>
        <translation>[Fíéld Léñgth lóré]</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>[Íñdéxéd ló]</translation>
    </message>
    <message>
        <source>Add Fields</source>
        <translation>[Ádd Fíéldš lór]</translation>
    </message>
    <message>
        <source>Save Fields</source>
        <translation>[Šávé Fíéldš lór]</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>[Éxít l]</translation>
    </message>
    <message>
        <source>&amp;Delete Table</source>
        <translation>[&amp;Délété Táblé lóré]</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>[Ç&amp;háñgé l]</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>[&amp;Clóšé l]</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>[&amp;Répórtš ló]</translation>
    </message>
    <message>
        <source>Lenth</source>
        <translation>[Léñth l]</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>[Ýéš ]</translation>
    </message>
    <message>
        <source>No</source>
        <translation>[Ñó ]</translation>
    </message>
    <message>
        <source>Must Name Field</source>
        <translation>[Múšt Ñámé Fíéld lórém]</translation>
    </message>
    <message>
        <source>Unamed Field</source>
        <translation>[Úñáméd Fíéld lóré]</translation>
    </message>
    <message>
        <source>Must Choose DataType</source>
        <translation>[Múšt Çhóóšé DátáTýpé lórém í]</translation>
    </message>
    <message>
        <source>No Data Type</source>
        <translation>[Ñó Dátá Týpé lóré]</translation>
    </message>
    <message>
        <source>Must Set Field Lenth</source>
        <translation>[Múšt Šét Fíéld Léñth lórém í]</translation>
    </message>
    <message>
        <source>No Lenth Set</source>
        <translation>[Ñó Léñth Šét lóré]</translation>
    </message>
    <message>
        <source>Maximum Number of Fields Reached</source>
        <translation>[Máxímúm Ñúmbér óf Fíéldš Réáçhéd lórém ípsúm ]</translation>
    </message>
    <message>
        <source>Maxed Out !</source>
        <translation>[Máxéd Óút ! lór]</translation>
    </message>
    <message>
        <source>The Length of field &apos;%1&apos; must be from -32768 to 32767</source>
        <translation>[Thé Léñgth óf fíéld &apos;%1&apos; múšt bé fróm -32768 tó 32767 lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>The Length of field &apos;%1&apos; must be from 1 to 255</source>
        <translation>[Thé Léñgth óf fíéld &apos;%1&apos; múšt bé fróm 1 tó 255 lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>   %1  Has been created !</source>
        <translation>[   %1  Háš bééñ çréátéd ! lórém íps]</translation>
    </message>
    <message>
        <source>The fields are not saved. Close and lose them ?</source>
        <translation>[Thé fíéldš áré ñót šávéd. Çlóšé áñd lóšé thém ? lórém ípsúm dólór ]</translation>
    </message>
</context>
<context>
    <name>Form11</name>
    <message>
        <source>Reports</source>
        <translation>[Répórtš ló]</translation>
    </message>
    <message>
        <source>Filemint !</source>
        <translation>[Fílémíñt ! lór]</translation>
    </message>
    <message>
        <source>Table List Report</source>
        <translation>[Táblé Líšt Répórt lórém ]</translation>
    </message>
    <message>
        <source>Field Names</source>
        <translation>[Fíéld Ñáméš lór]</translation>
    </message>
    <message>
        <source>Choose Fields</source>
        <translation>[Çhóóšé Fíéldš lóré]</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>[Rúñ Répórt lór]</translation>
    </message>
    <message>
        <source>Run Query</source>
        <translation>[Rúñ Qúérý lór]</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>[Hélp! l]</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>[Éxít l]</translation>
    </message>
    <message>
        <source>Print Order</source>
        <translation>[Príñt Órdér lór]</translation>
    </message>
    <message>
        <source>Fields Selected</source>
        <translation>[Fíéldš Šéléçtéd lórém]</translation>
    </message>
    <message>
        <source>Custom Page Report</source>
        <translation>[Çúštóm Págé Répórt lórém ]</translation>
    </message>
    <message>
        <source>Label Report</source>
        <translation>[Lábél Répórt lóré]</translation>
    </message>
    <message>
        <source>No more than %1 fields can be picked; this one is left out.</source>
        <translation>[Ñó móré tháñ %1 fíéldš çáñ bé píçkéd; thíš óñé íš léft óút. lórém ípsúm dólór sít ]</translation>
    </message>
    <message>
        <source>Too Many Fields</source>
        <translation>[Tóó Máñý Fíéldš lórém]</translation>
    </message>
    <message>
        <source>Must Choose Fields</source>
        <translation>[Múšt Çhóóšé Fíéldš lórém ]</translation>
    </message>
    <message>
        <source>No Fields</source>
        <translation>[Ñó Fíéldš lór]</translation>
    </message>
    <message>
        <source>Must Choose Report Type !</source>
        <translation>[Múšt Çhóóšé Répórt Týpé ! lórém íps]</translation>
    </message>
    <message>
        <source>No Type Choosen</source>
        <translation>[Ñó Týpé Çhóóšéñ lórém]</translation>
    </message>
</context>
<context>
    <name>Form12</name>
    <message>
        <source>Report Set-Up</source>
        <translation>[Répórt Šét-Úp lóré]</translation>
    </message>
    <message>
        <source>Report Type :</source>
        <translation>[Répórt Týpé : lóré]</translation>
    </message>
    <message>
        <source> Table List</source>
        <translation>[ Táblé Líšt lór]</translation>
    </message>
    <message>
        <source> Custom Page</source>
        <translation>[ Çúštóm Págé lóré]</translation>
    </message>
    <message>
        <source>  Labels</source>
        <translation>[  Lábélš ló]</translation>
    </message>
    <message>
        <source>Include :</source>
        <translation>[Íñçlúdé : lór]</translation>
    </message>
    <message>
        <source>  Report Date</source>
        <translation>[  Répórt Dáté lóré]</translation>
    </message>
    <message>
        <source>  Report Title</source>
        <translation>[  Répórt Títlé lórém]</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>[Dáté : l]</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>[Títlé : ló]</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>[&amp;Add ]</translation>
    </message>
    <message>
        <source>Must Choose Report Type !</source>
        <translation>[Múšt Çhóóšé Répórt Týpé ! lórém íps]</translation>
    </message>
    <message>
        <source>No Type Choosen</source>
        <translation>[Ñó Týpé Çhóóšéñ lórém]</translation>
    </message>
</context>
<context>
    <name>Form13</name>
    <message>
        <source>Report Printing</source>
        <translation>[Répórt Príñtíñg lórém]</translation>
    </message>
    <message>
        <source>Filemint !</source>
        <translation>[Fílémíñt ! lór]</translation>
    </message>
    <message>
        <source>Print Table List</source>
        <translation>[Príñt Táblé Líšt lórém]</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>[Príñt Prévíéw lóré]</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>[Príñtér ŠétÚp lóré]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>[Príñt l]</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>[Éxít l]</translation>
    </message>
    <message>
        <source>There are no records to show.</source>
        <translation>[Théré áré ñó réçórdš tó šhów. lórém ípsúm]</translation>
    </message>
    <message>
        <source>No Records</source>
        <translation>[Ñó Réçórdš lór]</translation>
    </message>
</context>
<context>
    <name>Form14</name>
    <message>
        <source>Filemint Label Print</source>
        <translation>[Fílémíñt Lábél Príñt lórém í]</translation>
    </message>
    <message>
        <source>Print On Line %1 :</source>
        <translation>[Príñt Óñ Líñé %1 : lórém ]</translation>
    </message>
    <message>
        <source>Line %1 prints as</source>
        <translation>[Líñé %1 príñtš áš lórém]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>[Príñt l]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çáñçél l]</translation>
    </message>
    <message>
        <source>Line %1 is a barcode, and barcodes print on a sheet of label stock only.
Choose a sheet, or print line %1 as text.</source>
        <translation>[Líñé %1 íš á bárçódé, áñd bárçódéš príñt óñ á šhéét óf lábél štóçk óñlý. lórém ípsúm dólór sít àmét 
Çhóóšé á šhéét, ór príñt líñé %1 áš téxt. lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>[Bárçódé ló]</translation>
    </message>
</context>
<context>
    <name>Form15</name>
    <message>
        <source>Label Report</source>
        <translation>[Lábél Répórt lóré]</translation>
    </message>
    <message>
        <source>Number of Labels across :</source>
        <translation>[Ñúmbér óf Lábélš áçróšš : lórém íps]</translation>
    </message>
    <message>
        <source>Tab - Spaces Across:</source>
        <translation>[Táb - Špáçéš Áçróšš: lórém í]</translation>
    </message>
    <message>
        <source>Number of Lines Between</source>
        <translation>[Ñúmbér óf Líñéš Bétwééñ lórém íp]</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>[ÓK ]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çáñçél l]</translation>
    </message>
    <message>
        <source>Must Enter # Across !</source>
        <translation>[Múšt Éñtér # Áçróšš ! lórém í]</translation>
    </message>
    <message>
        <source>Must Enter # Spaces !</source>
        <translation>[Múšt Éñtér # Špáçéš ! lórém í]</translation>
    </message>
    <message>
        <source>Must Enter # Lines !</source>
        <translation>[Múšt Éñtér # Líñéš ! lórém í]</translation>
    </message>
    <message>
        <source>Missing Number</source>
        <translation>[Míššíñg Ñúmbér lórém]</translation>
    </message>
</context>
<context>
    <name>Form18</name>
    <message>
        <source>Create DataBase</source>
        <translation>[Çréáté DátáBášé lórém]</translation>
    </message>
    <message>
        <source>Current Data Directory :</source>
        <translation>[Çúrréñt Dátá Díréçtórý : lórém íps]</translation>
    </message>
    <message>
        <source>Name for New DataBase:</source>
        <translation>[Ñámé fór Ñéw DátáBášé: lórém íp]</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>[Çréáté l]</translation>
    </message>
    <message>
        <source>Define Table ?</source>
        <translation>[Défíñé Táblé ? lórém]</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>[Ýéš ]</translation>
    </message>
    <message>
        <source>Do you wish to change this ?</source>
        <translation>[Dó ýóú wíšh tó çháñgé thíš ? lórém ípsú]</translation>
    </message>
    <message>
        <source>No</source>
        <translation>[Ñó ]</translation>
    </message>
    <message>
        <source>&amp;Create DataBase</source>
        <translation>[&amp;Créáté DátáBášé lórém]</translation>
    </message>
    <message>
        <source>C&amp;hoose Table</source>
        <translation>[Ç&amp;hóóšé Táblé lóré]</translation>
    </message>
    <message>
        <source>Delete &amp;Table</source>
        <translation>[Délété &amp;Táblé lóré]</translation>
    </message>
    <message>
        <source>Cha&amp;nge</source>
        <translation>[Çhá&amp;ngé l]</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>[Íñválíd Ñámé lóré]</translation>
    </message>
    <message>
        <source>Cannot use &apos;.&apos; in file name</source>
        <translation>[Çáññót úšé &apos;.&apos; íñ fílé ñámé lórém ípsú]</translation>
    </message>
    <message>
        <source>Cannot use &apos;%1&apos; in file name</source>
        <translation>[Çáññót úšé &apos;%1&apos; íñ fílé ñámé lórém ípsú]</translation>
    </message>
    <message>
        <source>Must Enter a Name</source>
        <translation>[Múšt Éñtér á Ñámé lórém ]</translation>
    </message>
    <message>
        <source>Create New DataBase (cut to %1) - </source>
        <translation>[Çréáté Ñéw DátáBášé (çút tó %1) -  lórém ípsúm ]</translation>
    </message>
    <message>
        <source>Create New DataBase - </source>
        <translation>[Çréáté Ñéw DátáBášé -  lórém íp]</translation>
    </message>
    <message>
        <source>DataBase Created !</source>
        <translation>[DátáBášé Çréátéd ! lórém ]</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>DataBase Management System</source>
        <translation>[DátáBášé Máñágéméñt Šýštém lórém íps]</translation>
    </message>
    <message>
        <source>Version 1.6</source>
        <translation>[Véršíóñ 1.6 lór]</translation>
    </message>
    <message>
        <source>Copyright 1994</source>
        <translation>[Çópýríght 1994 lórém]</translation>
    </message>
</context>
<context>
    <name>Form27</name>
    <message>
        <source>Begins with</source>
        <translation>[Bégíñš wíth lór]</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>[Çóñtáíñš ló]</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>[Mátçhéš ló]</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>[Gréátér tháñ lóré]</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>[Léšš tháñ lór]</translation>
    </message>
    <message>
        <source>Not equal</source>
        <translation>[Ñót éqúál lór]</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>[Ýéš ]</translation>
    </message>
    <message>
        <source>No</source>
        <translation>[Ñó ]</translation>
    </message>
    <message>
        <source>And</source>
        <translation>[Áñd ]</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>[Ór ]</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>[Qúérý l]</translation>
    </message>
    <message>
        <source>Look Up Criteria</source>
        <translation>[Lóók Úp Çrítéríá lórém]</translation>
    </message>
    <message>
        <source>Define</source>
        <extracomment>Button: begins a new criterion.</extracomment>
        <translation>[Défíñé l]</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>[Ó.K. l]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çáñçél l]</translation>
    </message>
    <message>
        <source>Search Field :</source>
        <translation>[Šéárçh Fíéld : lórém]</translation>
    </message>
    <message>
        <source>Search For :</source>
        <translation>[Šéárçh Fór : lóré]</translation>
    </message>
    <message>
        <source>Add more criteria ?</source>
        <translation>[Ádd móré çrítéríá ? lórém í]</translation>
    </message>
    <message>
        <source>Operator :</source>
        <translation>[Ópérátór : lór]</translation>
    </message>
    <message>
        <source>Search field :</source>
        <translation>[Šéárçh fíéld : lórém]</translation>
    </message>
    <message>
        <source>Type :</source>
        <extracomment>Heading of the column of comparisons (&quot;Begins with&quot;, &quot;Contains&quot;, ...).</extracomment>
        <translation>[Týpé : l]</translation>
    </message>
    <message>
        <source>Search for :</source>
        <translation>[Šéárçh fór : lóré]</translation>
    </message>
    <message>
        <source>No records match the look-up criteria.</source>
        <translation>[Ñó réçórdš mátçh thé lóók-úp çrítéríá. lórém ípsúm dó]</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Custom Page</source>
        <translation>[Çúštóm Págé lór]</translation>
    </message>
    <message>
        <source>Print as %1</source>
        <translation>[Príñt áš %1 lór]</translation>
    </message>
    <message>
        <source>Prints as %1</source>
        <translation>[Príñtš áš %1 lór]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>[Príñt l]</translation>
    </message>
    <message>
        <source>Printer SetUp</source>
        <translation>[Príñtér ŠétÚp lóré]</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>[Éxít l]</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Directory Set-Up</source>
        <translation>[Díréçtórý Šét-Úp lórém]</translation>
    </message>
    <message>
        <source>Current Data Directory :</source>
        <translation>[Çúrréñt Dátá Díréçtórý : lórém íps]</translation>
    </message>
    <message>
        <source>New Data Drive :</source>
        <translation>[Ñéw Dátá Drívé : lórém]</translation>
    </message>
    <message>
        <source>New Data Directory :</source>
        <translation>[Ñéw Dátá Díréçtórý : lórém í]</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>[Ó.K. l]</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>a button: choose the folder from the lists</extracomment>
        <translation>[Çháñgé l]</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>[Éxít l]</translation>
    </message>
    <message>
        <source>Type the folder of the data, or choose it with Change.</source>
        <translation>[Týpé thé fóldér óf thé dátá, ór çhóóšé ít wíth Çháñgé. lórém ípsúm dólór sít]</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>[Thé fóldér &quot;%1&quot; dóéš ñót éxíšt. lórém ípsúm]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, not a folder.</source>
        <translation>[&quot;%1&quot; íš á fílé, ñót á fóldér. lórém ípsú]</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Record %1 saved</source>
        <translation>[Réçórd %1 šávéd lórém]</translation>
    </message>
    <message>
        <source>New record saved</source>
        <translation>[Ñéw réçórd šávéd lórém]</translation>
    </message>
    <message>
        <source>Record saved</source>
        <translation>[Réçórd šávéd lóré]</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of other tables refer to this record. Deleted, their look-up fields are emptied. Delete it ?</source>
        <translation>
            <numerusform>[%n réçórd(š) óf óthér tábléš référ tó thíš réçórd. Délétéd, théír lóók-úp fíéldš áré émptíéd. Délété ít ? lórém ípsúm dólór sít àmét lórém ípsúm dó]</numerusform>
            <numerusform>[%n réçórd(š) óf óthér tábléš référ tó thíš réçórd. Délétéd, théír lóók-úp fíéldš áré émptíéd. Délété ít ? lórém ípsúm dólór sít àmét lórém ípsúm dó]</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the table %2: choose one of the list (F4 shows it).</source>
        <translation>[&quot;%1&quot; íš ñót íñ thé táblé %2: çhóóšé óñé óf thé líšt (F4 šhówš ít). lórém ípsúm dólór sít àmé]</translation>
    </message>
    <message>
        <source>What was typed into the record could not be stored. Discard it and close the window?</source>
        <translation>[Whát wáš týpéd íñtó thé réçórd çóúld ñót bé štóréd. Díšçárd ít áñd çlóšé thé wíñdów? lórém ípsúm dólór sít àmét lórém ]</translation>
    </message>
    <message>
        <source>Page 1</source>
        <extracomment>A page of the window&apos;s entry boxes.</extracomment>
        <translation>[Págé 1 l]</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>[Págé 2 l]</translation>
    </message>
    <message>
        <source>Page 3</source>
        <translation>[Págé 3 l]</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>[Réçórdš ló]</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>[Ñéxt Págé lór]</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>[Prévíóúš Págé lóré]</translation>
    </message>
    <message>
        <source>What was typed into the record could not be stored. Discard it and change the table?</source>
        <translation>[Whát wáš týpéd íñtó thé réçórd çóúld ñót bé štóréd. Díšçárd ít áñd çháñgé thé táblé? lórém ípsúm dólór sít àmét lórém ]</translation>
    </message>
    <message>
        <source>&amp;Join Tables</source>
        <translation>[&amp;Jóíñ Tábléš lór]</translation>
    </message>
    <message>
        <source>&amp;Save Change</source>
        <translation>[&amp;Sávé Çháñgé lór]</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>[&amp;Uñdó l]</translation>
    </message>
    <message>
        <source>Browse Records</source>
        <translation>[Brówšé Réçórdš lórém]</translation>
    </message>
    <message>
        <source>Change Records</source>
        <translation>[Çháñgé Réçórdš lórém]</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>[Délété Réçórd lóré]</translation>
    </message>
    <message>
        <source>Must Choose a Record </source>
        <translation>[Múšt Çhóóšé á Réçórd  lórém í]</translation>
    </message>
    <message>
        <source>ARE You SURE ?</source>
        <translation>[ÁRÉ Ýóú ŠÚRÉ ? lórém]</translation>
    </message>
    <message>
        <source>No Current Record</source>
        <translation>[Ñó Çúrréñt Réçórd lórém ]</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>[Ñó Réçórd lór]</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>[%1; %2 l]</translation>
    </message>
    <message>
        <source>What was typed into the record could not be stored. Discard it and exit?</source>
        <translation>[Whát wáš týpéd íñtó thé réçórd çóúld ñót bé štóréd. Díšçárd ít áñd éxít? lórém ípsúm dólór sít àmét l]</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>[Çháñgé Réçórd lóré]</translation>
    </message>
    <message>
        <source>%1 is read-only here</source>
        <translation>[%1 íš réád-óñlý héré lórém í]</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Create Table</source>
        <translation>[Çréáté Táblé lóré]</translation>
    </message>
    <message>
        <source>Current Directory :</source>
        <translation>[Çúrréñt Díréçtórý : lórém í]</translation>
    </message>
    <message>
        <source>Current DataBase :</source>
        <translation>[Çúrréñt DátáBášé : lórém ]</translation>
    </message>
    <message>
        <source>New Table Name :</source>
        <translation>[Ñéw Táblé Ñámé : lórém]</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>[Çháñgé Díréçtórý lórém]</translation>
    </message>
    <message>
        <source>Change DataBase</source>
        <translation>[Çháñgé DátáBášé lórém]</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>[Éxít l]</translation>
    </message>
    <message>
        <source>Crea&amp;te DataBase</source>
        <translation>[Çréá&amp;té DátáBášé lórém]</translation>
    </message>
    <message>
        <source>C&amp;hoose Table</source>
        <translation>[Ç&amp;hóóšé Táblé lóré]</translation>
    </message>
    <message>
        <source>&amp;Create Table</source>
        <translation>[&amp;Créáté Táblé lóré]</translation>
    </message>
    <message>
        <source>Cha&amp;nge </source>
        <translation>[Çhá&amp;ngé  ló]</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>[&amp;Répórtš ló]</translation>
    </message>
    <message>
        <source>No DataBase Exists</source>
        <translation>[Ñó DátáBášé Éxíštš lórém ]</translation>
    </message>
    <message>
        <source>Non-Existant</source>
        <translation>[Ñóñ-Éxíštáñt lóré]</translation>
    </message>
    <message>
        <source>Must Name !</source>
        <translation>[Múšt Ñámé ! lór]</translation>
    </message>
    <message>
        <source>Name Table</source>
        <translation>[Ñámé Táblé lór]</translation>
    </message>
    <message>
        <source>Must Choose Another Name !</source>
        <translation>[Múšt Çhóóšé Áñóthér Ñámé ! lórém íps]</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>[Dúplíçáté Ñámé lórém]</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Filemint Help Contents</source>
        <translation>[Fílémíñt Hélp Çóñtéñtš lórém íp]</translation>
    </message>
    <message>
        <source>contents, index, overview, help</source>
        <translation>[çóñtéñtš, íñdéx, óvérvíéw, hélp lórém ípsúm]</translation>
    </message>
    <message>
        <source>Filemint keeps your information in database files (with the extension .Mdb) in one data directory. Each database holds tables; each table holds records made of fields.</source>
        <translation>[Fílémíñt kéépš ýóúr íñfórmátíóñ íñ dátábášé fíléš (wíth thé éxtéñšíóñ .Mdb) íñ óñé dátá díréçtórý. Éáçh dátábášé hóldš tábléš; éáçh táblé hóldš réçórdš mádé óf fíéldš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm ]</translation>
    </message>
    <message>
        <source>A typical session: choose the data directory once with SetUp, choose a database and a table with Choose Table, then add, change, browse or look up records, and print a report. These commands are on the DataBase, Reports and Printer menus; the most used ones also have a tool button. The Exchange menu reads and writes CSV files and works with databases on a server.</source>
        <translation>[Á týpíçál šéššíóñ: çhóóšé thé dátá díréçtórý óñçé wíth ŠétÚp, çhóóšé á dátábášé áñd á táblé wíth Çhóóšé Táblé, théñ ádd, çháñgé, brówšé ór lóók úp réçórdš, áñd príñt á répórt. Théšé çómmáñdš áré óñ thé DátáBášé, Répórtš áñd Príñtér méñúš; thé móšt úšéd óñéš álšó hávé á tóól búttóñ. Thé Éxçháñgé méñú réádš áñd wrítéš ÇŠV fíléš áñd wórkš wíth dátábášéš óñ á šérvér. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Press F1 while a menu item is highlighted, or while a window is active, to read about that task. Use Search to find a topic by a word.</source>
        <translation>[Préšš F1 whílé á méñú ítém íš híghlíghtéd, ór whílé á wíñdów íš áçtívé, tó réád ábóút thát tášk. Úšé Šéárçh tó fíñd á tópíç bý á wórd. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét]</translation>
    </message>
    <message>
        <source>SetUp: choosing the data directory</source>
        <translation>[ŠétÚp: çhóóšíñg thé dátá díréçtórý lórém ípsúm d]</translation>
    </message>
    <message>
        <source>setup, set-up, data directory, directory, drive, folder</source>
        <translation>[šétúp, šét-úp, dátá díréçtórý, díréçtórý, drívé, fóldér lórém ípsúm dólór sít]</translation>
    </message>
    <message>
        <source>Filemint looks for database files in the data directory and remembers it between runs.</source>
        <translation>[Fílémíñt lóókš fór dátábášé fíléš íñ thé dátá díréçtórý áñd rémémbérš ít bétwééñ rúñš. lórém ípsúm dólór sít àmét lórém ]</translation>
    </message>
    <message>
        <source>Choose SetUp on the DataBase menu. The Directory Set-Up window shows the current data directory. Click Change, pick the drive and then the directory in the lists, or type the folder into the box, and click O.K. (or press Enter) to make it the data directory. A typed folder that does not exist is refused with a message. Exit leaves everything as it was.</source>
        <translation>[Çhóóšé ŠétÚp óñ thé DátáBášé méñú. Thé Díréçtórý Šét-Úp wíñdów šhówš thé çúrréñt dátá díréçtórý. Çlíçk Çháñgé, píçk thé drívé áñd théñ thé díréçtórý íñ thé líštš, ór týpé thé fóldér íñtó thé bóx, áñd çlíçk Ó.K. (ór préšš Éñtér) tó máké ít thé dátá díréçtórý. Á týpéd fóldér thát dóéš ñót éxíšt íš réfúšéd wíth á méššágé. Éxít léávéš évérýthíñg áš ít wáš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Choose Table</source>
        <translation>[Çhóóšé Táblé lóré]</translation>
    </message>
    <message>
        <source>choose, open, database, table, select, pick</source>
        <translation>[çhóóšé, ópéñ, dátábášé, táblé, šéléçt, píçk lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>Choose Table opens the Choose DataBase window. The left list shows the database files of the data directory; click one to make it the current database, and its tables appear in the right list. Click a table to make it the current table.</source>
        <translation>[Çhóóšé Táblé ópéñš thé Çhóóšé DátáBášé wíñdów. Thé léft líšt šhówš thé dátábášé fíléš óf thé dátá díréçtórý; çlíçk óñé tó máké ít thé çúrréñt dátábášé, áñd ítš tábléš áppéár íñ thé ríght líšt. Çlíçk á táblé tó máké ít thé çúrréñt táblé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm ]</translation>
    </message>
    <message>
        <source>The status bar at the bottom of the main window shows the database and the table you chose. Most record and report commands need a table chosen first.</source>
        <translation>[Thé štátúš bár át thé bóttóm óf thé máíñ wíñdów šhówš thé dátábášé áñd thé táblé ýóú çhóšé. Móšt réçórd áñd répórt çómmáñdš ñééd á táblé çhóšéñ fíršt. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém]</translation>
    </message>
    <message>
        <source>Query window: looking up records</source>
        <translation>[Qúérý wíñdów: lóókíñg úp réçórdš lórém ípsúm ]</translation>
    </message>
    <message>
        <source>look up, lookup, criteria, search, filter, find records, query</source>
        <translation>[lóók úp, lóókúp, çrítéríá, šéárçh, fíltér, fíñd réçórdš, qúérý lórém ípsúm dólór sít àm]</translation>
    </message>
    <message>
        <source>The Query window narrows the records down to those that match your criteria.</source>
        <translation>[Thé Qúérý wíñdów ñárrówš thé réçórdš dówñ tó thóšé thát mátçh ýóúr çrítéríá. lórém ípsúm dólór sít àmét ló]</translation>
    </message>
    <message>
        <source>Click Define. Click a field in the list, then a comparison: Begins with, Contains, Matches, Greater than, Less than or Not equal. Type the value to look for and click in the box. Answer Yes to add another criterion and choose And or Or to join it, or No to finish. Then click O.K.: the record window shows only the matching records.</source>
        <translation>[Çlíçk Défíñé. Çlíçk á fíéld íñ thé líšt, théñ á çómpáríšóñ: Bégíñš wíth, Çóñtáíñš, Mátçhéš, Gréátér tháñ, Léšš tháñ ór Ñót éqúál. Týpé thé válúé tó lóók fór áñd çlíçk íñ thé bóx. Áñšwér Ýéš tó ádd áñóthér çrítéríóñ áñd çhóóšé Áñd ór Ór tó jóíñ ít, ór Ñó tó fíñíšh. Théñ çlíçk Ó.K.: thé réçórd wíñdów šhówš óñlý thé mátçhíñg réçórdš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Cancel, or a double click on the window&apos;s background, clears the criteria and starts again.</source>
        <translation>[Çáñçél, ór á dóúblé çlíçk óñ thé wíñdów&apos;š báçkgróúñd, çléárš thé çrítéríá áñd štártš ágáíñ. lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>With the keyboard: the arrow keys pick an entry of a list and Enter chooses it; Enter in the value box takes the value; after the last answer Enter is O.K. Enter never cancels a look-up; Escape does.</source>
        <translation>[Wíth thé kéýbóárd: thé árrów kéýš píçk áñ éñtrý óf á líšt áñd Éñtér çhóóšéš ít; Éñtér íñ thé válúé bóx tákéš thé válúé; áftér thé lášt áñšwér Éñtér íš Ó.K. Éñtér ñévér çáñçélš á lóók-úp; Éšçápé dóéš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmé]</translation>
    </message>
    <message>
        <source>While a look-up is in force, Browse, Change, the reports and the CSV export take its records only, and the status bar says so with the count (&quot;Look-up: 3 of 4&quot;). Show All Records on the View menu makes the whole table the source again.</source>
        <translation>[Whílé á lóók-úp íš íñ fórçé, Brówšé, Çháñgé, thé répórtš áñd thé ÇŠV éxpórt táké ítš réçórdš óñlý, áñd thé štátúš bár šáýš šó wíth thé çóúñt (&quot;Lóók-úp: 3 óf 4&quot;). Šhów Áll Réçórdš óñ thé Víéw méñú mákéš thé whólé táblé thé šóúrçé ágáíñ. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm ]</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>[Çréáté Dátábášé lórém]</translation>
    </message>
    <message>
        <source>create, new database, mdb, file</source>
        <translation>[çréáté, ñéw dátábášé, mdb, fílé lórém ípsúm]</translation>
    </message>
    <message>
        <source>Create Database makes a new, empty database file in the current data directory.</source>
        <translation>[Çréáté Dátábášé mákéš á ñéw, émptý dátábášé fílé íñ thé çúrréñt dátá díréçtórý. lórém ípsúm dólór sít àmét lóré]</translation>
    </message>
    <message>
        <source>Type a name of up to 64 characters for the new database (a longer one is cut, and the window says so); it cannot hold a &quot;.&quot; or a &quot;/&quot;. Filemint adds the extension .Mdb. You may move to another directory of the drive first. When the file has been made it becomes the current database, and Filemint offers to define a first table in it.</source>
        <translation>[Týpé á ñámé óf úp tó 64 çháráçtérš fór thé ñéw dátábášé (á lóñgér óñé íš çút, áñd thé wíñdów šáýš šó); ít çáññót hóld á &quot;.&quot; ór á &quot;/&quot;. Fílémíñt áddš thé éxtéñšíóñ .Mdb. Ýóú máý móvé tó áñóthér díréçtórý óf thé drívé fíršt. Whéñ thé fílé háš bééñ mádé ít béçóméš thé çúrréñt dátábášé, áñd Fílémíñt ófférš tó défíñé á fíršt táblé íñ ít. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Create Table and Define Table</source>
        <translation>[Çréáté Táblé áñd Défíñé Táblé lórém ípsúm]</translation>
    </message>
    <message>
        <source>create table, new table, define, fields, field type, length, index, yes/no, memo, double, byte</source>
        <translation>[çréáté táblé, ñéw táblé, défíñé, fíéldš, fíéld týpé, léñgth, íñdéx, ýéš/ñó, mémó, dóúblé, býté lórém ípsúm dólór sít àmét lórém ípsú]</translation>
    </message>
    <message>
        <source>Create Table adds a new table to the current database. Type the table&apos;s name and click Create Table; you may first change the directory or the database with the check boxes.</source>
        <translation>[Çréáté Táblé áddš á ñéw táblé tó thé çúrréñt dátábášé. Týpé thé táblé&apos;š ñámé áñd çlíçk Çréáté Táblé; ýóú máý fíršt çháñgé thé díréçtórý ór thé dátábášé wíth thé çhéçk bóxéš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>The Define Table window follows. Click Add Fields, then for each field type its name, choose its type, type its length if it is a Text field and choose whether it is indexed. Each accepted field appears as a row of the grid. Click Save Fields to create the table. Filemint adds a numbered ID field of its own as the first field.</source>
        <translation>[Thé Défíñé Táblé wíñdów fóllówš. Çlíçk Ádd Fíéldš, théñ fór éáçh fíéld týpé ítš ñámé, çhóóšé ítš týpé, týpé ítš léñgth íf ít íš á Téxt fíéld áñd çhóóšé whéthér ít íš íñdéxéd. Éáçh áççéptéd fíéld áppéárš áš á rów óf thé gríd. Çlíçk Šávé Fíéldš tó çréáté thé táblé. Fílémíñt áddš á ñúmbéréd ÍD fíéld óf ítš ówñ áš thé fíršt fíéld. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>The types: Text (up to the length you give, 1 to 255 characters), Integer (whole numbers from -32768 to 32767), Currency (amounts with up to four decimals), Single and Double (numbers with a fraction; Double keeps about 15 digits, Single about 7), Long (whole numbers of about nine digits), Date, Yes/No (a flag such as &quot;Paid&quot;), Memo (text of any length, for notes) and Byte (whole numbers from 0 to 255). Only a Text field takes a length; for every other type the Length box shows the field&apos;s fixed size. The last type, Look-up, takes its value from another table: see &quot;Look-up fields&quot;.</source>
        <translation>[Thé týpéš: Téxt (úp tó thé léñgth ýóú gívé, 1 tó 255 çháráçtérš), Íñtégér (whólé ñúmbérš fróm -32768 tó 32767), Çúrréñçý (ámóúñtš wíth úp tó fóúr déçímálš), Šíñglé áñd Dóúblé (ñúmbérš wíth á fráçtíóñ; Dóúblé kéépš ábóút 15 dígítš, Šíñglé ábóút 7), Lóñg (whólé ñúmbérš óf ábóút ñíñé dígítš), Dáté, Ýéš/Ñó (á flág šúçh áš &quot;Páíd&quot;), Mémó (téxt óf áñý léñgth, fór ñótéš) áñd Býté (whólé ñúmbérš fróm 0 tó 255). Óñlý á Téxt fíéld tákéš á léñgth; fór évérý óthér týpé thé Léñgth bóx šhówš thé fíéld&apos;š fíxéd šízé. Thé lášt týpé, Lóók-úp, tákéš ítš válúé fróm áñóthér táblé: šéé &quot;Lóók-úp fíéldš&quot;. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>[Délété Réçórd lóré]</translation>
    </message>
    <message>
        <source>delete, remove, erase, record</source>
        <translation>[délété, rémóvé, érášé, réçórd lórém ípsúm]</translation>
    </message>
    <message>
        <source>Delete Record removes the record that the record window shows.</source>
        <translation>[Délété Réçórd rémóvéš thé réçórd thát thé réçórd wíñdów šhówš. lórém ípsúm dólór sít àm]</translation>
    </message>
    <message>
        <source>Move to the record with the arrows of the Records bar, then choose Delete on the DataBase menu and answer OK to &quot;ARE You SURE ?&quot;. Cancel keeps the record. A table must be chosen and its fields shown first.</source>
        <translation>[Móvé tó thé réçórd wíth thé árrówš óf thé Réçórdš bár, théñ çhóóšé Délété óñ thé DátáBášé méñú áñd áñšwér ÓK tó &quot;ÁRÉ Ýóú ŠÚRÉ ?&quot;. Çáñçél kéépš thé réçórd. Á táblé múšt bé çhóšéñ áñd ítš fíéldš šhówñ fíršt. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>[Répórtš ló]</translation>
    </message>
    <message>
        <source>report, print, report set-up, title, date, fields, pdf, page numbers</source>
        <translation>[répórt, príñt, répórt šét-úp, títlé, dáté, fíéldš, pdf, págé ñúmbérš lórém ípsúm dólór sít àmét]</translation>
    </message>
    <message>
        <source>Filemint prints three kinds of report: a table list, mailing labels and a custom page.</source>
        <translation>[Fílémíñt príñtš thréé kíñdš óf répórt: á táblé líšt, máílíñg lábélš áñd á çúštóm págé. lórém ípsúm dólór sít àmét lórém ]</translation>
    </message>
    <message>
        <source>To reach Report Set-Up, choose Choose Table, click the database and then the table to report on, and choose Print Report on the Choose DataBase window&apos;s Reports menu.</source>
        <translation>[Tó réáçh Répórt Šét-Úp, çhóóšé Çhóóšé Táblé, çlíçk thé dátábášé áñd théñ thé táblé tó répórt óñ, áñd çhóóšé Príñt Répórt óñ thé Çhóóšé DátáBášé wíñdów&apos;š Répórtš méñú. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm]</translation>
    </message>
    <message>
        <source>In Report Set-Up choose the report type, and type a title and a date if the report should carry them; then choose Print Report on its Reports menu. In the Reports window click the fields to print in the order you want them, optionally click Run Query to print only some records, and click Run Report. A table list carries the title and the date (without them, the table&apos;s name and today&apos;s date) over its first page, the field names over every page, and the page number at each page&apos;s foot.</source>
        <translation>[Íñ Répórt Šét-Úp çhóóšé thé répórt týpé, áñd týpé á títlé áñd á dáté íf thé répórt šhóúld çárrý thém; théñ çhóóšé Príñt Répórt óñ ítš Répórtš méñú. Íñ thé Répórtš wíñdów çlíçk thé fíéldš tó príñt íñ thé órdér ýóú wáñt thém, óptíóñállý çlíçk Rúñ Qúérý tó príñt óñlý šómé réçórdš, áñd çlíçk Rúñ Répórt. Á táblé líšt çárríéš thé títlé áñd thé dáté (wíthóút thém, thé táblé&apos;š ñámé áñd tódáý&apos;š dáté) óvér ítš fíršt págé, thé fíéld ñáméš óvér évérý págé, áñd thé págé ñúmbér át éáçh págé&apos;š fóót. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Before anything prints you see where it goes: the printer chosen in Printer SetUp, or, without one, a file dialog for a PDF file named after the table and the report (an existing file is replaced only when you say so). Afterwards the status bar tells how many pages went where.</source>
        <translation>[Béfóré áñýthíñg príñtš ýóú šéé whéré ít góéš: thé príñtér çhóšéñ íñ Príñtér ŠétÚp, ór, wíthóút óñé, á fílé díálóg fór á PDF fílé ñáméd áftér thé táblé áñd thé répórt (áñ éxíštíñg fílé íš répláçéd óñlý whéñ ýóú šáý šó). Áftérwárdš thé štátúš bár téllš hów máñý págéš wéñt whéré. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>[Ádd Réçórd lór]</translation>
    </message>
    <message>
        <source>add, new record, enter, type, save</source>
        <translation>[ádd, ñéw réçórd, éñtér, týpé, šávé lórém ípsúm d]</translation>
    </message>
    <message>
        <source>Add Record opens the record window with a new, empty record of the current table.</source>
        <translation>[Ádd Réçórd ópéñš thé réçórd wíñdów wíth á ñéw, émptý réçórd óf thé çúrréñt táblé. lórém ípsúm dólór sít àmét lóré]</translation>
    </message>
    <message>
        <source>Type a value into each field&apos;s box; use Next Page and Previous Page when the table has more than sixteen fields. Choose Save Change to store the record; Filemint checks numbers and dates first and tells you which value is wrong. A new empty record follows, ready for the next one, and the status bar says which record was saved.</source>
        <translation>[Týpé á válúé íñtó éáçh fíéld&apos;š bóx; úšé Ñéxt Págé áñd Prévíóúš Págé whéñ thé táblé háš móré tháñ šíxtééñ fíéldš. Çhóóšé Šávé Çháñgé tó štóré thé réçórd; Fílémíñt çhéçkš ñúmbérš áñd dátéš fíršt áñd téllš ýóú whíçh válúé íš wróñg. Á ñéw émptý réçórd fóllówš, réádý fór thé ñéxt óñé, áñd thé štátúš bár šáýš whíçh réçórd wáš šávéd. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Enter moves to the next box and Ctrl+S saves; the topic &quot;Keys of the record window&quot; lists every key.</source>
        <translation>[Éñtér móvéš tó thé ñéxt bóx áñd Çtrl+Š šávéš; thé tópíç &quot;Kéýš óf thé réçórd wíñdów&quot; líštš évérý kéý. lórém ípsúm dólór sít àmét lórém ípsúm ]</translation>
    </message>
    <message>
        <source>Keys of the record window</source>
        <translation>[Kéýš óf thé réçórd wíñdów lórém íps]</translation>
    </message>
    <message>
        <source>keys, keyboard, shortcuts, record window, enter, page down, page up, escape, ctrl+s</source>
        <translation>[kéýš, kéýbóárd, šhórtçútš, réçórd wíñdów, éñtér, págé dówñ, págé úp, éšçápé, çtrl+š lórém ípsúm dólór sít àmét lórém]</translation>
    </message>
    <message>
        <source>These keys work while the cursor is in a box of the record window:</source>
        <translation>[Théšé kéýš wórk whílé thé çúršór íš íñ á bóx óf thé réçórd wíñdów: lórém ípsúm dólór sít àmé]</translation>
    </message>
    <message>
        <source>Enter: go to the next field&apos;s box (on to the next page after the last box of a page, and from the last field back to the first).</source>
        <translation>[Éñtér: gó tó thé ñéxt fíéld&apos;š bóx (óñ tó thé ñéxt págé áftér thé lášt bóx óf á págé, áñd fróm thé lášt fíéld báçk tó thé fíršt). lórém ípsúm dólór sít àmét lórém ípsúm dólór sít à]</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab: the next and the previous box, in the order of the fields.</source>
        <translation>[Táb áñd Šhíft+Táb: thé ñéxt áñd thé prévíóúš bóx, íñ thé órdér óf thé fíéldš. lórém ípsúm dólór sít àmét lór]</translation>
    </message>
    <message>
        <source>Ctrl+S: Save Change (store the record and start a new, empty one).</source>
        <translation>[Çtrl+Š: Šávé Çháñgé (štóré thé réçórd áñd štárt á ñéw, émptý óñé). lórém ípsúm dólór sít àmé]</translation>
    </message>
    <message>
        <source>Page Down and Page Up: the next and the previous record; Ctrl+Page Down and Ctrl+Page Up do the same.</source>
        <translation>[Págé Dówñ áñd Págé Úp: thé ñéxt áñd thé prévíóúš réçórd; Çtrl+Págé Dówñ áñd Çtrl+Págé Úp dó thé šámé. lórém ípsúm dólór sít àmét lórém ípsúm ]</translation>
    </message>
    <message>
        <source>Ctrl+Home and Ctrl+End: the first and the last record.</source>
        <translation>[Çtrl+Hómé áñd Çtrl+Éñd: thé fíršt áñd thé lášt réçórd. lórém ípsúm dólór sít]</translation>
    </message>
    <message>
        <source>Escape: take back what you typed into this box; pressed again, everything typed into the record.</source>
        <translation>[Éšçápé: táké báçk whát ýóú týpéd íñtó thíš bóx; préššéd ágáíñ, évérýthíñg týpéd íñtó thé réçórd. lórém ípsúm dólór sít àmét lórém ípsú]</translation>
    </message>
    <message>
        <source>Shift+F2: show the whole text of the box in a larger window (a double click does the same in a memo field&apos;s box).</source>
        <translation>[Šhíft+F2: šhów thé whólé téxt óf thé bóx íñ á lárgér wíñdów (á dóúblé çlíçk dóéš thé šámé íñ á mémó fíéld&apos;š bóx). lórém ípsúm dólór sít àmét lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>F1: this help, for what the window shows.</source>
        <translation>[F1: thíš hélp, fór whát thé wíñdów šhówš. lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>Moving to another record stores what you typed first. When another program or user changed the record meanwhile, Filemint asks: Yes shows the stored record (your typing is dropped), No goes back to your typing.</source>
        <translation>[Móvíñg tó áñóthér réçórd štóréš whát ýóú týpéd fíršt. Whéñ áñóthér prógrám ór úšér çháñgéd thé réçórd méáñwhílé, Fílémíñt áškš: Ýéš šhówš thé štóréd réçórd (ýóúr týpíñg íš dróppéd), Ñó góéš báçk tó ýóúr týpíñg. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ló]</translation>
    </message>
    <message>
        <source>Change Records</source>
        <translation>[Çháñgé Réçórdš lórém]</translation>
    </message>
    <message>
        <source>change, edit, update, modify, record</source>
        <translation>[çháñgé, édít, úpdáté, módífý, réçórd lórém ípsúm d]</translation>
    </message>
    <message>
        <source>Change Record shows the records of the current table, or those your last look-up found, one at a time.</source>
        <translation>[Çháñgé Réçórd šhówš thé réçórdš óf thé çúrréñt táblé, ór thóšé ýóúr lášt lóók-úp fóúñd, óñé át á tímé. lórém ípsúm dólór sít àmét lórém ípsúm d]</translation>
    </message>
    <message>
        <source>Move between records with the arrows of the Records bar and type over the values you want to change. The change is stored when you move to another record or choose Save Change. If a value cannot be stored you are told, and what you typed stays in the box.</source>
        <translation>[Móvé bétwééñ réçórdš wíth thé árrówš óf thé Réçórdš bár áñd týpé óvér thé válúéš ýóú wáñt tó çháñgé. Thé çháñgé íš štóréd whéñ ýóú móvé tó áñóthér réçórd ór çhóóšé Šávé Çháñgé. Íf á válúé çáññót bé štóréd ýóú áré tóld, áñd whát ýóú týpéd štáýš íñ thé bóx. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>Table List report</source>
        <translation>[Táblé Líšt répórt lórém ]</translation>
    </message>
    <message>
        <source>table list, list, print, preview, columns</source>
        <translation>[táblé líšt, líšt, príñt, prévíéw, çólúmñš lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>The table list prints the fields you picked in the Reports window in columns, one record per line.</source>
        <translation>[Thé táblé líšt príñtš thé fíéldš ýóú píçkéd íñ thé Répórtš wíñdów íñ çólúmñš, óñé réçórd pér líñé. lórém ípsúm dólór sít àmét lórém ípsúm]</translation>
    </message>
    <message>
        <source>Print Preview shows the records on the screen first. Print sends the list to the current printer. Printer SetUp chooses the printer. Exit goes back to the Reports window.</source>
        <translation>[Príñt Prévíéw šhówš thé réçórdš óñ thé šçrééñ fíršt. Príñt šéñdš thé líšt tó thé çúrréñt príñtér. Príñtér ŠétÚp çhóóšéš thé príñtér. Éxít góéš báçk tó thé Répórtš wíñdów. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm d]</translation>
    </message>
    <message>
        <source>Custom Page report</source>
        <translation>[Çúštóm Págé répórt lórém ]</translation>
    </message>
    <message>
        <source>custom page, layout, drag, labels, page, print</source>
        <translation>[çúštóm págé, láýóút, drág, lábélš, págé, príñt lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>The custom page prints one page per record, laid out as you like.</source>
        <translation>[Thé çúštóm págé príñtš óñé págé pér réçórd, láíd óút áš ýóú líké. lórém ípsúm dólór sít àmé]</translation>
    </message>
    <message>
        <source>The window shows a label for each field you picked, and the title and date if you typed them. Drag the labels to where the values should appear on the page, then click Print. Printer SetUp chooses the printer; Exit goes back.</source>
        <translation>[Thé wíñdów šhówš á lábél fór éáçh fíéld ýóú píçkéd, áñd thé títlé áñd dáté íf ýóú týpéd thém. Drág thé lábélš tó whéré thé válúéš šhóúld áppéár óñ thé págé, théñ çlíçk Príñt. Príñtér ŠétÚp çhóóšéš thé príñtér; Éxít góéš báçk. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>[Lábélš l]</translation>
    </message>
    <message>
        <source>labels, mailing labels, across, spacing, lines</source>
        <translation>[lábélš, máílíñg lábélš, áçróšš, špáçíñg, líñéš lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>Labels prints one label per record, several side by side.</source>
        <translation>[Lábélš príñtš óñé lábél pér réçórd, šévérál šídé bý šídé. lórém ípsúm dólór sít ]</translation>
    </message>
    <message>
        <source>In the Label Report window type how many labels stand across the sheet, how many print columns lie from one label column to the next, and how many blank lines separate the rows, then click OK. In the print window click a line box, then click field names in the list to put them on that line, separated by &quot;;&quot; (up to four per line, five lines). Click Print.</source>
        <translation>[Íñ thé Lábél Répórt wíñdów týpé hów máñý lábélš štáñd áçróšš thé šhéét, hów máñý príñt çólúmñš líé fróm óñé lábél çólúmñ tó thé ñéxt, áñd hów máñý bláñk líñéš šépáráté thé rówš, théñ çlíçk ÓK. Íñ thé príñt wíñdów çlíçk á líñé bóx, théñ çlíçk fíéld ñáméš íñ thé líšt tó pút thém óñ thát líñé, šépárátéd bý &quot;;&quot; (úp tó fóúr pér líñé, fívé líñéš). Çlíçk Príñt. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Every row of labels is as high as the last line box that holds names, then the blank lines between. A label&apos;s line is cut where the next label begins; a row that does not fit on the rest of the page starts the next page. The printer writes 12 characters to the inch and 6 lines to the inch.</source>
        <translation>[Évérý rów óf lábélš íš áš hígh áš thé lášt líñé bóx thát hóldš ñáméš, théñ thé bláñk líñéš bétwééñ. Á lábél&apos;š líñé íš çút whéré thé ñéxt lábél bégíñš; á rów thát dóéš ñót fít óñ thé réšt óf thé págé štártš thé ñéxt págé. Thé príñtér wrítéš 12 çháráçtérš tó thé íñçh áñd 6 líñéš tó thé íñçh. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Common label sheets, with the half-inch margins Printer SetUp starts with and lines of up to 25 characters:</source>
        <translation>[Çómmóñ lábél šhéétš, wíth thé hálf-íñçh márgíñš Príñtér ŠétÚp štártš wíth áñd líñéš óf úp tó 25 çháráçtérš: lórém ípsúm dólór sít àmét lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>Letter, 3 across and 10 down (2 5/8 x 1 inch labels): 3 labels across, 33 spaces across, 1 line between; use line boxes 1 to 5.</source>
        <translation>[Léttér, 3 áçróšš áñd 10 dówñ (2 5/8 x 1 íñçh lábélš): 3 lábélš áçróšš, 33 špáçéš áçróšš, 1 líñé bétwééñ; úšé líñé bóxéš 1 tó 5. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít à]</translation>
    </message>
    <message>
        <source>A4, 3 across and 7 down (63.5 x 38.1 mm labels): 3 labels across, 31 spaces across, 4 lines between; leave line box 1 empty and use line boxes 2 to 5.</source>
        <translation>[Á4, 3 áçróšš áñd 7 dówñ (63.5 x 38.1 mm lábélš): 3 lábélš áçróšš, 31 špáçéš áçróšš, 4 líñéš bétwééñ; léávé líñé bóx 1 émptý áñd úšé líñé bóxéš 2 tó 5. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém]</translation>
    </message>
    <message>
        <source>To print on a sheet of label stock by its maker and product number instead, choose the sheet under the buttons of the print window (see the topic &quot;Label stock&quot;).</source>
        <translation>[Tó príñt óñ á šhéét óf lábél štóçk bý ítš mákér áñd pródúçt ñúmbér íñštéád, çhóóšé thé šhéét úñdér thé búttóñš óf thé príñt wíñdów (šéé thé tópíç &quot;Lábél štóçk&quot;). lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém íps]</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>[Qúérý l]</translation>
    </message>
    <message>
        <source>query, look up, criteria, search</source>
        <translation>[qúérý, lóók úp, çrítéríá, šéárçh lórém ípsúm ]</translation>
    </message>
    <message>
        <source>Query opens the Query window, where you look up the records that match criteria of your own. A database and a table must be chosen first. See the topic &quot;Query window: looking up records&quot; for the steps.</source>
        <translation>[Qúérý ópéñš thé Qúérý wíñdów, whéré ýóú lóók úp thé réçórdš thát mátçh çrítéríá óf ýóúr ówñ. Á dátábášé áñd á táblé múšt bé çhóšéñ fíršt. Šéé thé tópíç &quot;Qúérý wíñdów: lóókíñg úp réçórdš&quot; fór thé štépš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmé]</translation>
    </message>
    <message>
        <source>Browse Records</source>
        <translation>[Brówšé Réçórdš lórém]</translation>
    </message>
    <message>
        <source>browse, view, look at, records, next, previous</source>
        <translation>[brówšé, víéw, lóók át, réçórdš, ñéxt, prévíóúš lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>Browse shows the records of the current table, or those of your last look-up, in the record window. Move between them with the first, previous, next and last arrows of the Records bar.</source>
        <translation>[Brówšé šhówš thé réçórdš óf thé çúrréñt táblé, ór thóšé óf ýóúr lášt lóók-úp, íñ thé réçórd wíñdów. Móvé bétwééñ thém wíth thé fíršt, prévíóúš, ñéxt áñd lášt árrówš óf thé Réçórdš bár. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>The DataBase menu</source>
        <translation>[Thé DátáBášé méñú lórém ]</translation>
    </message>
    <message>
        <source>database menu, menu, commands</source>
        <translation>[dátábášé méñú, méñú, çómmáñdš lórém ípsúm]</translation>
    </message>
    <message>
        <source>The DataBase menu holds the commands for databases, tables and records: Create Database, Choose Table, Create Table, Delete Table, Add Record, Change Record, Query, Browse, Delete Record, SetUp and Exit (or Close on the task windows). Press F1 on an item to read about it.</source>
        <translation>[Thé DátáBášé méñú hóldš thé çómmáñdš fór dátábášéš, tábléš áñd réçórdš: Çréáté Dátábášé, Çhóóšé Táblé, Çréáté Táblé, Délété Táblé, Ádd Réçórd, Çháñgé Réçórd, Qúérý, Brówšé, Délété Réçórd, ŠétÚp áñd Éxít (ór Çlóšé óñ thé tášk wíñdówš). Préšš F1 óñ áñ ítém tó réád ábóút ít. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>[Délété Táblé lóré]</translation>
    </message>
    <message>
        <source>delete table, remove table, drop</source>
        <translation>[délété táblé, rémóvé táblé, dróp lórém ípsúm ]</translation>
    </message>
    <message>
        <source>Delete Table removes a whole table and all its records from the current database.</source>
        <translation>[Délété Táblé rémóvéš á whólé táblé áñd áll ítš réçórdš fróm thé çúrréñt dátábášé. lórém ípsúm dólór sít àmét lóré]</translation>
    </message>
    <message>
        <source>Choose the database and click the table, then choose Delete Table. Filemint asks twice before it deletes; answer No to keep the table. Before the table goes, Filemint keeps a safety copy of the database file (see Safety Copies). Afterwards no table is current (the status bar shows the database alone) until you choose one.</source>
        <translation>[Çhóóšé thé dátábášé áñd çlíçk thé táblé, théñ çhóóšé Délété Táblé. Fílémíñt áškš twíçé béfóré ít délétéš; áñšwér Ñó tó kéép thé táblé. Béfóré thé táblé góéš, Fílémíñt kéépš á šáfétý çópý óf thé dátábášé fílé (šéé Šáfétý Çópíéš). Áftérwárdš ñó táblé íš çúrréñt (thé štátúš bár šhówš thé dátábášé álóñé) úñtíl ýóú çhóóšé óñé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>[Príñtér Šétúp lóré]</translation>
    </message>
    <message>
        <source>printer, printer setup, print setup, paper</source>
        <translation>[príñtér, príñtér šétúp, príñt šétúp, pápér lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>Printer Setup opens the system&apos;s print dialog. The printer and the settings you choose there are used by every report you print afterwards. Cancel leaves the printer as it was.</source>
        <translation>[Príñtér Šétúp ópéñš thé šýštém&apos;š príñt díálóg. Thé príñtér áñd thé šéttíñgš ýóú çhóóšé théré áré úšéd bý évérý répórt ýóú príñt áftérwárdš. Çáñçél léávéš thé príñtér áš ít wáš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>Show All Records</source>
        <translation>[Šhów Áll Réçórdš lórém]</translation>
    </message>
    <message>
        <source>show all records, all records, whole table, look-up, lookup, view</source>
        <translation>[šhów áll réçórdš, áll réçórdš, whólé táblé, lóók-úp, lóókúp, víéw lórém ípsúm dólór sít àmé]</translation>
    </message>
    <message>
        <source>After a look-up the record window, the reports and the CSV export take only the records that matched; the record window&apos;s bar and the status bar say so with the count, for example &quot;Look-up: 3 of 4&quot;.</source>
        <translation>[Áftér á lóók-úp thé réçórd wíñdów, thé répórtš áñd thé ÇŠV éxpórt táké óñlý thé réçórdš thát mátçhéd; thé réçórd wíñdów&apos;š bár áñd thé štátúš bár šáý šó wíth thé çóúñt, fór éxámplé &quot;Lóók-úp: 3 óf 4&quot;. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àm]</translation>
    </message>
    <message>
        <source>Choose Show All Records on the View menu to make the whole table the source again. The look-up&apos;s criteria are dropped; use Query to look up again.</source>
        <translation>[Çhóóšé Šhów Áll Réçórdš óñ thé Víéw méñú tó máké thé whólé táblé thé šóúrçé ágáíñ. Thé lóók-úp&apos;š çrítéríá áré dróppéd; úšé Qúérý tó lóók úp ágáíñ. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lór]</translation>
    </message>
    <message>
        <source>Sort Records</source>
        <translation>[Šórt Réçórdš lóré]</translation>
    </message>
    <message>
        <source>sort, sort records, order, sorted, ascending, descending, view</source>
        <translation>[šórt, šórt réçórdš, órdér, šórtéd, ášçéñdíñg, déšçéñdíñg, víéw lórém ípsúm dólór sít àm]</translation>
    </message>
    <message>
        <source>Sort Records on the View menu puts the records of the table, or of the last look-up, in the order you choose: up to three fields, each ascending or descending. The second field orders the records that are equal in the first, the third those equal in both.</source>
        <translation>[Šórt Réçórdš óñ thé Víéw méñú pútš thé réçórdš óf thé táblé, ór óf thé lášt lóók-úp, íñ thé órdér ýóú çhóóšé: úp tó thréé fíéldš, éáçh ášçéñdíñg ór déšçéñdíñg. Thé šéçóñd fíéld órdérš thé réçórdš thát áré éqúál íñ thé fíršt, thé thírd thóšé éqúál íñ bóth. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>Texts are sorted alphabetically without regard to case or accents (Ärger sorts with the A&apos;s), numbers and amounts by value (negative ones first), dates by date, and No before Yes. Empty values come last in either direction; records that are equal in every chosen field stay in the order they were entered.</source>
        <translation>[Téxtš áré šórtéd álphábétíçállý wíthóút régárd tó çášé ór áççéñtš (Ärgér šórtš wíth thé Á&apos;š), ñúmbérš áñd ámóúñtš bý válúé (ñégátívé óñéš fíršt), dátéš bý dáté, áñd Ñó béfóré Ýéš. Émptý válúéš çómé lášt íñ éíthér díréçtíóñ; réçórdš thát áré éqúál íñ évérý çhóšéñ fíéld štáý íñ thé órdér théý wéré éñtéréd. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>The record window, the table list, labels, the custom page and the exports then follow that order, and the status bar says it, for example &quot;Sorted by Name, Born descending&quot;. A new look-up keeps the order. Choose &quot;(none)&quot; as the first field to go back to the order of entry, or Show All Records to drop the look-up and the order.</source>
        <translation>[Thé réçórd wíñdów, thé táblé líšt, lábélš, thé çúštóm págé áñd thé éxpórtš théñ fóllów thát órdér, áñd thé štátúš bár šáýš ít, fór éxámplé &quot;Šórtéd bý Ñámé, Bórñ déšçéñdíñg&quot;. Á ñéw lóók-úp kéépš thé órdér. Çhóóšé &quot;(ñóñé)&quot; áš thé fíršt fíéld tó gó báçk tó thé órdér óf éñtrý, ór Šhów Áll Réçórdš tó dróp thé lóók-úp áñd thé órdér. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>On a big table a sort by a number, amount, date or Yes/No field with an index shows its first record at once; other sorts take a moment, with a progress bar and Cancel when they take longer. While a table is sorted, records others add appear after the next sort or look-up; records others delete are skipped.</source>
        <translation>[Óñ á bíg táblé á šórt bý á ñúmbér, ámóúñt, dáté ór Ýéš/Ñó fíéld wíth áñ íñdéx šhówš ítš fíršt réçórd át óñçé; óthér šórtš táké á móméñt, wíth á prógréšš bár áñd Çáñçél whéñ théý táké lóñgér. Whílé á táblé íš šórtéd, réçórdš óthérš ádd áppéár áftér thé ñéxt šórt ór lóók-úp; réçórdš óthérš délété áré škíppéd. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Table View</source>
        <translation>[Táblé Víéw lór]</translation>
    </message>
    <message>
        <source>table view, grid, rows, columns, spreadsheet view, many records, copy, view</source>
        <translation>[táblé víéw, gríd, rówš, çólúmñš, špréádšhéét víéw, máñý réçórdš, çópý, víéw lórém ípsúm dólór sít àmét ló]</translation>
    </message>
    <message>
        <source>Table View on the View menu shows the records of the table, or of the last look-up, as rows and columns, in the order Sort Records set. The column headers are the field names; the columns are as wide as the fields. Big tables show at once: rows are read as they come into view.</source>
        <translation>[Táblé Víéw óñ thé Víéw méñú šhówš thé réçórdš óf thé táblé, ór óf thé lášt lóók-úp, áš rówš áñd çólúmñš, íñ thé órdér Šórt Réçórdš šét. Thé çólúmñ héádérš áré thé fíéld ñáméš; thé çólúmñš áré áš wídé áš thé fíéldš. Bíg tábléš šhów át óñçé: rówš áré réád áš théý çómé íñtó víéw. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Click a column&apos;s header to sort the records by that field; click it again to sort them the other way round. Press Enter, or double-click a row, to show that record in the record window.</source>
        <translation>[Çlíçk á çólúmñ&apos;š héádér tó šórt thé réçórdš bý thát fíéld; çlíçk ít ágáíñ tó šórt thém thé óthér wáý róúñd. Préšš Éñtér, ór dóúblé-çlíçk á rów, tó šhów thát réçórd íñ thé réçórd wíñdów. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>The table view and the record window keep in step: a record saved, added, deleted or taken back in the record window shows so in the table view at once, and a value stored in the table view shows in the record window when that record is shown there.</source>
        <translation>[Thé táblé víéw áñd thé réçórd wíñdów kéép íñ štép: á réçórd šávéd, áddéd, délétéd ór tákéñ báçk íñ thé réçórd wíñdów šhówš šó íñ thé táblé víéw át óñçé, áñd á válúé štóréd íñ thé táblé víéw šhówš íñ thé réçórd wíñdów whéñ thát réçórd íš šhówñ théré. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór ]</translation>
    </message>
    <message>
        <source>Saved Look-ups</source>
        <translation>[Šávéd Lóók-úpš lórém]</translation>
    </message>
    <message>
        <source>save look-up, saved look-ups, saved query, keep look-up, run look-up, rename, delete, view</source>
        <translation>[šávé lóók-úp, šávéd lóók-úpš, šávéd qúérý, kéép lóók-úp, rúñ lóók-úp, réñámé, délété, víéw lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>Save Look-up on the View menu keeps the look-up in force, its criteria and its order, under a name you type, in the database itself. Saving under a name that is taken asks before it replaces that look-up.</source>
        <translation>[Šávé Lóók-úp óñ thé Víéw méñú kéépš thé lóók-úp íñ fórçé, ítš çrítéríá áñd ítš órdér, úñdér á ñámé ýóú týpé, íñ thé dátábášé ítšélf. Šávíñg úñdér á ñámé thát íš tákéñ áškš béfóré ít répláçéš thát lóók-úp. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Saved Look-ups on the View menu lists the database&apos;s saved look-ups with their tables. Select one and click Run (or press Enter) to make it the look-up in force: the record window shows its records, and the reports and the exports take them. Type a new name and click Rename to rename the selected one; Delete removes it after a question.</source>
        <translation>[Šávéd Lóók-úpš óñ thé Víéw méñú líštš thé dátábášé&apos;š šávéd lóók-úpš wíth théír tábléš. Šéléçt óñé áñd çlíçk Rúñ (ór préšš Éñtér) tó máké ít thé lóók-úp íñ fórçé: thé réçórd wíñdów šhówš ítš réçórdš, áñd thé répórtš áñd thé éxpórtš táké thém. Týpé á ñéw ñámé áñd çlíçk Réñámé tó réñámé thé šéléçtéd óñé; Délété rémóvéš ít áftér á qúéštíóñ. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>A saved look-up whose table has lost a field it uses is not run: the message names the field. Make the look-up again with Query and save it under the same name.</source>
        <translation>[Á šávéd lóók-úp whóšé táblé háš lóšt á fíéld ít úšéš íš ñót rúñ: thé méššágé ñáméš thé fíéld. Máké thé lóók-úp ágáíñ wíth Qúérý áñd šávé ít úñdér thé šámé ñámé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém íps]</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>[Ímpórt ÇŠV lór]</translation>
    </message>
    <message>
        <source>import, import csv, csv, comma separated, spreadsheet, text file, exchange</source>
        <translation>[ímpórt, ímpórt çšv, çšv, çómmá šépárátéd, špréádšhéét, téxt fílé, éxçháñgé lórém ípsúm dólór sít àmét ló]</translation>
    </message>
    <message>
        <source>Import CSV reads a CSV file (values separated by commas, semicolons or tabs, with the field names in the first line) into a table of the current database. Choose it on the Exchange menu and pick the file.</source>
        <translation>[Ímpórt ÇŠV réádš á ÇŠV fílé (válúéš šépárátéd bý çómmáš, šémíçólóñš ór tábš, wíth thé fíéld ñáméš íñ thé fíršt líñé) íñtó á táblé óf thé çúrréñt dátábášé. Çhóóšé ít óñ thé Éxçháñgé méñú áñd píçk thé fílé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>The Import CSV window shows the file&apos;s columns with the field and the type each one goes to. Import into a new table (type its name; Filemint proposes a type and a length for each column and adds its numbered ID field first) or into an existing table (columns go to the fields of the same name). Click Import.</source>
        <translation>[Thé Ímpórt ÇŠV wíñdów šhówš thé fílé&apos;š çólúmñš wíth thé fíéld áñd thé týpé éáçh óñé góéš tó. Ímpórt íñtó á ñéw táblé (týpé ítš ñámé; Fílémíñt própóšéš á týpé áñd á léñgth fór éáçh çólúmñ áñd áddš ítš ñúmbéréd ÍD fíéld fíršt) ór íñtó áñ éxíštíñg táblé (çólúmñš gó tó thé fíéldš óf thé šámé ñámé). Çlíçk Ímpórt. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Nothing is stored when a value does not fit its field: the message names the line, the field and the value, and the table stays as it was. Cancel during the import stores nothing either.</source>
        <translation>[Ñóthíñg íš štóréd whéñ á válúé dóéš ñót fít ítš fíéld: thé méššágé ñáméš thé líñé, thé fíéld áñd thé válúé, áñd thé táblé štáýš áš ít wáš. Çáñçél dúríñg thé ímpórt štóréš ñóthíñg éíthér. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>On a server database, when you may not add records to the current table, the import window says so beside that choice and offers a new table only.</source>
        <translation>[Óñ á šérvér dátábášé, whéñ ýóú máý ñót ádd réçórdš tó thé çúrréñt táblé, thé ímpórt wíñdów šáýš šó béšídé thát çhóíçé áñd ófférš á ñéw táblé óñlý. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lór]</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>[Éxpórt ÇŠV lór]</translation>
    </message>
    <message>
        <source>export, export csv, csv, comma separated, spreadsheet, save as, exchange</source>
        <translation>[éxpórt, éxpórt çšv, çšv, çómmá šépárátéd, špréádšhéét, šávé áš, éxçháñgé lórém ípsúm dólór sít àmét l]</translation>
    </message>
    <message>
        <source>Export CSV writes the records of the current table to a CSV file: the field names in the first line, then one line per record, values separated by commas. After a look-up only the matching records are written. Choose it on the Exchange menu and give the file&apos;s name.</source>
        <translation>[Éxpórt ÇŠV wrítéš thé réçórdš óf thé çúrréñt táblé tó á ÇŠV fílé: thé fíéld ñáméš íñ thé fíršt líñé, théñ óñé líñé pér réçórd, válúéš šépárátéd bý çómmáš. Áftér á lóók-úp óñlý thé mátçhíñg réçórdš áré wríttéñ. Çhóóšé ít óñ thé Éxçháñgé méñú áñd gívé thé fílé&apos;š ñámé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àm]</translation>
    </message>
    <message>
        <source>Spreadsheets and other programs read the file. An existing file is replaced only when the export has finished; Cancel leaves no file and an older file as it was.</source>
        <translation>[Špréádšhéétš áñd óthér prógrámš réád thé fílé. Áñ éxíštíñg fílé íš répláçéd óñlý whéñ thé éxpórt háš fíñíšhéd; Çáñçél léávéš ñó fílé áñd áñ óldér fílé áš ít wáš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém íps]</translation>
    </message>
    <message>
        <source>Connect to Server</source>
        <translation>[Çóññéçt tó Šérvér lórém ]</translation>
    </message>
    <message>
        <source>connect, server, postgresql, shared database, network, password, exchange</source>
        <translation>[çóññéçt, šérvér, póštgréšql, šháréd dátábášé, ñétwórk, páššwórd, éxçháñgé lórém ípsúm dólór sít àmét l]</translation>
    </message>
    <message>
        <source>Connect to Server opens a database on a PostgreSQL server, so that several people can work on the same tables. Choose it on the Exchange menu, type the server&apos;s name, its port, the database and your user name, and click O.K. A password is asked for only when the server wants one; it is kept while the program runs and never written down.</source>
        <translation>[Çóññéçt tó Šérvér ópéñš á dátábášé óñ á PóštgréŠQL šérvér, šó thát šévérál péóplé çáñ wórk óñ thé šámé tábléš. Çhóóšé ít óñ thé Éxçháñgé méñú, týpé thé šérvér&apos;š ñámé, ítš pórt, thé dátábášé áñd ýóúr úšér ñámé, áñd çlíçk Ó.K. Á páššwórd íš áškéd fór óñlý whéñ thé šérvér wáñtš óñé; ít íš képt whílé thé prógrám rúñš áñd ñévér wríttéñ dówñ. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>The server database then is the current database: its tables are chosen, created, deleted, browsed, looked up and printed as a file&apos;s. A record that another user changed after you moved to it is not overwritten unseen: Save Change keeps their changes and asks about a field you both changed (see Other users&apos; changes, live). Choose a database file in Choose Table to work on files again.</source>
        <translation>[Thé šérvér dátábášé théñ íš thé çúrréñt dátábášé: ítš tábléš áré çhóšéñ, çréátéd, délétéd, brówšéd, lóókéd úp áñd príñtéd áš á fílé&apos;š. Á réçórd thát áñóthér úšér çháñgéd áftér ýóú móvéd tó ít íš ñót óvérwríttéñ úñšééñ: Šávé Çháñgé kéépš théír çháñgéš áñd áškš ábóút á fíéld ýóú bóth çháñgéd (šéé Óthér úšérš&apos; çháñgéš, lívé). Çhóóšé á dátábášé fílé íñ Çhóóšé Táblé tó wórk óñ fíléš ágáíñ. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Copy DataBase to Server</source>
        <translation>[Çópý DátáBášé tó Šérvér lórém íp]</translation>
    </message>
    <message>
        <source>copy, copy database, server, upload, postgresql, exchange</source>
        <translation>[çópý, çópý dátábášé, šérvér, úplóád, póštgréšql, éxçháñgé lórém ípsúm dólór sít ]</translation>
    </message>
    <message>
        <source>Copy DataBase to Server copies the current database file, with its tables, indexes and records, into an empty database on a PostgreSQL server. Choose a database file first, then Copy DataBase to Server on the Exchange menu, and type the server and the name of the server database to copy into.</source>
        <translation>[Çópý DátáBášé tó Šérvér çópíéš thé çúrréñt dátábášé fílé, wíth ítš tábléš, íñdéxéš áñd réçórdš, íñtó áñ émptý dátábášé óñ á PóštgréŠQL šérvér. Çhóóšé á dátábášé fílé fíršt, théñ Çópý DátáBášé tó Šérvér óñ thé Éxçháñgé méñú, áñd týpé thé šérvér áñd thé ñámé óf thé šérvér dátábášé tó çópý íñtó. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>The copy is made all at once: when a value cannot be stored on the server, or you click Cancel, nothing is left on the server. The file itself is not changed.</source>
        <translation>[Thé çópý íš mádé áll át óñçé: whéñ á válúé çáññót bé štóréd óñ thé šérvér, ór ýóú çlíçk Çáñçél, ñóthíñg íš léft óñ thé šérvér. Thé fílé ítšélf íš ñót çháñgéd. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>Safety Copies</source>
        <translation>[Šáfétý Çópíéš lóré]</translation>
    </message>
    <message>
        <source>safety copy, safety copies, backup, copy of the database, undo a deletion, keep, retention</source>
        <translation>[šáfétý çópý, šáfétý çópíéš, báçkúp, çópý óf thé dátábášé, úñdó á délétíóñ, kéép, rétéñtíóñ lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>Filemint keeps copies of a database file for you, so that work done by mistake can be undone. A copy is made before Delete Table, before an import of a CSV file into a table that already exists, and at the first open of each file on each day.</source>
        <translation>[Fílémíñt kéépš çópíéš óf á dátábášé fílé fór ýóú, šó thát wórk dóñé bý míštáké çáñ bé úñdóñé. Á çópý íš mádé béfóré Délété Táblé, béfóré áñ ímpórt óf á ÇŠV fílé íñtó á táblé thát álréádý éxíštš, áñd át thé fíršt ópéñ óf éáçh fílé óñ éáçh dáý. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>The copies are kept in a hidden folder beside the database file, named after it (for BOOKS.MDB the folder is .BOOKS.MDB.copies). Choose Table and the file dialogs never list it. A copy is a whole SQLite database; it is written under a hidden name and gets its real name only once it is complete, so a copy that was interrupted (a crash, a power cut) is never taken for a whole one. The other copies stay as they were.</source>
        <translation>[Thé çópíéš áré képt íñ á híddéñ fóldér béšídé thé dátábášé fílé, ñáméd áftér ít (fór BÓÓKŠ.MDB thé fóldér íš .BÓÓKŠ.MDB.çópíéš). Çhóóšé Táblé áñd thé fílé díálógš ñévér líšt ít. Á çópý íš á whólé ŠQLíté dátábášé; ít íš wríttéñ úñdér á híddéñ ñámé áñd gétš ítš réál ñámé óñlý óñçé ít íš çómplété, šó á çópý thát wáš íñtérrúptéd (á çrášh, á pówér çút) íš ñévér tákéñ fór á whólé óñé. Thé óthér çópíéš štáý áš théý wéré. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Filemint keeps the last ten copies, and besides them the first copy of each of the last seven days; older ones are removed. The settings SafetyCopies/KeepLast and SafetyCopies/KeepDays in Filemint&apos;s settings file change these numbers.</source>
        <translation>[Fílémíñt kéépš thé lášt téñ çópíéš, áñd béšídéš thém thé fíršt çópý óf éáçh óf thé lášt šévéñ dáýš; óldér óñéš áré rémóvéd. Thé šéttíñgš ŠáfétýÇópíéš/KéépLášt áñd ŠáfétýÇópíéš/KéépDáýš íñ Fílémíñt&apos;š šéttíñgš fílé çháñgé théšé ñúmbérš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm ]</translation>
    </message>
    <message>
        <source>A big file shows a progress bar while it is copied; Cancel skips the copy. When a copy cannot be made (the disk has not enough free space, or the folder cannot be written), or was cancelled, Filemint says so and asks whether to go on without one: answer No to leave the database as it is. A copy that cannot be made at the day&apos;s first open is named in the status bar.</source>
        <translation>[Á bíg fílé šhówš á prógréšš bár whílé ít íš çópíéd; Çáñçél škípš thé çópý. Whéñ á çópý çáññót bé mádé (thé díšk háš ñót éñóúgh fréé špáçé, ór thé fóldér çáññót bé wríttéñ), ór wáš çáñçélléd, Fílémíñt šáýš šó áñd áškš whéthér tó gó óñ wíthóút óñé: áñšwér Ñó tó léávé thé dátábášé áš ít íš. Á çópý thát çáññót bé mádé át thé dáý&apos;š fíršt ópéñ íš ñáméd íñ thé štátúš bár. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>A database on a server is not a file, so no copies of it are made; the status bar says so when a command would have made one.</source>
        <translation>[Á dátábášé óñ á šérvér íš ñót á fílé, šó ñó çópíéš óf ít áré mádé; thé štátúš bár šáýš šó whéñ á çómmáñd wóúld hávé mádé óñé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít ]</translation>
    </message>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>[Réštóré á Šáfétý Çópý lórém í]</translation>
    </message>
    <message>
        <source>restore, restore a safety copy, safety copy, go back, undo, earlier copy, deleted table, recover, damaged copy</source>
        <translation>[réštóré, réštóré á šáfétý çópý, šáfétý çópý, gó báçk, úñdó, éárlíér çópý, délétéd táblé, réçóvér, dámágéd çópý lórém ípsúm dólór sít àmét lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>Restore a Safety Copy, on the Edit menu, puts an earlier safety copy of the current database file in the file&apos;s place: use it to take back a table deleted by mistake, an import into the wrong table, or any other work since the copy was made.</source>
        <translation>[Réštóré á Šáfétý Çópý, óñ thé Édít méñú, pútš áñ éárlíér šáfétý çópý óf thé çúrréñt dátábášé fílé íñ thé fílé&apos;š pláçé: úšé ít tó táké báçk á táblé délétéd bý míštáké, áñ ímpórt íñtó thé wróñg táblé, ór áñý óthér wórk šíñçé thé çópý wáš mádé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>The Restore a Safety Copy window lists the copies of the current database, newest first: when each was made, why (before Delete Table, before an import, at the day&apos;s first open, before a restore), and the tables it holds with their numbers of records. Choose one and click Restore (or double-click it), then answer Yes.</source>
        <translation>[Thé Réštóré á Šáfétý Çópý wíñdów líštš thé çópíéš óf thé çúrréñt dátábášé, ñéwéšt fíršt: whéñ éáçh wáš mádé, whý (béfóré Délété Táblé, béfóré áñ ímpórt, át thé dáý&apos;š fíršt ópéñ, béfóré á réštóré), áñd thé tábléš ít hóldš wíth théír ñúmbérš óf réçórdš. Çhóóšé óñé áñd çlíçk Réštóré (ór dóúblé-çlíçk ít), théñ áñšwér Ýéš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Before anything changes, Filemint checks the copy. A copy that is damaged is named in a message and left as it is; the database stays unchanged. Otherwise Filemint stores what you typed in the record window, keeps the file as it is now as a safety copy of its own (so a restore can be taken back by restoring that copy; if that copy cannot be made, or you cancel it, Filemint asks whether to go on without one), lets go of the file in every window, and puts the copy in its place in one step: if the computer stops in the middle, the file is either the old one or the restored one, never a mix. Afterwards every window shows the restored records; a table the copy does not have is no longer the current table.</source>
        <translation>[Béfóré áñýthíñg çháñgéš, Fílémíñt çhéçkš thé çópý. Á çópý thát íš dámágéd íš ñáméd íñ á méššágé áñd léft áš ít íš; thé dátábášé štáýš úñçháñgéd. Óthérwíšé Fílémíñt štóréš whát ýóú týpéd íñ thé réçórd wíñdów, kéépš thé fílé áš ít íš ñów áš á šáfétý çópý óf ítš ówñ (šó á réštóré çáñ bé tákéñ báçk bý réštóríñg thát çópý; íf thát çópý çáññót bé mádé, ór ýóú çáñçél ít, Fílémíñt áškš whéthér tó gó óñ wíthóút óñé), létš gó óf thé fílé íñ évérý wíñdów, áñd pútš thé çópý íñ ítš pláçé íñ óñé štép: íf thé çómpútér štópš íñ thé míddlé, thé fílé íš éíthér thé óld óñé ór thé réštóréd óñé, ñévér á míx. Áftérwárdš évérý wíñdów šhówš thé réštóréd réçórdš; á táblé thé çópý dóéš ñót hávé íš ñó lóñgér thé çúrréñt táblé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>When another program is changing the file at that moment, the restore is refused and nothing changes: try again when it is done. A database on a server has no safety copies; the command says so.</source>
        <translation>[Whéñ áñóthér prógrám íš çháñgíñg thé fílé át thát móméñt, thé réštóré íš réfúšéd áñd ñóthíñg çháñgéš: trý ágáíñ whéñ ít íš dóñé. Á dátábášé óñ á šérvér háš ñó šáfétý çópíéš; thé çómmáñd šáýš šó. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít à]</translation>
    </message>
    <message>
        <source>Deleted Records</source>
        <translation>[Délétéd Réçórdš lórém]</translation>
    </message>
    <message>
        <source>deleted records, deleted, bin, recycle, restore a record, bring back, recover, empty the bin</source>
        <translation>[délétéd réçórdš, délétéd, bíñ, réçýçlé, réštóré á réçórd, bríñg báçk, réçóvér, émptý thé bíñ lórém ípsúm dólór sít àmét lórém íps]</translation>
    </message>
    <message>
        <source>Deleted Records, on the Edit menu, lists the records deleted from the current table, the last deleted first: when each was deleted, its ID and its first fields. Choose one or several (Shift and Ctrl with a click) and click Restore to put them back. A record gets its old ID back when no other record has it now; otherwise it gets a new ID, and Filemint says which. The windows showing the table then show the records again.</source>
        <translation>[Délétéd Réçórdš, óñ thé Édít méñú, líštš thé réçórdš délétéd fróm thé çúrréñt táblé, thé lášt délétéd fíršt: whéñ éáçh wáš délétéd, ítš ÍD áñd ítš fíršt fíéldš. Çhóóšé óñé ór šévérál (Šhíft áñd Çtrl wíth á çlíçk) áñd çlíçk Réštóré tó pút thém báçk. Á réçórd gétš ítš óld ÍD báçk whéñ ñó óthér réçórd háš ít ñów; óthérwíšé ít gétš á ñéw ÍD, áñd Fílémíñt šáýš whíçh. Thé wíñdówš šhówíñg thé táblé théñ šhów thé réçórdš ágáíñ. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Empty the Bin forgets the deleted records of the table, after a question: they can then no longer be restored, nor taken back with Undo.</source>
        <translation>[Émptý thé Bíñ fórgétš thé délétéd réçórdš óf thé táblé, áftér á qúéštíóñ: théý çáñ théñ ñó lóñgér bé réštóréd, ñór tákéñ báçk wíth Úñdó. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét]</translation>
    </message>
    <message>
        <source>Only records deleted with Filemint are listed, as far back as Filemint keeps its changes (the newest 10000 changes of each database; see Undo). It works the same for a database on a server.</source>
        <translation>[Óñlý réçórdš délétéd wíth Fílémíñt áré líštéd, áš fár báçk áš Fílémíñt kéépš ítš çháñgéš (thé ñéwéšt 10000 çháñgéš óf éáçh dátábášé; šéé Úñdó). Ít wórkš thé šámé fór á dátábášé óñ á šérvér. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít]</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>[Úñdó l]</translation>
    </message>
    <message>
        <source>undo, take back, ctrl+z, mistake, history, changed record, deleted record, filemint_history</source>
        <translation>[úñdó, táké báçk, çtrl+z, míštáké, híštórý, çháñgéd réçórd, délétéd réçórd, fílémíñt_híštórý lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>Undo, on the record window&apos;s Edit menu, or Ctrl+Z, takes back what you did, one step at a time. First it takes back what you typed into the box you are in; pressed again, what you typed into the rest of the record (as Escape does). Once nothing typed is left, it takes back the last stored change of the table the window shows: a record added, changed or deleted. Filemint names the record and when the change was made (on a server, also who made it) and asks first. Press Ctrl+Z again to go further back, one change after another. This works after Filemint was closed and opened again too.</source>
        <translation>[Úñdó, óñ thé réçórd wíñdów&apos;š Édít méñú, ór Çtrl+Z, tákéš báçk whát ýóú díd, óñé štép át á tímé. Fíršt ít tákéš báçk whát ýóú týpéd íñtó thé bóx ýóú áré íñ; préššéd ágáíñ, whát ýóú týpéd íñtó thé réšt óf thé réçórd (áš Éšçápé dóéš). Óñçé ñóthíñg týpéd íš léft, ít tákéš báçk thé lášt štóréd çháñgé óf thé táblé thé wíñdów šhówš: á réçórd áddéd, çháñgéd ór délétéd. Fílémíñt ñáméš thé réçórd áñd whéñ thé çháñgé wáš mádé (óñ á šérvér, álšó whó mádé ít) áñd áškš fíršt. Préšš Çtrl+Z ágáíñ tó gó fúrthér báçk, óñé çháñgé áftér áñóthér. Thíš wórkš áftér Fílémíñt wáš çlóšéd áñd ópéñéd ágáíñ tóó. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>A change is not taken back when the record has been changed since, by another user on a server or by another program: taking it back would lose their work, so Filemint says so and leaves the record alone. If another program has altered the table filemint_history, Filemint says so and takes nothing back from it; your records are not affected.</source>
        <translation>[Á çháñgé íš ñót tákéñ báçk whéñ thé réçórd háš bééñ çháñgéd šíñçé, bý áñóthér úšér óñ á šérvér ór bý áñóthér prógrám: tákíñg ít báçk wóúld lóšé théír wórk, šó Fílémíñt šáýš šó áñd léávéš thé réçórd álóñé. Íf áñóthér prógrám háš áltéréd thé táblé fílémíñt_híštórý, Fílémíñt šáýš šó áñd tákéš ñóthíñg báçk fróm ít; ýóúr réçórdš áré ñót áfféçtéd. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Database files on a network share</source>
        <translation>[Dátábášé fíléš óñ á ñétwórk šháré lórém ípsúm ]</translation>
    </message>
    <message>
        <source>network, network share, shared folder, NFS, SMB, CIFS, Samba, server, damaged file</source>
        <translation>[ñétwórk, ñétwórk šháré, šháréd fóldér, ÑFŠ, ŠMB, ÇÍFŠ, Šámbá, šérvér, dámágéd fílé lórém ípsúm dólór sít àmét lórém]</translation>
    </message>
    <message>
        <source>A database file kept on a network share (a folder of another computer, reached over NFS, SMB/CIFS or another network file system) can be damaged: the network may drop the connection in the middle of a change, or fail to keep two computers from changing the file at once. Filemint warns you the first time it opens each such file, and does not ask again for that file.</source>
        <translation>[Á dátábášé fílé képt óñ á ñétwórk šháré (á fóldér óf áñóthér çómpútér, réáçhéd óvér ÑFŠ, ŠMB/ÇÍFŠ ór áñóthér ñétwórk fílé šýštém) çáñ bé dámágéd: thé ñétwórk máý dróp thé çóññéçtíóñ íñ thé míddlé óf á çháñgé, ór fáíl tó kéép twó çómpútérš fróm çháñgíñg thé fílé át óñçé. Fílémíñt wárñš ýóú thé fíršt tímé ít ópéñš éáçh šúçh fílé, áñd dóéš ñót ášk ágáíñ fór thát fílé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>To share a database safely among several people, keep it on a database server instead: Exchange, Copy DataBase to Server... copies the file&apos;s tables and records into a server database, and Exchange, Connect to Server... opens it. Working alone, copy the file to a folder of your own computer.</source>
        <translation>[Tó šháré á dátábášé šáfélý ámóñg šévérál péóplé, kéép ít óñ á dátábášé šérvér íñštéád: Éxçháñgé, Çópý DátáBášé tó Šérvér... çópíéš thé fílé&apos;š tábléš áñd réçórdš íñtó á šérvér dátábášé, áñd Éxçháñgé, Çóññéçt tó Šérvér... ópéñš ít. Wórkíñg álóñé, çópý thé fílé tó á fóldér óf ýóúr ówñ çómpútér. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Export Spreadsheet</source>
        <translation>[Éxpórt Špréádšhéét lórém ]</translation>
    </message>
    <message>
        <source>export, export spreadsheet, spreadsheet, excel, xlsx, workbook, ods, opendocument, libreoffice, calc, save as, exchange</source>
        <translation>[éxpórt, éxpórt špréádšhéét, špréádšhéét, éxçél, xlšx, wórkbóók, ódš, ópéñdóçúméñt, líbréóffíçé, çálç, šávé áš, éxçháñgé lórém ípsúm dólór sít àmét lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>Export Spreadsheet writes the records of the current table to an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods), which Excel, LibreOffice Calc and other spreadsheet programs open. After a look-up only the matching records are written, in the look-up&apos;s order. Choose it on the Exchange menu and give the file&apos;s name; a name ending in .ods, or the type &quot;OpenDocument spreadsheets&quot; chosen in the dialog, writes an OpenDocument file, any other name a workbook (.xlsx is added when the name has no ending).</source>
        <translation>[Éxpórt Špréádšhéét wrítéš thé réçórdš óf thé çúrréñt táblé tó áñ Éxçél wórkbóók (.xlšx) ór áñ ÓpéñDóçúméñt špréádšhéét (.ódš), whíçh Éxçél, LíbréÓffíçé Çálç áñd óthér špréádšhéét prógrámš ópéñ. Áftér á lóók-úp óñlý thé mátçhíñg réçórdš áré wríttéñ, íñ thé lóók-úp&apos;š órdér. Çhóóšé ít óñ thé Éxçháñgé méñú áñd gívé thé fílé&apos;š ñámé; á ñámé éñdíñg íñ .ódš, ór thé týpé &quot;ÓpéñDóçúméñt špréádšhéétš&quot; çhóšéñ íñ thé díálóg, wrítéš áñ ÓpéñDóçúméñt fílé, áñý óthér ñámé á wórkbóók (.xlšx íš áddéd whéñ thé ñámé háš ñó éñdíñg). lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>The first row holds the field names and stays in view while you scroll; the columns are as wide as the fields. Numbers are numbers, amounts have a currency format, dates are dates, Yes/No fields are TRUE and FALSE, empty fields are empty cells, and text stays text: a text beginning with = is never taken as a formula. In a workbook a date before 1900, which it cannot count, is written as its text; an OpenDocument file keeps it as a date. An OpenDocument file cannot hold control characters (other than tabs and line ends) in a text: they are left out.</source>
        <translation>[Thé fíršt rów hóldš thé fíéld ñáméš áñd štáýš íñ víéw whílé ýóú šçróll; thé çólúmñš áré áš wídé áš thé fíéldš. Ñúmbérš áré ñúmbérš, ámóúñtš hávé á çúrréñçý fórmát, dátéš áré dátéš, Ýéš/Ñó fíéldš áré TRÚÉ áñd FÁLŠÉ, émptý fíéldš áré émptý çéllš, áñd téxt štáýš téxt: á téxt bégíññíñg wíth = íš ñévér tákéñ áš á fórmúlá. Íñ á wórkbóók á dáté béfóré 1900, whíçh ít çáññót çóúñt, íš wríttéñ áš ítš téxt; áñ ÓpéñDóçúméñt fílé kéépš ít áš á dáté. Áñ ÓpéñDóçúméñt fílé çáññót hóld çóñtról çháráçtérš (óthér tháñ tábš áñd líñé éñdš) íñ á téxt: théý áré léft óút. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>A sheet holds at most 1,048,575 records below its header, and a cell at most 32,767 characters. A table beyond either limit is refused with the record and field named, and nothing is written: export it to CSV instead. An existing file is replaced only when the export has finished; Cancel leaves no file and an older file as it was.</source>
        <translation>[Á šhéét hóldš át móšt 1,048,575 réçórdš bélów ítš héádér, áñd á çéll át móšt 32,767 çháráçtérš. Á táblé béýóñd éíthér límít íš réfúšéd wíth thé réçórd áñd fíéld ñáméd, áñd ñóthíñg íš wríttéñ: éxpórt ít tó ÇŠV íñštéád. Áñ éxíštíñg fílé íš répláçéd óñlý whéñ thé éxpórt háš fíñíšhéd; Çáñçél léávéš ñó fílé áñd áñ óldér fílé áš ít wáš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Label stock</source>
        <translation>[Lábél štóçk lór]</translation>
    </message>
    <message>
        <source>label stock, sheet, avery, zweckform, herma, product number, start at label, close up empty lines, labels</source>
        <translation>[lábél štóçk, šhéét, ávérý, zwéçkfórm, hérmá, pródúçt ñúmbér, štárt át lábél, çlóšé úp émptý líñéš, lábélš lórém ípsúm dólór sít àmét lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>The label print window can print on a sheet of label stock as its maker sells it. Under the buttons, choose the maker (or All makers) and type the product number printed on the box, for example 5160; equivalent products are found too, so 5960 finds the sheet laid out like 5160. The Sheet list shows what was found; the line under it gives the labels per sheet, their size and the paper.</source>
        <translation>[Thé lábél príñt wíñdów çáñ príñt óñ á šhéét óf lábél štóçk áš ítš mákér šéllš ít. Úñdér thé búttóñš, çhóóšé thé mákér (ór Áll mákérš) áñd týpé thé pródúçt ñúmbér príñtéd óñ thé bóx, fór éxámplé 5160; éqúíváléñt pródúçtš áré fóúñd tóó, šó 5960 fíñdš thé šhéét láíd óút líké 5160. Thé Šhéét líšt šhówš whát wáš fóúñd; thé líñé úñdér ít gívéš thé lábélš pér šhéét, théír šízé áñd thé pápér. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>With a sheet chosen every label is placed exactly where the maker put it, row after row, without creeping down the page. The lines of the line boxes are printed in the largest type (up to 12 points) at which they fit the label&apos;s height, and a line too long for the label is cut at its edge, never into the next label. The page is the sheet&apos;s own paper: a printer set up for another paper is named before the job starts, so you can put the sheets in.</source>
        <translation>[Wíth á šhéét çhóšéñ évérý lábél íš pláçéd éxáçtlý whéré thé mákér pút ít, rów áftér rów, wíthóút çréépíñg dówñ thé págé. Thé líñéš óf thé líñé bóxéš áré príñtéd íñ thé lárgéšt týpé (úp tó 12 póíñtš) át whíçh théý fít thé lábél&apos;š héíght, áñd á líñé tóó lóñg fór thé lábél íš çút át ítš édgé, ñévér íñtó thé ñéxt lábél. Thé págé íš thé šhéét&apos;š ówñ pápér: á príñtér šét úp fór áñóthér pápér íš ñáméd béfóré thé jób štártš, šó ýóú çáñ pút thé šhéétš íñ. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Start at label uses a partly used sheet: 5 puts the first record on the fifth label, counted across the rows. Close up empty lines, on at first and kept for the next time, moves a label&apos;s lines up over a line whose fields are all empty; turned off, the empty line keeps its room.</source>
        <translation>[Štárt át lábél úšéš á pártlý úšéd šhéét: 5 pútš thé fíršt réçórd óñ thé fífth lábél, çóúñtéd áçróšš thé rówš. Çlóšé úp émptý líñéš, óñ át fíršt áñd képt fór thé ñéxt tímé, móvéš á lábél&apos;š líñéš úp óvér á líñé whóšé fíéldš áré áll émptý; túrñéd óff, thé émptý líñé kéépš ítš róóm. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>The first entry of the Sheet list, Character cells, prints as the Label Report settings say (labels across, spacing, lines between). The sheets come from the label templates of the glabels-data package; when it is not installed the window says so and labels print in character cells.</source>
        <translation>[Thé fíršt éñtrý óf thé Šhéét líšt, Çháráçtér çéllš, príñtš áš thé Lábél Répórt šéttíñgš šáý (lábélš áçróšš, špáçíñg, líñéš bétwééñ). Thé šhéétš çómé fróm thé lábél témplátéš óf thé glábélš-dátá páçkágé; whéñ ít íš ñót íñštálléd thé wíñdów šáýš šó áñd lábélš príñt íñ çháráçtér çéllš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Alignment page and printer offset</source>
        <translation>[Álígñméñt págé áñd príñtér óffšét lórém ípsúm ]</translation>
    </message>
    <message>
        <source>alignment, alignment page, offset, labels, label stock, shift, printer, sheet</source>
        <translation>[álígñméñt, álígñméñt págé, óffšét, lábélš, lábél štóçk, šhíft, príñtér, šhéét lórém ípsúm dólór sít àmét lór]</translation>
    </message>
    <message>
        <source>Printers do not all put the page exactly where it should be. With a sheet of label stock chosen in the label print window, Alignment Page prints the outline of every label of the sheet, with a small cross at each label&apos;s centre, on the sheet&apos;s paper. Print it on plain paper, lay it on a sheet of labels and hold both against the light.</source>
        <translation>[Príñtérš dó ñót áll pút thé págé éxáçtlý whéré ít šhóúld bé. Wíth á šhéét óf lábél štóçk çhóšéñ íñ thé lábél príñt wíñdów, Álígñméñt Págé príñtš thé óútlíñé óf évérý lábél óf thé šhéét, wíth á šmáll çróšš át éáçh lábél&apos;š çéñtré, óñ thé šhéét&apos;š pápér. Príñt ít óñ pláíñ pápér, láý ít óñ á šhéét óf lábélš áñd hóld bóth ágáíñšt thé líght. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>If the outlines lie beside the labels, type the difference in millimetres into Offset across (to the right is positive) and down (downwards is positive), and print the alignment page again to check. The offset is kept for the printer chosen in Printer SetUp (PDF files have one of their own) and moves every label printed on a sheet of label stock, and the alignment page, by the same amount. Character-cell labels are not moved.</source>
        <translation>[Íf thé óútlíñéš líé béšídé thé lábélš, týpé thé dífféréñçé íñ míllímétréš íñtó Óffšét áçróšš (tó thé ríght íš póšítívé) áñd dówñ (dówñwárdš íš póšítívé), áñd príñt thé álígñméñt págé ágáíñ tó çhéçk. Thé óffšét íš képt fór thé príñtér çhóšéñ íñ Príñtér ŠétÚp (PDF fíléš hávé óñé óf théír ówñ) áñd móvéš évérý lábél príñtéd óñ á šhéét óf lábél štóçk, áñd thé álígñméñt págé, bý thé šámé ámóúñt. Çháráçtér-çéll lábélš áré ñót móvéd. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Encrypted connections to a server</source>
        <translation>[Éñçrýptéd çóññéçtíóñš tó á šérvér lórém ípsúm ]</translation>
    </message>
    <message>
        <source>encryption, encrypted, ssl, tls, certificate, ca file, security, server identity, connect</source>
        <translation>[éñçrýptíóñ, éñçrýptéd, ššl, tlš, çértífíçáté, çá fílé, šéçúrítý, šérvér ídéñtítý, çóññéçt lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>The Connect to Server window&apos;s Encryption box says how the connection to the server is protected:</source>
        <translation>[Thé Çóññéçt tó Šérvér wíñdów&apos;š Éñçrýptíóñ bóx šáýš hów thé çóññéçtíóñ tó thé šérvér íš prótéçtéd: lórém ípsúm dólór sít àmét lórém ípsúm]</translation>
    </message>
    <message>
        <source>If the server offers it: the connection is encrypted when the server can, and plain otherwise. This is the usual choice on a network you trust.</source>
        <translation>[Íf thé šérvér ófférš ít: thé çóññéçtíóñ íš éñçrýptéd whéñ thé šérvér çáñ, áñd pláíñ óthérwíšé. Thíš íš thé úšúál çhóíçé óñ á ñétwórk ýóú trúšt. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ló]</translation>
    </message>
    <message>
        <source>Required: the connection is made only when it can be encrypted; a server that offers no encryption is refused.</source>
        <translation>[Réqúíréd: thé çóññéçtíóñ íš mádé óñlý whéñ ít çáñ bé éñçrýptéd; á šérvér thát ófférš ñó éñçrýptíóñ íš réfúšéd. lórém ípsúm dólór sít àmét lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>Required, and check the server&apos;s identity: as Required, and the server must also show a certificate signed by the authority whose certificate is in the CA file you choose (type its path or click Choose...), made out to the server&apos;s name exactly as you typed it. This stops another computer from posing as your server. Ask whoever runs the server for the CA file. When the certificate is signed by another authority, or is made out to another name (for example you typed the server&apos;s address and the certificate names it by its name), Filemint says so and sends nothing, not even your password.</source>
        <translation>[Réqúíréd, áñd çhéçk thé šérvér&apos;š ídéñtítý: áš Réqúíréd, áñd thé šérvér múšt álšó šhów á çértífíçáté šígñéd bý thé áúthórítý whóšé çértífíçáté íš íñ thé ÇÁ fílé ýóú çhóóšé (týpé ítš páth ór çlíçk Çhóóšé...), mádé óút tó thé šérvér&apos;š ñámé éxáçtlý áš ýóú týpéd ít. Thíš štópš áñóthér çómpútér fróm póšíñg áš ýóúr šérvér. Ášk whóévér rúñš thé šérvér fór thé ÇÁ fílé. Whéñ thé çértífíçáté íš šígñéd bý áñóthér áúthórítý, ór íš mádé óút tó áñóthér ñámé (fór éxámplé ýóú týpéd thé šérvér&apos;š áddréšš áñd thé çértífíçáté ñáméš ít bý ítš ñámé), Fílémíñt šáýš šó áñd šéñdš ñóthíñg, ñót évéñ ýóúr páššwórd. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>While the connection is encrypted, the status bar says &quot;(encrypted)&quot; after the database&apos;s name. A server on this computer reached through its socket folder is not encrypted: nothing leaves the computer.</source>
        <translation>[Whílé thé çóññéçtíóñ íš éñçrýptéd, thé štátúš bár šáýš &quot;(éñçrýptéd)&quot; áftér thé dátábášé&apos;š ñámé. Á šérvér óñ thíš çómpútér réáçhéd thróúgh ítš šóçkét fóldér íš ñót éñçrýptéd: ñóthíñg léávéš thé çómpútér. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét]</translation>
    </message>
    <message>
        <source>Change Table</source>
        <translation>[Çháñgé Táblé lóré]</translation>
    </message>
    <message>
        <source>change table, alter, add field, rename field, remove field, field length, field type, index, table menu</source>
        <translation>[çháñgé táblé, áltér, ádd fíéld, réñámé fíéld, rémóvé fíéld, fíéld léñgth, fíéld týpé, íñdéx, táblé méñú lórém ípsúm dólór sít àmét lórém ípsúm d]</translation>
    </message>
    <message>
        <source>Change Table, on the Table menu, changes the fields of the current table while it keeps its records. The window lists the table&apos;s fields (the ID field stays as it is). Click a field in the list and its name, type, length and index show in the boxes above.</source>
        <translation>[Çháñgé Táblé, óñ thé Táblé méñú, çháñgéš thé fíéldš óf thé çúrréñt táblé whílé ít kéépš ítš réçórdš. Thé wíñdów líštš thé táblé&apos;š fíéldš (thé ÍD fíéld štáýš áš ít íš). Çlíçk á fíéld íñ thé líšt áñd ítš ñámé, týpé, léñgth áñd íñdéx šhów íñ thé bóxéš ábóvé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>To add a field, type its name, choose a type, a length for Text (1 to 255; the other types show their fixed size), Yes or No for an index, and click Add Field. To change a field, click it in the list, change the boxes and click Change Field: a new name, a longer or shorter Text, another type, an index added or taken away. Remove Field takes the field out of the list.</source>
        <translation>[Tó ádd á fíéld, týpé ítš ñámé, çhóóšé á týpé, á léñgth fór Téxt (1 tó 255; thé óthér týpéš šhów théír fíxéd šízé), Ýéš ór Ñó fór áñ íñdéx, áñd çlíçk Ádd Fíéld. Tó çháñgé á fíéld, çlíçk ít íñ thé líšt, çháñgé thé bóxéš áñd çlíçk Çháñgé Fíéld: á ñéw ñámé, á lóñgér ór šhórtér Téxt, áñóthér týpé, áñ íñdéx áddéd ór tákéñ áwáý. Rémóvé Fíéld tákéš thé fíéld óút óf thé líšt. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Nothing is written until you click Save. Save first keeps a safety copy of the file, then changes the table in one step: either the whole change is made or nothing. A field added on its own is quick even on a large table; other changes copy the records into the changed table, with a progress bar and Cancel, and Cancel leaves the table exactly as it was. When a value does not fit its field as changed (a word in a field made Integer, a text longer than the new length), nothing is changed and the first ten such records are listed by ID, field and value: correct them, or choose another type or length. A name the table has already is refused. While another program holds the file, Save reports Error # 1008 and changes nothing.</source>
        <translation>[Ñóthíñg íš wríttéñ úñtíl ýóú çlíçk Šávé. Šávé fíršt kéépš á šáfétý çópý óf thé fílé, théñ çháñgéš thé táblé íñ óñé štép: éíthér thé whólé çháñgé íš mádé ór ñóthíñg. Á fíéld áddéd óñ ítš ówñ íš qúíçk évéñ óñ á lárgé táblé; óthér çháñgéš çópý thé réçórdš íñtó thé çháñgéd táblé, wíth á prógréšš bár áñd Çáñçél, áñd Çáñçél léávéš thé táblé éxáçtlý áš ít wáš. Whéñ á válúé dóéš ñót fít ítš fíéld áš çháñgéd (á wórd íñ á fíéld mádé Íñtégér, á téxt lóñgér tháñ thé ñéw léñgth), ñóthíñg íš çháñgéd áñd thé fíršt téñ šúçh réçórdš áré líštéd bý ÍD, fíéld áñd válúé: çórréçt thém, ór çhóóšé áñóthér týpé ór léñgth. Á ñámé thé táblé háš álréádý íš réfúšéd. Whílé áñóthér prógrám hóldš thé fílé, Šávé répórtš Érrór # 1008 áñd çháñgéš ñóthíñg. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>The window whose menu ran Change Table is minimised while you change the table; after Save it comes back as it was and shows the changed fields at once (after Exit it stays minimised). Before a field is removed, the question that asks whether to go on names whatever uses it: the report&apos;s fields, the look-up in force, the sort order (Sort Records) and each saved look-up of the table that names it. Going on, the look-up in force gives way to all records, the field leaves the sort order and the report&apos;s fields, and a saved look-up that names it no longer runs until the field is back. A renamed field is renamed in the look-up in force, the sort order, the report&apos;s fields and, in the same step as the change, in every saved look-up of the table; a message names each of them. Triggers, views and foreign keys that other programs made on the table stay.</source>
        <translation>[Thé wíñdów whóšé méñú ráñ Çháñgé Táblé íš míñímíšéd whílé ýóú çháñgé thé táblé; áftér Šávé ít çóméš báçk áš ít wáš áñd šhówš thé çháñgéd fíéldš át óñçé (áftér Éxít ít štáýš míñímíšéd). Béfóré á fíéld íš rémóvéd, thé qúéštíóñ thát áškš whéthér tó gó óñ ñáméš whátévér úšéš ít: thé répórt&apos;š fíéldš, thé lóók-úp íñ fórçé, thé šórt órdér (Šórt Réçórdš) áñd éáçh šávéd lóók-úp óf thé táblé thát ñáméš ít. Góíñg óñ, thé lóók-úp íñ fórçé gívéš wáý tó áll réçórdš, thé fíéld léávéš thé šórt órdér áñd thé répórt&apos;š fíéldš, áñd á šávéd lóók-úp thát ñáméš ít ñó lóñgér rúñš úñtíl thé fíéld íš báçk. Á réñáméd fíéld íš réñáméd íñ thé lóók-úp íñ fórçé, thé šórt órdér, thé répórt&apos;š fíéldš áñd, íñ thé šámé štép áš thé çháñgé, íñ évérý šávéd lóók-úp óf thé táblé; á méššágé ñáméš éáçh óf thém. Tríggérš, víéwš áñd fóréígñ kéýš thát óthér prógrámš mádé óñ thé táblé štáý. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>On a database on a server the same changes are made, in one step too; no safety copy is kept there, since the server&apos;s data are not a file.</source>
        <translation>[Óñ á dátábášé óñ á šérvér thé šámé çháñgéš áré mádé, íñ óñé štép tóó; ñó šáfétý çópý íš képt théré, šíñçé thé šérvér&apos;š dátá áré ñót á fílé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét l]</translation>
    </message>
    <message>
        <source>Barcodes on labels</source>
        <translation>[Bárçódéš óñ lábélš lórém ]</translation>
    </message>
    <message>
        <source>barcode, barcodes, code 128, ean, ean-13, qr, qr code, article number, labels, label stock</source>
        <translation>[bárçódé, bárçódéš, çódé 128, éáñ, éáñ-13, qr, qr çódé, ártíçlé ñúmbér, lábélš, lábél štóçk lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>A label line can print as a barcode of its field instead of text. In the label print window, the list beside each line box says how that line prints: Text, Code 128, EAN-13 or QR Code. Barcodes print on a sheet of label stock only (see the topic &quot;Label stock&quot;); with character cells the window says so and prints nothing.</source>
        <translation>[Á lábél líñé çáñ príñt áš á bárçódé óf ítš fíéld íñštéád óf téxt. Íñ thé lábél príñt wíñdów, thé líšt béšídé éáçh líñé bóx šáýš hów thát líñé príñtš: Téxt, Çódé 128, ÉÁÑ-13 ór QR Çódé. Bárçódéš príñt óñ á šhéét óf lábél štóçk óñlý (šéé thé tópíç &quot;Lábél štóçk&quot;); wíth çháráçtér çéllš thé wíñdów šáýš šó áñd príñtš ñóthíñg. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>The barcode is drawn as sharp lines, with the margins a scanner needs, as wide as the label allows (a QR Code as a square). A barcode line takes at least the height of three text lines and all the height the text lines leave. A record whose field is empty gets no barcode on that label; with Close up empty lines the lines below move up.</source>
        <translation>[Thé bárçódé íš dráwñ áš šhárp líñéš, wíth thé márgíñš á šçáññér ñéédš, áš wídé áš thé lábél állówš (á QR Çódé áš á šqúáré). Á bárçódé líñé tákéš át léášt thé héíght óf thréé téxt líñéš áñd áll thé héíght thé téxt líñéš léávé. Á réçórd whóšé fíéld íš émptý gétš ñó bárçódé óñ thát lábél; wíth Çlóšé úp émptý líñéš thé líñéš bélów móvé úp. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Code 128 holds letters, digits and signs (no characters beyond Western European ones). EAN-13 holds 13 digits, the last one the check digit; give all 13, or the first 12 and the check digit is added. QR Code holds any text up to a few thousand characters.</source>
        <translation>[Çódé 128 hóldš léttérš, dígítš áñd šígñš (ñó çháráçtérš béýóñd Wéštérñ Éúrópéáñ óñéš). ÉÁÑ-13 hóldš 13 dígítš, thé lášt óñé thé çhéçk dígít; gívé áll 13, ór thé fíršt 12 áñd thé çhéçk dígít íš áddéd. QR Çódé hóldš áñý téxt úp tó á féw thóúšáñd çháráçtérš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>Before anything is printed every value is tried: a value the barcode cannot hold (letters in an EAN-13, a wrong check digit) is named with its record, counted from the first, and its field, and nothing is printed. Correct the record, or print that line as text.</source>
        <translation>[Béfóré áñýthíñg íš príñtéd évérý válúé íš tríéd: á válúé thé bárçódé çáññót hóld (léttérš íñ áñ ÉÁÑ-13, á wróñg çhéçk dígít) íš ñáméd wíth ítš réçórd, çóúñtéd fróm thé fíršt, áñd ítš fíéld, áñd ñóthíñg íš príñtéd. Çórréçt thé réçórd, ór príñt thát líñé áš téxt. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít ]</translation>
    </message>
    <message>
        <source>On the custom page, click a field&apos;s label with the right mouse button (or press the menu key) and choose Print as Code 128, Print as EAN-13 or Print as QR Code: the field&apos;s value prints as that barcode with its top-left corner where the label stands, a linear code half an inch high, a QR Code about half an inch square. Print as Text makes it text again; each new custom page starts with text.</source>
        <translation>[Óñ thé çúštóm págé, çlíçk á fíéld&apos;š lábél wíth thé ríght móúšé búttóñ (ór préšš thé méñú kéý) áñd çhóóšé Príñt áš Çódé 128, Príñt áš ÉÁÑ-13 ór Príñt áš QR Çódé: thé fíéld&apos;š válúé príñtš áš thát bárçódé wíth ítš tóp-léft çórñér whéré thé lábél štáñdš, á líñéár çódé hálf áñ íñçh hígh, á QR Çódé ábóút hálf áñ íñçh šqúáré. Príñt áš Téxt mákéš ít téxt ágáíñ; éáçh ñéw çúštóm págé štártš wíth téxt. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>[Ímpórt Špréádšhéét lórém ]</translation>
    </message>
    <message>
        <source>import, import spreadsheet, spreadsheet, excel, xlsx, workbook, ods, opendocument, libreoffice, calc, sheet, exchange</source>
        <translation>[ímpórt, ímpórt špréádšhéét, špréádšhéét, éxçél, xlšx, wórkbóók, ódš, ópéñdóçúméñt, líbréóffíçé, çálç, šhéét, éxçháñgé lórém ípsúm dólór sít àmét lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>Import Spreadsheet reads a sheet of an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods) into a table of the current database, with the field names in the sheet&apos;s first row. Choose it on the Exchange menu and pick the file.</source>
        <translation>[Ímpórt Špréádšhéét réádš á šhéét óf áñ Éxçél wórkbóók (.xlšx) ór áñ ÓpéñDóçúméñt špréádšhéét (.ódš) íñtó á táblé óf thé çúrréñt dátábášé, wíth thé fíéld ñáméš íñ thé šhéét&apos;š fíršt rów. Çhóóšé ít óñ thé Éxçháñgé méñú áñd píçk thé fílé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm ]</translation>
    </message>
    <message>
        <source>The Import Spreadsheet window works as the Import CSV window does: into a new table, whose field types Filemint proposes from the cells (numbers, amounts, dates, Yes/No and texts; you may change them), or into the current table. A file with several sheets shows them in the Sheet box: the first is read, choose another there. A formula gives the value the file last computed; empty rows are left out, and merged cells give their value to the first of them.</source>
        <translation>[Thé Ímpórt Špréádšhéét wíñdów wórkš áš thé Ímpórt ÇŠV wíñdów dóéš: íñtó á ñéw táblé, whóšé fíéld týpéš Fílémíñt própóšéš fróm thé çéllš (ñúmbérš, ámóúñtš, dátéš, Ýéš/Ñó áñd téxtš; ýóú máý çháñgé thém), ór íñtó thé çúrréñt táblé. Á fílé wíth šévérál šhéétš šhówš thém íñ thé Šhéét bóx: thé fíršt íš réád, çhóóšé áñóthér théré. Á fórmúlá gívéš thé válúé thé fílé lášt çómpútéd; émptý rówš áré léft óút, áñd mérgéd çéllš gívé théír válúé tó thé fíršt óf thém. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Nothing is stored when a value does not fit its field: the message names the sheet, the row, the column, the field and the value, and the table stays as it was. Cancel during the import stores nothing either.</source>
        <translation>[Ñóthíñg íš štóréd whéñ á válúé dóéš ñót fít ítš fíéld: thé méššágé ñáméš thé šhéét, thé rów, thé çólúmñ, thé fíéld áñd thé válúé, áñd thé táblé štáýš áš ít wáš. Çáñçél dúríñg thé ímpórt štóréš ñóthíñg éíthér. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét l]</translation>
    </message>
    <message>
        <source>Saved server connections and the keyring</source>
        <translation>[Šávéd šérvér çóññéçtíóñš áñd thé kéýríñg lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>saved connections, remember, recent, connection list, keyring, password, remove, forget, connect</source>
        <translation>[šávéd çóññéçtíóñš, rémémbér, réçéñt, çóññéçtíóñ líšt, kéýríñg, páššwórd, rémóvé, fórgét, çóññéçt lórém ípsúm dólór sít àmét lórém ípsú]</translation>
    </message>
    <message>
        <source>The Connect to Server window remembers every connection it opened: the server, the port, the database, the user and the encryption. They are listed under Saved, the most recent first, and the window starts with the last one filled in. Click an entry to fill in the boxes from it, then O.K. To forget an entry, click it and then Remove.</source>
        <translation>[Thé Çóññéçt tó Šérvér wíñdów rémémbérš évérý çóññéçtíóñ ít ópéñéd: thé šérvér, thé pórt, thé dátábášé, thé úšér áñd thé éñçrýptíóñ. Théý áré líštéd úñdér Šávéd, thé móšt réçéñt fíršt, áñd thé wíñdów štártš wíth thé lášt óñé fílléd íñ. Çlíçk áñ éñtrý tó fíll íñ thé bóxéš fróm ít, théñ Ó.K. Tó fórgét áñ éñtrý, çlíçk ít áñd théñ Rémóvé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>The password is not part of a saved connection. When the server asks for one, you may tick &quot;Remember the password in the desktop keyring&quot;: the password is then kept in your desktop&apos;s keyring (GNOME Keyring or KWallet), locked with your login, and the next connection through that entry takes it from there without asking. Untick the box when you type the password again, or remove the entry, and the keyring forgets it. Filemint never writes a password into a file.</source>
        <translation>[Thé páššwórd íš ñót párt óf á šávéd çóññéçtíóñ. Whéñ thé šérvér áškš fór óñé, ýóú máý tíçk &quot;Rémémbér thé páššwórd íñ thé déšktóp kéýríñg&quot;: thé páššwórd íš théñ képt íñ ýóúr déšktóp&apos;š kéýríñg (GÑÓMÉ Kéýríñg ór KWállét), lóçkéd wíth ýóúr lógíñ, áñd thé ñéxt çóññéçtíóñ thróúgh thát éñtrý tákéš ít fróm théré wíthóút áškíñg. Úñtíçk thé bóx whéñ ýóú týpé thé páššwórd ágáíñ, ór rémóvé thé éñtrý, áñd thé kéýríñg fórgétš ít. Fílémíñt ñévér wrítéš á páššwórd íñtó á fílé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Where no keyring answers (no desktop session, or none is installed), the box says so and cannot be ticked: the password is then kept only while Filemint runs, and asked for again at the next start.</source>
        <translation>[Whéré ñó kéýríñg áñšwérš (ñó déšktóp šéššíóñ, ór ñóñé íš íñštálléd), thé bóx šáýš šó áñd çáññót bé tíçkéd: thé páššwórd íš théñ képt óñlý whílé Fílémíñt rúñš, áñd áškéd fór ágáíñ át thé ñéxt štárt. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àm]</translation>
    </message>
    <message>
        <source>Rights on a server table</source>
        <translation>[Ríghtš óñ á šérvér táblé lórém íps]</translation>
    </message>
    <message>
        <source>rights, permissions, privileges, read only, may not change, grant, server, access</source>
        <translation>[ríghtš, pérmíššíóñš, prívílégéš, réád óñlý, máý ñót çháñgé, gráñt, šérvér, áççéšš lórém ípsúm dólór sít àmét lóré]</translation>
    </message>
    <message>
        <source>On a database server, whoever runs the server decides what each user may do with each table: read its records, add records, change them or delete them. When you choose a table of a server database, Filemint asks the server for your rights on it.</source>
        <translation>[Óñ á dátábášé šérvér, whóévér rúñš thé šérvér déçídéš whát éáçh úšér máý dó wíth éáçh táblé: réád ítš réçórdš, ádd réçórdš, çháñgé thém ór délété thém. Whéñ ýóú çhóóšé á táblé óf á šérvér dátábášé, Fílémíñt áškš thé šérvér fór ýóúr ríghtš óñ ít. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>A command you may not use is refused at once, before its window opens, so you never type a record that cannot be stored: &quot;You may not change this table&quot; when you may only read the table, otherwise the right that is missing (&quot;You may not add records to this table&quot;, &quot;You may not change the records of this table&quot;, &quot;You may not delete records of this table&quot;). Browse Records shows the records either way; without the right to change them its boxes take no typing.</source>
        <translation>[Á çómmáñd ýóú máý ñót úšé íš réfúšéd át óñçé, béfóré ítš wíñdów ópéñš, šó ýóú ñévér týpé á réçórd thát çáññót bé štóréd: &quot;Ýóú máý ñót çháñgé thíš táblé&quot; whéñ ýóú máý óñlý réád thé táblé, óthérwíšé thé ríght thát íš míššíñg (&quot;Ýóú máý ñót ádd réçórdš tó thíš táblé&quot;, &quot;Ýóú máý ñót çháñgé thé réçórdš óf thíš táblé&quot;, &quot;Ýóú máý ñót délété réçórdš óf thíš táblé&quot;). Brówšé Réçórdš šhówš thé réçórdš éíthér wáý; wíthóút thé ríght tó çháñgé thém ítš bóxéš táké ñó týpíñg. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>When you may only read a table, the status bar says &quot;read only&quot; after its name. Ask whoever runs the server when you need more rights; choose the table again after they are granted.</source>
        <translation>[Whéñ ýóú máý óñlý réád á táblé, thé štátúš bár šáýš &quot;réád óñlý&quot; áftér ítš ñámé. Ášk whóévér rúñš thé šérvér whéñ ýóú ñééd móré ríghtš; çhóóšé thé táblé ágáíñ áftér théý áré gráñtéd. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>Look-up fields</source>
        <translation>[Lóók-úp fíéldš lórém]</translation>
    </message>
    <message>
        <source>look-up field, lookup field, drop-down, other table, reference, relation, customer, foreign key, type-ahead</source>
        <translation>[lóók-úp fíéld, lóókúp fíéld, dróp-dówñ, óthér táblé, référéñçé, rélátíóñ, çúštómér, fóréígñ kéý, týpé-áhéád lórém ípsúm dólór sít àmét lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>A look-up field takes its value from another table of the same database: an order names its customer by picking &quot;John&quot; from the Customers table instead of typing his number.</source>
        <translation>[Á lóók-úp fíéld tákéš ítš válúé fróm áñóthér táblé óf thé šámé dátábášé: áñ órdér ñáméš ítš çúštómér bý píçkíñg &quot;Jóhñ&quot; fróm thé Çúštómérš táblé íñštéád óf týpíñg híš ñúmbér. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>In Define Table choose the type Look-up. In place of the length, the Look Up In list offers every field of the tables that have an ID field, as &quot;Customers: Name&quot;: choose the table and the field to show. The field keeps the other record&apos;s ID, and the file (or the server) declares it as a reference to that table, so other programs see the relation too.</source>
        <translation>[Íñ Défíñé Táblé çhóóšé thé týpé Lóók-úp. Íñ pláçé óf thé léñgth, thé Lóók Úp Íñ líšt ófférš évérý fíéld óf thé tábléš thát hávé áñ ÍD fíéld, áš &quot;Çúštómérš: Ñámé&quot;: çhóóšé thé táblé áñd thé fíéld tó šhów. Thé fíéld kéépš thé óthér réçórd&apos;š ÍD, áñd thé fílé (ór thé šérvér) déçláréš ít áš á référéñçé tó thát táblé, šó óthér prógrámš šéé thé rélátíóñ tóó. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>In the record window the field shows the other record&apos;s text. Type its first letters and the list shows the matching entries; pick one with the arrow keys and Enter, or press F4 (or Alt+Down) for the whole list. Where two records show the same text, each entry shows its ID after it. A text that no record of the other table has is refused with a message when the record is saved, and the typing stays for you to mend; a record added to the other table meanwhile is found.</source>
        <translation>[Íñ thé réçórd wíñdów thé fíéld šhówš thé óthér réçórd&apos;š téxt. Týpé ítš fíršt léttérš áñd thé líšt šhówš thé mátçhíñg éñtríéš; píçk óñé wíth thé árrów kéýš áñd Éñtér, ór préšš F4 (ór Ált+Dówñ) fór thé whólé líšt. Whéré twó réçórdš šhów thé šámé téxt, éáçh éñtrý šhówš ítš ÍD áftér ít. Á téxt thát ñó réçórd óf thé óthér táblé háš íš réfúšéd wíth á méššágé whéñ thé réçórd íš šávéd, áñd thé týpíñg štáýš fór ýóú tó méñd; á réçórd áddéd tó thé óthér táblé méáñwhílé íš fóúñd. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Deleting a record that other records name asks first and says how many name it; Yes deletes it and empties their look-up fields, so no record is left naming one that is gone.</source>
        <translation>[Délétíñg á réçórd thát óthér réçórdš ñámé áškš fíršt áñd šáýš hów máñý ñámé ít; Ýéš délétéš ít áñd émptíéš théír lóók-úp fíéldš, šó ñó réçórd íš léft ñámíñg óñé thát íš góñé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>The table list, the labels, the custom page and the CSV, xlsx and ods exports print the text the field shows, not the number.</source>
        <translation>[Thé táblé líšt, thé lábélš, thé çúštóm págé áñd thé ÇŠV, xlšx áñd ódš éxpórtš príñt thé téxt thé fíéld šhówš, ñót thé ñúmbér. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít ]</translation>
    </message>
    <message>
        <source>When the server is slow or the connection is lost</source>
        <translation>[Whéñ thé šérvér íš šlów ór thé çóññéçtíóñ íš lóšt lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>slow server, waiting, no answer, cancel, connection lost, reconnect, timeout, wait seconds, password again</source>
        <translation>[šlów šérvér, wáítíñg, ñó áñšwér, çáñçél, çóññéçtíóñ lóšt, réçóññéçt, tíméóút, wáít šéçóñdš, páššwórd ágáíñ lórém ípsúm dólór sít àmét lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>When the database server does not answer a read or a save within two seconds, a window &quot;Waiting for the server&quot; shows with Cancel, and the other windows keep answering. Cancel gives the work up: what you typed stays in the record window, so you can save it again later. The time before the window shows is the setting Server/WaitSeconds in Filemint&apos;s settings file (1 to 600 seconds).</source>
        <translation>[Whéñ thé dátábášé šérvér dóéš ñót áñšwér á réád ór á šávé wíthíñ twó šéçóñdš, á wíñdów &quot;Wáítíñg fór thé šérvér&quot; šhówš wíth Çáñçél, áñd thé óthér wíñdówš kéép áñšwéríñg. Çáñçél gívéš thé wórk úp: whát ýóú týpéd štáýš íñ thé réçórd wíñdów, šó ýóú çáñ šávé ít ágáíñ látér. Thé tímé béfóré thé wíñdów šhówš íš thé šéttíñg Šérvér/WáítŠéçóñdš íñ Fílémíñt&apos;š šéttíñgš fílé (1 tó 600 šéçóñdš). lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>When the connection to the server is lost (the server was restarted, or the network went away), the command that met the loss says so; the next command connects again by itself, with the password typed for this database in this run, and the values you typed are kept.</source>
        <translation>[Whéñ thé çóññéçtíóñ tó thé šérvér íš lóšt (thé šérvér wáš réštártéd, ór thé ñétwórk wéñt áwáý), thé çómmáñd thát mét thé lóšš šáýš šó; thé ñéxt çómmáñd çóññéçtš ágáíñ bý ítšélf, wíth thé páššwórd týpéd fór thíš dátábášé íñ thíš rúñ, áñd thé válúéš ýóú týpéd áré képt. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmé]</translation>
    </message>
    <message>
        <source>While a server database is open, Connect to Server for the same database asks for its password again and checks it: a wrong password is refused even though the database is already open.</source>
        <translation>[Whílé á šérvér dátábášé íš ópéñ, Çóññéçt tó Šérvér fór thé šámé dátábášé áškš fór ítš páššwórd ágáíñ áñd çhéçkš ít: á wróñg páššwórd íš réfúšéd évéñ thóúgh thé dátábášé íš álréádý ópéñ. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>Filemint in your language</source>
        <translation>[Fílémíñt íñ ýóúr láñgúágé lórém íps]</translation>
    </message>
    <message>
        <source>language, translation, german, deutsch, french, français, spanish, español, english, locale</source>
        <translation>[láñgúágé, tráñšlátíóñ, gérmáñ, déútšçh, fréñçh, fráñçáíš, špáñíšh, éšpáñól, éñglíšh, lóçálé lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>Filemint shows its windows and messages in German, French or Spanish when your desktop is set to one of these languages, and in English otherwise. The standard windows (choosing a file, setting up the printer) follow the same language.</source>
        <translation>[Fílémíñt šhówš ítš wíñdówš áñd méššágéš íñ Gérmáñ, Fréñçh ór Špáñíšh whéñ ýóúr déšktóp íš šét tó óñé óf théšé láñgúágéš, áñd íñ Éñglíšh óthérwíšé. Thé štáñdárd wíñdówš (çhóóšíñg á fílé, šéttíñg úp thé príñtér) fóllów thé šámé láñgúágé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm ]</translation>
    </message>
    <message>
        <source>To choose another language, set Language in Filemint&apos;s settings file (~/.config/Filemint/Filemint.conf, in the section [General]) to de, fr or es, or to en for English whatever your desktop&apos;s language, and start Filemint again. Without the setting Filemint follows your desktop.</source>
        <translation>[Tó çhóóšé áñóthér láñgúágé, šét Láñgúágé íñ Fílémíñt&apos;š šéttíñgš fílé (~/.çóñfíg/Fílémíñt/Fílémíñt.çóñf, íñ thé šéçtíóñ [Géñérál]) tó dé, fr ór éš, ór tó éñ fór Éñglíšh whátévér ýóúr déšktóp&apos;š láñgúágé, áñd štárt Fílémíñt ágáíñ. Wíthóút thé šéttíñg Fílémíñt fóllówš ýóúr déšktóp. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>The language changes only the words: CSV files and spreadsheets that Filemint writes keep the same form in every language.</source>
        <translation>[Thé láñgúágé çháñgéš óñlý thé wórdš: ÇŠV fíléš áñd špréádšhéétš thát Fílémíñt wrítéš kéép thé šámé fórm íñ évérý láñgúágé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít]</translation>
    </message>
    <message>
        <source>Other users&apos; changes, live</source>
        <translation>[Óthér úšérš&apos; çháñgéš, lívé lórém íps]</translation>
    </message>
    <message>
        <source>live, other users, changes, refresh, update, notify, shared database, another user, concurrent, conflict, merge, merged</source>
        <translation>[lívé, óthér úšérš, çháñgéš, réfréšh, úpdáté, ñótífý, šháréd dátábášé, áñóthér úšér, çóñçúrréñt, çóñflíçt, mérgé, mérgéd lórém ípsúm dólór sít àmét lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>While the record window shows a table of a server database, a record another user adds, changes or deletes shows without a refresh: the record you look at is read again within a moment of their save. When the record you look at was deleted, the window shows the one after it.</source>
        <translation>[Whílé thé réçórd wíñdów šhówš á táblé óf á šérvér dátábášé, á réçórd áñóthér úšér áddš, çháñgéš ór délétéš šhówš wíthóút á réfréšh: thé réçórd ýóú lóók át íš réád ágáíñ wíthíñ á móméñt óf théír šávé. Whéñ thé réçórd ýóú lóók át wáš délétéd, thé wíñdów šhówš thé óñé áftér ít. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>To be told of changes, Filemint adds a small trigger to each table it shows (named filemint_notify, with a function of the same name), where your rights on the server allow it. Where they do not, the window reads the shown record again each time you come back to it.</source>
        <translation>[Tó bé tóld óf çháñgéš, Fílémíñt áddš á šmáll tríggér tó éáçh táblé ít šhówš (ñáméd fílémíñt_ñótífý, wíth á fúñçtíóñ óf thé šámé ñámé), whéré ýóúr ríghtš óñ thé šérvér állów ít. Whéré théý dó ñót, thé wíñdów réádš thé šhówñ réçórd ágáíñ éáçh tímé ýóú çómé báçk tó ít. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àm]</translation>
    </message>
    <message>
        <source>Choosing the language</source>
        <translation>[Çhóóšíñg thé láñgúágé lórém í]</translation>
    </message>
    <message>
        <source>language, choose language, translation, english, deutsch, français, español, next start</source>
        <translation>[láñgúágé, çhóóšé láñgúágé, tráñšlátíóñ, éñglíšh, déútšçh, fráñçáíš, éšpáñól, ñéxt štárt lórém ípsúm dólór sít àmét lórém í]</translation>
    </message>
    <message>
        <source>Edit, Language... lists the languages Filemint speaks, each named in its own words: English, Deutsch, Français and Español. Choose one and press OK: Filemint keeps the choice and shows its windows and messages in that language from its next start; the windows open now keep their words until then. Cancel leaves the language as it was.</source>
        <translation>[Édít, Láñgúágé... líštš thé láñgúágéš Fílémíñt špéákš, éáçh ñáméd íñ ítš ówñ wórdš: Éñglíšh, Déútšçh, Fráñçáíš áñd Éšpáñól. Çhóóšé óñé áñd préšš ÓK: Fílémíñt kéépš thé çhóíçé áñd šhówš ítš wíñdówš áñd méššágéš íñ thát láñgúágé fróm ítš ñéxt štárt; thé wíñdówš ópéñ ñów kéép théír wórdš úñtíl théñ. Çáñçél léávéš thé láñgúágé áš ít wáš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>The choice is the setting Language in Filemint&apos;s settings file; once it is made, Filemint no longer follows your desktop&apos;s language.</source>
        <translation>[Thé çhóíçé íš thé šéttíñg Láñgúágé íñ Fílémíñt&apos;š šéttíñgš fílé; óñçé ít íš mádé, Fílémíñt ñó lóñgér fóllówš ýóúr déšktóp&apos;š láñgúágé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmé]</translation>
    </message>
    <message>
        <source>Filemint keeps the changes it stores in the database itself, in a table named filemint_history, which no table list shows. It is made at the first change Filemint stores, so opening a database never changes it. Only changes made with Filemint are kept; the newest 10000 changes of each database are kept (the setting History/KeepChanges changes the number, 0 keeps none). On a server, the table is made by the first user who may make tables there (usually the database&apos;s owner) and is theirs: other users&apos; changes are stored all the same, but kept for Undo only where the owner lets them write and read that table.</source>
        <translation>[Fílémíñt kéépš thé çháñgéš ít štóréš íñ thé dátábášé ítšélf, íñ á táblé ñáméd fílémíñt_híštórý, whíçh ñó táblé líšt šhówš. Ít íš mádé át thé fíršt çháñgé Fílémíñt štóréš, šó ópéñíñg á dátábášé ñévér çháñgéš ít. Óñlý çháñgéš mádé wíth Fílémíñt áré képt; thé ñéwéšt 10000 çháñgéš óf éáçh dátábášé áré képt (thé šéttíñg Híštórý/KéépÇháñgéš çháñgéš thé ñúmbér, 0 kéépš ñóñé). Óñ á šérvér, thé táblé íš mádé bý thé fíršt úšér whó máý máké tábléš théré (úšúállý thé dátábášé&apos;š ówñér) áñd íš théírš: óthér úšérš&apos; çháñgéš áré štóréd áll thé šámé, bút képt fór Úñdó óñlý whéré thé ówñér létš thém wríté áñd réád thát táblé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>The sheet is read once, when the window opens: its rows are kept in a temporary file (in the system&apos;s temporary folder; about 100 MB for a sheet of a million rows of eight columns) until the window closes, and Import stores them as they were then, even if the file has changed since. Where the temporary folder has no room for them, Import reads the file again.</source>
        <translation>[Thé šhéét íš réád óñçé, whéñ thé wíñdów ópéñš: ítš rówš áré képt íñ á témpórárý fílé (íñ thé šýštém&apos;š témpórárý fóldér; ábóút 100 MB fór á šhéét óf á míllíóñ rówš óf éíght çólúmñš) úñtíl thé wíñdów çlóšéš, áñd Ímpórt štóréš thém áš théý wéré théñ, évéñ íf thé fílé háš çháñgéd šíñçé. Whéré thé témpórárý fóldér háš ñó róóm fór thém, Ímpórt réádš thé fílé ágáíñ. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Join Tables</source>
        <translation>[Jóíñ Tábléš lór]</translation>
    </message>
    <message>
        <source>join, join tables, two tables, combine, relation, customer, order, match, related records</source>
        <translation>[jóíñ, jóíñ tábléš, twó tábléš, çómbíñé, rélátíóñ, çúštómér, órdér, mátçh, rélátéd réçórdš lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>Join Tables in the record window&apos;s DataBase menu shows each record of the current table together with the matching record of a second table: an order with its customer&apos;s name and address.</source>
        <translation>[Jóíñ Tábléš íñ thé réçórd wíñdów&apos;š DátáBášé méñú šhówš éáçh réçórd óf thé çúrréñt táblé tógéthér wíth thé mátçhíñg réçórd óf á šéçóñd táblé: áñ órdér wíth ítš çúštómér&apos;š ñámé áñd áddréšš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>Choose the second table, the field of the current table and the field of the second table whose values must be equal (for example Orders&apos; Cust and Customers&apos; ID). Numbers match numbers and texts match texts; two fields of different kinds are refused with a message. Choose &quot;Only records with a match&quot; to see only the records that have a partner, or &quot;All records&quot; to see every record of the current table, with the second table&apos;s fields empty where there is none. A record with two partners shows twice, once with each.</source>
        <translation>[Çhóóšé thé šéçóñd táblé, thé fíéld óf thé çúrréñt táblé áñd thé fíéld óf thé šéçóñd táblé whóšé válúéš múšt bé éqúál (fór éxámplé Órdérš&apos; Çúšt áñd Çúštómérš&apos; ÍD). Ñúmbérš mátçh ñúmbérš áñd téxtš mátçh téxtš; twó fíéldš óf dífféréñt kíñdš áré réfúšéd wíth á méššágé. Çhóóšé &quot;Óñlý réçórdš wíth á mátçh&quot; tó šéé óñlý thé réçórdš thát hávé á pártñér, ór &quot;Áll réçórdš&quot; tó šéé évérý réçórd óf thé çúrréñt táblé, wíth thé šéçóñd táblé&apos;š fíéldš émptý whéré théré íš ñóñé. Á réçórd wíth twó pártñérš šhówš twíçé, óñçé wíth éáçh. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>The record window then shows the current table&apos;s fields and after them the second table&apos;s, each labelled with its table&apos;s name, as &quot;Customers.Name&quot;. The second table&apos;s fields are shown only: typing into one says so in the status bar. The status bar says &quot;Joined with Customers&quot; while the join is in force.</source>
        <translation>[Thé réçórd wíñdów théñ šhówš thé çúrréñt táblé&apos;š fíéldš áñd áftér thém thé šéçóñd táblé&apos;š, éáçh lábélléd wíth ítš táblé&apos;š ñámé, áš &quot;Çúštómérš.Ñámé&quot;. Thé šéçóñd táblé&apos;š fíéldš áré šhówñ óñlý: týpíñg íñtó óñé šáýš šó íñ thé štátúš bár. Thé štátúš bár šáýš &quot;Jóíñéd wíth Çúštómérš&quot; whílé thé jóíñ íš íñ fórçé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Query looks up over the fields of both tables, and Sort Records orders by them; the join stays in force. The table list, the labels, the custom page and the CSV, xlsx and ods exports take the joined records, with the second table&apos;s fields named as in the record window (&quot;Customers.Name&quot;).</source>
        <translation>[Qúérý lóókš úp óvér thé fíéldš óf bóth tábléš, áñd Šórt Réçórdš órdérš bý thém; thé jóíñ štáýš íñ fórçé. Thé táblé líšt, thé lábélš, thé çúštóm págé áñd thé ÇŠV, xlšx áñd ódš éxpórtš táké thé jóíñéd réçórdš, wíth thé šéçóñd táblé&apos;š fíéldš ñáméd áš íñ thé réçórd wíñdów (&quot;Çúštómérš.Ñámé&quot;). lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>The join stays until you choose another table or choose No Join in the same window.</source>
        <translation>[Thé jóíñ štáýš úñtíl ýóú çhóóšé áñóthér táblé ór çhóóšé Ñó Jóíñ íñ thé šámé wíñdów. lórém ípsúm dólór sít àmét lórém]</translation>
    </message>
    <message>
        <source>What you are typing is never replaced: while you type into a record, the window leaves it as it is. When another user changed the record meanwhile, Save Change keeps their changes to the fields you did not type into and stores yours beside them; the status bar says which fields were merged. Where both of you changed the same field, Save Change shows your value, theirs and the value you both started from, and asks which to keep: Yes keeps yours, No keeps theirs, Cancel goes back to your typing and stores nothing. However often the other user saves, the merge is never given up: while it is stored, their next save waits for it, and if they change the field again while you decide, you are asked again with their newest value.</source>
        <translation>[Whát ýóú áré týpíñg íš ñévér répláçéd: whílé ýóú týpé íñtó á réçórd, thé wíñdów léávéš ít áš ít íš. Whéñ áñóthér úšér çháñgéd thé réçórd méáñwhílé, Šávé Çháñgé kéépš théír çháñgéš tó thé fíéldš ýóú díd ñót týpé íñtó áñd štóréš ýóúrš béšídé thém; thé štátúš bár šáýš whíçh fíéldš wéré mérgéd. Whéré bóth óf ýóú çháñgéd thé šámé fíéld, Šávé Çháñgé šhówš ýóúr válúé, théírš áñd thé válúé ýóú bóth štártéd fróm, áñd áškš whíçh tó kéép: Ýéš kéépš ýóúrš, Ñó kéépš théírš, Çáñçél góéš báçk tó ýóúr týpíñg áñd štóréš ñóthíñg. Hówévér óftéñ thé óthér úšér šávéš, thé mérgé íš ñévér gívéñ úp: whílé ít íš štóréd, théír ñéxt šávé wáítš fór ít, áñd íf théý çháñgé thé fíéld ágáíñ whílé ýóú déçídé, ýóú áré áškéd ágáíñ wíth théír ñéwéšt válúé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>To change a value, select its cell and type (or press F2), then press Enter or move to another cell: the value is checked and stored as Save Change in the record window stores it, with the same messages. Escape takes back what you typed into the cell. Enter in a cell you are typing into only stores the value and goes down to the next row, as in a spreadsheet (a value that is refused keeps you in its cell); Enter on a cell you are not typing into shows its record. Ctrl+C copies the selected cells as text with tabs between the columns, ready to paste into a spreadsheet. A screen reader says the field name with each cell&apos;s value.</source>
        <translation>[Tó çháñgé á válúé, šéléçt ítš çéll áñd týpé (ór préšš F2), théñ préšš Éñtér ór móvé tó áñóthér çéll: thé válúé íš çhéçkéd áñd štóréd áš Šávé Çháñgé íñ thé réçórd wíñdów štóréš ít, wíth thé šámé méššágéš. Éšçápé tákéš báçk whát ýóú týpéd íñtó thé çéll. Éñtér íñ á çéll ýóú áré týpíñg íñtó óñlý štóréš thé válúé áñd góéš dówñ tó thé ñéxt rów, áš íñ á špréádšhéét (á válúé thát íš réfúšéd kéépš ýóú íñ ítš çéll); Éñtér óñ á çéll ýóú áré ñót týpíñg íñtó šhówš ítš réçórd. Çtrl+Ç çópíéš thé šéléçtéd çéllš áš téxt wíth tábš bétwééñ thé çólúmñš, réádý tó pášté íñtó á špréádšhéét. Á šçrééñ réádér šáýš thé fíéld ñámé wíth éáçh çéll&apos;š válúé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét ]</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Filemint Help</source>
        <translation>[Fílémíñt Hélp lóré]</translation>
    </message>
    <message>
        <source>Type a word and press Enter</source>
        <translation>[Týpé á wórd áñd préšš Éñtér lórém ípsú]</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>[Hélp tópíçš lór]</translation>
    </message>
    <message>
        <source>Topic text</source>
        <translation>[Tópíç téxt lór]</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>[&amp;Cóñtéñtš ló]</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>[&amp;Séárçh: ló]</translation>
    </message>
    <message>
        <source>No topic contains &quot;%1&quot;.</source>
        <translation>[Ñó tópíç çóñtáíñš &quot;%1&quot;. lórém íp]</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>record %1</source>
        <extracomment>%1 is the record&apos;s id, %2 its first values</extracomment>
        <translation>[réçórd %1 ló]</translation>
    </message>
    <message>
        <source>record %1 (%2)</source>
        <translation>[réçórd %1 (%2) lóré]</translation>
    </message>
</context>
<context>
    <name>ImportCsvWindow</name>
    <message>
        <source>Not imported</source>
        <translation>[Ñót ímpórtéd lóré]</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>[Téxt l]</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>[Mémó l]</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>[Lóñg l]</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>[Íñtégér ló]</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>[Býté l]</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>[Dóúblé l]</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>[Šíñglé l]</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>[Çúrréñçý ló]</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>[Dáté l]</translation>
    </message>
    <message>
        <source>Yes/No</source>
        <translation>[Ýéš/Ñó l]</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>[Óthér l]</translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation>[ÚTF-8 wíth býté-órdér márk lórém íps]</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>[táb ]</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>[šémíçólóñ lór]</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>[çómmá l]</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>[Ímpórt Špréádšhéét lórém ]</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>[Ímpórt ÇŠV lór]</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>[Š&amp;héét: l]</translation>
    </message>
    <message>
        <source>&amp;Add them to the current table (no table is chosen)</source>
        <translation>[&amp;Add thém tó thé çúrréñt táblé (ñó táblé íš çhóšéñ) lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>&amp;Add them to the table %1</source>
        <translation>[&amp;Add thém tó thé táblé %1 lórém íp]</translation>
    </message>
    <message>
        <source>&amp;Add them to the table %1 (you may not add records to it)</source>
        <translation>[&amp;Add thém tó thé táblé %1 (ýóú máý ñót ádd réçórdš tó ít) lórém ípsúm dólór sít]</translation>
    </message>
    <message>
        <source>&amp;New table:</source>
        <translation>[&amp;Néw táblé: lór]</translation>
    </message>
    <message>
        <source>&amp;Store the good records and list the bad ones</source>
        <translation>[&amp;Stóré thé góód réçórdš áñd líšt thé bád óñéš lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>[&amp;Impórt l]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çáñçél l]</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>[Çólúmñ l]</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>[Fíéld l]</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>[Týpé l]</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>[Léñgth l]</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>[Ímpórtéd ló]</translation>
    </message>
    <message>
        <source>%1, sheet %2: %3</source>
        <translation>[%1, šhéét %2: %3 lóré]</translation>
    </message>
    <message>
        <source>%1: %2, %3, fields separated by %4</source>
        <translation>[%1: %2, %3, fíéldš šépárátéd bý %4 lórém ípsúm]</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>[Réádíñg %1... lóré]</translation>
    </message>
    <message>
        <source>Choose where the records go: into the table %1, or into a new table.</source>
        <translation>[Çhóóšé whéré thé réçórdš gó: íñtó thé táblé %1, ór íñtó á ñéw táblé. lórém ípsúm dólór sít àmét]</translation>
    </message>
    <message>
        <source>Not imported (counter)</source>
        <translation>[Ñót ímpórtéd (çóúñtér) lórém íp]</translation>
    </message>
    <message>
        <source>Columns that match no field and are not imported: %1</source>
        <translation>[Çólúmñš thát mátçh ñó fíéld áñd áré ñót ímpórtéd: %1 lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>Type a name for the new table.</source>
        <translation>[Týpé á ñámé fór thé ñéw táblé. lórém ípsúm]</translation>
    </message>
    <message>
        <source>A table named %1 already exists. Type another name for the new table.</source>
        <translation>[Á táblé ñáméd %1 álréádý éxíštš. Týpé áñóthér ñámé fór thé ñéw táblé. lórém ípsúm dólór sít àmét]</translation>
    </message>
    <message>
        <source>The length of the text field %1 must be 1 to 255.</source>
        <translation>[Thé léñgth óf thé téxt fíéld %1 múšt bé 1 tó 255. lórém ípsúm dólór ]</translation>
    </message>
    <message>
        <source>No column is chosen for import.</source>
        <translation>[Ñó çólúmñ íš çhóšéñ fór ímpórt. lórém ípsúm]</translation>
    </message>
    <message>
        <source>No column of the file matches a field of %1.</source>
        <translation>[Ñó çólúmñ óf thé fílé mátçhéš á fíéld óf %1. lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>These columns match no field of %1 and are not imported: %2.
Import the other columns?</source>
        <translation>[Théšé çólúmñš mátçh ñó fíéld óf %1 áñd áré ñót ímpórtéd: %2. lórém ípsúm dólór sít 
Ímpórt thé óthér çólúmñš? lórém íps]</translation>
    </message>
    <message>
        <source>Comparing %1 with the records of %2...</source>
        <translation>[Çómpáríñg %1 wíth thé réçórdš óf %2... lórém ípsúm d]</translation>
    </message>
    <message>
        <source>1 record of %1 is equal to a record already in %2.
Store them too? Yes stores them, No leaves them out, Cancel stores nothing.</source>
        <translation>[1 réçórd óf %1 íš éqúál tó á réçórd álréádý íñ %2. lórém ípsúm dólór 
Štóré thém tóó? Ýéš štóréš thém, Ñó léávéš thém óút, Çáñçél štóréš ñóthíñg. lórém ípsúm dólór sít àmét ló]</translation>
    </message>
    <message>
        <source>%3 records of %1 are equal to records already in %2.
Store them too? Yes stores them, No leaves them out, Cancel stores nothing.</source>
        <translation>[%3 réçórdš óf %1 áré éqúál tó réçórdš álréádý íñ %2. lórém ípsúm dólór s
Štóré thém tóó? Ýéš štóréš thém, Ñó léávéš thém óút, Çáñçél štóréš ñóthíñg. lórém ípsúm dólór sít àmét ló]</translation>
    </message>
    <message>
        <source>Importing records into %1...</source>
        <translation>[Ímpórtíñg réçórdš íñtó %1... lórém ípsú]</translation>
    </message>
    <message>
        <source>%1 imported from %2 into %3.</source>
        <translation>[%1 ímpórtéd fróm %2 íñtó %3. lórém íps]</translation>
    </message>
    <message>
        <source>1 record equal to one already there was left out.</source>
        <translation>[1 réçórd éqúál tó óñé álréádý théré wáš léft óút. lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>%1 records equal to records already there were left out.</source>
        <translation>[%1 réçórdš éqúál tó réçórdš álréádý théré wéré léft óút. lórém ípsúm dólór sít]</translation>
    </message>
    <message>
        <source>1 record was not stored; the window lists it.</source>
        <translation>[1 réçórd wáš ñót štóréd; thé wíñdów líštš ít. lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>%1 records were not stored; the window lists them.</source>
        <translation>[%1 réçórdš wéré ñót štóréd; thé wíñdów líštš thém. lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>The import of %1 was cancelled; nothing was stored.</source>
        <translation>[Thé ímpórt óf %1 wáš çáñçélléd; ñóthíñg wáš štóréd. lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>
(and %1 more)</source>
        <translation>[
(áñd %1 móré) lóré]</translation>
    </message>
    <message>
        <source>The records of %1 listed above were not stored; the others were.</source>
        <translation>[Thé réçórdš óf %1 líštéd ábóvé wéré ñót štóréd; thé óthérš wéré. lórém ípsúm dólór sít àm]</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>[Çlóšé l]</translation>
    </message>
</context>
<context>
    <name>JoinTablesWindow</name>
    <message>
        <source>Join Tables</source>
        <translation>[Jóíñ Tábléš lór]</translation>
    </message>
    <message>
        <source>&amp;Join %1 with</source>
        <translation>[&amp;Jóíñ %1 wíth lór]</translation>
    </message>
    <message>
        <source>&amp;Field of %1</source>
        <translation>[&amp;Fíéld óf %1 lór]</translation>
    </message>
    <message>
        <source>&amp;Only records with a match</source>
        <translation>[&amp;Oñlý réçórdš wíth á mátçh lórém íps]</translation>
    </message>
    <message>
        <source>&amp;All records of %1</source>
        <translation>[&amp;All réçórdš óf %1 lórém]</translation>
    </message>
    <message>
        <source>&amp;No Join</source>
        <translation>[&amp;Nó Jóíñ ló]</translation>
    </message>
    <message>
        <source>Field of %1 &amp;equal to it</source>
        <translation>[Fíéld óf %1 &amp;eqúál tó ít lórém íp]</translation>
    </message>
    <message>
        <source>%1 is a %2 field and %3.%4 a %5 field: a join matches numbers with numbers and texts with texts. Choose two fields of one kind.</source>
        <translation>[%1 íš á %2 fíéld áñd %3.%4 á %5 fíéld: á jóíñ mátçhéš ñúmbérš wíth ñúmbérš áñd téxtš wíth téxtš. Çhóóšé twó fíéldš óf óñé kíñd. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít]</translation>
    </message>
    <message>
        <source>No record of %1 has a match in %2.</source>
        <translation>[Ñó réçórd óf %1 háš á mátçh íñ %2. lórém ípsúm ]</translation>
    </message>
    <message>
        <source>The database has no other table to join %1 with.</source>
        <translation>[Thé dátábášé háš ñó óthér táblé tó jóíñ %1 wíth. lórém ípsúm dólór ]</translation>
    </message>
</context>
<context>
    <name>LabelBarcode</name>
    <message>
        <source>Text</source>
        <extracomment>A label line printed as plain text, not as a barcode.</extracomment>
        <translation>[Téxt l]</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>[QR Çódé ló]</translation>
    </message>
    <message>
        <source>Record %1: the value &quot;%2&quot; of %3 cannot be printed as %4 (%5).</source>
        <translation>[Réçórd %1: thé válúé &quot;%2&quot; óf %3 çáññót bé príñtéd áš %4 (%5). lórém ípsúm dólór sít]</translation>
    </message>
    <message>
        <source>a text line is no barcode</source>
        <translation>[á téxt líñé íš ñó bárçódé lórém íps]</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>[thé válúé íš émptý lórém ]</translation>
    </message>
    <message>
        <source>an EAN-13 has 12 or 13 digits</source>
        <translation>[áñ ÉÁÑ-13 háš 12 ór 13 dígítš lórém ípsúm]</translation>
    </message>
    <message>
        <source>no memory for the barcode</source>
        <translation>[ñó mémórý fór thé bárçódé lórém íps]</translation>
    </message>
</context>
<context>
    <name>LabelReport</name>
    <message>
        <source>labels</source>
        <extracomment>What is printed, after the table&apos;s name: in the print question and the proposed file name (&quot;Customers labels.pdf&quot;).</extracomment>
        <translation>[lábélš l]</translation>
    </message>
    <message>
        <source>Printing the labels...</source>
        <translation>[Príñtíñg thé lábélš... lórém íp]</translation>
    </message>
    <message>
        <source>Label %1 starts at column %2; the page holds %3.
Its lines go on the next line.
Fewer labels across, less spacing or landscape in Printer SetUp make the labels fit.</source>
        <translation>[Lábél %1 štártš át çólúmñ %2; thé págé hóldš %3. lórém ípsúm dólór
Ítš líñéš gó óñ thé ñéxt líñé. lórém ípsúm
Féwér lábélš áçróšš, léšš špáçíñg ór láñdšçápé íñ Príñtér ŠétÚp máké thé lábélš fít. lórém ípsúm dólór sít àmét lórém ]</translation>
    </message>
</context>
<context>
    <name>LabelStock</name>
    <message>
        <source>%1 %2 (as %3)</source>
        <translation>[%1 %2 (áš %3) lór]</translation>
    </message>
</context>
<context>
    <name>LabelStockChooser</name>
    <message>
        <source>Character cells (the Label Report settings)</source>
        <translation>[Çháráçtér çéllš (thé Lábél Répórt šéttíñgš) lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>Label &amp;stock :</source>
        <translation>[Lábél &amp;stóçk : lóré]</translation>
    </message>
    <message>
        <source>N&amp;umber :</source>
        <translation>[Ñ&amp;umbér : ló]</translation>
    </message>
    <message>
        <source>S&amp;heet :</source>
        <translation>[Š&amp;héét : ló]</translation>
    </message>
    <message>
        <source>S&amp;tart at label</source>
        <translation>[Š&amp;tárt át lábél lórém]</translation>
    </message>
    <message>
        <source>Close up &amp;empty lines</source>
        <translation>[Çlóšé úp &amp;emptý líñéš lórém í]</translation>
    </message>
    <message>
        <source>&amp;Offset across</source>
        <translation>[&amp;Offšét áçróšš lóré]</translation>
    </message>
    <message>
        <source>do&amp;wn</source>
        <extracomment>After &quot;Offset across&quot;: the offset downwards.</extracomment>
        <translation>[dó&amp;wñ l]</translation>
    </message>
    <message>
        <source>&amp;Alignment Page</source>
        <translation>[&amp;Alígñméñt Págé lórém]</translation>
    </message>
    <message>
        <source>All makers</source>
        <translation>[Áll mákérš lór]</translation>
    </message>
    <message>
        <source>No label stock is installed (the package glabels-data); labels print in character cells.</source>
        <translation>[Ñó lábél štóçk íš íñštálléd (thé páçkágé glábélš-dátá); lábélš príñt íñ çháráçtér çéllš. lórém ípsúm dólór sít àmét lórém í]</translation>
    </message>
    <message>
        <source>mm for PDF files</source>
        <translation>[mm fór PDF fíléš lórém]</translation>
    </message>
    <message>
        <source>mm for %1</source>
        <translation>[mm fór %1 ló]</translation>
    </message>
    <message>
        <source>Labels print in character cells, as the Label Report settings say.</source>
        <translation>[Lábélš príñt íñ çháráçtér çéllš, áš thé Lábél Répórt šéttíñgš šáý. lórém ípsúm dólór sít àmé]</translation>
    </message>
    <message>
        <source>%1 labels (%2) of %3 x %4 %5 on %6 paper</source>
        <translation>[%1 lábélš (%2) óf %3 x %4 %5 óñ %6 pápér lórém ípsúm d]</translation>
    </message>
</context>
<context>
    <name>LanguageWindow</name>
    <message>
        <source>Language</source>
        <translation>[Láñgúágé ló]</translation>
    </message>
    <message>
        <source>The language of the windows:</source>
        <translation>[Thé láñgúágé óf thé wíñdówš: lórém ípsú]</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>[ÓK ]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çáñçél l]</translation>
    </message>
    <message>
        <source>Filemint speaks %1 from its next start.</source>
        <translation>[Fílémíñt špéákš %1 fróm ítš ñéxt štárt. lórém ípsúm dó]</translation>
    </message>
</context>
<context>
    <name>LookupCount</name>
    <message>
        <source>Look-up</source>
        <translation>[Lóók-úp ló]</translation>
    </message>
    <message>
        <source>Look-up: %1 of %2</source>
        <translation>[Lóók-úp: %1 óf %2 lórém]</translation>
    </message>
    <message>
        <source>Sorted by %1</source>
        <translation>[Šórtéd bý %1 lór]</translation>
    </message>
    <message>
        <source>%1, sorted by %2</source>
        <translation>[%1, šórtéd bý %2 lórém]</translation>
    </message>
    <message>
        <source>Joined with %1, look-up: %2 of %3</source>
        <translation>[Jóíñéd wíth %1, lóók-úp: %2 óf %3 lórém ípsúm]</translation>
    </message>
    <message>
        <source>Joined with %1</source>
        <translation>[Jóíñéd wíth %1 lóré]</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Minimize Active Form</source>
        <translation>[Míñímízé Áçtívé Fórm lórém í]</translation>
    </message>
    <message>
        <source>Open selected form</source>
        <translation>[Ópéñ šéléçtéd fórm lórém ]</translation>
    </message>
    <message>
        <source>Create a new DataBase</source>
        <translation>[Çréáté á ñéw DátáBášé lórém í]</translation>
    </message>
    <message>
        <source>Create a New Table</source>
        <translation>[Çréáté á Ñéw Táblé lórém ]</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>[Çréáté Répórt lóré]</translation>
    </message>
    <message>
        <source>Browse Records</source>
        <translation>[Brówšé Réçórdš lórém]</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>[Ádd Réçórd lór]</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>[Çháñgé Réçórd lóré]</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>[Príñtér Šétúp lóré]</translation>
    </message>
    <message>
        <source>Filemint Help</source>
        <translation>[Fílémíñt Hélp lóré]</translation>
    </message>
    <message>
        <source>&amp;DataBase</source>
        <translation>[&amp;DátáBášé ló]</translation>
    </message>
    <message>
        <source>Create Data&amp;base</source>
        <translation>[Çréáté Dátá&amp;bášé lórém]</translation>
    </message>
    <message>
        <source>C&amp;hoose Table</source>
        <translation>[Ç&amp;hóóšé Táblé lóré]</translation>
    </message>
    <message>
        <source>C&amp;reate Table</source>
        <translation>[Ç&amp;réáté Táblé lóré]</translation>
    </message>
    <message>
        <source>&amp;Delete Table</source>
        <translation>[&amp;Délété Táblé lóré]</translation>
    </message>
    <message>
        <source>&amp;Add Record</source>
        <translation>[&amp;Add Réçórd lór]</translation>
    </message>
    <message>
        <source>&amp;Change Record</source>
        <translation>[&amp;Cháñgé Réçórd lóré]</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <extracomment>a verb: look up records</extracomment>
        <translation>[&amp;Qúérý l]</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>[&amp;Brówšé l]</translation>
    </message>
    <message>
        <source>D&amp;elete Record</source>
        <translation>[D&amp;elété Réçórd lóré]</translation>
    </message>
    <message>
        <source>&amp;SetUp</source>
        <translation>[&amp;SétÚp l]</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>[É&amp;xít l]</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>[&amp;Répórtš ló]</translation>
    </message>
    <message>
        <source>&amp;Custom Page</source>
        <translation>[&amp;Cúštóm Págé lór]</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>[&amp;Lábélš l]</translation>
    </message>
    <message>
        <source>&amp;Table List</source>
        <translation>[&amp;Táblé Líšt lór]</translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation>[&amp;Príñtér ló]</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>[Príñtér &amp;Sétúp lóré]</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>[&amp;Víéw l]</translation>
    </message>
    <message>
        <source>Show &amp;All Records</source>
        <translation>[Šhów &amp;All Réçórdš lórém]</translation>
    </message>
    <message>
        <source>S&amp;ort Records...</source>
        <translation>[Š&amp;ort Réçórdš... lórém]</translation>
    </message>
    <message>
        <source>&amp;Table View</source>
        <translation>[&amp;Táblé Víéw lór]</translation>
    </message>
    <message>
        <source>Sa&amp;ve Look-up...</source>
        <translation>[Šá&amp;vé Lóók-úp... lórém]</translation>
    </message>
    <message>
        <source>Saved &amp;Look-ups...</source>
        <translation>[Šávéd &amp;Lóók-úpš... lórém ]</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>[&amp;Hélp l]</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>[&amp;Cóñtéñtš ló]</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>[&amp;Séárçh l]</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>[&amp;Abóút l]</translation>
    </message>
    <message>
        <source>E&amp;xchange</source>
        <translation>[É&amp;xçháñgé ló]</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>[&amp;Impórt ÇŠV... lóré]</translation>
    </message>
    <message>
        <source>Import Sp&amp;readsheet...</source>
        <translation>[Ímpórt Šp&amp;réádšhéét... lórém í]</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>[&amp;Expórt ÇŠV... lóré]</translation>
    </message>
    <message>
        <source>Export &amp;Spreadsheet...</source>
        <translation>[Éxpórt &amp;Spréádšhéét... lórém í]</translation>
    </message>
    <message>
        <source>Connect to &amp;Server...</source>
        <translation>[Çóññéçt tó &amp;Sérvér... lórém í]</translation>
    </message>
    <message>
        <source>Copy DataBase to Server...</source>
        <translation>[Çópý DátáBášé tó Šérvér... lórém íps]</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>[&amp;Edít l]</translation>
    </message>
    <message>
        <source>&amp;Restore a Safety Copy...</source>
        <translation>[&amp;Réštóré á Šáfétý Çópý... lórém íps]</translation>
    </message>
    <message>
        <source>&amp;Deleted Records...</source>
        <translation>[&amp;Délétéd Réçórdš... lórém ]</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>[&amp;Láñgúágé... lór]</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>[&amp;Táblé l]</translation>
    </message>
    <message>
        <source>Change &amp;Table...</source>
        <translation>[Çháñgé &amp;Táblé... lórém]</translation>
    </message>
    <message>
        <source>Current Directory :</source>
        <translation>[Çúrréñt Díréçtórý : lórém í]</translation>
    </message>
    <message>
        <source>DataBase :</source>
        <translation>[DátáBášé : lór]</translation>
    </message>
</context>
<context>
    <name>MenuBuilder</name>
    <message>
        <source>&amp;Window</source>
        <translation>[&amp;Wíñdów l]</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>OK</source>
        <translation>[ÓK ]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çáñçél l]</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>[&amp;Yéš ]</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>[&amp;Nó ]</translation>
    </message>
</context>
<context>
    <name>NetworkShareWarning</name>
    <message>
        <source>%1 is on a network share (%2).

A database file used over a network can be damaged when the connection drops during a change, or when two computers change it at once, since the network does not always keep the file&apos;s locks.

To share a database safely, keep it on a database server: Exchange, Copy DataBase to Server... copies this file to one.</source>
        <translation>[%1 íš óñ á ñétwórk šháré (%2). lórém ípsú

Á dátábášé fílé úšéd óvér á ñétwórk çáñ bé dámágéd whéñ thé çóññéçtíóñ drópš dúríñg á çháñgé, ór whéñ twó çómpútérš çháñgé ít át óñçé, šíñçé thé ñétwórk dóéš ñót álwáýš kéép thé fílé&apos;š lóçkš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ípsúm dólór sít

Tó šháré á dátábášé šáfélý, kéép ít óñ á dátábášé šérvér: Éxçháñgé, Çópý DátáBášé tó Šérvér... çópíéš thíš fílé tó óñé. lórém ípsúm dólór sít àmét lórém ípsúm dólór sí]</translation>
    </message>
    <message>
        <source>Network Share</source>
        <translation>[Ñétwórk Šháré lóré]</translation>
    </message>
</context>
<context>
    <name>PaperPageDevice</name>
    <message>
        <source>no file name</source>
        <translation>[ñó fílé ñámé lóré]</translation>
    </message>
    <message>
        <source>the pages could not be started</source>
        <translation>[thé págéš çóúld ñót bé štártéd lórém ípsúm]</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>[á ñéw págé çóúld ñót bé štártéd lórém ípsúm]</translation>
    </message>
    <message>
        <source>the pages could not be ended</source>
        <translation>[thé págéš çóúld ñót bé éñdéd lórém ípsú]</translation>
    </message>
    <message>
        <source>printer %1</source>
        <translation>[príñtér %1 lór]</translation>
    </message>
    <message>
        <source>lp cannot be run</source>
        <translation>[lp çáññót bé rúñ lórém]</translation>
    </message>
    <message>
        <source>lp gave no reason</source>
        <translation>[lp gávé ñó réášóñ lórém ]</translation>
    </message>
</context>
<context>
    <name>PasswordKeyring</name>
    <message>
        <source>The desktop keyring did not answer.</source>
        <translation>[Thé déšktóp kéýríñg díd ñót áñšwér. lórém ípsúm d]</translation>
    </message>
    <message>
        <source>No desktop keyring answers.</source>
        <translation>[Ñó déšktóp kéýríñg áñšwérš. lórém ípsú]</translation>
    </message>
    <message>
        <source>The desktop keyring refused access.</source>
        <translation>[Thé déšktóp kéýríñg réfúšéd áççéšš. lórém ípsúm d]</translation>
    </message>
    <message>
        <source>The desktop keyring failed: %1</source>
        <translation>[Thé déšktóp kéýríñg fáíléd: %1 lórém ípsúm]</translation>
    </message>
</context>
<context>
    <name>PrintDestination</name>
    <message>
        <source>Print to File</source>
        <translation>[Príñt tó Fílé lóré]</translation>
    </message>
    <message>
        <source>Filemint report</source>
        <translation>[Fílémíñt répórt lórém]</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>[PDF fíléš (*.pdf) lórém ]</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>[%1 álréádý éxíštš. lórém 
Dó ýóú wáñt tó répláçé ít? lórém íps]</translation>
    </message>
    <message>
        <source>Print %1 on the printer %2?</source>
        <translation>[Príñt %1 óñ thé príñtér %2? lórém íps]</translation>
    </message>
    <message>
        <source>
The printer %1 is set up for %2 paper; these sheets are %3. Put %3 sheets in first.</source>
        <translation>[
Thé príñtér %1 íš šét úp fór %2 pápér; théšé šhéétš áré %3. Pút %3 šhéétš íñ fíršt. lórém ípsúm dólór sít àmét lóré]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>[Príñt l]</translation>
    </message>
</context>
<context>
    <name>PrintError</name>
    <message>
        <source>The PDF file cannot be created</source>
        <translation>[Thé PDF fílé çáññót bé çréátéd lórém ípsúm]</translation>
    </message>
    <message>
        <source>The PDF file cannot be written</source>
        <translation>[Thé PDF fílé çáññót bé wríttéñ lórém ípsúm]</translation>
    </message>
    <message>
        <source>The printer did not take the job</source>
        <translation>[Thé príñtér díd ñót táké thé jób lórém ípsúm ]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>[%1: %2 l]</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>[%1: %2 (%3) ló]</translation>
    </message>
</context>
<context>
    <name>PrintProgress</name>
    <message>
        <source>Cancel</source>
        <translation>[Çáñçél l]</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>[Príñtíñg ló]</translation>
    </message>
</context>
<context>
    <name>PrinterDialog</name>
    <message>
        <source>Printer Setup</source>
        <translation>[Príñtér Šétúp lóré]</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 record</source>
        <translation>[%1 réçórd ló]</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>[%1 réçórdš lór]</translation>
    </message>
    <message>
        <source>%1 table</source>
        <translation>[%1 táblé ló]</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <translation>[%1 tábléš ló]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çáñçél l]</translation>
    </message>
</context>
<context>
    <name>ReadProgress</name>
    <message>
        <source>Reading records...</source>
        <translation>[Réádíñg réçórdš... lórém ]</translation>
    </message>
    <message>
        <source>Reading records</source>
        <translation>[Réádíñg réçórdš lórém]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çáñçél l]</translation>
    </message>
</context>
<context>
    <name>RecordTableModel</name>
    <message>
        <source>%1: %2</source>
        <translation>[%1: %2 l]</translation>
    </message>
</context>
<context>
    <name>RecordUndo</name>
    <message>
        <source>Take back the addition of %1 in %2, made %3 by %4?</source>
        <translation>[Táké báçk thé áddítíóñ óf %1 íñ %2, mádé %3 bý %4? lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>Take back the addition of %1 in %2, made %3?</source>
        <translation>[Táké báçk thé áddítíóñ óf %1 íñ %2, mádé %3? lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>Take back the change of %1 in %2, made %3 by %4?</source>
        <translation>[Táké báçk thé çháñgé óf %1 íñ %2, mádé %3 bý %4? lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>Take back the change of %1 in %2, made %3?</source>
        <translation>[Táké báçk thé çháñgé óf %1 íñ %2, mádé %3? lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>Take back the deletion of %1 in %2, made %3 by %4?</source>
        <translation>[Táké báçk thé délétíóñ óf %1 íñ %2, mádé %3 bý %4? lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>Take back the deletion of %1 in %2, made %3?</source>
        <translation>[Táké báçk thé délétíóñ óf %1 íñ %2, mádé %3? lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>%1 has been changed since, by another user or another program: taking back the addition of it would lose their change, so it is left as it is.</source>
        <translation>[%1 háš bééñ çháñgéd šíñçé, bý áñóthér úšér ór áñóthér prógrám: tákíñg báçk thé áddítíóñ óf ít wóúld lóšé théír çháñgé, šó ít íš léft áš ít íš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét l]</translation>
    </message>
    <message>
        <source>%1 has been changed since, by another user or another program: taking back the change of it would lose their change, so it is left as it is.</source>
        <translation>[%1 háš bééñ çháñgéd šíñçé, bý áñóthér úšér ór áñóthér prógrám: tákíñg báçk thé çháñgé óf ít wóúld lóšé théír çháñgé, šó ít íš léft áš ít íš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét l]</translation>
    </message>
    <message>
        <source>%1 has been changed since, by another user or another program: taking back the deletion of it would lose their change, so it is left as it is.</source>
        <translation>[%1 háš bééñ çháñgéd šíñçé, bý áñóthér úšér ór áñóthér prógrám: tákíñg báçk thé délétíóñ óf ít wóúld lóšé théír çháñgé, šó ít íš léft áš ít íš. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét l]</translation>
    </message>
    <message>
        <source>Taken back: the addition of %1</source>
        <translation>[Tákéñ báçk: thé áddítíóñ óf %1 lórém ípsúm]</translation>
    </message>
    <message>
        <source>Taken back: the change of %1</source>
        <translation>[Tákéñ báçk: thé çháñgé óf %1 lórém ípsú]</translation>
    </message>
    <message>
        <source>Taken back: the deletion of %1</source>
        <translation>[Tákéñ báçk: thé délétíóñ óf %1 lórém ípsúm]</translation>
    </message>
    <message>
        <source>No stored change of %1 is left to take back.</source>
        <translation>[Ñó štóréd çháñgé óf %1 íš léft tó táké báçk. lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>[Úñdó l]</translation>
    </message>
</context>
<context>
    <name>ReportPrinted</name>
    <message>
        <source>1 page printed</source>
        <translation>[1 págé príñtéd lórém]</translation>
    </message>
    <message>
        <source>%1 pages printed</source>
        <translation>[%1 págéš príñtéd lórém]</translation>
    </message>
    <message>
        <source>1 page to %1</source>
        <translation>[1 págé tó %1 lór]</translation>
    </message>
    <message>
        <source>%1 pages to %2</source>
        <translation>[%1 págéš tó %2 lóré]</translation>
    </message>
</context>
<context>
    <name>ReportRun</name>
    <message>
        <source>Barcode</source>
        <translation>[Bárçódé ló]</translation>
    </message>
    <message>
        <source>Wider Than The Page</source>
        <translation>[Wídér Tháñ Thé Págé lórém í]</translation>
    </message>
    <message>
        <source>There are no records to print.</source>
        <translation>[Théré áré ñó réçórdš tó príñt. lórém ípsúm]</translation>
    </message>
    <message>
        <source>No Records</source>
        <translation>[Ñó Réçórdš lór]</translation>
    </message>
</context>
<context>
    <name>RestoreCopyWindow</name>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>[Réštóré á Šáfétý Çópý lórém í]</translation>
    </message>
    <message>
        <source>Safety copies of %1, newest first:</source>
        <translation>[Šáfétý çópíéš óf %1, ñéwéšt fíršt: lórém ípsúm ]</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>[Mádé l]</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>[Whý ]</translation>
    </message>
    <message>
        <source>Tables and records</source>
        <translation>[Tábléš áñd réçórdš lórém ]</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>[&amp;Réštóré ló]</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>[Çlóšé l]</translation>
    </message>
    <message>
        <source>no tables</source>
        <translation>[ñó tábléš lór]</translation>
    </message>
    <message>
        <source>(cannot be read: damaged)</source>
        <translation>[(çáññót bé réád: dámágéd) lórém íps]</translation>
    </message>
    <message>
        <source>Put %1 back as it was on %2?
The file as it is now is kept as a safety copy first.</source>
        <translation>[Pút %1 báçk áš ít wáš óñ %2? lórém íps
Thé fílé áš ít íš ñów íš képt áš á šáfétý çópý fíršt. lórém ípsúm dólór sí]</translation>
    </message>
</context>
<context>
    <name>SafetyCommands</name>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>[Réštóré á Šáfétý Çópý lórém í]</translation>
    </message>
    <message>
        <source>%1 is a database on a server: no safety copies exist there, as they are made of database files only.</source>
        <translation>[%1 íš á dátábášé óñ á šérvér: ñó šáfétý çópíéš éxíšt théré, áš théý áré mádé óf dátábášé fíléš óñlý. lórém ípsúm dólór sít àmét lórém ípsúm ]</translation>
    </message>
    <message>
        <source>No safety copies of %1 have been made yet.</source>
        <translation>[Ñó šáfétý çópíéš óf %1 hávé bééñ mádé ýét. lórém ípsúm dól]</translation>
    </message>
</context>
<context>
    <name>SafetyCopies</name>
    <message>
        <source>First open of the day</source>
        <translation>[Fíršt ópéñ óf thé dáý lórém í]</translation>
    </message>
    <message>
        <source>Before Delete Table</source>
        <translation>[Béfóré Délété Táblé lórém í]</translation>
    </message>
    <message>
        <source>Before an import into a table</source>
        <translation>[Béfóré áñ ímpórt íñtó á táblé lórém ípsúm]</translation>
    </message>
    <message>
        <source>Before a restore</source>
        <translation>[Béfóré á réštóré lórém]</translation>
    </message>
    <message>
        <source>Before Change Table</source>
        <translation>[Béfóré Çháñgé Táblé lórém í]</translation>
    </message>
</context>
<context>
    <name>SafetyCopy</name>
    <message>
        <source>there is not enough free space on the disk.</source>
        <translation>[théré íš ñót éñóúgh fréé špáçé óñ thé díšk. lórém ípsúm dóló]</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made or written.</source>
        <translation>[thé fóldér %1 çáññót bé mádé ór wríttéñ. lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>Making a safety copy of %1...</source>
        <translation>[Mákíñg á šáfétý çópý óf %1... lórém ípsú]</translation>
    </message>
    <message>
        <source>The safety copy of %1 was cancelled.
Go on without one?</source>
        <translation>[Thé šáfétý çópý óf %1 wáš çáñçélléd. lórém ípsúm d
Gó óñ wíthóút óñé? lórém ]</translation>
    </message>
    <message>
        <source>No safety copy of %1 could be made: %2
Go on without one?</source>
        <translation>[Ñó šáfétý çópý óf %1 çóúld bé mádé: %2 lórém ípsúm d
Gó óñ wíthóút óñé? lórém ]</translation>
    </message>
    <message>
        <source>No safety copy is made of a database on a server.</source>
        <translation>[Ñó šáfétý çópý íš mádé óf á dátábášé óñ á šérvér. lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>Safety Copy</source>
        <translation>[Šáfétý Çópý lór]</translation>
    </message>
    <message>
        <source>No safety copy of %1 was made today: %2</source>
        <translation>[Ñó šáfétý çópý óf %1 wáš mádé tódáý: %2 lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>Restore a Safety Copy</source>
        <translation>[Réštóré á Šáfétý Çópý lórém í]</translation>
    </message>
    <message>
        <source>The safety copy %1 is damaged (%2). It was not restored and is left as it is; %3 is unchanged.</source>
        <translation>[Thé šáfétý çópý %1 íš dámágéd (%2). Ít wáš ñót réštóréd áñd íš léft áš ít íš; %3 íš úñçháñgéd. lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>%1 is still open in Filemint.</source>
        <translation>[%1 íš štíll ópéñ íñ Fílémíñt. lórém ípsú]</translation>
    </message>
    <message>
        <source>Restoring %1...</source>
        <translation>[Réštóríñg %1... lórém]</translation>
    </message>
    <message>
        <source>another program is changing %1 now. Try again when it is done.</source>
        <translation>[áñóthér prógrám íš çháñgíñg %1 ñów. Trý ágáíñ whéñ ít íš dóñé. lórém ípsúm dólór sít à]</translation>
    </message>
    <message>
        <source>the safety copy %1 is damaged.</source>
        <translation>[thé šáfétý çópý %1 íš dámágéd. lórém ípsúm]</translation>
    </message>
    <message>
        <source>%1 was not restored: %2</source>
        <translation>[%1 wáš ñót réštóréd: %2 lórém í]</translation>
    </message>
    <message>
        <source>%1
Nothing was changed.</source>
        <translation>[%1
Ñóthíñg wáš çháñgéd. lórém í]</translation>
    </message>
    <message>
        <source>%1 restored; the file as it was is kept as a safety copy.</source>
        <translation>[%1 réštóréd; thé fílé áš ít wáš íš képt áš á šáfétý çópý. lórém ípsúm dólór sít]</translation>
    </message>
    <message>
        <source>%1 restored; no safety copy of the file as it was is kept.</source>
        <translation>[%1 réštóréd; ñó šáfétý çópý óf thé fílé áš ít wáš íš képt. lórém ípsúm dólór sít ]</translation>
    </message>
</context>
<context>
    <name>SavedConnections</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the server and database, %2 the user</extracomment>
        <translation>[%1 (%2) l]</translation>
    </message>
    <message>
        <source>%1, encrypted</source>
        <translation>[%1, éñçrýptéd lóré]</translation>
    </message>
</context>
<context>
    <name>SavedLookupsWindow</name>
    <message>
        <source>Saved look-ups</source>
        <translation>[Šávéd lóók-úpš lórém]</translation>
    </message>
    <message>
        <source>&amp;Saved look-ups:</source>
        <translation>[&amp;Sávéd lóók-úpš: lórém]</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>[&amp;Námé: l]</translation>
    </message>
    <message>
        <source>&amp;New name:</source>
        <translation>[&amp;Néw ñámé: lór]</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>[&amp;Sávé l]</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>[&amp;Rúñ ]</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>[Ré&amp;námé l]</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>[&amp;Délété l]</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>[&amp;Clóšé l]</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>[%1 (%2) l]</translation>
    </message>
    <message>
        <source>There is no look-up to save: look up records with Query, or sort them, first.</source>
        <translation>[Théré íš ñó lóók-úp tó šávé: lóók úp réçórdš wíth Qúérý, ór šórt thém, fíršt. lórém ípsúm dólór sít àmét lór]</translation>
    </message>
    <message>
        <source>Type a name for the look-up.</source>
        <translation>[Týpé á ñámé fór thé lóók-úp. lórém ípsú]</translation>
    </message>
    <message>
        <source>A look-up called &quot;%1&quot; is saved already. Replace it?</source>
        <translation>[Á lóók-úp çálléd &quot;%1&quot; íš šávéd álréádý. Répláçé ít? lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>Look-up &quot;%1&quot; saved</source>
        <translation>[Lóók-úp &quot;%1&quot; šávéd lórém ]</translation>
    </message>
    <message>
        <source>The look-up &quot;%1&quot; uses the field &quot;%2&quot;, which the table %3 no longer has.</source>
        <translation>[Thé lóók-úp &quot;%1&quot; úšéš thé fíéld &quot;%2&quot;, whíçh thé táblé %3 ñó lóñgér háš. lórém ípsúm dólór sít àmét]</translation>
    </message>
    <message>
        <source>Type the new name into the box.</source>
        <translation>[Týpé thé ñéw ñámé íñtó thé bóx. lórém ípsúm]</translation>
    </message>
    <message>
        <source>Delete the saved look-up &quot;%1&quot;?</source>
        <translation>[Délété thé šávéd lóók-úp &quot;%1&quot;? lórém ípsúm]</translation>
    </message>
    <message>
        <source>Save Look-up</source>
        <translation>[Šávé Lóók-úp lóré]</translation>
    </message>
    <message>
        <source>Saved Look-ups</source>
        <translation>[Šávéd Lóók-úpš lórém]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çáñçél l]</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>Type the name of the server (localhost for this computer).</source>
        <translation>[Týpé thé ñámé óf thé šérvér (lóçálhóšt fór thíš çómpútér). lórém ípsúm dólór sít ]</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535 (the server&apos;s usual one is 5432).</source>
        <translation>[Thé pórt íš á ñúmbér fróm 1 tó 65535 (thé šérvér&apos;š úšúál óñé íš 5432). lórém ípsúm dólór sít àmét ]</translation>
    </message>
    <message>
        <source>Type the name of the database on the server.</source>
        <translation>[Týpé thé ñámé óf thé dátábášé óñ thé šérvér. lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>A name cannot hold control characters.</source>
        <translation>[Á ñámé çáññót hóld çóñtról çháráçtérš. lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>Choose the CA file: the certificate of the authority that signed the server&apos;s certificate.</source>
        <translation>[Çhóóšé thé ÇÁ fílé: thé çértífíçáté óf thé áúthórítý thát šígñéd thé šérvér&apos;š çértífíçáté. lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is a database, %2 the folder of the server&apos;s socket</extracomment>
        <translation>[%1 óñ %2 l]</translation>
    </message>
</context>
<context>
    <name>ServerCommands</name>
    <message>
        <source>Connect to Server</source>
        <translation>[Çóññéçt tó Šérvér lórém ]</translation>
    </message>
    <message>
        <source>Copy DataBase to Server</source>
        <translation>[Çópý DátáBášé tó Šérvér lórém íp]</translation>
    </message>
    <message>
        <source>%1 table with %2 record copied to %3.
Open the copied database now?</source>
        <translation>[%1 táblé wíth %2 réçórd çópíéd tó %3. lórém ípsúm d
Ópéñ thé çópíéd dátábášé ñów? lórém ípsúm]</translation>
    </message>
    <message>
        <source>%1 table with %2 records copied to %3.
Open the copied database now?</source>
        <translation>[%1 táblé wíth %2 réçórdš çópíéd tó %3. lórém ípsúm d
Ópéñ thé çópíéd dátábášé ñów? lórém ípsúm]</translation>
    </message>
    <message>
        <source>%1 tables with %2 record copied to %3.
Open the copied database now?</source>
        <translation>[%1 tábléš wíth %2 réçórd çópíéd tó %3. lórém ípsúm d
Ópéñ thé çópíéd dátábášé ñów? lórém ípsúm]</translation>
    </message>
    <message>
        <source>%1 tables with %2 records copied to %3.
Open the copied database now?</source>
        <translation>[%1 tábléš wíth %2 réçórdš çópíéd tó %3. lórém ípsúm d
Ópéñ thé çópíéd dátábášé ñów? lórém ípsúm]</translation>
    </message>
    <message>
        <source>Copying %1 to %2...</source>
        <translation>[Çópýíñg %1 tó %2... lórém ]</translation>
    </message>
    <message>
        <source>The copy of %1 to %2 was cancelled; nothing was left on the server.</source>
        <translation>[Thé çópý óf %1 tó %2 wáš çáñçélléd; ñóthíñg wáš léft óñ thé šérvér. lórém ípsúm dólór sít àmé]</translation>
    </message>
    <message>
        <source>The current database is on a server already. Choose a database file to copy.</source>
        <translation>[Thé çúrréñt dátábášé íš óñ á šérvér álréádý. Çhóóšé á dátábášé fílé tó çópý. lórém ípsúm dólór sít àmét ló]</translation>
    </message>
    <message>
        <source>The current database is on a server already. Copy the database file %1, the last one in use?</source>
        <translation>[Thé çúrréñt dátábášé íš óñ á šérvér álréádý. Çópý thé dátábášé fílé %1, thé lášt óñé íñ úšé? lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2</source>
        <translation>[&quot;%1&quot; çáññót bé ópéñéd: %2 lórém íp]</translation>
    </message>
    <message>
        <source>Open DataBase</source>
        <translation>[Ópéñ DátáBášé lóré]</translation>
    </message>
</context>
<context>
    <name>ServerWaitWindow</name>
    <message>
        <source>Cancel</source>
        <translation>[Çáñçél l]</translation>
    </message>
    <message>
        <source>Waiting for the server</source>
        <translation>[Wáítíñg fór thé šérvér lórém íp]</translation>
    </message>
    <message numerus="yes">
        <source>The database server has not answered for %n seconds.
Cancel gives the work up; what you typed stays in the window.</source>
        <translation>
            <numerusform>[Thé dátábášé šérvér háš ñót áñšwéréd fór %n šéçóñdš. lórém ípsúm dólór s
Çáñçél gívéš thé wórk úp; whát ýóú týpéd štáýš íñ thé wíñdów. lórém ípsúm dólór sít à]</numerusform>
            <numerusform>[Thé dátábášé šérvér háš ñót áñšwéréd fór %n šéçóñdš. lórém ípsúm dólór s
Çáñçél gívéš thé wórk úp; whát ýóú týpéd štáýš íñ thé wíñdów. lórém ípsúm dólór sít à]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShellError</name>
    <message>
        <source>The folder cannot be opened</source>
        <translation>[Thé fóldér çáññót bé ópéñéd lórém ípsú]</translation>
    </message>
    <message>
        <source>The data directory cannot be remembered: this file cannot be written</source>
        <translation>[Thé dátá díréçtórý çáññót bé rémémbéréd: thíš fílé çáññót bé wríttéñ lórém ípsúm dólór sít àmét]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>[%1: %2 l]</translation>
    </message>
</context>
<context>
    <name>SortOrder</name>
    <message>
        <source>%1 descending</source>
        <translation>[%1 déšçéñdíñg lóré]</translation>
    </message>
</context>
<context>
    <name>SortRecordsWindow</name>
    <message>
        <source>&amp;Sort by</source>
        <translation>[&amp;Sórt bý ló]</translation>
    </message>
    <message>
        <source>&amp;Then by</source>
        <translation>[&amp;Théñ bý ló]</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>[Ášçéñdíñg lór]</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>[Déšçéñdíñg lór]</translation>
    </message>
    <message>
        <source>%1, direction</source>
        <translation>[%1, díréçtíóñ lóré]</translation>
    </message>
    <message>
        <source>Records in record order</source>
        <translation>[Réçórdš íñ réçórd órdér lórém íp]</translation>
    </message>
    <message>
        <source>Records sorted by %1</source>
        <translation>[Réçórdš šórtéd bý %1 lórém í]</translation>
    </message>
    <message>
        <source>Sort Records</source>
        <translation>[Šórt Réçórdš lóré]</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>[(ñóñé) l]</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>[Ó.K. l]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çáñçél l]</translation>
    </message>
</context>
<context>
    <name>SpoolFile</name>
    <message>
        <source>it could not be written whole</source>
        <translation>[ít çóúld ñót bé wríttéñ whólé lórém ípsúm]</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>[thé díšk íš fúll lórém]</translation>
    </message>
</context>
<context>
    <name>SpreadsheetReader</name>
    <message>
        <source>too large</source>
        <translation>[tóó lárgé lór]</translation>
    </message>
    <message>
        <source>it is not an xlsx or ods file, or it is damaged</source>
        <translation>[ít íš ñót áñ xlšx ór ódš fílé, ór ít íš dámágéd lórém ípsúm dólór ]</translation>
    </message>
    <message>
        <source>it is an OpenDocument file, but not a spreadsheet</source>
        <translation>[ít íš áñ ÓpéñDóçúméñt fílé, bút ñót á špréádšhéét lórém ípsúm dólór s]</translation>
    </message>
    <message>
        <source>it is protected by a password</source>
        <translation>[ít íš prótéçtéd bý á páššwórd lórém ípsúm]</translation>
    </message>
    <message>
        <source>it is not an xlsx or ods file</source>
        <translation>[ít íš ñót áñ xlšx ór ódš fílé lórém ípsúm]</translation>
    </message>
    <message>
        <source>it has no sheet</source>
        <translation>[ít háš ñó šhéét lórém]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a spreadsheet: %2.</source>
        <translation>[&quot;%1&quot; çáññót bé réád áš á špréádšhéét: %2. lórém ípsúm dól]</translation>
    </message>
    <message>
        <source>its part %1 is damaged</source>
        <translation>[ítš párt %1 íš dámágéd lórém í]</translation>
    </message>
    <message>
        <source>it has no part %1</source>
        <translation>[ít háš ñó párt %1 lórém]</translation>
    </message>
    <message>
        <source>its part %1 unpacks to more than a spreadsheet holds (a zip bomb?)</source>
        <translation>[ítš párt %1 úñpáçkš tó móré tháñ á špréádšhéét hóldš (á zíp bómb?) lórém ípsúm dólór sít àmé]</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>[ít íš dámágéd lóré]</translation>
    </message>
    <message>
        <source>its part %1 lies outside the archive</source>
        <translation>[ítš párt %1 líéš óútšídé thé árçhívé lórém ípsúm d]</translation>
    </message>
    <message>
        <source>its part %1 declares entities, which a spreadsheet does not</source>
        <translation>[ítš párt %1 déçláréš éñtítíéš, whíçh á špréádšhéét dóéš ñót lórém ípsúm dólór sít ]</translation>
    </message>
    <message>
        <source>its part %1 is damaged (%2)</source>
        <translation>[ítš párt %1 íš dámágéd (%2) lórém íps]</translation>
    </message>
    <message>
        <source>its sheet %1 points outside the archive</source>
        <translation>[ítš šhéét %1 póíñtš óútšídé thé árçhívé lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>its sheet has more than %1 rows</source>
        <translation>[ítš šhéét háš móré tháñ %1 rówš lórém ípsúm]</translation>
    </message>
    <message>
        <source>a row has more than %1 columns</source>
        <translation>[á rów háš móré tháñ %1 çólúmñš lórém ípsúm]</translation>
    </message>
    <message>
        <source>it is protected by a password, or it is an old Excel file (.xls); save it as .xlsx without a password</source>
        <translation>[ít íš prótéçtéd bý á páššwórd, ór ít íš áñ óld Éxçél fílé (.xlš); šávé ít áš .xlšx wíthóút á páššwórd lórém ípsúm dólór sít àmét lórém ípsúm ]</translation>
    </message>
    <message>
        <source>it is protected by a password, or it is an old Excel file</source>
        <translation>[ít íš prótéçtéd bý á páššwórd, ór ít íš áñ óld Éxçél fílé lórém ípsúm dólór sít ]</translation>
    </message>
    <message>
        <source>it has no sheet %1</source>
        <translation>[ít háš ñó šhéét %1 lórém ]</translation>
    </message>
</context>
<context>
    <name>SpreadsheetSheet</name>
    <message>
        <source>The %1 records do not fit in a spreadsheet: a sheet holds %2 records below its header. Export to CSV instead, which has no such limit. Nothing was exported.</source>
        <translation>[Thé %1 réçórdš dó ñót fít íñ á špréádšhéét: á šhéét hóldš %2 réçórdš bélów ítš héádér. Éxpórt tó ÇŠV íñštéád, whíçh háš ñó šúçh límít. Ñóthíñg wáš éxpórtéd. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém í]</translation>
    </message>
    <message>
        <source>Record %1, field %2 holds a text of %3 characters; a spreadsheet cell holds at most %4. Export to CSV instead, which has no such limit. Nothing was exported.</source>
        <translation>[Réçórd %1, fíéld %2 hóldš á téxt óf %3 çháráçtérš; á špréádšhéét çéll hóldš át móšt %4. Éxpórt tó ÇŠV íñštéád, whíçh háš ñó šúçh límít. Ñóthíñg wáš éxpórtéd. lórém ípsúm dólór sít àmét lórém ípsúm dólór sít àmét lórém ]</translation>
    </message>
    <message>
        <source>Record %1, field %2 holds binary data, which a spreadsheet cannot hold. Nothing was exported.</source>
        <translation>[Réçórd %1, fíéld %2 hóldš bíñárý dátá, whíçh á špréádšhéét çáññót hóld. Ñóthíñg wáš éxpórtéd. lórém ípsúm dólór sít àmét lórém íp]</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>[Thé fílé &quot;%1&quot; çáññót bé wríttéñ: %2. lórém ípsúm d]</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>You must run SETUP before proceding !</source>
        <translation>[Ýóú múšt rúñ ŠÉTÚP béfóré próçédíñg ! lórém ípsúm dó]</translation>
    </message>
    <message>
        <source>Path Error</source>
        <translation>[Páth Érrór lór]</translation>
    </message>
    <message>
        <source>Open DataBase</source>
        <translation>[Ópéñ DátáBášé lóré]</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>[Thé fílé &quot;%1&quot; dóéš ñót éxíšt. lórém ípsú]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a database that Filemint can open.</source>
        <translation>[&quot;%1&quot; íš ñót á dátábášé thát Fílémíñt çáñ ópéñ. lórém ípsúm dólór]</translation>
    </message>
</context>
<context>
    <name>StockLabels</name>
    <message>
        <source>alignment page</source>
        <extracomment>What is printed, after the sheet&apos;s name: in the print question and the proposed file name (&quot;Avery 5160 alignment page.pdf&quot;).</extracomment>
        <translation>[álígñméñt págé lórém]</translation>
    </message>
</context>
<context>
    <name>TableDeletion</name>
    <message>
        <source>Must Choose Table !</source>
        <translation>[Múšt Çhóóšé Táblé ! lórém í]</translation>
    </message>
    <message>
        <source>No Table</source>
        <translation>[Ñó Táblé ló]</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>[Délété Táblé lóré]</translation>
    </message>
    <message>
        <source>This will totally destroy %1.. Are you SURE ??</source>
        <translation>[Thíš wíll tótállý déštróý %1.. Áré ýóú ŠÚRÉ ?? lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>This will totally destroy %1. Are you SURE ??</source>
        <translation>[Thíš wíll tótállý déštróý %1. Áré ýóú ŠÚRÉ ?? lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>REALLY, REALLY, SURE ??</source>
        <translation>[RÉÁLLÝ, RÉÁLLÝ, ŠÚRÉ ?? lórém íp]</translation>
    </message>
    <message>
        <source>Deleting the table %1...</source>
        <translation>[Délétíñg thé táblé %1... lórém íp]</translation>
    </message>
    <message>
        <source>Table is Deleted</source>
        <translation>[Táblé íš Délétéd lórém]</translation>
    </message>
</context>
<context>
    <name>TableListReport</name>
    <message>
        <source>Page %1</source>
        <translation>[Págé %1 l]</translation>
    </message>
    <message>
        <source>table list</source>
        <extracomment>What is printed, after the table&apos;s name: in the print question and the proposed file name (&quot;Customers table list.pdf&quot;).</extracomment>
        <translation>[táblé líšt lór]</translation>
    </message>
    <message>
        <source>Printing the table list...</source>
        <translation>[Príñtíñg thé táblé líšt... lórém íps]</translation>
    </message>
    <message>
        <source>The list is %1 columns wide; the page holds %2.
What passes the last column goes on the next line.
Landscape in Printer SetUp gives more columns.</source>
        <translation>[Thé líšt íš %1 çólúmñš wídé; thé págé hóldš %2. lórém ípsúm dólór
Whát páššéš thé lášt çólúmñ góéš óñ thé ñéxt líñé. lórém ípsúm dólór s
Láñdšçápé íñ Príñtér ŠétÚp gívéš móré çólúmñš. lórém ípsúm dólór]</translation>
    </message>
</context>
<context>
    <name>TableViewWindow</name>
    <message>
        <source>Records</source>
        <translation>[Réçórdš ló]</translation>
    </message>
    <message>
        <source>Table View - %1</source>
        <translation>[Táblé Víéw - %1 lórém]</translation>
    </message>
</context>
<context>
    <name>XlsxExport</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>[Thé fílé &quot;%1&quot; çáññót bé wríttéñ: %2. lórém ípsúm d]</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>[Thé fílé &quot;%1&quot; çáññót bé wríttéñ. lórém ípsúm]</translation>
    </message>
</context>
<context>
    <name>XlsxSheetScanner</name>
    <message>
        <source>a tag or text is longer than a sheet&apos;s can be</source>
        <translation>[á tág ór téxt íš lóñgér tháñ á šhéét&apos;š çáñ bé lórém ípsúm dólór]</translation>
    </message>
    <message>
        <source>it is not in UTF-8</source>
        <translation>[ít íš ñót íñ ÚTF-8 lórém ]</translation>
    </message>
    <message>
        <source>the document ends early</source>
        <translation>[thé dóçúméñt éñdš éárlý lórém íp]</translation>
    </message>
    <message>
        <source>it holds no element</source>
        <translation>[ít hóldš ñó éléméñt lórém í]</translation>
    </message>
    <message>
        <source>text outside the document</source>
        <translation>[téxt óútšídé thé dóçúméñt lórém íps]</translation>
    </message>
    <message>
        <source>a declaration it cannot hold</source>
        <translation>[á déçlárátíóñ ít çáññót hóld lórém ípsú]</translation>
    </message>
    <message>
        <source>it holds bytes that are not UTF-8</source>
        <translation>[ít hóldš býtéš thát áré ñót ÚTF-8 lórém ípsúm ]</translation>
    </message>
    <message>
        <source>an entity it does not know</source>
        <translation>[áñ éñtítý ít dóéš ñót kñów lórém íps]</translation>
    </message>
    <message>
        <source>a character reference it cannot read</source>
        <translation>[á çháráçtér référéñçé ít çáññót réád lórém ípsúm d]</translation>
    </message>
    <message>
        <source>a tag it cannot read</source>
        <translation>[á tág ít çáññót réád lórém í]</translation>
    </message>
    <message>
        <source>elements nested too deeply</source>
        <translation>[éléméñtš ñéštéd tóó dééplý lórém íps]</translation>
    </message>
    <message>
        <source>an element inside a value</source>
        <translation>[áñ éléméñt íñšídé á válúé lórém íps]</translation>
    </message>
    <message>
        <source>an end tag that does not match its start</source>
        <translation>[áñ éñd tág thát dóéš ñót mátçh ítš štárt lórém ípsúm dól]</translation>
    </message>
</context>
<context>
    <name>ZoomBox</name>
    <message>
        <source>Zoom</source>
        <translation>[Zóóm l]</translation>
    </message>
    <message>
        <source>Zoom - %1</source>
        <translation>[Zóóm - %1 ló]</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>[Ó.K. l]</translation>
    </message>
</context>
</TS>
