<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/ui/main_window/AboutDialog.cpp" line="+9"/>
        <location line="+5"/>
        <source>Sobre o Corvelo</source>
        <translation>About Corvelo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sistema de Análise de Conteúdo Geográfica</source>
        <extracomment>The program&apos;s subtitle, under its name.</extracomment>
        <translation>Geographical Content Analysis System</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O Corvelo é uma aplicação desktop de apoio à pesquisa geográfica qualitativa baseada em análise de conteúdo. Com ele, o pesquisador cria projetos, importa entrevistas, lê o texto integral de cada uma, seleciona trechos e registra evocações, relacionando-as a categorias discursivas, elementos, sujeitos da relação e espacialidades discursivas.</source>
        <translation>Corvelo is a desktop application that supports qualitative geographical research based on content analysis. With it, researchers create projects, import interviews, read the full text of each one, select excerpts and record evocations, relating them to discursive categories, elements, relation subjects and discursive spatialities.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Seu objetivo é organizar o processo de codificação, manter cada interpretação rastreável até o trecho da entrevista que a originou, produzir tabelas de apoio e gráficos de frequência e exportar dados relacionais para ferramentas de análise de grafos, como o Gephi.</source>
        <translation>Its aim is to organise the coding process, keep every interpretation traceable to the excerpt of the interview it came from, produce supporting tables and frequency charts, and export relational data to graph analysis tools such as Gephi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O método é a análise de conteúdo adaptada à pesquisa geográfica por meio da dupla codificação entre categoria discursiva e espacialidade discursiva, relacionando o que é dito, por quem, sobre quem e em qual espacialidade discursiva.</source>
        <translation>The method is content analysis adapted to geographical research through double coding by discursive category and discursive spatiality, relating what is said, by whom, about whom and in which discursive spatiality.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Concepção metodológica:
Pesquisador(a) responsável pelo método de análise
Programa de Pós-Graduação em Geografia
Universidade à qual o programa está vinculado</source>
        <translation>Methodological design:
Researcher responsible for the analysis method
Postgraduate Programme in Geography
University the programme belongs to</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Desenvolvimento:
Software desenvolvido como ferramenta de pesquisa, sob a coordenação metodológica do(a) responsável pelo método.</source>
        <translation>Development:
Software developed as a research tool, under the methodological coordination of the researcher responsible for the method.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Versão:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Licença:
Software livre distribuído sob a GNU General Public License, versão 3 ou posterior (GPL-3.0-or-later).</source>
        <translation>Licence:
Free software distributed under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ano:</source>
        <translation>Year:</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <location filename="../src/backup/BackupService.cpp" line="+215"/>
        <source>a cópia está danificada</source>
        <translation>the copy is damaged</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a cópia não tem projeto</source>
        <translation>the copy has no project</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>A cópia de segurança não foi encontrada: %1</source>
        <translation>The backup was not found: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O projeto tem alterações que ainda não foram gravadas.</source>
        <translation>The project has changes that have not been saved yet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A cópia de segurança não pode ser restaurada: %1</source>
        <translation>The backup cannot be restored: %1</translation>
    </message>
</context>
<context>
    <name>BuildFolder</name>
    <message>
        <location filename="../src/common/BuildFolder.cpp" line="+97"/>
        <source>A pasta de destino já existe e não está vazia: %1</source>
        <translation>The destination folder already exists and is not empty: %1</translation>
    </message>
</context>
<context>
    <name>ChartService</name>
    <message>
        <location filename="../src/charts/ChartService.cpp" line="+153"/>
        <source>Nenhuma evocação registrada ainda.</source>
        <translation>No evocations recorded yet.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Frequência (Número de Evocações)</source>
        <translation>Frequency (Number of Evocations)</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Frequência de Evocações</source>
        <translation>Frequency of Evocations</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Matriz de Cruzamento: Categorias vs Espacialidades</source>
        <translation>Crossover Matrix: Categories vs Spatialities</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Categorias Discursivas mais Frequentes</source>
        <translation>Most Frequent Discursive Categories</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequência de Categorias Discursivas</source>
        <translation>Frequency of Discursive Categories</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Espacialidades Discursivas mais Frequentes</source>
        <translation>Most Frequent Discursive Spatialities</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Frequência de Espacialidades Discursivas</source>
        <translation>Frequency of Discursive Spatialities</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Não foi possível gravar a imagem &apos;%1&apos;.</source>
        <translation>The image &apos;%1&apos; could not be saved.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Nenhum cruzamento de evocações registrado ainda.</source>
        <translation>No crossover of evocations recorded yet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Matriz de Cruzamento (Categorias x Espacialidades)</source>
        <translation>Crossover Matrix (Categories x Spatialities)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>% das evocações da coluna</source>
        <translation>% of the column&apos;s evocations</translation>
    </message>
</context>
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
        <location filename="../src/ui/codebook_dialog/CodebookDialog.cpp" line="+23"/>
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
        <location line="+11"/>
        <source>Exportar Documento...</source>
        <translation>Export Document...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O livro de códigos em ODT, HTML ou PDF, para o apêndice metodológico</source>
        <translation>The codebook as ODT, HTML or PDF, for the methods appendix</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Importar Livro (.qdc)...</source>
        <translation>Import Codebook (.qdc)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Códigos e definições de um livro de códigos REFI-QDA; os códigos de outro programa entram como categorias</source>
        <translation>Codes and definitions from a REFI-QDA codebook; another program&apos;s codes come in as categories</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Exportar Livro de Códigos</source>
        <translation>Export Codebook</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documento ODT (*.odt);;Página HTML (*.html);;Documento PDF (*.pdf);;Livro de códigos REFI-QDA (*.qdc)</source>
        <translation>ODT document (*.odt);;HTML page (*.html);;PDF document (*.pdf);;REFI-QDA codebook (*.qdc)</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+19"/>
        <source>Importar Livro de Códigos</source>
        <translation>Import Codebook</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Livro de códigos REFI-QDA (*.qdc);;Projeto REFI-QDA descompactado (*.qde)</source>
        <translation>REFI-QDA codebook (*.qdc);;Unpacked REFI-QDA project (*.qde)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Não foi possível importar o livro de códigos: %1</source>
        <translation>The codebook could not be imported: %1</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+24"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Não foi possível exportar o livro de códigos: %1</source>
        <translation>The codebook could not be exported: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sucesso</source>
        <translation>Success</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Livro de códigos exportado para:
%1</source>
        <translation>Codebook exported to:
%1</translation>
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
    <name>CodingChange</name>
    <message>
        <location filename="../src/coding/CodingChange.cpp" line="+24"/>
        <source>a evocação foi alterada depois desta ação.</source>
        <translation>the evocation was changed after this action.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>outro registro ocupou o lugar de &apos;%1&apos;.</source>
        <translation>another record took the place of &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+7"/>
        <source>codificação de trecho</source>
        <translation>coding of an excerpt</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>edição de evocação</source>
        <translation>editing of an evocation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>exclusão de evocação</source>
        <translation>deletion of an evocation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>codificação de %1 trechos</source>
        <translation>coding of %1 excerpts</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>mesclagem de 1 evocação</source>
        <translation>merging of 1 evocation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mesclagem de %1 evocações</source>
        <translation>merging of %1 evocations</translation>
    </message>
</context>
<context>
    <name>CodingService</name>
    <message>
        <location filename="../src/coding/CodingService.cpp" line="+93"/>
        <source>a evocação não existe mais.</source>
        <translation>the evocation no longer exists.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>a entrevista de um dos trechos não existe mais.</source>
        <translation>the interview of one of the excerpts no longer exists.</translation>
    </message>
</context>
<context>
    <name>Crosstab</name>
    <message>
        <location filename="../src/analysis/ChiSquare.cpp" line="+30"/>
        <source>O teste qui-quadrado precisa de ao menos duas linhas e duas colunas com evocações.</source>
        <translation>The chi-square test needs at least two rows and two columns with evocations.</translation>
    </message>
    <message>
        <location filename="../src/analysis/Crosstab.cpp" line="+26"/>
        <source>%1 ou mais</source>
        <extracomment>An open range of a numeric attribute, &quot;60 or more&quot;</extracomment>
        <translation>%1 or more</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>até %1</source>
        <extracomment>An open range of a numeric attribute, &quot;up to 17&quot;</extracomment>
        <translation>up to %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Faixa inválida: &apos;%1&apos;. Use, por exemplo, 18-29,30-59,60-.</source>
        <translation>Invalid range: &apos;%1&apos;. Use, for example, 18-29,30-59,60-.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Faixa vazia em &apos;%1&apos;.</source>
        <translation>Empty range in &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Faixa invertida: &apos;%1&apos;.</source>
        <translation>Inverted range: &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nenhuma faixa em &apos;%1&apos;.</source>
        <translation>No range in &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Atributo desconhecido para o cruzamento: &apos;%1&apos;.</source>
        <translation>Unknown attribute for the crosstab: &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Faixas só se aplicam a campos numéricos; &apos;%1&apos; não é.</source>
        <translation>Ranges only apply to numeric fields; &apos;%1&apos; is not one.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>(sem informação)</source>
        <extracomment>The crosstab&apos;s column of evocations whose interviewee lacks the attribute</extracomment>
        <translation>(no information)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Teste qui-quadrado de independência: χ² = %1, gl = %2, p = %3%4 V de Cramér = %5.</source>
        <extracomment>%1 chi-square, %2 degrees of freedom, %3 p-value, %4 a separator (&quot;;&quot; or &quot;,&quot;), %5 Cramér&apos;s V</extracomment>
        <translation>Chi-square test of independence: χ² = %1, df = %2, p = %3%4 Cramér&apos;s V = %5.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Atenção: %1 % das células têm contagem esperada menor que 5 (acima de 20 %, o teste é pouco confiável).</source>
        <translation> Warning: %1 % of the cells have an expected count below 5 (above 20 %, the test is unreliable).</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 e %2</source>
        <extracomment>A list&apos;s last two names: &quot;A&quot;, &quot;B&quot; and &quot;C&quot;</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A coluna &quot;%1&quot; não tem evocações.</source>
        <translation>The column &quot;%1&quot; has no evocations.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A coluna &quot;%1&quot; (%2 sem sujeito ou sem o atributo) é mostrada, mas fica fora do teste.</source>
        <translation>The column &quot;%1&quot; (%2 without an interviewee or without the attribute) is shown, but left out of the test.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 evocação</source>
        <translation>1 evocation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 evocações</source>
        <translation>%1 evocations</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A linha %1 (todas as evocações em &quot;%2&quot;) fica fora do teste.</source>
        <translation>The row %1 (all its evocations in &quot;%2&quot;) is left out of the test.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>As linhas %1 (todas as evocações em &quot;%2&quot;) ficam fora do teste.</source>
        <translation>The rows %1 (all their evocations in &quot;%2&quot;) are left out of the test.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A coluna %1 (nenhuma evocação) fica fora do teste.</source>
        <translation>The column %1 (no evocations) is left out of the test.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>As colunas %1 (nenhuma evocação) ficam fora do teste.</source>
        <translation>The columns %1 (no evocations) are left out of the test.</translation>
    </message>
</context>
<context>
    <name>CrosstabDialog</name>
    <message>
        <location filename="../src/ui/recorte/CrosstabDialog.cpp" line="+27"/>
        <source>%1 %</source>
        <extracomment>A share in a crosstab cell: &quot;12,5 %&quot; in Portuguese, &quot;12.5%&quot; in English.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cruzar com Atributo</source>
        <translation>Crosstab by Attribute</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recorte: %1</source>
        <translation>Subset: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Categorias discursivas</source>
        <translation>Discursive categories</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espacialidades discursivas</source>
        <translation>Discursive spatialities</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Linhas:</source>
        <extracomment>The rows of the crosstab.</extracomment>
        <translation>Rows:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colunas (atributo do sujeito):</source>
        <translation>Columns (interviewee attribute):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Faixas, por exemplo 18-29,30-59,60-</source>
        <extracomment>Ranges of a numeric attribute (age...), as typed.</extracomment>
        <translation>Ranges, for example 18-29,30-59,60-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faixas:</source>
        <translation>Ranges:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Contagens</source>
        <translation>Counts</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>% na linha</source>
        <translation>Row %</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>% na coluna</source>
        <translation>Column %</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Resíduos ajustados</source>
        <translation>Adjusted residuals</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mostrar:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calcular</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tabela de cruzamento</source>
        <translation>Crosstab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gráfico de barras empilhadas</source>
        <translation>Stacked bar chart</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Salvar Gráfico...</source>
        <translation>Save Chart...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exportar CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 por %2</source>
        <extracomment>The chart&apos;s title: &quot;Discursive categories by gender&quot;.</extracomment>
        <translation>%1 by %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Células coloridas: resíduo ajustado acima de +1,96 (vermelho) ou abaixo de −1,96 (azul).</source>
        <translation>Coloured cells: adjusted residual above +1.96 (red) or below −1.96 (blue).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(sem informação)</source>
        <extracomment>The column of evocations whose interviewee lacks the attribute.</extracomment>
        <translation>(no information)</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Salvar Gráfico</source>
        <translation>Save Chart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imagens PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+15"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+15"/>
        <source>Sucesso</source>
        <translation>Success</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Gráfico salvo em:
%1</source>
        <translation>Chart saved to:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exportar Cruzamento</source>
        <translation>Export Crosstab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arquivos CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cruzamento exportado para:
%1</source>
        <translation>Crosstab exported to:
%1</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <location filename="../src/database/DatabaseManager.cpp" line="+16"/>
        <source>Banco de dados não inicializado. Abra ou crie um projeto primeiro.</source>
        <translation>Database not initialised. Open or create a project first.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>o arquivo está vazio: não é um projeto do Corvelo</source>
        <translation>the file is empty: it is not a Corvelo project</translation>
    </message>
</context>
<context>
    <name>DbSession</name>
    <message>
        <location filename="../src/database/DbSession.cpp" line="+95"/>
        <source>O projeto tem alterações que ainda não foram gravadas.</source>
        <translation>The project has changes that have not been saved yet.</translation>
    </message>
</context>
<context>
    <name>DeflatePieces</name>
    <message>
        <location filename="../src/formats/DeflatePieces.cpp" line="+18"/>
        <source>falha ao compactar o arquivo (memória insuficiente).</source>
        <translation>failed to compress the file (not enough memory).</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <location filename="../src/ui/common/DialogButtons.cpp" line="+13"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DocxReader</name>
    <message>
        <location filename="../src/importers/DocxReader.cpp" line="+25"/>
        <source>XML inválido em &apos;%1&apos; (linha %2): %3</source>
        <translation>Invalid XML in &apos;%1&apos; (line %2): %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&apos;%1&apos; contém uma declaração DTD, que não é permitida</source>
        <translation>&apos;%1&apos; contains a DTD declaration, which is not allowed</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>o pacote não indica um documento principal</source>
        <translation>the package names no main document</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>&apos;%1&apos; não é um documento do Word (corpo não encontrado)</source>
        <translation>&apos;%1&apos; is not a Word document (body not found)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>documento principal &apos;%1&apos; não encontrado no pacote</source>
        <translation>main document &apos;%1&apos; not found in the package</translation>
    </message>
</context>
<context>
    <name>EvocationFilter</name>
    <message>
        <location filename="../src/analysis/EvocationFilter.cpp" line="+24"/>
        <source>categoria</source>
        <translation>category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Categoria discursiva</source>
        <translation>Discursive category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>espacialidade</source>
        <translation>spatiality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espacialidade discursiva</source>
        <translation>Discursive spatiality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>entrevista</source>
        <translation>interview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entrevista</source>
        <translation>Interview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>período</source>
        <translation>period</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>elemento</source>
        <translation>element</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elementos</source>
        <translation>Elements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>codificador</source>
        <translation>coder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Codificador</source>
        <translation>Coder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sujeito</source>
        <translation>interviewee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sujeito (Código / Pseudônimo)</source>
        <translation>Interviewee (Code / Pseudonym)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gênero</source>
        <translation>gender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gênero</source>
        <translation>Gender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>idade</source>
        <translation>age</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sexualidade</source>
        <translation>sexuality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sexualidade</source>
        <translation>Sexuality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>raça/cor</source>
        <translation>race/colour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raça / Cor</source>
        <translation>Race / Colour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>estado civil</source>
        <translation>marital status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estado Civil</source>
        <translation>Marital Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>escolaridade</source>
        <translation>education</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Escolaridade</source>
        <translation>Education</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>renda</source>
        <translation>income</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Renda Mensal</source>
        <translation>Monthly Income</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>filhos</source>
        <translation>children</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Filhos</source>
        <translation>Number of Children</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>município</source>
        <translation>municipality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Município</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bairro</source>
        <translation>neighbourhood</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bairro</source>
        <translation>Neighbourhood</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vila</source>
        <translation>village</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vila / Comunidade</source>
        <translation>Village / Community</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rua</source>
        <translation>street</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>número</source>
        <extracomment>The house number of an address</extracomment>
        <translation>house number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>autor</source>
        <translation>perpetrator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autor (Pseudônimo/Código)</source>
        <translation>Perpetrator (Pseudonym/Code)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>idade do autor</source>
        <translation>perpetrator&apos;s age</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idade do Autor</source>
        <translation>Perpetrator&apos;s Age</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sexo do autor</source>
        <translation>perpetrator&apos;s sex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sexo do Autor</source>
        <translation>Perpetrator&apos;s Sex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bairro do autor</source>
        <translation>perpetrator&apos;s neighbourhood</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bairro do Autor</source>
        <translation>Perpetrator&apos;s Neighbourhood</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>escolaridade do autor</source>
        <translation>perpetrator&apos;s education</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Escolaridade do Autor</source>
        <translation>Perpetrator&apos;s Education</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reincidência do autor</source>
        <translation>perpetrator&apos;s reoffending</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reincidência do Autor</source>
        <translation>Perpetrator&apos;s Reoffending</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reincidência da vítima</source>
        <translation>victim&apos;s repeat victimisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reincidência da Vítima</source>
        <translation>Victim&apos;s Repeat Victimisation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>registro</source>
        <extracomment>A police record or protocol number</extracomment>
        <translation>record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Registro/Protocolo</source>
        <translation>Record/Protocol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ano</source>
        <translation>year</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Intervalo inválido em &apos;%1&apos;: use MIN..MAX com números inteiros.</source>
        <translation>Invalid range in &apos;%1&apos;: use MIN..MAX with whole numbers.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Campo desconhecido: &apos;%1&apos;. Campos: %2.</source>
        <translation>Unknown field: &apos;%1&apos;. Fields: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Condição inválida: &apos;%1&apos;. %2 é um campo numérico: use CAMPO=MIN..MAX.</source>
        <translation>Invalid condition: &apos;%1&apos;. %2 is a numeric field: use FIELD=MIN..MAX.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+21"/>
        <source>Condição sem valor: &apos;%1&apos;.</source>
        <translation>Condition without a value: &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Intervalo vazio em &apos;%1&apos;: o mínimo passa do máximo.</source>
        <translation>Empty range in &apos;%1&apos;: the minimum is above the maximum.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Condição inválida: &apos;%1&apos;. %2 não é um campo numérico: use CAMPO=VALOR[,VALOR].</source>
        <translation>Invalid condition: &apos;%1&apos;. %2 is not a numeric field: use FIELD=VALUE[,VALUE].</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Condição inválida: &apos;%1&apos;. Use CAMPO=VALOR[,VALOR] ou CAMPO=MIN..MAX.</source>
        <translation>Invalid condition: &apos;%1&apos;. Use FIELD=VALUE[,VALUE] or FIELD=MIN..MAX.</translation>
    </message>
    <message>
        <location line="+94"/>
        <location line="+6"/>
        <source>Recorte salvo ilegível.</source>
        <translation>Unreadable saved subset.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Condição inválida: &apos;%1&apos;. Chave desconhecida: &apos;%2&apos;.</source>
        <translation>Invalid condition: &apos;%1&apos;. Unknown key: &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Condição inválida: &apos;%1&apos;.</source>
        <translation>Invalid condition: &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>O recorte salvo não pode ser usado. %1</source>
        <translation>The saved subset cannot be used. %1</translation>
    </message>
</context>
<context>
    <name>ExcerptReport</name>
    <message>
        <location filename="../src/analysis/ExcerptReport.cpp" line="+30"/>
        <source>(sem sujeito)</source>
        <translation>(no interviewee)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Espacialidade</source>
        <translation>Spatiality</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entrevista</source>
        <translation>Interview</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sujeito</source>
        <translation>Interviewee</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 evocação</source>
        <translation>1 evocation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 evocações</source>
        <translation>%1 evocations</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, posição %2–%3</source>
        <translation>%1, position %2–%3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Categoria: %1</source>
        <translation>Category: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sujeito: %1</source>
        <translation>Interviewee: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elementos: %1</source>
        <translation>Elements: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sujeito da relação: %1</source>
        <translation>Relation subject: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Período: %1</source>
        <translation>Period: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Notas: %1</source>
        <translation>Notes: %1</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Relatório de Trechos — %1</source>
        <translation>Excerpt Report — %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gerado em %1. Recorte: %2. %3, agrupadas por %4.</source>
        <translation>Generated on %1. Subset: %2. %3, grouped by %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>todas as evocações</source>
        <translation>all evocations</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Evocações</source>
        <translation>Evocations</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Relatório cancelado.</source>
        <translation>Report cancelled.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Espacialidade: %1</source>
        <translation>Spatiality: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Relatório de Trechos</source>
        <translation>Excerpt Report</translation>
    </message>
</context>
<context>
    <name>ExcerptSpan</name>
    <message>
        <location filename="../src/search/ExcerptSpan.cpp" line="+20"/>
        <source>as frases do texto não puderam ser delimitadas (%1).</source>
        <translation>the sentences of the text could not be delimited (%1).</translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <location filename="../src/exporters/ExportService.cpp" line="+94"/>
        <source>Campo desconhecido para a rede: %1</source>
        <translation>Unknown field for the network: %1</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <location filename="../src/common/FileOps.cpp" line="+99"/>
        <source>&apos;%1&apos; não é um arquivo comum.</source>
        <translation>&apos;%1&apos; is not a regular file.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>O arquivo tem %1 MB, acima do limite de %2 MB para arquivos de texto.</source>
        <translation>The file is %1 MB, above the limit of %2 MB for text files.</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <location filename="../src/ui/recorte/FilterDialog.cpp" line="+37"/>
        <source>Editar Recorte</source>
        <translation>Edit Subset</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recortes salvos:</source>
        <translation>Saved subsets:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(escolha um recorte salvo)</source>
        <translation>(choose a saved subset)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Condições (campos diferentes combinam com E; valores de um campo, com OU):</source>
        <extracomment>E and OU are the words &quot;and&quot; and &quot;or&quot; of the sentence.</extracomment>
        <translation>Conditions (different fields combine with AND; values of one field, with OR):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condições do recorte</source>
        <translation>Conditions of the subset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Condição</source>
        <translation>Condition</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remover Condição</source>
        <translation>Remove Condition</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Campo:</source>
        <translation>Field:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valores do campo</source>
        <translation>Values of the field</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valores:</source>
        <translation>Values:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>18..29, 60.. ou ..17</source>
        <extracomment>Ranges of a number, as typed: from 18 to 29, 60 and over, up to 17.</extracomment>
        <translation>18..29, 60.. or ..17</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intervalo:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adicionar Condição</source>
        <translation>Add Condition</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Salvar Recorte Como...</source>
        <translation>Save Subset As...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Salvar Recorte</source>
        <translation>Save Subset</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nome do recorte:</source>
        <translation>Name of the subset:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Aplicar</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+32"/>
        <location line="+38"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Marque ao menos um valor de %1.</source>
        <translation>Tick at least one value of %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não foi possível salvar o recorte: %1</source>
        <translation>Could not save the subset: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>%1 de %Ln evocações no recorte.</source>
        <extracomment>How many evocations the subset keeps, of all in the project: &quot;12 of 340 ...&quot;.</extracomment>
        <translation>
            <numerusform>%1 of %Ln evocation in the subset.</numerusform>
            <numerusform>%1 of %Ln evocations in the subset.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterQuery</name>
    <message>
        <location filename="../src/database/FilterQuery.cpp" line="+22"/>
        <source>Campo desconhecido: &apos;%1&apos;.</source>
        <translation>Unknown field: &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Este projeto não registra codificadores: o recorte por codificador não se aplica.</source>
        <translation>This project does not record coders: a subset by coder does not apply.</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <location filename="../src/ui/main_window/FindBar.cpp" line="+75"/>
        <source>Localizar:</source>
        <extracomment>The find bar under the reader.</extracomment>
        <translation>Find:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Localizar na entrevista</source>
        <translation>Find in the interview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Palavra ou expressão...</source>
        <translation>Word or phrase...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+132"/>
        <source>Nenhuma ocorrência</source>
        <translation>No matches</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Ocorrência anterior (Shift+F3)</source>
        <translation>Previous match (Shift+F3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Próxima ocorrência (F3)</source>
        <translation>Next match (F3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Diferenciar maiúsculas e acentos</source>
        <translation>Match case and accents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar a busca (Esc)</source>
        <translation>Close the search (Esc)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar a busca</source>
        <translation>Close the search</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>%1 de %2</source>
        <extracomment>The match shown and how many there are: &quot;3 of 12&quot;.</extracomment>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>GephiExportDialog</name>
    <message>
        <location filename="../src/ui/main_window/GephiExportDialog.cpp" line="+20"/>
        <source>Categoria Discursiva</source>
        <translation>Discursive Category</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Espacialidade Discursiva</source>
        <translation>Discursive Spatiality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sujeito Entrevistado</source>
        <translation>Interviewee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entrevista</source>
        <translation>Interview</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elementos da Relação</source>
        <translation>Relation Elements</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sujeito da Relação</source>
        <translation>Relation Subject</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Evocação (Trecho)</source>
        <translation>Evocation (Excerpt)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exportar Rede para Gephi - Cruzamento de Campos</source>
        <translation>Export Network for Gephi - Crossing Fields</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selecione os dois campos que deseja cruzar no Grafo:</source>
        <translation>Select the two fields to cross in the graph:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Nó A:</source>
        <extracomment>A node of the network: the first field crossed.</extracomment>
        <translation>Node A:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nó B:</source>
        <translation>Node B:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exportar Rede</source>
        <translation>Export Network</translation>
    </message>
</context>
<context>
    <name>ImportService</name>
    <message>
        <location filename="../src/importers/ImportService.cpp" line="+33"/>
        <source>Não foi possível decodificar o arquivo TXT usando codificações comuns (UTF-8, Latin-1, etc.).</source>
        <translation>The TXT file could not be decoded with common encodings (UTF-8, Latin-1, etc.).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Erro ao ler arquivo %1: %2</source>
        <translation>Error reading %1 file: %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Documentos Suportados (%1)</source>
        <translation>Supported Documents (%1)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Extensão de arquivo não suportada: %1. Somente %2 e %3 são suportados.</source>
        <translation>Unsupported file extension: %1. Only %2 and %3 are supported.</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>A entrevista foi importada, mas a cópia do arquivo não pôde ser gravada em &apos;%1&apos;: %2</source>
        <translation>The interview was imported, but the copy of the file could not be saved in &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a entrevista gravada não foi encontrada.</source>
        <translation>the saved interview was not found.</translation>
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
<context>
    <name>MaintenanceQueries</name>
    <message>
        <location filename="../src/database/MaintenanceQueries.cpp" line="+41"/>
        <source>Tabela desconhecida.</source>
        <translation>Unknown table.</translation>
    </message>
</context>
<context>
    <name>NetworkService</name>
    <message>
        <location filename="../src/network/NetworkService.cpp" line="+73"/>
        <source>Nenhum</source>
        <extracomment>No node is the most connected: the network is empty</extracomment>
        <translation>None</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (peso total: %2)</source>
        <extracomment>The most connected node of the network and the sum of its edges&apos; weights</extracomment>
        <translation>%1 (total weight: %2)</translation>
    </message>
</context>
<context>
    <name>NewFolderField</name>
    <message>
        <location filename="../src/ui/common/NewFolderField.cpp" line="+17"/>
        <source>Procurar...</source>
        <translation>Browse...</translation>
    </message>
</context>
<context>
    <name>NewProjectDialog</name>
    <message>
        <location filename="../src/ui/project_dialog/NewProjectDialog.cpp" line="+22"/>
        <source>Novo Projeto Corvelo</source>
        <translation>New Corvelo Project</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Criar Novo Projeto de Pesquisa</source>
        <translation>Create New Research Project</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Os dados do projeto serão guardados em um banco de dados local na pasta selecionada.</source>
        <translation>The project&apos;s data will be kept in a local database in the selected folder.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nome do Projeto *</source>
        <translation>Project Name *</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ex: Análise das Espacialidades Urbanas em Guarapuava</source>
        <translation>E.g.: Analysis of Urban Spatialities in Guarapuava</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Uma descrição geral dos objetivos da pesquisa...</source>
        <translation>A general description of the research aims...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Observações Metodológicas</source>
        <translation>Methodological Notes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Notas sobre a abordagem de análise de conteúdo, corpus de análise, etc...</source>
        <translation>Notes on the content analysis approach, the corpus, etc...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pasta de Destino do Projeto *</source>
        <translation>Project Destination Folder *</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Selecione onde a pasta do projeto será criada...</source>
        <translation>Select where the project folder will be created...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Procurar...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Criar Projeto</source>
        <translation>Create Project</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Selecionar Diretório para o Projeto</source>
        <translation>Select Folder for the Project</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>O nome do projeto é obrigatório.</source>
        <translation>The project name is required.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A pasta de destino do projeto é obrigatória.</source>
        <translation>The project destination folder is required.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Diretório Existente</source>
        <translation>Existing Folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O diretório &apos;%1&apos; já existe. Deseja utilizar este diretório mesmo assim?</source>
        <translation>The folder &apos;%1&apos; already exists. Do you want to use this folder anyway?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não foi possível criar o projeto: %1</source>
        <translation>Could not create the project: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sucesso</source>
        <translation>Success</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Projeto criado com sucesso!</source>
        <translation>Project created successfully!</translation>
    </message>
</context>
<context>
    <name>OdtReader</name>
    <message>
        <location filename="../src/importers/OdtReader.cpp" line="+163"/>
        <source>&apos;%1&apos; não é um documento de texto (corpo não encontrado)</source>
        <translation>&apos;%1&apos; is not a text document (body not found)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>O arquivo ODT está protegido por senha: %1</source>
        <translation>The ODT file is protected by a password: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&apos;content.xml&apos; não encontrado no pacote</source>
        <translation>&apos;content.xml&apos; not found in the package</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+16"/>
        <source>o arquivo excede o limite de %1 MB</source>
        <translation>the file exceeds the limit of %1 MB</translation>
    </message>
</context>
<context>
    <name>PdfReader</name>
    <message>
        <location filename="../src/importers/PdfReader.cpp" line="+103"/>
        <location line="+20"/>
        <source>O PDF tem objetos compactados demais para uma transcrição: %1</source>
        <translation>The PDF has too many compressed objects for a transcript: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>A árvore de páginas do PDF tem mais de %1 nós, mais do que uma transcrição pode ter: %2</source>
        <translation>The PDF&apos;s page tree has more than %1 nodes, more than a transcript can have: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>o arquivo não é um PDF válido (ausente, truncado ou corrompido)</source>
        <translation>the file is not a valid PDF (missing, truncated or corrupted)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>O PDF está protegido por senha: %1</source>
        <translation>The PDF is protected by a password: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O PDF tem %1 páginas, mais do que as %2 que uma transcrição pode ter: %3</source>
        <translation>The PDF has %1 pages, more than the %2 a transcript can have: %3</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>O PDF tem mais de %1 páginas seguidas sem texto, a partir da página %2 (podem ser imagens digitalizadas; aplique OCR antes de importar): %3</source>
        <translation>The PDF has more than %1 pages in a row without text, from page %2 on (they may be scanned images; apply OCR before importing): %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>O PDF não contém texto (pode ser uma imagem digitalizada; aplique OCR antes de importar): %1</source>
        <translation>The PDF contains no text (it may be a scanned image; apply OCR before importing): %1</translation>
    </message>
</context>
<context>
    <name>ProjectFolder</name>
    <message>
        <location filename="../src/common/ProjectFolder.cpp" line="+68"/>
        <source>A pasta do projeto não foi encontrada: %1</source>
        <translation>The project folder was not found: %1</translation>
    </message>
</context>
<context>
    <name>ProjectSearchDialog</name>
    <message>
        <location filename="../src/ui/search_dialog/ProjectSearchDialog.cpp" line="+114"/>
        <source>Buscar em Todas as Entrevistas</source>
        <translation>Search All Interviews</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buscar:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buscar em todas as entrevistas</source>
        <translation>Search all interviews</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Palavra ou expressão...</source>
        <translation>Word or phrase...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diferenciar maiúsculas e acentos</source>
        <translation>Match case and accents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ocorrências encontradas</source>
        <translation>Matches found</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Entrevista</source>
        <extracomment>The columns of the hits: the interview, where the hit starts, the words before it, the hit, the words after it.</extracomment>
        <translation>Interview</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Antes</source>
        <translation>Before</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ocorrência</source>
        <translation>Match</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Depois</source>
        <translation>After</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Codificar Selecionados...</source>
        <translation>Code Selected...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+76"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Não foi possível buscar: %1</source>
        <translation>Could not search: %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Digite uma palavra e tecle Enter.</source>
        <translation>Type a word and press Enter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nenhuma ocorrência encontrada.</source>
        <translation>No matches found.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 em %2.</source>
        <extracomment>How many hits in how many interviews: &quot;12 hits in 3 interviews.&quot;</extracomment>
        <translation>%1 in %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n ocorrências</source>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n entrevistas</source>
        <translation>
            <numerusform>%n interview</numerusform>
            <numerusform>%n interviews</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>1 evocação criada.</source>
        <translation>1 evocation created.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 evocações criadas.</source>
        <translation>%1 evocations created.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n ocorrências já estavam codificadas com a mesma categoria e espacialidade e foram ignoradas.</source>
        <translation>
            <numerusform>%n match was already coded with the same category and spatiality and was skipped.</numerusform>
            <numerusform>%n matches were already coded with the same category and spatiality and were skipped.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Codificação Concluída</source>
        <translation>Coding Complete</translation>
    </message>
</context>
<context>
    <name>QdcCodebook</name>
    <message>
        <location filename="../src/exchange/QdcCodebook.cpp" line="+65"/>
        <source>o projeto não tem registro de projeto.</source>
        <translation>the project has no project record.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>falha ao gravar o livro de códigos.</source>
        <translation>the codebook could not be written.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>não foi possível abrir %1: %2</source>
        <translation>%1 could not be opened: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>o livro de códigos tem mais de %1 MB e não foi lido.</source>
        <translation>the codebook is larger than %1 MB and was not read.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>o livro de códigos aninha códigos demais.</source>
        <translation>the codebook nests its codes too deeply.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>o livro de códigos não é um XML válido (linha %1): %2</source>
        <translation>the codebook is not valid XML (line %1): %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>o arquivo não é um livro de códigos REFI-QDA (.qdc).</source>
        <translation>the file is not a REFI-QDA codebook (.qdc).</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 códigos novos, %2 definições completadas.</source>
        <translation>%1 new codes, %2 definitions completed.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Definições diferentes mantidas como estavam: %1.</source>
        <extracomment>%1 lists the codes whose definition in the file differs from the project&apos;s.</extracomment>
        <translation>Differing definitions kept as they were: %1.</translation>
    </message>
</context>
<context>
    <name>ReportService</name>
    <message>
        <location filename="../src/charts/ReportService.cpp" line="+91"/>
        <source>Recorte: %1 — %2 de %3 evocações</source>
        <extracomment>Under a chart&apos;s title: the subset&apos;s conditions, the evocations it keeps of all</extracomment>
        <translation>Subset: %1 — %2 of %3 evocations</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <location filename="../src/ui/main_window/RestoreBackupDialog.cpp" line="+33"/>
        <source>Restaurar Backup</source>
        <translation>Restore Backup</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ainda não há cópias de segurança na pasta &apos;backups&apos; deste projeto.</source>
        <translation>There are no backups in this project&apos;s &apos;backups&apos; folder yet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cópias de segurança do projeto (a mais recente primeiro):</source>
        <translation>The project&apos;s backups (most recent first):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cópias de segurança</source>
        <translation>Backups</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data e Hora</source>
        <translation>Date and Time</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tamanho</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entrevistas</source>
        <translation>Interviews</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Evocações</source>
        <translation>Evocations</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ilegível</source>
        <extracomment>A backup file that is no project database.</extracomment>
        <translation>Unreadable</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Restaurar</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <location filename="../src/importers/RtfReader.cpp" line="+179"/>
        <source>o arquivo não é um documento RTF (falta o início &quot;{\rtf&quot;)</source>
        <translation>the file is not an RTF document (the opening &quot;{\rtf&quot; is missing)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>o arquivo RTF está incompleto ou corrompido (%1 grupo(s) não fechado(s))</source>
        <translation>the RTF file is incomplete or corrupted (%1 group(s) not closed)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>o arquivo RTF tem grupos aninhados em mais de %1 níveis</source>
        <translation>the RTF file has groups nested more than %1 levels deep</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>o arquivo RTF está corrompido (chave &apos;}&apos; sem grupo aberto)</source>
        <translation>the RTF file is corrupted (a &apos;}&apos; brace without an open group)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>o arquivo RTF está truncado</source>
        <translation>the RTF file is truncated</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>o RTF usa uma página de código desconhecida (%1)</source>
        <translation>the RTF uses an unknown code page (%1)</translation>
    </message>
</context>
<context>
    <name>SaxRelay</name>
    <message>
        <location filename="../src/formats/SaxRelay.cpp" line="+62"/>
        <source>leitura interrompida</source>
        <translation>reading interrupted</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>evento de leitura desconhecido</source>
        <translation>unknown reading event</translation>
    </message>
</context>
<context>
    <name>SaxStream</name>
    <message>
        <location filename="../src/formats/SaxStream.cpp" line="+45"/>
        <source>&apos;%1&apos; tem elementos aninhados em mais de %2 níveis</source>
        <translation>&apos;%1&apos; has elements nested more than %2 levels deep</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&apos;%1&apos; contém uma declaração DTD, que não é permitida</source>
        <translation>&apos;%1&apos; contains a DTD declaration, which is not allowed</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>memória insuficiente para ler &apos;%1&apos;</source>
        <translation>not enough memory to read &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>erro %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XML inválido em &apos;%1&apos; (linha %2): %3</source>
        <translation>Invalid XML in &apos;%1&apos; (line %2): %3</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <location filename="../src/database/Schema.cpp" line="+232"/>
        <source>o arquivo não é um projeto do Corvelo (falta a tabela %1)</source>
        <translation>the file is not a Corvelo project (the table %1 is missing)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>o arquivo não é um projeto do Corvelo (falta a coluna %1.%2)</source>
        <translation>the file is not a Corvelo project (the column %1.%2 is missing)</translation>
    </message>
</context>
<context>
    <name>Statement</name>
    <message>
        <location filename="../src/database/Statement.cpp" line="+60"/>
        <source>o projeto precisa ser recuperado de uma gravação interrompida; abra-o na janela do Corvelo (ou use um comando que grava, como import) para recuperá-lo</source>
        <translation>the project needs to be recovered from an interrupted save; open it in the Corvelo window (or use a command that writes, such as import) to recover it</translation>
    </message>
</context>
<context>
    <name>SubjectEditDialog</name>
    <message>
        <location filename="../src/ui/subject_dialog/SubjectEditDialog.cpp" line="+35"/>
        <location line="+11"/>
        <location line="+8"/>
        <location line="+10"/>
        <source>Não informado</source>
        <translation>Not given</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Sem instrução</source>
        <translation>No schooling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensino Fundamental Incompleto</source>
        <translation>Primary and Lower Secondary Incomplete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensino Fundamental Completo</source>
        <translation>Primary and Lower Secondary Complete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensino Médio Incompleto</source>
        <translation>Upper Secondary Incomplete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensino Médio Completo</source>
        <translation>Upper Secondary Complete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensino Superior Incompleto</source>
        <translation>Higher Education Incomplete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensino Superior Completo</source>
        <translation>Higher Education Complete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pós-graduação</source>
        <translation>Postgraduate</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Branca</source>
        <translation>White</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preta</source>
        <translation>Black</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parda</source>
        <translation>Mixed race (Parda)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amarela</source>
        <translation>East Asian (Amarela)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indígena</source>
        <translation>Indigenous</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sem rendimento</source>
        <translation>No income</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Até 1 salário mínimo</source>
        <translation>Up to 1 minimum wage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mais de 1 a 2 salários mínimos</source>
        <translation>Over 1 to 2 minimum wages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mais de 2 a 5 salários mínimos</source>
        <translation>Over 2 to 5 minimum wages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mais de 5 a 10 salários mínimos</source>
        <translation>Over 5 to 10 minimum wages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mais de 10 a 20 salários mínimos</source>
        <translation>Over 10 to 20 minimum wages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mais de 20 salários mínimos</source>
        <translation>Over 20 minimum wages</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Solteiro(a)</source>
        <translation>Single</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Casado(a)</source>
        <translation>Married</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Divorciado(a)</source>
        <translation>Divorced</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Separado(a)</source>
        <translation>Separated</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viúvo(a)</source>
        <translation>Widowed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>União estável</source>
        <translation>Civil union</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Cadastrar/Editar Sujeito Entrevistado</source>
        <translation>Add/Edit Interviewee</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ficha do Sujeito Entrevistado</source>
        <translation>Interviewee Record</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ex: SUJ_001 ou Pseudônimo</source>
        <translation>E.g.: SUJ_001 or a pseudonym</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opcional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ex: Masculino, Feminino, Não-binário</source>
        <translation>E.g.: Male, Female, Non-binary</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ex: Heterossexual, Homossexual</source>
        <translation>E.g.: Heterosexual, Homosexual</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Código / Pseudônimo *</source>
        <translation>Code / Pseudonym *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Completo</source>
        <translation>Full Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gênero</source>
        <translation>Gender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sexualidade</source>
        <translation>Sexuality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raça / Cor</source>
        <translation>Race / Colour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estado Civil</source>
        <translation>Marital Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Escolaridade</source>
        <translation>Education</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Renda Mensal</source>
        <translation>Monthly Income</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Filhos</source>
        <translation>Number of Children</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfil Geral</source>
        <translation>General Profile</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Município</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bairro</source>
        <translation>Neighbourhood</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vila / Comunidade</source>
        <translation>Village / Community</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geografia / Local</source>
        <translation>Geography / Place</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ex: BO número...</source>
        <translation>E.g.: police report number...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Autor (Pseudônimo/Código)</source>
        <translation>Perpetrator (Pseudonym/Code)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idade do Autor</source>
        <translation>Perpetrator&apos;s Age</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sexo do Autor</source>
        <translation>Perpetrator&apos;s Sex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bairro do Autor</source>
        <translation>Perpetrator&apos;s Neighbourhood</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Escolaridade do Autor</source>
        <translation>Perpetrator&apos;s Education</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reincidência do Autor</source>
        <translation>Perpetrator&apos;s Reoffending</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reincidência da Vítima</source>
        <translation>Victim&apos;s Repeat Victimisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Registro/Protocolo</source>
        <translation>Record/Reference</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contexto / Autor</source>
        <translation>Context / Perpetrator</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+14"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>O campo Código/Pseudônimo é obrigatório.</source>
        <translation>The Code/Pseudonym field is required.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não foi possível salvar o sujeito: %1</source>
        <translation>Could not save the interviewee: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Já existe outro sujeito cadastrado com o código &apos;%1&apos;.</source>
        <translation>Another interviewee is already registered with the code &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Já existe um sujeito cadastrado com o código &apos;%1&apos;.</source>
        <translation>An interviewee is already registered with the code &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sucesso</source>
        <translation>Success</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sujeito de pesquisa salvo com sucesso!</source>
        <translation>Interviewee saved successfully!</translation>
    </message>
</context>
<context>
    <name>SubjectManagerDialog</name>
    <message>
        <location filename="../src/ui/subject_dialog/SubjectManagerDialog.cpp" line="+18"/>
        <source>Gerenciar Sujeitos Entrevistados</source>
        <translation>Manage Interviewees</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+72"/>
        <location line="+21"/>
        <location line="+25"/>
        <location line="+9"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-121"/>
        <location line="+5"/>
        <source>Sujeitos de Pesquisa Cadastrados</source>
        <translation>Registered Interviewees</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Código/Pseudônimo</source>
        <translation>Code/Pseudonym</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gênero</source>
        <translation>Gender</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Município</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bairro</source>
        <translation>Neighbourhood</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Adicionar...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Editar Selecionado...</source>
        <translation>Edit Selected...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Excluir...</source>
        <translation>Delete...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+21"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Por favor, selecione um sujeito na tabela para editar.</source>
        <translation>Please select an interviewee in the table to edit.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Por favor, selecione um sujeito na tabela para excluir.</source>
        <translation>Please select an interviewee in the table to delete.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Confirmar Exclusão</source>
        <translation>Confirm Deletion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tem certeza que deseja excluir o sujeito &apos;%1&apos;?
Isso removerá ou desvinculará suas entrevistas e evocações associadas.</source>
        <translation>Are you sure you want to delete the interviewee &apos;%1&apos;?
This will remove or unlink their interviews and the evocations linked to them.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Não foi possível excluir o sujeito: %1</source>
        <translation>Could not delete the interviewee: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sucesso</source>
        <translation>Success</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sujeito excluído com sucesso.</source>
        <translation>Interviewee deleted successfully.</translation>
    </message>
</context>
<context>
    <name>SubjectService</name>
    <message>
        <location filename="../src/subjects/SubjectService.cpp" line="+22"/>
        <source>o sujeito não existe mais no projeto.</source>
        <translation>the interviewee no longer exists in the project.</translation>
    </message>
</context>
<context>
    <name>TextSearch</name>
    <message>
        <location filename="../src/search/TextSearch.cpp" line="+34"/>
        <source>a busca não pôde ser preparada (%1: %2).</source>
        <translation>the search could not be prepared (%1: %2).</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <location filename="../src/formats/ZipArchive.cpp" line="+19"/>
        <source>não foi possível criar o arquivo ZIP (código %1)</source>
        <translation>the ZIP file could not be created (code %1)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>falha ao gravar &apos;%1&apos; no arquivo</source>
        <translation>failed to write &apos;%1&apos; to the file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>falha ao fechar o arquivo ZIP</source>
        <translation>failed to close the ZIP file</translation>
    </message>
</context>
<context>
    <name>ZipPackage</name>
    <message>
        <location filename="../src/formats/ZipPackage.cpp" line="+19"/>
        <source>a parte &apos;%1&apos; excede o limite de %2 MB descompactados</source>
        <translation>the part &apos;%1&apos; exceeds the limit of %2 MB uncompressed</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>o pacote tem mais de %1 partes</source>
        <translation>the package has more than %1 parts</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>o arquivo não é um pacote %1 válido (arquivo ZIP ausente, vazio, truncado ou corrompido)</source>
        <translation>the file is not a valid %1 package (ZIP file missing, empty, truncated or corrupted)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>o arquivo está corrompido (falha na verificação CRC)</source>
        <translation>the file is corrupted (CRC check failed)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>erro de leitura do arquivo</source>
        <translation>error reading the file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>erro ao descompactar o arquivo (código %1)</source>
        <translation>error decompressing the file (code %1)</translation>
    </message>
</context>
</TS>
