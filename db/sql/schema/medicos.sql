-- Doctors, common to the whole database, keyed by their medical council registration (CRM).
CREATE TABLE medicos (
  crm          VARCHAR(15) NOT NULL,
  nome         VARCHAR(45),
  endereco     VARCHAR(50),
  numero       VARCHAR(6),
  complemento  VARCHAR(30),
  bairro       VARCHAR(30),
  cidade       VARCHAR(40),
  uf           SMALLINT DEFAULT 18 NOT NULL,
  cep          VARCHAR(8),
  ddd1         VARCHAR(4),
  fone1        VARCHAR(15),
  ddd2         VARCHAR(4),
  fone2        VARCHAR(15),
  ddc1         VARCHAR(4),
  cel1         VARCHAR(15),
  CONSTRAINT pk_medicos PRIMARY KEY (crm)
);
