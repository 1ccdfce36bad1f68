-- The queue of registry changes waiting to be sent to eSocial (table esocial). A registry row of an
-- initial or table event that was already sent (enviado 1) and changes is queued as a change (evento
-- 1); one that is deleted (ativo 9) is queued as a deletion (evento 2). Rows never sent need no queue:
-- the lists take them from the registry itself. The recording of a sending writes only the send-state
-- columns, which queue nothing. A pay item (S-1010) has a trigger of its own, over its eSocial columns.

SET TERM ^ ;

-- Queues one change or deletion. A change already waiting for the same row says it all; a deletion
-- replaces the change still waiting, so that the row is sent once, as deleted.
CREATE OR ALTER PROCEDURE sp_enfileiraresocial (tabela VARCHAR(10), codigo1 INTEGER, codigo2 INTEGER,
                                                codigotexto VARCHAR(30), evento SMALLINT)
AS
DECLARE pendente INTEGER;
DECLARE eventopendente SMALLINT;
BEGIN
  SELECT FIRST 1 sequencia, evento FROM esocial
  WHERE tabela = :tabela AND codigo1 = :codigo1 AND codigo2 = :codigo2 AND codigotexto = :codigotexto AND
        enviado = 0 AND evento IN (1, 2)
  ORDER BY sequencia DESC
  INTO :pendente, :eventopendente;
  IF (pendente IS NOT NULL) THEN
  BEGIN
    IF (evento = 2 AND eventopendente = 1) THEN
      UPDATE esocial SET evento = 2 WHERE sequencia = :pendente;
    EXIT;
  END
  INSERT INTO esocial (sequencia, tabela, codigo1, codigo2, codigotexto, evento, meseano, enviado)
  VALUES (GEN_ID(GEN_ESOCIAL_ID, 1), :tabela, :codigo1, :codigo2, :codigotexto, :evento,
          CAST(NULLIF(RDB$GET_CONTEXT('USER_SESSION', 'COMPETENCIA'), '') AS DATE), 0);
END^

-- Writes the queue trigger of a registry table from its columns as they stand: after an update of a
-- live row already sent, a deletion (ativo 9) is queued as evento 2 and a change of any column but the
-- send state (enviado, protocolo, recibo, envio) and ativo as evento 1. The keys are expressions over
-- NEW: the employer, the row's integer key and, for a row keyed by a text, that text.
CREATE OR ALTER PROCEDURE sp_criarfilaesocial (tabela VARCHAR(31), codigoevento VARCHAR(10), codigo1 VARCHAR(80),
                                               codigo2 VARCHAR(80), codigotexto VARCHAR(80))
AS
DECLARE lf CHAR(1);
DECLARE coluna VARCHAR(31);
DECLARE mudou VARCHAR(32000) = '';
BEGIN
  lf = ASCII_CHAR(10);
  tabela = UPPER(TRIM(tabela));
  IF (tabela IS NULL OR tabela NOT SIMILAR TO '[A-Z][A-Z0-9_]*') THEN
    EXCEPTION ex_identificador_invalido;
  FOR SELECT TRIM(r.rdb$field_name)
      FROM rdb$relation_fields r
      JOIN rdb$fields f ON f.rdb$field_name = r.rdb$field_source
      WHERE r.rdb$relation_name = :tabela AND f.rdb$computed_blr IS NULL AND f.rdb$field_type <> 261 AND
            TRIM(r.rdb$field_name) NOT IN ('ENVIADO', 'PROTOCOLO', 'RECIBO', 'ENVIO', 'ATIVO')
      ORDER BY r.rdb$field_position
      INTO :coluna
  DO
    mudou = mudou || IIF(mudou = '', '      ', '      OR ') ||
            'NEW."' || coluna || '" IS DISTINCT FROM OLD."' || coluna || '"' || lf;
  EXECUTE STATEMENT
    'CREATE OR ALTER TRIGGER "ESO_' || LEFT(tabela, 27) || '" FOR "' || tabela || '" ' ||
    'ACTIVE AFTER UPDATE POSITION 50' || lf ||
    'AS' || lf ||
    'DECLARE evento SMALLINT;' || lf ||
    'BEGIN' || lf ||
    '  IF (OLD.enviado IS DISTINCT FROM 1 OR OLD.ativo IS DISTINCT FROM 1) THEN EXIT;' || lf ||
    '  IF (NEW.ativo = 9) THEN evento = 2;' || lf ||
    '  ELSE IF (NEW.ativo = 1 AND (' || lf || mudou || '     )) THEN evento = 1;' || lf ||
    '  ELSE EXIT;' || lf ||
    '  EXECUTE PROCEDURE sp_enfileiraresocial(''' || codigoevento || ''', ' || codigo1 || ', ' || codigo2 || ', ' ||
    codigotexto || ', :evento);' || lf ||
    'END';
END^

-- A pay item already sent is a rubric of the employer's table in eSocial: a change of its eSocial data
-- is queued as a change of the rubric and its deletion as the rubric's deletion, each sent with the
-- item's receipt (an insertion of a rubric already there would be refused). Its other columns (the
-- calculation's) are not eSocial's. The catalogue reset's own writes queue nothing, since renaming the
-- system items of every employer is not a change of any employer's rubric table: its connection sets
-- the context variable REGRAVANDO_CATALOGO while it runs. Other connections (workstations) queue as
-- always.
CREATE OR ALTER TRIGGER tr_proesocial FOR pro
ACTIVE AFTER UPDATE POSITION 50
AS
BEGIN
  IF (rdb$get_context('USER_SESSION', 'REGRAVANDO_CATALOGO') IS NOT DISTINCT FROM '1' OR
      OLD.enviado IS DISTINCT FROM 1 OR OLD.ativo IS DISTINCT FROM 1) THEN
    EXIT;
  IF (NEW.ativo = 9) THEN
    EXECUTE PROCEDURE sp_enfileiraresocial('S1010', NEW.empreg, NEW.procod, '', 2);
  ELSE IF (NEW.ativo = 1 AND
           (NEW.pronom IS DISTINCT FROM OLD.pronom OR NEW.codeso IS DISTINCT FROM OLD.codeso OR
            NEW.tprubr IS DISTINCT FROM OLD.tprubr OR NEW.codinccp IS DISTINCT FROM OLD.codinccp OR
            NEW.codincirrf IS DISTINCT FROM OLD.codincirrf OR NEW.codincfgts IS DISTINCT FROM OLD.codincfgts OR
            NEW.codincsind IS DISTINCT FROM OLD.codincsind OR NEW.repdsr IS DISTINCT FROM OLD.repdsr OR
            NEW.rep13 IS DISTINCT FROM OLD.rep13 OR NEW.repferias IS DISTINCT FROM OLD.repferias OR
            NEW.repaviso IS DISTINCT FROM OLD.repaviso OR NEW.npjiap IS DISTINCT FROM OLD.npjiap OR
            NEW.npjirf IS DISTINCT FROM OLD.npjirf OR NEW.npjfgt IS DISTINCT FROM OLD.npjfgt OR
            NEW.npjcsi IS DISTINCT FROM OLD.npjcsi)) THEN
    EXECUTE PROCEDURE sp_enfileiraresocial('S1010', NEW.empreg, NEW.procod, '', 1);
END^

SET TERM ; ^

EXECUTE PROCEDURE sp_criarfilaesocial('EMPREG', 'S1000', 'NEW.codigo', 'NEW.codigo', '''''');
EXECUTE PROCEDURE sp_criarfilaesocial('EMP', 'S1005', 'NEW.empreg', 'NEW.empcod', '''''');
EXECUTE PROCEDURE sp_criarfilaesocial('ELOT', 'S1020', 'NEW.empreg', '0', 'NEW.codlotacao');
EXECUTE PROCEDURE sp_criarfilaesocial('CAR', 'S1030', 'NEW.empreg', 'NEW.carcod', '''''');
EXECUTE PROCEDURE sp_criarfilaesocial('CPUB', 'S1035', 'NEW.empreg', 'NEW.codcarreira', '''''');
EXECUTE PROCEDURE sp_criarfilaesocial('FNC', 'S1040', 'NEW.empreg', 'NEW.fnccod', '''''');
EXECUTE PROCEDURE sp_criarfilaesocial('HRA', 'S1050', 'NEW.empreg', 'NEW.hracod', '''''');
EXECUTE PROCEDURE sp_criarfilaesocial('AMB', 'S1060', 'NEW.empreg', 'NEW.codamb', '''''');
EXECUTE PROCEDURE sp_criarfilaesocial('PAJ', 'S1070', 'NEW.empreg', 'NEW.pajcod', '''''');
EXECUTE PROCEDURE sp_criarfilaesocial('OPFAP', 'S1080', 'NEW.empreg', 'NEW.codigo', '''''');
