-- Program frame: competences, users, permissions, access to establishments, audit trails,
-- run-once adjustments and settings.

-- The user the program runs as. No password is stored: the supervisor box refuses this login.
INSERT INTO usuarios (usu_id, usu_login, usu_senha, usutipo, ativo, empcod, empregador, modelo, excluirempresa,
                      inserirfuncionario, alterarfuncionario, excluirfuncionario, desligarfuncionario)
VALUES (2, 'SUPERVISOR', NULL, 2, 1, 0, 0, 0, 1, 1, 1, 1, 1);
ALTER SEQUENCE GEN_USUARIOS_ID RESTART WITH 2;
