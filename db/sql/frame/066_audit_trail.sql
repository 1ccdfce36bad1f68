-- The database's own trail of data changes (table auditoria): one trigger per registry table records
-- who changed which column of which row, from what to what. The triggers are written from the tables'
-- columns as they stand when this script runs; a later script that adds columns to an audited table
-- ends with "EXECUTE PROCEDURE sp_recriarauditoria;" so that the new columns are audited too.

SET TERM ^ ;

-- One audit trigger of a table, made of the blocks of lines of the columns it watches: op 1 insert, 2
-- update, 3 delete. The user is the login that set_contexto keeps for the connection, or the database
-- user when the program has not set it. Each block starts with a test of its own columns, `mudou`, and
-- a row whose columns are all as they were (an update of a few columns of a wide table) goes from test
-- to test and leaves the trigger without reading anything else; the user and the keys are read once
-- per row, by the first block whose columns changed, and each line is an INSERT of the trigger
-- itself, with no procedure called per column. The action is named once, at the head of the trigger: a
-- character of two bytes in the statement's text may fall across the end of a piece of it as the text is
-- carried from one character set to another, and the statement is refused. A trigger that is active and
-- already says the same is left alone: compiling it again would change nothing, and the scripts ask for
-- the triggers of every audited table each time they add columns to one of them.
-- A trigger that keeps one table in step with another (the enjoyment rows' trigger keeps the acquisition
-- period's row) names the table it rewrites in the transaction's AUDITORIA_NA_ORIGEM while it does so:
-- the lines of the row the user changed say the change, and the rewritten row leaves none of its own.
-- A table that another table's trigger rewrites (reescritanaorigem 1) asks for the mark first: most of
-- its writes are those, and the mark is one look where the columns are many.
CREATE OR ALTER PROCEDURE sp_criartriggerdeauditoria (tabela VARCHAR(31), parte INTEGER,
                                                      blocos BLOB SUB_TYPE TEXT,
                                                      reescritanaorigem SMALLINT = 0)
AS
DECLARE lf CHAR(1);
DECLARE nome VARCHAR(31);
DECLARE fonte BLOB SUB_TYPE TEXT;
BEGIN
  lf = ASCII_CHAR(10);
  nome = LEFT('AUD_' || tabela, 27) || CASE WHEN parte > 1 THEN '_' || parte ELSE '' END;
  fonte =
    'AS' || lf ||
    'DECLARE op SMALLINT;' || lf ||
    'DECLARE k1 VARCHAR(30);' || lf ||
    'DECLARE k2 VARCHAR(30);' || lf ||
    'DECLARE u VARCHAR(20);' || lf ||
    'DECLARE a VARCHAR(10);' || lf ||
    'BEGIN' || lf ||
    IIF(reescritanaorigem = 1,
        '  IF (RDB$GET_CONTEXT(''USER_TRANSACTION'', ''AUDITORIA_NA_ORIGEM'') = ''' || tabela || ''') THEN EXIT;' ||
        lf, '') ||
    '  op = CASE WHEN INSERTING THEN 1 WHEN UPDATING THEN 2 ELSE 3 END;' || lf ||
    '  a = CASE op WHEN 1 THEN ''INCLUSÃO'' WHEN 2 THEN ''ALTERAÇÃO'' ELSE ''EXCLUSÃO'' END;' || lf ||
    blocos ||
    'END';
  IF (EXISTS (SELECT 1 FROM rdb$triggers
              WHERE rdb$trigger_name = :nome AND rdb$relation_name = :tabela AND rdb$trigger_inactive = 0 AND
                    rdb$trigger_sequence = 99 + :parte AND rdb$trigger_source = :fonte)) THEN
    EXIT;
  EXECUTE STATEMENT
    'CREATE OR ALTER TRIGGER "' || nome || '" FOR "' || tabela || '" ' ||
    'ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION ' || (99 + parte) || ' ' || fonte;
END^

-- One block of a trigger: the test of its columns, what it reads before its first line, and its lines.
-- With an insert written in one line the table's first block writes it, and the blocks after it leave
-- an insert alone.
CREATE OR ALTER PROCEDURE sp_blocodeauditoria (mudou VARCHAR(4000), cabecalho VARCHAR(2000), corpo VARCHAR(24000),
                                               inclusao VARCHAR(2000), inclusaoemumalinha SMALLINT,
                                               parte INTEGER, nosblocos INTEGER)
RETURNS (bloco VARCHAR(32000))
AS
DECLARE lf CHAR(1);
BEGIN
  lf = ASCII_CHAR(10);
  bloco =
    IIF(inclusaoemumalinha = 1 AND parte > 1 AND nosblocos = 0, '  IF (INSERTING) THEN EXIT;' || lf, '') ||
    '  IF (' || mudou || ') THEN' || lf || '  BEGIN' || lf || cabecalho ||
    IIF(parte = 1 AND nosblocos = 0, inclusao, '') || corpo || '  END' || lf ||
    IIF(inclusaoemumalinha = 1 AND parte = 1 AND nosblocos = 0, '  IF (INSERTING) THEN EXIT;' || lf, '');
END^

-- Writes the audit triggers of a table: after an insert, an update or a delete, one line for each column
-- whose value changed (on insert, each column with a value; on delete, each column that had one). The
-- first two columns of the primary key go into chave1 and chave2. Binary columns are left out; texts
-- longer than the trail's columns are cut. The columns go in blocks of 10, and a trigger holds up to 24
-- blocks (fun, of some 450 columns, gets AUD_FUN and AUD_FUN_2): each trigger that runs costs something
-- of its own whatever it tests, while the columns that stayed as they were cost the same tested in one
-- trigger or in another; each INSERT of a line is a context of the statement that writes the trigger,
-- which takes 256 at most. A block with a change tests its columns again one by one, so a small block
-- has few to test again; smaller still, the blocks' own tests cost more than they spare.
-- With inclusaoemumalinha 1 an insert is one line, the "INCLUSÃO" of the row: its key columns past the
-- first two, then the columns named in colunasdainclusao ("/" between them, in the table's order), in
-- campo and their values in novo, joined by "/" (for a row the calculation writes whole, whose values are
-- its figures), written when one of the first block's columns has a value; the other blocks leave an
-- insert alone. campo holds 31 characters.
CREATE OR ALTER PROCEDURE sp_criarauditoria (tabela VARCHAR(31), inclusaoemumalinha SMALLINT = 0,
                                             colunasdainclusao VARCHAR(200) = '',
                                             reescritanaorigem SMALLINT = 0)
AS
DECLARE corpo VARCHAR(24000) = '';
DECLARE blocos BLOB SUB_TYPE TEXT = '';
DECLARE bloco VARCHAR(32000);
DECLARE cabecalho VARCHAR(2000);
DECLARE inclusao VARCHAR(2000) = '';
DECLARE camposdachave VARCHAR(200) = '';
DECLARE valoresdachave VARCHAR(1000) = '';
DECLARE coluna VARCHAR(31);
DECLARE tipo SMALLINT;
DECLARE tamanho INTEGER;
DECLARE posicao INTEGER;
DECLARE chave1 VARCHAR(80) = 'NULL';
DECLARE chave2 VARCHAR(80) = 'NULL';
DECLARE valorantigo VARCHAR(80);
DECLARE valornovo VARCHAR(80);
DECLARE lf CHAR(1);
DECLARE colunas INTEGER = 0;
DECLARE nosblocos INTEGER = 0;
DECLARE parte INTEGER = 1;
DECLARE mudou VARCHAR(4000) = '';
BEGIN
  lf = ASCII_CHAR(10);
  tabela = UPPER(TRIM(tabela));
  IF (tabela IS NULL OR tabela NOT SIMILAR TO '[A-Z][A-Z0-9_]*') THEN
    EXCEPTION ex_identificador_invalido;

  FOR SELECT TRIM(s.rdb$field_name), s.rdb$field_position
      FROM rdb$relation_constraints c
      JOIN rdb$index_segments s ON s.rdb$index_name = c.rdb$index_name
      WHERE c.rdb$relation_name = :tabela AND c.rdb$constraint_type = 'PRIMARY KEY'
      ORDER BY s.rdb$field_position
      INTO :coluna, :posicao
  DO
  BEGIN
    IF (posicao = 0) THEN chave1 = 'COALESCE(NEW."' || coluna || '", OLD."' || coluna || '")';
    ELSE IF (posicao = 1) THEN chave2 = 'COALESCE(NEW."' || coluna || '", OLD."' || coluna || '")';
    ELSE
    BEGIN
      IF (camposdachave <> '') THEN
      BEGIN
        camposdachave = camposdachave || '/';
        valoresdachave = valoresdachave || ' || ''/'' || ';
      END
      camposdachave = camposdachave || coluna;
      valoresdachave = valoresdachave || 'COALESCE(CAST(NEW."' || coluna || '" AS VARCHAR(40)), '''')';
    END
  END
  IF (inclusaoemumalinha = 1 AND colunasdainclusao <> '') THEN
    FOR SELECT TRIM(rdb$field_name) FROM rdb$relation_fields
        WHERE rdb$relation_name = :tabela
          AND POSITION('/' || TRIM(rdb$field_name) || '/' IN '/' || UPPER(:colunasdainclusao) || '/') > 0
        ORDER BY rdb$field_position
        INTO :coluna
    DO
    BEGIN
      IF (camposdachave <> '') THEN
      BEGIN
        camposdachave = camposdachave || '/';
        valoresdachave = valoresdachave || ' || ''/'' || ';
      END
      camposdachave = camposdachave || coluna;
      valoresdachave = valoresdachave || 'COALESCE(CAST(NEW."' || coluna || '" AS VARCHAR(40)), '''')';
    END
  -- What a block reads before its first line, once per row.
  cabecalho =
    '    IF (u IS NULL) THEN' || lf || '    BEGIN' || lf ||
    IIF(reescritanaorigem = 1, '',
        '      IF (RDB$GET_CONTEXT(''USER_TRANSACTION'', ''AUDITORIA_NA_ORIGEM'') = ''' || tabela ||
        ''') THEN EXIT;' || lf) ||
    '      u = LEFT(COALESCE(NULLIF(TRIM(RDB$GET_CONTEXT(''USER_SESSION'', ''USUARIO'')), ''''), CURRENT_USER), 20);' ||
    lf ||
    '      k1 = ' || chave1 || ';' || lf ||
    '      k2 = ' || chave2 || ';' || lf ||
    '    END' || lf;
  IF (inclusaoemumalinha = 1) THEN
    inclusao =
      '    IF (op = 1) THEN' || lf || '    BEGIN' || lf ||
      '      INSERT INTO auditoria (seq, dia, hora, usuario, objeto, chave1, chave2, campo, acao, antigo, novo) ' ||
      'VALUES (GEN_ID(GEN_AUDITORIA_ID, 1), CURRENT_DATE, CURRENT_TIME, :u, ''' || tabela || ''', :k1, :k2, ' ||
      IIF(camposdachave = '', 'NULL', '''' || camposdachave || '''') || ', :a, NULL, ' ||
      IIF(valoresdachave = '', 'NULL', valoresdachave) || ');' || lf ||
      '      EXIT;' || lf || '    END' || lf;

  FOR SELECT TRIM(r.rdb$field_name), f.rdb$field_type, f.rdb$character_length
      FROM rdb$relation_fields r
      JOIN rdb$fields f ON f.rdb$field_name = r.rdb$field_source
      WHERE r.rdb$relation_name = :tabela AND f.rdb$computed_blr IS NULL AND f.rdb$field_type <> 261
      ORDER BY r.rdb$field_position
      INTO :coluna, :tipo, :tamanho
  DO
  BEGIN
    valorantigo = 'OLD."' || coluna || '"';
    valornovo = 'NEW."' || coluna || '"';
    IF (tipo IN (14, 37) AND tamanho > 200) THEN
    BEGIN
      valorantigo = 'LEFT(' || valorantigo || ', 200)';
      valornovo = 'LEFT(' || valornovo || ', 200)';
    END
    -- An empty text says nothing about an inserted or deleted row; only a text can be empty.
    corpo = corpo || '    IF (OLD."' || coluna || '" IS DISTINCT FROM NEW."' || coluna || '"' ||
            CASE WHEN tipo IN (14, 37) THEN
              ' AND NOT ((op = 1 AND NEW."' || coluna || '" = '''') OR (op = 3 AND OLD."' || coluna ||
              '" = ''''))'
            ELSE '' END || ') THEN' || lf ||
            '      INSERT INTO auditoria (seq, dia, hora, usuario, objeto, chave1, chave2, campo, acao, antigo, novo) ' ||
            'VALUES (GEN_ID(GEN_AUDITORIA_ID, 1), CURRENT_DATE, CURRENT_TIME, :u, ''' || tabela || ''', :k1, :k2, ''' ||
            coluna || ''', :a, ' || valorantigo || ', ' || valornovo || ');' || lf;
    mudou = mudou || IIF(mudou = '', '', ' OR ') || 'OLD."' || coluna || '" IS DISTINCT FROM NEW."' || coluna || '"';
    colunas = colunas + 1;
    IF (colunas = 10) THEN
    BEGIN
      EXECUTE PROCEDURE sp_blocodeauditoria (:mudou, :cabecalho, :corpo, :inclusao, :inclusaoemumalinha, :parte,
                                             :nosblocos)
        RETURNING_VALUES :bloco;
      blocos = blocos || bloco;
      corpo = '';
      mudou = '';
      colunas = 0;
      nosblocos = nosblocos + 1;
      IF (nosblocos = 24) THEN
      BEGIN
        EXECUTE PROCEDURE sp_criartriggerdeauditoria (:tabela, :parte, :blocos, :reescritanaorigem);
        blocos = '';
        nosblocos = 0;
        parte = parte + 1;
      END
    END
  END

  IF (colunas > 0) THEN
  BEGIN
    EXECUTE PROCEDURE sp_blocodeauditoria (:mudou, :cabecalho, :corpo, :inclusao, :inclusaoemumalinha, :parte,
                                           :nosblocos)
      RETURNING_VALUES :bloco;
    blocos = blocos || bloco;
    nosblocos = nosblocos + 1;
  END
  IF (nosblocos > 0 OR parte = 1) THEN
    EXECUTE PROCEDURE sp_criartriggerdeauditoria (:tabela, :parte, :blocos, :reescritanaorigem);
END^

-- The registry tables whose changes are audited: employers, establishments, cost centres, pay items,
-- workers and their sub-registers, the legal tables and the auxiliary registries. Monthly snapshots,
-- calculation results, entries, the municipalities list, users and the trails themselves are not. An
-- enjoyment row (fergozo) is written whole by the vacation calculation: its inclusion is one line, with
-- the period, the enjoyment and its first and last days; what its trigger rewrites in the period's row
-- (fer) is said by the enjoyment row's lines.
CREATE OR ALTER PROCEDURE sp_recriarauditoria
AS
DECLARE tabela VARCHAR(31);
BEGIN
  FOR SELECT TRIM(rdb$relation_name) FROM rdb$relations
      WHERE rdb$relation_name IN ('EMPREG', 'EMP', 'CC0', 'PCC', 'PRO', 'FUN', 'FAF', 'FER', 'FERGOZO', 'CDP',
                                  'DPA', 'INS', 'IRF', 'IRR', 'IRP', 'DRF', 'IME', 'BAN', 'SIN', 'TUR', 'TME', 'ANU',
                                  'BIE', 'TRI', 'QUI', 'SCM', 'VTR', 'NFT', 'CCO', 'OPP')
      INTO :tabela
  DO
    EXECUTE PROCEDURE sp_criarauditoria(:tabela, IIF(:tabela = 'FERGOZO', 1, 0),
                                        IIF(:tabela = 'FERGOZO', 'FERIGO/FERFGO', ''), IIF(:tabela = 'FER', 1, 0));
END^

SET TERM ; ^

-- The audit triggers, written from every audited table's columns.
EXECUTE PROCEDURE sp_recriarauditoria;
