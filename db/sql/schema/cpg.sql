CREATE TABLE cpg (
  cpgcod  VARCHAR(4) NOT NULL,
  cpgnom  VARCHAR(200),
  CONSTRAINT pk_cpg PRIMARY KEY (cpgcod)
);
