<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TDateEdit</name>
    <message>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; is not a valid date.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
</context>
<context>
    <name>TF_Detalhe_Material_Enderecamento</name>
    <message>
        <source>Detalhes Endereçamento</source><translation>Storage Address Details</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou não esta ativo no Sistema!</source><translation>Warehouse not registered or not active in the System!</translation>
    </message>
    <message>
        <source>Almoxarifado</source><translation>Warehouse</translation>
    </message>
    <message>
        <source>Endereçamento</source><translation>Storage Address</translation>
    </message>
    <message>
        <source>Unidade Medida</source><translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Estoque Mínimo</source><translation>Minimum Stock</translation>
    </message>
    <message>
        <source>Estoque Máximo</source><translation>Maximum Stock</translation>
    </message>
    <message>
        <source>Ativo</source><translation>Active</translation>
    </message>
    <message>
        <source>Identificação</source><translation>Identification</translation>
    </message>
    <message>
        <source>Classificação</source><translation>Classification</translation>
    </message>
    <message>
        <source>Endereçamento não cadastrado no Sistema!</source><translation>Storage address not registered in the System!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Endereçamento %1, não está ativo no Sistema. Por favor verifique!</source><translation>ATTENTION: Storage address %1 is not active in the System. Please check!</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Changes the current record</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection criteria</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Equal to</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Not equal to</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Opening parenthesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Closing parenthesis</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Remove</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Value equal to</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Value not equal to</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Value less than</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Value greater than</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Value less than or equal to</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Value greater than or equal to</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>Select an available field!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Initial value</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Final value</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>Invalid date!
<byte value="xd"/>Valid format: DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/></source>
        <translation>Filter error!<byte value="xd"/>Check the SELECTION CRITERIA for errors.<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>TF_Global_Form</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Listagem</name>
    <message>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
</context>
<context>
    <name>TF_Material</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is too different from the local computer&apos;s.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Suprimentos</source>
        <translation>Supplies</translation>
    </message>
    <message>
        <source>Código Material</source>
        <translation>Material code</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Código Familia</source>
        <translation>Family code</translation>
    </message>
    <message>
        <source>Familia</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Código Grupo</source>
        <translation>Group code</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of measure</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Classificacao Fiscal</source>
        <translation>Tax classification</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Created on</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>Data Alteração</source>
        <translation>Changed on</translation>
    </message>
    <message>
        <source>Usuário Alteração</source>
        <translation>Changed by</translation>
    </message>
    <message>
        <source>Código Produto</source>
        <translation>Product code</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Código Barra Produto</source>
        <translation>Product barcode</translation>
    </message>
    <message>
        <source>Classificação Fiscal Produto</source>
        <translation>Product tax classification</translation>
    </message>
    <message>
        <source>Código Serviço</source>
        <translation>Service code</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>&amp;Bloquear</source>
        <translation>&amp;Block</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>Cop&amp;y</translation>
    </message>
    <message>
        <source>Bloquear /Desbloquear Materiais</source>
        <translation>Block / unblock materials</translation>
    </message>
    <message>
        <source>Copiar Materiais</source>
        <translation>Copy materials</translation>
    </message>
    <message>
        <source>Alterar Foco</source>
        <translation>Switch focus</translation>
    </message>
    <message>
        <source>Materiais</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Bloqueados</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Depósito</source>
        <translation>Depot</translation>
    </message>
    <message>
        <source>É necessário configurar o sistema para ativar a utilização deste cadastro! Desative o parâmetro &quot;Ativa Cadastro Produto/Suprimento&quot; nas Configurações do Sistema!&quot; </source>
        <translation>The system must be configured to use this registry! Turn off the parameter &quot;Ativa Cadastro Produto/Suprimento&quot; in the System Settings!</translation>
    </message>
    <message>
        <source>Des&amp;bloquear</source>
        <translation>&amp;Unblock</translation>
    </message>
    <message>
        <source>Está ativo o Workflow para aprovação de desbloqueio. Esse processo deverá ser efetivado no Workflow.</source>
        <translation>The unblocking approval workflow is active. This process must be completed in the workflow.</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe</name>
    <message>
        <source>Detalhes Suprimento</source>
        <translation>Supply Details</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Compra</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Billing</translation>
    </message>
    <message>
        <source>EFD</source>
        <translation>EFD</translation>
    </message>
    <message>
        <source>Histórico Alteração</source>
        <translation>Change History</translation>
    </message>
    <message>
        <source>Histórico de Bloqueio </source>
        <translation>Blocking History </translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Uso Interno</source>
        <translation>Internal Use</translation>
    </message>
    <message>
        <source>Classificação Fiscal</source>
        <translation>Tax Classification</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>Destaca IPI Base de Cálculo Imposto</source>
        <translation>IPI in the Tax Base</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Utiliza Controle de Lote de Validade</source>
        <translation>Uses Expiry Lot Control</translation>
    </message>
    <message>
        <source>Tipo Etiqueta</source>
        <translation>Label Type</translation>
    </message>
    <message>
        <source>Durabilidade EPI</source>
        <translation>PPE Durability</translation>
    </message>
    <message>
        <source>Validação Durabilidade</source>
        <translation>Durability Check</translation>
    </message>
    <message>
        <source>Tipo Devolução</source>
        <translation>Return Type</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Direct Use</translation>
    </message>
    <message>
        <source>Redução ICMS</source>
        <translation>ICMS Reduction</translation>
    </message>
    <message>
        <source>Transferência</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Almoxarifado Padrão</source>
        <translation>Default Warehouse</translation>
    </message>
    <message>
        <source>Estoque Mínimo</source>
        <translation>Minimum Stock</translation>
    </message>
    <message>
        <source>Estoque Máximo</source>
        <translation>Maximum Stock</translation>
    </message>
    <message>
        <source>Grupo de Separação</source>
        <translation>Picking Group</translation>
    </message>
    <message>
        <source>Forma de Compra</source>
        <translation>Purchase Method</translation>
    </message>
    <message>
        <source>Processo de Compra</source>
        <translation>Purchase Process</translation>
    </message>
    <message>
        <source>Compra Direta</source>
        <translation>Direct Purchase</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Lead Time</source>
        <translation>Lead Time</translation>
    </message>
    <message>
        <source>Mínimo de Participantes</source>
        <translation>Minimum Bidders</translation>
    </message>
    <message>
        <source>Permitir Alteração na Compra</source>
        <translation>Allow Changes on Purchase</translation>
    </message>
    <message>
        <source>Valor Última Compra</source>
        <translation>Last Purchase Value</translation>
    </message>
    <message>
        <source>Habilita para o Faturamento</source>
        <translation>Enable for Billing</translation>
    </message>
    <message>
        <source>Preço à Vista</source>
        <translation>Cash Price</translation>
    </message>
    <message>
        <source>Preço a Prazo</source>
        <translation>Term Price</translation>
    </message>
    <message>
        <source>Preço Atacado</source>
        <translation>Wholesale Price</translation>
    </message>
    <message>
        <source>Faturamento de Serviços</source>
        <translation>Service Billing</translation>
    </message>
    <message>
        <source>Tipo Serviço</source>
        <translation>Service Type</translation>
    </message>
    <message>
        <source>Mensalidade</source>
        <translation>Monthly Fee</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Horas</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Apontamento</source>
        <translation>Time Entry</translation>
    </message>
    <message>
        <source>Usuarios</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Sob demanda</source>
        <translation>On demand</translation>
    </message>
    <message>
        <source>Código Atividade</source>
        <translation>Activity Code</translation>
    </message>
    <message>
        <source>Código LST</source>
        <translation>LST Code</translation>
    </message>
    <message>
        <source>Gênero</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Classificação Item NF-e</source>
        <translation>NF-e Item Classification</translation>
    </message>
    <message>
        <source>Código EX IPI</source>
        <translation>IPI EX Code</translation>
    </message>
    <message>
        <source>Alíquota ICMS Interno (%)</source>
        <translation>Internal ICMS Rate (%)</translation>
    </message>
    <message>
        <source>Combustível</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Código Produto ANP</source>
        <translation>ANP Product Code</translation>
    </message>
    <message>
        <source>Percentual Gás Natural (GLP)</source>
        <translation>Natural Gas Share (LPG)</translation>
    </message>
    <message>
        <source>Descrição Produto ANP</source>
        <translation>ANP Product Description</translation>
    </message>
    <message>
        <source>Papel Imune</source>
        <translation>Tax-Immune Paper</translation>
    </message>
    <message>
        <source>Número RECOPI</source>
        <translation>RECOPI Number</translation>
    </message>
    <message>
        <source>Biodiesel</source>
        <translation>Biodiesel</translation>
    </message>
    <message>
        <source>Índice Mistura do Biodiesel</source>
        <translation>Biodiesel Blend Index</translation>
    </message>
    <message>
        <source>Fabricante</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>CNPJ Fabricante</source>
        <translation>Maker Tax Number</translation>
    </message>
    <message>
        <source>País de Origem</source>
        <translation>Country of Origin</translation>
    </message>
    <message>
        <source>Composição 1</source>
        <translation>Composition 1</translation>
    </message>
    <message>
        <source>Composição 2</source>
        <translation>Composition 2</translation>
    </message>
    <message>
        <source>Composição 3</source>
        <translation>Composition 3</translation>
    </message>
    <message>
        <source>Arquivo 1</source>
        <translation>File 1</translation>
    </message>
    <message>
        <source>Arquivo 2</source>
        <translation>File 2</translation>
    </message>
    <message>
        <source>Arquivo 3</source>
        <translation>File 3</translation>
    </message>
    <message>
        <source>Arquivo 4</source>
        <translation>File 4</translation>
    </message>
    <message>
        <source>Arquivo 5</source>
        <translation>File 5</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>ATENÇÃO: Já existe um material cadastrado com este código!</source>
        <translation>ATTENTION: A material with this code already exists!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O grupo informado não está ativo !</source>
        <translation>ATTENTION: The group given is not active!</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>The layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Fator Conversão</source>
        <translation>Conversion Factor</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou não esta ativo no Sistema!</source>
        <translation>Warehouse not registered or not active in the System!</translation>
    </message>
    <message>
        <source>Grupo de Separação não cadastrado no sistema!</source>
        <translation>Picking group not registered in the system!</translation>
    </message>
    <message>
        <source>Última Entrada</source>
        <translation>Last Entry</translation>
    </message>
    <message>
        <source>Última Saída</source>
        <translation>Last Exit</translation>
    </message>
    <message>
        <source>Estoque Atual</source>
        <translation>Current Stock</translation>
    </message>
    <message>
        <source>Custo Médio</source>
        <translation>Average Cost</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Storage Address</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Unidade Compra</source>
        <translation>Purchase Unit</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Código do Fabricante</source>
        <translation>Maker&apos;s Code</translation>
    </message>
    <message>
        <source>Selecciona&amp;r Tudo</source>
        <translation>Selec&amp;t All</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Tabela Preços</source>
        <translation>Price Tables</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Linha do Produto</source>
        <translation>Product Line</translation>
    </message>
    <message>
        <source>Grupo ICMS do Produto</source>
        <translation>Product ICMS Group</translation>
    </message>
    <message>
        <source>Gerar Produto</source>
        <translation>Generate Product</translation>
    </message>
    <message>
        <source>Código Atividade não cadastrado!</source>
        <translation>Activity code not registered!</translation>
    </message>
    <message>
        <source>Importado</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>UF Origem</source>
        <translation>Origin State</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Percentual Originário para a UF</source>
        <translation>Share Originating in the State</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Previous Value</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Atualizar Produto</source>
        <translation>Update Product</translation>
    </message>
    <message>
        <source>ATENÇÃO: Tipo de Devolução inexistente ou a empresa não tem permissão !</source>
        <translation>ATTENTION: Return type does not exist or the company has no permission!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Almoxarifado Padrão!</source>
        <translation>The default warehouse is required!</translation>
    </message>
    <message>
        <source>O código de produto ANP deve ter 9 posições! Por favor, verifique!</source>
        <translation>The ANP product code must have 9 digits! Please check!</translation>
    </message>
    <message>
        <source>O &quot;Peso Líquido/Peso Bruto&quot; do produto deve ser preenchido e maior que zero!</source>
        <translation>The product&apos;s &quot;Net Weight/Gross Weight&quot; must be given and greater than zero!</translation>
    </message>
    <message>
        <source>É necessário informar o campo Tipo na Aba EFD. Por favor, verifique!</source>
        <translation>The Type field on the EFD tab is required. Please check!</translation>
    </message>
    <message>
        <source>Campo Código NCM não preenchido! É necessário informar a Classificação Fiscal na Aba Geral. Por favor, verifique!</source>
        <translation>NCM code not filled in! The tax classification on the General tab is required. Please check!</translation>
    </message>
    <message>
        <source>Para Materiais do Tipo EFD diferente de  07, 08, 09, 10 e 99, o preenchimento do Campo NCM é obrigatório! Por favor, informe a Classificação Fiscal na Aba Geral!</source>
        <translation>For materials of an EFD type other than 07, 08, 09, 10 and 99 the NCM is required! Please give the tax classification on the General tab!</translation>
    </message>
    <message>
        <source>Atenção! Esta Família, permite Estoque Negativo, Cuidado!!!</source>
        <translation>Attention! This family allows negative stock, be careful!!!</translation>
    </message>
    <message>
        <source>O NCM %1 informado para o Serviço &lt;%2-%3&gt; com o término &lt;%4&gt; está fora da vigência, por favor, verifique!</source>
        <translation>The NCM %1 given for the service &lt;%2-%3&gt;, ending &lt;%4&gt;, is no longer in force, please check!</translation>
    </message>
    <message>
        <source>O NCM %1 informado para o Material &lt;%2-%3&gt; com o término &lt;%4&gt; está fora da vigência, por favor, verifique!</source>
        <translation>The NCM %1 given for the material &lt;%2-%3&gt;, ending &lt;%4&gt;, is no longer in force, please check!</translation>
    </message>
    <message>
        <source>O Campo &quot;Fiscal -&gt; Combustível -&gt; Índice Mistura do Biodiesel&quot; deve ser preenchido!</source>
        <translation>The field &quot;Fiscal -&gt; Fuel -&gt; Biodiesel Blend Index&quot; is required!</translation>
    </message>
    <message>
        <source>O Campo &quot;Fiscal -&gt; Combustível -&gt; Índice Mistura do Biodiesel&quot; deve ser maior que zero e menor ou igual a 100!</source>
        <translation>The field &quot;Fiscal -&gt; Fuel -&gt; Biodiesel Blend Index&quot; must be greater than zero and at most 100!</translation>
    </message>
    <message>
        <source>A Origem do Combustível deve ser preenchido</source>
        <translation>The fuel origin is required</translation>
    </message>
    <message>
        <source>Há &quot;Origem do Combustível&quot; com valores zerados para o campo &quot;Percentual Originário para a UF&quot;. Este campo deve ser maior que zero e menor ou igual a 100.</source>
        <translation>There is a &quot;Fuel Origin&quot; with zero in the field &quot;Share Originating in the State&quot;. This field must be greater than zero and at most 100.</translation>
    </message>
    <message>
        <source>O campo &quot;TIPO&quot; da aba EFD precisa ser informado, verifique !</source>
        <translation>The &quot;TYPE&quot; field on the EFD tab must be given, please check!</translation>
    </message>
    <message>
        <source>É necessário ter uma unidade conversão marcada como default !</source>
        <translation>A conversion unit must be marked as default!</translation>
    </message>
    <message>
        <source>Atenção! A soma total dos percentuais dos itens da &quot;Origem do Combustível&quot; não pode ultrapassar 100%.</source>
        <translation>Attention! The &quot;Fuel Origin&quot; shares cannot add up to more than 100%.</translation>
    </message>
    <message>
        <source>Atenção! A soma total dos percentuais dos itens da &quot;Origem do Combustível&quot; deve ser igual a 100%.</source>
        <translation>Attention! The &quot;Fuel Origin&quot; shares must add up to 100%.</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário configurar as cotas para o produto principal !</source>
        <translation>ATTENTION: The principal product&apos;s quotas must be set!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário definir um produto com a unidade de venda igual a unidade principal!</source>
        <translation>ATTENTION! A product whose sales unit is the main unit is required!</translation>
    </message>
    <message>
        <source>Não foi gravado nenhum produto. O Material será excluído! Deseja continuar?</source>
        <translation>No product was saved. The material will be deleted! Continue?</translation>
    </message>
    <message>
        <source>Atenção! O Fator de Conversão tem que ser maior que zero</source>
        <translation>Attention! The conversion factor must be greater than zero</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Este material já está cadastrado para este fornecedor! Por favor, verifique!</source>
        <translation>Attention! This material is already registered for this supplier! Please check!</translation>
    </message>
    <message>
        <source>Produto gerado! </source>
        <translation>Product generated! </translation>
    </message>
    <message>
        <source>Produto atualizado! </source>
        <translation>Product updated! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Almoxarifado inexistente ou a empresa não tem permissão !</source>
        <translation>ATTENTION: Warehouse does not exist or the company has no permission!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Endereçamento %1, não está ativo no Sistema. Por favor verifique!</source>
        <translation>ATTENTION: Storage address %1 is not active in the System. Please check!</translation>
    </message>
    <message>
        <source>Este item não pode ser excluido! </source>
        <translation>This item cannot be deleted! </translation>
    </message>
    <message>
        <source>O Campo &quot;Fiscal -&gt; Combustível -&gt; Indicador Importação&quot; deve ser preenchido!</source>
        <translation>The field &quot;Fiscal -&gt; Fuel -&gt; Import Indicator&quot; is required!</translation>
    </message>
    <message>
        <source>O Campo &quot;Fiscal -&gt; Combustível -&gt; UF  Origem Produtor/Importador&quot; deve ser preenchido!</source>
        <translation>The field &quot;Fiscal -&gt; Fuel -&gt; Producer/Importer Origin State&quot; is required!</translation>
    </message>
    <message>
        <source>O Campo &quot;Fiscal -&gt; Combustível -&gt; Percentual originário para a UF&quot; deve ser preenchido!</source>
        <translation>The field &quot;Fiscal -&gt; Fuel -&gt; Share originating in the state&quot; is required!</translation>
    </message>
    <message>
        <source>O Campo &quot;Fiscal -&gt; Combustível -&gt; Percentual originário para a UF&quot; deve ser maior que zero!</source>
        <translation>The field &quot;Fiscal -&gt; Fuel -&gt; Share originating in the state&quot; must be greater than zero!</translation>
    </message>
    <message>
        <source>O Campo &quot;Fiscal -&gt; Combustível -&gt; Percentual originário para a UF&quot; deve ser menor ou igual a 100!</source>
        <translation>The field &quot;Fiscal -&gt; Fuel -&gt; Share originating in the state&quot; must be at most 100!</translation>
    </message>
    <message>
        <source>Atenção! A soma total dos itens não pode ultrapassar 100%.</source>
        <translation>Attention! The items cannot add up to more than 100%.</translation>
    </message>
    <message>
        <source>Atenção: Já existe uma &quot;UF de Origem do Produtor/Importador&quot;[ %1 ] associada ao produto selecionado!</source>
        <translation>Attention: A &quot;Producer/Importer Origin State&quot;[ %1 ] is already linked to the selected product!</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s)?</source>
        <translation>Delete the record(s)?</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) fornecedor(es) !</source>
        <translation>ATTENTION: Select the supplier(s)!</translation>
    </message>
    <message>
        <source>Informe uma data inicial e final.</source>
        <translation>Give a start and an end date.</translation>
    </message>
    <message>
        <source>A data inicial não pode ser maior que a data final.</source>
        <translation>The start date cannot be after the end date.</translation>
    </message>
    <message>
        <source>É obrigatório informar o Código do Produto!</source>
        <translation>The Product Code is required!</translation>
    </message>
    <message>
        <source>Ficha técnica inexistente !</source>
        <translation>Technical sheet does not exist!</translation>
    </message>
    <message>
        <source>A ficha técnica deve ser do tipo &apos;Produto Acabado&apos; !</source>
        <translation>The technical sheet must be of type &apos;Finished Product&apos;!</translation>
    </message>
    <message>
        <source>É obrigatório informar o campo &quot;Classificação Fiscal&quot; na aba &quot;Geral&quot;!</source>
        <translation>The field &quot;Fiscal Classification&quot; on the &quot;General&quot; tab is required!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O campo Classificação Fiscal deve ser preenchido. Por favor verifique!</source>
        <translation>ATTENTION: The Fiscal Classification field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>É obrigatório informar o campo &quot;Espécie&quot;!</source>
        <translation>The field &quot;Species&quot; is required!</translation>
    </message>
    <message>
        <source>É obrigatório informar o campo &quot;Grupo ICMS&quot;!</source>
        <translation>The field &quot;ICMS Group&quot; is required!</translation>
    </message>
    <message>
        <source>O &quot;Peso Líquido/Peso Bruto&quot; do produto deve ser maior do que zero!</source>
        <translation>The product&apos;s &quot;Net Weight/Gross Weight&quot; must be greater than zero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Embalagem Individual&quot; do produto não pode ser menor que zero!</source>
        <translation>The product&apos;s &quot;Individual Packaging Weight&quot; cannot be less than zero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Embalagem Coletiva&quot; do produto não pode ser menor que zero!</source>
        <translation>The product&apos;s &quot;Collective Packaging Weight&quot; cannot be less than zero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Tara Trciária Gancheira&quot; do produto não pode ser menor que zero!</source>
        <translation>The product&apos;s &quot;Tertiary Hook Rack Tare Weight&quot; cannot be less than zero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Tara Terciária Carretilha&quot; do produto não pode ser menor que zero!</source>
        <translation>The product&apos;s &quot;Tertiary Trolley Tare Weight&quot; cannot be less than zero!</translation>
    </message>
    <message>
        <source>É obrigatório informar a Linha do Produto!</source>
        <translation>The Product Line is required!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Código de Barras do Produto!</source>
        <translation>The Product Bar Code is required!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Tipo de Conservação do Produto!</source>
        <translation>The Product Conservation Type is required!</translation>
    </message>
    <message>
        <source>O campo Dias Validade deve ser maior que 0 (zero)!</source>
        <translation>The Shelf Life Days field must be greater than 0 (zero)!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Apuração do Estoque deste produto está configurada por Peças da Etiqueta e não foi informado o campo &quot;Qde Peças Embalagem&quot;.</source>
        <translation>Operation not allowed! This product&apos;s Stock Count is set to Label Pieces and the field &quot;Pieces per Package&quot; was not filled in.</translation>
    </message>
    <message>
        <source>Informe este campo na aba &quot;Geral&quot;</source>
        <translation>Fill in this field on the &quot;General&quot; tab</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Código de Barras informado já foi cadastrado e não pode ser duplicado! Por favor Verifique </source>
        <translation>ATTENTION: The Bar Code entered is already registered and cannot be duplicated! Please Check </translation>
    </message>
    <message>
        <source>Variação Mínima deve ser maior ou igual a zero!</source>
        <translation>Minimum Variation must be greater than or equal to zero!</translation>
    </message>
    <message>
        <source>Variação Máxima deve ser maior ou igual a zero!</source>
        <translation>Maximum Variation must be greater than or equal to zero!</translation>
    </message>
    <message>
        <source>É Necessário Informar a Forma de Movimentação do Produto!</source>
        <translation>The Product Movement Mode Is Required!</translation>
    </message>
    <message>
        <source>Não foi possível alterar a Forma de Movimentação pois existem etiquetas ativas no estoque(Almoxarifado %1). Efetue um inventário para que as etiquetas sejam canceladas e então proceda com a alteração!</source>
        <translation>The Movement Mode could not be changed because there are active labels in stock(Warehouse %1). Take an inventory so that the labels are cancelled and then make the change!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É Necessário informar o Percentual de Peso para a Composição, Produto: </source>
        <translation>ATTENTION: The Weight Percentage for the Composition Is Required, Product: </translation>
    </message>
    <message>
        <source>ATENÇÃO: O Peso Bruto não Pode ser Menor que o Peso Líquido, Verifique a aba &quot;Geral/Expedição&quot;! </source>
        <translation>ATTENTION: The Gross Weight Cannot be Less than the Net Weight, Check the &quot;General/Shipping&quot; tab! </translation>
    </message>
    <message>
        <source>Informe a Câmara!</source>
        <translation>Enter the Chamber!</translation>
    </message>
    <message>
        <source>Endereço Almoxarifado não localizado para a Câmara informada!</source>
        <translation>Warehouse Address not found for the Chamber entered!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcada a opção Validar Faixa Peso, porém não foi informado Peso Mínimo. Por favor, verifique!</source>
        <translation>Attention! The Validate Weight Range option was checked, but no Minimum Weight was entered. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcada a opção Validar Faixa Peso, porém não foi informado Peso Máximo. Por favor, verifique!</source>
        <translation>Attention! The Validate Weight Range option was checked, but no Maximum Weight was entered. Please check!</translation>
    </message>
    <message>
        <source>Só é permitido realizar Processo de Atualização Etiqueta nos Produtos com Movimentação Automática com Código de Barra!</source>
        <translation>The Label Update Process is only allowed for Products with Automatic Movement with Bar Code!</translation>
    </message>
    <message>
        <source>Só é permitido marcar &quot;Utiliza etiqueta de peso (prefixo &quot;2&quot;) para separar ou expedir&quot;, caso o produto não permita &quot;Peso Padrão&quot; e for &quot;Etiqueta por Lote&quot;!</source>
        <translation>&quot;Uses weight label (prefix &quot;2&quot;) to pick or ship&quot; may only be checked if the product does not allow &quot;Standard Weight&quot; and is &quot;Label per Lot&quot;!</translation>
    </message>
    <message>
        <source>É obrigatório informar ao menos um Idioma para o Produto!</source>
        <translation>At least one Language is required for the Product!</translation>
    </message>
    <message>
        <source>É obrigatório informar ao menos registro GTIN</source>
        <translation>At least one GTIN record is required</translation>
    </message>
    <message>
        <source>Grave o material antes de incluir uma observação.</source>
        <translation>Save the material before adding an observation.</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Conversao_Unidade</name>
    <message>
        <source>Detalhes Conversão Unidade Medida</source><translation>Unit of Measure Conversion Details</translation>
    </message>
    <message>
        <source>Unidade Compra</source><translation>Purchase Unit</translation>
    </message>
    <message>
        <source>Fator Conversão</source><translation>Conversion Factor</translation>
    </message>
    <message>
        <source>Padrão</source><translation>Default</translation>
    </message>
    <message>
        <source>Já existe uma outra unidade conversão marcada como default !</source><translation>Another conversion unit is already marked as the default!</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Fornecimento</name>
    <message>
        <source>Detalhes Fornecimento</source><translation>Supply Details</translation>
    </message>
    <message>
        <source>Fornecedor</source><translation>Supplier</translation>
    </message>
    <message>
        <source>Descrição Material </source><translation>Material Description </translation>
    </message>
    <message>
        <source>Unidade Medida</source><translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Código do Fabricante</source><translation>Maker&apos;s Code</translation>
    </message>
    <message>
        <source>Categoria</source><translation>Category</translation>
    </message>
    <message>
        <source>SubCategoría</source><translation>Subcategory</translation>
    </message>
    <message>
        <source>Grupo</source><translation>Group</translation>
    </message>
    <message>
        <source>SubGrupo</source><translation>Subgroup</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Observacao</name>
    <message>
        <source>Material Detalhe Observação</source><translation>Material Observation Details</translation>
    </message>
    <message>
        <source>Código</source><translation>Code</translation>
    </message>
    <message>
        <source>Observação</source><translation>Observation</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Produto</name>
    <message>
        <source>Detalhes Produto</source>
        <translation>Product Details</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Composição</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Similares</source>
        <translation>Similar</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Informações Complementares</source>
        <translation>Additional Information</translation>
    </message>
    <message>
        <source>Certificado e Guia de Trânsito</source>
        <translation>Certificate and Transit Guide</translation>
    </message>
    <message>
        <source>Tabela Nutricional </source>
        <translation>Nutrition Table </translation>
    </message>
    <message>
        <source>GTIN</source>
        <translation>GTIN</translation>
    </message>
    <message>
        <source>Receituário</source>
        <translation>Prescriptions</translation>
    </message>
    <message>
        <source>INDEA</source>
        <translation>INDEA</translation>
    </message>
    <message>
        <source>Similares Pallet</source>
        <translation>Pallet Similar</translation>
    </message>
    <message>
        <source>Template Exportação</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Descrição Faturamento</source>
        <translation>Invoice Description</translation>
    </message>
    <message>
        <source>Descrição Exportação</source>
        <translation>Export Description</translation>
    </message>
    <message>
        <source>Unidade Venda</source>
        <translation>Sales Unit</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Unidade Impressão Nota</source>
        <translation>Invoice Print Unit</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Packaging</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Natureza</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Mercadoria para Revenda</source>
        <translation>Goods for Resale</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Technical Sheet</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Expedição</source>
        <translation>Shipping</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>ePDV</source>
        <translation>ePOS</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>M3</source>
        <translation>M3</translation>
    </message>
    <message>
        <source>Peso Embalagem</source>
        <translation>Packaging Weight</translation>
    </message>
    <message>
        <source>Tipo de Medida Padrão</source>
        <translation>Standard Measure Type</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Qde Peças Embalagem</source>
        <translation>Pieces per Package</translation>
    </message>
    <message>
        <source>Liberar pesagem com</source>
        <translation>Release weighing at</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Forma Padrão</source>
        <translation>Standard Mode</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Por Composição Produto</source>
        <translation>By Product Composition</translation>
    </message>
    <message>
        <source>Emitir Etiqueta</source>
        <translation>Issue Label</translation>
    </message>
    <message>
        <source>Permite Pedido Manual</source>
        <translation>Allows Manual Order</translation>
    </message>
    <message>
        <source>Permite Carregar Produção Dia </source>
        <translation>Allows Loading the Day&apos;s Production </translation>
    </message>
    <message>
        <source>Exige Leitura de Todas Etiquetas</source>
        <translation>Requires Reading All Labels</translation>
    </message>
    <message>
        <source>Utiliza Leitura de Múltiplas Etiquetas</source>
        <translation>Uses Multiple Label Reading</translation>
    </message>
    <message>
        <source>Informar Peso Bruto no Fechamento do Romaneio</source>
        <translation>Enter Gross Weight When Closing the Packing List</translation>
    </message>
    <message>
        <source>Validar Faixa Peso</source>
        <translation>Validate Weight Range</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Minimo</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Utiliza etiqueta de peso (prefixo &quot;2&quot;) para separar ou expedir</source>
        <translation>Uses weight label (prefix &quot;2&quot;) to pick or ship</translation>
    </message>
    <message>
        <source>Classificação Fiscal</source>
        <translation>Tax Classification</translation>
    </message>
    <message>
        <source>Código NCM</source>
        <translation>NCM Code</translation>
    </message>
    <message>
        <source>Destaca IPI Base de Cálculo Imposto</source>
        <translation>Shows IPI in the Tax Calculation Base</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>ICMS Group</translation>
    </message>
    <message>
        <source>Sustituição Tributária PIS/COFINS </source>
        <translation>PIS/COFINS Tax Substitution </translation>
    </message>
    <message>
        <source>Sustituição Tributária Retenção </source>
        <translation>Withholding Tax Substitution </translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Value</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Permite Desconto Diferença ICMS </source>
        <translation>Allows ICMS Difference Discount </translation>
    </message>
    <message>
        <source>Quantidade Secundaria Controle de Estoque</source>
        <translation>Secondary Quantity for Stock Control</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Converte Quantidade</source>
        <translation>Convert Quantity</translation>
    </message>
    <message>
        <source>Cotas</source>
        <translation>Quotas</translation>
    </message>
    <message>
        <source>Vendas</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Both</translation>
    </message>
    <message>
        <source> Embalagem </source>
        <translation> Packaging </translation>
    </message>
    <message>
        <source>Coletiva</source>
        <translation>Collective</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Tara Terciária</source>
        <translation>Tertiary Tare</translation>
    </message>
    <message>
        <source>Carretilha</source>
        <translation>Trolley</translation>
    </message>
    <message>
        <source>Vara</source>
        <translation>Rod</translation>
    </message>
    <message>
        <source>Balancim</source>
        <translation>Balance Beam</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Hook Rack</translation>
    </message>
    <message>
        <source>Marcar esse campo caso o produto seja pesado em Gancheira.
(Caso não informe o peso, irá pegar a parametrização dos parâmetros de produção)</source>
        <translation>Check this field when the product is weighed on a hook rack.
(When no weight is entered, the production parameters&apos; setting is used)</translation>
    </message>
    <message>
        <source>Utiliza Recipiente Industrial</source>
        <translation>Uses Industrial Container</translation>
    </message>
    <message>
        <source>Após marcar este campo o Sistema habilita para informar o recipiente industrial nas pesagens de produção</source>
        <translation>Once this field is checked the System lets the industrial container be entered in production weighings</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Invoicing</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Yield</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Carcass</translation>
    </message>
    <message>
        <source>Desossa</source>
        <translation>Boning</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Offal</translation>
    </message>
    <message>
        <source>Sub - Produto</source>
        <translation>By-Product</translation>
    </message>
    <message>
        <source>Descrição Ministerio</source>
        <translation>Ministry Description</translation>
    </message>
    <message>
        <source>Descrição Certificado</source>
        <translation>Certificate Description</translation>
    </message>
    <message>
        <source>Tipo Frete</source>
        <translation>Freight Type</translation>
    </message>
    <message>
        <source>Carne</source>
        <translation>Meat</translation>
    </message>
    <message>
        <source>Sebo</source>
        <translation>Tallow</translation>
    </message>
    <message>
        <source>Farinha</source>
        <translation>Meal</translation>
    </message>
    <message>
        <source>NBM</source>
        <translation>NBM</translation>
    </message>
    <message>
        <source>Comestível</source>
        <translation>Edible</translation>
    </message>
    <message>
        <source>Utiliza Pagamento de Imposto à Vista</source>
        <translation>Uses Cash Tax Payment</translation>
    </message>
    <message>
        <source>Crédito Presumido</source>
        <translation>Presumed Credit</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Código INAC </source>
        <translation>INAC Code </translation>
    </message>
    <message>
        <source>HAM</source>
        <translation>HAM</translation>
    </message>
    <message>
        <source>Tipo Peça</source>
        <translation>Piece Type</translation>
    </message>
    <message>
        <source>Traseiro</source>
        <translation>Hindquarter</translation>
    </message>
    <message>
        <source>Dianteiro</source>
        <translation>Forequarter</translation>
    </message>
    <message>
        <source>Corte Menor</source>
        <translation>Smaller Cut</translation>
    </message>
    <message>
        <source>Fator Peças Rastreabilidade</source>
        <translation>Traceability Pieces Factor</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Shelf Life Days</translation>
    </message>
    <message>
        <source>Registro Rótulo </source>
        <translation>Label Registration </translation>
    </message>
    <message>
        <source>Descrição Etiqueta</source>
        <translation>Label Description</translation>
    </message>
    <message>
        <source>Grupo SIF</source>
        <translation>SIF Group</translation>
    </message>
    <message>
        <source>Bloqueio Produção</source>
        <translation>Production Block</translation>
    </message>
    <message>
        <source>hs</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Tipo Conservação</source>
        <translation>Conservation Type</translation>
    </message>
    <message>
        <source>Movimentação Produto</source>
        <translation>Product Movement</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Com Código de Barras</source>
        <translation>With Barcode</translation>
    </message>
    <message>
        <source>Sem Código de Barras</source>
        <translation>Without Barcode</translation>
    </message>
    <message>
        <source>Agrupar por Lote</source>
        <translation>Group by Lot</translation>
    </message>
    <message>
        <source>Qtd Caixa/Pç por Pallet/Gancheira</source>
        <translation>Boxes/Pieces per Pallet/Hook Rack</translation>
    </message>
    <message>
        <source>CPE</source>
        <translation>CPE</translation>
    </message>
    <message>
        <source>Layout Etiqueta Interna</source>
        <translation>Internal Label Layout</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Sem Sexo</source>
        <translation>No Sex</translation>
    </message>
    <message>
        <source>Tipo de Linha</source>
        <translation>Line Type</translation>
    </message>
    <message>
        <source>Categoria SIF</source>
        <translation>SIF Category</translation>
    </message>
    <message>
        <source>Calcula Data Validade com base na</source>
        <translation>Computes the Expiry Date from the</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Peças por Caixa</source>
        <translation>Pieces per Box</translation>
    </message>
    <message>
        <source>Qtde. Mínima</source>
        <translation>Min. Quantity</translation>
    </message>
    <message>
        <source>Qtde. Máxima</source>
        <translation>Max. Quantity</translation>
    </message>
    <message>
        <source>Permite Peso Padrão</source>
        <translation>Allows Standard Weight</translation>
    </message>
    <message>
        <source>Peso Automático</source>
        <translation>Automatic Weight</translation>
    </message>
    <message>
        <source>Peso Variável</source>
        <translation>Variable Weight</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Variação Mínima</source>
        <translation>Minimum Variation</translation>
    </message>
    <message>
        <source>Variação Máxima</source>
        <translation>Maximum Variation</translation>
    </message>
    <message>
        <source>Apuração do Estoque</source>
        <translation>Stock Calculation</translation>
    </message>
    <message>
        <source>Por Etiqueta</source>
        <translation>By Label</translation>
    </message>
    <message>
        <source>Por Peças da Etiqueta</source>
        <translation>By Label Pieces</translation>
    </message>
    <message>
        <source>Limite Peso</source>
        <translation>Weight Limit</translation>
    </message>
    <message>
        <source>Mínimo</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Imprimir Etiqueta</source>
        <translation>Print Label</translation>
    </message>
    <message>
        <source>Endereçar Automaticamente</source>
        <translation>Store Automatically</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <source>Câmara não localizada para o almoxarifado padrão!</source>
        <translation>Chamber not found for the default warehouse!</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Endereço não cadastrado no Sistema ou não pertence ao Almoxarifado cadastrado no Material, ou não está ativo! Verifique!</source>
        <translation>Address not registered in the System, or not in the Material&apos;s warehouse, or not active! Please check!</translation>
    </message>
    <message>
        <source>Exige Conferência de Etiqueta Interna na Embalagem Secundária</source>
        <translation>Requires Checking the Internal Label on the Secondary Packaging</translation>
    </message>
    <message>
        <source>Utiliza Pré-Pesagem</source>
        <translation>Uses Pre-Weighing</translation>
    </message>
    <message>
        <source>Grupo Rendimento</source>
        <translation>Yield Group</translation>
    </message>
    <message>
        <source>Atenção! Família Rendimento Inativa no sistema!</source>
        <translation>Attention! Yield family inactive in the system!</translation>
    </message>
    <message>
        <source>Rendimento Composto</source>
        <translation>Composite Yield</translation>
    </message>
    <message>
        <source>Pertence a Várias Famílias de Rendimento</source>
        <translation>Belongs to Several Yield Families</translation>
    </message>
    <message>
        <source>Realiza Processo de Atualização de Etiqueta Recepcionada</source>
        <translation>Runs the Received Label Update Process</translation>
    </message>
    <message>
        <source>Ingredientes</source>
        <translation>Ingredients</translation>
    </message>
    <message>
        <source>Nº Registro INDEA</source>
        <translation>INDEA Registration No.</translation>
    </message>
    <message>
        <source>Tipo Embalagem</source>
        <translation>Packaging Type</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>%Financeiro</source>
        <translation>%Financial</translation>
    </message>
    <message>
        <source>% Peso</source>
        <translation>% Weight</translation>
    </message>
    <message>
        <source>Adi&amp;ciona</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Composição Rastreabilidade</source>
        <translation>Traceability Composition</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Descrição Ministério</source>
        <translation>Ministry Description</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Percentual Diário </source>
        <translation>Daily Percentage </translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Código Empresa</source>
        <translation>Company Code</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Descrição Cultura</source>
        <translation>Crop Description</translation>
    </message>
    <message>
        <source>Praga</source>
        <translation>Pest</translation>
    </message>
    <message>
        <source>Doses de Aplicação</source>
        <translation>Application Doses</translation>
    </message>
    <message>
        <source>Descrição Unidade Medida </source>
        <translation>Unit of Measure Description </translation>
    </message>
    <message>
        <source>Formulação</source>
        <translation>Formulation</translation>
    </message>
    <message>
        <source>Concentração</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Descrição Forma Aplicação</source>
        <translation>Application Method Description</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>ATENÇÃO: Já existe um produto cadastrado com este código!</source>
        <translation>ATTENTION: A product with this code already exists!</translation>
    </message>
    <message>
        <source>Contrato EAN não encontrado para o código do produto!</source>
        <translation>No EAN contract found for the product code!</translation>
    </message>
    <message>
        <source>Igualar &quot;Unidade Venda&quot; e &quot;Unidade Impressão Nota&quot; ?</source>
        <translation>Make &quot;Sales Unit&quot; and &quot;Invoice Print Unit&quot; the same?</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Câmara!</source>
        <translation>Attention! The chamber must be entered!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é possível ativar este parametro pois não há Composições cadastradas para o produto!</source>
        <translation>ATTENTION: This setting cannot be turned on because the product has no compositions!</translation>
    </message>
    <message>
        <source>Este Produto possui &quot;Composição Produto&quot; cadastrada. Para Apurar Expedição &quot;Por etiquetas&quot; lidas o produto não deve fazer parte de nenhuma composição.</source>
        <translation>This product has a &quot;Product Composition&quot;. To count shipping &quot;By labels&quot; read, the product must not be part of any composition.</translation>
    </message>
    <message>
        <source>Este Produto possui &quot;Rendimento Composto&quot; cadastrado nos parâmetros de Rendimentos.<byte value="xd"/>Exclua a composição de rendimento para poder desmarcá-lo!</source>
        <translation>This product has a &quot;Composite Yield&quot; in the yield parameters.</translation>
    </message>
    <message>
        <source>Não foi possível alterar o tipo de movimentação da produção para &quot;Manual&quot; pois existem etiquetas ativas no estoque(Almoxarifado %1). Efetue um inventário para que as etiquetas sejam canceladas e então proceda com a alteração!</source>
        <translation>The production movement could not be changed to &quot;Manual&quot; because there are active labels in stock (Warehouse %1). Take an inventory so that the labels are cancelled, then make the change!</translation>
    </message>
    <message>
        <source>É necessário informar o Almoxarifado Padrâo!</source>
        <translation>The default warehouse must be entered!</translation>
    </message>
    <message>
        <source>Atenção! Informe uma Câmara!</source>
        <translation>Attention! Enter a chamber!</translation>
    </message>
    <message>
        <source>É necessário existir uma ficha técnica relacionada ao produto!</source>
        <translation>The product must have a technical sheet!</translation>
    </message>
    <message>
        <source>Ficha técnica inexistente !</source>
        <translation>Technical sheet does not exist!</translation>
    </message>
    <message>
        <source>Erro ao Anexar o Arquivo. Por favor verifique.</source>
        <translation>Error attaching the file. Please check.</translation>
    </message>
    <message>
        <source>Atenção! A Composição não pode ser excluída!</source>
        <translation>Attention! The Composition cannot be deleted!</translation>
    </message>
    <message>
        <source>Existem Pedidos Expedidos com o Produto %1.</source>
        <translation>There are Shipped Orders with the Product %1.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>ATENÇÃO: Almoxarifado inexistente ou não permitido ! É necessário informar o Almoxarifado Padrão ou algum pertencente aos Depósitos!</source>
        <translation>ATTENTION: Warehouse does not exist or is not allowed! Enter the Default Warehouse or one belonging to the Depots!</translation>
    </message>
    <message>
        <source>A soma dos Percentuais para este produto e almoxarifado %1 não pode ultrapassar 100%!</source>
        <translation>The sum of the Percentages for this product and warehouse %1 cannot exceed 100%!</translation>
    </message>
    <message>
        <source>Produto não encontrado!</source>
        <translation>Product not found!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É Necessário informar o Percentual de Peso para a Composição</source>
        <translation>ATTENTION: The Weight Percentage of the Composition is Required</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Atenção! Não é possivel cadastrar Produtos Similares para este produto pois o mesmo é um produto composto.</source>
        <translation>Attention! Similar Products cannot be registered for this product because it is a composed product.</translation>
    </message>
    <message>
        <source>Atneção! Ja existe composição cadastrada para este produto, não é possivel cadastrar produtos similares.</source>
        <translation>Attention! This product already has a composition, similar products cannot be registered.</translation>
    </message>
    <message>
        <source>Porcentagem não deve ultrapassar a 100% !</source>
        <translation>The percentage must not exceed 100%!</translation>
    </message>
    <message>
        <source>Uso Interno</source>
        <translation>Internal Use</translation>
    </message>
    <message>
        <source>É necessario que o código de Barras tenha %1 caracteres para o padrão %2!</source>
        <translation>The Barcode must have %1 characters for the %2 standard!</translation>
    </message>
    <message>
        <source>Para padrão %1 é permitido somente números!</source>
        <translation>Only digits are allowed for the %1 standard!</translation>
    </message>
    <message>
        <source>Deseja excluir o Registro? </source>
        <translation>Delete the Record? </translation>
    </message>
    <message>
        <source>Imagem não cadastrada ou não é do tipo produtos!</source>
        <translation>Image not registered or not of the products type!</translation>
    </message>
    <message>
        <source>A ficha técnica deve ser do tipo &apos;Produto Acabado&apos; !</source>
        <translation>The technical sheet must be of the &apos;Finished Product&apos; type!</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Produto_Template</name>
    <message>
        <source>Template de Exportação</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Product Description</translation>
    </message>
    <message>
        <source>Embalagem Primária</source>
        <translation>Primary Packaging</translation>
    </message>
    <message>
        <source>Embalagem Secundária</source>
        <translation>Secondary Packaging</translation>
    </message>
    <message>
        <source>Etiqueta Interna</source>
        <translation>Inner Label</translation>
    </message>
    <message>
        <source>Etiqueta Externa</source>
        <translation>Outer Label</translation>
    </message>
    <message>
        <source>Testeira</source>
        <translation>Front Label</translation>
    </message>
    <message>
        <source>Padrão Limpeza</source>
        <translation>Cleaning Standard</translation>
    </message>
    <message>
        <source>SIF/DIPOA</source>
        <translation>SIF/DIPOA</translation>
    </message>
    <message>
        <source>Quantidade Peças</source>
        <translation>Pieces Quantity</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Peso Padrão</source>
        <translation>Standard Weight</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Shelf Life</translation>
    </message>
    <message>
        <source>Previsão Início Produção</source>
        <translation>Expected Production Start</translation>
    </message>
    <message>
        <source>Previsão Embarque</source>
        <translation>Expected Shipment</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Technical Sheet</translation>
    </message>
    <message>
        <source>Ficha Técnica inválida ou não cadastrada.</source>
        <translation>Technical sheet invalid or not registered.</translation>
    </message>
    <message>
        <source>Etiqueta Interna inválida ou não cadastrada.</source>
        <translation>Inner label invalid or not registered.</translation>
    </message>
    <message>
        <source>Etiqueta Testeira</source>
        <translation>Front Label Layout</translation>
    </message>
    <message>
        <source>Etiqueta Testeira inválida ou não cadastrada.</source>
        <translation>Front label invalid or not registered.</translation>
    </message>
    <message>
        <source>Arquivo Imagem (Impressão)</source>
        <translation>Image File (Printing)</translation>
    </message>
    <message>
        <source>Arquivo de Imagem inválido ou não cadastrado.</source>
        <translation>Image file invalid or not registered.</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Arquivo Etiqueta</source>
        <translation>Label File</translation>
    </message>
    <message>
        <source>Carregar Arquivo</source>
        <translation>Load File</translation>
    </message>
    <message>
        <source>Visualizar Arquivo</source>
        <translation>View File</translation>
    </message>
    <message>
        <source>Excluir Arquivo</source>
        <translation>Delete File</translation>
    </message>
    <message>
        <source> Tipo de Arquivo inválido! </source>
        <translation> Invalid file type! </translation>
    </message>
</context>
<context>
    <name>TF_Material_Receituario_Detalhe</name>
    <message>
        <source>Detalhes do Receituário</source>
        <translation>Prescription Details</translation>
    </message>
    <message>
        <source>Código Cultura</source>
        <translation>Crop Code</translation>
    </message>
    <message>
        <source>Código Praga</source>
        <translation>Pest Code</translation>
    </message>
    <message>
        <source>Código Forma Aplicação</source>
        <translation>Application Method Code</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Unidade Medida Área</source>
        <translation>Area Unit of Measure</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>Dose</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Dosagem de Aplicação</source>
        <translation>Application Dosage</translation>
    </message>
    <message>
        <source>Formulação</source>
        <translation>Formulation</translation>
    </message>
    <message>
        <source>Concentração</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Modalidade Aplicação</source>
        <translation>Application Mode</translation>
    </message>
    <message>
        <source>Intervalo Segurança</source>
        <translation>Safety Interval</translation>
    </message>
    <message>
        <source>Manejo</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Recomendação</source>
        <translation>Recommendation</translation>
    </message>
    <message>
        <source>Epoca Aplicação</source>
        <translation>Application Season</translation>
    </message>
    <message>
        <source>Número Aplicações</source>
        <translation>Number of Applications</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Tabela_Preco</name>
    <message>
        <source>Detalhes Tabela Preço</source><translation>Price Table Details</translation>
    </message>
    <message>
        <source> Escolha em que opção o produto será incluído na tabela de preço </source><translation> Choose how the product is put into the price table </translation>
    </message>
    <message>
        <source>Todas</source><translation>All</translation>
    </message>
    <message>
        <source>Específica</source><translation>Specific</translation>
    </message>
    <message>
        <source>Preço</source><translation>Price</translation>
    </message>
    <message>
        <source>Permite Desconto</source><translation>Allows Discount</translation>
    </message>
    <message>
        <source>Venda Liberada</source><translation>Sale Released</translation>
    </message>
    <message>
        <source>Permite Alterar Preço Venda</source><translation>Allows Changing the Sale Price</translation>
    </message>
    <message>
        <source>Sob Consulta</source><translation>On Request</translation>
    </message>
    <message>
        <source>Empresa</source><translation>Company</translation>
    </message>
    <message>
        <source>Tabela</source><translation>Table</translation>
    </message>
    <message>
        <source>Descrição</source><translation>Description</translation>
    </message>
    <message>
        <source>&quot;%1&quot; - não é um produto principal.!</source><translation>&quot;%1&quot; - is not a principal product!</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Unidade_Equivalente</name>
    <message>
        <source>Detalhes Unidade Equivalente</source><translation>Equivalent Unit Details</translation>
    </message>
    <message>
        <source>Unidade</source><translation>Unit</translation>
    </message>
    <message>
        <source>Fator Conversão</source><translation>Conversion Factor</translation>
    </message>
    <message>
        <source>Método</source><translation>Method</translation>
    </message>
    <message>
        <source>Unidade Menor</source><translation>Smaller Unit</translation>
    </message>
    <message>
        <source>Unidade Maior</source><translation>Larger Unit</translation>
    </message>
    <message>
        <source>Proporção</source><translation>Proportion</translation>
    </message>
</context>
<context>
    <name>TF_Motivo_Bloqueio</name>
    <message>
        <source>Informe o motivo...</source>
        <translation>Enter the reason...</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o motivo. Por favor verifique!</source>
        <translation>Attention! The reason is required. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Motivo não localizado. Por favor verifique!</source>
        <translation>Attention! Reason not found. Please check!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches the whole content of the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the beginning of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <source>Largura da Página</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting posting inconsistencies</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Emissão: </source>
        <translation>Issued: </translation>
    </message>
    <message>
        <source>Pag.: %1</source>
        <translation>Page: %1</translation>
    </message>
</context>
<context>
    <name>TF_ProdutoDetalheGuiaEan13</name>
    <message>
        <source>Detalhes GTIN</source>
        <translation>GTIN Details</translation>
    </message>
    <message>
        <source>Código Empresa</source>
        <translation>Company Code</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>TF_Produto_Detalhe_Composicao_Certificado</name>
    <message>
        <source>Detalhes da Composição do Certificado e Guia de Trânsito</source>
        <translation>Certificate and Transit Guide Composition Details</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
</context>
<context>
    <name>TF_Produto_Detalhe_Composicao_Produto</name>
    <message>
        <source>Detalhes Composição Produto</source>
        <translation>Product Composition Details</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Participação Financeira</source>
        <translation>Financial Share</translation>
    </message>
    <message>
        <source>Percentual Peso</source>
        <translation>Weight Percentage</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Bonificado</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Baixa Estoque</source>
        <translation>Write Off Stock</translation>
    </message>
</context>
<context>
    <name>TF_Produto_Detalhe_Descricao</name>
    <message>
        <source>Detalhe Descrição Produto</source>
        <translation>Product Description Detail</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Descrição Ministério</source>
        <translation>Ministry Description</translation>
    </message>
</context>
<context>
    <name>TF_Produto_Detalhe_Tabela_Nutricional</name>
    <message>
        <source>Detalhes da Tabela Nutricional</source>
        <translation>Nutrition Table Details</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Percentual Diário</source>
        <translation>Daily Percentage</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default</name>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Report title</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Report title</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TFilter</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TNumEdit</name>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>O valor deve estar entre %1 e %2.</source>
        <translation>The value must be between %1 and %2.</translation>
    </message>
</context>
<context>
    <name>TPainelPesquisa</name>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Campo</source>
        <translation>&amp;Field</translation>
    </message>
    <message>
        <source>&amp;Operador</source>
        <translation>&amp;Operator</translation>
    </message>
    <message>
        <source>Co&amp;nteúdo</source>
        <translation>Co&amp;ntents</translation>
    </message>
</context>
<context>
    <name>TPesquisaBase</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>U_KORVA</name>
    <message>
        <source>Categoria não cadastrada!</source>
        <translation>Category not registered!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Esta categoria está desativada!</source>
        <translation>Attention! This category is inactive!</translation>
    </message>
</context>
<context>
    <name>report::PreviewDialog</name>
    <message>
        <source>Página Inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Salvar como</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Arquivo PDF (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>Salvar como PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> de %1</source>
        <translation> of %1</translation>
    </message>
</context>
<context>
    <name>report::ReportViewer</name>
    <message>
        <source>Nenhuma página</source>
        <translation>No pages</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>ui::Arquivos</name>
    <message>
        <source>O arquivo não foi encontrado!</source>
        <translation>The file was not found!</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1.</source>
        <translation>The file %1 could not be opened.</translation>
    </message>
</context>
<context>
    <name>ui::Modal</name>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
</context>
</TS>
