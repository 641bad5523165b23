-- The database-side routines of the module on the server, as the embedded engine has them
-- (database/Routines.cpp). A package's routine R of schema S is S.PACKAGE__R. What a session
-- keeps (company, program) is in the session's settings korva.empresa and korva.programa.

-- bodies naming the session's temporary tables are checked when they run
SET LOCAL check_function_bodies = off;

-- A routine that writes, called from a query (which runs on a reader of the session), fails.
CREATE OR REPLACE FUNCTION korva.korva_escrita() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF current_setting('korva.leitura', true) = '1' THEN
        RAISE EXCEPTION USING ERRCODE = 'KR551', MESSAGE = 'ORA-14551: cannot perform a DML operation inside a query';
    END IF;
END $$;

CREATE OR REPLACE FUNCTION korva.pkg_korva__set_empresa(p_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF p_empresa IS NULL THEN
        RAISE EXCEPTION 'ORA-20001: Empresa não informada.';
    END IF;
    PERFORM set_config('korva.empresa', trunc(p_empresa)::text, false);
END $$;

CREATE OR REPLACE FUNCTION korva.pkg_korva__get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('korva.empresa', true), '')::numeric, 1)
$$;

CREATE OR REPLACE FUNCTION korva.pkg_korva__set_programa(p_programa numeric) RETURNS void
LANGUAGE sql AS $$
    SELECT NULL::void FROM (SELECT set_config('korva.programa', coalesce(trunc(p_programa), 0)::text, false)) s
$$;

CREATE OR REPLACE FUNCTION korva.pkg_korva__get_programa() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('korva.programa', true), '')::numeric, 0)
$$;

CREATE OR REPLACE FUNCTION korva.set_nls_parameters() RETURNS void
LANGUAGE sql AS $$ SELECT NULL::void $$;

-- The running program's row wins over the user's general row (PROGRAMA 0).
CREATE OR REPLACE FUNCTION korva.korva_restricao(p_coluna integer) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE p_coluna WHEN 0 THEN r.no_insert WHEN 1 THEN r.no_update ELSE r.no_delete END
      FROM korva.restricao_programa r
     WHERE upper(r.usuario) = upper(session_user::text)
       AND r.programa IN (korva.pkg_korva__get_programa(), 0)
     ORDER BY (r.programa = korva.pkg_korva__get_programa()) DESC
     LIMIT 1
$$;

CREATE OR REPLACE FUNCTION korva.pkg_korva__get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva.korva_restricao(0) $$;
CREATE OR REPLACE FUNCTION korva.pkg_korva__get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva.korva_restricao(1) $$;
CREATE OR REPLACE FUNCTION korva.pkg_korva__get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva.korva_restricao(2) $$;

-- The user's wording of a raw error text.
CREATE OR REPLACE FUNCTION korva.korva_coluna(p_nome text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT btrim(regexp_replace(translate(p_nome, '"()', ''), '^.*\.', ''))
$$;

CREATE OR REPLACE FUNCTION korva.pkg_erro__mensagem_erro(p_bruto text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    m text[];
    texto text;
BEGIN
    IF p_bruto IS NULL THEN
        RETURN NULL;
    END IF;
    m := regexp_match(p_bruto, 'ORA-20\d{3}:\s*(.*)$');
    IF m IS NOT NULL THEN
        -- only the routine's own text, without the error stack Oracle appends
        texto := btrim(regexp_replace(m[1], '\s*ORA-\d{5}.*$', ''));
        RETURN coalesce(nullif(texto, ''), p_bruto);
    END IF;
    IF p_bruto ~ 'ORA-00001\M' THEN
        RETURN 'Registro já cadastrado! Verifique os campos que não podem se repetir.';
    END IF;
    IF p_bruto ~ 'ORA-02291\M' THEN
        RETURN 'Registro relacionado não encontrado! Verifique os códigos informados.';
    END IF;
    IF p_bruto ~ 'ORA-02292\M' THEN
        RETURN 'Este registro não pode ser excluído, pois possui registros dependentes.';
    END IF;
    IF p_bruto ~ 'ORA-12899\M' THEN
        RETURN 'Valor muito grande para o campo.';
    END IF;
    m := regexp_match(p_bruto, 'ORA-01400: cannot insert NULL into \((.*?)\)');
    IF m IS NULL THEN
        m := regexp_match(p_bruto, 'ORA-01407: cannot update \((.*?)\) to NULL');
    END IF;
    IF m IS NOT NULL THEN
        RETURN format('O campo %s deve ser informado.', korva.korva_coluna(m[1]));
    END IF;
    m := regexp_match(p_bruto, 'ORA-02290: check constraint \((.*?)\) violated');
    IF m IS NOT NULL THEN
        RETURN format('Valor não permitido: a regra %s não foi atendida.', korva.korva_coluna(m[1]));
    END IF;
    IF p_bruto ~ 'ORA-01438\M' THEN
        RETURN 'Valor numérico maior que o permitido para o campo.';
    END IF;
    IF p_bruto ~ 'ORA-01722\M' THEN
        RETURN 'Número inválido.';
    END IF;
    IF p_bruto ~ 'ORA-018(30|39|41|43|47|58|61)\M' THEN
        RETURN 'Data inválida! Informe a data no formato DD/MM/AAAA.';
    END IF;
    IF p_bruto ~ 'ORA-00054\M|ORA-00060\M' THEN
        RETURN 'O registro está sendo alterado por outro usuário. Tente novamente em instantes.';
    END IF;
    RETURN p_bruto;
END $$;

CREATE OR REPLACE FUNCTION korva.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '') $$;

-- The GS1 check digit of a bar-code body (GTIN-8, -12, -13, -14): weights 3 and 1 from the
-- rightmost digit. A body with anything but digits, or another type, has none.
CREATE OR REPLACE FUNCTION korva.gera_digito_barcode(p_tipo numeric, p_corpo text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    soma integer := 0;
    peso integer := 3;
BEGIN
    IF p_tipo IS NULL OR trunc(p_tipo) NOT IN (8, 12, 13, 14) OR p_corpo IS NULL OR p_corpo !~ '^[0-9]+$' THEN
        RETURN NULL;
    END IF;
    FOR i IN REVERSE length(p_corpo)..1 LOOP
        soma := soma + substr(p_corpo, i, 1)::integer * peso;
        peso := 4 - peso;
    END LOOP;
    RETURN (10 - soma % 10) % 10;
END $$;

CREATE OR REPLACE FUNCTION korva.permissao_empresa(p_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM korva.empresas_permitidas p
                              WHERE p.codigo_empresa = p_empresa) THEN 1 ELSE 0 END
$$;

CREATE OR REPLACE FUNCTION korva_fis.pkg_conta_contabil__possui_filhos(p_conta numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT count(*) FROM korva_fis.conta_contabil p, korva_fis.conta_contabil f
     WHERE p.codigo_conta_contabil = p_conta
       AND f.codigo_empresa = p.codigo_empresa
       AND f.classificacao >= p.classificacao || '.'
       AND f.classificacao < p.classificacao || '/'
$$;

CREATE OR REPLACE FUNCTION korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia() RETURNS void
LANGUAGE sql AS $$
    INSERT INTO pg_temp.inconsistencia_contabilizacao
        (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM korva_fis.inconsistencia_contabil_pendente
     WHERE upper(usuario) = upper(session_user::text)
     ORDER BY id_inconsistencia
$$;

-- Clears the user's pending postings; the embedded engine does it as an autonomous
-- transaction, which the server has not: here it joins the caller's.
CREATE OR REPLACE FUNCTION korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia() RETURNS void
LANGUAGE sql AS $$
    DELETE FROM korva_fis.inconsistencia_contabil_pendente WHERE upper(usuario) = upper(session_user::text)
$$;

CREATE OR REPLACE FUNCTION korva_mat.estoque_atual_almoxarifado(p_material numeric, p_almoxarifado numeric,
                                                                 p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN p_material IS NULL OR p_almoxarifado IS NULL OR p_data IS NULL THEN NULL
                ELSE coalesce((SELECT s.quantidade FROM korva_mat.saldo_estoque s
                                WHERE s.codigo_material = p_material
                                  AND s.codigo_almoxarifado = p_almoxarifado
                                  AND date_trunc('day', s.data_saldo) <= date_trunc('day', p_data)
                                ORDER BY s.data_saldo DESC LIMIT 1), 0) END
$$;

CREATE OR REPLACE FUNCTION korva_mat.custo_medio(p_material numeric, p_data timestamp, p_empresa numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    valor numeric;
    quantidade numeric;
BEGIN
    IF p_material IS NULL OR p_data IS NULL OR p_empresa IS NULL THEN
        RETURN NULL;
    END IF;
    SELECT sum(s.valor), sum(s.quantidade) INTO valor, quantidade
      FROM korva_mat.saldo_estoque s
      JOIN korva_mat.almoxarifado a ON a.codigo_almoxarifado = s.codigo_almoxarifado
     WHERE s.codigo_material = p_material AND a.codigo_empresa = p_empresa AND a.valoriza_estoque = 1
       AND s.data_saldo = (SELECT max(u.data_saldo) FROM korva_mat.saldo_estoque u
                            WHERE u.codigo_material = s.codigo_material
                              AND u.codigo_almoxarifado = s.codigo_almoxarifado
                              AND date_trunc('day', u.data_saldo) <= date_trunc('day', p_data));
    IF quantidade > 0 THEN
        RETURN round(valor / quantidade, 6);
    END IF;
    RETURN (SELECT m.custo_mercado FROM korva_mat.material m WHERE m.codigo_material = p_material);
END $$;

CREATE OR REPLACE FUNCTION korva_mat.data_ultima_entrada(p_material numeric, p_data timestamp)
RETURNS oracle.date
LANGUAGE sql STABLE AS $$
    SELECT max(c.data_movimento) FROM korva_mat.conta_corrente_estoque c
     WHERE c.codigo_material = p_material AND c.tipo_movimento = 'E'
       AND date_trunc('day', c.data_movimento) <= date_trunc('day', p_data)
$$;

CREATE OR REPLACE FUNCTION korva_mat.data_ultima_saida(p_material numeric) RETURNS oracle.date
LANGUAGE sql STABLE AS $$
    SELECT max(c.data_movimento) FROM korva_mat.conta_corrente_estoque c
     WHERE c.codigo_material = p_material AND c.tipo_movimento = 'S'
$$;

CREATE OR REPLACE FUNCTION korva_ven.pkg_produto__setar_parametros_inciais(p_material numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF p_material IS NULL THEN
        RAISE EXCEPTION 'ORA-20001: Material não informado.';
    END IF;
    PERFORM korva.korva_escrita();
    IF NOT EXISTS (SELECT 1 FROM korva_mat.material m WHERE m.codigo_material = p_material) THEN
        RAISE EXCEPTION 'ORA-20001: Material % não cadastrado.', p_material;
    END IF;
    UPDATE korva_ven.produto p SET
      codigo_almoxarifado = coalesce(p.codigo_almoxarifado, m.codigo_almoxarifado),
      codigo_grupo = coalesce(p.codigo_grupo, m.codigo_grupo),
      id_classificacao_fiscal = coalesce(p.id_classificacao_fiscal, m.id_classificacao_fiscal),
      classificacao_fiscal = coalesce(p.classificacao_fiscal, m.classificacao_fiscal),
      sequencial_linha = coalesce(p.sequencial_linha, f.sequencial_linha),
      sequencial_grupo_icms = coalesce(p.sequencial_grupo_icms, f.sequencial_grupo_icms),
      especie_volume = coalesce(p.especie_volume, f.especie_volume),
      metodo_conversao_unidade = coalesce(p.metodo_conversao_unidade, f.metodo_conversao_unidade)
      FROM korva_mat.material m
      JOIN korva_mat.familia f ON f.codigo_familia = m.codigo_familia
     WHERE m.codigo_material = p.codigo_material AND p.codigo_material = p_material
       AND ((p.codigo_almoxarifado IS NULL AND m.codigo_almoxarifado IS NOT NULL)
         OR (p.codigo_grupo IS NULL AND m.codigo_grupo IS NOT NULL)
         OR (p.id_classificacao_fiscal IS NULL AND m.id_classificacao_fiscal IS NOT NULL)
         OR (p.classificacao_fiscal IS NULL AND m.classificacao_fiscal IS NOT NULL)
         OR (p.sequencial_linha IS NULL AND f.sequencial_linha IS NOT NULL)
         OR (p.sequencial_grupo_icms IS NULL AND f.sequencial_grupo_icms IS NOT NULL)
         OR (p.especie_volume IS NULL AND f.especie_volume IS NOT NULL)
         OR (p.metodo_conversao_unidade IS NULL AND f.metodo_conversao_unidade IS NOT NULL));
END $$;

-- Choice 2: the product's item in the given table (not cancelled) takes the price and flags;
-- choice 1: an item in every table of its material's company, not cancelled, that has none
-- yet (prices already set stay). Flags left empty are taken as the dialog starts them.
CREATE OR REPLACE FUNCTION korva_ven.pkg_item_preco__inclui_produto_item_preco(
    p_preco numeric, p_produto numeric, p_tabela numeric, p_escolha numeric,
    p_desconto numeric, p_liberada numeric, p_alterar numeric, p_consulta numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_empresa numeric;
    v_desconto numeric := CASE WHEN p_desconto IS NULL THEN 0 WHEN p_desconto <> 0 THEN 1 ELSE 0 END;
    v_liberada numeric := CASE WHEN p_liberada IS NULL THEN 1 WHEN p_liberada <> 0 THEN 1 ELSE 0 END;
    v_alterar numeric := CASE WHEN p_alterar IS NULL THEN 0 WHEN p_alterar <> 0 THEN 1 ELSE 0 END;
    v_consulta numeric := CASE WHEN p_consulta IS NULL THEN 0 WHEN p_consulta <> 0 THEN 1 ELSE 0 END;
BEGIN
    IF p_preco IS NULL THEN
        RAISE EXCEPTION 'ORA-20001: Preço não informado.';
    END IF;
    IF p_produto IS NULL THEN
        RAISE EXCEPTION 'ORA-20001: Produto não informado.';
    END IF;
    IF p_escolha IS NULL THEN
        RAISE EXCEPTION 'ORA-20001: Opção de inclusão não informado.';
    END IF;
    PERFORM korva.korva_escrita();
    SELECT a.codigo_empresa INTO v_empresa
      FROM korva_ven.produto p
      JOIN korva_mat.material m ON m.codigo_material = p.codigo_material
      LEFT JOIN korva_mat.almoxarifado a ON a.codigo_almoxarifado = m.codigo_almoxarifado
     WHERE p.sequencial_produto = p_produto;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'ORA-20001: Produto % não cadastrado.', p_produto;
    END IF;
    IF trunc(p_escolha) = 1 THEN
        INSERT INTO korva_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco,
            sequencial_produto, preco, permite_desconto, venda_liberada, permite_alterar_preco, sob_consulta)
        SELECT nextval('korva_ven.sq_item_preco'), t.sequencial_tabela_preco, p_produto, p_preco,
               v_desconto, v_liberada, v_alterar, v_consulta
          FROM (SELECT t.sequencial_tabela_preco FROM korva_ven.tabela_preco t
                 WHERE t.codigo_empresa = v_empresa AND t.cancelado <> 1
                   AND NOT EXISTS (SELECT 1 FROM korva_ven.item_preco i
                                    WHERE i.sequencial_tabela_preco = t.sequencial_tabela_preco
                                      AND i.sequencial_produto = p_produto)
                 ORDER BY t.sequencial_tabela_preco) t;
    ELSIF trunc(p_escolha) = 2 THEN
        IF p_tabela IS NULL THEN
            RAISE EXCEPTION 'ORA-20001: Tabela de preço não informado.';
        END IF;
        IF NOT EXISTS (SELECT 1 FROM korva_ven.tabela_preco
                        WHERE sequencial_tabela_preco = p_tabela AND cancelado <> 1) THEN
            RAISE EXCEPTION 'ORA-20001: Tabela de preço % não cadastrada ou cancelada.', p_tabela;
        END IF;
        INSERT INTO korva_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco,
            sequencial_produto, preco, permite_desconto, venda_liberada, permite_alterar_preco, sob_consulta)
        VALUES (nextval('korva_ven.sq_item_preco'), p_tabela, p_produto, p_preco,
                v_desconto, v_liberada, v_alterar, v_consulta)
        ON CONFLICT (sequencial_tabela_preco, sequencial_produto) DO UPDATE SET
            preco = excluded.preco, permite_desconto = excluded.permite_desconto,
            venda_liberada = excluded.venda_liberada, permite_alterar_preco = excluded.permite_alterar_preco,
            sob_consulta = excluded.sob_consulta;
    ELSE
        RAISE EXCEPTION 'ORA-20001: Opção de inclusão % inválida.', p_escolha;
    END IF;
END $$;
