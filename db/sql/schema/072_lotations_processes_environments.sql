-- Tables and columns for the procedures of registries/072_lotations_processes_environments.sql:
-- Tax lotations with their judicial processes on third-party contributions, the port operators' RAT
-- and FAP rates, the employer's administrative and judicial processes, and the work environments with
-- their risk factors.

CREATE SEQUENCE GEN_ELOT_ID;
CREATE SEQUENCE GEN_ELOTPJ_ID;
CREATE SEQUENCE GEN_OPFAP_ID;
CREATE SEQUENCE GEN_PROCESSOS_ID;
CREATE SEQUENCE GEN_AMBCOD_ID;

-- Tax lotations: the columns of the registry beside the name.
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'TPLOTACAO', 'VARCHAR(2)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'TPINSC', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'NRINSC', 'VARCHAR(14)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'FPAS', 'VARCHAR(3)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'CODTERCS', 'VARCHAR(4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'CODTERCSSUSP', 'VARCHAR(4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'PJCODTERCS', 'VARCHAR(4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'NRPROCJUD', 'VARCHAR(21)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'TPINSCCONTRAT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'NRINSCCONTRAT', 'VARCHAR(14)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'TPINSCPROP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'NRINSCPROP', 'VARCHAR(14)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'CEP', 'VARCHAR(8)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'TPLOGRAD', 'VARCHAR(10)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'DSCLOGRAD', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'NRLOGRAD', 'VARCHAR(6)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'COMPLEMENTO', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'BAIRRO', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'CODMUNIC', 'VARCHAR(7)');
EXECUTE PROCEDURE sp_adicionarcoluna ('ELOT', 'UF', 'VARCHAR(2)');

-- The worker's lotation (a codlotacao of elot).
EXECUTE PROCEDURE sp_adicionarcoluna ('FUN', 'LOTACAO', 'VARCHAR(30)');
CREATE INDEX ix_fun_lotacao ON fun (empreg, lotacao);

-- Judicial processes of a lotation on contributions to other entities and funds.
CREATE TABLE elotpj (
  empreg      INTEGER NOT NULL,
  codlotacao  VARCHAR(30) NOT NULL,
  codigo      INTEGER NOT NULL,
  codterc     VARCHAR(4),
  nrprocjud   VARCHAR(21),
  ativo       SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_elotpj PRIMARY KEY (empreg, codlotacao, codigo)
);

-- RAT rate and FAP factor of the employer's port operators (lotations of kind 08).
CREATE TABLE opfap (
  empreg        INTEGER NOT NULL,
  codigo        INTEGER NOT NULL,
  codlotacao    VARCHAR(30) NOT NULL,
  nrinsc        VARCHAR(14),
  meseano       DATE,
  perapur       DATE,
  aliqrat       SMALLINT DEFAULT 0 NOT NULL,
  fap           NUMERIC(18,4) DEFAULT 1 NOT NULL,
  aliqratajust  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  ativo         SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_opfap PRIMARY KEY (empreg, codigo)
);
CREATE INDEX ix_opfap_lotacao ON opfap (empreg, codlotacao);

-- Administrative and judicial processes: the code is the key, the number is what the user types.
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'PAJCOD', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'PAJEMP', 'INTEGER');
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'PAJAUT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'INDMATPROC', 'SMALLINT DEFAULT 8 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'CODSUSP', 'VARCHAR(14)');
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'PAJMUN', 'VARCHAR(7)');
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'PAJUF', 'VARCHAR(2)');
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'PAJVAR', 'VARCHAR(4)');
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'PAJDEC', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'PAJDEP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'EXTDECISAO', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'TRIBUTO1', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'TRIBUTO2', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'TRIBUTO3', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'TRIBUTO4', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('PAJ', 'OBSERVACAO', 'VARCHAR(14)');
ALTER TABLE paj DROP CONSTRAINT pk_paj;
ALTER TABLE paj ADD CONSTRAINT pk_paj PRIMARY KEY (empreg, pajcod);
CREATE INDEX ix_paj_pajnum ON paj (empreg, pajnum);

-- Work environments of an employer and the risk factors present in each.
CREATE TABLE amb (
  empreg    INTEGER NOT NULL,
  codamb    INTEGER NOT NULL,
  dscamb    VARCHAR(100),
  localamb  SMALLINT DEFAULT 0 NOT NULL,
  tpinsc    SMALLINT DEFAULT 0 NOT NULL,
  nrinsc    VARCHAR(14),
  ativo     SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_amb PRIMARY KEY (empreg, codamb)
);

CREATE TABLE framb (
  empreg     INTEGER NOT NULL,
  codamb     INTEGER NOT NULL,
  seqamb     INTEGER NOT NULL,
  codfatris  VARCHAR(20),
  ativo      SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_framb PRIMARY KEY (empreg, codamb, seqamb)
);
