<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TDateEdit</name>
    <message>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; no es una fecha válida.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
</context>
<context>
    <name>TF_Detalhe_Material_Enderecamento</name>
    <message>
        <source>Detalhes Endereçamento</source><translation>Detalles Ubicación</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou não esta ativo no Sistema!</source><translation>¡Almacén no registrado o no está activo en el Sistema!</translation>
    </message>
    <message>
        <source>Almoxarifado</source><translation>Almacén</translation>
    </message>
    <message>
        <source>Endereçamento</source><translation>Ubicación</translation>
    </message>
    <message>
        <source>Unidade Medida</source><translation>Unidad de medida</translation>
    </message>
    <message>
        <source>Estoque Mínimo</source><translation>Stock Mínimo</translation>
    </message>
    <message>
        <source>Estoque Máximo</source><translation>Stock Máximo</translation>
    </message>
    <message>
        <source>Ativo</source><translation>Activo</translation>
    </message>
    <message>
        <source>Identificação</source><translation>Identificación</translation>
    </message>
    <message>
        <source>Classificação</source><translation>Clasificación</translation>
    </message>
    <message>
        <source>Endereçamento não cadastrado no Sistema!</source><translation>¡Ubicación no registrada en el Sistema!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Endereçamento %1, não está ativo no Sistema. Por favor verifique!</source><translation>ATENCIÓN: Ubicación %1 no está activa en el Sistema. ¡Por favor verifique!</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de selección</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Diferente</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Menor o igual</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Mayor o igual</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Abre paréntesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Cierra paréntesis</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Añade &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quita</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Valor igual a</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Diferente de</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Menor o igual a</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Mayor o igual a</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>¡Seleccione un campo disponible!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor final</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>¡Fecha inválida!
<byte value="xd"/>Formato válido: DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/></source>
        <translation>¡Error en el filtro!<byte value="xd"/>Verifique que el CRITERIO DE SELECCIÓN no tenga errores.<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>TF_Global_Form</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Listagem</name>
    <message>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
</context>
<context>
    <name>TF_Material</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Suprimentos</source>
        <translation>Suministros</translation>
    </message>
    <message>
        <source>Código Material</source>
        <translation>Código material</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Código Familia</source>
        <translation>Código familia</translation>
    </message>
    <message>
        <source>Familia</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Código Grupo</source>
        <translation>Código grupo</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad de medida</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Classificacao Fiscal</source>
        <translation>Clasificación fiscal</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Usuario de creación</translation>
    </message>
    <message>
        <source>Data Alteração</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Usuário Alteração</source>
        <translation>Usuario de modificación</translation>
    </message>
    <message>
        <source>Código Produto</source>
        <translation>Código producto</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Código Barra Produto</source>
        <translation>Código de barras del producto</translation>
    </message>
    <message>
        <source>Classificação Fiscal Produto</source>
        <translation>Clasificación fiscal del producto</translation>
    </message>
    <message>
        <source>Código Serviço</source>
        <translation>Código servicio</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>&amp;Bloquear</source>
        <translation>Blo&amp;quear</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Bloquear /Desbloquear Materiais</source>
        <translation>Bloquear / Desbloquear materiales</translation>
    </message>
    <message>
        <source>Copiar Materiais</source>
        <translation>Copiar materiales</translation>
    </message>
    <message>
        <source>Alterar Foco</source>
        <translation>Cambiar foco</translation>
    </message>
    <message>
        <source>Materiais</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Bloqueados</source>
        <translation>Bloqueados</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Depósito</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>É necessário configurar o sistema para ativar a utilização deste cadastro! Desative o parâmetro &quot;Ativa Cadastro Produto/Suprimento&quot; nas Configurações do Sistema!&quot; </source>
        <translation>¡Es necesario configurar el sistema para activar el uso de este registro! ¡Desactive el parámetro &quot;Ativa Cadastro Produto/Suprimento&quot; en la Configuración del Sistema!</translation>
    </message>
    <message>
        <source>Des&amp;bloquear</source>
        <translation>Desblo&amp;quear</translation>
    </message>
    <message>
        <source>Está ativo o Workflow para aprovação de desbloqueio. Esse processo deverá ser efetivado no Workflow.</source>
        <translation>Está activo el Workflow de aprobación de desbloqueo. Este proceso deberá completarse en el Workflow.</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe</name>
    <message>
        <source>Detalhes Suprimento</source>
        <translation>Detalles Suministro</translation>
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
        <translation>Compra</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>EFD</source>
        <translation>EFD</translation>
    </message>
    <message>
        <source>Histórico Alteração</source>
        <translation>Historial de Cambios</translation>
    </message>
    <message>
        <source>Histórico de Bloqueio </source>
        <translation>Historial de Bloqueo </translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad de Medida</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Uso Interno</source>
        <translation>Uso Interno</translation>
    </message>
    <message>
        <source>Classificação Fiscal</source>
        <translation>Clasificación Fiscal</translation>
    </message>
    <message>
        <source>NCM</source>
        <translation>NCM</translation>
    </message>
    <message>
        <source>Destaca IPI Base de Cálculo Imposto</source>
        <translation>Destaca IPI en la Base de Cálculo del Impuesto</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Utiliza Controle de Lote de Validade</source>
        <translation>Utiliza Control de Lote de Vencimiento</translation>
    </message>
    <message>
        <source>Tipo Etiqueta</source>
        <translation>Tipo de Etiqueta</translation>
    </message>
    <message>
        <source>Durabilidade EPI</source>
        <translation>Durabilidad EPP</translation>
    </message>
    <message>
        <source>Validação Durabilidade</source>
        <translation>Validación de Durabilidad</translation>
    </message>
    <message>
        <source>Tipo Devolução</source>
        <translation>Tipo de Devolución</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Aplicación Directa</translation>
    </message>
    <message>
        <source>Redução ICMS</source>
        <translation>Reducción ICMS</translation>
    </message>
    <message>
        <source>Transferência</source>
        <translation>Transferencia</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>Grupo ICMS</translation>
    </message>
    <message>
        <source>Almoxarifado Padrão</source>
        <translation>Almacén Predeterminado</translation>
    </message>
    <message>
        <source>Estoque Mínimo</source>
        <translation>Stock Mínimo</translation>
    </message>
    <message>
        <source>Estoque Máximo</source>
        <translation>Stock Máximo</translation>
    </message>
    <message>
        <source>Grupo de Separação</source>
        <translation>Grupo de Separación</translation>
    </message>
    <message>
        <source>Forma de Compra</source>
        <translation>Forma de Compra</translation>
    </message>
    <message>
        <source>Processo de Compra</source>
        <translation>Proceso de Compra</translation>
    </message>
    <message>
        <source>Compra Direta</source>
        <translation>Compra Directa</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Lead Time</source>
        <translation>Plazo de Entrega</translation>
    </message>
    <message>
        <source>Mínimo de Participantes</source>
        <translation>Mínimo de Participantes</translation>
    </message>
    <message>
        <source>Permitir Alteração na Compra</source>
        <translation>Permitir Cambios en la Compra</translation>
    </message>
    <message>
        <source>Valor Última Compra</source>
        <translation>Valor Última Compra</translation>
    </message>
    <message>
        <source>Habilita para o Faturamento</source>
        <translation>Habilita para la Facturación</translation>
    </message>
    <message>
        <source>Preço à Vista</source>
        <translation>Precio al Contado</translation>
    </message>
    <message>
        <source>Preço a Prazo</source>
        <translation>Precio a Plazo</translation>
    </message>
    <message>
        <source>Preço Atacado</source>
        <translation>Precio Mayorista</translation>
    </message>
    <message>
        <source>Faturamento de Serviços</source>
        <translation>Facturación de Servicios</translation>
    </message>
    <message>
        <source>Tipo Serviço</source>
        <translation>Tipo de Servicio</translation>
    </message>
    <message>
        <source>Mensalidade</source>
        <translation>Mensualidad</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Horas</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Apontamento</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Usuarios</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Sob demanda</source>
        <translation>Bajo demanda</translation>
    </message>
    <message>
        <source>Código Atividade</source>
        <translation>Código de Actividad</translation>
    </message>
    <message>
        <source>Código LST</source>
        <translation>Código LST</translation>
    </message>
    <message>
        <source>Gênero</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Classificação Item NF-e</source>
        <translation>Clasificación Ítem NF-e</translation>
    </message>
    <message>
        <source>Código EX IPI</source>
        <translation>Código EX IPI</translation>
    </message>
    <message>
        <source>Alíquota ICMS Interno (%)</source>
        <translation>Alícuota ICMS Interno (%)</translation>
    </message>
    <message>
        <source>Combustível</source>
        <translation>Combustible</translation>
    </message>
    <message>
        <source>Código Produto ANP</source>
        <translation>Código Producto ANP</translation>
    </message>
    <message>
        <source>Percentual Gás Natural (GLP)</source>
        <translation>Porcentaje Gas Natural (GLP)</translation>
    </message>
    <message>
        <source>Descrição Produto ANP</source>
        <translation>Descripción Producto ANP</translation>
    </message>
    <message>
        <source>Papel Imune</source>
        <translation>Papel Inmune</translation>
    </message>
    <message>
        <source>Número RECOPI</source>
        <translation>Número RECOPI</translation>
    </message>
    <message>
        <source>Biodiesel</source>
        <translation>Biodiésel</translation>
    </message>
    <message>
        <source>Índice Mistura do Biodiesel</source>
        <translation>Índice de Mezcla del Biodiésel</translation>
    </message>
    <message>
        <source>Fabricante</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>CNPJ Fabricante</source>
        <translation>CNPJ Fabricante</translation>
    </message>
    <message>
        <source>País de Origem</source>
        <translation>País de Origen</translation>
    </message>
    <message>
        <source>Composição 1</source>
        <translation>Composición 1</translation>
    </message>
    <message>
        <source>Composição 2</source>
        <translation>Composición 2</translation>
    </message>
    <message>
        <source>Composição 3</source>
        <translation>Composición 3</translation>
    </message>
    <message>
        <source>Arquivo 1</source>
        <translation>Archivo 1</translation>
    </message>
    <message>
        <source>Arquivo 2</source>
        <translation>Archivo 2</translation>
    </message>
    <message>
        <source>Arquivo 3</source>
        <translation>Archivo 3</translation>
    </message>
    <message>
        <source>Arquivo 4</source>
        <translation>Archivo 4</translation>
    </message>
    <message>
        <source>Arquivo 5</source>
        <translation>Archivo 5</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>ATENÇÃO: Já existe um material cadastrado com este código!</source>
        <translation>ATENCIÓN: ¡Ya existe un material registrado con este código!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O grupo informado não está ativo !</source>
        <translation>ATENCIÓN: ¡El grupo informado no está activo!</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El diseño (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Fator Conversão</source>
        <translation>Factor de Conversión</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou não esta ativo no Sistema!</source>
        <translation>¡Almacén no registrado o no está activo en el Sistema!</translation>
    </message>
    <message>
        <source>Grupo de Separação não cadastrado no sistema!</source>
        <translation>¡Grupo de Separación no registrado en el sistema!</translation>
    </message>
    <message>
        <source>Última Entrada</source>
        <translation>Última Entrada</translation>
    </message>
    <message>
        <source>Última Saída</source>
        <translation>Última Salida</translation>
    </message>
    <message>
        <source>Estoque Atual</source>
        <translation>Stock Actual</translation>
    </message>
    <message>
        <source>Custo Médio</source>
        <translation>Costo Promedio</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Unidade Compra</source>
        <translation>Unidad de Compra</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Código do Fabricante</source>
        <translation>Código del Fabricante</translation>
    </message>
    <message>
        <source>Selecciona&amp;r Tudo</source>
        <translation>Selecciona&amp;r Todo</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Tabela Preços</source>
        <translation>Tabla de Precios</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Linha do Produto</source>
        <translation>Línea del Producto</translation>
    </message>
    <message>
        <source>Grupo ICMS do Produto</source>
        <translation>Grupo ICMS del Producto</translation>
    </message>
    <message>
        <source>Gerar Produto</source>
        <translation>Generar Producto</translation>
    </message>
    <message>
        <source>Código Atividade não cadastrado!</source>
        <translation>¡Código de Actividad no registrado!</translation>
    </message>
    <message>
        <source>Importado</source>
        <translation>Importado</translation>
    </message>
    <message>
        <source>UF Origem</source>
        <translation>UF Origen</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Percentual Originário para a UF</source>
        <translation>Porcentaje Originario para la UF</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha Inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha Final</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Atualizar Produto</source>
        <translation>Actualizar Producto</translation>
    </message>
    <message>
        <source>ATENÇÃO: Tipo de Devolução inexistente ou a empresa não tem permissão !</source>
        <translation>ATENCIÓN: ¡Tipo de Devolución inexistente o la empresa no tiene permiso!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Almoxarifado Padrão!</source>
        <translation>¡Es obligatorio informar el Almacén Predeterminado!</translation>
    </message>
    <message>
        <source>O código de produto ANP deve ter 9 posições! Por favor, verifique!</source>
        <translation>¡El código de producto ANP debe tener 9 posiciones! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O &quot;Peso Líquido/Peso Bruto&quot; do produto deve ser preenchido e maior que zero!</source>
        <translation>¡El &quot;Peso Neto/Peso Bruto&quot; del producto debe informarse y ser mayor que cero!</translation>
    </message>
    <message>
        <source>É necessário informar o campo Tipo na Aba EFD. Por favor, verifique!</source>
        <translation>Es necesario informar el campo Tipo en la pestaña EFD. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Campo Código NCM não preenchido! É necessário informar a Classificação Fiscal na Aba Geral. Por favor, verifique!</source>
        <translation>¡Campo Código NCM no informado! Es necesario informar la Clasificación Fiscal en la pestaña General. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Para Materiais do Tipo EFD diferente de  07, 08, 09, 10 e 99, o preenchimento do Campo NCM é obrigatório! Por favor, informe a Classificação Fiscal na Aba Geral!</source>
        <translation>¡Para Materiales de Tipo EFD distinto de 07, 08, 09, 10 y 99, el campo NCM es obligatorio! ¡Por favor, informe la Clasificación Fiscal en la pestaña General!</translation>
    </message>
    <message>
        <source>Atenção! Esta Família, permite Estoque Negativo, Cuidado!!!</source>
        <translation>¡Atención! Esta Familia permite Stock Negativo, ¡¡¡Cuidado!!!</translation>
    </message>
    <message>
        <source>O NCM %1 informado para o Serviço &lt;%2-%3&gt; com o término &lt;%4&gt; está fora da vigência, por favor, verifique!</source>
        <translation>El NCM %1 informado para el Servicio &lt;%2-%3&gt; con término &lt;%4&gt; está fuera de vigencia, ¡por favor, verifique!</translation>
    </message>
    <message>
        <source>O NCM %1 informado para o Material &lt;%2-%3&gt; com o término &lt;%4&gt; está fora da vigência, por favor, verifique!</source>
        <translation>El NCM %1 informado para el Material &lt;%2-%3&gt; con término &lt;%4&gt; está fuera de vigencia, ¡por favor, verifique!</translation>
    </message>
    <message>
        <source>O Campo &quot;Fiscal -&gt; Combustível -&gt; Índice Mistura do Biodiesel&quot; deve ser preenchido!</source>
        <translation>¡El Campo &quot;Fiscal -&gt; Combustible -&gt; Índice de Mezcla del Biodiésel&quot; debe informarse!</translation>
    </message>
    <message>
        <source>O Campo &quot;Fiscal -&gt; Combustível -&gt; Índice Mistura do Biodiesel&quot; deve ser maior que zero e menor ou igual a 100!</source>
        <translation>¡El Campo &quot;Fiscal -&gt; Combustible -&gt; Índice de Mezcla del Biodiésel&quot; debe ser mayor que cero y menor o igual a 100!</translation>
    </message>
    <message>
        <source>A Origem do Combustível deve ser preenchido</source>
        <translation>El Origen del Combustible debe informarse</translation>
    </message>
    <message>
        <source>Há &quot;Origem do Combustível&quot; com valores zerados para o campo &quot;Percentual Originário para a UF&quot;. Este campo deve ser maior que zero e menor ou igual a 100.</source>
        <translation>Hay &quot;Origen del Combustible&quot; con valores en cero en el campo &quot;Porcentaje Originario para la UF&quot;. Este campo debe ser mayor que cero y menor o igual a 100.</translation>
    </message>
    <message>
        <source>O campo &quot;TIPO&quot; da aba EFD precisa ser informado, verifique !</source>
        <translation>El campo &quot;TIPO&quot; de la pestaña EFD debe informarse, ¡verifique!</translation>
    </message>
    <message>
        <source>É necessário ter uma unidade conversão marcada como default !</source>
        <translation>¡Es necesario tener una unidad de conversión marcada como predeterminada!</translation>
    </message>
    <message>
        <source>Atenção! A soma total dos percentuais dos itens da &quot;Origem do Combustível&quot; não pode ultrapassar 100%.</source>
        <translation>¡Atención! La suma total de los porcentajes de los ítems del &quot;Origen del Combustible&quot; no puede superar el 100%.</translation>
    </message>
    <message>
        <source>Atenção! A soma total dos percentuais dos itens da &quot;Origem do Combustível&quot; deve ser igual a 100%.</source>
        <translation>¡Atención! La suma total de los porcentajes de los ítems del &quot;Origen del Combustible&quot; debe ser igual al 100%.</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário configurar as cotas para o produto principal !</source>
        <translation>ATENCIÓN: ¡Es necesario configurar las cuotas del producto principal!</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário definir um produto com a unidade de venda igual a unidade principal!</source>
        <translation>¡ATENCIÓN! ¡Es necesario definir un producto con la unidad de venta igual a la unidad principal!</translation>
    </message>
    <message>
        <source>Não foi gravado nenhum produto. O Material será excluído! Deseja continuar?</source>
        <translation>No se grabó ningún producto. ¡El Material será borrado! ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Atenção! O Fator de Conversão tem que ser maior que zero</source>
        <translation>¡Atención! El Factor de Conversión debe ser mayor que cero</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Este material já está cadastrado para este fornecedor! Por favor, verifique!</source>
        <translation>¡Atención! ¡Este material ya está registrado para este proveedor! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Produto gerado! </source>
        <translation>¡Producto generado! </translation>
    </message>
    <message>
        <source>Produto atualizado! </source>
        <translation>¡Producto actualizado! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Almoxarifado inexistente ou a empresa não tem permissão !</source>
        <translation>ATENCIÓN: ¡Almacén inexistente o la empresa no tiene permiso!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Endereçamento %1, não está ativo no Sistema. Por favor verifique!</source>
        <translation>ATENCIÓN: Ubicación %1 no está activa en el Sistema. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Este item não pode ser excluido! </source>
        <translation>¡Este ítem no puede ser borrado! </translation>
    </message>
    <message>
        <source>O Campo &quot;Fiscal -&gt; Combustível -&gt; Indicador Importação&quot; deve ser preenchido!</source>
        <translation>¡El Campo &quot;Fiscal -&gt; Combustible -&gt; Indicador de Importación&quot; debe informarse!</translation>
    </message>
    <message>
        <source>O Campo &quot;Fiscal -&gt; Combustível -&gt; UF  Origem Produtor/Importador&quot; deve ser preenchido!</source>
        <translation>¡El Campo &quot;Fiscal -&gt; Combustible -&gt; UF Origen Productor/Importador&quot; debe informarse!</translation>
    </message>
    <message>
        <source>O Campo &quot;Fiscal -&gt; Combustível -&gt; Percentual originário para a UF&quot; deve ser preenchido!</source>
        <translation>¡El Campo &quot;Fiscal -&gt; Combustible -&gt; Porcentaje originario para la UF&quot; debe informarse!</translation>
    </message>
    <message>
        <source>O Campo &quot;Fiscal -&gt; Combustível -&gt; Percentual originário para a UF&quot; deve ser maior que zero!</source>
        <translation>¡El Campo &quot;Fiscal -&gt; Combustible -&gt; Porcentaje originario para la UF&quot; debe ser mayor que cero!</translation>
    </message>
    <message>
        <source>O Campo &quot;Fiscal -&gt; Combustível -&gt; Percentual originário para a UF&quot; deve ser menor ou igual a 100!</source>
        <translation>¡El Campo &quot;Fiscal -&gt; Combustible -&gt; Porcentaje originario para la UF&quot; debe ser menor o igual a 100!</translation>
    </message>
    <message>
        <source>Atenção! A soma total dos itens não pode ultrapassar 100%.</source>
        <translation>¡Atención! La suma total de los ítems no puede superar el 100%.</translation>
    </message>
    <message>
        <source>Atenção: Já existe uma &quot;UF de Origem do Produtor/Importador&quot;[ %1 ] associada ao produto selecionado!</source>
        <translation>Atención: ¡Ya existe una &quot;UF de Origen del Productor/Importador&quot;[ %1 ] asociada al producto seleccionado!</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s)?</source>
        <translation>¿Desea borrar el(los) registro(s)?</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) fornecedor(es) !</source>
        <translation>ATENCIÓN: ¡Es necesario seleccionar el(los) proveedor(es)!</translation>
    </message>
    <message>
        <source>Informe uma data inicial e final.</source>
        <translation>Informe una fecha inicial y final.</translation>
    </message>
    <message>
        <source>A data inicial não pode ser maior que a data final.</source>
        <translation>La fecha inicial no puede ser mayor que la fecha final.</translation>
    </message>
    <message>
        <source>É obrigatório informar o Código do Produto!</source>
        <translation>¡Es obligatorio informar el Código del Producto!</translation>
    </message>
    <message>
        <source>Ficha técnica inexistente !</source>
        <translation>¡Ficha técnica inexistente!</translation>
    </message>
    <message>
        <source>A ficha técnica deve ser do tipo &apos;Produto Acabado&apos; !</source>
        <translation>¡La ficha técnica debe ser del tipo &apos;Producto Terminado&apos;!</translation>
    </message>
    <message>
        <source>É obrigatório informar o campo &quot;Classificação Fiscal&quot; na aba &quot;Geral&quot;!</source>
        <translation>¡Es obligatorio informar el campo &quot;Clasificación Fiscal&quot; en la pestaña &quot;General&quot;!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O campo Classificação Fiscal deve ser preenchido. Por favor verifique!</source>
        <translation>ATENCIÓN: El campo Clasificación Fiscal debe informarse. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>É obrigatório informar o campo &quot;Espécie&quot;!</source>
        <translation>¡Es obligatorio informar el campo &quot;Especie&quot;!</translation>
    </message>
    <message>
        <source>É obrigatório informar o campo &quot;Grupo ICMS&quot;!</source>
        <translation>¡Es obligatorio informar el campo &quot;Grupo ICMS&quot;!</translation>
    </message>
    <message>
        <source>O &quot;Peso Líquido/Peso Bruto&quot; do produto deve ser maior do que zero!</source>
        <translation>¡El &quot;Peso Neto/Peso Bruto&quot; del producto debe ser mayor que cero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Embalagem Individual&quot; do produto não pode ser menor que zero!</source>
        <translation>¡El &quot;Peso del Embalaje Individual&quot; del producto no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Embalagem Coletiva&quot; do produto não pode ser menor que zero!</source>
        <translation>¡El &quot;Peso del Embalaje Colectivo&quot; del producto no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Tara Trciária Gancheira&quot; do produto não pode ser menor que zero!</source>
        <translation>¡El &quot;Peso de la Tara Terciaria Gancho&quot; del producto no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>O &quot;Peso da Tara Terciária Carretilha&quot; do produto não pode ser menor que zero!</source>
        <translation>¡El &quot;Peso de la Tara Terciaria Carretilla&quot; del producto no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>É obrigatório informar a Linha do Produto!</source>
        <translation>¡Es obligatorio informar la Línea del Producto!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Código de Barras do Produto!</source>
        <translation>¡Es obligatorio informar el Código de Barras del Producto!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Tipo de Conservação do Produto!</source>
        <translation>¡Es obligatorio informar el Tipo de Conservación del Producto!</translation>
    </message>
    <message>
        <source>O campo Dias Validade deve ser maior que 0 (zero)!</source>
        <translation>¡El campo Días de Validez debe ser mayor que 0 (cero)!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Apuração do Estoque deste produto está configurada por Peças da Etiqueta e não foi informado o campo &quot;Qde Peças Embalagem&quot;.</source>
        <translation>¡Operación no permitida! El Cálculo del Stock de este producto está configurado por Piezas de la Etiqueta y no se informó el campo &quot;Cant. Piezas Embalaje&quot;.</translation>
    </message>
    <message>
        <source>Informe este campo na aba &quot;Geral&quot;</source>
        <translation>Informe este campo en la pestaña &quot;General&quot;</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Código de Barras informado já foi cadastrado e não pode ser duplicado! Por favor Verifique </source>
        <translation>ATENCIÓN: ¡El Código de Barras informado ya fue registrado y no puede duplicarse! Por favor Verifique </translation>
    </message>
    <message>
        <source>Variação Mínima deve ser maior ou igual a zero!</source>
        <translation>¡La Variación Mínima debe ser mayor o igual a cero!</translation>
    </message>
    <message>
        <source>Variação Máxima deve ser maior ou igual a zero!</source>
        <translation>¡La Variación Máxima debe ser mayor o igual a cero!</translation>
    </message>
    <message>
        <source>É Necessário Informar a Forma de Movimentação do Produto!</source>
        <translation>¡Es Necesario Informar la Forma de Movimiento del Producto!</translation>
    </message>
    <message>
        <source>Não foi possível alterar a Forma de Movimentação pois existem etiquetas ativas no estoque(Almoxarifado %1). Efetue um inventário para que as etiquetas sejam canceladas e então proceda com a alteração!</source>
        <translation>No fue posible modificar la Forma de Movimiento porque existen etiquetas activas en el stock(Almacén %1). ¡Efectúe un inventario para que las etiquetas sean canceladas y luego proceda con la modificación!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É Necessário informar o Percentual de Peso para a Composição, Produto: </source>
        <translation>ATENCIÓN: Es Necesario informar el Porcentaje de Peso para la Composición, Producto: </translation>
    </message>
    <message>
        <source>ATENÇÃO: O Peso Bruto não Pode ser Menor que o Peso Líquido, Verifique a aba &quot;Geral/Expedição&quot;! </source>
        <translation>ATENCIÓN: ¡El Peso Bruto no Puede ser Menor que el Peso Neto, Verifique la pestaña &quot;General/Expedición&quot;! </translation>
    </message>
    <message>
        <source>Informe a Câmara!</source>
        <translation>¡Informe la Cámara!</translation>
    </message>
    <message>
        <source>Endereço Almoxarifado não localizado para a Câmara informada!</source>
        <translation>¡Ubicación de Almacén no encontrada para la Cámara informada!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcada a opção Validar Faixa Peso, porém não foi informado Peso Mínimo. Por favor, verifique!</source>
        <translation>¡Atención! Se marcó la opción Validar Rango Peso, pero no se informó el Peso Mínimo. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcada a opção Validar Faixa Peso, porém não foi informado Peso Máximo. Por favor, verifique!</source>
        <translation>¡Atención! Se marcó la opción Validar Rango Peso, pero no se informó el Peso Máximo. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Só é permitido realizar Processo de Atualização Etiqueta nos Produtos com Movimentação Automática com Código de Barra!</source>
        <translation>¡Solo se permite realizar el Proceso de Actualización de Etiqueta en los Productos con Movimiento Automático con Código de Barras!</translation>
    </message>
    <message>
        <source>Só é permitido marcar &quot;Utiliza etiqueta de peso (prefixo &quot;2&quot;) para separar ou expedir&quot;, caso o produto não permita &quot;Peso Padrão&quot; e for &quot;Etiqueta por Lote&quot;!</source>
        <translation>¡Solo se permite marcar &quot;Utiliza etiqueta de peso (prefijo &quot;2&quot;) para separar o expedir&quot;, si el producto no permite &quot;Peso Estándar&quot; y es &quot;Etiqueta por Lote&quot;!</translation>
    </message>
    <message>
        <source>É obrigatório informar ao menos um Idioma para o Produto!</source>
        <translation>¡Es obligatorio informar al menos un Idioma para el Producto!</translation>
    </message>
    <message>
        <source>É obrigatório informar ao menos registro GTIN</source>
        <translation>Es obligatorio informar al menos un registro GTIN</translation>
    </message>
    <message>
        <source>Grave o material antes de incluir uma observação.</source>
        <translation>Grabe el material antes de incluir una observación.</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Conversao_Unidade</name>
    <message>
        <source>Detalhes Conversão Unidade Medida</source><translation>Detalles Conversión Unidad de Medida</translation>
    </message>
    <message>
        <source>Unidade Compra</source><translation>Unidad de Compra</translation>
    </message>
    <message>
        <source>Fator Conversão</source><translation>Factor de Conversión</translation>
    </message>
    <message>
        <source>Padrão</source><translation>Estándar</translation>
    </message>
    <message>
        <source>Já existe uma outra unidade conversão marcada como default !</source><translation>¡Ya existe otra unidad de conversión marcada como estándar!</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Fornecimento</name>
    <message>
        <source>Detalhes Fornecimento</source><translation>Detalles Suministro</translation>
    </message>
    <message>
        <source>Fornecedor</source><translation>Proveedor</translation>
    </message>
    <message>
        <source>Descrição Material </source><translation>Descripción Material </translation>
    </message>
    <message>
        <source>Unidade Medida</source><translation>Unidad de medida</translation>
    </message>
    <message>
        <source>Código do Fabricante</source><translation>Código del Fabricante</translation>
    </message>
    <message>
        <source>Categoria</source><translation>Categoría</translation>
    </message>
    <message>
        <source>SubCategoría</source><translation>Subcategoría</translation>
    </message>
    <message>
        <source>Grupo</source><translation>Grupo</translation>
    </message>
    <message>
        <source>SubGrupo</source><translation>Subgrupo</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Observacao</name>
    <message>
        <source>Material Detalhe Observação</source><translation>Material Detalle Observación</translation>
    </message>
    <message>
        <source>Código</source><translation>Código</translation>
    </message>
    <message>
        <source>Observação</source><translation>Observación</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Produto</name>
    <message>
        <source>Detalhes Produto</source>
        <translation>Detalles Producto</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Composição</source>
        <translation>Composición</translation>
    </message>
    <message>
        <source>Similares</source>
        <translation>Similares</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Informações Complementares</source>
        <translation>Informaciones Complementarias</translation>
    </message>
    <message>
        <source>Certificado e Guia de Trânsito</source>
        <translation>Certificado y Guía de Tránsito</translation>
    </message>
    <message>
        <source>Tabela Nutricional </source>
        <translation>Tabla Nutricional </translation>
    </message>
    <message>
        <source>GTIN</source>
        <translation>GTIN</translation>
    </message>
    <message>
        <source>Receituário</source>
        <translation>Recetario</translation>
    </message>
    <message>
        <source>INDEA</source>
        <translation>INDEA</translation>
    </message>
    <message>
        <source>Similares Pallet</source>
        <translation>Similares Pallet</translation>
    </message>
    <message>
        <source>Template Exportação</source>
        <translation>Plantilla Exportación</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Descrição Faturamento</source>
        <translation>Descripción Facturación</translation>
    </message>
    <message>
        <source>Descrição Exportação</source>
        <translation>Descripción Exportación</translation>
    </message>
    <message>
        <source>Unidade Venda</source>
        <translation>Unidad Venta</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Unidade Impressão Nota</source>
        <translation>Unidad Impresión Factura</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Natureza</source>
        <translation>Naturaleza</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Mercadoria para Revenda</source>
        <translation>Mercadería para Reventa</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Ficha Técnica</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Expedição</source>
        <translation>Expedición</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>Fiscal</translation>
    </message>
    <message>
        <source>ePDV</source>
        <translation>ePDV</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>M3</source>
        <translation>M3</translation>
    </message>
    <message>
        <source>Peso Embalagem</source>
        <translation>Peso Embalaje</translation>
    </message>
    <message>
        <source>Tipo de Medida Padrão</source>
        <translation>Tipo de Medida Estándar</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Qde Peças Embalagem</source>
        <translation>Cant. Piezas Embalaje</translation>
    </message>
    <message>
        <source>Liberar pesagem com</source>
        <translation>Liberar pesaje con</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Forma Padrão</source>
        <translation>Forma Estándar</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Por Composição Produto</source>
        <translation>Por Composición Producto</translation>
    </message>
    <message>
        <source>Emitir Etiqueta</source>
        <translation>Emitir Etiqueta</translation>
    </message>
    <message>
        <source>Permite Pedido Manual</source>
        <translation>Permite Pedido Manual</translation>
    </message>
    <message>
        <source>Permite Carregar Produção Dia </source>
        <translation>Permite Cargar Producción del Día </translation>
    </message>
    <message>
        <source>Exige Leitura de Todas Etiquetas</source>
        <translation>Exige Lectura de Todas las Etiquetas</translation>
    </message>
    <message>
        <source>Utiliza Leitura de Múltiplas Etiquetas</source>
        <translation>Utiliza Lectura de Múltiples Etiquetas</translation>
    </message>
    <message>
        <source>Informar Peso Bruto no Fechamento do Romaneio</source>
        <translation>Informar Peso Bruto al Cerrar el Romaneo</translation>
    </message>
    <message>
        <source>Validar Faixa Peso</source>
        <translation>Validar Rango de Peso</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Minimo</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Utiliza etiqueta de peso (prefixo &quot;2&quot;) para separar ou expedir</source>
        <translation>Utiliza etiqueta de peso (prefijo &quot;2&quot;) para separar o despachar</translation>
    </message>
    <message>
        <source>Classificação Fiscal</source>
        <translation>Clasificación Fiscal</translation>
    </message>
    <message>
        <source>Código NCM</source>
        <translation>Código NCM</translation>
    </message>
    <message>
        <source>Destaca IPI Base de Cálculo Imposto</source>
        <translation>Destaca IPI en la Base de Cálculo del Impuesto</translation>
    </message>
    <message>
        <source>Grupo ICMS</source>
        <translation>Grupo ICMS</translation>
    </message>
    <message>
        <source>Sustituição Tributária PIS/COFINS </source>
        <translation>Sustitución Tributaria PIS/COFINS </translation>
    </message>
    <message>
        <source>Sustituição Tributária Retenção </source>
        <translation>Sustitución Tributaria Retención </translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Alíquota</source>
        <translation>Alícuota</translation>
    </message>
    <message>
        <source>Permite Desconto Diferença ICMS </source>
        <translation>Permite Descuento Diferencia ICMS </translation>
    </message>
    <message>
        <source>Quantidade Secundaria Controle de Estoque</source>
        <translation>Cantidad Secundaria Control de Stock</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Converte Quantidade</source>
        <translation>Convierte Cantidad</translation>
    </message>
    <message>
        <source>Cotas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Vendas</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source> Embalagem </source>
        <translation> Embalaje </translation>
    </message>
    <message>
        <source>Coletiva</source>
        <translation>Colectiva</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Tara Terciária</source>
        <translation>Tara Terciaria</translation>
    </message>
    <message>
        <source>Carretilha</source>
        <translation>Carretilla</translation>
    </message>
    <message>
        <source>Vara</source>
        <translation>Vara</translation>
    </message>
    <message>
        <source>Balancim</source>
        <translation>Balancín</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Marcar esse campo caso o produto seja pesado em Gancheira.
(Caso não informe o peso, irá pegar a parametrização dos parâmetros de produção)</source>
        <translation>Marque este campo si el producto se pesa en gancho.
(Si no informa el peso, se tomará la configuración de los parámetros de producción)</translation>
    </message>
    <message>
        <source>Utiliza Recipiente Industrial</source>
        <translation>Utiliza Recipiente Industrial</translation>
    </message>
    <message>
        <source>Após marcar este campo o Sistema habilita para informar o recipiente industrial nas pesagens de produção</source>
        <translation>Al marcar este campo el Sistema permite informar el recipiente industrial en los pesajes de producción</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Tendal</translation>
    </message>
    <message>
        <source>Desossa</source>
        <translation>Deshuese</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Menudencias</translation>
    </message>
    <message>
        <source>Sub - Produto</source>
        <translation>Subproducto</translation>
    </message>
    <message>
        <source>Descrição Ministerio</source>
        <translation>Descripción Ministerio</translation>
    </message>
    <message>
        <source>Descrição Certificado</source>
        <translation>Descripción Certificado</translation>
    </message>
    <message>
        <source>Tipo Frete</source>
        <translation>Tipo Flete</translation>
    </message>
    <message>
        <source>Carne</source>
        <translation>Carne</translation>
    </message>
    <message>
        <source>Sebo</source>
        <translation>Sebo</translation>
    </message>
    <message>
        <source>Farinha</source>
        <translation>Harina</translation>
    </message>
    <message>
        <source>NBM</source>
        <translation>NBM</translation>
    </message>
    <message>
        <source>Comestível</source>
        <translation>Comestible</translation>
    </message>
    <message>
        <source>Utiliza Pagamento de Imposto à Vista</source>
        <translation>Utiliza Pago de Impuesto al Contado</translation>
    </message>
    <message>
        <source>Crédito Presumido</source>
        <translation>Crédito Presunto</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Código INAC </source>
        <translation>Código INAC </translation>
    </message>
    <message>
        <source>HAM</source>
        <translation>HAM</translation>
    </message>
    <message>
        <source>Tipo Peça</source>
        <translation>Tipo Pieza</translation>
    </message>
    <message>
        <source>Traseiro</source>
        <translation>Trasero</translation>
    </message>
    <message>
        <source>Dianteiro</source>
        <translation>Delantero</translation>
    </message>
    <message>
        <source>Corte Menor</source>
        <translation>Corte Menor</translation>
    </message>
    <message>
        <source>Fator Peças Rastreabilidade</source>
        <translation>Factor Piezas Trazabilidad</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Días Validez</translation>
    </message>
    <message>
        <source>Registro Rótulo </source>
        <translation>Registro Rótulo </translation>
    </message>
    <message>
        <source>Descrição Etiqueta</source>
        <translation>Descripción Etiqueta</translation>
    </message>
    <message>
        <source>Grupo SIF</source>
        <translation>Grupo SIF</translation>
    </message>
    <message>
        <source>Bloqueio Produção</source>
        <translation>Bloqueo Producción</translation>
    </message>
    <message>
        <source>hs</source>
        <translation>hs</translation>
    </message>
    <message>
        <source>Tipo Conservação</source>
        <translation>Tipo Conservación</translation>
    </message>
    <message>
        <source>Movimentação Produto</source>
        <translation>Movimiento Producto</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Com Código de Barras</source>
        <translation>Con Código de Barras</translation>
    </message>
    <message>
        <source>Sem Código de Barras</source>
        <translation>Sin Código de Barras</translation>
    </message>
    <message>
        <source>Agrupar por Lote</source>
        <translation>Agrupar por Lote</translation>
    </message>
    <message>
        <source>Qtd Caixa/Pç por Pallet/Gancheira</source>
        <translation>Cant. Caja/Pz por Pallet/Gancho</translation>
    </message>
    <message>
        <source>CPE</source>
        <translation>CPE</translation>
    </message>
    <message>
        <source>Layout Etiqueta Interna</source>
        <translation>Diseño Etiqueta Interna</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Sem Sexo</source>
        <translation>Sin Sexo</translation>
    </message>
    <message>
        <source>Tipo de Linha</source>
        <translation>Tipo de Línea</translation>
    </message>
    <message>
        <source>Categoria SIF</source>
        <translation>Categoría SIF</translation>
    </message>
    <message>
        <source>Calcula Data Validade com base na</source>
        <translation>Calcula Fecha de Validez con base en la</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Peças por Caixa</source>
        <translation>Piezas por Caja</translation>
    </message>
    <message>
        <source>Qtde. Mínima</source>
        <translation>Cant. Mínima</translation>
    </message>
    <message>
        <source>Qtde. Máxima</source>
        <translation>Cant. Máxima</translation>
    </message>
    <message>
        <source>Permite Peso Padrão</source>
        <translation>Permite Peso Estándar</translation>
    </message>
    <message>
        <source>Peso Automático</source>
        <translation>Peso Automático</translation>
    </message>
    <message>
        <source>Peso Variável</source>
        <translation>Peso Variable</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Variação Mínima</source>
        <translation>Variación Mínima</translation>
    </message>
    <message>
        <source>Variação Máxima</source>
        <translation>Variación Máxima</translation>
    </message>
    <message>
        <source>Apuração do Estoque</source>
        <translation>Cálculo del Stock</translation>
    </message>
    <message>
        <source>Por Etiqueta</source>
        <translation>Por Etiqueta</translation>
    </message>
    <message>
        <source>Por Peças da Etiqueta</source>
        <translation>Por Piezas de la Etiqueta</translation>
    </message>
    <message>
        <source>Limite Peso</source>
        <translation>Límite Peso</translation>
    </message>
    <message>
        <source>Mínimo</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Imprimir Etiqueta</source>
        <translation>Imprimir Etiqueta</translation>
    </message>
    <message>
        <source>Endereçar Automaticamente</source>
        <translation>Ubicar Automáticamente</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Câmara não localizada para o almoxarifado padrão!</source>
        <translation>¡Cámara no encontrada para el almacén estándar!</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Endereço não cadastrado no Sistema ou não pertence ao Almoxarifado cadastrado no Material, ou não está ativo! Verifique!</source>
        <translation>¡Ubicación no registrada en el Sistema, o no pertenece al Almacén registrado en el Material, o no está activa! ¡Verifique!</translation>
    </message>
    <message>
        <source>Exige Conferência de Etiqueta Interna na Embalagem Secundária</source>
        <translation>Exige Verificación de Etiqueta Interna en el Embalaje Secundario</translation>
    </message>
    <message>
        <source>Utiliza Pré-Pesagem</source>
        <translation>Utiliza Pre-Pesaje</translation>
    </message>
    <message>
        <source>Grupo Rendimento</source>
        <translation>Grupo Rendimiento</translation>
    </message>
    <message>
        <source>Atenção! Família Rendimento Inativa no sistema!</source>
        <translation>¡Atención! ¡Familia de Rendimiento inactiva en el sistema!</translation>
    </message>
    <message>
        <source>Rendimento Composto</source>
        <translation>Rendimiento Compuesto</translation>
    </message>
    <message>
        <source>Pertence a Várias Famílias de Rendimento</source>
        <translation>Pertenece a Varias Familias de Rendimiento</translation>
    </message>
    <message>
        <source>Realiza Processo de Atualização de Etiqueta Recepcionada</source>
        <translation>Realiza Proceso de Actualización de Etiqueta Recibida</translation>
    </message>
    <message>
        <source>Ingredientes</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <source>Nº Registro INDEA</source>
        <translation>Nº Registro INDEA</translation>
    </message>
    <message>
        <source>Tipo Embalagem</source>
        <translation>Tipo Embalaje</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad de Medida</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>%Financeiro</source>
        <translation>%Financiero</translation>
    </message>
    <message>
        <source>% Peso</source>
        <translation>% Peso</translation>
    </message>
    <message>
        <source>Adi&amp;ciona</source>
        <translation>Añ&amp;ade</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Composição Rastreabilidade</source>
        <translation>Composición Trazabilidad</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Añade</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Borra</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Descrição Ministério</source>
        <translation>Descripción Ministerio</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Percentual Diário </source>
        <translation>Porcentaje Diario </translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Código Empresa</source>
        <translation>Código Empresa</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Descrição Cultura</source>
        <translation>Descripción Cultivo</translation>
    </message>
    <message>
        <source>Praga</source>
        <translation>Plaga</translation>
    </message>
    <message>
        <source>Doses de Aplicação</source>
        <translation>Dosis de Aplicación</translation>
    </message>
    <message>
        <source>Descrição Unidade Medida </source>
        <translation>Descripción Unidad de Medida </translation>
    </message>
    <message>
        <source>Formulação</source>
        <translation>Formulación</translation>
    </message>
    <message>
        <source>Concentração</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Descrição Forma Aplicação</source>
        <translation>Descripción Forma de Aplicación</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>ATENÇÃO: Já existe um produto cadastrado com este código!</source>
        <translation>ATENCIÓN: ¡Ya existe un producto registrado con este código!</translation>
    </message>
    <message>
        <source>Contrato EAN não encontrado para o código do produto!</source>
        <translation>¡Contrato EAN no encontrado para el código del producto!</translation>
    </message>
    <message>
        <source>Igualar &quot;Unidade Venda&quot; e &quot;Unidade Impressão Nota&quot; ?</source>
        <translation>¿Igualar &quot;Unidad Venta&quot; y &quot;Unidad Impresión Factura&quot;?</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Câmara!</source>
        <translation>¡Atención! ¡Es necesario informar la Cámara!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é possível ativar este parametro pois não há Composições cadastradas para o produto!</source>
        <translation>ATENCIÓN: ¡No es posible activar este parámetro porque no hay Composiciones registradas para el producto!</translation>
    </message>
    <message>
        <source>Este Produto possui &quot;Composição Produto&quot; cadastrada. Para Apurar Expedição &quot;Por etiquetas&quot; lidas o produto não deve fazer parte de nenhuma composição.</source>
        <translation>Este Producto tiene &quot;Composición Producto&quot; registrada. Para calcular la Expedición &quot;Por etiquetas&quot; leídas el producto no debe formar parte de ninguna composición.</translation>
    </message>
    <message>
        <source>Este Produto possui &quot;Rendimento Composto&quot; cadastrado nos parâmetros de Rendimentos.<byte value="xd"/>Exclua a composição de rendimento para poder desmarcá-lo!</source>
        <translation>Este Producto tiene &quot;Rendimiento Compuesto&quot; registrado en los parámetros de Rendimientos.</translation>
    </message>
    <message>
        <source>Não foi possível alterar o tipo de movimentação da produção para &quot;Manual&quot; pois existem etiquetas ativas no estoque(Almoxarifado %1). Efetue um inventário para que as etiquetas sejam canceladas e então proceda com a alteração!</source>
        <translation>No fue posible cambiar el tipo de movimiento de la producción a &quot;Manual&quot; porque existen etiquetas activas en el stock(Almacén %1). ¡Haga un inventario para que las etiquetas se cancelen y entonces realice el cambio!</translation>
    </message>
    <message>
        <source>É necessário informar o Almoxarifado Padrâo!</source>
        <translation>¡Es necesario informar el Almacén Estándar!</translation>
    </message>
    <message>
        <source>Atenção! Informe uma Câmara!</source>
        <translation>¡Atención! ¡Informe una Cámara!</translation>
    </message>
    <message>
        <source>É necessário existir uma ficha técnica relacionada ao produto!</source>
        <translation>¡Es necesario que exista una ficha técnica relacionada con el producto!</translation>
    </message>
    <message>
        <source>Ficha técnica inexistente !</source>
        <translation>¡Ficha técnica inexistente!</translation>
    </message>
    <message>
        <source>Erro ao Anexar o Arquivo. Por favor verifique.</source>
        <translation>Error al adjuntar el archivo. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! A Composição não pode ser excluída!</source>
        <translation>¡Atención! ¡La Composición no puede ser borrada!</translation>
    </message>
    <message>
        <source>Existem Pedidos Expedidos com o Produto %1.</source>
        <translation>Existen Pedidos Despachados con el Producto %1.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>ATENÇÃO: Almoxarifado inexistente ou não permitido ! É necessário informar o Almoxarifado Padrão ou algum pertencente aos Depósitos!</source>
        <translation>ATENCIÓN: ¡Almacén inexistente o no permitido! ¡Es necesario informar el Almacén Estándar o alguno perteneciente a los Depósitos!</translation>
    </message>
    <message>
        <source>A soma dos Percentuais para este produto e almoxarifado %1 não pode ultrapassar 100%!</source>
        <translation>¡La suma de los Porcentajes para este producto y almacén %1 no puede superar el 100%!</translation>
    </message>
    <message>
        <source>Produto não encontrado!</source>
        <translation>¡Producto no encontrado!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É Necessário informar o Percentual de Peso para a Composição</source>
        <translation>ATENCIÓN: Es Necesario informar el Porcentaje de Peso para la Composición</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Atenção! Não é possivel cadastrar Produtos Similares para este produto pois o mesmo é um produto composto.</source>
        <translation>¡Atención! No es posible registrar Productos Similares para este producto pues es un producto compuesto.</translation>
    </message>
    <message>
        <source>Atneção! Ja existe composição cadastrada para este produto, não é possivel cadastrar produtos similares.</source>
        <translation>¡Atención! Ya existe composición registrada para este producto, no es posible registrar productos similares.</translation>
    </message>
    <message>
        <source>Porcentagem não deve ultrapassar a 100% !</source>
        <translation>¡El porcentaje no debe superar el 100%!</translation>
    </message>
    <message>
        <source>Uso Interno</source>
        <translation>Uso Interno</translation>
    </message>
    <message>
        <source>É necessario que o código de Barras tenha %1 caracteres para o padrão %2!</source>
        <translation>¡Es necesario que el código de Barras tenga %1 caracteres para el estándar %2!</translation>
    </message>
    <message>
        <source>Para padrão %1 é permitido somente números!</source>
        <translation>¡Para el estándar %1 solo se permiten números!</translation>
    </message>
    <message>
        <source>Deseja excluir o Registro? </source>
        <translation>¿Desea borrar el Registro? </translation>
    </message>
    <message>
        <source>Imagem não cadastrada ou não é do tipo produtos!</source>
        <translation>¡Imagen no registrada o no es del tipo productos!</translation>
    </message>
    <message>
        <source>A ficha técnica deve ser do tipo &apos;Produto Acabado&apos; !</source>
        <translation>¡La ficha técnica debe ser del tipo &apos;Producto Terminado&apos;!</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Produto_Template</name>
    <message>
        <source>Template de Exportação</source>
        <translation>Plantilla de Exportación</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Descripción Producto</translation>
    </message>
    <message>
        <source>Embalagem Primária</source>
        <translation>Embalaje Primario</translation>
    </message>
    <message>
        <source>Embalagem Secundária</source>
        <translation>Embalaje Secundario</translation>
    </message>
    <message>
        <source>Etiqueta Interna</source>
        <translation>Etiqueta Interna</translation>
    </message>
    <message>
        <source>Etiqueta Externa</source>
        <translation>Etiqueta Externa</translation>
    </message>
    <message>
        <source>Testeira</source>
        <translation>Testera</translation>
    </message>
    <message>
        <source>Padrão Limpeza</source>
        <translation>Estándar de Limpieza</translation>
    </message>
    <message>
        <source>SIF/DIPOA</source>
        <translation>SIF/DIPOA</translation>
    </message>
    <message>
        <source>Quantidade Peças</source>
        <translation>Cantidad Piezas</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Peso Padrão</source>
        <translation>Peso Estándar</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Previsão Início Produção</source>
        <translation>Previsión Inicio Producción</translation>
    </message>
    <message>
        <source>Previsão Embarque</source>
        <translation>Previsión Embarque</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Ficha Técnica</translation>
    </message>
    <message>
        <source>Ficha Técnica inválida ou não cadastrada.</source>
        <translation>Ficha técnica inválida o no registrada.</translation>
    </message>
    <message>
        <source>Etiqueta Interna inválida ou não cadastrada.</source>
        <translation>Etiqueta interna inválida o no registrada.</translation>
    </message>
    <message>
        <source>Etiqueta Testeira</source>
        <translation>Etiqueta Testera</translation>
    </message>
    <message>
        <source>Etiqueta Testeira inválida ou não cadastrada.</source>
        <translation>Etiqueta testera inválida o no registrada.</translation>
    </message>
    <message>
        <source>Arquivo Imagem (Impressão)</source>
        <translation>Archivo Imagen (Impresión)</translation>
    </message>
    <message>
        <source>Arquivo de Imagem inválido ou não cadastrado.</source>
        <translation>Archivo de imagen inválido o no registrado.</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Arquivo Etiqueta</source>
        <translation>Archivo Etiqueta</translation>
    </message>
    <message>
        <source>Carregar Arquivo</source>
        <translation>Cargar Archivo</translation>
    </message>
    <message>
        <source>Visualizar Arquivo</source>
        <translation>Visualizar Archivo</translation>
    </message>
    <message>
        <source>Excluir Arquivo</source>
        <translation>Borrar Archivo</translation>
    </message>
    <message>
        <source> Tipo de Arquivo inválido! </source>
        <translation> ¡Tipo de archivo inválido! </translation>
    </message>
</context>
<context>
    <name>TF_Material_Receituario_Detalhe</name>
    <message>
        <source>Detalhes do Receituário</source>
        <translation>Detalles del Recetario</translation>
    </message>
    <message>
        <source>Código Cultura</source>
        <translation>Código Cultivo</translation>
    </message>
    <message>
        <source>Código Praga</source>
        <translation>Código Plaga</translation>
    </message>
    <message>
        <source>Código Forma Aplicação</source>
        <translation>Código Forma Aplicación</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Unidade Medida Área</source>
        <translation>Unidad Medida Área</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>Dosis</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad Medida</translation>
    </message>
    <message>
        <source>Dosagem de Aplicação</source>
        <translation>Dosificación de Aplicación</translation>
    </message>
    <message>
        <source>Formulação</source>
        <translation>Formulación</translation>
    </message>
    <message>
        <source>Concentração</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Modalidade Aplicação</source>
        <translation>Modalidad Aplicación</translation>
    </message>
    <message>
        <source>Intervalo Segurança</source>
        <translation>Intervalo Seguridad</translation>
    </message>
    <message>
        <source>Manejo</source>
        <translation>Manejo</translation>
    </message>
    <message>
        <source>Recomendação</source>
        <translation>Recomendación</translation>
    </message>
    <message>
        <source>Epoca Aplicação</source>
        <translation>Época Aplicación</translation>
    </message>
    <message>
        <source>Número Aplicações</source>
        <translation>Número Aplicaciones</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Tabela_Preco</name>
    <message>
        <source>Detalhes Tabela Preço</source><translation>Detalles Tabla de Precios</translation>
    </message>
    <message>
        <source> Escolha em que opção o produto será incluído na tabela de preço </source><translation> Elija de qué forma el producto será incluido en la tabla de precios </translation>
    </message>
    <message>
        <source>Todas</source><translation>Todas</translation>
    </message>
    <message>
        <source>Específica</source><translation>Específica</translation>
    </message>
    <message>
        <source>Preço</source><translation>Precio</translation>
    </message>
    <message>
        <source>Permite Desconto</source><translation>Permite Descuento</translation>
    </message>
    <message>
        <source>Venda Liberada</source><translation>Venta Liberada</translation>
    </message>
    <message>
        <source>Permite Alterar Preço Venda</source><translation>Permite Modificar Precio de Venta</translation>
    </message>
    <message>
        <source>Sob Consulta</source><translation>Bajo Consulta</translation>
    </message>
    <message>
        <source>Empresa</source><translation>Empresa</translation>
    </message>
    <message>
        <source>Tabela</source><translation>Tabla</translation>
    </message>
    <message>
        <source>Descrição</source><translation>Descripción</translation>
    </message>
    <message>
        <source>&quot;%1&quot; - não é um produto principal.!</source><translation>&quot;%1&quot; - ¡no es un producto principal!</translation>
    </message>
</context>
<context>
    <name>TF_Material_Detalhe_Unidade_Equivalente</name>
    <message>
        <source>Detalhes Unidade Equivalente</source><translation>Detalles Unidad Equivalente</translation>
    </message>
    <message>
        <source>Unidade</source><translation>Unidad</translation>
    </message>
    <message>
        <source>Fator Conversão</source><translation>Factor de Conversión</translation>
    </message>
    <message>
        <source>Método</source><translation>Método</translation>
    </message>
    <message>
        <source>Unidade Menor</source><translation>Unidad Menor</translation>
    </message>
    <message>
        <source>Unidade Maior</source><translation>Unidad Mayor</translation>
    </message>
    <message>
        <source>Proporção</source><translation>Proporción</translation>
    </message>
</context>
<context>
    <name>TF_Motivo_Bloqueio</name>
    <message>
        <source>Informe o motivo...</source>
        <translation>Informe el motivo...</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o motivo. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar el motivo. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! Motivo não localizado. Por favor verifique!</source>
        <translation>¡Atención! Motivo no encontrado. ¡Por favor verifique!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de inconsistencias de contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Emissão: </source>
        <translation>Emisión: </translation>
    </message>
    <message>
        <source>Pag.: %1</source>
        <translation>Pág.: %1</translation>
    </message>
</context>
<context>
    <name>TF_ProdutoDetalheGuiaEan13</name>
    <message>
        <source>Detalhes GTIN</source>
        <translation>Detalles GTIN</translation>
    </message>
    <message>
        <source>Código Empresa</source>
        <translation>Código Empresa</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Estándar</translation>
    </message>
</context>
<context>
    <name>TF_Produto_Detalhe_Composicao_Certificado</name>
    <message>
        <source>Detalhes da Composição do Certificado e Guia de Trânsito</source>
        <translation>Detalles de la Composición del Certificado y Guía de Tránsito</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
</context>
<context>
    <name>TF_Produto_Detalhe_Composicao_Produto</name>
    <message>
        <source>Detalhes Composição Produto</source>
        <translation>Detalles Composición Producto</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Participação Financeira</source>
        <translation>Participación Financiera</translation>
    </message>
    <message>
        <source>Percentual Peso</source>
        <translation>Porcentaje Peso</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Bonificado</source>
        <translation>Bonificado</translation>
    </message>
    <message>
        <source>Baixa Estoque</source>
        <translation>Baja Stock</translation>
    </message>
</context>
<context>
    <name>TF_Produto_Detalhe_Descricao</name>
    <message>
        <source>Detalhe Descrição Produto</source>
        <translation>Detalle Descripción Producto</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Descrição Ministério</source>
        <translation>Descripción Ministerio</translation>
    </message>
</context>
<context>
    <name>TF_Produto_Detalhe_Tabela_Nutricional</name>
    <message>
        <source>Detalhes da Tabela Nutricional</source>
        <translation>Detalles de la Tabla Nutricional</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Percentual Diário</source>
        <translation>Porcentaje Diario</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default</name>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del informe</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del informe</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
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
        <translation>&amp;Cancela</translation>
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
        <translation>&amp;Cancela</translation>
    </message>
</context>
<context>
    <name>TNumEdit</name>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido.</source>
        <translation>&apos;%1&apos; no es un valor numérico válido.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>O valor deve estar entre %1 e %2.</source>
        <translation>El valor debe estar entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>TPainelPesquisa</name>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Comienza con</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina con</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Campo</source>
        <translation>&amp;Campo</translation>
    </message>
    <message>
        <source>&amp;Operador</source>
        <translation>&amp;Operador</translation>
    </message>
    <message>
        <source>Co&amp;nteúdo</source>
        <translation>Co&amp;ntenido</translation>
    </message>
</context>
<context>
    <name>TPesquisaBase</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
</context>
<context>
    <name>U_KORVA</name>
    <message>
        <source>Categoria não cadastrada!</source>
        <translation>¡Categoría no registrada!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Esta categoria está desativada!</source>
        <translation>¡Atención! ¡Esta categoría está desactivada!</translation>
    </message>
</context>
<context>
    <name>report::PreviewDialog</name>
    <message>
        <source>Página Inteira</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Salvar como</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Arquivo PDF (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Salvar como PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> de %1</source>
        <translation> de %1</translation>
    </message>
</context>
<context>
    <name>report::ReportViewer</name>
    <message>
        <source>Nenhuma página</source>
        <translation>Ninguna página</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>ui::Arquivos</name>
    <message>
        <source>O arquivo não foi encontrado!</source>
        <translation>¡No se encontró el archivo!</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1.</source>
        <translation>No fue posible abrir el archivo %1.</translation>
    </message>
</context>
<context>
    <name>ui::Modal</name>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
</TS>
