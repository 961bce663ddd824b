<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BoundTextBox</name>
    <message>
        <source>Shift+F2 or a double click shows the whole text</source>
        <translation>[Šhíft+F2 ór á dóúblé çlíçk šhówš thé whólé téxt lórém ípsúm dólór ]</translation>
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
    <name>PrinterDialog</name>
    <message>
        <source>Printer Setup</source>
        <translation>[Príñtér Šétúp lóré]</translation>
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
