-- Helpers that add a table or a column only when it is not there yet (kept for code that calls them).

CREATE EXCEPTION ex_identificador_invalido 'Nome de tabela ou coluna inválido';

SET TERM ^ ;

-- Adds a column to a table unless it is there already, so that scripts written apart from each other
-- may ask for the same column. Only plain names are accepted, since they are pasted into DDL.
CREATE OR ALTER PROCEDURE sp_adicionarcoluna (tabela VARCHAR(31), coluna VARCHAR(31), tipo VARCHAR(60))
AS
BEGIN
  tabela = UPPER(TRIM(tabela));
  coluna = UPPER(TRIM(coluna));
  IF (tabela IS NULL OR tabela NOT SIMILAR TO '[A-Z][A-Z0-9_]*' OR
      coluna IS NULL OR coluna NOT SIMILAR TO '[A-Z][A-Z0-9_]*' OR
      tipo IS NULL OR UPPER(tipo) NOT SIMILAR TO '[A-Z][A-Z0-9_ (),'']*') THEN
    EXCEPTION ex_identificador_invalido;
  IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields
                  WHERE rdb$relation_name = :tabela AND rdb$field_name = :coluna)) THEN
    EXECUTE STATEMENT 'ALTER TABLE ' || tabela || ' ADD ' || coluna || ' ' || tipo;
END^

-- Creates a table with its key columns unless it is there already, so that scripts written apart from
-- each other may ask for the same table. Only plain
-- names and types are accepted, since the text is pasted into DDL.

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
