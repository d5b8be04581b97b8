<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>CodeMergeStep</name>
    <message>
        <location filename="../src/ui/codebook_dialog/CodebookSteps.h" line="+15"/>
        <source>mesclagem de códigos</source>
        <extracomment>The undo step of a merge of codes (&quot;Desfazer mesclagem de códigos&quot;).</extracomment>
        <translation>merge of codes</translation>
    </message>
</context>
<context>
    <name>CodeRenameStep</name>
    <message>
        <location line="+18"/>
        <source>renomeação de código</source>
        <extracomment>The undo step of a code&apos;s new name (&quot;Desfazer renomeação de código&quot;).</extracomment>
        <translation>renaming of a code</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>outro código já se chama «%1».</source>
        <translation>another code is already called “%1”.</translation>
    </message>
</context>
<context>
    <name>CodebookDialog</name>
    <message>
        <location filename="../src/ui/codebook_dialog/CodebookDialog.cpp" line="+12"/>
        <source>Livro de Códigos</source>
        <translation>Codebook</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Categorias Discursivas</source>
        <translation>Discursive Categories</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espacialidades Discursivas</source>
        <translation>Discursive Spatialities</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CodebookDocument</name>
    <message>
        <location filename="../src/codebook/CodebookDocument.cpp" line="+15"/>
        <source>Nenhum código.</source>
        <translation>No codes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Evocações</source>
        <translation>Evocations</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 (%Ln evocações)</source>
        <extracomment>A code&apos;s heading in the codebook: its name and how many evocations carry it.</extracomment>
        <translation>
            <numerusform>%1 (%Ln evocation)</numerusform>
            <numerusform>%1 (%Ln evocations)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Definição: %1</source>
        <translation>Definition: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(sem definição)</source>
        <translation>(no definition)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Regra de codificação: %1</source>
        <translation>Coding rule: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Observações: %1</source>
        <translation>Notes: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exemplo âncora — %1, sujeito %2</source>
        <translation>Anchor example — %1, interviewee %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exemplo âncora — %1</source>
        <translation>Anchor example — %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Livro de Códigos — %1</source>
        <translation>Codebook — %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gerado em %1.</source>
        <translation>Generated on %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Categorias Discursivas</source>
        <translation>Discursive Categories</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espacialidades Discursivas</source>
        <translation>Discursive Spatialities</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espacialidade</source>
        <translation>Spatiality</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Livro de Códigos</source>
        <translation>Codebook</translation>
    </message>
</context>
<context>
    <name>CodebookPage</name>
    <message numerus="yes">
        <location filename="../src/ui/codebook_dialog/CodebookPage.cpp" line="+48"/>
        <source>%n categorias</source>
        <translation>
            <numerusform>%n category</numerusform>
            <numerusform>%n categories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n espacialidades</source>
        <translation>
            <numerusform>%n spatiality</numerusform>
            <numerusform>%n spatialities</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Evocações</source>
        <translation>Evocations</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Categorias Discursivas</source>
        <translation>Discursive Categories</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espacialidades Discursivas</source>
        <translation>Discursive Spatialities</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Mesclar Selecionados...</source>
        <translation>Merge Selected...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mescla os códigos selecionados no código atual</source>
        <translation>Merges the selected codes into the current code</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+307"/>
        <location line="+6"/>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="-306"/>
        <source>Possíveis duplicatas (clique duplo seleciona o grupo):</source>
        <translation>Possible duplicates (double-click selects the group):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Possíveis duplicatas</source>
        <translation>Possible duplicates</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Renomear</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Definição:</source>
        <translation>Definition:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quando codificar com este código, e quando não</source>
        <translation>When to code with this code, and when not</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regra de codificação:</source>
        <translation>Coding rule:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Observações:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Marque os exemplos âncora; clique duplo abre a entrevista no trecho</source>
        <translation>Tick the anchor examples; a double-click opens the interview at the excerpt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Evocações:</source>
        <translation>Evocations:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+84"/>
        <location line="+34"/>
        <location line="+33"/>
        <location line="+65"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message numerus="yes">
        <location line="-175"/>
        <source>%1 (%Ln evocações)</source>
        <translation>
            <numerusform>%1 (%Ln evocation)</numerusform>
            <numerusform>%1 (%Ln evocations)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>“%1” — %2</source>
        <extracomment>An evocation in the codebook: its excerpt, then its interview.</extracomment>
        <translation>“%1” — %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Não foi possível salvar o código: %1</source>
        <translation>The code could not be saved: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Nome em uso</source>
        <translation>Name in use</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Já existe um código chamado «%1». Mesclar «%2» nele?</source>
        <translation>A code called “%1” already exists. Merge “%2” into it?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Não foi possível renomear o código: %1</source>
        <translation>The code could not be renamed: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+6"/>
        <location line="+17"/>
        <source>Mesclar</source>
        <translation>Merge</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Selecione dois ou mais códigos; o atual recebe os outros.</source>
        <translation>Select two or more codes; the current one receives the others.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mesclar %1 em «%2»? Todas as evocações passam para «%2», e os outros códigos são excluídos (Desfazer traz tudo de volta).</source>
        <extracomment>%1 is &quot;2 categorias&quot; or &quot;2 espacialidades&quot;; %2 the code that receives them.</extracomment>
        <translation>Merge %1 into “%2”? Every evocation moves to “%2”, and the other codes are deleted (Undo brings everything back).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Não foi possível mesclar: %1</source>
        <translation>The codes could not be merged: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Excluir «%1» do livro de códigos?</source>
        <translation>Delete “%1” from the codebook?</translation>
    </message>
</context>
<context>
    <name>CodebookService</name>
    <message>
        <location filename="../src/codebook/CodebookService.cpp" line="+70"/>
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
        <source>%Ln evocações</source>
        <extracomment>The count of evocations a merge of codes moved, used inside the merge&apos;s summary.</extracomment>
        <translation>
            <numerusform>%Ln evocation</numerusform>
            <numerusform>%Ln evocations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>«%1» é usado por %Ln evocações e não pode ser excluído; mescle-o com outro código.</source>
        <translation>
            <numerusform>“%1” is used by %Ln evocation and cannot be deleted; merge it into another code.</numerusform>
            <numerusform>“%1” is used by %Ln evocations and cannot be deleted; merge it into another code.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-14"/>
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
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/ui/main_window/MainWindow.cpp" line="+125"/>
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
        <location line="+1"/>
        <source>Livro de Códigos...</source>
        <translation>Codebook...</translation>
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
        <location filename="../src/ui/main_window/UndoCommands.cpp" line="+67"/>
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
