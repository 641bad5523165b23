-- What each role may do, granted by the database's owner after every migration. The roles
-- are the cluster's (made by its administrator); one that does not exist yet is skipped.
-- korva_user: the module's rights, without the integration service's password.
-- korva_publicacao: the publishing log session, which alone reads that password (the
-- administrator makes it a member of korva_user: membership is not the owner's to grant).
DO $grants$
DECLARE
    s text;
BEGIN
    IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_user') THEN
        FOREACH s IN ARRAY ARRAY['korva', 'korva_mat', 'korva_ven', 'korva_fis', 'korva_fin',
                                 'korva_agr', 'korva_pec', 'korva_pcp', 'korva_rh', 'sys'] LOOP
            EXECUTE format('GRANT USAGE ON SCHEMA %I TO korva_user', s);
            EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO korva_user', s);
            EXECUTE format('GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %I TO korva_user', s);
            EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO korva_user', s);
        END LOOP;
        REVOKE SELECT ON korva_mat.integracao_api FROM korva_user;
        GRANT SELECT (id_integracao_api, nome, url, usuario) ON korva_mat.integracao_api TO korva_user;
    END IF;
    IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_publicacao') THEN
        GRANT SELECT ON korva_mat.integracao_api TO korva_publicacao;
    END IF;
END
$grants$;
