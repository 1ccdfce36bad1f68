-- Tables and columns for the procedures of registries/073_neighbour_registries.sql:
-- Tables of the small registries that the employer registries open: the scratch table of the
-- postal-code look-up, the FPAS codes and the single person in charge of the statutory files.

-- The answer of the last postal-code search, one row per address; every search empties it.
CREATE TABLE cep (
  tipo_logradouro  VARCHAR(30),
  logradouro       VARCHAR(100),
  complemento      VARCHAR(100),
  municipio        VARCHAR(60),
  bairro           VARCHAR(60),
  uf               VARCHAR(2),
  ibgemunicipio    INTEGER
);

-- FPAS codes, one row per code of the other entities, with the rates per entity.
CREATE TABLE fpas (
  codigo   VARCHAR(3) NOT NULL,
  terc     VARCHAR(4) NOT NULL,
  recolhe  VARCHAR(100),
  aliq     NUMERIC(18,4) DEFAULT 0,
  seduc    NUMERIC(18,4) DEFAULT 0,
  incra    NUMERIC(18,4) DEFAULT 0,
  senai    NUMERIC(18,4) DEFAULT 0,
  sesi     NUMERIC(18,4) DEFAULT 0,
  senac    NUMERIC(18,4) DEFAULT 0,
  sesc     NUMERIC(18,4) DEFAULT 0,
  sebrae   NUMERIC(18,4) DEFAULT 0,
  dpc      NUMERIC(18,4) DEFAULT 0,
  aerov    NUMERIC(18,4) DEFAULT 0,
  senar    NUMERIC(18,4) DEFAULT 0,
  sest     NUMERIC(18,4) DEFAULT 0,
  senat    NUMERIC(18,4) DEFAULT 0,
  sescoop  NUMERIC(18,4) DEFAULT 0,
  CONSTRAINT pk_fpas PRIMARY KEY (codigo, terc)
);

-- The single person in charge of the statutory files: one row, codigo 0. The columns bear the names of
-- the establishment's columns that receive them.
CREATE TABLE rsp (
  codigo  INTEGER NOT NULL,
  empras  VARCHAR(40),
  empctc  VARCHAR(40),
  empndr  DATE,
  empdra  VARCHAR(4),
  empfra  VARCHAR(10),
  emptip  SMALLINT DEFAULT 0 NOT NULL,
  emprcp  VARCHAR(14),
  empcra  VARCHAR(20),
  empere  VARCHAR(40),
  empnre  INTEGER,
  empbre  VARCHAR(20),
  empcmr  VARCHAR(7),
  empcre  VARCHAR(20),
  empufr  VARCHAR(2),
  empcer  VARCHAR(8),
  empemr  VARCHAR(40),
  CONSTRAINT pk_rsp PRIMARY KEY (codigo)
);

-- The person-in-charge columns of the establishment not added before.
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCRA', 'VARCHAR(20)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCTC', 'VARCHAR(40)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPNDR', 'DATE');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPCMR', 'VARCHAR(7)');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMP', 'EMPEMR', 'VARCHAR(40)');
