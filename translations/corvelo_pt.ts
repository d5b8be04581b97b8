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
        <location line="+155"/>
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
        <location filename="../src/codebook/CodebookService.cpp" line="+175"/>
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
    <name>CommandLine</name>
    <message numerus="yes">
        <location filename="../src/cli/CommandLine.cpp" line="+305"/>
        <source>%n entrevista(s) importada(s), %1 com erro.</source>
        <extracomment>%n interviews imported, %1 files that could not be imported</extracomment>
        <translation>
            <numerusform>%n entrevista(s) importada(s), %1 com erro.</numerusform>
            <numerusform>%n entrevista(s) importada(s), %1 com erro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Sucesso! %n entrevista(s) importada(s), %1 já no projeto ignorada(s).</source>
        <extracomment>%n interviews imported, %1 files skipped because their text is in the project already</extracomment>
        <translation>
            <numerusform>Sucesso! %n entrevista(s) importada(s), %1 já no projeto ignorada(s).</numerusform>
            <numerusform>Sucesso! %n entrevista(s) importada(s), %1 já no projeto ignorada(s).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Sucesso! %n entrevista(s) importada(s).</source>
        <translation>
            <numerusform>Sucesso! %n entrevista(s) importada(s).</numerusform>
            <numerusform>Sucesso! %n entrevista(s) importada(s).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+192"/>
        <source>Relatório de trechos gravado em: %1 (%n evocações)</source>
        <translation>
            <numerusform>Relatório de trechos gravado em: %1 (%n evocações)</numerusform>
            <numerusform>Relatório de trechos gravado em: %1 (%n evocações)</numerusform>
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
    <name>InterviewsDialog</name>
    <message numerus="yes">
        <location filename="../src/ui/interviews_dialog/InterviewsDialog.cpp" line="+218"/>
        <source>Excluir a entrevista «%1» e as suas %n evocações?</source>
        <extracomment>%n is at least 1.</extracomment>
        <translation>
            <numerusform>Excluir a entrevista «%1» e a sua %n evocação?</numerusform>
            <numerusform>Excluir a entrevista «%1» e as suas %n evocações?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <location filename="../src/ui/main_window/ImportCommands.cpp" line="+32"/>
        <source>Importados: %n arquivo(s)%1.</source>
        <extracomment>%1 is empty or the note of ignored files (&quot;; ignorados: ...&quot;).</extracomment>
        <translation>
            <numerusform>Importados: %n arquivo(s)%1.</numerusform>
            <numerusform>Importados: %n arquivo(s)%1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+147"/>
        <source>Sucesso! %n entrevista(s) importada(s)%1.</source>
        <extracomment>%1 is empty or the note of ignored files (&quot;; ignorados: ...&quot;).</extracomment>
        <translation>
            <numerusform>Sucesso! %n entrevista(s) importada(s)%1.</numerusform>
            <numerusform>Sucesso! %n entrevista(s) importada(s)%1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectSearchDialog</name>
    <message numerus="yes">
        <location filename="../src/ui/search_dialog/ProjectSearchDialog.cpp" line="+190"/>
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
