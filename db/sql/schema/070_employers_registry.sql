-- Tables and columns for the procedures of registries/070_employers_registry.sql:
-- Employers registry: identification, classification and contact of an employer, the data that only
-- public bodies give, and the employer's certificates of exemption with their renewal protocols.

EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'NATJURID', 'VARCHAR(5) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'CLASSTRIB', 'VARCHAR(2) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'INDSITPJ', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'INDSITPF', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'INDCOOP', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'INDCONSTR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'INDDESFOLHA', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'INDOPTREGELETRON', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'INDENTED', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'INDETT', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'NRREGETT', 'VARCHAR(30) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'NMCTT', 'VARCHAR(70) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'CPFCTT', 'VARCHAR(11) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'DDDFONE', 'VARCHAR(2) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'FONEFIXO', 'VARCHAR(9) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'DDDCELULAR', 'VARCHAR(2) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'FONECEL', 'VARCHAR(9) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'EMAIL', 'VARCHAR(60) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'DPAGTO', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'EMPRIR', 'SMALLINT DEFAULT 1 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'CADASTRO', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'EMPCGC', 'VARCHAR(14) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'TRANSMISSOR', 'VARCHAR(14) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'TIPOEMPREGADOR', 'SMALLINT DEFAULT 0 NOT NULL');

-- Public bodies only.
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'NRSIAFI', 'VARCHAR(6) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'IDEEFR', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'CNPJEFR', 'VARCHAR(14) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'NMENTE', 'VARCHAR(100) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'CODMUNIC', 'INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'UF', 'VARCHAR(2) DEFAULT '''' NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'INDRPPS', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'SUBTETO', 'SMALLINT DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'VRSUBTETO', 'NUMERIC(18,2) DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE sp_adicionarcoluna ('EMPREG', 'INDACORDOISENMULTA', 'SMALLINT DEFAULT 0 NOT NULL');

CREATE INDEX ix_empreg_nrinsc ON empreg (nrinsc, ativo);

-- Certificates of exemption from social-security contributions. A certificate sent with codigo 0
-- (a new one) takes its number from the generator, so that a listed certificate always has 1 or more.
CREATE TABLE dadosisencao (
  empreg        INTEGER NOT NULL,
  codigo        INTEGER NOT NULL,
  nrinsc        VARCHAR(14) DEFAULT '' NOT NULL,
  ideminlei     VARCHAR(70) DEFAULT '' NOT NULL,
  nrcertif      VARCHAR(40) DEFAULT '' NOT NULL,
  dtemiscertif  DATE,
  dtvenccertif  DATE,
  dtdou         DATE,
  pagdou        INTEGER DEFAULT 0 NOT NULL,
  ativo         SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_dadosisencao PRIMARY KEY (empreg, codigo)
);

-- Renewal protocols of a certificate; a new one (sequencia 0) is numbered by the generator.
CREATE TABLE protisencao (
  empreg       INTEGER NOT NULL,
  codigo       INTEGER NOT NULL,
  nrinsc       VARCHAR(14) DEFAULT '' NOT NULL,
  nrcertif     VARCHAR(40) DEFAULT '' NOT NULL,
  sequencia    INTEGER NOT NULL,
  nrprotrenov  VARCHAR(40) DEFAULT '' NOT NULL,
  dtprotrenov  DATE,
  dtdou        DATE,
  pagdou       INTEGER DEFAULT 0 NOT NULL,
  ativo        SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_protisencao PRIMARY KEY (empreg, codigo, sequencia)
);

CREATE SEQUENCE GEN_DADOSISENCAO_ID;
CREATE SEQUENCE GEN_PROTISENCAO_ID;
