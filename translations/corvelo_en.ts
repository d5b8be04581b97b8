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
    <name>CodeMapping</name>
    <message>
        <location filename="../src/exchange/CodeMapping.cpp" line="+21"/>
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
        <source>Elemento</source>
        <translation>Element</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sujeito da relação</source>
        <translation>Relation subject</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ignorar</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>O mapeamento não é um JSON válido: %1</source>
        <translation>The mapping is not valid JSON: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>esperava um objeto</source>
        <translation>an object was expected</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No mapeamento, &quot;codigos&quot; deve ser um objeto.</source>
        <translation>In the mapping, &quot;codigos&quot; must be an object.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>O mapeamento cita o código &quot;%1&quot;, que não existe no arquivo.</source>
        <translation>The mapping names the code &quot;%1&quot;, which is not in the file.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>O mapeamento dá ao código &quot;%1&quot; um papel desconhecido: &quot;%2&quot; (use %3).</source>
        <translation>The mapping gives the code &quot;%1&quot; an unknown role: &quot;%2&quot; (use %3).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No mapeamento, &quot;sem_par&quot; deve ser um nome (por exemplo &quot;Não definida&quot;) ou null.</source>
        <translation>In the mapping, &quot;sem_par&quot; must be a name (for example &quot;Não definida&quot;) or null.</translation>
    </message>
</context>
<context>
    <name>CodeMappingEditor</name>
    <message>
        <location filename="../src/ui/exchange/CodeMappingEditor.cpp" line="+27"/>
        <source>Mapeamento de códigos (*.json)</source>
        <translation>Code mapping (*.json)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Categoria</source>
        <extracomment>A role a code of the imported file can have: it gives discursive categories.</extracomment>
        <translation>Category</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Espacialidade</source>
        <extracomment>A role a code of the imported file can have: it gives discursive spatialities.</extracomment>
        <translation>Spatiality</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elemento</source>
        <translation>Element</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sujeito da relação</source>
        <translation>Relation subject</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ignorar</source>
        <extracomment>A role a code of the imported file can have: its codings are left out.</extracomment>
        <translation>Ignore</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Diga o que são os códigos deste arquivo. Um código marcado passa o seu papel aos filhos que não têm papel próprio; os códigos sem papel ficam de fora. Cada par de uma categoria e uma espacialidade numa seleção vira uma evocação.</source>
        <translation>Say what the codes of this file stand for. A code with a role passes it on to its children that have no role of their own; codes without a role are left out. Each pair of a category and a spatiality in a selection becomes an evocation.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Código</source>
        <extracomment>Column headers of the imported file&apos;s code tree: the code, how many codings it has, and the role chosen for it.</extracomment>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Codificações</source>
        <translation>Codings</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Papel</source>
        <translation>Role</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Códigos do arquivo</source>
        <translation>The file&apos;s codes</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Papel de %1</source>
        <extracomment>%1 is the name of a code of the imported file.</extracomment>
        <translation>Role of %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uma seleção com categoria mas sem espacialidade (ou o contrário):</source>
        <translation>A selection with a category but no spatiality (or the other way round):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>recebe o valor</source>
        <extracomment>Followed by a field with the value the missing half gets.</extracomment>
        <translation>gets the value</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Valor para a metade que falta</source>
        <translation>Value for the missing half</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ignorar a seleção</source>
        <translation>ignore the selection</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Carregar Mapeamento...</source>
        <translation>Load Mapping...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salvar Mapeamento...</source>
        <translation>Save Mapping...</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Sem papel</source>
        <translation>No role</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Como o pai (%1)</source>
        <translation>As the parent (%1)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Categorias: %1 código(s), %2 codificação(ões) · Espacialidades: %3 código(s), %4 codificação(ões)</source>
        <translation>Categories: %1 code(s), %2 coding(s) · Spatialities: %3 code(s), %4 coding(s)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Carregar Mapeamento de Códigos</source>
        <translation>Load Code Mapping</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+19"/>
        <source>Erro no Mapeamento</source>
        <translation>Mapping Error</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>O mapeamento não foi carregado: %1</source>
        <translation>The mapping was not loaded: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Salvar Mapeamento de Códigos</source>
        <translation>Save Code Mapping</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>falha ao gravar</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O mapeamento não foi salvo: %1</source>
        <translation>The mapping was not saved: %1</translation>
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
        <location line="+309"/>
        <location line="+6"/>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="-308"/>
        <source>Possíveis duplicatas (clique duplo seleciona o grupo):</source>
        <translation>Possible duplicates (double-click selects the group):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Possíveis duplicatas</source>
        <translation>Possible duplicates</translation>
    </message>
    <message>
        <location line="+18"/>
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
        <location filename="../src/codebook/CodebookService.cpp" line="+88"/>
        <location line="+15"/>
        <location line="+25"/>
        <location line="+10"/>
        <location line="+53"/>
        <source>o código não existe mais no projeto.</source>
        <translation>the code is no longer in the project.</translation>
    </message>
    <message>
        <location line="-94"/>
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
        <location line="+58"/>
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
    <name>CoderCopy</name>
    <message>
        <location filename="../src/team/CoderCopy.cpp" line="+21"/>
        <source>Informe o nome do codificador da cópia.</source>
        <translation>Enter the name of the copy&apos;s coder.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Informe o nome do codificador deste projeto.</source>
        <translation>Enter the name of this project&apos;s coder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Os dois codificadores precisam ter nomes diferentes.</source>
        <translation>The two coders must have different names.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O projeto tem alterações que ainda não foram gravadas.</source>
        <translation>The project has changes that have not been saved yet.</translation>
    </message>
</context>
<context>
    <name>CoderCopyDialog</name>
    <message>
        <location filename="../src/ui/team/CoderCopyDialog.cpp" line="+18"/>
        <source>Criar Cópia para Outro Codificador</source>
        <translation>Create Copy for Another Coder</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A cópia leva as entrevistas, os sujeitos, as categorias e as espacialidades deste projeto. O outro codificador trabalha nela sem ver as suas evocações; depois, use &quot;Comparar Codificações...&quot; e &quot;Mesclar Evocações de Outro Projeto...&quot;.</source>
        <extracomment>The two quoted names are the menu commands &quot;Compare Codings...&quot; and &quot;Merge Evocations from Another Project...&quot;.</extracomment>
        <translation>The copy takes the interviews, interviewees, categories and spatialities of this project. The other coder works in it without seeing your evocations; afterwards, use &quot;Compare Codings...&quot; and &quot;Merge Evocations from Another Project...&quot;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nome de quem vai codificar a cópia</source>
        <translation>Name of the person who will code the copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Codificador da cópia:</source>
        <translation>Copy&apos;s coder:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seu nome, como codificador deste projeto</source>
        <translation>Your name, as this project&apos;s coder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Codificador deste projeto:</source>
        <translation>This project&apos;s coder:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pasta onde criar a cópia</source>
        <translation>Folder to create the copy in</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pasta do novo projeto:</source>
        <translation>New project folder:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incluir as evocações já feitas</source>
        <translation>Include the evocations already made</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Criar Cópia</source>
        <translation>Create Copy</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Informe o nome do codificador da cópia.</source>
        <translation>Enter the name of the copy&apos;s coder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informe o nome do codificador deste projeto.</source>
        <translation>Enter the name of this project&apos;s coder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Os dois codificadores precisam ter nomes diferentes.</source>
        <translation>The two coders must have different names.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Escolha a pasta do novo projeto.</source>
        <translation>Choose the new project folder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Campos obrigatórios</source>
        <translation>Required Fields</translation>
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
    <name>CodingComparison</name>
    <message>
        <location filename="../src/team/CodingComparison.cpp" line="+340"/>
        <source>indefinido</source>
        <extracomment>Krippendorff&apos;s reading of an agreement coefficient (alpha).</extracomment>
        <translation>undefined</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>confiável</source>
        <translation>reliable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>provisório</source>
        <extracomment>Krippendorff&apos;s reading of an alpha between .667 and .800: tentative conclusions.</extracomment>
        <translation>tentative</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>não confiável</source>
        <translation>not reliable</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>categoria diferente</source>
        <extracomment>A disagreement between two coders: they gave the excerpt different categories.</extracomment>
        <translation>different category</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>espacialidade diferente</source>
        <extracomment>A disagreement between two coders: they gave the excerpt different spatialities.</extracomment>
        <translation>different spatiality</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>limites diferentes</source>
        <extracomment>A disagreement between two coders: their excerpts start or end apart.</extracomment>
        <translation>different boundaries</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>só A</source>
        <extracomment>A disagreement between two coders: an excerpt only coder A marked.</extracomment>
        <translation>only A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>só B</source>
        <extracomment>A disagreement between two coders: an excerpt only coder B marked.</extracomment>
        <translation>only B</translation>
    </message>
</context>
<context>
    <name>CodingDialog</name>
    <message>
        <location filename="../src/ui/coding_dialog/CodingDialog.cpp" line="+56"/>
        <source>Editar Evocação</source>
        <translation>Edit Evocation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nova Evocação - Codificar Trecho</source>
        <translation>New Evocation - Code Excerpt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Codificar Ocorrências Selecionadas</source>
        <translation>Code Selected Occurrences</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Codificação Discursiva</source>
        <translation>Discursive Coding</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Codificador: %1</source>
        <translation>Coder: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Trecho Literal Selecionado:</source>
        <translation>Selected excerpt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trecho da ocorrência selecionada:</source>
        <translation>Excerpt of the selected occurrence:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trecho da primeira de %1 ocorrências selecionadas:</source>
        <translation>Excerpt of the first of %1 selected occurrences:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Trecho de cada evocação:</source>
        <translation>Excerpt of each evocation:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Somente o texto encontrado</source>
        <translation>Only the text found</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A frase em que ele está</source>
        <translation>The sentence it is in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O parágrafo em que ele está</source>
        <translation>The paragraph it is in</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sujeito Entrevistado:</source>
        <translation>Interviewee:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+130"/>
        <source>Sujeito Entrevistado</source>
        <translation>Interviewee</translation>
    </message>
    <message>
        <location line="-128"/>
        <source>+ Novo</source>
        <translation>+ New</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Novo sujeito entrevistado</source>
        <translation>New interviewee</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Categoria Discursiva *</source>
        <translation>Discursive Category *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comece a digitar a categoria... (será criada se não existir)</source>
        <translation>Start typing the category... (it is created if it does not exist)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Espacialidade Discursiva *</source>
        <translation>Discursive Spatiality *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comece a digitar a espacialidade... (será criada se não existir)</source>
        <translation>Start typing the spatiality... (it is created if it does not exist)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usar o código existente</source>
        <extracomment>The accessible name of the button that takes the existing code&apos;s name.</extracomment>
        <translation>Use the existing code</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Já existe «%1»: usar este nome</source>
        <extracomment>Under a code field: the name typed differs from an existing code&apos;s only in capitals or accents.</extracomment>
        <translation>“%1” already exists: use this name</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Elementos</source>
        <translation>Elements</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elementos presentes na relação espacial (Ex: praça, avenida, rio)...</source>
        <translation>Elements present in the spatial relation (e.g. square, avenue, river)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sujeito da Relação</source>
        <translation>Relation Subject</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quem é o outro na relação evocada? (Ex: policial, vizinho, comerciante)...</source>
        <translation>Who is the other in the evoked relation? (e.g. police officer, neighbour, shopkeeper)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Período temporal associado (Ex: manhã, noite, anos 90, infância)...</source>
        <translation>Associated time period (e.g. morning, night, the 90s, childhood)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Observações Analíticas</source>
        <translation>Analytical Notes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Notas teóricas, reflexões, conexões com conceitos geográficos...</source>
        <translation>Theoretical notes, reflections, links with geographical concepts...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Salvar Evocações</source>
        <translation>Save Evocations</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Salvar Evocação</source>
        <translation>Save Evocation</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sem Sujeito Vinculado</source>
        <translation>No Linked Interviewee</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+25"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+4"/>
        <location line="+6"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>O campo Categoria Discursiva é obrigatório.</source>
        <translation>The Discursive Category field is required.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>O campo Espacialidade Discursiva é obrigatório.</source>
        <translation>The Discursive Spatiality field is required.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Não foi possível salvar a evocação: %1</source>
        <translation>The evocation could not be saved: %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Nenhum sujeito cadastrado corresponde a &quot;%1&quot;. Escolha um da lista, cadastre-o com &quot;+ Novo&quot; ou deixe o campo vazio.</source>
        <translation>No registered interviewee matches &quot;%1&quot;. Choose one from the list, register them with &quot;+ New&quot; or leave the field empty.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; corresponde a mais de um sujeito. Escolha um da lista.</source>
        <translation>&quot;%1&quot; matches more than one interviewee. Choose one from the list.</translation>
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
    <name>CommandLine</name>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="+79"/>
        <source>SAÍDA</source>
        <extracomment>The value of --output in a command&apos;s help: a file or a folder</extracomment>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Arquivo de saída.</source>
        <translation>Output file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pasta de saída.</source>
        <translation>Output folder.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>O projeto não foi encontrado: %1</source>
        <translation>Project not found: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+276"/>
        <source>A pasta não contém um projeto do Corvelo (%1): %2</source>
        <translation>The folder does not contain a Corvelo project (%1): %2</translation>
    </message>
    <message>
        <location line="-260"/>
        <source>O arquivo do projeto parece estar vazio ou corrompido.</source>
        <translation>The project file seems to be empty or damaged.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Não foi possível abrir o projeto: %1</source>
        <translation>Could not open the project: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Projeto: %1</source>
        <translation>Project: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entrevistas: %1</source>
        <translation>Interviews: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sujeitos: %1</source>
        <translation>Interviewees: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Evocações: %1</source>
        <translation>Evocations: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Categorias discursivas: %1</source>
        <translation>Discursive categories: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Espacialidades discursivas: %1</source>
        <translation>Discursive spatialities: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Esquema: anterior (será atualizado ao abrir no Corvelo)</source>
        <translation>Schema: older (will be upgraded when opened in Corvelo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Esquema: atual</source>
        <translation>Schema: current</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Recorte: CAMPO=VALOR[,VALOR] ou CAMPO=MIN..MAX (repetível; campos: %1).</source>
        <translation>Subset: FIELD=VALUE[,VALUE] or FIELD=MIN..MAX (repeatable; fields: %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CONDIÇÃO</source>
        <extracomment>Placeholder of --where in the help: one condition of a subset</extracomment>
        <translation>CONDITION</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Evocações exportadas para: %1</source>
        <translation>Evocations exported to: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Escolha dois campos diferentes entre: %1</source>
        <translation>Choose two different fields among: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Rede (%1 vs %2) exportada para: %3</source>
        <translation>Network (%1 vs %2) exported to: %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>desenhando gráficos...</source>
        <translation>drawing charts...</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Projeto exportado para: %1 (%2 entrevistas, %3 trechos codificados)</source>
        <translation>Project exported to: %1 (interviews: %2, coded excerpts: %3)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Indique ao menos um arquivo (.txt, .docx, .odt, .fodt, .rtf ou .pdf).</source>
        <translation>Give at least one file (.txt, .docx, .odt, .fodt, .rtf or .pdf).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lendo %1 (%2 de %3)...</source>
        <translation>Reading %1 (%2 of %3)...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ignorada: %1 (o texto já está no projeto, na entrevista «%2»; use --duplicates para importá-lo outra vez)</source>
        <translation>Skipped: %1 (its text is already in the project, in the interview “%2”; use --duplicates to import it again)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Importada: %1</source>
        <translation>Imported: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n entrevista(s) importada(s), %1 com erro.</source>
        <extracomment>%n interviews imported, %1 files that could not be imported</extracomment>
        <translation>
            <numerusform>%n interview imported, %1 failed.</numerusform>
            <numerusform>%n interviews imported, %1 failed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Sucesso! %n entrevista(s) importada(s), %1 já no projeto ignorada(s).</source>
        <extracomment>%n interviews imported, %1 files skipped because their text is in the project already</extracomment>
        <translation>
            <numerusform>Success! %n interview imported, %1 already in the project skipped.</numerusform>
            <numerusform>Success! %n interviews imported, %1 already in the project skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Sucesso! %n entrevista(s) importada(s).</source>
        <translation>
            <numerusform>Success! %n interview imported.</numerusform>
            <numerusform>Success! %n interviews imported.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Não foi possível ler %1: %2</source>
        <translation>Could not read %1: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>O arquivo não foi exportado pelo Corvelo: diga o que são os seus códigos com --mapping MAPA.json (veja corvelo import-qdpx --help). Códigos do primeiro nível: %1.</source>
        <translation>The file was not exported by Corvelo: say what its codes are with --mapping MAP.json (see corvelo import-qdpx --help). Top-level codes: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>nenhum</source>
        <translation>none</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Gravando evocações: %1 de %2 trechos do arquivo</source>
        <translation>Writing evocations: %1 of %2 excerpts in the file</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Projeto criado em: %1</source>
        <translation>Project created in: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Não foi possível abrir o projeto %1: %2</source>
        <translation>Could not open the project %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>O limiar deve ser um número maior que 0 e até 1.</source>
        <translation>The threshold must be a number greater than 0 and at most 1.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Recorte: %1
</source>
        <translation>Subset: %1
</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Use --rows categoria ou --rows espacialidade.</source>
        <translation>Use --rows categoria or --rows espacialidade.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Indique o atributo com --by ATRIBUTO.</source>
        <translation>Give the attribute with --by ATTRIBUTE.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Atributo desconhecido para o cruzamento: &apos;%1&apos;. Atributos dos sujeitos: %2.</source>
        <translation>Unknown attribute for the crosstab: &apos;%1&apos;. Interviewee attributes: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Faixas só se aplicam a campos numéricos; &apos;%1&apos; não é.</source>
        <translation>Ranges apply only to numeric fields; &apos;%1&apos; is not one.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Use --group-by categoria, espacialidade, entrevista ou sujeito.</source>
        <translation>Use --group-by categoria, espacialidade, entrevista or sujeito.</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Relatório de trechos gravado em: %1 (%n evocações)</source>
        <translation>
            <numerusform>Excerpt report written to: %1 (%n evocation)</numerusform>
            <numerusform>Excerpt report written to: %1 (%n evocations)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Um projeto não pode ser mesclado com ele mesmo: %1 e %2 são o mesmo projeto.</source>
        <translation>A project cannot be merged with itself: %1 and %2 are the same project.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Indique o nome do codificador com --coder NOME.</source>
        <translation>Give the coder&apos;s name with --coder NAME.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>O projeto ainda não tem o nome do seu codificador: indique-o com --own-coder NOME.</source>
        <translation>The project does not have its coder&apos;s name yet: give it with --own-coder NAME.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cópia para %1 criada em: %2</source>
        <translation>Copy for %1 created in: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Indique categoria ou espacialidade, não «%1».</source>
        <translation>Give categoria or espacialidade, not “%1”.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>O projeto não tem o código «%1» (%2).</source>
        <translation>The project has no code “%1” (%2).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>O livro de códigos é gravado em .odt, .html, .pdf ou .qdc, não em «%1».</source>
        <translation>The codebook is written as .odt, .html, .pdf or .qdc, not as “%1”.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Livro de códigos REFI-QDA (%1 códigos): %2</source>
        <translation>REFI-QDA codebook (%1 codes): %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Livro de códigos: %1</source>
        <translation>Codebook: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>«%1» já se chama assim: nada mudou.</source>
        <translation>“%1” is already called that: nothing changed.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Já existe um código «%1»: para juntar os dois, use merge-codes.</source>
        <translation>A code “%1” exists already: to join the two, use merge-codes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>«%1» agora se chama «%2».</source>
        <translation>“%1” is now called “%2”.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Mostra o nome e os totais do projeto.</source>
        <translation>Shows the project&apos;s name and totals.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exporta as evocações em CSV (padrão: exportacoes/todas_as_evocacoes.csv).</source>
        <translation>Exports the evocations as CSV (default: exportacoes/todas_as_evocacoes.csv).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exporta a rede de dois campos para o Gephi (padrão: exportacoes/).</source>
        <translation>Exports the network of two fields for Gephi (default: exportacoes/).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CAMPO_A</source>
        <extracomment>Placeholders of the usage line are in capitals, as the values a user types</extracomment>
        <translation>FIELD_A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CAMPO_B</source>
        <translation>FIELD_B</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>categoria, espacialidade, sujeito, entrevista, elementos, sujeito_relacao, periodo ou evocacao</source>
        <extracomment>The field names stay as they are: they are what the user types</extracomment>
        <translation>categoria, espacialidade, sujeito, entrevista, elementos, sujeito_relacao, periodo or evocacao</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Gera os gráficos, a matriz de cruzamento (CSV) e as métricas da rede (JSON) (padrão: graficos/).</source>
        <translation>Draws the charts and writes the crossover matrix (CSV) and the network metrics (JSON) (default: graficos/).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tema das cores dos gráficos (padrão: o tema guardado).</source>
        <translation>Colour theme of the charts (default: the stored theme).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TEMA</source>
        <translation>THEME</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exporta o projeto no formato REFI-QDA (padrão: exportacoes/{nome}.qdpx).</source>
        <translation>Exports the project in the REFI-QDA format (default: exportacoes/{name}.qdpx).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cria um projeto a partir de um projeto REFI-QDA (.qdpx) de outro programa ou do Corvelo.</source>
        <translation>Creates a project from a REFI-QDA project (.qdpx) of another program or of Corvelo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ARQUIVO.qdpx</source>
        <extracomment>Placeholders of the usage line: the file and the new project&apos;s folder</extracomment>
        <translation>FILE.qdpx</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+157"/>
        <source>PASTA</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <location line="-156"/>
        <source>O arquivo a importar e a pasta do novo projeto (nova ou vazia; sem ela, &quot;Corvelo {nome do projeto}&quot; na pasta atual).</source>
        <translation>The file to import and the new project&apos;s folder (new or empty; without it, &quot;Corvelo {project name}&quot; in the current folder).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mapeamento dos códigos (JSON), para arquivos de outros programas.</source>
        <translation>Mapping of the codes (JSON), for files from other programs.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MAPA.json</source>
        <translation>MAP.json</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Um arquivo exportado pelo Corvelo é importado sem mapeamento. Nos de outros
programas, o mapeamento diz o que são os códigos, pelo seu caminho na árvore
(&quot;Pai &gt; Filho&quot;) ou pelo GUID; um código passa o seu papel aos filhos que não
têm papel próprio, e os códigos não citados são ignorados. Papéis: categoria,
espacialidade, elemento, sujeito_relacao, periodo, ignorar. &quot;sem_par&quot; é o valor
dado a uma seleção com categoria mas sem espacialidade (ou o contrário); null
deixa essas seleções de fora. Exemplo:

{
  &quot;codigos&quot;: {
    &quot;Temas&quot;: &quot;categoria&quot;,
    &quot;Lugares&quot;: &quot;espacialidade&quot;,
    &quot;Lugares &gt; Fora do bairro&quot;: &quot;ignorar&quot;,
    &quot;Objetos&quot;: &quot;elemento&quot;,
    &quot;Com quem&quot;: &quot;sujeito_relacao&quot;,
    &quot;Quando&quot;: &quot;periodo&quot;
  },
  &quot;sem_par&quot;: &quot;Não definida&quot;
}</source>
        <extracomment>JSON keys (&quot;codigos&quot;, &quot;sem_par&quot;), role names (categoria, ignorar...) and &quot;Não definida&quot; (a stored name) stay as they are; the code names of the example may be translated</extracomment>
        <translation>A file exported by Corvelo is imported without a mapping. For files from other
programs, the mapping says what the codes are, by their path in the tree
(&quot;Parent &gt; Child&quot;) or by their GUID; a code passes its role on to the children
that have no role of their own, and the codes not named are ignored. Roles:
categoria, espacialidade, elemento, sujeito_relacao, periodo, ignorar. &quot;sem_par&quot; is
the value given to a selection with a category but no spatiality (or the other
way round); null leaves those selections out. Example:

{
  &quot;codigos&quot;: {
    &quot;Themes&quot;: &quot;categoria&quot;,
    &quot;Places&quot;: &quot;espacialidade&quot;,
    &quot;Places &gt; Outside the neighbourhood&quot;: &quot;ignorar&quot;,
    &quot;Objects&quot;: &quot;elemento&quot;,
    &quot;With whom&quot;: &quot;sujeito_relacao&quot;,
    &quot;When&quot;: &quot;periodo&quot;
  },
  &quot;sem_par&quot;: &quot;Não definida&quot;
}</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Importa entrevistas (.txt, .docx, .odt, .fodt, .rtf, .pdf) para o projeto.</source>
        <translation>Imports interviews (.txt, .docx, .odt, .fodt, .rtf, .pdf) into the project.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ARQUIVO...</source>
        <translation>FILE...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arquivos a importar.</source>
        <translation>Files to import.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Importa também os arquivos cujo texto já está no projeto (sem ela, são ignorados e nomeados na saída de erros).</source>
        <translation>Also imports the files whose text is already in the project (without it, they are skipped and named on the error output).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Compara as codificações de dois projetos (concordância entre codificadores).</source>
        <translation>Compares the coding of two projects (agreement between coders).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OUTRO</source>
        <translation>OTHER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O projeto do outro codificador.</source>
        <translation>The other coder&apos;s project.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sobreposição mínima (Jaccard) para parear dois trechos (padrão: 0.5).</source>
        <translation>Minimum overlap (Jaccard) to pair two excerpts (default: 0.5).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>LIMIAR</source>
        <translation>THRESHOLD</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+23"/>
        <source>Resultado em JSON.</source>
        <translation>Result as JSON.</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Cruza categorias ou espacialidades com um atributo dos sujeitos (teste qui-quadrado).</source>
        <translation>Crosses categories or spatialities with an interviewee attribute (chi-square test).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Linhas: categoria ou espacialidade.</source>
        <extracomment>The values (categoria, espacialidade) stay as they are: they are what the user types</extracomment>
        <translation>Rows: categoria or espacialidade.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LINHAS</source>
        <translation>ROWS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Atributo dos sujeitos (genero, idade, bairro...).</source>
        <translation>Interviewee attribute (genero, idade, bairro...).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ATRIBUTO</source>
        <translation>ATTRIBUTE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Faixas de um atributo numérico, por exemplo 18-29,30-59,60-.</source>
        <translation>Ranges of a numeric attribute, for example 18-29,30-59,60-.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FAIXAS</source>
        <translation>RANGES</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gera o relatório de trechos (ODT, HTML ou PDF, pela extensão; padrão: exportacoes/relatorio_de_trechos.odt).</source>
        <translation>Writes the excerpt report (ODT, HTML or PDF, by the extension; default: exportacoes/relatorio_de_trechos.odt).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Agrupamento: categoria (padrão), espacialidade, entrevista ou sujeito.</source>
        <extracomment>The values (categoria, espacialidade, entrevista, sujeito) stay as they are</extracomment>
        <translation>Grouping: categoria (default), espacialidade, entrevista or sujeito.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GRUPO</source>
        <translation>GROUP</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Traz para o projeto as evocações de outro projeto.</source>
        <translation>Brings the evocations of another project into the project.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ORIGEM</source>
        <translation>SOURCE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O projeto de onde vêm as evocações.</source>
        <translation>The project the evocations come from.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exporta o livro de códigos: documento (ODT, HTML, PDF) ou livro REFI-QDA (.qdc).</source>
        <translation>Exports the codebook: a document (ODT, HTML, PDF) or a REFI-QDA codebook (.qdc).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Arquivo de saída: .odt, .html, .pdf ou .qdc (sem ele, exportacoes/livro_de_codigos.odt).</source>
        <translation>Output file: .odt, .html, .pdf or .qdc (without it, exportacoes/livro_de_codigos.odt).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Renomeia uma categoria ou espacialidade.</source>
        <translation>Renames a category or a spatiality.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NOVO_NOME</source>
        <translation>NEW_NAME</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A lista do código, o seu nome e o nome novo.</source>
        <translation>The code&apos;s list, its name and the new name.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mescla códigos num só: as evocações dos outros passam para ele.</source>
        <translation>Merges codes into one: the others&apos; evocations move to it.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DESTINO</source>
        <translation>TARGET</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORIGEM...</source>
        <translation>SOURCE...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A lista dos códigos, o que fica e os que entram nele.</source>
        <translation>The codes&apos; list, the one kept and those merged into it.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cria uma cópia do projeto para outro codificador.</source>
        <translation>Creates a copy of the project for another coder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A pasta do novo projeto (nova, ou vazia).</source>
        <translation>The new project&apos;s folder (new, or empty).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nome do codificador da cópia.</source>
        <translation>Name of the copy&apos;s coder.</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+31"/>
        <location line="+4"/>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Nome do codificador deste projeto, se ainda não tiver.</source>
        <translation>Name of this project&apos;s coder, if it has none yet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Inclui as evocações já feitas.</source>
        <translation>Includes the evocations already made.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Uso: corvelo [COMANDO PROJETO [opções]]

Sem argumentos, abre a janela do Corvelo. Com um comando, trabalha sem janela e termina.
PROJETO é a pasta do projeto ou o seu arquivo projeto.tavessa.

Comandos:
</source>
        <translation>Usage: corvelo [COMMAND PROJECT [options]]

Without arguments, opens the Corvelo window. With a command, works without a window and exits.
PROJECT is the project&apos;s folder or its projeto.tavessa file.

Commands:
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>
  corvelo COMANDO --help mostra as opções de cada comando.

Códigos de saída: 0 sucesso, 1 uso incorreto, 2 projeto não pode ser aberto, 3 o comando falhou.

  --lang pt|en  o idioma das mensagens (sem ele, o escolhido na janela).</source>
        <translation>
  corvelo COMMAND --help shows the options of each command.

Exit codes: 0 success, 1 incorrect usage, 2 the project cannot be opened, 3 the command failed.

  --lang pt|en  the language of the messages (without it, the one chosen in the window).</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>o argumento não está em UTF-8 e não pode ser usado: %1 (renomeie o arquivo ou a pasta)</source>
        <translation>the argument is not in UTF-8 and cannot be used: %1 (rename the file or folder)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>idioma desconhecido: %1 (use --lang pt ou --lang en)</source>
        <translation>unknown language: %1 (use --lang pt or --lang en)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>comando desconhecido: %1 (veja corvelo --help)</source>
        <translation>unknown command: %1 (see corvelo --help)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>O comando.</source>
        <extracomment>The command&apos;s name, first argument of the usage line</extracomment>
        <translation>The command.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PROJETO</source>
        <translation>PROJECT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A pasta do projeto ou o seu projeto.tavessa.</source>
        <translation>The project&apos;s folder or its projeto.tavessa.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mostra esta ajuda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mostra a versão.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>[opções]</source>
        <extracomment>Replaces &quot;[options]&quot; in the usage line of a command&apos;s help</extracomment>
        <translation>[options]</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>argumentos incorretos para %1 (veja corvelo %1 --help)</source>
        <translation>incorrect arguments for %1 (see corvelo %1 --help)</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <location filename="../src/ui/team/ComparisonDialog.cpp" line="+194"/>
        <source>Comparar Codificações</source>
        <translation>Compare Codings</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sobreposição mínima para parear trechos (Jaccard):</source>
        <extracomment>Excerpts of the two coders are paired when their Jaccard overlap reaches this value.</extracomment>
        <translation>Minimum overlap to pair excerpts (Jaccard):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recalcular</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Figuras de:</source>
        <extracomment>Followed by a choice: all paired interviews together, or one of them.</extracomment>
        <translation>Figures for:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+37"/>
        <source>Todas as entrevistas pareadas</source>
        <translation>All paired interviews</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Medida</source>
        <extracomment>The summary table&apos;s columns: the agreement measure, then its value in each domain.</extracomment>
        <translation>Measure</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Categoria discursiva</source>
        <translation>Discursive category</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+7"/>
        <source>Espacialidade discursiva</source>
        <translation>Discursive spatiality</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Método</source>
        <extracomment>How each figure was computed.</extracomment>
        <translation>Method</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Domínio</source>
        <extracomment>The figures of each code: its domain, its name, its (k)uα and its coverage.</extracomment>
        <translation>Domain</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cobertura</source>
        <translation>Coverage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entrevista</source>
        <extracomment>The disagreements&apos; columns: the interview, where the disagreement starts, its kind, and each coder&apos;s excerpt and codes.</extracomment>
        <translation>Interview</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trecho de A</source>
        <translation>A&apos;s excerpt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Códigos de A</source>
        <translation>A&apos;s codes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trecho de B</source>
        <translation>B&apos;s excerpt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Códigos de B</source>
        <translation>B&apos;s codes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resumo</source>
        <translation>Summary</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por código</source>
        <translation>By Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Matriz de confusão</source>
        <translation>Confusion Matrix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Divergências</source>
        <translation>Disagreements</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exportar Divergências (CSV)...</source>
        <translation>Export Disagreements (CSV)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportar Relatório...</source>
        <translation>Export Report...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Comparando %1 com %2: %3 entrevista(s) pareada(s) pelo texto.</source>
        <extracomment>%1 and %2 are the two coders (&quot;A (name)&quot;, &quot;B (name)&quot;), %3 the number of interviews found in both projects with the same text.</extracomment>
        <translation>Comparing %1 with %2: %3 interview(s) paired by their text.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Sem par, só em A: %1.</source>
        <extracomment>%1 is the titles of the interviews only project A has.</extracomment>
        <translation> Without a pair, only in A: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Sem par, só em B: %1.</source>
        <translation> Without a pair, only in B: %1.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Pares / só A / só B</source>
        <translation>Pairs / only A / only B</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Espacialidade</source>
        <translation>Spatiality</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Erro na Exportação</source>
        <translation>Export Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erro ao exportar arquivo: %1</source>
        <translation>Error exporting file: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sucesso</source>
        <translation>Success</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exportar Divergências</source>
        <translation>Export Disagreements</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Divergências exportadas para:
%1</source>
        <translation>Disagreements exported to:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exportar Relatório</source>
        <extracomment>The file types the report can be saved as.</extracomment>
        <translation>Export Report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documento ODF (*.odt);;Página HTML (*.html)</source>
        <translation>ODF document (*.odt);;HTML page (*.html)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relatório exportado para:
%1</source>
        <translation>Report exported to:
%1</translation>
    </message>
</context>
<context>
    <name>ComparisonReport</name>
    <message>
        <location filename="../src/team/ComparisonReport.cpp" line="+53"/>
        <source>Categoria discursiva</source>
        <translation>Discursive category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espacialidade discursiva</source>
        <translation>Discursive spatiality</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Pares / só A / só B</source>
        <translation>Pairs / only A / only B</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>uα (limites e códigos)</source>
        <extracomment>Krippendorff&apos;s unitizing alpha: agreement on where excerpts begin and end, and their codes.</extracomment>
        <translation>uα (boundaries and codes)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>|uα (trechos marcados)</source>
        <extracomment>Krippendorff&apos;s |uα: agreement on what was marked as relevant at all.</extracomment>
        <translation>|uα (marked excerpts)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cuα (códigos onde ambos marcaram)</source>
        <extracomment>Krippendorff&apos;s cuα: agreement on the codes where both coders marked the text.</extracomment>
        <translation>cuα (codes where both marked)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>α de Krippendorff (trechos pareados)</source>
        <extracomment>Paired excerpts: one of each coder, matched by their overlap.</extracomment>
        <translation>Krippendorff&apos;s α (paired excerpts)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>κ de Cohen (trechos pareados)</source>
        <translation>Cohen&apos;s κ (paired excerpts)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Concordância percentual (trechos pareados)</source>
        <translation>Percent agreement (paired excerpts)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Codificadores: %1 e %2</source>
        <extracomment>%1 and %2 are the two coders (&quot;A (name)&quot; and &quot;B (name)&quot;).</extracomment>
        <translation>Coders: %1 and %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entrevistas pareadas: %1</source>
        <translation>Paired interviews: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Só em A: %1</source>
        <extracomment>The interviews without a pair that only project A has; %1 is their titles.</extracomment>
        <translation>Only in A: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Só em B: %1</source>
        <translation>Only in B: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limiar de sobreposição (Jaccard): %1</source>
        <translation>Overlap threshold (Jaccard): %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+105"/>
        <source>Medida</source>
        <extracomment>The header of the measures&apos; table: the measure, then its value for the categories and the spatialities.</extracomment>
        <translation>Measure</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espacialidade</source>
        <translation>Spatiality</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Pares: %1; só A: %2; só B: %3</source>
        <extracomment>Paired excerpts, and those only coder A or only coder B marked.</extracomment>
        <translation>Pairs: %1; only A: %2; only B: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Divergências: %1</source>
        <translation>Disagreements: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>As entrevistas dos dois projetos foram pareadas pelo texto extraído idêntico; as que só existem num dos lados foram deixadas de fora. Em cada projeto contam só as evocações do seu próprio codificador. Cada domínio (categoria discursiva e espacialidade discursiva) foi avaliado à parte.

Família alfa de unitização (Krippendorff 2019, Content Analysis, 4ª ed., seção 12.6; Krippendorff, Mathet, Bouvry e Widlöcher 2016, Quality &amp; Quantity 50): o contínuo é o texto da entrevista, em posições; no total, os textos das entrevistas pareadas são postos um após o outro. O que nenhuma evocação cobre é lacuna. uα mede a concordância sobre limites e códigos; |uα, apenas sobre o que foi marcado como relevante; cuα, sobre os códigos onde os dois codificadores marcaram; (k)uα, sobre cada código, com a sua cobertura (a parte das coincidências do código que encontra uma evocação do outro codificador). Quando evocações de um mesmo codificador se sobrepõem num domínio, as de mesmo código são unidas e, entre códigos diferentes, a que começa primeiro (a mais longa, no mesmo início) fica com o trecho comum.

Trechos pareados: uma evocação de A e uma de B formam um par quando a sobreposição de Jaccard dos seus trechos (comprimento comum / comprimento conjunto) é de pelo menos %1; os pares são escolhidos um a um, da maior sobreposição para a menor. Sobre os pares: concordância percentual, κ de Cohen (Cohen 1960, Educational and Psychological Measurement 20) e α de Krippendorff nominal (Krippendorff 2011, Computing Krippendorff&apos;s Alpha-Reliability).

Leitura de Krippendorff: α ≥ 0,800 confiável; de 0,667 a 0,800, conclusões provisórias; abaixo de 0,667, não confiável. Um coeficiente sem variação a comparar é indefinido (—).</source>
        <extracomment>How the comparison&apos;s figures were computed, in the report and the comparison window. Keep the references as they are; %1 is the overlap threshold; the numbers use the language&apos;s decimal mark.</extracomment>
        <translation>The interviews of the two projects were paired by identical extracted text; those that exist on one side only were left out. In each project only the evocations of its own coder count. Each domain (discursive category and discursive spatiality) was assessed separately.

Unitizing alpha family (Krippendorff 2019, Content Analysis, 4th ed., section 12.6; Krippendorff, Mathet, Bouvry and Widlöcher 2016, Quality &amp; Quantity 50): the continuum is the interview&apos;s text, in positions; overall, the texts of the paired interviews are placed one after another. What no evocation covers is a gap. uα measures agreement on boundaries and codes; |uα, only on what was marked as relevant; cuα, on the codes where both coders marked; (k)uα, on each code, with its coverage (the share of the code&apos;s coincidences that meet an evocation of the other coder). When evocations of the same coder overlap in a domain, those with the same code are joined and, between different codes, the one that starts first (the longest, at the same start) keeps the shared excerpt.

Paired excerpts: an evocation of A and one of B form a pair when the Jaccard overlap of their excerpts (shared length / combined length) is at least %1; pairs are chosen one at a time, from the largest overlap to the smallest. On the pairs: percent agreement, Cohen&apos;s κ (Cohen 1960, Educational and Psychological Measurement 20) and Krippendorff&apos;s nominal α (Krippendorff 2011, Computing Krippendorff&apos;s Alpha-Reliability).

Krippendorff&apos;s reading: α ≥ 0.800 reliable; from 0.667 to 0.800, tentative conclusions; below 0.667, not reliable. A coefficient with no variation to compare is undefined (—).</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Comparação de codificações</source>
        <translation>Comparison of codings</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Codificadores: %1 e %2. Entrevistas pareadas: %3. Limiar de sobreposição: %4.</source>
        <extracomment>%1 and %2 are the two coders, %3 the number of paired interviews, %4 the overlap threshold.</extracomment>
        <translation>Coders: %1 and %2. Paired interviews: %3. Overlap threshold: %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Entrevistas sem par — só em A: %1; só em B: %2.</source>
        <extracomment>%1 is the titles of the interviews only project A has, %2 those only B has.</extracomment>
        <translation>Interviews without a pair — only in A: %1; only in B: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Resumo</source>
        <extracomment>A heading of the comparison report: the figures over all paired interviews.</extracomment>
        <translation>Summary</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Por entrevista</source>
        <translation>By interview</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+66"/>
        <source>Entrevista</source>
        <translation>Interview</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Posições</source>
        <extracomment>The length of an interview&apos;s text, in positions.</extracomment>
        <translation>Positions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>uα categoria</source>
        <translation>uα category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>uα espacialidade</source>
        <translation>uα spatiality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cuα categoria</source>
        <translation>cuα category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cuα espacialidade</source>
        <translation>cuα spatiality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>κ categoria</source>
        <translation>κ category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>κ espacialidade</source>
        <translation>κ spatiality</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: por código</source>
        <extracomment>A heading of the comparison report; %1 is &quot;Discursive category&quot; or &quot;Discursive spatiality&quot;.</extracomment>
        <translation>%1: by code</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cobertura</source>
        <extracomment>The share of a code&apos;s coincidences that meet the other coder&apos;s.</extracomment>
        <translation>Coverage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: matriz de confusão (linhas: A; colunas: B)</source>
        <extracomment>%1 is &quot;Discursive category&quot; or &quot;Discursive spatiality&quot;; the rows are coder A&apos;s codes, the columns coder B&apos;s.</extracomment>
        <translation>%1: confusion matrix (rows: A; columns: B)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Divergências</source>
        <translation>Disagreements</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Posição</source>
        <extracomment>Where a disagreement starts in the interview&apos;s text.</extracomment>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tipo</source>
        <extracomment>The kind of a disagreement.</extracomment>
        <translation>Kind</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Método</source>
        <extracomment>A heading of the comparison report: how the figures were computed.</extracomment>
        <translation>Method</translation>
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
        <location line="+80"/>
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
    <name>EvocationMerge</name>
    <message>
        <location filename="../src/team/EvocationMerge.cpp" line="+190"/>
        <source>O outro projeto não pôde ser lido.</source>
        <translation>The other project could not be read.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1, %2</source>
        <extracomment>The start of the merge&apos;s summary, e.g. &quot;3 evocações mescladas, 2 já existiam&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 evocação mesclada</source>
        <translation>%1 evocation merged</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 evocações mescladas</source>
        <translation>%1 evocations merged</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 já existia</source>
        <translation>%1 already there</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 já existiam</source>
        <translation>%1 already there</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (%1 completada)</source>
        <translation> (%1 completed)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (%1 completadas)</source>
        <translation> (%1 completed)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 sem categoria ou espacialidade no outro projeto (não mesclada)</source>
        <translation>, %1 without a category or spatiality in the other project (not merged)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 sem categoria ou espacialidade no outro projeto (não mescladas)</source>
        <translation>, %1 without a category or spatiality in the other project (not merged)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, %1 entrevista sem par: %2</source>
        <translation>, %1 interview without a match: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 entrevistas sem par: %2</source>
        <translation>, %1 interviews without a match: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Valores diferentes, mantidos como estão neste projeto:</source>
        <translation>Differing values, kept as they are in this project:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2–%3, %4: &quot;%5&quot; (%6: &quot;%7&quot;)</source>
        <extracomment>One value that differs: interview, start–end, field: &quot;value here&quot; (coder: &quot;value there&quot;).</extracomment>
        <translation>%1, %2–%3, %4: &quot;%5&quot; (%6: &quot;%7&quot;)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>outro projeto</source>
        <translation>other project</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>… e mais %1.</source>
        <translation>… and %1 more.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>O projeto tem alterações que ainda não foram gravadas.</source>
        <translation>The project has changes that have not been saved yet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Escolha outro projeto: este é o projeto aberto.</source>
        <translation>Choose another project: this is the open project.</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Sujeito da Relação</source>
        <translation>Relation Subject</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sujeito Entrevistado</source>
        <translation>Interviewee</translation>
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
        <location line="+172"/>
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
    <name>InterviewRemovalStep</name>
    <message>
        <location filename="../src/ui/interviews_dialog/InterviewSteps.h" line="+15"/>
        <source>exclusão de entrevista</source>
        <extracomment>The undo step of an interview&apos;s deletion (&quot;Desfazer exclusão de entrevista&quot;).</extracomment>
        <translation>deletion of an interview</translation>
    </message>
</context>
<context>
    <name>InterviewRenameStep</name>
    <message>
        <location line="+28"/>
        <source>renomeação de entrevista</source>
        <extracomment>The undo step of an interview&apos;s new title (&quot;Desfazer renomeação de entrevista&quot;).</extracomment>
        <translation>renaming of an interview</translation>
    </message>
</context>
<context>
    <name>InterviewService</name>
    <message>
        <location filename="../src/interviews/InterviewService.cpp" line="+24"/>
        <source>a entrevista não existe mais no projeto.</source>
        <translation>the interview is no longer in the project.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>o título não pode ficar vazio.</source>
        <translation>the title cannot be empty.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>o sujeito entrevistado não existe mais no projeto.</source>
        <translation>the interviewee is no longer in the project.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>a cópia do arquivo da entrevista não pôde voltar a &apos;%1&apos;.</source>
        <translation>the copy of the interview&apos;s file could not be put back at &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>outra entrevista já tem o número %1 no projeto.</source>
        <translation>another interview already has the number %1 in the project.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>outra evocação já tem o número %1 no projeto.</source>
        <translation>another evocation already has the number %1 in the project.</translation>
    </message>
</context>
<context>
    <name>InterviewSubjectStep</name>
    <message>
        <location filename="../src/ui/interviews_dialog/InterviewSteps.h" line="+19"/>
        <source>vínculo de sujeito</source>
        <extracomment>The undo step of linking an interview to its subject (&quot;Desfazer vínculo de sujeito&quot;).</extracomment>
        <translation>link to an interviewee</translation>
    </message>
</context>
<context>
    <name>InterviewsDialog</name>
    <message>
        <location filename="../src/ui/interviews_dialog/InterviewsDialog.cpp" line="+21"/>
        <source>Entrevistas</source>
        <translation>Interviews</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Entrevistas do projeto</source>
        <translation>Interviews of the project</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Título</source>
        <extracomment>Columns of the list of interviews: title, subject, evocation count, import date.</extracomment>
        <translation>Title</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sujeito Entrevistado</source>
        <translation>Interviewee</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Evocações</source>
        <translation>Evocations</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Importada em</source>
        <translation>Imported on</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Título:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Renomear</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sujeito Entrevistado:</source>
        <translation>Interviewee:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vincular</source>
        <translation>Link</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Excluir Entrevista...</source>
        <translation>Delete Interview...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+140"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Sem Sujeito Vinculado</source>
        <extracomment>The subject choice that leaves an interview without a subject.</extracomment>
        <translation>No Linked Interviewee</translation>
    </message>
    <message>
        <location line="+74"/>
        <location line="+21"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Não foi possível renomear a entrevista: %1</source>
        <translation>Could not rename the interview: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Não foi possível vincular o sujeito: %1</source>
        <translation>Could not link the interviewee: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>a entrevista não existe mais no projeto.</source>
        <translation>the interview is no longer in the project.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Excluir a entrevista «%1»? Ela não tem evocações.</source>
        <translation>Delete the interview “%1”? It has no evocations.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Excluir a entrevista «%1» e as suas %n evocações?</source>
        <extracomment>%n is at least 1.</extracomment>
        <translation>
            <numerusform>Delete the interview “%1” and its %n evocation?</numerusform>
            <numerusform>Delete the interview “%1” and its %n evocations?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirmar Exclusão</source>
        <translation>Confirm Deletion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A exclusão pode ser desfeita em Editar → Desfazer.</source>
        <translation>The deletion can be undone with Edit → Undo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Não foi possível excluir a entrevista: %1</source>
        <translation>Could not delete the interview: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/ui/main_window/MainWindow.cpp" line="+127"/>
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
        <location line="+1"/>
        <source>Entrevistas...</source>
        <translation>Interviews...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Renomear Entrevista...</source>
        <translation>Rename Interview...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vincular Sujeito Entrevistado...</source>
        <translation>Link Interviewee...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluir Entrevista...</source>
        <translation>Delete Interview...</translation>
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
        <location line="+56"/>
        <source>Selecione uma entrevista na lateral</source>
        <translation>Select an interview in the side bar</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window/ProjectCommands.cpp" line="+32"/>
        <source>O arquivo do projeto parece estar vazio ou corrompido.</source>
        <translation>The project file seems to be empty or damaged.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Abra ou crie um projeto para começar</source>
        <translation>Open or create a project to begin</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Corvelo - Sem Projeto Aberto</source>
        <translation>Corvelo - No Project Open</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Abrir Projeto Corvelo</source>
        <translation>Open Corvelo Project</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/ui/main_window/TeamCommands.cpp" line="+27"/>
        <source>Projeto Corvelo (projeto.tavessa)</source>
        <extracomment>A file dialog&apos;s filter: keep the file name.</extracomment>
        <translation>Corvelo project (projeto.tavessa)</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+47"/>
        <source>Erro ao abrir projeto</source>
        <translation>Error opening project</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>Não foi possível abrir o projeto:
%1</source>
        <translation>The project could not be opened:
%1</translation>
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
    <message>
        <location line="+27"/>
        <source>Não foi possível desfazer: %1</source>
        <translation>Could not undo: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Não foi possível refazer: %1</source>
        <translation>Could not redo: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window/BackupCommands.cpp" line="+30"/>
        <source>Cópia de Segurança</source>
        <translation>Backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não foi possível criar a cópia de segurança do projeto na pasta &apos;backups&apos;:
%1

O projeto continua aberto normalmente.</source>
        <translation>The project&apos;s backup could not be made in the &apos;backups&apos; folder:
%1

The project stays open as usual.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Restaurar Backup</source>
        <translation>Restore Backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restaurar a cópia de segurança de %1?

O estado atual do projeto será guardado antes numa nova cópia de segurança.</source>
        <translation>Restore the backup of %1?

The project&apos;s current state is saved in a new backup first.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Erro ao Restaurar Backup</source>
        <translation>Error Restoring Backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não foi possível restaurar a cópia de segurança:
%1</source>
        <translation>The backup could not be restored:
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/ui/main_window/ExportCommands.cpp" line="+38"/>
        <location line="+34"/>
        <location line="+26"/>
        <location filename="../src/ui/main_window/ImportCommands.cpp" line="+177"/>
        <location filename="../src/ui/main_window/RecorteCommands.cpp" line="+123"/>
        <location filename="../src/ui/main_window/ReportsTab.cpp" line="+255"/>
        <location filename="../src/ui/main_window/TeamCommands.cpp" line="+36"/>
        <source>Sucesso</source>
        <translation>Success</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cópia de segurança restaurada com sucesso.</source>
        <translation>Backup restored successfully.</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window/ExchangeCommands.cpp" line="+24"/>
        <source>Importar Projeto (REFI-QDA)</source>
        <translation>Import Project (REFI-QDA)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/ui/main_window/ExportCommands.cpp" line="-13"/>
        <source>Projeto REFI-QDA (*.qdpx)</source>
        <extracomment>A file dialog&apos;s filter: keep the pattern.</extracomment>
        <translation>REFI-QDA project (*.qdpx)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lendo %1...</source>
        <translation>Reading %1...</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+33"/>
        <source>Erro ao Importar</source>
        <translation>Import Error</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Não foi possível ler %1:
%2</source>
        <translation>%1 could not be read:
%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Criando o projeto...</source>
        <translation>Creating the project...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/ui/main_window/ImportCommands.cpp" line="-72"/>
        <location filename="../src/ui/main_window/RecorteCommands.cpp" line="-22"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>O projeto não foi criado:
%1</source>
        <translation>The project was not created:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Projeto Importado</source>
        <translation>Project Imported</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1

Projeto criado em:
%2

Abrir o projeto agora?</source>
        <extracomment>%1 is the summary of what was imported, %2 the new project&apos;s folder.</extracomment>
        <translation>%1

Project created in:
%2

Open the project now?</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window/ExportCommands.cpp" line="-60"/>
        <source>Exportar Evocações para CSV</source>
        <translation>Export Evocations to CSV</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arquivos CSV (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: keep the pattern.</extracomment>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+59"/>
        <source>Erro na Exportação</source>
        <translation>Export Error</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Erro ao exportar arquivo: %1</source>
        <translation>Error exporting the file: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Evocações exportadas com sucesso para:
%1</source>
        <translation>Evocations exported successfully to:
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../src/ui/main_window/ImportCommands.cpp" line="-46"/>
        <location line="+26"/>
        <location filename="../src/ui/main_window/InterviewCommands.cpp" line="+48"/>
        <location filename="../src/ui/main_window/ProjectCommands.cpp" line="-131"/>
        <location filename="../src/ui/main_window/ReadingWorkspace.cpp" line="+230"/>
        <location line="+6"/>
        <location line="+6"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Por favor, selecione campos diferentes para os Nós A e B para formar a rede.</source>
        <translation>Please choose different fields for nodes A and B to form the network.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Erro na Exportação de Rede</source>
        <translation>Network Export Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erro ao exportar rede: %1</source>
        <translation>Error exporting the network: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rede (%1 vs %2) exportada com sucesso!

Nós: %3
Arestas: %4

Na pasta: %5</source>
        <translation>Network (%1 vs %2) exported successfully!

Nodes: %3
Edges: %4

In the folder: %5</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Exportar Projeto (REFI-QDA)</source>
        <translation>Export Project (REFI-QDA)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Erro ao exportar projeto: %1</source>
        <translation>Error exporting the project: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Projeto exportado com sucesso para:
%1

Entrevistas: %2
Trechos codificados: %3
Códigos: %4
Sujeitos: %5</source>
        <translation>Project exported successfully to:
%1

Interviews: %2
Coded excerpts: %3
Codes: %4
Interviewees: %5</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window/ImportCommands.cpp" line="-59"/>
        <source>; ignorados: %1</source>
        <extracomment>Follows the count of imported files: &quot;; ignored: photo.jpg, notes.xls&quot;.</extracomment>
        <translation>; ignored: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Importados: %n arquivo(s)%1.</source>
        <extracomment>%1 is empty or the note of ignored files (&quot;; ignorados: ...&quot;).</extracomment>
        <translation>
            <numerusform>Imported: %n file%1.</numerusform>
            <numerusform>Imported: %n files%1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

Erros:
%1</source>
        <translation>

Errors:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

Não importados (importação cancelada):
%1</source>
        <translation>

Not imported (import cancelled):
%1</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+26"/>
        <source>Por favor, crie um novo projeto ou abra um projeto existente antes de importar entrevistas.</source>
        <translation>Please create a new project or open an existing one before importing interviews.</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Importar Entrevistas</source>
        <translation>Import Interviews</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nada Importado</source>
        <translation>Nothing Imported</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nenhum arquivo de transcrição entre os arquivos soltos%1.</source>
        <extracomment>%1 is empty or the note of ignored files (&quot;; ignorados: ...&quot;).</extracomment>
        <translation>No transcript file among the dropped files%1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Importando Entrevistas</source>
        <translation>Importing Interviews</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Lendo %1 (%2 de %3)...</source>
        <extracomment>Reading file.docx (2 of 5)...</extracomment>
        <translation>Reading %1 (%2 of %3)...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Entrevista Repetida</source>
        <translation>Repeated Interview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O texto de «%1» já está no projeto, na entrevista «%2».

Importá-lo outra vez?</source>
        <translation>The text of “%1” is already in the project, in the interview “%2”.

Import it again?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Importação Cancelada</source>
        <translation>Import Cancelled</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Importação Concluída com Alertas</source>
        <translation>Import Finished with Warnings</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Importação Concluída</source>
        <translation>Import Finished</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Importadas: %1 entrevista(s). Já estavam no projeto e não foram importadas de novo: %2%3.</source>
        <extracomment>%1 is the count imported, %2 the files not imported again, joined by &quot;, &quot;, %3 the note of the dropped files ignored (&quot;; ignorados: foto.jpg&quot;) or nothing.</extracomment>
        <translation>Imported: %1 interview(s). Already in the project and not imported again: %2%3.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Sucesso! %n entrevista(s) importada(s)%1.</source>
        <extracomment>%1 is empty or the note of ignored files (&quot;; ignorados: ...&quot;).</extracomment>
        <translation>
            <numerusform>Done! %n interview imported%1.</numerusform>
            <numerusform>Done! %n interviews imported%1.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ui/main_window/InterviewCommands.cpp" line="+0"/>
        <source>Abra ou crie um projeto primeiro.</source>
        <translation>Open or create a project first.</translation>
    </message>
    <message>
        <location line="+34"/>
        <location filename="../src/ui/main_window/ReadingWorkspace.cpp" line="-111"/>
        <location line="+124"/>
        <location line="+19"/>
        <location line="+33"/>
        <location line="+14"/>
        <location line="+10"/>
        <location filename="../src/ui/main_window/ReportsTab.cpp" line="+61"/>
        <location filename="../src/ui/main_window/SearchCommands.cpp" line="+101"/>
        <location filename="../src/ui/main_window/TeamCommands.cpp" line="-24"/>
        <location filename="../src/ui/main_window/UndoCommands.cpp" line="-1"/>
        <location line="+18"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window/ReadingWorkspace.cpp" line="-273"/>
        <source>Sem Categoria</source>
        <translation>No Category</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sem Espacialidade</source>
        <translation>No Spatiality</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+1"/>
        <source>Entrevistas</source>
        <extracomment>The heading of the list of interviews.</extracomment>
        <translation>Interviews</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+ Importar Entrevista</source>
        <translation>+ Import Interview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Texto da entrevista</source>
        <translation>Interview text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O texto da entrevista selecionada aparecerá aqui. Selecione um trecho com o mouse para codificar.</source>
        <translation>The text of the selected interview will appear here. Select an excerpt with the mouse to code it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analisar trecho</source>
        <extracomment>The button that opens the coding dialog for the selected excerpt.</extracomment>
        <translation>Analyse excerpt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Evocações na Entrevista</source>
        <translation>Evocations in the Interview</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Selecione uma entrevista</source>
        <translation>Select an interview</translation>
    </message>
    <message>
        <location line="+83"/>
        <location line="+23"/>
        <source>Codificador: %1</source>
        <translation>Coder: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Por favor, crie um novo projeto ou abra um projeto existente antes de analisar trechos.</source>
        <translation>Please create a new project or open an existing one before analysing excerpts.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Por favor, selecione uma entrevista primeiro.</source>
        <translation>Please select an interview first.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Selecione um trecho de texto da entrevista para analisar.</source>
        <translation>Select an excerpt of the interview&apos;s text to analyse.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Editar Evocação...</source>
        <translation>Edit Evocation...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluir Evocação</source>
        <translation>Delete Evocation</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Confirmar Exclusão</source>
        <translation>Confirm Deletion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tem certeza que deseja excluir esta evocação?</source>
        <translation>Are you sure you want to delete this evocation?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Não foi possível excluir a evocação: %1</source>
        <translation>The evocation could not be deleted: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window/RecorteCommands.cpp" line="-52"/>
        <source>Recorte: nenhum projeto aberto</source>
        <extracomment>The recorte bar of the reports tab when no project is open.</extracomment>
        <translation>Subset: no project open</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recorte: todas as evocações (%1)</source>
        <translation>Subset: all evocations (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recorte: %1 — %2 de %3 evocações</source>
        <translation>Subset: %1 — %2 of %3 evocations</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recorte: %1</source>
        <translation>Subset: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Categoria (e espacialidade)</source>
        <extracomment>The ways the excerpt report can group its excerpts.</extracomment>
        <translation>Category (and spatiality)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Espacialidade</source>
        <translation>Spatiality</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entrevista</source>
        <translation>Interview</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sujeito</source>
        <translation>Interviewee</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Relatório de Trechos</source>
        <translation>Excerpt Report</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Agrupar os trechos por:</source>
        <translation>Group the excerpts by:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Salvar Relatório de Trechos</source>
        <translation>Save Excerpt Report</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Documento ODT (*.odt);;Página HTML (*.html);;Documento PDF (*.pdf)</source>
        <extracomment>A file dialog&apos;s filters: keep the patterns and the &quot;;;&quot; between them.</extracomment>
        <translation>ODT document (*.odt);;HTML page (*.html);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Escrevendo o relatório de trechos...</source>
        <translation>Writing the excerpt report...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Erro no Relatório</source>
        <translation>Report Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O relatório não foi gravado: %1</source>
        <translation>The report was not written: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Relatório de trechos (%1 evocações) gravado em:
%2</source>
        <translation>Excerpt report (%1 evocations) written to:
%2</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window/ReportsTab.cpp" line="-282"/>
        <source>Clique em &apos;Atualizar Dados e Gráficos&apos; para gerar o gráfico.</source>
        <extracomment>Shown in place of a chart not drawn yet; names the button that draws it.</extracomment>
        <translation>Click &apos;Refresh Data and Charts&apos; to draw the chart.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clique em &apos;Atualizar Dados e Gráficos&apos; para ver a matriz gráfica.</source>
        <translation>Click &apos;Refresh Data and Charts&apos; to see the matrix as a chart.</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Editar Recorte...</source>
        <translation>Edit Subset...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limpar Recorte</source>
        <translation>Clear Subset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ações de Visualização</source>
        <translation>Visualisation Actions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atualizar Dados e Gráficos</source>
        <translation>Refresh Data and Charts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abrir Pasta de Exportações</source>
        <translation>Open Exports Folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Métricas da Rede (Categorias × Espacialidades):</source>
        <translation>Network Figures (Categories × Spatialities):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total de Nós:</source>
        <extracomment>The network figures of the reports tab.</extracomment>
        <translation>Total nodes:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total de Arestas:</source>
        <translation>Total edges:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Densidade:</source>
        <translation>Density:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grau Médio:</source>
        <translation>Mean degree:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mais Conectado:</source>
        <extracomment>The node with the most connections.</extracomment>
        <translation>Most connected:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Matriz de Cruzamento: Categorias Discursivas vs Espacialidades Discursivas</source>
        <translation>Crossover Matrix: Discursive Categories vs Discursive Spatialities</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Matriz de Cruzamento</source>
        <translation>Crossover Matrix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gráfico Categorias</source>
        <translation>Categories Chart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gráfico Espacialidades</source>
        <translation>Spatialities Chart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heatmap Cruzamento</source>
        <translation>Crossover Heatmap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gráfico de frequência das categorias</source>
        <translation>Frequency chart of the categories</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gráfico de frequência das espacialidades</source>
        <translation>Frequency chart of the spatialities</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mapa de calor do cruzamento</source>
        <translation>Heatmap of the crossover</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Erro ao gerar relatórios</source>
        <translation>Error Generating Reports</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erro no processamento dos gráficos e matriz:
%1</source>
        <translation>Error while drawing the charts and the matrix:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Relatórios, gráficos e matriz gerados e atualizados com sucesso!
Salvos em: %1</source>
        <translation>Reports, charts and matrix generated and refreshed successfully!
Saved in: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Nenhum dado disponível ainda.</source>
        <translation>No data available yet.</translation>
    </message>
    <message>
        <location filename="../src/ui/main_window/TeamCommands.cpp" line="+6"/>
        <source> - segundo codificador</source>
        <translation> - second coder</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Erro ao Criar Cópia</source>
        <translation>Error Creating Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não foi possível criar a cópia:
%1</source>
        <translation>The copy could not be created:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cópia para %1 criada em:
%2

Entregue essa pasta ao outro codificador; ele a abre em Arquivo → Abrir Projeto.</source>
        <translation>Copy for %1 created in:
%2

Hand this folder to the other coder, who opens it with File → Open Project.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Comparar com o Projeto de Outro Codificador</source>
        <translation>Compare with Another Coder&apos;s Project</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+16"/>
        <source>Erro ao Comparar</source>
        <translation>Comparison Error</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Não foi possível comparar as codificações:
%1</source>
        <translation>The codings could not be compared:
%1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Mesclar Evocações de Outro Projeto</source>
        <translation>Merge Evocations from Another Project</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mesclar Evocações</source>
        <translation>Merge Evocations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trazer para este projeto as evocações de:
%1

Uma cópia de segurança deste projeto é feita antes; Editar → Desfazer desfaz a mesclagem.</source>
        <translation>Bring into this project the evocations of:
%1

A backup of this project is made first; Edit → Undo undoes the merge.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Erro ao Mesclar</source>
        <translation>Merge Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nada foi alterado neste projeto:
%1</source>
        <translation>Nothing was changed in this project:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mesclagem Concluída</source>
        <translation>Merge Finished</translation>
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
        <location filename="../src/ui/search_dialog/ProjectSearchDialog.cpp" line="+115"/>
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
        <location line="+6"/>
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
    <name>QdeProject</name>
    <message>
        <location filename="../src/exchange/QdeProject.cpp" line="+72"/>
        <source>Não foi possível criar um arquivo temporário para as seleções do projeto: %1</source>
        <translation>Could not create a temporary file for the project&apos;s selections: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+50"/>
        <source>Não foi possível guardar as seleções do projeto num arquivo temporário: %1</source>
        <translation>Could not keep the project&apos;s selections in a temporary file: %1</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Não foi possível ler as seleções do projeto do arquivo temporário: %1</source>
        <translation>Could not read the project&apos;s selections from the temporary file: %1</translation>
    </message>
</context>
<context>
    <name>QdeReader</name>
    <message>
        <location filename="../src/exchange/QdeReader.cpp" line="+136"/>
        <source>project.qde não é um projeto REFI-QDA (o elemento raiz é %1)</source>
        <translation>project.qde is not a REFI-QDA project (its root element is %1)</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Um VariableValue</source>
        <translation>A VariableValue</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 não tem CodeRef.</source>
        <translation>%1 has no CodeRef.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>project.qde não contém um projeto REFI-QDA.</source>
        <translation>project.qde does not hold a REFI-QDA project.</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+363"/>
        <source>O projeto</source>
        <translation>The project</translation>
    </message>
    <message>
        <location line="-339"/>
        <location line="+320"/>
        <source>O caso &quot;%1&quot;</source>
        <translation>The case &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="-273"/>
        <location line="+50"/>
        <location line="+262"/>
        <source>O trecho %1</source>
        <translation>The selection %1</translation>
    </message>
    <message>
        <location line="-302"/>
        <source>%1 termina antes de começar (%2–%3).</source>
        <translation>%1 ends before it starts (%2–%3).</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 não tem um GUID válido.</source>
        <translation>%1 has no valid GUID.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Um Coding do trecho %1</source>
        <translation>A Coding of the selection %1</translation>
    </message>
    <message>
        <location line="+105"/>
        <location line="+13"/>
        <source>O elemento %1 não tem um GUID válido.</source>
        <translation>The element %1 has no valid GUID.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>O atributo %1 de %2 não é um GUID válido: %3</source>
        <translation>The attribute %1 of %2 is not a valid GUID: %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Uma referência de %1 não tem um targetGUID válido.</source>
        <translation>A reference of %1 has no valid targetGUID.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 não tem um %2 válido.</source>
        <translation>%1 has no valid %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 refere-se ao GUID %2, que não existe no arquivo.</source>
        <translation>%1 refers to the GUID %2, which is not in the file.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>O GUID %1 aparece em mais de um elemento.</source>
        <translation>The GUID %1 appears in more than one element.</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>project.qde tem mais de %1 espaços em branco seguidos (a partir do byte %2): nenhum programa escreve assim um projeto, e o arquivo foi recusado.</source>
        <translation>project.qde has more than %1 blank characters in a row (from byte %2): no program writes a project like that, and the file was refused.</translation>
    </message>
</context>
<context>
    <name>QdpxExport</name>
    <message>
        <location filename="../src/exchange/QdpxExport.cpp" line="+670"/>
        <source>não foi possível criar um arquivo temporário (%1).</source>
        <translation>could not create a temporary file (%1).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>falha ao gravar um arquivo temporário (%1).</source>
        <translation>could not write a temporary file (%1).</translation>
    </message>
    <message>
        <location line="+338"/>
        <source>o projeto não tem registro de projeto.</source>
        <translation>the project has no project record.</translation>
    </message>
</context>
<context>
    <name>QdpxImport</name>
    <message>
        <location filename="../src/exchange/QdpxImport.cpp" line="+48"/>
        <source>A %1 aponta para um arquivo fora do pacote: %2</source>
        <translation>The %1 points to a file outside the package: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A %1 aponta para um caminho que sai do pacote: %2</source>
        <translation>The %1 points to a path that leaves the package: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>O texto da %1 não está em UTF-8 válido.</source>
        <translation>The text of the %1 is not valid UTF-8.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>O arquivo de texto da %1 não está no pacote: %2</source>
        <translation>The text file of the %1 is not in the package: %2</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>%1 fonte(s) que não são texto (imagem, PDF, áudio ou vídeo)</source>
        <translation>%1 source(s) that are not text (image, PDF, audio or video)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 seleção(ões) que não são de texto (gráficas, de PDF, de áudio ou de vídeo)</source>
        <translation>%1 selection(s) that are not of text (picture, PDF, audio or video)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 codificação(ões) de uma fonte inteira</source>
        <translation>%1 coding(s) of a whole source</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 seleção(ões) sem categoria nem espacialidade</source>
        <translation>%1 selection(s) with neither a category nor a spatiality</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 seleção(ões) com categoria sem espacialidade (ou o contrário)</source>
        <translation>%1 selection(s) with a category but no spatiality (or the other way round)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 seleção(ões) vazia(s)</source>
        <translation>%1 empty selection(s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 conjunto(s)</source>
        <translation>%1 set(s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 vínculo(s)</source>
        <translation>%1 link(s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 grafo(s)</source>
        <translation>%1 graph(s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 valor(es) não numérico(s) de campos numéricos</source>
        <translation>%1 non-numeric value(s) of numeric fields</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>variáveis sem campo no cadastro de sujeitos: %1</source>
        <translation>variables with no field in the register of interviewees: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ligações de sujeitos: nenhum dos %1 caso(s) cita uma fonte ou um trecho, e as entrevistas e evocações ficam sem sujeito</source>
        <translation>links to interviewees: none of the %1 case(s) names a source or a selection, so the interviews and evocations have no interviewee</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>data de edição em %1 evocação(ões): fica a de criação</source>
        <translation>date of editing in %1 evocation(s): the date of creation is used</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>data de criação em %1 evocação(ões): fica vazia</source>
        <translation>date of creation in %1 evocation(s): left empty</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>fonte &quot;%1&quot; (%2)</source>
        <translation>source &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A fonte &quot;%1&quot; (%2) não tem texto.</source>
        <translation>The source &quot;%1&quot; (%2) has no text.</translation>
    </message>
    <message>
        <location line="+154"/>
        <location line="+22"/>
        <source>Importação cancelada.</source>
        <translation>Import cancelled.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 seleção(ões) do mesmo trecho juntada(s) numa só</source>
        <translation>%1 selection(s) of the same excerpt joined into one</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 evocação(ões) a mais, de seleções com mais de uma categoria ou espacialidade (uma por par)</source>
        <translation>%1 extra evocation(s), from selections with more than one category or spatiality (one for each pair)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 seleção(ões) com só um dos dois códigos completada(s) com &quot;%2&quot;</source>
        <translation>%1 selection(s) with only one of the two codes completed with &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>o pacote não contém project.qde</source>
        <translation>the package does not contain project.qde</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>nota &quot;%1&quot; (%2)</source>
        <translation>note &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Projeto importado: %1
Entrevistas: %2
Evocações: %3
Sujeitos: %4
Categorias: %5
Espacialidades: %6
Códigos do arquivo: %7
Grupos de códigos: %8</source>
        <translation>Project imported: %1
Interviews: %2
Evocations: %3
Interviewees: %4
Categories: %5
Spatialities: %6
Codes in the file: %7
Code groups: %8</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Observações:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deixado de fora:</source>
        <translation>Left out:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O arquivo não traz:</source>
        <translation>Missing from the file:</translation>
    </message>
</context>
<context>
    <name>QdpxImportDialog</name>
    <message>
        <location filename="../src/ui/exchange/QdpxImportDialog.cpp" line="+19"/>
        <source>Importar Projeto (REFI-QDA)</source>
        <translation>Import Project (REFI-QDA)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>programa não informado</source>
        <translation>program not given</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;%1&lt;/b&gt; (%2): %3 fonte(s) de texto, %4 seleção(ões), %5 código(s) e %6 grupo(s) de códigos, %7 caso(s).</source>
        <extracomment>What the file to import holds: %1 is the project&apos;s name, %2 the program that wrote it.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt; (%2): %3 text source(s), %4 selection(s), %5 code(s) and %6 code group(s), %7 case(s).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>O arquivo não tem códigos: vêm as fontes de texto, como entrevistas, e os casos, como sujeitos.</source>
        <translation>The file has no codes: its text sources come in as interviews, and its cases as interviewees.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O arquivo tem os grupos de códigos do Corvelo: categorias, espacialidades, elementos, sujeitos da relação e períodos voltam como eram.</source>
        <translation>The file has Corvelo&apos;s code groups: categories, spatialities, elements, relation subjects and periods come back as they were.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Pasta onde criar o projeto</source>
        <translation>Folder to create the project in</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pasta do novo projeto:</source>
        <translation>New project folder:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Escolha a pasta do novo projeto.</source>
        <translation>Choose the new project folder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Marque ao menos um código como Categoria e um como Espacialidade.</source>
        <translation>Mark at least one code as Category and one as Spatiality.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Campos obrigatórios</source>
        <translation>Required Fields</translation>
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
    <name>SelectionPlan</name>
    <message>
        <location filename="../src/exchange/SelectionPlan.cpp" line="+120"/>
        <source>O trecho &quot;%1&quot; (%2) da fonte &quot;%3&quot; vai além do fim do texto (posição %4; o texto tem %5 caracteres).</source>
        <translation>The selection &quot;%1&quot; (%2) of the source &quot;%3&quot; goes past the end of the text (position %4; the text has %5 characters).</translation>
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
    <name>Themes</name>
    <message>
        <location filename="../src/theme/Themes.cpp" line="+42"/>
        <source>Escuro (Catppuccin)</source>
        <translation>Dark (Catppuccin)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Claro (Latte)</source>
        <translation>Light (Latte)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Nord (Glacial)</source>
        <translation>Nord (Glacial)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Gruvbox Escuro</source>
        <translation>Gruvbox Dark</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Gruvbox Claro</source>
        <translation>Gruvbox Light</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>One Dark</source>
        <translation>One Dark</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Floresta Negra</source>
        <translation>Black Forest</translation>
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
