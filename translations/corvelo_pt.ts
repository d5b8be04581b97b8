<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>CodebookDocument</name>
    <message numerus="yes">
        <location filename="../src/codebook/CodebookDocument.cpp" line="+26"/>
        <source>%1 (%Ln evocações)</source>
        <extracomment>A code&apos;s heading in the codebook: its name and how many evocations carry it.</extracomment>
        <translation>
            <numerusform>%1 (%Ln evocação)</numerusform>
            <numerusform>%1 (%Ln evocações)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodebookPage</name>
    <message numerus="yes">
        <location filename="../src/ui/codebook_dialog/CodebookPage.cpp" line="+48"/>
        <source>%n categorias</source>
        <translation>
            <numerusform>%n categoria</numerusform>
            <numerusform>%n categorias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n espacialidades</source>
        <translation>
            <numerusform>%n espacialidade</numerusform>
            <numerusform>%n espacialidades</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+153"/>
        <source>%1 (%Ln evocações)</source>
        <translation>
            <numerusform>%1 (%Ln evocação)</numerusform>
            <numerusform>%1 (%Ln evocações)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodebookService</name>
    <message numerus="yes">
        <location filename="../src/codebook/CodebookService.cpp" line="+153"/>
        <source>%Ln evocações</source>
        <extracomment>The count of evocations a merge of codes moved, used inside the merge&apos;s summary.</extracomment>
        <translation>
            <numerusform>%Ln evocação</numerusform>
            <numerusform>%Ln evocações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n categorias mescladas em «%1»: %2</source>
        <extracomment>%1 is the category kept, %2 the count of evocations moved (&quot;412 evocações&quot;).</extracomment>
        <translation>
            <numerusform>%n categoria mesclada em «%1»: %2</numerusform>
            <numerusform>%n categorias mescladas em «%1»: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n espacialidades mescladas em «%1»: %2</source>
        <extracomment>%1 is the spatiality kept, %2 the count of evocations moved (&quot;412 evocações&quot;).</extracomment>
        <translation>
            <numerusform>%n espacialidade mesclada em «%1»: %2</numerusform>
            <numerusform>%n espacialidades mescladas em «%1»: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>«%1» é usado por %Ln evocações e não pode ser excluído; mescle-o com outro código.</source>
        <translation>
            <numerusform>«%1» é usado por %Ln evocação e não pode ser excluído; mescle-o com outro código.</numerusform>
            <numerusform>«%1» é usado por %Ln evocações e não pode ser excluído; mescle-o com outro código.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message numerus="yes">
        <location filename="../src/ui/recorte/FilterDialog.cpp" line="+222"/>
        <source>%1 de %Ln evocações no recorte.</source>
        <extracomment>How many evocations the subset keeps, of all in the project: &quot;12 of 340 ...&quot;.</extracomment>
        <translation>
            <numerusform>%1 de %Ln evocações no recorte.</numerusform>
            <numerusform>%1 de %Ln evocações no recorte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectSearchDialog</name>
    <message numerus="yes">
        <location filename="../src/ui/search_dialog/ProjectSearchDialog.cpp" line="+184"/>
        <source>%n ocorrências</source>
        <translation>
            <numerusform>%n ocorrência</numerusform>
            <numerusform>%n ocorrências</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n entrevistas</source>
        <translation>
            <numerusform>%n entrevista</numerusform>
            <numerusform>%n entrevistas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>%n ocorrências já estavam codificadas com a mesma categoria e espacialidade e foram ignoradas.</source>
        <translation>
            <numerusform>%n ocorrência já estava codificada com a mesma categoria e espacialidade e foi ignorada.</numerusform>
            <numerusform>%n ocorrências já estavam codificadas com a mesma categoria e espacialidade e foram ignoradas.</numerusform>
        </translation>
    </message>
</context>
</TS>
