-- Rules the database keeps for materials and products (the server's dialect).

-- A material's situation is the type of its newest blocking-history row (by date, then by
-- key, so a block and an unblock within the same second still end in the later one); no
-- history means active. The material row is written only when its situation really changes.
CREATE OR REPLACE FUNCTION korva_mat.tg_historico_bloqueio() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    material numeric;
BEGIN
    FOREACH material IN ARRAY ARRAY[CASE WHEN TG_OP <> 'INSERT' THEN OLD.codigo_material END,
                                    CASE WHEN TG_OP <> 'DELETE' THEN NEW.codigo_material END] LOOP
        CONTINUE WHEN material IS NULL;
        UPDATE korva_mat.material m
           SET situacao = s.tipo
          FROM (SELECT coalesce((SELECT h.tipo FROM korva_mat.historico_bloqueio_material h
                                  WHERE h.codigo_material = material
                                  ORDER BY h.data DESC, h.id_historico_bloqueio_material DESC
                                  LIMIT 1), 'D') AS tipo) s
         WHERE m.codigo_material = material AND m.situacao IS DISTINCT FROM s.tipo;
    END LOOP;
    RETURN NULL;
END $$;

CREATE TRIGGER tg_historico_bloqueio
AFTER INSERT OR DELETE OR UPDATE OF codigo_material, data, tipo, id_historico_bloqueio_material
ON korva_mat.historico_bloqueio_material
FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_historico_bloqueio();

-- Creation stamps come from the columns' defaults, or from here when an insert names the
-- columns but leaves them empty; every change is stamped with the session's date and user
-- (an update that fills the creation stamps is not a change).
CREATE OR REPLACE FUNCTION korva.tg_carimbo() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        NEW.data_criacao := coalesce(NEW.data_criacao, korva_sysdate());
        NEW.usuario_criacao := coalesce(NEW.usuario_criacao, korva_user());
    ELSIF NEW.data_criacao IS NOT DISTINCT FROM OLD.data_criacao
          AND NEW.usuario_criacao IS NOT DISTINCT FROM OLD.usuario_criacao THEN
        NEW.data_alteracao := korva_sysdate();
        NEW.usuario_alteracao := korva_user();
    END IF;
    RETURN NEW;
END $$;

CREATE TRIGGER tg_material_carimbo BEFORE INSERT OR UPDATE ON korva_mat.material
FOR EACH ROW EXECUTE FUNCTION korva.tg_carimbo();

CREATE TRIGGER tg_produto_carimbo BEFORE INSERT OR UPDATE ON korva_ven.produto
FOR EACH ROW EXECUTE FUNCTION korva.tg_carimbo();
