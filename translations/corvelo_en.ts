<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>CodebookService</name>
    <message>
        <location filename="../src/codebook/CodebookService.cpp" line="+66"/>
        <location line="+15"/>
        <location line="+21"/>
        <location line="+10"/>
        <location line="+53"/>
        <source>o código não existe mais no projeto.</source>
        <translation>the code is no longer in the project.</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>o nome não pode ficar vazio.</source>
        <translation>the name cannot be empty.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>escolha ao menos um código para mesclar.</source>
        <translation>choose at least one code to merge.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>um código não pode ser mesclado com ele mesmo.</source>
        <translation>a code cannot be merged with itself.</translation>
    </message>
    <message numerus="yes">
        <location line="+54"/>
        <source>%n evocações</source>
        <extracomment>The count of evocations a merge of codes moved, used inside the merge&apos;s summary.</extracomment>
        <translation>
            <numerusform>%n evocation</numerusform>
            <numerusform>%n evocations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n categorias mescladas em «%1»: %2</source>
        <extracomment>%1 is the category kept, %2 the count of evocations moved (&quot;412 evocações&quot;).</extracomment>
        <translation>
            <numerusform>%n category merged into “%1”: %2</numerusform>
            <numerusform>%n categories merged into “%1”: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n espacialidades mescladas em «%1»: %2</source>
        <extracomment>%1 is the spatiality kept, %2 the count of evocations moved (&quot;412 evocações&quot;).</extracomment>
        <translation>
            <numerusform>%n spatiality merged into “%1”: %2</numerusform>
            <numerusform>%n spatialities merged into “%1”: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>«%1» é usado por %n evocações e não pode ser excluído; mescle-o com outro código.</source>
        <translation>
            <numerusform>“%1” is used by %n evocation and cannot be deleted; merge it into another code.</numerusform>
            <numerusform>“%1” is used by %n evocations and cannot be deleted; merge it into another code.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/ui/main_window/MainWindow.cpp" line="+122"/>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Novo Projeto...</source>
        <translation>New Project...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abrir Projeto...</source>
        <translation>Open Project...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar Projeto</source>
        <translation>Close Project</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restaurar Backup...</source>
        <translation>Restore Backup...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importar Projeto (REFI-QDA)...</source>
        <translation>Import Project (REFI-QDA)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criar Cópia para Outro Codificador...</source>
        <translation>Create Copy for Another Coder...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mesclar Evocações de Outro Projeto...</source>
        <translation>Merge Evocations from Another Project...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sair</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Localizar na Entrevista...</source>
        <translation>Find in Interview...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Localizar Próxima</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Localizar Anterior</source>
        <translation>Find Previous</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gerenciar</source>
        <translation>Manage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sujeitos Entrevistados...</source>
        <translation>Interviewees...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Análise e Exportação</source>
        <translation>Analysis and Export</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportar Evocações (CSV)...</source>
        <translation>Export Evocations (CSV)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportar Rede para Gephi (CSV)...</source>
        <translation>Export Network for Gephi (CSV)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportar Projeto (REFI-QDA)...</source>
        <translation>Export Project (REFI-QDA)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buscar em Todas as Entrevistas...</source>
        <translation>Search All Interviews...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comparar Codificações...</source>
        <translation>Compare Codings...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cruzar com Atributo...</source>
        <translation>Crosstab by Attribute...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relatório de Trechos...</source>
        <translation>Excerpt Report...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gerar Gráficos e Matriz...</source>
        <translation>Generate Charts and Matrix...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aparência</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Idioma</source>
        <extracomment>The submenu where the language of the program is chosen.</extracomment>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leitura e Codificação</source>
        <extracomment>The two main tabs of the window.</extracomment>
        <translation>Reading and Coding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relatórios e Visualizações</source>
        <translation>Reports and Visualisations</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window/ProjectCommands.cpp" line="+74"/>
        <source>Corvelo - Sem Projeto Aberto</source>
        <translation>Corvelo - No Project Open</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window/UndoCommands.cpp" line="+63"/>
        <source>Desfazer</source>
        <extracomment>%1 is what the step did, e.g. &quot;Desfazer codificação&quot;.</extracomment>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Desfazer %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refazer</source>
        <extracomment>%1 is what the step did, e.g. &quot;Refazer codificação&quot;.</extracomment>
        <translation>Redo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Refazer %1</source>
        <translation>Redo %1</translation>
    </message>
</context>
</TS>
