-- Creates a table with its key columns unless it is there already, so that scripts written apart from
-- each other may ask for the same table; the other columns come with sp_adicionarcoluna. Only plain
-- names and types are accepted, since the text is pasted into DDL.
SET TERM ^ ;

CREATE OR ALTER PROCEDURE sp_adicionartabela (tabela VARCHAR(31), colunas VARCHAR(1000))
AS
BEGIN
  tabela = UPPER(TRIM(tabela));
  IF (tabela IS NULL OR tabela NOT SIMILAR TO '[A-Z][A-Z0-9_]*' OR
      colunas IS NULL OR UPPER(colunas) NOT SIMILAR TO '[A-Z][A-Z0-9_ (),]*') THEN
    EXCEPTION ex_identificador_invalido;
  IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = :tabela)) THEN
    EXECUTE STATEMENT 'CREATE TABLE ' || tabela || ' (' || colunas || ')';
END^

SET TERM ; ^
