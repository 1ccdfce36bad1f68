-- Procedures the program calls directly.
CREATE EXCEPTION ex_nome_invalido 'Nome de objeto inválido';

SET TERM ^ ;

-- Keeps who works on what in the connection's context, for the triggers.
CREATE OR ALTER PROCEDURE set_contexto (emp INTEGER, cod INTEGER, usu VARCHAR(20), mac DATE,
                                        host VARCHAR(100), base VARCHAR(255))
AS
DECLARE r INTEGER;
BEGIN
  r = RDB$SET_CONTEXT('USER_SESSION', 'EMPRESA', emp);
  r = RDB$SET_CONTEXT('USER_SESSION', 'USUARIO_ID', cod);
  r = RDB$SET_CONTEXT('USER_SESSION', 'USUARIO', usu);
  r = RDB$SET_CONTEXT('USER_SESSION', 'COMPETENCIA', mac);
  r = RDB$SET_CONTEXT('USER_SESSION', 'HOST', host);
  r = RDB$SET_CONTEXT('USER_SESSION', 'BANCOESOCIAL', base);
END^

-- Type code (rdb$field_type: 7 smallint, 8 integer, 12 date, 14 char, 16 bigint/numeric, 37 varchar ...)
-- and width in characters (bytes for other types) of a column; no row for an unknown column.
CREATE OR ALTER PROCEDURE retornatipo (tabela VARCHAR(31), campo VARCHAR(31), opcao INTEGER)
RETURNS (codtipo INTEGER, tamanho INTEGER, escala INTEGER)
AS
BEGIN
  FOR SELECT f.rdb$field_type, COALESCE(f.rdb$character_length, f.rdb$field_length), f.rdb$field_scale
      FROM rdb$relation_fields r
      JOIN rdb$fields f ON f.rdb$field_name = r.rdb$field_source
      WHERE r.rdb$relation_name = UPPER(TRIM(:tabela)) AND r.rdb$field_name = UPPER(TRIM(:campo))
      INTO :codtipo, :tamanho, :escala
  DO SUSPEND;
END^

-- A registration number with its mask: 1 CNPJ, 2 CEI/CNO, 3 CPF, 4 PIS/NIS, 5 CNPJ root.
-- Separators typed with the digits are ignored; a number of another length comes back as its digits.
CREATE OR ALTER PROCEDURE sp_mascaras (tipo INTEGER, texto VARCHAR(30))
RETURNS (numero VARCHAR(30))
AS
DECLARE d VARCHAR(30) = '';
DECLARE i INTEGER = 1;
DECLARE c CHAR(1);
BEGIN
  numero = NULL;
  IF (texto IS NOT NULL) THEN
  BEGIN
    WHILE (i <= CHAR_LENGTH(texto)) DO
    BEGIN
      c = SUBSTRING(texto FROM i FOR 1);
      IF (c BETWEEN '0' AND '9') THEN d = d || c;
      i = i + 1;
    END
    numero = d;
    IF (tipo = 1 AND CHAR_LENGTH(d) = 14) THEN
      numero = SUBSTRING(d FROM 1 FOR 2) || '.' || SUBSTRING(d FROM 3 FOR 3) || '.' || SUBSTRING(d FROM 6 FOR 3) ||
               '/' || SUBSTRING(d FROM 9 FOR 4) || '-' || SUBSTRING(d FROM 13 FOR 2);
    ELSE IF (tipo = 2 AND CHAR_LENGTH(d) = 12) THEN
      numero = SUBSTRING(d FROM 1 FOR 2) || '.' || SUBSTRING(d FROM 3 FOR 3) || '.' || SUBSTRING(d FROM 6 FOR 5) ||
               '/' || SUBSTRING(d FROM 11 FOR 2);
    ELSE IF (tipo = 3 AND CHAR_LENGTH(d) = 11) THEN
      numero = SUBSTRING(d FROM 1 FOR 3) || '.' || SUBSTRING(d FROM 4 FOR 3) || '.' || SUBSTRING(d FROM 7 FOR 3) ||
               '-' || SUBSTRING(d FROM 10 FOR 2);
    ELSE IF (tipo = 4 AND CHAR_LENGTH(d) = 11) THEN
      numero = SUBSTRING(d FROM 1 FOR 3) || '.' || SUBSTRING(d FROM 4 FOR 5) || '.' || SUBSTRING(d FROM 9 FOR 2) ||
               '-' || SUBSTRING(d FROM 11 FOR 1);
    ELSE IF (tipo = 5 AND CHAR_LENGTH(d) = 8) THEN
      numero = SUBSTRING(d FROM 1 FOR 2) || '.' || SUBSTRING(d FROM 3 FOR 3) || '.' || SUBSTRING(d FROM 6 FOR 3);
  END
  SUSPEND;
END^

-- The columns of a table other than the given ones (computed columns left out), separated by commas,
-- for the column list and the select list of an insert-select. The list has room for a thousand names
-- of 31 characters, so that the widest table (fun) and whatever is added to it fit whole.
CREATE OR ALTER PROCEDURE sp_criartabela (tabela VARCHAR(31), campo1 VARCHAR(31), campo2 VARCHAR(31),
                                          campo3 VARCHAR(31), campo4 VARCHAR(31), campo5 VARCHAR(31),
                                          campo6 VARCHAR(31))
RETURNS (campos VARCHAR(32000))
AS
DECLARE nome VARCHAR(31);
BEGIN
  campos = '';
  FOR SELECT TRIM(r.rdb$field_name)
      FROM rdb$relation_fields r
      JOIN rdb$fields f ON f.rdb$field_name = r.rdb$field_source
      WHERE r.rdb$relation_name = UPPER(TRIM(:tabela)) AND f.rdb$computed_blr IS NULL
      ORDER BY r.rdb$field_position
      INTO :nome
  DO
  BEGIN
    IF (nome IS DISTINCT FROM UPPER(TRIM(campo1)) AND nome IS DISTINCT FROM UPPER(TRIM(campo2)) AND
        nome IS DISTINCT FROM UPPER(TRIM(campo3)) AND nome IS DISTINCT FROM UPPER(TRIM(campo4)) AND
        nome IS DISTINCT FROM UPPER(TRIM(campo5)) AND nome IS DISTINCT FROM UPPER(TRIM(campo6))) THEN
    BEGIN
      IF (campos = '') THEN campos = nome;
      ELSE campos = campos || ',' || nome;
    END
  END
  SUSPEND;
END^

-- Creates a generator when it does not exist yet. Only plain names are accepted, since the name is
-- pasted into a DDL statement.
CREATE OR ALTER PROCEDURE sp_criargenerator (nome VARCHAR(31))
AS
BEGIN
  nome = UPPER(TRIM(nome));
  IF (nome IS NULL OR nome = '' OR nome NOT SIMILAR TO '[A-Z][A-Z0-9_]*') THEN
    EXCEPTION ex_nome_invalido;
  IF (NOT EXISTS (SELECT 1 FROM rdb$generators WHERE rdb$generator_name = :nome)) THEN
    EXECUTE STATEMENT 'create sequence ' || nome;
END^

SET TERM ; ^
